#!/bin/sh
# Fails when a file includes a header from a folder its own folder may not use: the folders form layers, and a
# lower one never includes a higher one. Usage: check-layers.sh [source root]
cd "${1:-$(dirname "$0")/..}" || exit 2

# Each folder and the folders its files may include besides its own, lowest layer first.
layers='
platform:
assets: platform
game: platform
ranking: game platform
shell: assets platform
screens: shell assets platform
mainscreen: shell ranking game assets platform
program: screens mainscreen shell ranking game assets platform
'

status=0
for folder in $(echo "$layers" | sed -n 's/:.*//p'); do
    allowed="$folder $(echo "$layers" | sed -n "s/^$folder: *//p")"
    for file in $(find "$folder" -name '*.cpp' -o -name '*.h' | sort); do
        for used in $(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^/"]*\)/.*|\1|p' "$file" | sort -u); do
            case " $allowed " in
            *" $used "*) ;;
            *)
                echo "$file includes from $used/, but $folder/ may use only: $allowed"
                status=1
                ;;
            esac
        done
    done
done
exit $status
