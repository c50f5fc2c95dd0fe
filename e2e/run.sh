#!/bin/sh
# End-to-end tests: the real executable of build folder $1 under Xvfb, driven as a person would; screenshots are
# kept in $1/e2e-screens.
set -eu
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
shots="$build/e2e-screens"
mkdir -p "$shots"
status=0
for case in "$here"/cases/*.sh; do
    name=$(basename "$case" .sh)
    if sh "$here/xvfb-case.sh" "$build" "$shots" "$case"; then
        echo "e2e: $name passed"
    else
        echo "e2e: $name FAILED"
        status=1
    fi
done
exit $status
