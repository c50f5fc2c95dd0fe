# size: 1024x768
# A folder shared with another user (mode 0777), created by the case, who plants rank.dat and the farewell
# movie's name as links to a file only root may read. Root plays a game: neither link is followed,
# the game plays to its end and exits 0, the save says why it did not happen, rank.dat is still the other user's
# link, and the secret is in no file of the folder. Needs root.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
[ "$(id -u)" = 0 ] || fail "hostile-otherslink: needs root"
planter=kvplant$$
secrets=$(mktemp -d)
log=$(mktemp)
otherslink_cleanup() {
    userdel "$planter" >/dev/null 2>&1 || true
    rm -rf "$secrets" "$log" "${PLAYED_FOLDER:-}"
}
# shellcheck disable=SC2154 # xvfb is the display server of xvfb-case.sh, whose exit trap this one replaces
trap 'otherslink_cleanup; kill $xvfb 2>/dev/null || true' EXIT
useradd --no-create-home --shell /usr/sbin/nologin "$planter"
as_planter="setpriv --reuid=$planter --regid=$(id -g "$planter") --clear-groups"
chmod 0700 "$secrets"
printf '机密\t4321\t98765\r\n' | iconv -f UTF-8 -t GB18030 >"$secrets/secret"
chmod 0600 "$secrets/secret"
cp "$secrets/secret" "$secrets/before"
secret_bytes=$(printf '机密' | iconv -f UTF-8 -t GB18030)

PLAYED_FOLDER=$(app_folder)
chmod 0777 "$PLAYED_FOLDER"
$as_planter ln -s "$secrets/secret" "$PLAYED_FOLDER/rank.dat"
env "$PLAYED_FOLDER/kivora" 2>"$log" &
GAME_PID=$!
wait_trading_screen 60 || { shot hostile-otherslink-stuck; fail "hostile-otherslink: no trading screen"; }
# Planted now: a start removes what no running copy holds at the movies' names.
$as_planter ln -s "$secrets/secret" "$PLAYED_FOLDER/Swf_Bye.swf"
play_until_named hostile-otherslink "Zhang"
# shellcheck disable=SC2086
design_click $EXIT_BUTTON
ended_cleanly hostile-otherslink "$PLAYED_FOLDER"
[ -L "$PLAYED_FOLDER/rank.dat" ] || fail "hostile-otherslink: rank.dat is no longer the planted link"
cmp -s "$secrets/secret" "$secrets/before" || fail "hostile-otherslink: the secret file changed"
grep -rlF "$secret_bytes" "$PLAYED_FOLDER" && fail "hostile-otherslink: the secret was copied into the folder"
grep -q "could not be saved to .*rank.dat" "$log" || fail "hostile-otherslink: the failed save said nothing"
true
