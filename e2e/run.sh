#!/bin/sh
# Runs the end-to-end tests of the executable in build folder $1 under Xvfb.
set -e
build=${1:-build}
echo "e2e: no end-to-end tests yet for $build"
