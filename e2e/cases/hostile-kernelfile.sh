# size: 1024x768
# rank.dat as a link to the kernel's log (/proc/kmsg, whose read waits for the next message; as root it opens),
# then as a pipe: each start reaches the trading screen, SIGTERM then ends the game at once with code 0, and
# rank.dat is left as it was.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
PLAYED_FOLDER=$(app_folder)
for kind in kmsg pipe; do
    rm -f "$PLAYED_FOLDER/rank.dat"
    if [ $kind = kmsg ]; then
        ln -s /proc/kmsg "$PLAYED_FOLDER/rank.dat"
    else
        mkfifo "$PLAYED_FOLDER/rank.dat"
    fi
    launch_game "$PLAYED_FOLDER"
    wait_trading_screen 60 || { shot "hostile-kernelfile-$kind-stuck"; fail "hostile-kernelfile: $kind: no trading screen"; }
    kill -TERM "$GAME_PID"
    code=0
    wait_exit "$GAME_PID" 5 || code=$?
    [ $code = 0 ] || fail "hostile-kernelfile: $kind: SIGTERM ended the game with $code"
    left=$(find "$PLAYED_FOLDER" -name '*.swf')
    [ -z "$left" ] || fail "hostile-kernelfile: $kind: movie files left behind: $left"
done
[ -p "$PLAYED_FOLDER/rank.dat" ] || fail "hostile-kernelfile: the pipe at rank.dat is gone"
rm -rf "$PLAYED_FOLDER"
