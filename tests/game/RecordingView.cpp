// Recording trading view: one line per call, in the words of the trading screen's controls.
#include "RecordingView.h"

namespace game_test {

using namespace game;

namespace {

QString Flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Eight upper-case digits with leading zeros, so 255 becomes 000000FF and colours have one width
// in the transcript.
QString Hex(WinColor color) {
    return QString::number(color, 16).toUpper().rightJustified(8, u'0');
}

} // namespace

// These names are part of the text that tests and the stored transcript compare, so changing one
// changes the expected output too.
QString NameOf(ViewLabel label) {
    switch (label) {
    case ViewLabel::Lbl_Buys_Holds:
        return QStringLiteral("Lbl_Buys_Holds");
    case ViewLabel::Lbl_Sells_Holds:
        return QStringLiteral("Lbl_Sells_Holds");
    case ViewLabel::Lbl_Fund_Usable:
        return QStringLiteral("Lbl_Fund_Usable");
    case ViewLabel::Lbl_Customer_Rights:
        return QStringLiteral("Lbl_Customer_Rights");
    case ViewLabel::Lbl_Float_Profit_Loss:
        return QStringLiteral("Lbl_Float_Profit_Loss");
    case ViewLabel::Lbl_Bail:
        return QStringLiteral("Lbl_Bail");
    case ViewLabel::Lbl_Futures_Price:
        return QStringLiteral("Lbl_Futures_Price");
    case ViewLabel::Lbl_LeaveTime_mm:
        return QStringLiteral("Lbl_LeaveTime_mm");
    case ViewLabel::Lbl_LeaveTime_ss:
        return QStringLiteral("Lbl_LeaveTime_ss");
    case ViewLabel::Lbl_Yield:
        return QStringLiteral("Lbl_Yield");
    }
    // Reached only by a value outside the enumerators above; the recorded line then starts without
    // a name.
    return {};
}

// Lbl_Yield exists both as a label and as a control. The recorded lines stay distinct, because a
// caption follows the name after a blank and visibility follows it as ".Visible".
QString NameOf(ViewControl control) {
    switch (control) {
    case ViewControl::Share_List:
        return QStringLiteral("Share_List");
    case ViewControl::PromptBox:
        return QStringLiteral("PromptBox");
    case ViewControl::PromptText:
        return QStringLiteral("PromptText");
    case ViewControl::PromptText_WithBG:
        return QStringLiteral("PromptText_WithBG");
    case ViewControl::lbl_AddBailMaxAmount:
        return QStringLiteral("lbl_AddBailMaxAmount");
    case ViewControl::lbl_AddBail_Button_ClickTime:
        return QStringLiteral("lbl_AddBail_Button_ClickTime");
    case ViewControl::Img_button_AddBail:
        return QStringLiteral("Img_button_AddBail");
    case ViewControl::ForceSubAmount:
        return QStringLiteral("ForceSubAmount");
    case ViewControl::Lbl_Yield:
        return QStringLiteral("Lbl_Yield");
    }
    return {};
}

QString NameOf(ViewButton button) {
    switch (button) {
    case ViewButton::Img_button_start:
        return QStringLiteral("Img_button_start");
    case ViewButton::Img_button_stop:
        return QStringLiteral("Img_button_stop");
    case ViewButton::Img_button_exit:
        return QStringLiteral("Img_button_exit");
    case ViewButton::Img_button_buy_add:
        return QStringLiteral("Img_button_buy_add");
    case ViewButton::Img_button_sale_add:
        return QStringLiteral("Img_button_sale_add");
    case ViewButton::Img_button_sale_sub:
        return QStringLiteral("Img_button_sale_sub");
    case ViewButton::Img_button_buy_sub:
        return QStringLiteral("Img_button_buy_sub");
    }
    return {};
}

QString NameOf(ViewTimer timer) {
    switch (timer) {
    case ViewTimer::Timer_PaintLine:
        return QStringLiteral("Timer_PaintLine");
    case ViewTimer::Timer_RiskCount:
        return QStringLiteral("Timer_RiskCount");
    case ViewTimer::Timer_glittery_button:
        return QStringLiteral("Timer_glittery_button");
    }
    return {};
}

// The map keeps the latest text for checks of the final display, while `lines` keeps each call in
// order, repeated captions included.
void RecordingView::setCaption(ViewLabel label, const QString& text) {
    captions[label] = text;
    lines << NameOf(label) + u' ' + text;
}

void RecordingView::setVisible(ViewControl control, bool on) {
    visible[control] = on;
    lines << NameOf(control) + QStringLiteral(".Visible ") + Flag(on);
}

// A control that was not set yet counts as hidden. The lookup uses find() because operator[] would
// insert an entry and can't be used in a const method.
bool RecordingView::isVisible(ViewControl control) const {
    const auto it = visible.find(control);
    return it != visible.end() && it->second;
}

// The map is sorted by enumerator, so a test that walks it reads the buttons in ViewButton order,
// whatever the order of the calls.
void RecordingView::setEnabled(ViewButton button, bool on) {
    enabled[button] = on;
    lines << NameOf(button) + QStringLiteral(".Enabled ") + Flag(on);
}

void RecordingView::setTimerEnabled(ViewTimer timer, bool on) {
    timers[timer] = on;
    lines << NameOf(timer) + QStringLiteral(".Enabled ") + Flag(on);
    // The hook is optional, and calling an empty std::function would throw. It runs last, so
    // anything it records comes after the timer's own line.
    if (timerChanged)
        timerChanged(timer, on);
}

// Writes the line without resetting `chartLines`, which therefore counts the lines drawn over the
// view's whole life.
void RecordingView::clearChart() {
    lines << QStringLiteral("Share_List.Cls");
}

// A fall from 5000 to 4990 in the first second gives "Share_List.Line (4,122)-(7,125) width 2
// colour 000000FF".
void RecordingView::drawChartLine(int x1, int y1, int x2, int y2, int width, WinColor color) {
    ++chartLines;
    lines << QStringLiteral("Share_List.Line (%1,%2)-(%3,%4) width %5 colour %6")
                 .arg(x1)
                 .arg(y1)
                 .arg(x2)
                 .arg(y2)
                 .arg(width)
                 .arg(Hex(color));
}

void RecordingView::markChart(OrderKind kind, int x, int y) {
    // Indexed by the numeric value of OrderKind, so the four texts must stay in the order of its
    // enumerators, and a new kind needs a text here.
    static const char* const names[] = {"open long", "open short", "close long", "close short"};
    lines << QStringLiteral("Share_List.Mark %1 at (%2,%3)").arg(QLatin1String(names[int(kind)])).arg(x).arg(y);
}

// The member holds the latest index; its initial -1 tells a test that no gauge has been shown.
void RecordingView::showGauge(int index) {
    gauge = index;
    lines << QStringLiteral("MP_Disp MP(%1)").arg(index);
}

void RecordingView::setPromptTextPicture(int index) {
    promptPicture = index;
    lines << QStringLiteral("PromptText PromptText_Res(%1)").arg(index);
}

// at() throws for a position outside 0 to 7. The digit is stored even while the position is
// hidden, since visibility is tracked separately by setPALVisible().
void RecordingView::setPAL(int position, int digit) {
    palDigit.at(position) = digit;
    lines << QStringLiteral("PAL(%1) FSA(%2)").arg(position).arg(digit);
}

void RecordingView::setPALVisible(int position, bool on) {
    palVisible.at(position) = on;
    lines << QStringLiteral("PAL(%1).Visible %2").arg(position).arg(Flag(on));
}

void RecordingView::setForceSubAmount(int count) {
    forceSubAmount = count;
    lines << QStringLiteral("ForceSubAmount %1").arg(count);
}

void RecordingView::setAddBailGray() {
    lines << QStringLiteral("Img_button_AddBail AddBail_gray");
}

void RecordingView::setRiseVisible(int index, bool on) {
    lines << QStringLiteral("Swf_Rise(%1).Visible %2").arg(index).arg(Flag(on));
}

// Loading and playing write separate lines, so a test can tell a movie that was loaded from one
// that was started. The query is inserted last, so a percent sign in it can't be taken for a place
// marker.
void RecordingView::loadRiseMovie(int index, const QString& query) {
    ++riseMovieLoads;
    lines << QStringLiteral("Swf_Rise(%1).Movie %2").arg(index).arg(query);
}

void RecordingView::playRiseMovie(int index) {
    lines << QStringLiteral("Swf_Rise(%1).Play").arg(index);
}

void RecordingView::playClickSound() {
    lines << QStringLiteral("Swf_Click_Sound.Play");
}

// Stores the number without counting it down. Whether the prompt is done is answered from
// PromptWithBGDone, which a test sets itself.
void RecordingView::setPromptWithBGTicks(int ticks) {
    PromptWithBGTicks = ticks;
    lines << QStringLiteral("PromptWithBGTicks %1").arg(ticks);
}

// Leaves just a line, which is enough for a test to check what the rules had shown before the
// result was called for.
void RecordingView::ShowGameResult() {
    lines << QStringLiteral("ShowGameResult");
}

void RecordingView::SwitchHelpRank(int mode) {
    lines << QStringLiteral("SwitchHelpRank %1").arg(mode);
}

void RecordingView::ShowRanks() {
    lines << QStringLiteral("ShowRanks");
}

void RecordingView::resetRankHighlight() {
    lines << QStringLiteral("RankHighlight reset");
}

// The swap hands over the recorded lines and leaves `lines` empty. Captions, flags and counters
// stay, so a test can drop the noise of its setup and still read the current display.
QStringList RecordingView::takeLines() {
    QStringList taken;
    taken.swap(lines);
    return taken;
}

// Reads positions 1 to 7 and skips the unused slot 0. With 2, 9, 0, 0 visible at positions 4 to 7
// the result is three blanks followed by 2900.
QString RecordingView::shownPAL() const {
    QString shown;
    for (int i = 1; i <= 7; ++i)
        shown += palVisible[i] ? QString::number(palDigit[i]) : QStringLiteral(" ");
    return shown;
}

} // namespace game_test
