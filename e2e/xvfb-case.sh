#!/bin/sh
# Runs one end-to-end case on a fresh Xvfb display. Usage: xvfb-case.sh BUILD SHOTS CASE [WIDTHxHEIGHT[xDEPTH]]
set -eu
build=$1 shots=$2 case=$3 size=${4:-1280x1024}
# 24 bits a pixel unless the case asks for another depth.
case $size in *x*x*) ;; *) size=${size}x24 ;; esac
display=:$((90 + $$ % 100))
# -noreset: by default the server resets when its last client leaves, as the readiness probe below does, and a
# program connecting during that reset is refused.
Xvfb "$display" -screen 0 "$size" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
i=0
until DISPLAY=$display xdpyinfo >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -lt 50 ] || { echo "Xvfb did not start"; exit 1; }
    sleep 0.1
done
export DISPLAY=$display KIVORA=$build/kivora SHOTS=$shots
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Each case gets a private runtime folder so that its single-instance channel is its own.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
. "$(dirname "$0")/lib.sh"
. "$case"
