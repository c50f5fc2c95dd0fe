# size: 1024x768
# Pipes planted at the names of the logo's movie and the trading screen's click sound: opening one would wait
# for a writer that never comes. The game plays to its end all the same, exits 0 and leaves no movie name behind.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
PLAYED_RANK=$(mktemp)
zero_rank_file "$PLAYED_RANK"
PLAYED_FOLDER=$(app_folder "$PLAYED_RANK")
for movie in Provider_blink.swf Button_Sound.swf Button_Sound1.swf; do
    mkfifo "$PLAYED_FOLDER/$movie"
done
launch_game "$PLAYED_FOLDER"
play_until_named hostile-pipes "Zhang"
# shellcheck disable=SC2086
design_click $EXIT_BUTTON
ended_cleanly hostile-pipes "$PLAYED_FOLDER"
cmp -s "$PLAYED_RANK" "$PLAYED_FOLDER/rank.dat" && fail "hostile-pipes: the result was not saved"
rm -rf "$PLAYED_FOLDER" "$PLAYED_RANK"
