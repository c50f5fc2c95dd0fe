# The first screen covers the whole screen; a second start hands over and leaves one copy running.
"$KIVORA" &
first=$!
wait_window Kivora >/dev/null || fail "no window"
sleep 1
shot startup-logo-1280x1024
geometry=$(xdotool search --onlyvisible --name '^Kivora$' getwindowgeometry | grep Geometry | awk '{print $2}')
[ "$geometry" = "1280x1024" ] || fail "window is $geometry, not full screen"
start=$(date +%s%N)
"$KIVORA" || fail "second start exited with $?"
took=$(( ($(date +%s%N) - start) / 1000000 ))
[ $took -lt 1000 ] || fail "second start took $took ms"
kill -0 $first || fail "first copy is gone"
[ "$(copies)" = 1 ] || fail "$(copies) copies run"
kill $first
