# Twenty starts of the program at the same instant, all from one application folder: one copy runs on and
# shows its full-screen window, the others hand over and end with code 0.
. "$(dirname "$0")/play.sh"
folder=$(app_folder)
pids=
i=0
while [ $i -lt 20 ]; do
    "$folder/kivora" &
    pids="$pids $!"
    i=$((i + 1))
done
# Started together on a busy machine, the copies may take a while to settle: give them up to a minute.
n=0
while :; do
    running=0
    for pid in $pids; do
        if still_running "$pid"; then running=$((running + 1)) survivor=$pid; fi
    done
    [ $running -gt 1 ] || break
    n=$((n + 1))
    [ $n -lt 300 ] || fail "$running copies still run after a minute"
    sleep 0.2
done
[ $running = 1 ] || fail "no copy runs"
for pid in $pids; do
    [ "$pid" = "$survivor" ] && continue
    code=0
    wait "$pid" || code=$?
    [ $code = 0 ] || fail "a second copy ended with code $code"
done
# Settled means the hand-over is over: the survivor alone, for a few more seconds.
sleep 3
[ "$(copies "$folder/kivora")" = 1 ] || fail "$(copies "$folder/kivora") copies run"
wait_window Kivora 30 >/dev/null || fail "the survivor shows no window"
shot crowd-survivor
geometry=$(xdotool search --onlyvisible --name '^Kivora$' getwindowgeometry | awk '/Geometry/ {print $2}')
[ "$geometry" = "$(screen_size | tr ' ' x)" ] || fail "the survivor's window is $geometry, not full screen"
kill "$survivor"
wait "$survivor" || true
rm -rf "$folder"
