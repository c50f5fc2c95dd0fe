#!/bin/sh
# Builds a release of the game with its tests, warnings as errors, and runs the CTest suite inside a Debian 13
# chroot that debootstrap makes from this machine's own Debian archive. The chroot is kept in /var/cache, outside
# the clone: a cache the machine keeps between runs while each run may come in a fresh clone, and made anew by
# deleting it. Where no archive can be reached this says so in one line and ends well. Run as root.
set -eu
cd "$(dirname "$0")/.."
source_dir=$(pwd)
suite=trixie
root=/var/cache/kivora-$suite
say() { echo "debian13: $*"; }

# The URI of the first archive in apt's sources that serves the host's own release, not its updates or security.
archive_uri() {
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    {
        for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ -f "$list" ] && awk -v want="$codename" '$1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                if ($(i + 1) == want) print $i
            }' "$list"
        done
        for sources in /etc/apt/sources.list.d/*.sources; do
            [ -f "$sources" ] && awk -v want="$codename" '
                function flush() {
                    if (types ~ / deb( |$)/ && (suites " ") ~ (" " want " ")) print uri
                    types = ""; suites = ""; uri = ""
                }
                /^[ \t]*#/ { next }
                /^[ \t]*$/ { flush(); next }
                tolower($1) == "types:" { types = $0 }
                tolower($1) == "suites:" { suites = $0 }
                tolower($1) == "uris:" { uri = $2 }
                END { flush() }' "$sources"
        done
    } | head -n 1
}

# Unmounts whatever is mounted below folder $1, deepest first.
unmount_below() {
    awk -v dir="$1/" 'index($2, dir) == 1 { print $2 }' /proc/self/mounts | sort -r | while read -r point; do
        umount "$point" || umount -l "$point"
    done
}

mirror=$(archive_uri)
probe=$(mktemp)
reached=
[ -n "$mirror" ] && /usr/lib/apt/apt-helper download-file "$mirror/dists/$suite/InRelease" "$probe" >/dev/null 2>&1 &&
    reached=yes
rm -f "$probe"
if [ -z "$reached" ]; then
    say "no Debian archive with $suite reachable${mirror:+ at $mirror}; the Debian 13 build and tests are skipped"
    exit 0
fi

start=$(date +%s)
# One run at a time in the chroot; a run that was killed may have left its mounts behind.
mkdir -p "$(dirname "$root")"
exec 9>"$root.lock"
flock 9
unmount_below "$root"
unmount_below "$root.new"
if [ ! -e "$root/.kivora-ready" ]; then
    say "making the chroot in $root from $mirror"
    rm -rf "$root" "$root.new"
    debootstrap --variant=minbase "$suite" "$root.new" "$mirror" >"$root.log" 2>&1 ||
        { tail -n 20 "$root.log"; say "debootstrap failed; its log is $root.log"; exit 1; }
    # No service starts in a chroot.
    printf '#!/bin/sh\nexit 101\n' >"$root.new/usr/sbin/policy-rc.d"
    chmod 755 "$root.new/usr/sbin/policy-rc.d"
    mkdir "$root.new/src"
    touch "$root.new/.kivora-ready"
    mv "$root.new" "$root"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

trap 'unmount_below "$root"' EXIT
trap 'exit 1' INT TERM HUP
mount -t proc proc "$root/proc"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
mount -t tmpfs tmpfs "$root/dev/shm"
# The clone goes in read-only: the build folder is the chroot's own, and no test may write into the tree.
mount --bind "$source_dir" "$root/src"
mount -o remount,bind,ro "$root/src"

in_chroot() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
}
say "installing what the game needs"
# A kept chroot follows the archive as a player's machine would.
deps_log=$root/var/log/kivora-install-deps.log
{ in_chroot sh /src/tools/install-deps.sh && in_chroot DEBIAN_FRONTEND=noninteractive apt-get -y -qq upgrade; } >"$deps_log" 2>&1 ||
    { tail -n 20 "$deps_log"; say "installing failed; the log is $deps_log"; exit 1; }
say "building on $(in_chroot sh -c '. /etc/os-release && echo "$PRETTY_NAME"') with Qt \
$(in_chroot dpkg-query -W -f '${Version}' qt6-base-dev)"
# Built afresh: objects kept from another clone whose files are older would pass for up to date.
in_chroot rm -rf /root/build-release
in_chroot cmake -S /src -B /root/build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-Werror \
    -DCMAKE_C_FLAGS=-Werror >/dev/null
in_chroot cmake --build /root/build-release
in_chroot ctest --test-dir /root/build-release --output-on-failure -j2
say "passed in $(($(date +%s) - start)) s"
