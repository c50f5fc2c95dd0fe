# size: 1920x1080
# The screen shrinks to 800 x 600 while the trading screen shows (no window manager to follow it): the window
# follows the new size, so the start button shows where the design puts it on 800 x 600 and works, and the exit
# button still ends the game.
. "$(dirname "$0")/play.sh"
rank=$(mktemp)
zero_rank_file "$rank"
folder=$(app_folder "$rank")
launch_game "$folder"
wait_trading_screen 60 || { shot screen-resize-stuck; fail "screen-resize: no trading screen"; }
output=$(xrandr | awk '/ connected/ { print $1; exit }')
xrandr --newmode 800x600 40 800 840 968 1056 600 601 605 628
xrandr --addmode "$output" 800x600
xrandr --output "$output" --mode 800x600 --fb 800x600
[ "$(screen_size)" = "800 600" ] || fail "screen-resize: the screen is $(screen_size), not 800 x 600"
poll 10 eval '[ "$(xdotool search --onlyvisible --name "^Kivora\$" getwindowgeometry | awk "/Geometry/ { print \$2 }")" = 800x600 ]' ||
    { shot screen-resize-stuck; fail "screen-resize: the window did not follow the screen"; }
wait_trading_screen 10 || { shot screen-resize-stuck; fail "screen-resize: the trading screen is not laid out on 800 x 600"; }
shot screen-resize-800x600
# shellcheck disable=SC2086
design_click $EXIT_BUTTON
ended_cleanly screen-resize "$folder"
rm -rf "$folder" "$rank"
