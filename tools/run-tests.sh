#!/bin/sh
# Builds Kivora with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test: the CTest suites on the
# offscreen platform, the end-to-end tests of the real executable under Xvfb, then a short run of every fuzz target.
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVORA_ENABLE_ASAN=ON
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j2
sh e2e/run.sh build-asan
sh fuzz/run-short.sh
