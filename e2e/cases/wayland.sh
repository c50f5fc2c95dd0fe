# size: 1920x1080
# The release build on Wayland, under weston's headless compositor, beside a copy on this X11 display of the same
# size: the idle trading screens look the same, and both copies end cleanly.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/weston.sh"
start_weston "$(screen_size | tr ' ' x)"
# shellcheck disable=SC2154 # xvfb is the display server of xvfb-case.sh, whose exit trap this one replaces
trap 'kill $WESTON_PID $xvfb 2>/dev/null || true' EXIT

# Started together to halve the wait for the trading screen; each in a runtime folder of its own, or the later
# copy would hand over to the earlier one. An empty DISPLAY keeps the Wayland copy off X11.
x11_folder=$(app_folder)
launch_game "$x11_folder" XDG_RUNTIME_DIR="$(mktemp -d)"
x11_pid=$GAME_PID
wayland_folder=$(app_folder)
launch_game "$wayland_folder" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$WESTON_SOCKET" DISPLAY=
wayland_pid=$GAME_PID

x11_shot=$SHOTS/wayland-x11.png WESTON_SHOT=$SHOTS/wayland-weston.png
wait_trading_screen 60 || { shot wayland-x11-stuck; fail "no trading screen on X11"; }
poll 60 weston_shows 614 547 119 39 "$PICTURES/Img_button_start_Res_0.png" || fail "no trading screen on Wayland"
# Both at once, well before the idle tip comes (ten seconds on the trading screen).
shot wayland-x11
weston_shot "$WESTON_SHOT"

# The same pixels but for the moving slogan: fonts, pictures and placement come out identical on both servers.
# 500 pixels of 2 million is less than one missing figure of the account box; a design one pixel off differs in
# about 80000.
differing=$(pixels_apart "$x11_shot" "$WESTON_SHOT")
[ "$differing" -le 500 ] || fail "Wayland's trading screen differs from X11's in $differing pixels"

# SIGTERM ends each copy with code 0 and no movie file left.
kill "$x11_pid" "$wayland_pid"
GAME_PID=$x11_pid
ended_cleanly wayland-x11 "$x11_folder"
GAME_PID=$wayland_pid
ended_cleanly wayland-weston "$wayland_folder"
rm -rf "$x11_folder" "$wayland_folder"
