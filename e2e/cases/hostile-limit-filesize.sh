# size: 1024x768
# A file size limit (ulimit -f) below the movie files, and one below even rank.dat: no write kills the game with
# SIGXFSZ; a file that cannot be written whole is removed, and the old rank.dat stays when the save cannot be
# written.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
for bytes in 0 1000 100000; do
    plays_or_refuses_under "hostile-limit-filesize-$bytes" prlimit --fsize="$bytes"
done
