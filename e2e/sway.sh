# sway, headless, for the cases that meet a real desktop compositor: it refuses to run as root, so when the test
# runs as root it runs as a user of no privilege that the case creates, the program too. Sourced after lib.sh.

E2E=$(cd "$(dirname "$0")" && pwd)

# Starts sway with a 1920 x 1080 screen; SWAY_PID, SWAY_RUNTIME (its private runtime folder) and SWAY_USER (empty
# when it runs as this user) are set. Fails with one line when sway cannot run here.
start_sway() {
    SWAY_RUNTIME=$(mktemp -d) SWAYSOCK= SWAY_SOCKET=
    SWAY_USER=
    if [ "$(id -u)" = 0 ]; then
        SWAY_USER=kvsway$$
        useradd --create-home --shell /bin/sh "$SWAY_USER" || return 1
        chown "$SWAY_USER:" "$SWAY_RUNTIME"
    fi
    chmod 700 "$SWAY_RUNTIME"
    printf 'output HEADLESS-1 mode 1920x1080 position 0 0\ndefault_border none\nseat seat0 fallback true\n' \
        >"$SWAY_RUNTIME/config"
    # The pointer's helper goes where sway's user may read it, wherever this tree lies.
    cp "$E2E/wlwire.py" "$E2E/wlpointer.py" "$SWAY_RUNTIME/"
    # A simple command, so that its process is sway itself.
    prefix=$(sway_prefix)
    $prefix WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 WLR_LIBINPUT_NO_DEVICES=1 \
        sway -c "$SWAY_RUNTIME/config" >"$SWAY_RUNTIME/sway.log" 2>&1 &
    SWAY_PID=$!
    poll 10 sway_ready || { SWAYSOCK=; return 1; }
}

# The words that run a command as sway's user, with only a desktop session's environment and sway's sockets (no
# value holds a space).
sway_prefix() {
    home=$(getent passwd "${SWAY_USER:-$(id -un)}" | cut -d: -f6)
    [ -z "$SWAY_USER" ] || printf 'setpriv --reuid=%s --regid=%s --init-groups ' "$SWAY_USER" "$SWAY_USER"
    printf 'env -i HOME=%s PATH=/usr/games:/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR=%s' "$home" "$SWAY_RUNTIME"
    # Until sway runs it has no sockets, and would take a path given here for its own.
    [ -z "${SWAYSOCK:-}" ] || printf ' WAYLAND_DISPLAY=%s SWAYSOCK=%s' "$SWAY_SOCKET" "$SWAYSOCK"
}

as_sway_user() {
    $(sway_prefix) "$@"
}

sway_ready() {
    still_running "$SWAY_PID" || return 1
    SWAYSOCK=$(ls "$SWAY_RUNTIME"/sway-ipc.*.sock 2>/dev/null | head -n 1)
    SWAY_SOCKET=$(cd "$SWAY_RUNTIME" && ls wayland-? 2>/dev/null | head -n 1)
    [ -n "$SWAYSOCK" ] && [ -n "$SWAY_SOCKET" ]
}

stop_sway() {
    kill "$SWAY_PID" 2>/dev/null || true
    wait "$SWAY_PID" 2>/dev/null || true
    [ -z "$SWAY_USER" ] || userdel -r "$SWAY_USER" >/dev/null 2>&1 || true
    rm -rf "$SWAY_RUNTIME"
}

# Writes a screenshot of sway's screen to file $1.
sway_shot() {
    as_sway_user grim - >"$1"
}

# Whether sway's screen shows, at the design rectangle $1,$2 of $3 x $4, picture $5, as design_shows tells; the
# screenshot stays in SWAY_SHOT.
sway_shows() {
    sway_shot "$SWAY_SHOT" && image_shows "$SWAY_SHOT" "$@"
}

# Clicks with the left button at design point $1,$2 of sway's screen, through a virtual pointer: the headless seat
# has no pointer of its own, and the cursor that swaymsg moves reaches no client.
sway_click() {
    as_sway_user python3 "$SWAY_RUNTIME/wlpointer.py" $(screen_size) $(design_point "$1" "$2")
}

# The windows of process $1 in sway's tree, one a line: app id, width, height, x, y.
sway_windows() {
    as_sway_user swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("pid") == int(sys.argv[1]):
        r = node["rect"]
        print(node.get("app_id"), r["width"], r["height"], r["x"], r["y"])
' "$1"
}
