# A player's whole visit, as the play cases make it at each screen size: start-up, a second start while the
# welcome screen shows, a game whose result enters the rank table under a typed name, the exit through the
# farewell screen. Sourced after play.sh.

# The welcome screen shows the top 615 rows of its picture, centred.
WELCOME_PICTURE=$(mktemp --suffix=.png)
convert "$PICTURES/FrmWelcome_Welcome.png" -crop 800x615+0+0 +repage "$WELCOME_PICTURE"

# Waits up to $1 seconds for the welcome picture to have faded in.
wait_welcome_screen() {
    poll "$1" design_shows 112 77 800 615 "$WELCOME_PICTURE"
}

# A second start while another window covers the welcome screen: it must hand over at once with exit code 0,
# and the running copy must come back in front.
second_start_raises() {
    xlogo -geometry "$(screen_size | tr ' ' x)+0+0" &
    cover=$!
    sleep 1
    design_shows 112 77 800 615 "$WELCOME_PICTURE" && fail "$1: the cover window did not cover the game"
    took=$(date +%s%N)
    "$2/kivora" || fail "$1: the second start ended with $?"
    took=$((($(date +%s%N) - took) / 1000000))
    [ $took -lt 2000 ] || fail "$1: the second start took $took ms"
    sleep 0.5
    shot "$1-second-start"
    design_shows 112 77 800 615 "$WELCOME_PICTURE" || fail "$1: the welcome screen did not come to the front"
    [ "$(copies "$2/kivora")" = 1 ] || fail "$1: $(copies "$2/kivora") copies run"
    kill $cover
}

# The whole visit at the screen's size, with the name $2 typed; screenshots are named after $1.
play_full_game() {
    rank=$(mktemp)
    zero_rank_file "$rank"
    folder=$(app_folder "$rank")
    launch_game "$folder"
    wait_window Kivora >/dev/null || fail "$1: no window"
    sleep 1
    shot "$1-logo"
    wait_welcome_screen 20 || { shot "$1-stuck"; fail "$1: no welcome screen"; }
    shot "$1-welcome"
    second_start_raises "$1" "$folder"
    play_until_named "$1" "$2"
    iconv -f GB18030 -t UTF-8 "$folder/rank.dat" | grep -q "^$2	" || fail "$1: rank.dat has no row for $2"
    [ "$(grep -c "$(printf '\r')\$" "$folder/rank.dat")" = 10 ] || fail "$1: rank.dat is not ten CR LF lines"
    # shellcheck disable=SC2086
    design_click $EXIT_BUTTON
    sleep 1.5
    shot "$1-farewell"
    ended_cleanly "$1" "$folder"
    rm -rf "$folder" "$rank"
}
