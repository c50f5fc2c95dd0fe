# size: 1024x768
# A program folder named in GBK (中文游戏), as an archive from a Chinese Windows unpacks: the game works in that
# very folder, saves the row there, and writes nothing anywhere else, the root above all.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
root_files() {
    ls -A / | grep -E '\.(swf|dat)$' || true
}
before=$(root_files)
APP_FOLDER_NAME=$(printf '\326\320\316\304\323\316\317\267') PLAYER_NAME=Zhang
play_whole_game hostile-gbkfolder
unset APP_FOLDER_NAME PLAYER_NAME
cmp -s "$PLAYED_RANK" "$PLAYED_FOLDER/rank.dat" && fail "hostile-gbkfolder: the result was not saved in the folder"
iconv -f GB18030 -t UTF-8 "$PLAYED_FOLDER/rank.dat" | grep -q "^Zhang	" || fail "hostile-gbkfolder: the name is not in rank.dat"
# Only names that came: other programs on the machine may remove theirs meanwhile.
came=$(root_files | grep -vxF -e "$before" || true)
[ -z "$came" ] || fail "hostile-gbkfolder: files written into /: $came"
rm -rf "$(dirname "$PLAYED_FOLDER")" "$PLAYED_RANK"
