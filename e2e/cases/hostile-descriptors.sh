# size: 1024x768
# No descriptor left when the game saves (the shim fails every open of rank.dat after the start's with EMFILE):
# the game plays to its end and exits 0, and rank.dat is byte for byte what it was, not moved aside as unreadable.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
FILE_FAULT=emfile play_whole_game hostile-descriptors
rank_file_kept hostile-descriptors
rm -rf "$PLAYED_FOLDER" "$PLAYED_RANK"
