# size: 1024x768
# A second start while the end-of-game dialog is up, with no window manager to keep a dialog above its window:
# the game's window comes to the front with its dialog still above it, and the dialog still takes the answer.
. "$(dirname "$0")/play.sh"
rank=$(mktemp)
zero_rank_file "$rank"
folder=$(app_folder "$rank")
launch_game "$folder"
wait_trading_screen 60 || { shot second-start-dialog-stuck; fail "second-start-dialog: no trading screen"; }
play_short_game
dialog=$(wait_result_dialog 15) || { shot second-start-dialog-stuck; fail "second-start-dialog: no result dialog"; }
"$folder/kivora" || fail "second-start-dialog: the second start ended with $?"
sleep 1
shot second-start-dialog-raised
# The root's children from the top of the stack down, as xwininfo lists them.
stack=$(xwininfo -root -children | awk '/^ +0x/ { print $1 }')
game=$(xdotool search --onlyvisible --name '^Kivora$' | head -n 1)
place() {
    echo "$stack" | awk -v id="$(printf '0x%x' "$1")" '$1 == id { print NR }'
}
[ -n "$(place "$dialog")" ] && [ -n "$(place "$game")" ] || fail "second-start-dialog: the windows are not on the screen"
[ "$(place "$dialog")" -lt "$(place "$game")" ] || fail "second-start-dialog: the game's window covers its dialog"
answer_result "Zhang" || fail "second-start-dialog: the dialog did not close"
sleep 1
# shellcheck disable=SC2086
design_click $EXIT_BUTTON
ended_cleanly second-start-dialog "$folder"
rm -rf "$folder" "$rank"
