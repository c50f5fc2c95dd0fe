# size: 1024x768
# A whole game in an ordinary environment: the result enters the table and is saved, so the hostile cases'
# "rank.dat kept" means something.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
play_whole_game hostile-none
cmp -s "$PLAYED_RANK" "$PLAYED_FOLDER/rank.dat" && fail "hostile-none: the result was not saved"
iconv -f GB18030 -t UTF-8 "$PLAYED_FOLDER/rank.dat" | grep -q "^张三	" || fail "hostile-none: the name is not in rank.dat"
[ "$(grep -c "$(printf '\r')\$" "$PLAYED_FOLDER/rank.dat")" = 10 ] || fail "hostile-none: rank.dat is not ten CR LF lines"
rm -rf "$PLAYED_FOLDER" "$PLAYED_RANK"
