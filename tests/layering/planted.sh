#!/bin/sh
# The layering check itself: quiet on a tree whose includes run downward, loud on each include planted upward.
# Usage: planted.sh <source root>
check="$1/tools/check-layers.sh"
root=$(mktemp -d) || exit 2
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/platform/pixels" "$root/platform/forms" "$root/platform/screen"
echo '#include "platform/pixels/Canvas.h"' >"$root/platform/forms/Label.h"
echo '#include "platform/forms/Label.h"' >"$root/platform/screen/Presenter.h"
echo '#include <QImage>' >"$root/platform/pixels/Canvas.h"
sh "$check" "$root" 2>/dev/null || { echo "a tree with no upward include was refused"; exit 1; }

status=0
for planted in "platform/pixels/Canvas.h platform/forms/Form.h" "platform/forms/Label.h platform/screen/Presenter.h"; do
    set -- $planted
    cp "$root/$1" "$root/$1.kept"
    echo "#include \"$2\"" >>"$root/$1"
    if sh "$check" "$root" 2>/dev/null | grep -q "^$1 includes from ${2%/*}/"; then :; else
        echo "an include from $1 of $2 went unnoticed"
        status=1
    fi
    mv "$root/$1.kept" "$root/$1"
done
exit $status
