#!/bin/sh
# Kivora against the floor program, side by side in one run: start-up to the first painted frame, idle CPU, CPU
# during a game, and peak memory, as absolute figures and ratios. Run by hand; not part of CI.
# Usage: [SIZE=WxH] [SERVER=xvfb|weston] [ROUNDS=1] [COPIES=1] [PIN=0] bench/perf/compare.sh KIVORA FLOOR [SECONDS=30] [WAIT=15] [STARTS=9]
#   KIVORA   the kivora executable (a Release build), copied to a temporary application folder first
#   FLOOR    the kivora_floor executable; kivora_first_frame is taken from the same build
#   SECONDS  length of each CPU measurement
#   WAIT     how long after start-up Kivora's trading screen is up (the logo and welcome screens take about 14 s)
#   STARTS   start-up measurements per program; the median is reported
#   SIZE     the screen (default 1024x768); SERVER: Xvfb (default) or weston's headless backend through Qt's Wayland
#            plugin, where start-up, the game and the screenshots are left out (nothing reads or clicks its screen)
#   ROUNDS   how often the programs are started afresh and measured; with more than one, the medians follow, since
#            one run's CPU figures swing by half from run to run
#   COPIES   how many copies of each program run side by side in a round, each on its own display: a process's CPU
#            figure can differ from its copy's by 2 x, so more copies narrow the medians in the same time
#   PIN      1 puts each program and its display server on a core of their own (taskset), so that a frame's write
#            wakes the server on the writer's core: on a virtual machine a wake-up across cores can cost the writer
#            more than the rest of the frame (kivora_wake_cost, built beside kivora_first_frame, tells how much)
# Screenshots of the idle and the running trading screen go to $SHOTS (default /tmp).
# The cheapest moving ticker for the server is measured in the same run, built beside the floor: on X11
# kivora_floor_copy (the X server copies the band, one new column is sent), on Wayland kivora_floor_layer (the strip
# repainted in a subsurface of its own). A second copy of the floor runs beside the first: how far the two differ is
# how far the machine alone moves a ratio.
set -eu
[ $# -ge 2 ] || { sed -n '2,23s/^# \{0,1\}//p' "$0"; exit 2; }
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
seconds=${3:-30} wait=${4:-15} starts=${5:-9} rounds=${ROUNDS:-1} copies=${COPIES:-1} pin=${PIN:-0}
cores=$(nproc)
hz=$(getconf CLK_TCK)
work=$(mktemp -d)
pids=""
cleanup() {
    for p in $pids; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP PIPE

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
displays_runtime=$XDG_RUNTIME_DIR

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Runs $2... in place of the shell that calls it, on core $1 when pinned.
on_core() {
    core=$1
    shift
    if [ "$pin" = 1 ]; then exec taskset -c "$core" "$@"; else exec "$@"; fi
}
# The core that display $1, its server and its program are pinned to: core 0, which takes most interrupts, is left
# out while there are others.
core_of() { echo $((cores > 1 ? 1 + $1 % (cores - 1) : 0)); }

# Starts a display server of $size on the first free display from $1 on; prints its number and process once it
# answers. Xvfb gets a black root; weston runs headless with a socket of its own.
start_x() {
    n=$1
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || [ -e "$XDG_RUNTIME_DIR/kivora-$n" ]; do
        n=$((n + 1))
    done
    if [ "$server" = weston ]; then
        on_core "$(core_of "$n")" weston --backend=headless-backend.so --width="${size%x*}" --height="${size#*x}" \
            --socket="kivora-$n" --idle-time=0 --no-config >/dev/null 2>&1 &
    else
        on_core "$(core_of "$n")" Xvfb ":$n" -screen 0 "${size}x24" -br -nolisten tcp -noreset >/dev/null 2>&1 &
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
        export WAYLAND_DISPLAY="$displays_runtime/kivora-$n" QT_QPA_PLATFORM=wayland
    else
        export DISPLAY=":$n"
    fi
    on_core "$(core_of "$n")" "$@"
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
# Never pinned: the probe asks the server all the time and would take the core from the program.
first_frame_ms() {
    (cd "$(dirname "$2")" && DISPLAY=":$1" "$first_frame" "$2" 2>/dev/null) || echo "no frame from $2" >&2
}

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
share() { awk -v ns="$1" -v s="$seconds" 'BEGIN { printf "%.3f", 100 * ns / 1e9 / s }'; }
tick_share() { awk -v t="$1" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }

shots=${SHOTS:-/tmp}
# Each copy has a display for each of its four programs, and its Kivora a private application folder (Kivora writes
# its movie files and rank.dat beside the executable) and a runtime folder of its own, since Kivora runs only once a
# runtime folder. Start-up is measured with the first copy's.
roles="floor kivora least twin"
display=$((500 + $$ % 400))
c=1
while [ $c -le "$copies" ]; do
    for role in $roles; do
        set -- $(start_x "$display") && [ $# -eq 2 ] || exit 1
        eval "${role}_display_$c=$1"
        display=$(($1 + 1))
        pids="$pids $2"
    done
    mkdir -p "$work/app$c" && cp "$kivora" "$work/app$c/kivora"
    mkdir -p -m 700 "$work/runtime$c"
    c=$((c + 1))
done
kivora="$work/app1/kivora"

pinned=""
[ "$pin" != 1 ] || pinned=", each display with its server and its program on a core of its own"
echo "$server at $size${QT_SCALE_FACTOR:+, QT_SCALE_FACTOR=$QT_SCALE_FACTOR}$pinned"
[ "$server" = xvfb ] || starts=0
echo "start-up to the first painted frame, $starts starts each (median)"
floor_starts="" kivora_starts=""
n=0
while [ $n -lt "$starts" ]; do
    floor_starts="$floor_starts $(first_frame_ms "$floor_display_1" "$floor")"
    kivora_starts="$kivora_starts $(first_frame_ms "$floor_display_1" "$kivora")"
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
# the machine; each round's figures are printed, copy by copy, and with more than one their medians follow.
idle="" game="" memory=""
# The program of role $1 in copy $2, and its process.
pid_of() { eval echo "\$${1}_pid_$2"; }
display_of() { eval echo "\$${1}_display_$2"; }
measure() {
    for p in $round_pids; do
        cpu_threads "$p" "$work/cpu0.$p"
        cpu_ticks "$p" >"$work/ticks0.$p"
    done
    sleep "$seconds"
    for p in $round_pids; do
        cpu_threads "$p" "$work/cpu1.$p"
        cpu_ticks "$p" >"$work/ticks1.$p"
    done
    measured=""
    c=1
    while [ $c -le "$copies" ]; do
        [ "$copies" -eq 1 ] || echo " copy $c"
        line=""
        for role in $roles; do
            p=$(pid_of $role $c)
            eval "${role}_ns=$(cpu_ns "$work/cpu0.$p" "$work/cpu1.$p")"
            eval "${role}_ticks=$(($(cat "$work/ticks1.$p") - $(cat "$work/ticks0.$p")))"
            eval "line=\"\$line \$((${role}_ns / 1000))\""
        done
        f=$(share $floor_ns) k=$(share $kivora_ns) l=$(share $least_ns) t=$(share $twin_ns)
        echo "  floor  ${f} % of one core, $((floor_ns / 1000000)) ms   (ticks: $(tick_share $floor_ticks) %)"
        echo "  kivora ${k} % of one core, $((kivora_ns / 1000000)) ms   (ticks: $(tick_share $kivora_ticks) %)"
        echo "  ratio  $(ratio "$k" "$f")"
        echo "  the cheapest moving ticker ($(basename "$least")) ${l} % of one core, $((least_ns / 1000000)) ms," \
            "ratio $(ratio "$l" "$f"); kivora to it $(ratio "$k" "$l")"
        echo "  the floor again, beside itself, ${t} % of one core, $((twin_ns / 1000000)) ms, ratio $(ratio "$t" "$f")"
        measured="$measured$line
"
        c=$((c + 1))
    done
}
# Ends the round's programs, leaving the displays for the next round.
end_round() {
    for p in $round_pids; do kill "$p" 2>/dev/null || true; done
    for p in $round_pids; do wait "$p" 2>/dev/null || true; done
}

round=1
while [ $round -le "$rounds" ]; do
    [ "$rounds" -eq 1 ] || echo "round $round of $rounds"
    round_pids=""
    c=1
    while [ $c -le "$copies" ]; do
        on "$(display_of floor $c)" "$floor" >/dev/null 2>&1 &
        eval "floor_pid_$c=$!"
        (
            export XDG_RUNTIME_DIR="$work/runtime$c"
            on "$(display_of kivora $c)" "$work/app$c/kivora"
        ) >/dev/null 2>&1 &
        eval "kivora_pid_$c=$!"
        on "$(display_of least $c)" "$least" >/dev/null 2>&1 &
        eval "least_pid_$c=$!"
        on "$(display_of twin $c)" "$floor" >/dev/null 2>&1 &
        eval "twin_pid_$c=$!"
        for role in $roles; do round_pids="$round_pids $(pid_of $role $c)"; done
        c=$((c + 1))
    done
    pids="$pids $round_pids"
    echo "waiting ${wait}s for Kivora's trading screen"
    sleep "$wait"
    [ "$server" = weston ] || DISPLAY=":$kivora_display_1" import -window root "$shots/kivora-perf-idle.png"

    echo "CPU, idle trading screen, ${seconds}s"
    measure
    idle="$idle$measured"
    if [ "$server" = xvfb ]; then
        # The start button (614, 547, 119 x 39) of the design, where the scaled and centred design puts it.
        at=$(awk -v s="$size" 'BEGIN {
            split(s, d, "x"); k = d[1] / 1024 < d[2] / 768 ? d[1] / 1024 : d[2] / 768
            printf "%d %d", (d[1] - 1024 * k) / 2 + 673 * k, (d[2] - 768 * k) / 2 + 566 * k }')
        c=1
        while [ $c -le "$copies" ]; do
            DISPLAY=":$(display_of kivora $c)" xdotool mousemove $at click 1
            c=$((c + 1))
        done
        sleep 2
        echo "CPU, a game running, ${seconds}s"
        measure
        game="$game$measured"
        DISPLAY=":$kivora_display_1" import -window root "$shots/kivora-perf-game.png"
        echo "screenshots: $shots/kivora-perf-*.png"
    fi

    echo "peak memory (VmHWM)"
    c=1
    while [ $c -le "$copies" ]; do
        fm=$(peak_kb "$(pid_of floor $c)") km=$(peak_kb "$(pid_of kivora $c)")
        echo "  floor  $((fm / 1024)) MiB, kivora $((km / 1024)) MiB, ratio $(ratio "$km" "$fm")"
        memory="$memory$fm $km
"
        c=$((c + 1))
    done
    end_round
    round=$((round + 1))
done

# The median over the measurements' lines $1 of the awk expression $2 of their columns.
median_of() { echo "$1" | awk "NF { print $2 }" | median; }
# The lowest and the highest of the measurements' lines $1 of the awk expression $2, printed with format $3.
range_of() {
    echo "$1" | awk "NF { print $2 }" | sort -n | awk -v f="$3" '
        NR == 1 { low = $1 } { high = $1 } END { printf f "-" f, low, high }'
}
in_units() { awk -v v="$1" -v u="$2" 'BEGIN { printf "%.1f", v / u }'; }
# The medians of the measurements $1 (one line a copy and round): the floor's, Kivora's, the cheapest ticker's and
# the second floor's figures, $3 of them to a millisecond or a MiB, and the ratios of those medians. One process's
# figure swings with the process itself, so every measurement of a program counts, not only its pair's. The floor
# beside itself is taken pair by pair, with the lowest and the highest pair. Lines of memory hold only the first two.
medians() {
    cpu=$(echo "$1" | awk 'NF > 2 { print "yes"; exit }')
    f=$(median_of "$1" '$1') k=$(median_of "$1" '$2')
    line="  $2: floor $(in_units "$f" "$3"), kivora $(in_units "$k" "$3")"
    if [ -n "$cpu" ]; then
        l=$(median_of "$1" '$3') t=$(median_of "$1" '$4')
        line="$line, cheapest ticker $(in_units "$l" "$3"), the floor again $(in_units "$t" "$3")"
    fi
    line="$line; kivora to the floor $(ratio "$k" "$f")"
    [ -z "$cpu" ] || line="$line, the ticker to the floor $(ratio "$l" "$f"), kivora to the ticker $(ratio "$k" "$l")"
    [ -z "$cpu" ] ||
        line="$line; the floor beside itself $(printf %.2f "$(median_of "$1" '$4 / $1')") ($(range_of "$1" '$4 / $1' %.2f))"
    echo "$line"
}
measurements=$((rounds * copies))
if [ "$measurements" -gt 1 ]; then
    echo "medians of $measurements measurements (rounds: $rounds, copies: $copies), and the ratios of the medians"
    medians "$idle" "idle (ms)" 1000
    [ -z "$game" ] || medians "$game" "a game (ms)" 1000
    medians "$memory" "peak memory (MiB)" 1024
fi
