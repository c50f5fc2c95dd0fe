# size: 1920x1080
# The release build on sway, headless, as a user of no privilege: the window's app id is the desktop entry's name,
# the result dialog's panel lies on the design's centre (sway places dialogs itself, a Wayland client cannot), and
# SIGTERM with the dialog open ends the game with code 0. Skipped, in one line, where sway cannot run.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/sway.sh"
command -v sway >/dev/null && command -v grim >/dev/null || { echo "sway: skipped, sway or grim is not installed"; exit 0; }
# shellcheck disable=SC2154 # xvfb is the display server of xvfb-case.sh, whose exit trap this one replaces
trap 'stop_sway; kill $xvfb 2>/dev/null || true' EXIT
if ! start_sway; then
    echo "sway: skipped, sway cannot run here: $(tail -n 1 "$SWAY_RUNTIME/sway.log")"
    exit 0
fi

folder=$(app_folder)
[ -z "$SWAY_USER" ] || chown -R "$SWAY_USER:" "$folder"
LAUNCH_AS=$(sway_prefix) launch_game "$folder" QT_QPA_PLATFORM=wayland
SWAY_SHOT=$SHOTS/sway-now.png
poll 60 sway_shows 614 547 119 39 "$PICTURES/Img_button_start_Res_0.png" || fail "sway: no trading screen"
cp "$SWAY_SHOT" "$SHOTS/sway-trading.png"

entry=org.kivora.Kivora
set -- $(sway_windows "$GAME_PID")
[ "${1:-}" = "$entry" ] || fail "sway: the window's app id is '${1:-none}', not $entry"

# shellcheck disable=SC2086
{
    sway_click $START_BUTTON
    sleep 1.5
    sway_click $BUY_OPEN
    sleep 1.5
}
# shellcheck disable=SC2086
sway_click $STOP_BUTTON
dialog_shown() { [ "$(sway_windows "$GAME_PID" | wc -l)" -ge 2 ]; }
poll 10 dialog_shown || { sway_shot "$SHOTS/sway-stuck.png"; fail "sway: no result dialog"; }
# Drawn once it is mapped. The panel is found by its gold frame: the two upright edges of one height and top, about
# the panel's width apart (the result's own boxes below have edges of their own, but not such a pair).
sleep 1
sway_shot "$SHOTS/sway-result.png"
width=$(awk -v w="$(screen_size)" 'BEGIN { split(w, s, " "); f = s[1] / 1024 < s[2] / 768 ? s[1] / 1024 : s[2] / 768; printf "%d", 440 * f }')
panel=$(convert "$SHOTS/sway-result.png" -fill black -opaque white -fuzz 5% -fill white -opaque '#F4B63F' -fuzz 0 \
    -fill black +opaque white -morphology Open Rectangle:1x100 -define connected-components:verbose=true \
    -connected-components 8 null: | awk -v width="$width" '
    $NF == "srgb(255,255,255)" { split($2, g, /[x+]/); n++; w[n] = g[1]; h[n] = g[2]; x[n] = g[3]; y[n] = g[4] }
    END {
        for (i = 1; i <= n; i++) for (j = 1; j <= n; j++)
            if (y[i] == y[j] && h[i] == h[j] && x[j] - x[i] > 0.9 * width && x[j] + w[j] - x[i] < 1.1 * width) {
                print x[i], y[i], x[j] + w[j] - x[i], h[i]; exit
            }
    }')
[ -n "$panel" ] || fail "sway: no result panel on the screen"
set -- $panel
echo "sway: result panel ${3}x${4} at ${1},${2}"
set -- $panel $(screen_size)
awk -v x="$1" -v y="$2" -v w="$3" -v h="$4" -v sw="$5" -v sh="$6" 'BEGIN {
    cx = x + w / 2 - sw / 2; cy = y + h / 2 - sh / 2
    exit !(cx * cx < (0.02 * sw) ^ 2 && cy * cy < (0.02 * sh) ^ 2)
}' || fail "sway: the result panel (${3}x${4} at ${1},${2}) is not on the design's centre"

# SIGTERM with the dialog open: code 0, no movie file left.
kill -TERM "$GAME_PID"
ended_cleanly sway "$folder"
rm -rf "$folder"
