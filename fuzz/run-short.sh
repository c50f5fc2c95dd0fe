#!/bin/sh
# A short fixed run of every libFuzzer target on its seed corpus, for the test command. Builds the targets with
# clang in build-fuzz, copies each corpus to a temporary folder (the tree is never written), and keeps any crashing
# input in build-fuzz/fuzz-artifacts/<name>/. Usage: fuzz/run-short.sh [seconds per target, default 30]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-30}
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVORA_BUILD_FUZZ=ON \
    -DKIVORA_BUILD_TESTS=OFF >/dev/null
# Only what the fuzz folder needs, not the program.
cmake --build "$build" --target fuzz/all

# Font look-ups of the movie renderer fill fontconfig's caches once; they are not the targets' leaks.
LSAN_OPTIONS="suppressions=$(pwd)/fuzz/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
found=0
for dir in "$build"/fuzz/*/; do
    name=$(basename "$dir")
    for target in "$dir"*; do
        [ -f "$target" ] && [ -x "$target" ] || continue
        found=$((found + 1))
        corpus="$work/$name-$(basename "$target")"
        mkdir -p "$corpus"
        [ -d "fuzz/$name/corpus" ] && cp -R "fuzz/$name/corpus/." "$corpus/"
        artifacts="$build/fuzz-artifacts/$name/"
        mkdir -p "$artifacts"
        echo "fuzz: $(basename "$target") for ${seconds}s on $(ls "$corpus" | wc -l) seeds"
        if "$target" -max_total_time="$seconds" -artifact_prefix="$artifacts" -print_final_stats=1 "$corpus" \
            >"$work/log" 2>&1; then
            grep -E '^stat::number_of_executed_units|^Done' "$work/log" || true
        else
            tail -n 40 "$work/log"
            echo "fuzz: $(basename "$target") FAILED; the input is in $artifacts"
            status=1
        fi
    done
done
[ "$found" -gt 0 ] || { echo "fuzz: no targets were built"; exit 1; }
exit $status
