#!/bin/sh
# Runs the sound benchmark of build folder $1 (configured with -DKIVORA_BUILD_BENCH=ON) against a PulseAudio
# server and PipeWire's PulseAudio server of its own, each with a null sink, every candidate in turn; prints a
# Markdown table for each server.
set -eu
build=$(cd "${1:-build-release}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../e2e/lib.sh"
. "$here/../../e2e/soundserver.sh"
for SOUND_SERVER in pulseaudio pipewire; do
    work=$(mktemp -d)
    if ! start_sound_server "$work/server"; then
        echo "$SOUND_SERVER: the server did not start"
        stop_sound_server
        continue
    fi
    echo "$SOUND_SERVER ($(pactl info | sed -n 's/^Server Version: //p')):"
    echo
    echo "| Candidate | Start-up on the caller | Connection ready | Memory | Lone click: median / worst | In a burst: median / worst | Burst taken | CPU of a click |"
    echo "|---|---|---|---|---|---|---|---|"
    for candidate in old cache stream; do
        "$build/bench/sound/kivora_sound_bench" "$candidate" || echo "| $candidate | failed |"
    done
    echo
    echo "| Candidate | Lone clicks heard: median / worst after the call | A burst's clicks heard: median / worst |"
    echo "|---|---|---|"
    for candidate in old cache stream; do
        "$build/bench/sound/kivora_sound_bench" "$candidate" heard || echo "| $candidate | failed |"
    done
    echo
    stop_sound_server
    rm -rf "$work"
done
