# size: 1024x768
# The game on a sound server of its own, PulseAudio and then PipeWire's PulseAudio server where installed, its
# null sink recorded: every game's win or loss sound is in the recording; the game holds one connection for its
# life, with one stream that names it; the volume set on that stream comes back at the next start; a server
# killed and started again plays the next game's sound without a restart of the game; and a server frozen
# mid-sound does not hold up the end.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/soundserver.sh"

now() {
    date +%s.%N
}

# Plays a short game, runs command $3... (if any) as its dialog shows, while the result sound plays, and answers
# the dialog; appends "STOP DIALOG" (seconds since the recording began at $2) to file $1.
timed_game() {
    games=$1 t0=$2
    shift 2
    wait_trading_screen 60 || { shot "$label-stuck"; fail "$label: no trading screen"; }
    play_short_game
    stopped=$(now)
    wait_result_dialog 15 >/dev/null || { shot "$label-stuck"; fail "$label: no result dialog"; }
    echo "$stopped $(now)" | awk -v t0="$t0" '{ printf "%.2f %.2f\n", $1 - t0, $2 - t0 }' >>"$games"
    "$@"
    answer_result "" || fail "$label: the result dialog did not close"
}

# Kills the sound server and starts it again.
restart_sound_server() {
    kill -9 "$(sound_server_pid)"
    [ "$SOUND_SERVER" = pulseaudio ] || stop_sound_server
    start_sound_server "$work/server" || fail "$label: the server did not start again"
}

# Fails unless each game of file $2 (from timed_game) has a sound of a second or more, as the win fanfare and
# the loss phrase last, starting between its stop click and shortly after its dialog in recording $1.
results_heard() {
    sounds=$(long_sounds "$1" 1.0)
    while read -r stopped shown; do
        echo "$sounds" | awk -v a="$stopped" -v b="$shown" '$1 >= a - 0.5 && $1 <= b + 1.5 { found = 1 } END { exit !found }' ||
            fail "$label: no result sound for the game stopped at ${stopped}s (sounds at: $(echo "$sounds" | tr '\n' ' '))"
    done <"$2"
}

one_connection() {
    clients=$(kivora_clients | tr '\n' ' ')
    [ "$clients" = "$1 " ] || fail "$label: Kivora's clients were '$1', now '$clients'"
}

# The first launch: properties, one connection over two games, the volume set, then the end while the server is
# frozen mid-sound.
first_start() {
    folder=$(app_folder)
    record_monitor "$work/first.raw"
    began=$RECORDED
    launch_game "$folder" PULSE_SERVER="$PULSE_SERVER"
    wait_trading_screen 60 || { shot "$label-stuck"; fail "$label: no trading screen"; }
    poll 10 sh -c '[ -n "$(pactl list clients | grep -F "application.name = \"Kivora\"")" ]' ||
        fail "$label: the game never connected"
    client=$(kivora_clients)
    one_connection "$client"
    : >"$work/first.games"
    timed_game "$work/first.games" "$began"
    one_connection "$client"
    stream=$(kivora_streams)
    [ "$(echo "$stream" | wc -w)" = 1 ] || fail "$label: streams '$stream', not one"
    for property in 'application.name = "Kivora"' 'application.id = "org.kivora.Kivora"' \
        'application.icon_name = "kivora"' 'media.role = "game"'; do
        stream_properties "$stream" | grep -qxF "$property" || fail "$label: the stream lacks $property"
    done
    timed_game "$work/first.games" "$began"
    one_connection "$client"
    [ "$(kivora_streams)" = "$stream" ] || fail "$label: the stream changed from $stream to $(kivora_streams)"
    pactl set-sink-input-volume "$stream" 50%
    sleep 2 # the result sound ends
    # The exit click sounds; the server freezes while it plays.
    design_click $EXIT_BUTTON
    kill -STOP "$(sound_server_pid)"
    frozen=$(now)
    code=0
    wait_exit "$GAME_PID" 30 || code=$?
    ended=$(awk -v a="$frozen" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }')
    kill -CONT "$(sound_server_pid)"
    [ $code = 0 ] || fail "$label: with the server frozen the program ended with $code"
    kill "$RECORDER"
    wait "$RECORDER" 2>/dev/null || true
    results_heard "$work/first.raw" "$work/first.games"
    rm -rf "$folder"
}

# The second launch: the volume back, then the server killed mid-sound and started again under the running game.
second_start() {
    folder=$(app_folder)
    launch_game "$folder" PULSE_SERVER="$PULSE_SERVER"
    wait_trading_screen 60 || { shot "$label-stuck"; fail "$label: no trading screen"; }
    poll 10 sh -c '[ -n "$(pactl list sink-inputs | grep -F "application.name = \"Kivora\"")" ]' ||
        fail "$label: no stream at the second start"
    volume=$(stream_volume "$(kivora_streams)")
    [ "$volume" = 50 ] || fail "$label: the volume set to 50% came back as $volume%"
    timed_game /dev/null 0 restart_sound_server
    record_monitor "$work/second.raw"
    began=$RECORDED
    : >"$work/second.games"
    timed_game "$work/second.games" "$began"
    [ "$(kivora_clients | wc -w)" = 1 ] || fail "$label: $(kivora_clients | wc -w) connections after the restart"
    clicked=$(now)
    design_click $EXIT_BUTTON
    ended_cleanly "$label" "$folder"
    normal=$(awk -v a="$clicked" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }')
    kill "$RECORDER"
    wait "$RECORDER" 2>/dev/null || true
    results_heard "$work/second.raw" "$work/second.games"
    # The end takes the farewell's time; a frozen server may add at most a second.
    awk -v f="$ended" -v n="$normal" 'BEGIN { exit !(f <= n + 1.0) }' ||
        fail "$label: the end took ${ended}s with the server frozen, ${normal}s without"
    echo "$label: results heard in $(wc -l <"$work/first.games") + 1 games (1 more with the server killed), end in ${normal}s, ${ended}s frozen"
    rm -rf "$folder"
}

for SOUND_SERVER in pulseaudio pipewire; do
    label=sound-$SOUND_SERVER
    case $SOUND_SERVER in
    pulseaudio) needed="pulseaudio parec pactl" ;;
    pipewire) needed="pipewire pipewire-pulse wireplumber dbus-run-session parec pactl" ;;
    esac
    missing=$(for tool in $needed; do command -v "$tool" >/dev/null || echo "$tool"; done | tr '\n' ' ')
    [ -z "$missing" ] || { echo "$label: skipped, not installed: $missing"; continue; }
    work=$(mktemp -d)
    if ! start_sound_server "$work/server"; then
        echo "$label: skipped, the server did not start"
        stop_sound_server
        continue
    fi
    # The server (the one started again, too) goes whatever the games do; a failure ends the case after that.
    status=0
    (
        trap stop_sound_server EXIT
        first_start
        second_start
    ) || status=$?
    rm -rf "$work"
    [ $status = 0 ] || exit $status
done
