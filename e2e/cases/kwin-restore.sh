# size: 1920x1080
# The release build on KWin (Wayland, virtual): minimised with its own button, the game stays down for a second
# start that brings no activation token (a Wayland window may take the focus only with one), and comes back in front
# for a second start that brings the token KWin gives a launcher. Both second starts exit 0 at once. Skipped, in one
# line, where KWin cannot run.
. "$(dirname "$0")/play.sh"
E2E=$(cd "$(dirname "$0")" && pwd)
# Debian's Python, which has Debian's D-Bus module, whatever else the path offers.
python=/usr/bin/python3
for needed in kwin_wayland dbus-daemon $python; do
    command -v $needed >/dev/null || { echo "kwin-restore: skipped, $needed is not installed"; exit 0; }
done
$python -c 'import dbus' 2>/dev/null || { echo "kwin-restore: skipped, python3-dbus is not installed"; exit 0; }
work=$(mktemp -d)
# A session bus of its own for KWin's screenshots.
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --nopidfile) || fail "kwin-restore: no session bus"
export DBUS_SESSION_BUS_ADDRESS=${bus%%
*}
bus_pid=${bus##*
}
# shellcheck disable=SC2154 # xvfb is the display server of xvfb-case.sh, whose exit trap this one replaces
trap 'kill ${KWIN_PID:-} $bus_pid $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
# The installed binary carries a file capability that a container may refuse; a copy has none.
cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
env -u DISPLAY KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
    "$work/kwin_wayland" --virtual --width 1920 --height 1080 --socket kivora-kwin --no-lockscreen \
    --no-global-shortcuts --no-kactivities >"$work/kwin.log" 2>&1 &
KWIN_PID=$!
if ! poll 15 test -S "$XDG_RUNTIME_DIR/kivora-kwin"; then
    echo "kwin-restore: skipped, KWin cannot run here: $(tail -n 1 "$work/kwin.log")"
    exit 0
fi
export WAYLAND_DISPLAY=kivora-kwin

KWIN_SHOT=$SHOTS/kwin-now.png
kwin_shot() {
    set -- $($python "$E2E/kwinshot.py" "$work/shot.raw") || return 1
    convert -size "${1}x${2}" -depth 8 "bgra:$work/shot.raw" -alpha off "$KWIN_SHOT"
}
kwin_shows() {
    kwin_shot && image_shows "$KWIN_SHOT" "$@"
}
kwin_empty() {
    kwin_shot && convert "$KWIN_SHOT" -format '%[fx:mean]' info: | awk '{ exit !($1 < 0.02) }'
}
kwin_click() {
    $python "$E2E/wlpointer.py" $(screen_size) $(design_point "$1" "$2")
}
second_start() {
    code=0
    env "$@" QT_QPA_PLATFORM=wayland DISPLAY= timeout 10 "$folder/kivora" || code=$?
    [ $code = 0 ] || fail "kwin-restore: a second start ended with $code"
}

folder=$(app_folder)
launch_game "$folder" QT_QPA_PLATFORM=wayland DISPLAY=
poll 60 kwin_shows 614 547 119 39 "$PICTURES/Img_button_start_Res_0.png" || fail "kwin-restore: no trading screen"
cp "$KWIN_SHOT" "$SHOTS/kwin-trading.png"
kwin_click 945 15
poll 10 kwin_empty || { cp "$KWIN_SHOT" "$SHOTS/kwin-stuck.png"; fail "kwin-restore: the game did not go down"; }

second_start
sleep 2
kwin_empty || { cp "$KWIN_SHOT" "$SHOTS/kwin-untokened.png"; fail "kwin-restore: a start without a token raised the game"; }

token=$($python "$E2E/wltoken.py" org.kivora.Kivora) || fail "kwin-restore: no activation token"
second_start XDG_ACTIVATION_TOKEN="$token"
poll 10 kwin_shows 614 547 119 39 "$PICTURES/Img_button_start_Res_0.png" ||
    { cp "$KWIN_SHOT" "$SHOTS/kwin-not-restored.png"; fail "kwin-restore: the game did not come back"; }
cp "$KWIN_SHOT" "$SHOTS/kwin-restored.png"

kill -TERM "$GAME_PID"
ended_cleanly kwin-restore "$folder"
rm -rf "$folder"
