# size: 1024x768
# A runtime folder the player cannot write, as XDG_RUNTIME_DIR left over from su: the game passes it over for a
# private folder of its own, shows its window, plays to its end and saves; a second start still finds it. Run as
# root, the player is "nobody" and the runtime folder root's; otherwise the player's own folder made read-only.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
LAUNCH_AS=$(other_user)
runtime=$(mktemp -d)
[ -n "$LAUNCH_AS" ] || chmod 0500 "$runtime"
temp=$(mktemp -d)
chmod 0777 "$temp"
PLAYED_RANK=$(mktemp)
zero_rank_file "$PLAYED_RANK"
PLAYED_FOLDER=$(app_folder "$PLAYED_RANK")
chmod 0777 "$PLAYED_FOLDER"
chmod 0666 "$PLAYED_FOLDER/rank.dat"
launch_game "$PLAYED_FOLDER" XDG_RUNTIME_DIR="$runtime" TMPDIR="$temp" HOME="$temp"
wait_trading_screen 60 || { shot hostile-runtimefolder-stuck; fail "hostile-runtimefolder: no trading screen"; }
# shellcheck disable=SC2086
${LAUNCH_AS:-} env XDG_RUNTIME_DIR="$runtime" TMPDIR="$temp" HOME="$temp" "$PLAYED_FOLDER/kivora" ||
    fail "hostile-runtimefolder: a second start failed"
[ "$(copies "$PLAYED_FOLDER/kivora")" = 1 ] || fail "hostile-runtimefolder: a second copy runs"
play_until_named hostile-runtimefolder "Zhang"
# shellcheck disable=SC2086
design_click $EXIT_BUTTON
ended_cleanly hostile-runtimefolder "$PLAYED_FOLDER"
cmp -s "$PLAYED_RANK" "$PLAYED_FOLDER/rank.dat" && fail "hostile-runtimefolder: the result was not saved"
[ -z "$(ls -A "$runtime")" ] || fail "hostile-runtimefolder: the game wrote into the runtime folder"
chmod 0700 "$runtime"
rm -rf "$PLAYED_FOLDER" "$PLAYED_RANK" "$runtime" "$temp"
