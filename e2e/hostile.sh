# One whole game in an application folder of its own, under the environment the case gives; shared by the
# hostile-* cases. Sourced after play.sh.

# The variables that make folder $2 fail the program's changes with fault $1: erofs (a read-only folder) or
# enospc (a full disk). AddressSanitizer must not insist on being the first library loaded.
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

# Plays in a fresh folder holding a zero-yield rank.dat, with the variables $2... set for the program only (and
# the file fault FILE_FAULT names, if any, on that folder), until a game ends with a result for the table (an
# even game, rare, is played again); takes screenshots named after $1. Checks the exit code and that no movie
# file is left; leaves the folder in PLAYED_FOLDER and the rank file it started with in PLAYED_RANK.
play_whole_game() {
    label=$1
    shift
    PLAYED_RANK=$(mktemp)
    zero_rank_file "$PLAYED_RANK"
    PLAYED_FOLDER=$(app_folder "$PLAYED_RANK")
    [ -z "${FILE_FAULT:-}" ] || set -- "$@" $(file_fault_env "$FILE_FAULT" "$PLAYED_FOLDER")
    launch_game "$PLAYED_FOLDER" "$@"
    games=0
    while :; do
        wait_trading_screen 60 || { shot "$label-stuck"; fail "$label: no trading screen"; }
        [ $games -gt 0 ] || shot "$label-trading"
        play_short_game
        wait_result_dialog 15 >/dev/null || { shot "$label-stuck"; fail "$label: no result dialog"; }
        sleep 0.5 # the dialog and the screen behind it paint after the window appears
        shot "$label-result"
        answer_result "张三" || fail "$label: the result dialog did not close"
        games=$((games + 1))
        [ "$RESULT_KIND" = message ] && [ $games -lt 3 ] || break
    done
    [ "$RESULT_KIND" = name ] || fail "$label: $games games in a row asked for no name"
    sleep 1
    shot "$label-ranks"
    code=0
    exit_game || code=$?
    [ $code = 0 ] || fail "$label: the program ended with $code"
    left=$(find "$PLAYED_FOLDER" -name '*.swf')
    [ -z "$left" ] || fail "$label: movie files left behind: $left"
}

# Fails unless the game left rank.dat exactly as it found it; $1 names the case.
rank_file_kept() {
    cmp -s "$PLAYED_RANK" "$PLAYED_FOLDER/rank.dat" || fail "$1: rank.dat changed"
    [ ! -e "$PLAYED_FOLDER/rank.dat.bak" ] || fail "$1: rank.dat.bak left behind"
}
