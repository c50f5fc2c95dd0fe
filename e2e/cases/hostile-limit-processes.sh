# size: 1024x768
# A process limit (ulimit -u) for a user of no privilege, which binds threads too ("nobody" when the test runs as
# root, where the limit would not bind): the game plays or ends at once with one line, never a black screen that
# runs on.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
other=$(other_user)
runtime=$(mktemp -d)
[ -z "$other" ] || chown 65534:65534 "$runtime"
export XDG_RUNTIME_DIR=$runtime HOME=$runtime
for n in 1 6 10 40; do
    plays_or_refuses_under "hostile-limit-processes-$n" $other prlimit --nproc="$n"
done
rm -rf "$runtime"
