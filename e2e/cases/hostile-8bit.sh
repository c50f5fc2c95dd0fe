# size: 1024x768x8
# A display of 256 colours, which the toolkit cannot draw the game on: the program ends at once with code 1 and
# one line that says why, before any window opens, and leaves the folder as it found it.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
PLAYED_RANK=$(mktemp)
zero_rank_file "$PLAYED_RANK"
PLAYED_FOLDER=$(app_folder "$PLAYED_RANK")
errors=$(mktemp)
launch_game "$PLAYED_FOLDER" 2>"$errors"
code=0
wait_exit "$GAME_PID" 10 || code=$?
[ $code = 1 ] || { shot hostile-8bit-stuck; fail "hostile-8bit: the program ended with $code"; }
[ "$(wc -l <"$errors")" = 1 ] || fail "hostile-8bit: not one line: $(cat "$errors")"
grep -q colo "$errors" || fail "hostile-8bit: the line does not say why: $(cat "$errors")"
rank_file_kept hostile-8bit
[ -z "$(ls -A "$PLAYED_FOLDER" | grep -v '^kivora$\|^rank\.dat$')" ] || fail "hostile-8bit: files left: $(ls -A "$PLAYED_FOLDER")"
rm -rf "$PLAYED_FOLDER" "$PLAYED_RANK" "$errors"
