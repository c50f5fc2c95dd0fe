# size: 1024x768
# A read-only application folder: no movie file can be written and rank.dat cannot be saved, yet the game plays
# to its end and the rank file stays as it was.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
FILE_FAULT=erofs play_whole_game hostile-readonly
rank_file_kept hostile-readonly
rm -rf "$PLAYED_FOLDER" "$PLAYED_RANK"
