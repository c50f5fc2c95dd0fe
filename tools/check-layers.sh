#!/bin/sh
# Fails when a file includes a header from a folder its own folder may not use: the folders form layers, and a
# lower one never includes a higher one. A folder under platform/ is a layer of its own. Usage: check-layers.sh
# [source root]
cd "${1:-$(dirname "$0")/..}" || exit 2

# Each folder and the folders its files may include besides its own, lowest layer first.
layers='
platform/files:
platform/clock:
platform/services:
platform/process: platform/files
platform/pixels:
platform/movie: platform/files
platform/sound: platform/services platform/movie platform/files
platform/forms: platform/pixels platform/movie platform/services platform/clock platform/files
platform/screen: platform/forms platform/sound platform/process platform/pixels platform/movie platform/services platform/clock platform/files
assets: platform/pixels
game: platform/clock
ranking: game platform/services platform/files platform/clock
shell: assets platform/forms platform/pixels platform/movie platform/services platform/clock platform/files
screens: shell assets platform/forms platform/pixels platform/movie platform/services platform/clock platform/files
mainscreen: shell ranking game assets platform/forms platform/pixels platform/movie platform/services platform/clock platform/files
program: screens mainscreen shell ranking game assets platform/forms platform/pixels platform/movie platform/services platform/clock platform/files
'

status=0
if [ -n "$(find platform -maxdepth 1 -name '*.cpp' -o -maxdepth 1 -name '*.h')" ]; then
    echo "platform/ holds only its floors' folders: $(find platform -maxdepth 1 -name '*.cpp' -o -maxdepth 1 -name '*.h' | tr '\n' ' ')"
    status=1
fi
for folder in $(echo "$layers" | sed -n 's/:.*//p'); do
    allowed="$folder $(echo "$layers" | sed -n "s|^$folder: *||p")"
    for file in $(find "$folder" -name '*.cpp' -o -name '*.h' | sort); do
        # The folder a header is in: platform/<floor> under platform/, else the first one.
        for used in $(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\(platform/[^/"]*\)/.*|\1|p
                             s|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^/"]*\)/.*|\1|p' "$file" | sort -u); do
            case "$used" in platform) used="platform/?" ;; esac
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
