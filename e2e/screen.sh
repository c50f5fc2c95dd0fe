# Reading Kivora's screen at 1024 x 768, where the design maps 1:1 onto the screen: mean colours of rectangles
# and library pictures found where they belong. Sourced after play.sh.
screen_pictures=$(mktemp -d)

# The mean colour of the screen's rectangle X Y W H, as "R G B" from 0 to 255.
screen_mean() {
    import -window root -crop "${3}x${4}+$1+$2" +repage png:- |
        convert png:- -scale '1x1!' -format '%[fx:round(255*r)] %[fx:round(255*g)] %[fx:round(255*b)]' info:
}

# Whether the top H rows of library picture NAME show on the screen with their corner at X Y, give or take the
# pixel by which the prompt animation circles: an RMSE below 2 %. Usage: screen_shows NAME X Y H
screen_shows() {
    # The picture's top rows on white, prepared once for all the polls that look for them.
    wanted="$screen_pictures/$1-$4.png"
    [ -f "$wanted" ] || convert "$PICTURES/$1.png" -crop "x$4+0+0" +repage -background white -flatten "$wanted"
    width=$(identify -format %w "$wanted")
    distance=$(import -window root -crop "$((width + 4))x$(($4 + 4))+$(($2 - 2))+$(($3 - 2))" +repage png:- |
        compare -metric RMSE -subimage-search -dissimilarity-threshold 1 png:- "$wanted" null: 2>&1 |
        sed -n 's/.*(\([0-9.e-]*\)).*/\1/p' | head -n 1)
    [ -n "$distance" ] && awk "BEGIN { exit !($distance < 0.02) }"
}
