# size: 1024x768
# Two copies of the game share one folder: two users (root and "nobody" when the test runs as root), or two
# sessions of one user. The second copy plays a whole game over the first and ends; the movies the first still
# plays stay. Then the first plays: its save keeps the second's row beside its own.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
PLAYED_RANK=$(mktemp)
zero_rank_file "$PLAYED_RANK"
PLAYED_FOLDER=$(app_folder "$PLAYED_RANK")
chmod 0777 "$PLAYED_FOLDER"
chmod 0666 "$PLAYED_FOLDER/rank.dat"
second_runtime=$(mktemp -d)
temp=$(mktemp -d)
chmod 0777 "$temp"
other=$(other_user)
[ -z "$other" ] || chown 65534:65534 "$second_runtime"

launch_game "$PLAYED_FOLDER"
first=$GAME_PID
wait_trading_screen 60 || { shot hostile-twocopies-stuck; fail "hostile-twocopies: no trading screen"; }
movies=$(cd "$PLAYED_FOLDER" && ls -A | grep '\.swf$' || true)
[ -n "$movies" ] || fail "hostile-twocopies: the first copy wrote no movie file"

LAUNCH_AS=$other
launch_game "$PLAYED_FOLDER" XDG_RUNTIME_DIR="$second_runtime" TMPDIR="$temp" HOME="$temp"
LAUNCH_AS=
second=$GAME_PID
# The second copy's logo covers the first copy's trading screen before its own comes up.
poll 30 eval '! design_shows 614 547 119 39 "$PICTURES/Img_button_start_Res_0.png"' ||
    fail "hostile-twocopies: the second copy shows nothing"
play_until_named hostile-twocopies-second "Li"
# shellcheck disable=SC2086
design_click $EXIT_BUTTON
code=0
wait_exit "$second" 60 || code=$?
[ $code = 0 ] || fail "hostile-twocopies: the second copy ended with $code"
for movie in $movies; do
    [ -f "$PLAYED_FOLDER/$movie" ] || fail "hostile-twocopies: the second copy deleted $movie of the first"
done

GAME_PID=$first
play_until_named hostile-twocopies-first "Zhang"
# shellcheck disable=SC2086
design_click $EXIT_BUTTON
ended_cleanly hostile-twocopies "$PLAYED_FOLDER"
names=$(iconv -f GB18030 -t UTF-8 "$PLAYED_FOLDER/rank.dat" | cut -f 1)
echo "$names" | grep -qx "Li" || fail "hostile-twocopies: the second copy's row was lost"
echo "$names" | grep -qx "Zhang" || fail "hostile-twocopies: the first copy's row is missing"
rm -rf "$PLAYED_FOLDER" "$PLAYED_RANK" "$second_runtime" "$temp"
