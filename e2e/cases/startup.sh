# The first screen covers the whole screen; its window belongs to the desktop entry (the entry's name as its class,
# the icon at every size the package installs); a second start hands over and leaves one copy running, and a
# second start's startup id reaches the window it raises.
"$KIVORA" &
first=$!
wait_window Kivora >/dev/null || fail "no window"
sleep 1
shot startup-logo-1280x1024
geometry=$(xdotool search --onlyvisible --name '^Kivora$' getwindowgeometry | grep Geometry | awk '{print $2}')
[ "$geometry" = "1280x1024" ] || fail "window is $geometry, not full screen"
window=$(xdotool search --onlyvisible --name '^Kivora$' | head -n 1)
class=$(xprop -id "$window" WM_CLASS)
[ "${class##*, }" = '"org.kivora.Kivora"' ] || fail "the window's $class"
icons=$(xprop -id "$window" -len 99999999 _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x .*/\1/p' | sort -n | tr '\n' ' ')
installed=$(ls "$(dirname "$KIVORA")/packaging/icons/hicolor" | sed -n 's/^\([0-9]*\)x.*/\1/p' | sort -n | tr '\n' ' ')
[ -n "$icons" ] && [ "$icons" = "$installed" ] || fail "the window's icons are of ${icons:-no} sizes, the package's of $installed"
start=$(date +%s%N)
"$KIVORA" || fail "second start exited with $?"
took=$(( ($(date +%s%N) - start) / 1000000 ))
[ $took -lt 1000 ] || fail "second start took $took ms"
kill -0 $first || fail "first copy is gone"
DESKTOP_STARTUP_ID=kivora-e2e-$$_TIME42 "$KIVORA" || fail "a second start with a startup id exited with $?"
startup_id_shown() {
    for window in $(xdotool search --onlyvisible --name '^Kivora$'); do
        xprop -id "$window" _NET_STARTUP_ID | grep -q "\"kivora-e2e-$$_TIME42\"" && return 0
    done
    return 1
}
poll 5 startup_id_shown || fail "the raised window does not carry the second start's startup id"
[ "$(copies)" = 1 ] || fail "$(copies) copies run"
kill $first
