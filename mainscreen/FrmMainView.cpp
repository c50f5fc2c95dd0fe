// The game rules' view of the trading screen, mapped onto FrmMain's controls, pictures and timers.
#include "mainscreen/FrmMainView.h"

#include "assets/pictures/PictureLibrary.h"
#include "mainscreen/FrmMain.h"
#include "mainscreen/PlayOnce.h"
#include "mainscreen/WindowsColour.h"

#include <QPainter>

using game::ViewButton;
using game::ViewControl;
using game::ViewLabel;
using game::ViewTimer;

// The chart box goes to markers_, which keeps the order marks on it.
FrmMainView::FrmMainView(FrmMain& frm) : frm_(frm), markers_(frm.Share_List) {}

// Turns a name from the game rules into the form's label. Lbl_Yield leaves the switch and is
// returned at the end, so every path returns a label; with no default case, a compiler can warn
// when a new name is not handled.
platform::Label& FrmMainView::label(ViewLabel label) const {
    switch (label) {
    case ViewLabel::Lbl_Buys_Holds:
        return frm_.Lbl_Buys_Holds;
    case ViewLabel::Lbl_Sells_Holds:
        return frm_.Lbl_Sells_Holds;
    case ViewLabel::Lbl_Fund_Usable:
        return frm_.Lbl_Fund_Usable;
    case ViewLabel::Lbl_Customer_Rights:
        return frm_.Lbl_Customer_Rights;
    case ViewLabel::Lbl_Float_Profit_Loss:
        return frm_.Lbl_Float_Profit_Loss;
    case ViewLabel::Lbl_Bail:
        return frm_.Lbl_Bail;
    case ViewLabel::Lbl_Futures_Price:
        return frm_.Lbl_Futures_Price;
    case ViewLabel::Lbl_LeaveTime_mm:
        return frm_.Lbl_LeaveTime_mm;
    case ViewLabel::Lbl_LeaveTime_ss:
        return frm_.Lbl_LeaveTime_ss;
    case ViewLabel::Lbl_Yield:
        break;
    }
    return frm_.Lbl_Yield;
}

// Works like label(). Lbl_Yield is in both lists: its caption is set through label() and its
// visibility through here.
platform::Control& FrmMainView::control(ViewControl control) const {
    switch (control) {
    case ViewControl::Share_List:
        return frm_.Share_List;
    case ViewControl::PromptBox:
        return frm_.PromptBox;
    case ViewControl::PromptText:
        return frm_.PromptText;
    case ViewControl::PromptText_WithBG:
        return frm_.PromptText_WithBG;
    case ViewControl::lbl_AddBailMaxAmount:
        return frm_.lbl_AddBailMaxAmount;
    case ViewControl::lbl_AddBail_Button_ClickTime:
        return frm_.lbl_AddBail_Button_ClickTime;
    case ViewControl::Img_button_AddBail:
        return frm_.Img_button_AddBail;
    case ViewControl::ForceSubAmount:
        return frm_.ForceSubAmount;
    case ViewControl::Lbl_Yield:
        break;
    }
    return frm_.Lbl_Yield;
}

void FrmMainView::setCaption(ViewLabel which, const QString& text) {
    label(which).setCaption(text);
}

void FrmMainView::setVisible(ViewControl which, bool visible) {
    control(which).setVisible(visible);
}

bool FrmMainView::isVisible(ViewControl which) const {
    return control(which).visible();
}

void FrmMainView::setEnabled(ViewButton button, bool enabled) {
    frm_.pushButtons.button(button).setEnabled(enabled);
}

void FrmMainView::setTimerEnabled(ViewTimer timer, bool enabled) {
    // Indexed by the enum's number, so the order must match ViewTimer: value 1 switches
    // Timer_RiskCount. A new timer needs its entry here, as the index is not checked.
    platform::FormTimer* const timers[] = {&frm_.Timer_PaintLine, &frm_.Timer_RiskCount, &frm_.Timer_glittery_button};
    timers[static_cast<int>(timer)]->setEnabled(enabled);
}

void FrmMainView::clearChart() {
    frm_.Share_List.cls();
    // The marks are kept apart from the drawing, so wiping the box alone would leave them on
    // record for the next chart.
    markers_.clear();
}

void FrmMainView::drawChartLine(int x1, int y1, int x2, int y2, int width, game::WinColor color) {
    frm_.Share_List.setDrawWidth(width);
    frm_.Share_List.line(x1, y1, x2, y2, QColor(windowsColour(color)));
    // Comes after the line, which would otherwise run over marks near its two ends.
    markers_.keepAbove({x1, y1}, {x2, y2});
}

void FrmMainView::markChart(game::OrderKind kind, int x, int y) {
    markers_.mark(kind, {x, y});
}

void FrmMainView::showGauge(int index) {
    frm_.MP_Disp.setPicture(frm_.pictures().get(QStringLiteral("MP"), index));
}

void FrmMainView::setPromptTextPicture(int index) {
    frm_.PromptText.setPicture(frm_.pictures().get(QStringLiteral("PromptText_Res"), index));
}

void FrmMainView::setPAL(int position, int digit) {
    // The position is the array index as it stands; the layout places 1 to 7.
    frm_.PAL[position].setPicture(frm_.pictures().get(QStringLiteral("FSA"), digit));
}

void FrmMainView::setPALVisible(int position, bool visible) {
    frm_.PAL[position].setVisible(visible);
}

// One digit picture for the counts that occur; ten lots or more get their digits side by side in one picture.
void FrmMainView::setForceSubAmount(int count) {
    const QString digits = QString::number(count);
    // Counts from 0 to 9 use the digit's picture directly.
    if (digits.size() == 1) {
        frm_.ForceSubAmount.setPicture(frm_.pictures().get(QStringLiteral("FSA"), count));
        return;
    }
    QList<QImage> images;
    int width = 0;
    int height = 0;
    // For 12 this gathers the pictures of 1 and 2; the joined width is their sum and the height
    // that of the taller.
    for (QChar d : digits) {
        const platform::PicturePtr picture = frm_.pictures().get(QStringLiteral("FSA"), d.digitValue());
        // A missing digit ends the call before anything is set, so the image keeps its former
        // picture.
        if (!picture)
            return;
        images.append(picture->image());
        width += picture->size().width();
        height = std::max(height, picture->size().height());
    }
    QImage joined(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill they would show below a digit shorter
    // than the others.
    joined.fill(Qt::transparent);
    QPainter painter(&joined);
    int x = 0;
    for (const QImage& image : images) {
        painter.drawImage(x, 0, image);
        // Each digit starts where the last one ended, aligned at the top.
        x += image.width();
    }
    // Drawing is finished before the image is handed on, so no painter is still active on it when
    // the picture takes it.
    painter.end();
    frm_.ForceSubAmount.setPicture(std::make_shared<const platform::Picture>(QStringLiteral("FSA"), count, joined));
}

void FrmMainView::setAddBailGray() {
    // Changes the look alone; the button's enabled state stays as it was.
    frm_.Img_button_AddBail.setPicture(frm_.pictures().get(QStringLiteral("AddBail_gray")));
}

void FrmMainView::setRiseVisible(int index, bool visible) {
    frm_.Swf_Rise[index].setVisible(visible);
}

void FrmMainView::loadRiseMovie(int index, const QString& query) {
    // The query is joined to the path as it stands, so it must bring its own separator. The path
    // is filled by writeMovieFiles at load, which has to come first.
    frm_.Swf_Rise[index].setMovie(frm_.FlashVarsPath + query);
}

void FrmMainView::playRiseMovie(int index) {
    // Plays once through; loadRiseMovie must have set the movie before.
    frm_.Swf_Rise[index].setLoop(false);
    frm_.Swf_Rise[index].play();
}

void FrmMainView::playClickSound() {
    playOnce(frm_.Swf_Click_Sound, frm_.ClickSoundPath);
}

bool FrmMainView::promptWithBGDone() const {
    return frm_.timedPrompt.done();
}

void FrmMainView::setPromptWithBGTicks(int ticks) {
    frm_.timedPrompt.setTicks(ticks);
}

void FrmMainView::ShowGameResult() {
    frm_.ShowGameResult();
}

void FrmMainView::SwitchHelpRank(int mode) {
    frm_.SwitchHelpRank(mode);
}

void FrmMainView::ShowRanks() {
    frm_.ShowRanks();
}

void FrmMainView::resetRankHighlight() {
    // With kind 0 the next tickRankRow restarts its blink count and, if a row was blinking, paints
    // the rows back to their normal colours.
    frm_.ranks.RankHighlightKind = 0;
    frm_.ranks.RankHighlightRow = 0;
}
