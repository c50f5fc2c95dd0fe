# size: 1024x768
# A margin call reached in real games, the top-up taken, and a forced liquidation seen, each read from the
# screen. Four lots use up the account, and more are ordered every few seconds, so the walk turns against the
# player; an unlucky walk that favours the player only costs another game.
. "$(dirname "$0")/play.sh"
. "$(dirname "$0")/screen.sh"

# The top-up button glitters between two orange faces while a margin call offers it.
top_up_offered() {
    set -- $(screen_mean 295 595 180 38)
    [ "$1" -gt 190 ] && [ "$3" -lt 150 ]
}

# The forced-liquidation message, in either of its flashing colours.
liquidation_shown() {
    screen_shows PromptText_Res_2 262 526 60 || screen_shows PromptText_HL_Res_2 262 526 60
}

# After the top-up movie the prompt box says that 300,000 yuan were added.
top_up_confirmed() {
    screen_shows PromptText_WithBG_Res_4 260 519 60 || screen_shows PromptText_WithBG_HL_Res_4 260 519 60
}

top_up_or_liquidation() {
    top_up_confirmed || liquidation_shown
}

folder=$(app_folder)
launch_game "$folder"
topped_up='' liquidated='' games=0
until [ -n "$topped_up" ] && [ -n "$liquidated" ]; do
    games=$((games + 1))
    [ $games -le 4 ] || fail "margin-call: four games, top-up taken: ${topped_up:-no}, liquidation seen: ${liquidated:-no}"
    wait_trading_screen 60 || { shot margin-stuck; fail "margin-call: no trading screen"; }
    # shellcheck disable=SC2086
    design_click $START_BUTTON
    sleep 1.5
    began=$(date +%s) ordered=0
    while [ $(($(date +%s) - began)) -lt 170 ]; do
        if [ $(($(date +%s) - ordered)) -ge 4 ]; then
            # shellcheck disable=SC2086
            design_click $BUY_OPEN
            ordered=$(date +%s)
        fi
        if [ -z "$topped_up" ] && top_up_offered; then
            shot margin-call
            design_click 385 614
            # A fast fall may liquidate at the next risk check, before the click lands: the offer is gone then, and a
            # later game offers it again. Neither within 10 s is a fault.
            poll 10 top_up_or_liquidation || { shot margin-stuck; fail "margin-call: the top-up was not confirmed"; }
            if top_up_confirmed; then
                shot margin-top-up
                topped_up=yes
            fi
        fi
        if [ -z "$liquidated" ] && liquidation_shown; then
            shot margin-liquidation
            liquidated=yes
        fi
        [ -n "$topped_up" ] && [ -n "$liquidated" ] && break
    done
    # shellcheck disable=SC2086
    design_click $STOP_BUTTON
    answer_result "" || fail "margin-call: the result dialog did not close"
done
# shellcheck disable=SC2086
design_click $EXIT_BUTTON
ended_cleanly margin-call "$folder"
rm -rf "$folder"
