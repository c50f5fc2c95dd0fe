# One whole game in an application folder of its own, under the environment the case gives; shared by the
# hostile-* cases. Sourced after play.sh.

# Plays a game in a fresh folder holding a zero-yield rank.dat, with the variables $2... set for the program
# only; takes screenshots named after $1. Checks the exit code and that no movie file is left; leaves the
# folder in PLAYED_FOLDER and the rank file it started with in PLAYED_RANK.
play_whole_game() {
    label=$1
    shift
    PLAYED_RANK=$(mktemp)
    zero_rank_file "$PLAYED_RANK"
    PLAYED_FOLDER=$(app_folder "$PLAYED_RANK")
    launch_game "$PLAYED_FOLDER" "$@"
    wait_trading_screen 60 || { shot "$label-stuck"; fail "$label: no trading screen"; }
    shot "$label-trading"
    play_short_game
    wait_result_dialog 15 >/dev/null || { shot "$label-stuck"; fail "$label: no result dialog"; }
    shot "$label-result"
    answer_result "张三" || fail "$label: the result dialog did not close"
    sleep 1
    shot "$label-ranks"
    code=0
    exit_game || code=$?
    [ $code = 0 ] || fail "$label: the program ended with $code"
    left=$(find "$PLAYED_FOLDER" -name '*.swf')
    [ -z "$left" ] || fail "$label: movie files left behind: $left"
}

# Fails unless the game left rank.dat exactly as it found it.
rank_file_kept() {
    cmp -s "$PLAYED_RANK" "$PLAYED_FOLDER/rank.dat" || fail "$1: rank.dat changed"
    [ ! -e "$PLAYED_FOLDER/rank.dat.bak" ] || fail "$1: rank.dat.bak left behind"
}
