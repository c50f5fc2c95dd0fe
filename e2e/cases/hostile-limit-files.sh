# size: 1024x768
# Few file descriptors (ulimit -n 10 to 25, and one that leaves room): the game plays or ends at once with one
# line, never crashes half-started or shows a white screen that SIGTERM cannot end.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
for n in 10 14 18 22 25 64; do
    plays_or_refuses_under "hostile-limit-files-$n" prlimit --nofile="$n"
done
