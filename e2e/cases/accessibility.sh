# The trading screen as a screen reader finds it over AT-SPI: the buttons by their Chinese captions with a press
# action, the six account values as the screen shows them, and a press of 开始 that starts the game as a click does.
# Skipped, with one line, where AT-SPI is missing or its bus does not start.
if [ ! -x /usr/libexec/at-spi-bus-launcher ] || ! command -v dbus-run-session >/dev/null ||
    ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "accessibility: skipped, AT-SPI is not installed (at-spi2-core, python3-pyatspi)"
    exit 0
fi
. "$(dirname "$0")/play.sh"
folder=$(app_folder)
log=$SHOTS/accessibility-session.log
code=0
# The buses' daemons talk on standard error; their log is kept beside the screenshots.
timeout 180 dbus-run-session -- sh "$(dirname "$0")/atspi-session.sh" "$folder" 2>"$log" || code=$?
case $code in
0) ;;
77) echo "accessibility: skipped, the accessibility bus did not start" ;;
*) cat "$log" >&2; fail "accessibility: the session ended with $code" ;;
esac
rm -rf "$folder"
