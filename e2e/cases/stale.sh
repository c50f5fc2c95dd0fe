# size: 1366x768
# Windows moved over the idle trading screen and away leave nothing stale behind: the screen then shows what it
# showed before and what a whole repaint shows, the moving slogan aside.
. "$(dirname "$0")/play.sh"
folder=$(app_folder)
launch_game "$folder"
wait_trading_screen 60 || { shot stale-stuck; fail "no trading screen"; }
# Within the ten seconds before the idle tip comes.
shot stale-before

# A small window dragged across the design in steps, as a player drags one, then closed.
xlogo -geometry 300x200+0+0 2>/dev/null &
cover=$!
window=$(wait_window xlogo) || fail "no window to move"
set -- $(screen_size)
for step in 1 2 3 4 5 6 7 8; do
    xdotool windowmove "$window" $(($1 * step / 10)) $(($2 * step / 12))
    sleep 0.1
done
kill $cover
sleep 0.5
shot stale-moved

# A whole repaint: a window over the whole screen, closed.
xlogo -geometry "$1x$2+0+0" 2>/dev/null &
cover=$!
wait_window xlogo >/dev/null || fail "no window to cover the screen"
sleep 0.3
kill $cover
sleep 0.5
shot stale-repainted

for reference in before repainted; do
    stale=$(pixels_apart "$SHOTS/stale-moved.png" "$SHOTS/stale-$reference.png")
    [ "$stale" -le 500 ] || fail "after the moving window, $stale pixels differ from the screen $reference"
done
kill "$GAME_PID"
ended_cleanly stale "$folder"
rm -rf "$folder"
