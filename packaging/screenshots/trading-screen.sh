# The metainfo's screenshot: the real program at its design size, a few seconds into a game with a long position
# open, shot under Xvfb. Run through e2e/xvfb-case.sh by the target `screenshot`, which keeps it as $SHOTS/trading.png.
. "$(dirname "$0")/play.sh"

folder=$(app_folder)
# shellcheck disable=SC2154 # xvfb is the display server of xvfb-case.sh, whose exit trap this one replaces
trap 'kill $GAME_PID 2>/dev/null; rm -rf "$folder"; kill $xvfb 2>/dev/null || true' EXIT
launch_game "$folder"
wait_trading_screen 60 || fail "screenshot: no trading screen"
# shellcheck disable=SC2086
{
    design_click $START_BUTTON
    sleep 2.5
    design_click $BUY_OPEN
}
# Time for the chart to draw a stretch of line; the pointer rests away from every button and its tip.
# shellcheck disable=SC2046
xdotool mousemove $(design_point 760 470)
sleep 20
# Without the converter's date chunks, so that the file changes only when the picture does.
import -window root png:- | convert - -strip "$SHOTS/trading.png"
