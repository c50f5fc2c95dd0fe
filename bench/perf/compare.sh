#!/bin/sh
# Kivora against the floor program, side by side in one run under Xvfb: start-up to the first painted frame, idle
# CPU, CPU during a game, and peak memory, as absolute figures and ratios. Run by hand; not part of CI.
# Usage: bench/perf/compare.sh KIVORA FLOOR [SECONDS=30] [WAIT=15] [STARTS=3]
#   KIVORA   the kivora executable (a Release build), copied to a temporary application folder first
#   FLOOR    the kivora_floor executable
#   SECONDS  length of each CPU measurement
#   WAIT     how long after start-up Kivora's trading screen is up (the logo and welcome screens take about 14 s)
#   STARTS   start-up measurements per program; the median is reported
# Screenshots (each program's first counted frame, the idle and the running trading screen) go to $SHOTS
# (default /tmp).
set -eu
[ $# -ge 2 ] || { sed -n '2,11s/^# \{0,1\}//p' "$0"; exit 2; }
kivora=$(readlink -f "$1") floor=$(readlink -f "$2")
seconds=${3:-30} wait=${4:-15} starts=${5:-3}
hz=$(getconf CLK_TCK)
work=$(mktemp -d)
pids=""
cleanup() {
    for p in $pids; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP PIPE

# A private application folder: Kivora writes its movie files and rank.dat beside the executable.
mkdir -p "$work/app"
cp "$kivora" "$work/app/kivora"
kivora="$work/app/kivora"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Starts an Xvfb with a black root on the first free display from $1 on; prints its number once it answers.
start_x() {
    n=$1
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1024x768x24 -br -nolisten tcp -noreset >/dev/null 2>&1 &
    xpid=$!
    i=0
    until DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; do
        i=$((i + 1)); [ $i -lt 100 ] && kill -0 "$xpid" 2>/dev/null || { echo "Xvfb :$n did not start" >&2; exit 1; }
        sleep 0.1
    done
    echo "$n $xpid"
}

# CPU seconds (user + system) of process $1 so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# Whether a pixel's colour in frame.xwd differs from blank.xwd. The dumps end in 1024 x 768 pixels of four bytes,
# blue, green, red and a padding byte; the header before them (its colour map) changes as soon as a window is
# created, before anything is shown.
colours_changed() {
    pixels_from=$(($(wc -c <"$work/blank.xwd") - 1024 * 768 * 4))
    cmp -l "$work/blank.xwd" "$work/frame.xwd" |
        awk -v from="$pixels_from" '$1 > from && ($1 - from - 1) % 4 != 3 { found = 1; exit } END { exit !found }'
}

# Milliseconds from the start of $2 on display $1 until a pixel of the screen first differs from the empty black
# root: the first frame the program painted (or the window system cleared for it). Screens are polled with xwd, so the
# figure is rounded up to one poll (about 20-50 ms on an idle machine).
first_frame_ms() {
    DISPLAY=":$1" xwd -root -silent >"$work/blank.xwd"
    t0=$(now_ms)
    DISPLAY=":$1" "$2" >/dev/null 2>&1 &
    pid=$!
    while DISPLAY=":$1" xwd -root -silent >"$work/frame.xwd" && ! colours_changed; do
        [ $(($(now_ms) - t0)) -lt 20000 ] || { echo "no frame from $2" >&2; break; }
    done
    echo $(($(now_ms) - t0))
    # Keep the frame that counted, to see what it showed.
    convert "xwd:$work/frame.xwd" "$shots/kivora-perf-first-$(basename "$2").png" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
share() { awk -v t="$1" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }

shots=${SHOTS:-/tmp}
set -- $(start_x $((500 + $$ % 400))) && [ $# -eq 2 ] || exit 1
floor_display=$1
pids="$pids $2"
set -- $(start_x $((floor_display + 1))) && [ $# -eq 2 ] || exit 1
kivora_display=$1
pids="$pids $2"

echo "start-up to the first painted frame, $starts starts each (median)"
floor_starts="" kivora_starts=""
n=0
while [ $n -lt "$starts" ]; do
    floor_starts="$floor_starts $(first_frame_ms "$floor_display" "$floor")"
    kivora_starts="$kivora_starts $(first_frame_ms "$floor_display" "$kivora")"
    n=$((n + 1))
done
floor_start=$(echo "$floor_starts" | median)
kivora_start=$(echo "$kivora_starts" | median)
echo "  floor  ${floor_start} ms   (runs:$floor_starts)"
echo "  kivora ${kivora_start} ms   (runs:$kivora_starts)"
echo "  ratio  $(ratio "$kivora_start" "$floor_start")"

# Both programs run at once, each on its own display, so that they share the same load of the machine.
DISPLAY=":$floor_display" "$floor" >/dev/null 2>&1 &
floor_pid=$!
DISPLAY=":$kivora_display" "$kivora" >/dev/null 2>&1 &
kivora_pid=$!
pids="$pids $floor_pid $kivora_pid"
echo "waiting ${wait}s for Kivora's trading screen"
sleep "$wait"
DISPLAY=":$kivora_display" import -window root "$shots/kivora-perf-idle.png"

measure() {
    f0=$(cpu_ticks "$floor_pid") k0=$(cpu_ticks "$kivora_pid")
    sleep "$seconds"
    f1=$(cpu_ticks "$floor_pid") k1=$(cpu_ticks "$kivora_pid")
    f=$(share $((f1 - f0))) k=$(share $((k1 - k0)))
    echo "  floor  ${f} % of one core"
    echo "  kivora ${k} % of one core"
    echo "  ratio  $(ratio "$k" "$f")"
}

echo "CPU, idle trading screen, ${seconds}s"
measure
# The start button (614, 547, 119 x 39) on the 1024 x 768 screen.
DISPLAY=":$kivora_display" xdotool mousemove 673 566 click 1
sleep 2
echo "CPU, a game running, ${seconds}s"
measure
DISPLAY=":$kivora_display" import -window root "$shots/kivora-perf-game.png"
echo "screenshots: $shots/kivora-perf-*.png"

fm=$(peak_kb "$floor_pid") km=$(peak_kb "$kivora_pid")
echo "peak memory (VmHWM)"
echo "  floor  $((fm / 1024)) MiB"
echo "  kivora $((km / 1024)) MiB"
echo "  ratio  $(ratio "$km" "$fm")"
