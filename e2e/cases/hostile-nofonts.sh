# size: 1600x900
# No font at all: the game still plays to its end. The wide screen also proves that the helpers find and click
# the buttons of the scaled, centred design.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/hostile.sh"
config=$(mktemp)
fonts_only_from "$config"
play_whole_game hostile-nofonts FONTCONFIG_FILE="$config"
rm -rf "$PLAYED_FOLDER" "$PLAYED_RANK" "$config"
