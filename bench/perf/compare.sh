#!/bin/sh
# Kivora against the floor program, side by side in one run: start-up to the first painted frame, idle CPU, CPU
# during a game, and peak memory, as absolute figures and ratios. Run by hand; not part of CI.
# Usage: [SIZE=WxH] [SERVER=xvfb|weston] [ROUNDS=1] bench/perf/compare.sh KIVORA FLOOR [SECONDS=30] [WAIT=15] [STARTS=9]
#   KIVORA   the kivora executable (a Release build), copied to a temporary application folder first
#   FLOOR    the kivora_floor executable; kivora_first_frame is taken from the same build
#   SECONDS  length of each CPU measurement
#   WAIT     how long after start-up Kivora's trading screen is up (the logo and welcome screens take about 14 s)
#   STARTS   start-up measurements per program; the median is reported
#   SIZE     the screen (default 1024x768); SERVER: Xvfb (default) or weston's headless backend through Qt's Wayland
#            plugin, where start-up, the game and the screenshots are left out (nothing reads or clicks its screen)
#   ROUNDS   how often the programs are started afresh and measured; with more than one, the medians follow, since
#            one run's CPU figures swing by half from run to run
# Screenshots of the idle and the running trading screen go to $SHOTS (default /tmp).
# The cheapest moving ticker for the server is measured in the same run, built beside the floor: on X11
# kivora_floor_copy (the X server copies the band, one new column is sent), on Wayland kivora_floor_layer (the strip
# repainted in a subsurface of its own). A second copy of the floor runs beside the first: how far the two differ is
# how far the machine alone moves a ratio.
set -eu
[ $# -ge 2 ] || { sed -n '2,19s/^# \{0,1\}//p' "$0"; exit 2; }
kivora=$(readlink -f "$1") floor=$(readlink -f "$2")
first_frame=$(dirname "$floor")/../perf/kivora_first_frame
size=${SIZE:-1024x768} server=${SERVER:-xvfb}
case $server in
xvfb) least=$(dirname "$floor")/kivora_floor_copy ;;
weston) least=$(dirname "$floor")/kivora_floor_layer ;;
*) echo "SERVER is xvfb or weston" >&2; exit 2 ;;
esac
[ -x "$first_frame" ] || { echo "build kivora_first_frame beside the floor first" >&2; exit 2; }
[ -x "$least" ] || { echo "build $(basename "$least") beside the floor first" >&2; exit 2; }
seconds=${3:-30} wait=${4:-15} starts=${5:-9} rounds=${ROUNDS:-1}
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

# Starts a display server of $size on the first free display from $1 on; prints its number and process once it
# answers. Xvfb gets a black root; weston runs headless with a socket of its own.
start_x() {
    n=$1
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || [ -e "$XDG_RUNTIME_DIR/kivora-$n" ]; do
        n=$((n + 1))
    done
    if [ "$server" = weston ]; then
        weston --backend=headless-backend.so --width="${size%x*}" --height="${size#*x}" --socket="kivora-$n" \
            --idle-time=0 --no-config >/dev/null 2>&1 &
    else
        Xvfb ":$n" -screen 0 "${size}x24" -br -nolisten tcp -noreset >/dev/null 2>&1 &
    fi
    xpid=$!
    i=0
    until answers "$n"; do
        i=$((i + 1)); [ $i -lt 100 ] && kill -0 "$xpid" 2>/dev/null || { echo "display $n did not start" >&2; exit 1; }
        sleep 0.1
    done
    echo "$n $xpid"
}
answers() {
    if [ "$server" = weston ]; then [ -S "$XDG_RUNTIME_DIR/kivora-$1" ]; else DISPLAY=":$1" xdpyinfo >/dev/null 2>&1; fi
}
# Runs $2... on display $1, in place of the shell that calls it, so that a background call's $! is the program's.
on() {
    n=$1
    shift
    if [ "$server" = weston ]; then
        WAYLAND_DISPLAY="kivora-$n" QT_QPA_PLATFORM=wayland exec "$@"
    else
        DISPLAY=":$n" exec "$@"
    fi
}

# The CPU time of each thread of process $1 so far, in nanoseconds, which the scheduler counts exactly (the process's
# own figure in /proc/$1/stat comes in 10 ms clock ticks, too coarse for 30 s of an idle program), into file $2.
cpu_threads() {
    for task in /proc/"$1"/task/*; do
        if ns=$(cut -d' ' -f1 "$task/schedstat" 2>/dev/null) && [ -n "$ns" ]; then echo "${task##*/} $ns"; fi
    done >"$2"
}
# The CPU time spent between the snapshots $1 and $2, thread by thread. A thread that ended meanwhile (Qt's pool
# threads end 30 s after their last task, the trading screen's picture scaling) counts nothing rather than taking its
# whole earlier time out of the sum; only what it spent in the window before it ended is missed. The ticks, which
# keep it, are shown beside as a check.
cpu_ns() { awk 'NR == FNR { before[$1] = $2; next } { s += $2 - before[$1] } END { printf "%.0f", s }' "$1" "$2"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# Milliseconds from the start of $2 on display $1 until the screen's centre first changes: the first frame the
# program painted, read from the X server by kivora_first_frame to a fraction of a millisecond.
first_frame_ms() {
    (cd "$(dirname "$2")" && DISPLAY=":$1" "$first_frame" "$2" 2>/dev/null) || echo "no frame from $2" >&2
}

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
share() { awk -v ns="$1" -v s="$seconds" 'BEGIN { printf "%.3f", 100 * ns / 1e9 / s }'; }
tick_share() { awk -v t="$1" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }

shots=${SHOTS:-/tmp}
set -- $(start_x $((500 + $$ % 400))) && [ $# -eq 2 ] || exit 1
floor_display=$1
pids="$pids $2"
set -- $(start_x $((floor_display + 1))) && [ $# -eq 2 ] || exit 1
kivora_display=$1
pids="$pids $2"
set -- $(start_x $((kivora_display + 1))) && [ $# -eq 2 ] || exit 1
least_display=$1
pids="$pids $2"
set -- $(start_x $((least_display + 1))) && [ $# -eq 2 ] || exit 1
twin_display=$1
pids="$pids $2"

echo "$server at $size${QT_SCALE_FACTOR:+, QT_SCALE_FACTOR=$QT_SCALE_FACTOR}"
[ "$server" = xvfb ] || starts=0
echo "start-up to the first painted frame, $starts starts each (median)"
floor_starts="" kivora_starts=""
n=0
while [ $n -lt "$starts" ]; do
    floor_starts="$floor_starts $(first_frame_ms "$floor_display" "$floor")"
    kivora_starts="$kivora_starts $(first_frame_ms "$floor_display" "$kivora")"
    n=$((n + 1))
done
if [ "$starts" -gt 0 ]; then
    floor_start=$(echo "$floor_starts" | median)
    kivora_start=$(echo "$kivora_starts" | median)
    echo "  floor  ${floor_start} ms   (runs:$floor_starts)"
    echo "  kivora ${kivora_start} ms   (runs:$kivora_starts)"
    echo "  ratio  $(ratio "$kivora_start" "$floor_start")"
fi

# Each round starts the programs afresh, all at once, each on its own display, so that they share the same load of
# the machine; each round's figures are printed, and with more than one round their medians follow.
idle="" game="" memory=""
measure() {
    cpu_threads "$floor_pid" "$work/floor0"
    cpu_threads "$kivora_pid" "$work/kivora0"
    cpu_threads "$least_pid" "$work/least0"
    cpu_threads "$twin_pid" "$work/twin0"
    ft0=$(cpu_ticks "$floor_pid") kt0=$(cpu_ticks "$kivora_pid")
    sleep "$seconds"
    cpu_threads "$floor_pid" "$work/floor1"
    cpu_threads "$kivora_pid" "$work/kivora1"
    cpu_threads "$least_pid" "$work/least1"
    cpu_threads "$twin_pid" "$work/twin1"
    ft1=$(cpu_ticks "$floor_pid") kt1=$(cpu_ticks "$kivora_pid")
    fd=$(cpu_ns "$work/floor0" "$work/floor1") kd=$(cpu_ns "$work/kivora0" "$work/kivora1")
    ld=$(cpu_ns "$work/least0" "$work/least1") td=$(cpu_ns "$work/twin0" "$work/twin1")
    f=$(share $fd) k=$(share $kd)
    echo "  floor  ${f} % of one core, $((fd / 1000000)) ms   (ticks: $(tick_share $((ft1 - ft0))) %)"
    echo "  kivora ${k} % of one core, $((kd / 1000000)) ms   (ticks: $(tick_share $((kt1 - kt0))) %)"
    echo "  ratio  $(ratio "$k" "$f")"
    measured="$((fd / 1000)) $((kd / 1000))"
    l=$(share $ld) t=$(share $td)
    echo "  the cheapest moving ticker ($(basename "$least")) ${l} % of one core, $((ld / 1000000)) ms," \
        "ratio $(ratio "$l" "$f"); kivora to it $(ratio "$k" "$l")"
    echo "  the floor again, beside itself, ${t} % of one core, $((td / 1000000)) ms, ratio $(ratio "$t" "$f")"
    measured="$measured $((ld / 1000)) $((td / 1000))"
}
# Ends the round's programs, leaving the displays for the next round.
end_round() {
    for p in $floor_pid $kivora_pid $least_pid $twin_pid; do kill "$p" 2>/dev/null || true; done
    for p in $floor_pid $kivora_pid $least_pid $twin_pid; do wait "$p" 2>/dev/null || true; done
}

round=1
while [ $round -le "$rounds" ]; do
    [ "$rounds" -eq 1 ] || echo "round $round of $rounds"
    on "$floor_display" "$floor" >/dev/null 2>&1 &
    floor_pid=$!
    on "$kivora_display" "$kivora" >/dev/null 2>&1 &
    kivora_pid=$!
    pids="$pids $floor_pid $kivora_pid"
    on "$least_display" "$least" >/dev/null 2>&1 &
    least_pid=$!
    on "$twin_display" "$floor" >/dev/null 2>&1 &
    twin_pid=$!
    pids="$pids $least_pid $twin_pid"
    echo "waiting ${wait}s for Kivora's trading screen"
    sleep "$wait"
    [ "$server" = weston ] || DISPLAY=":$kivora_display" import -window root "$shots/kivora-perf-idle.png"

    echo "CPU, idle trading screen, ${seconds}s"
    measure
    idle="$idle$measured
"
    if [ "$server" = xvfb ]; then
        # The start button (614, 547, 119 x 39) of the design, where the scaled and centred design puts it.
        at=$(awk -v s="$size" 'BEGIN {
            split(s, d, "x"); k = d[1] / 1024 < d[2] / 768 ? d[1] / 1024 : d[2] / 768
            printf "%d %d", (d[1] - 1024 * k) / 2 + 673 * k, (d[2] - 768 * k) / 2 + 566 * k }')
        DISPLAY=":$kivora_display" xdotool mousemove $at click 1
        sleep 2
        echo "CPU, a game running, ${seconds}s"
        measure
        game="$game$measured
"
        DISPLAY=":$kivora_display" import -window root "$shots/kivora-perf-game.png"
        echo "screenshots: $shots/kivora-perf-*.png"
    fi

    fm=$(peak_kb "$floor_pid") km=$(peak_kb "$kivora_pid")
    echo "peak memory (VmHWM)"
    echo "  floor  $((fm / 1024)) MiB"
    echo "  kivora $((km / 1024)) MiB"
    echo "  ratio  $(ratio "$km" "$fm")"
    memory="$memory$fm $km
"
    end_round
    round=$((round + 1))
done

# The median over the rounds' lines $1 of the awk expression $2 of their columns, printed with format $3.
over_rounds() { printf "$3" "$(echo "$1" | awk "NF { print $2 }" | median)"; }
# The lowest and the highest of the rounds' lines $1 of the awk expression $2, printed with format $3.
range_of_rounds() {
    echo "$1" | awk "NF { print $2 }" | sort -n | awk -v f="$3" '
        NR == 1 { low = $1 } { high = $1 } END { printf f "-" f, low, high }'
}
# The medians of the rounds $1: the floor's, Kivora's, the cheapest ticker's and the second floor's figures, $3 of
# them to a millisecond or a MiB, and of each round's ratios. Lines of memory hold only the first two.
medians() {
    cpu=$(echo "$1" | awk 'NF > 2 { print "yes"; exit }')
    line="  $2: floor $(over_rounds "$1" "\$1 / $3" %.1f), kivora $(over_rounds "$1" "\$2 / $3" %.1f)"
    [ -z "$cpu" ] || line="$line, cheapest ticker $(over_rounds "$1" "\$3 / $3" %.1f)"
    line="$line; kivora to the floor $(over_rounds "$1" '$2 / $1' %.2f)"
    [ -z "$cpu" ] || line="$line, the ticker to the floor $(over_rounds "$1" '$3 / $1' %.2f)"
    [ -z "$cpu" ] || line="$line, kivora to the ticker $(over_rounds "$1" '$2 / $3' %.2f)"
    [ -z "$cpu" ] ||
        line="$line; the floor beside itself $(over_rounds "$1" '$4 / $1' %.2f) ($(range_of_rounds "$1" '$4 / $1' %.2f))"
    echo "$line"
}
if [ "$rounds" -gt 1 ]; then
    echo "medians of $rounds rounds, and of each round's ratios"
    medians "$idle" "idle (ms)" 1000
    [ -z "$game" ] || medians "$game" "a game (ms)" 1000
    medians "$memory" "peak memory (MiB)" 1024
fi
