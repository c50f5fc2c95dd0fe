# size: 1024x768
# No Chinese font on the machine, only Latin ones: the game still plays to its end and saves the Chinese name
# the player typed.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
config=$(mktemp)
fonts_only_from "$config" /usr/share/fonts/truetype/dejavu /usr/share/fonts/truetype/liberation
play_whole_game hostile-nochinesefont FONTCONFIG_FILE="$config"
iconv -f GB18030 -t UTF-8 "$PLAYED_FOLDER/rank.dat" | grep -q "^张三	" || fail "hostile-nochinesefont: the name is not in rank.dat"
rm -rf "$PLAYED_FOLDER" "$PLAYED_RANK" "$config"
