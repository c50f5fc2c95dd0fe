# size: 1024x768
# A sound server that takes connections and never answers (the ordinary run already has no sound server at
# all): the game must not wait for it, and plays to its end.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
server=$(mktemp -d)/native
# Silent for longer than a game takes, then gone by itself.
perl -MSocket -MIO::Socket::UNIX -e '
    my $socket = IO::Socket::UNIX->new(Type => SOCK_STREAM, Local => $ARGV[0], Listen => 64) or die "$!";
    sleep 150' "$server" &
silent=$!
play_whole_game hostile-nosound PULSE_SERVER="unix:$server"
kill $silent
rm -rf "$PLAYED_FOLDER" "$PLAYED_RANK" "$(dirname "$server")"
