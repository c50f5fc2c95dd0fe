# size: 1024x768
# A full disk: files can be created in the application folder but nothing can be written into them. The game
# plays to its end, leaves no empty movie file behind and keeps the old rank.dat whole.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
FILE_FAULT=enospc play_whole_game hostile-diskfull
rank_file_kept hostile-diskfull
rm -rf "$PLAYED_FOLDER" "$PLAYED_RANK"
