#!/bin/sh
# End-to-end tests: the real executable of build folder $1 under Xvfb, driven as a person would; screenshots are
# kept in $1/e2e-screens. $2, a file name pattern, picks some of the cases (default: all).
set -eu
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
shots="$build/e2e-screens"
mkdir -p "$shots"
status=0
for case in "$here"/cases/${2:-*}.sh; do
    name=$(basename "$case" .sh)
    # A case may ask for its screen size with a line "# size: WIDTHxHEIGHT", and for a depth: "WIDTHxHEIGHTxDEPTH".
    size=$(sed -n 's/^# size: *//p' "$case" | head -n 1)
    if sh "$here/xvfb-case.sh" "$build" "$shots" "$case" $size; then
        echo "e2e: $name passed"
    else
        echo "e2e: $name FAILED"
        status=1
    fi
done
exit $status
