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

# The share of white pixels in screenshot $1, as a number 0 to 1.
white_share() {
    convert "$SHOTS/$1.png" -fill black +opaque white -fill white -opaque white -format '%[fx:mean]' info:
}

# How many copies of the program under test run.
copies() {
    pgrep -c -f "^$KIVORA\$" || true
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
