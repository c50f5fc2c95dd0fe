# Weston's headless compositor, for the cases that run the program on Wayland. It composes with pixman so that
# its screen has pixels, and --debug lets weston-screenshooter read them. Sourced after lib.sh.
WESTON_SOCKET=wayland-e2e
WESTON_CONFIG=$(cd "$(dirname "$0")" && pwd)/weston.ini

# Starts weston with a screen of $1 (WIDTHxHEIGHT) on socket WESTON_SOCKET of the runtime folder; its process
# id goes to WESTON_PID.
start_weston() {
    weston --backend=headless-backend.so --use-pixman --debug --config="$WESTON_CONFIG" --idle-time=0 \
        --width="${1%x*}" --height="${1#*x}" --socket="$WESTON_SOCKET" >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
    WESTON_PID=$!
    poll 10 test -S "$XDG_RUNTIME_DIR/$WESTON_SOCKET" || fail "weston did not start: $(cat "$XDG_RUNTIME_DIR/weston.log")"
}

# Writes a screenshot of weston's screen to file $1.
weston_shot() {
    taken=$(mktemp -d)
    # The screenshooter names its file after the moment, in the folder it runs in.
    (cd "$taken" && WAYLAND_DISPLAY=$WESTON_SOCKET weston-screenshooter) >/dev/null 2>&1 &&
        mv "$taken"/*.png "$1"
    status=$?
    rm -rf "$taken"
    return $status
}

# Whether weston's screen shows, at the design rectangle $1,$2 of $3 x $4, picture $5, as design_shows tells; the
# screenshot stays in WESTON_SHOT.
weston_shows() {
    weston_shot "$WESTON_SHOT" && image_shows "$WESTON_SHOT" "$@"
}
