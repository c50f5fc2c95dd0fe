# size: 1024x768
# A whole visit at the design's own size, with a name typed in ASCII.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/full-game.sh"
play_full_game play-1024x768 "Alice Lee"
