// The trading screen's designed layout: every control at its place, with its font, colour and visibility.
#include "assets/pictures/PictureLibrary.h"
#include "mainscreen/FrmMain.h"
#include "mainscreen/WindowsColour.h"
#include "ranking/PlayerName.h"
#include "ranking/ResultTexts.h"

using platform::Alignment;
using platform::FontSpec;
using platform::Image;
using platform::Label;
using platform::ScaleMode;

namespace {

// A warm orange, apart from the help text's dark blue: the note is a warning.
constexpr unsigned HelpNoteColour = 0x1060D8;

// The screen is designed at 1024 x 768 pixels, the form measures in twips.
constexpr double tw(double px) {
    // For places written in pixels where the container measures in twips. Numbers already in
    // twips, as in layOutButtons, and places inside a box set to ScaleMode::Pixels go without it.
    // At 15 twips to the pixel tw(633) is 9495.
    return px * platform::Form::TwipsPerPixel;
}

// Sets the place but neither size nor visibility, so the caller follows with setSize or
// setAutoSize, and hides the label itself where it must start hidden.
void placeLabel(Label& label, double left, double top, const FontSpec& font, QRgb colour) {
    label.move(left, top);
    label.setFont(font);
    label.setForeColor(QColor(colour));
    label.setTransparent(true);
}

void placeImage(Image& image, double left, double top, double width, double height, bool visible,
                platform::PicturePtr picture = {}) {
    // With no picture given the image keeps the one it has; many get theirs later, when a mode or
    // count is known.
    if (picture)
        image.setPicture(std::move(picture));
    // Comes after the picture, so the designed size is the one set last.
    image.move(left, top, width, height);
    image.setVisible(visible);
}

} // namespace

void FrmMain::layOutAccount() {
    const FontSpec clockFont{QStringLiteral("Verdana"), 18, true, true};
    for (Label* clock : {&Lbl_LeaveTime_mm, &Lbl_LeaveTime_ss}) {
        // Minutes and seconds differ only in their left edge, told apart by the label's address:
        // 633 and 673 pixels.
        placeLabel(*clock, tw(clock == &Lbl_LeaveTime_mm ? 633 : 673), tw(94), clockFont, windowsColour(0x80FFFF));
        clock->setAutoSize(true);
    }
    placeLabel(Lbl_Futures_Price, tw(635), tw(132), clockFont, windowsColour(0x52FC74));
    Lbl_Futures_Price.setAutoSize(true);

    const FontSpec accountFont{QStringLiteral("Verdana"), 12, true, true};
    // Runs in step with tops: the label at index i gets the top at index i, so both lists must
    // change together. The gaps vary from 35 to 37 pixels, which is why the tops are listed and
    // not computed.
    Label* account[] = {&Lbl_Buys_Holds,      &Lbl_Sells_Holds,       &Lbl_Fund_Usable,
                        &Lbl_Customer_Rights, &Lbl_Float_Profit_Loss, &Lbl_Bail};
    const int tops[] = {233, 270, 306, 342, 377, 414};
    for (int i = 0; i < 6; ++i) {
        // AccountNormal is also the colour that Highlights paints back after a trade notice.
        placeLabel(*account[i], tw(862), tw(tops[i]), accountFont, windowsColour(AccountNormal));
        account[i]->setSize(tw(83), tw(18));
        // With a fixed width of 83 pixels the figures end at 862 + 83 = 945, however many digits
        // they have.
        account[i]->setAlignment(Alignment::Right);
    }
}

void FrmMain::layOutPanel() {
    placeImage(HelpRankTopBtn_bg, tw(51), tw(493), tw(273), tw(35), true);
    placeImage(HelpRank, tw(78), tw(527), tw(490), tw(165), true);
    placeImage(Img_button_HelpRank[0], tw(50), tw(492), tw(133), tw(34), true);
    placeImage(Img_button_HelpRank[1], tw(190), tw(492), tw(133), tw(34), true);

    const FontSpec orderFont{QStringLiteral("Arial"), 12, true, false};
    const FontSpec nameFont{QStringLiteral("宋体"), 12, false, false};
    const FontSpec yieldFont{QStringLiteral("Verdana"), 11.25, false, true};
    struct Table {
        platform::ControlArray<Label>& order;
        platform::ControlArray<Label>& name;
        platform::ControlArray<Label>& yield;
        double left; // the order column; the names follow at a fixed distance
        double yieldLeft;
        QRgb colour;
    };
    const Table tables[] = {{RankWinOrder, RankWinner, RankWinyld, 86, 242, windowsColour(WinnersNormal)},
                            {RankLoseOrder, RankLoser, RankLoseyld, 336, 494, windowsColour(LosersNormal)}};
    for (const Table& table : tables) {
        for (int i = 0; i < 5; ++i) {
            const double row = 22.0 * i;
            placeLabel(table.order[i], tw(table.left), tw(583 + row), orderFont, table.colour);
            table.order[i].setSize(tw(20), tw(18));
            table.order[i].setCaption(QString::number(i + 1) + QLatin1Char('.'));
            placeLabel(table.name[i], tw(table.left + 21), tw(584 + row), nameFont, table.colour);
            // 16 pixels to a character of the 12-point font.
            table.name[i].setSize(tw(16 * ranking::ShownNameLength), tw(16));
            table.name[i].setElides(true);
            placeLabel(table.yield[i], tw(table.yieldLeft), tw(582 + row), yieldFont, table.colour);
            table.yield[i].setSize(tw(66), tw(18));
            table.yield[i].setAlignment(Alignment::Right);
        }
    }
    // In the strip the help text leaves free at the foot of its page, in the help text's sans serif.
    placeLabel(Lbl_HelpNote, tw(108), tw(672), FontSpec{QStringLiteral("黑体"), 10.5, false, false},
               windowsColour(HelpNoteColour));
    Lbl_HelpNote.setSize(tw(452), tw(18));
    Lbl_HelpNote.setCaption(ranking::TemporaryTablesNote);
    Lbl_HelpNote.setVisible(false);
}

// The places are in twips. fillButtonGeometry reads them at load and grayButtonAt tests presses
// against them, so this layout must have run before onLoad.
void FrmMain::layOutButtons() {
    Image* round[] = {&Img_button_start, &Img_button_stop, &Img_button_exit};
    // Tops are 8205, 9015 and 9825; a height of 585 leaves 225 twips between buttons.
    for (int i = 0; i < 3; ++i)
        placeImage(*round[i], 9210, 8205 + 810 * i, 1785, 585, true);
    placeImage(Img_button_buy_add, 11610, 7515, 1500, 1500, true);
    placeImage(Img_button_sale_sub, 13440, 7515, 1500, 1500, true);
    placeImage(Img_button_sale_add, 11610, 9315, 1500, 1500, true);
    placeImage(Img_button_buy_sub, 13440, 9315, 1500, 1500, true);
    for (Image* button : {&Img_button_start, &Img_button_stop, &Img_button_exit, &Img_button_buy_add,
                          &Img_button_sale_sub, &Img_button_sale_add, &Img_button_buy_sub})
        button->setHoverHighlight(true);
    // While a trade button is disabled its presses land on the form, which answers them in its own
    // mouse handlers.
    for (Image* trade : {&Img_button_buy_add, &Img_button_sale_sub, &Img_button_sale_add, &Img_button_buy_sub})
        trade->setEnabled(false);

    placeImage(button_WinMin, 14025, 75, 300, 300, true);
    button_WinMin.toolTip = QStringLiteral("最小化");
    placeImage(button_WinClose, 14715, 75, 300, 300, true);
    button_WinClose.toolTip = QStringLiteral("关闭");

    placeImage(Img_Tip, 6540, 5895, 3465, 2280, false);
    // Lies inside the right upper corner of Img_Tip and starts hidden like it, so the two have to
    // be shown and hidden together.
    placeImage(Img_Button_CloseTip, 9615, 6015, 240, 240, false);
    placeImage(Img_hand, 8295, 8265, 795, 480, false, screenPicture(QStringLiteral("Img_hand")));
}

void FrmMain::layOutBoxes() {
    // The chart is moved to its place at load, like the boxes that share the panel's area.
    Share_List.setScaleMode(ScaleMode::Pixels);
    // The pixel scale governs what is drawn inside the box; its own place and size still count in
    // the form's twips, hence tw.
    Share_List.move(0, 0, tw(549), tw(245));
    Share_List.setPicture(screenPicture(QStringLiteral("Share_List_Grid")));
    Share_List.setVisible(false);

    GaugeBoard1.setScaleMode(ScaleMode::Pixels);
    GaugeBoard1.move(tw(805), tw(42), tw(166), tw(136));
    // Plain pixels, since GaugeBoard1 has a pixel scale; the image fills its 166 x 136 exactly.
    placeImage(MP_Disp, 0, 0, 166, 136, true);

    Pic_ScrollText.move(675, 10890, 8295, 375);
    // The strip's own blue: the frame shows no seam where the strip has not yet come in.
    Pic_ScrollText.setBackColor(QColor(0x0F, 0x2D, 0x5C));
    // The slogan comes in and goes out softly instead of being cut at the frame.
    Pic_ScrollText.setEdgeFade(28);
    // At 16350 twips the slogan is nearly twice as wide as its strip of 8295, so it has to move to
    // be read. onLoad puts it at the strip's right edge to start.
    placeImage(Img_ScrollText, 0, 0, 16350, 375, true, screenPicture(QStringLiteral("Img_ScrollText")));

    PromptBox.setScaleMode(ScaleMode::Pixels);
    PromptBox.move(0, 0, tw(544), tw(224));
    PromptBox.setPicture(screenPicture(QStringLiteral("PromptBox")));
    PromptBox.setVisible(false);

    // The index is the rank side that ShowResultBox and PlayResultMovie use. The boxes get no
    // picture here, because ShowResultBox sets it just before showing one.
    for (int k = 0; k < 2; ++k) {
        ResultBox[k].setScaleMode(ScaleMode::Pixels);
        ResultBox[k].move(0, 0, tw(544), tw(224));
        ResultBox[k].setVisible(false);
        // Leaves an even margin in the 544 x 224 box: 17 + 510 + 17 across and 16 + 192 + 16 down.
        Swf_WinLose[k].move(17, 16, 510, 192);
        Swf_WinLose[k].setTransparent(false);
    }
}

void FrmMain::layOutPromptBox() {
    placeImage(Img_PromptBox_Ball, 169, 10, 320, 168, true, screenPicture(QStringLiteral("Img_PromptBox_Ball")));
    placeImage(PromptText, 212, 34, 252, 98, false);
    placeImage(PromptText_WithBG, 210, 27, 252, 128, false);
    // Positions count from 1, and setPAL uses its position as the index unchanged. Lefts run from
    // 245 to 377; at 27 wide and 22 apart, neighbours overlap by 5 pixels.
    for (int i = 1; i <= 7; ++i)
        placeImage(PAL[i], 245 + 22 * (i - 1), 68, 27, 30, false);
    // The colour number has blue in its high byte and red in its low byte, so 0x0A0AC0 is a dark
    // red.
    placeLabel(Lbl_Yield, 314, 99, FontSpec{QStringLiteral("Arial Black"), 20.25, false, false},
               windowsColour(0x0A0AC0));
    Lbl_Yield.setAutoSize(true);
    Lbl_Yield.setVisible(false);
    // Shares its spot with Img_button_AddBail below, so showing both at once would put one over
    // the other.
    placeImage(ForceSubAmount, 244, 103, 28, 30, false);
    placeImage(Img_button_AddBail, 246, 104, 180, 38, false);
    placeImage(lbl_AddBail_Button_ClickTime, 213, 104, 28, 30, false);
    placeImage(lbl_AddBailMaxAmount, 411, 32, 28, 30, false);
    // A timed prompt covers whatever the message before it left in the box (its sheet is opaque); only its own two
    // digits lie above it.
    PromptText_WithBG.bringToFront();
    // Must follow the sheet's call: each call lifts its control above the ones before, and the
    // other order would bury the digits.
    lbl_AddBail_Button_ClickTime.bringToFront();
    lbl_AddBailMaxAmount.bringToFront();
    placeImage(Girl_Eye, 83, 82, 75, 24, false, screenPicture(QStringLiteral("Girl_Eye")));
    placeImage(Girl_Mouth, 90, 113, 61, 24, false, screenPicture(QStringLiteral("Girl_Mouth")));
    // Only hidden here; onResize fits it to the prompt box.
    Swf_AddBail_Little.setVisible(false);
}

void FrmMain::layOutPlayers() {
    const int tops[] = {125, 161, 196, 304};
    for (int i = 0; i < 4; ++i) {
        Swf_Rise[i].move(tw(848), tw(tops[i]), tw(127), tw(127));
        Swf_Rise[i].setVisible(false);
    }
    for (platform::MoviePlayer* sound : {&Swf_Click_Sound, &Swf_Click_Sound1, &Swf_Click_Sound2, &Swf_Tip_Sound1}) {
        sound->setSize(tw(17), tw(16));
        sound->setVisible(false);
    }
    Swf_AddBail.setVisible(false);
    // The top-up movie covers the whole screen while the game goes on under it: its buttons stay in reach.
    Swf_AddBail.setMouseThrough(true);
}
