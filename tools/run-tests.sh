#!/bin/sh
# Builds Kivora with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test: the CTest suites on the
# offscreen platform, the end-to-end tests of the release executable under Xvfb, a short run of every fuzz target,
# then a release build and the CTest suites in a Debian 13 chroot.
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVORA_ENABLE_ASAN=ON
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j2
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-release --target kivora kivora_fsfault kivora_desktop_files
sh e2e/run.sh build-release
sh fuzz/run-short.sh
sh tools/test-debian13.sh
