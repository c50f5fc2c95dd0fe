# Helpers that play Kivora as a person would: a private application folder, clicks at the coordinates of the
# 1024x768 design, one short game, the result dialogs and the exit. Sourced by the cases after lib.sh.

# xdotool reads and types window names and text in the locale's encoding.
export LC_ALL=C.UTF-8

# Makes a fresh application folder holding a copy of the program and, when $1 names a file, that file as
# rank.dat; prints its path. The folder's real path is printed, since the program works with that one. With
# APP_FOLDER_NAME set, the folder has that name (any bytes) inside a fresh temporary folder.
app_folder() {
    folder=$(cd "$(mktemp -d)" && pwd -P)
    if [ -n "${APP_FOLDER_NAME:-}" ]; then
        folder=$folder/$APP_FOLDER_NAME
        mkdir "$folder"
    fi
    cp "$KIVORA" "$folder/kivora"
    [ -z "${1:-}" ] || cp "$1" "$folder/rank.dat"
    echo "$folder"
}

# Writes a rank file of ten rows with zero yields and amounts to $1, so that any result but an even one enters
# a table. Names are GB18030, lines end in CR LF.
zero_rank_file() {
    i=1
    while [ $i -le 10 ]; do
        printf '上榜%d\t0\t0\r\n' $i
        i=$((i + 1))
    done | iconv -f UTF-8 -t GB18030 >"$1"
}

# Starts the program of application folder $1 in the background, with the variables $2... (NAME=value) set for
# it alone; its process id goes to GAME_PID. LAUNCH_AS, when set, is a command that runs it as another user.
launch_game() {
    folder=$1
    shift
    # shellcheck disable=SC2086
    ${LAUNCH_AS:-} env "$@" "$folder/kivora" &
    GAME_PID=$!
}

# The screen's size as WIDTH HEIGHT.
screen_size() {
    xdotool getdisplaygeometry
}

# Where the design point $1,$2 lies on the screen: the 1024x768 design is scaled uniformly to fill the screen
# and centred.
design_point() {
    screen_size | awk -v x="$1" -v y="$2" '{
        scale = ($1 / 1024 < $2 / 768) ? $1 / 1024 : $2 / 768
        # Rounded as the game places the design: the offset, then each point, to the nearest device pixel.
        printf "%d %d\n", int(($1 - 1024 * scale) / 2 + 0.5) + int(x * scale + 0.5), int(($2 - 768 * scale) / 2 + 0.5) + int(y * scale + 0.5)
    }'
}

# Moves the pointer to design point $1,$2 and clicks there with the left button.
design_click() {
    set -- $(design_point "$1" "$2")
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool click 1
}

# The pictures the build rendered for the game, to recognise screens by.
PICTURES=$(dirname "$KIVORA")/assets/pictures/rendered

# Whether the screen shows, at the design rectangle $1,$2 of $3 x $4, picture $5 of that size: the inside of the
# rectangle (away from the rounded, see-through edges) matches within a few percent, whatever the scale.
design_shows() {
    import -window root png:- | image_shows - "$@"
}

# Whether screenshot $1 (a file, or - for standard input) of a screen of this display's size shows, at the design
# rectangle $2,$3 of $4 x $5, picture $6, as design_shows tells.
image_shows() {
    image=$1
    shift
    set -- $(design_point "$1" "$2") "$(design_point "$(($1 + $3))" "$(($2 + $4))")" "$3" "$4" "$5"
    right=${3% *} bottom=${3#* }
    difference=$(convert "$image" -crop "$((right - $1))x$((bottom - $2))+$1+$2" +repage \
        -resize "$4x$5!" \
        -crop "$(($4 - 20))x$(($5 - 10))+10+5" +repage \
        \( "$6" -background black -flatten -crop "$(($4 - 20))x$(($5 - 10))+10+5" +repage \) \
        -compose difference -composite -colorspace gray -format '%[fx:mean]' info:)
    awk -v d="$difference" 'BEGIN { exit !(d != "" && d + 0 < 0.05) }'
}

# How many pixels of screenshots $1 and $2 differ by more than 10 %, the band of the slogan, which moves all the
# time, left out.
pixels_apart() {
    set -- "$1" "$2" $(design_point 45 726) $(design_point 598 751)
    band="rectangle $3,$4 $5,$6"
    convert "$1" -fill black -draw "$band" \( "$2" -fill black -draw "$band" \) \
        -compose difference -composite -colorspace gray -threshold 10% -format '%[fx:mean * w * h]' info: |
        awk '{ printf "%d", $1 + 0.5 }'
}

# Design points of the buttons.
START_BUTTON="673 566"
STOP_BUTTON="673 620"
EXIT_BUTTON="673 674"
BUY_OPEN="824 551"
CLOSE_LONG="946 551"
SELL_OPEN="824 671"
CLOSE_SHORT="946 671"

# Waits up to $1 seconds (default 40) for the trading screen with no game running: the start button shows its
# enabled picture.
wait_trading_screen() {
    poll "${1:-40}" design_shows 614 547 119 39 "$PICTURES/Img_button_start_Res_0.png"
}

# Plays one short game: start, open a long and a short, close both, stop. The price moves once a second, so
# the orders are spread over a few seconds.
play_short_game() {
    # shellcheck disable=SC2086
    {
        design_click $START_BUTTON
        sleep 1.5
        design_click $BUY_OPEN
        sleep 1.2
        design_click $SELL_OPEN
        sleep 1.2
        design_click $CLOSE_LONG
        sleep 1.2
        design_click $CLOSE_SHORT
        sleep 1.2
        design_click $STOP_BUTTON
    }
}

# Waits up to $1 seconds (default 10) for the end-of-game dialog, titled "游戏结束"; prints its window id.
wait_result_dialog() {
    wait_window "游戏结束" "${1:-10}"
}

# Answers the end-of-game dialog: the name box gets $1 in place of its default text, then Return closes
# whichever dialog it is. RESULT_KIND tells which it was when $1 is given: "name" when typing changed the dialog,
# else "message". Fails when no dialog comes up or it does not close.
answer_result() {
    dialog=$(wait_result_dialog) || return 1
    xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog"
    RESULT_KIND=message
    if [ -n "${1:-}" ]; then
        before=$(import -window "$dialog" png:- | md5sum)
        xdotool key --clearmodifiers ctrl+a
        xdotool type --delay 50 "$1"
        sleep 0.3
        [ "$(import -window "$dialog" png:- | md5sum)" = "$before" ] || RESULT_KIND=name
    fi
    xdotool key Return
    n=0
    while xdotool search --onlyvisible --name "^游戏结束\$" >/dev/null 2>&1; do
        n=$((n + 1))
        [ $n -lt 50 ] || return 1
        sleep 0.1
    done
}

# Waits up to $2 seconds (default 60) for process $1, a child of this shell, to end; returns its exit code, or
# kills it and returns 124 when it does not end in time.
wait_exit() {
    n=0
    while [ $n -lt $((${2:-60} * 5)) ]; do
        if ! still_running "$1"; then
            wait "$1"
            return $?
        fi
        sleep 0.2
        n=$((n + 1))
    done
    kill -9 "$1" 2>/dev/null
    wait "$1"
    return 124
}

# Plays short games until one ends with a result for a rank table and types name $2 into its box (an even game,
# rare, only shows a message and is played again, at most three games); screenshots are named after $1.
play_until_named() {
    games=0
    while :; do
        wait_trading_screen 60 || { shot "$1-stuck"; fail "$1: no trading screen"; }
        [ $games -gt 0 ] || shot "$1-trading"
        play_short_game
        wait_result_dialog 15 >/dev/null || { shot "$1-stuck"; fail "$1: no result dialog"; }
        sleep 0.5 # the dialog and the screen behind it paint after the window appears
        shot "$1-result"
        answer_result "$2" || fail "$1: the result dialog did not close"
        games=$((games + 1))
        [ "$RESULT_KIND" = message ] && [ $games -lt 3 ] || break
    done
    [ "$RESULT_KIND" = name ] || fail "$1: $games games in a row asked for no name"
    sleep 1
    shot "$1-ranks"
}

# After the exit button: fails unless the program ends with code 0 within a minute and leaves no movie file in
# its folder $2; $1 names the case.
ended_cleanly() {
    code=0
    wait_exit "$GAME_PID" 60 || code=$?
    [ $code = 0 ] || fail "$1: the program ended with $code"
    left=$(find "$2" -name '*.swf')
    [ -z "$left" ] || fail "$1: movie files left behind: $left"
}
