# size: 1024x768
# The Debian package made from this build: it passes desktop-file-validate, appstreamcli and lintian, its
# executable hardening-check, and it is installed on the machine; a user of no privilege created here starts the installed game from the desktop
# entry's command, plays a game and saves a name, which lands in that user's data folder, while nothing under the
# install prefix changes; SIGTERM during a game ends it with code 0, leaving no movie file, lock or socket; with
# the data folder read-only a game plays to its end and the tables stay; removing the package keeps the user's
# data. Needs root; a kivora package installed before is refused, not replaced.
. "$(dirname "$0")/play.sh"

dpkg -s kivora >/dev/null 2>&1 && fail "installed: a kivora package is installed already; remove it to run this case"
work=$(mktemp -d)
runtime=$(mktemp -d)
player=kvplay$$
# The folder of the starting tables, which no package brings: an administrator makes it.
starting_folder=/usr/share/games/kivora
[ ! -e "$starting_folder" ] || fail "installed: $starting_folder exists already; remove it to run this case"
installed_cleanup() {
    dpkg -r kivora >/dev/null 2>&1 || true
    rm -rf "$starting_folder"
    rmdir "$(dirname "$starting_folder")" 2>/dev/null || true
    userdel -r "$player" >/dev/null 2>&1 || true
    rm -rf "$work" "$runtime"
}
# shellcheck disable=SC2154 # xvfb is the display server of xvfb-case.sh, whose exit trap this one replaces
trap 'installed_cleanup; kill $xvfb 2>/dev/null || true' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null || fail "installed: cpack failed"
deb=$(ls "$work"/kivora_*.deb)
# Every tag down to the pedantic and experimental ones is shown; errors and warnings fail.
lintian -I -E --pedantic --fail-on error,warning "$deb" || fail "installed: lintian reports errors or warnings"
dpkg -i "$deb" >/dev/null || fail "installed: dpkg -i failed"
# Debian 12's own C start files carry no control flow protection, so no program linked there can. Debian 13's
# hardening-check also asks for branch protection, an AArch64 feature, of every architecture.
unchecked=--nocfprotection
hardening-check --help 2>&1 | grep -q -- --nobranchprotection && unchecked="$unchecked --nobranchprotection"
# shellcheck disable=SC2086 # one option a word
hardening-check --quiet $unchecked /usr/games/kivora || fail "installed: hardening-check"
entry=/usr/share/applications/org.kivora.Kivora.desktop
desktop-file-validate "$entry" || fail "installed: desktop-file-validate"
appstreamcli validate --pedantic --no-net /usr/share/metainfo/org.kivora.Kivora.metainfo.xml >/dev/null ||
    fail "installed: appstreamcli validate"
command=$(sed -n 's/^Exec=//p' "$entry")

# The tables an administrator gives the installed game: zero yields, so that any result but an even one enters.
mkdir -p "$starting_folder"
zero_rank_file "$starting_folder/rank.dat"
cp "$starting_folder/rank.dat" "$work/starting-rank.dat"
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
# The new row pushed one of the ten starting rows out; without the starting tables the defaults would be there.
[ "$(iconv -f GB18030 -t UTF-8 "$rank" | grep -c "^上榜")" = 9 ] ||
    fail "installed: the starting tables in $starting_folder were not read"
[ "$(stat -c '%U %a' "$home/.local/share/kivora")" = "$player 700" ] || fail "installed: the data folder is not private"
cmp -s "$starting_folder/rank.dat" "$work/starting-rank.dat" || fail "installed: the starting tables were written"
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
