# size: 1024x768
# The Debian package made from this build: it passes desktop-file-validate, appstreamcli and lintian and is
# installed on the machine; a user of no privilege created here starts the installed game from the desktop
# entry's command, plays a game and saves a name, which lands in that user's data folder, while nothing under the
# install prefix changes; SIGTERM during a game ends it with code 0, leaving no movie file, lock or socket; with
# the data folder read-only a game plays to its end and the tables stay; removing the package keeps the user's
# data. Needs root; a kivora package installed before is refused, not replaced.
. "$(dirname "$0")/play.sh"

dpkg -s kivora >/dev/null 2>&1 && fail "installed: a kivora package is installed already; remove it to run this case"
work=$(mktemp -d)
runtime=$(mktemp -d)
player=kvplay$$
installed_cleanup() {
    dpkg -r kivora >/dev/null 2>&1 || true
    rm -f /usr/games/rank.dat
    userdel -r "$player" >/dev/null 2>&1 || true
    rm -rf "$work" "$runtime"
}
# shellcheck disable=SC2154 # xvfb is the display server of xvfb-case.sh, whose exit trap this one replaces
trap 'installed_cleanup; kill $xvfb 2>/dev/null || true' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null || fail "installed: cpack failed"
deb=$(ls "$work"/kivora_*.deb)
lintian --fail-on error "$deb" || fail "installed: lintian reports errors"
dpkg -i "$deb" >/dev/null || fail "installed: dpkg -i failed"
entry=/usr/share/applications/org.kivora.Kivora.desktop
desktop-file-validate "$entry" || fail "installed: desktop-file-validate"
appstreamcli validate --no-net /usr/share/metainfo/org.kivora.Kivora.metainfo.xml >/dev/null ||
    fail "installed: appstreamcli validate"
command=$(sed -n 's/^Exec=//p' "$entry")

# The tables an administrator puts beside the program: zero yields, so that any result but an even one enters.
zero_rank_file /usr/games/rank.dat
cp /usr/games/rank.dat "$work/starting-rank.dat"
useradd --create-home --shell /bin/sh "$player"
home=$(getent passwd "$player" | cut -d: -f6)
chown "$player:" "$runtime"
chmod 700 "$runtime"
# Every file of the package, and the time after which nothing under the prefix may change.
package_dirs=$(dpkg -L kivora | while read -r path; do [ -d "$path" ] || dirname "$path"; done | sort -u)
marker=$work/installed-at
touch "$marker"
sleep 1

# Starts the desktop entry's command as the player, with a desktop session's environment and nothing else.
launch_installed() {
    # shellcheck disable=SC2086 # the command is split into words as a launcher splits it
    setpriv --reuid="$player" --regid="$player" --init-groups \
        env -i HOME="$home" USER="$player" LOGNAME="$player" PATH=/usr/games:/usr/bin:/bin LANG=C.UTF-8 \
        DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$runtime" $command &
    GAME_PID=$!
}

launch_installed
play_until_named installed "张三"
# shellcheck disable=SC2086
design_click $EXIT_BUTTON
ended_cleanly installed "$runtime"
rank=$home/.local/share/kivora/rank.dat
iconv -f GB18030 -t UTF-8 "$rank" | grep -q "^张三	" || fail "installed: the name is not in $rank"
[ "$(stat -c '%U %a' "$home/.local/share/kivora")" = "$player 700" ] || fail "installed: the data folder is not private"
cmp -s /usr/games/rank.dat "$work/starting-rank.dat" || fail "installed: the starting tables were written"
# shellcheck disable=SC2086
changed=$(find $package_dirs -maxdepth 1 -newer "$marker")
[ -z "$changed" ] || fail "installed: written under the install prefix: $changed"
cp "$rank" "$work/saved-rank.dat"

# SIGTERM in the middle of a game: code 0 at once, no farewell, no result, nothing left in the runtime folder.
launch_installed
wait_trading_screen 60 || { shot installed-stuck; fail "installed: no trading screen on the second start"; }
# shellcheck disable=SC2086
{
    design_click $START_BUTTON
    sleep 1.5
    design_click $BUY_OPEN
}
sleep 1
shot installed-before-sigterm
kill -TERM "$GAME_PID"
code=0
wait_exit "$GAME_PID" 5 || code=$?
[ $code = 0 ] || fail "installed: SIGTERM during a game ended the program with $code"
# The sound library keeps a folder of its own there; the game's are its movie folder, its lock and its socket.
left=$(find "$runtime/kivora" "$runtime"/Marvolt_PrevInstance_Window* ! -path "$runtime/kivora" 2>/dev/null) || true
[ -z "$left" ] || fail "installed: left in the runtime folder after SIGTERM: $left"
cmp -s "$rank" "$work/saved-rank.dat" || fail "installed: the abandoned game changed rank.dat"

# The player's data folder made read-only, which only a user of no privilege can feel: the game plays to its end
# and the tables stay as they were.
chmod 500 "$home/.local/share/kivora"
launch_installed
play_until_named installed-readonly "李四"
# shellcheck disable=SC2086
design_click $EXIT_BUTTON
ended_cleanly installed-readonly "$runtime"
cmp -s "$rank" "$work/saved-rank.dat" || fail "installed: rank.dat changed in a read-only data folder"
[ ! -e "$rank.bak" ] || fail "installed: rank.dat.bak left in a read-only data folder"

dpkg -r kivora >/dev/null || fail "installed: dpkg -r failed"
[ ! -e /usr/games/kivora ] || fail "installed: the program is still there after removal"
cmp -s "$rank" "$work/saved-rank.dat" || fail "installed: removing the package touched the player's rank.dat"
