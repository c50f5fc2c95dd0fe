#!/bin/sh
# Builds Kivora with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test: the CTest suites on the
# offscreen platform, the end-to-end tests of the release executable under Xvfb (the Debian package installed and
# removed among them), a short run of every fuzz target, then a release build and the CTest suites in a Debian 13
# chroot.
set -e
cd "$(dirname "$0")/.."
# The end-to-end tests install and remove the Debian package and create a user: they need root and a machine
# without a kivora package of its own, which they would replace and remove.
[ "$(id -u)" = 0 ] || { echo "run-tests.sh: run as root: the tests install the package and create a user" >&2; exit 1; }
if dpkg -s kivora >/dev/null 2>&1; then
    echo "run-tests.sh: a kivora package is installed; remove it first (apt remove kivora)" >&2
    exit 1
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVORA_ENABLE_ASAN=ON
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j2
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-release --target kivora kivora_fsfault kivora_desktop_files
sh e2e/run.sh build-release
sh fuzz/run-short.sh
sh tools/test-debian13.sh
