# size: 1920x1080
# A whole visit on a wide screen, where the design is scaled and centred and every click is mapped, with a
# name typed in Chinese.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/full-game.sh"
play_full_game play-1920x1080 "李娜"
