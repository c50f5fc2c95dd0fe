# One whole game in an application folder of its own, under the environment the case gives; shared by the
# hostile-* cases. Sourced after play.sh.

# The variables that make folder $2 fail the program's changes with fault $1: erofs (a read-only folder),
# enospc (a full disk) or emfile (no descriptor left for the rank file after the start). AddressSanitizer must not
# insist on being the first library loaded.
file_fault_env() {
    shim=$(dirname "$KIVORA")/e2e/kivora_fsfault.so
    [ -f "$shim" ] || fail "no $shim"
    echo "LD_PRELOAD=$shim KIVORA_FSFAULT=$1 KIVORA_FSFAULT_DIR=$2 ASAN_OPTIONS=verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
}

# Writes a fontconfig configuration that offers only the fonts of folders $2... to file $1; prints nothing.
fonts_only_from() {
    config=$1
    shift
    {
        echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
        for dir in "$@"; do
            echo "<dir>$dir</dir>"
        done
        echo "<cachedir>$(mktemp -d)</cachedir></fontconfig>"
    } >"$config"
}

# A fresh application folder holding a zero-yield rank.dat, in PLAYED_FOLDER, and the rank file it started with, in
# PLAYED_RANK.
fresh_played_folder() {
    PLAYED_RANK=$(mktemp)
    zero_rank_file "$PLAYED_RANK"
    PLAYED_FOLDER=$(app_folder "$PLAYED_RANK")
}

# Plays in a fresh folder holding a zero-yield rank.dat, with the variables $2... set for the program only (and
# the file fault FILE_FAULT names, if any, on that folder), until a game ends with a result for the table, named
# PLAYER_NAME (default 张三); takes screenshots named after $1. Checks the exit code and that no movie file is
# left; leaves the folder in PLAYED_FOLDER and the rank file it started with in PLAYED_RANK.
play_whole_game() {
    label=$1
    shift
    fresh_played_folder
    if [ -n "${FILE_FAULT:-}" ]; then
        fault=$(file_fault_env "$FILE_FAULT" "$PLAYED_FOLDER") || exit 1
        set -- "$@" $fault
    fi
    launch_game "$PLAYED_FOLDER" "$@"
    play_until_named "$label" "${PLAYER_NAME:-张三}"
    # shellcheck disable=SC2086
    design_click $EXIT_BUTTON
    ended_cleanly "$label" "$PLAYED_FOLDER"
}

# Fails unless the game left rank.dat exactly as it found it; $1 names the case.
rank_file_kept() {
    cmp -s "$PLAYED_RANK" "$PLAYED_FOLDER/rank.dat" || fail "$1: rank.dat changed"
    left=$(ls -A "$PLAYED_FOLDER" | grep '^rank\.dat\.' || true)
    [ -z "$left" ] || fail "$1: $left left behind"
}

# A second user for the cases that share things between users: the command that runs a program as "nobody" when
# this shell runs as root, empty otherwise (then a second session of the same user stands in for the second user).
other_user() {
    [ "$(id -u)" = 0 ] && echo "setpriv --reuid=65534 --regid=65534 --clear-groups" || true
}

# Under the limit the command $2... sets (prlimit or setpriv, run before the program), the game either ends at once
# with code 1, one line on stderr and the folder as it was, or plays a whole game, saves and exits 0; where it
# plays, a second start under the same limit is ended by SIGTERM mid-game with code 0. No movie file is ever left.
# $1 names the case.
plays_or_refuses_under() {
    label=$1
    shift
    fresh_played_folder
    chmod 0777 "$PLAYED_FOLDER"
    chmod 0666 "$PLAYED_FOLDER/rank.dat"
    errors=$(mktemp)
    LAUNCH_AS="$*"
    launch_game "$PLAYED_FOLDER" 2>"$errors"
    n=0
    while still_running "$GAME_PID" && [ $n -lt 50 ]; do
        sleep 0.1
        n=$((n + 1))
    done
    if ! still_running "$GAME_PID"; then
        code=0
        wait "$GAME_PID" || code=$?
        [ $code = 1 ] || fail "$label: the program ended at once with $code: $(cat "$errors")"
        [ "$(wc -l <"$errors")" = 1 ] && grep -q '^kivora: ' "$errors" || fail "$label: not one line: $(cat "$errors")"
        rank_file_kept "$label"
        [ -z "$(find "$PLAYED_FOLDER" -name '*.swf')" ] || fail "$label: movie files left behind"
        echo "$label: refused: $(cat "$errors")"
    else
        play_until_named "$label" Zhang
        # shellcheck disable=SC2086
        design_click $EXIT_BUTTON
        ended_cleanly "$label" "$PLAYED_FOLDER"
        launch_game "$PLAYED_FOLDER"
        wait_trading_screen 60 || { shot "$label-stuck"; fail "$label: no trading screen the second time"; }
        # shellcheck disable=SC2086
        design_click $START_BUTTON
        sleep 2
        kill -TERM "$GAME_PID"
        code=0
        wait_exit "$GAME_PID" 5 || code=$?
        [ $code = 0 ] || fail "$label: SIGTERM ended the game with $code"
        [ -z "$(find "$PLAYED_FOLDER" -name '*.swf')" ] || fail "$label: movie files left after SIGTERM"
        echo "$label: played"
    fi
    LAUNCH_AS=
    rm -rf "$PLAYED_FOLDER" "$PLAYED_RANK" "$errors"
}
