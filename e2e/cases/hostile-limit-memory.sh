# size: 1024x768
# Little address space (ulimit -v 100 MB to 800 MB): the game plays or ends at once with one line; the farewell
# never waits for a drawing thread that could not start.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
for mb in 100 600 800; do
    plays_or_refuses_under "hostile-limit-memory-$mb" prlimit --as=$((mb * 1024 * 1024))
done
