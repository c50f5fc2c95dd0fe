#!/bin/sh
# Inside a session bus of its own (dbus-run-session): the accessibility bus, the game in folder $1 exposing itself
# over it, and the reader listing the trading screen. Exits 77 where the accessibility bus does not come up.
set -u
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/play.sh"
folder=$1
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
bus_up() {
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
poll 10 bus_up || exit 77
launch_game "$folder" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
wait_trading_screen 60 || { shot accessibility-stuck; fail "no trading screen"; }
shot accessibility-trading
timeout 60 /usr/bin/python3 "$(dirname "$0")/atspi-tree.py" "$SHOTS/accessibility-tree.txt" press 开始 ||
    fail "the trading screen over AT-SPI: see $SHOTS/accessibility-tree.txt"
shot accessibility-pressed
kill "$GAME_PID"
ended_cleanly accessibility "$folder"
