# Two builds of one tree give the same Debian package byte for byte: this build's and a fresh one in a folder of
# its own, at another path and with other file dates, configured as the README's play command configures it.
source=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
# shellcheck disable=SC2154 # xvfb is the display server of xvfb-case.sh, whose exit trap this one replaces
trap 'rm -rf "$work"; kill $xvfb 2>/dev/null || true' EXIT
again=$work/build
cmake -S "$source" -B "$again" -G Ninja -DKIVORA_BUILD_TESTS=OFF >/dev/null || fail "reproducible: cmake failed"
cmake --build "$again" --target kivora kivora_desktop_files >/dev/null || fail "reproducible: the build failed"
# shellcheck disable=SC2154 # build is the build folder of xvfb-case.sh
cpack --config "$build/CPackConfig.cmake" -B "$work/first" >/dev/null || fail "reproducible: cpack failed"
cpack --config "$again/CPackConfig.cmake" -B "$work/second" >/dev/null || fail "reproducible: cpack failed"
sha256sum "$work"/first/kivora_*.deb "$work"/second/kivora_*.deb
cmp "$work"/first/kivora_*.deb "$work"/second/kivora_*.deb || fail "reproducible: the two packages differ"
