# Helpers for the end-to-end cases.

# Waits up to $2 seconds (default 10) for a window whose name is $1; prints its id.
wait_window() {
    n=0
    while [ $n -lt $((${2:-10} * 10)) ]; do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
        n=$((n + 1))
    done
    return 1
}

shot() {
    import -window root "$SHOTS/$1.png"
}

# How many copies of executable $1 (default: the program under test) run.
copies() {
    pgrep -c -f "^${1:-$KIVORA}\$" || true
}

# Whether process $1, a child of this shell, still runs (an ended child waits as a zombie until collected).
still_running() {
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || state=
    [ -n "$state" ] && [ "$state" != Z ]
}

fail() {
    echo "$*" >&2
    exit 1
}

# Runs the command $2... every half second until it succeeds, for at most $1 seconds; fails when time runs out.
poll() {
    limit=$(($1 * 2))
    shift
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ $tries -lt $limit ] || return 1
        sleep 0.5
    done
}
