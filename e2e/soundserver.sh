# A sound server of the case's own with a null sink named "recorded", and readings of it. Sourced by the cases.
# SOUND_SERVER picks it: pulseaudio (PulseAudio 16) or pipewire (PipeWire's PulseAudio server, with its session
# manager on a private message bus). The server's socket goes to SOUND_SOCKET, its session to SOUND_SESSION.

# Starts the server in folder $1 (made if missing); fails when it does not answer within ten seconds.
start_sound_server() {
    dir=$1
    mkdir -p "$dir"
    chmod 700 "$dir"
    case $SOUND_SERVER in
    pulseaudio)
        SOUND_SOCKET=$dir/native
        cat >"$dir/default.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$SOUND_SOCKET
load-module module-null-sink sink_name=recorded
set-default-sink recorded
load-module module-stream-restore
PA
        HOME=$dir XDG_CONFIG_HOME=$dir/config XDG_RUNTIME_DIR=$dir setsid sh -c \
            'exec pulseaudio -n -F "$1/default.pa" --daemonize=no --exit-idle-time=-1 --system=false' sh "$dir" \
            >"$dir/log" 2>&1 &
        ;;
    pipewire)
        SOUND_SOCKET=$dir/pulse/native
        HOME=$dir XDG_CONFIG_HOME=$dir/config XDG_STATE_HOME=$dir/state XDG_RUNTIME_DIR=$dir setsid \
            dbus-run-session -- sh -c 'pipewire & sleep 0.3; wireplumber & pipewire-pulse & wait' >"$dir/log" 2>&1 &
        ;;
    *) fail "no sound server called $SOUND_SERVER" ;;
    esac
    SOUND_SESSION=$!
    export PULSE_SERVER=unix:$SOUND_SOCKET
    poll 10 pactl info >/dev/null 2>&1 || return 1
    if [ "$SOUND_SERVER" = pipewire ]; then
        pactl load-module module-null-sink sink_name=recorded >/dev/null || return 1
        poll 10 sh -c 'pactl list short sinks | grep -q recorded' || return 1
        pactl set-default-sink recorded 2>/dev/null || true
    fi
}

# The server's process, to freeze or kill it: PulseAudio itself, or PipeWire's PulseAudio server.
sound_server_pid() {
    case $SOUND_SERVER in
    pulseaudio) echo "$SOUND_SESSION" ;;
    pipewire) pgrep -s "$SOUND_SESSION" -x pipewire-pulse ;;
    esac
}

stop_sound_server() {
    kill -CONT -- "-$SOUND_SESSION" 2>/dev/null || true
    kill -- "-$SOUND_SESSION" 2>/dev/null || true
    wait "$SOUND_SESSION" 2>/dev/null || true
}

# Records the null sink's monitor, 8 kHz mono, to file $1 in the background, in 20 ms pieces so that the file
# keeps pace; the recorder's id goes to RECORDER, and the moment the recording began (date +%s.%N) to RECORDED.
record_monitor() {
    parec --device=recorded.monitor --format=s16le --rate=8000 --channels=1 --raw --latency-msec=20 >"$1" &
    RECORDER=$!
    poll 10 test -s "$1" || fail "the monitor of the null sink records nothing"
    RECORDED=$(date +%s.%N | awk -v bytes="$(stat -c %s "$1")" '{ printf "%.3f", $1 - bytes / 16000 }')
}

# The sounds of raw recording $1 that last at least $2 seconds, as "START LENGTH" in seconds from the start of
# the recording: runs of 20 ms windows above -72 dBFS (the null sink is digital silence), gaps under 80 ms joined.
long_sounds() {
    od -An -v -td2 -w2 "$1" | awk -v least="$2" '
        function close_run() { if (run && (last - first + 1) * 0.02 >= least) printf "%.2f %.2f\n", first * 0.02, (last - first + 1) * 0.02; run = 0 }
        { energy += $1 * $1; n++
          if (n == 160) {
              if (sqrt(energy / 160) > 8) { if (!run) first = w; run = 1; last = w }
              else if (run && w - last > 3) close_run()
              w++; energy = 0; n = 0 } }
        END { close_run() }'
}

# The indexes of the server's clients, and of its playback streams, that are Kivora's.
kivora_clients() {
    pactl list clients | awk '/^Client #/ { id = substr($2, 2) } /application.name = "Kivora"/ { print id }'
}
kivora_streams() {
    pactl list sink-inputs | awk '/^Sink Input #/ { id = substr($3, 2) } /application.name = "Kivora"/ { print id }'
}

# The properties of playback stream $1, one "name = value" a line.
stream_properties() {
    pactl list sink-inputs | awk -v want="#$1" '/^Sink Input #/ { mine = ($3 == want) } mine && / = / { sub(/^[ \t]+/, ""); print }'
}

# The volume of playback stream $1 in percent (its first channel).
stream_volume() {
    pactl list sink-inputs | awk -v want="#$1" '/^Sink Input #/ { mine = ($3 == want) }
        mine && /^[ \t]*Volume:/ { for (i = 1; i <= NF; i++) if ($i ~ /%$/) { sub(/%/, "", $i); print $i; exit } }'
}
