// What the trading screen tells a screen reader: its buttons by their captions, the clock, the price, the account,
// the risk gauge, the prompt and the rank tables, each with what it shows, in the order a player reads them.
#include "assets/pictures/CaptionTable.h"
#include "assets/pictures/Captions.h"
#include "mainscreen/FrmMain.h"
#include "mainscreen/PromptMessage.h"

using platform::Accessible;
using platform::AccessibleRole;

namespace {

std::function<QString()> fixed(const QString& text) {
    return [text] { return text; };
}

void nameButton(platform::Control& button, const QString& name) {
    button.setAccessible({AccessibleRole::Button, fixed(name), {}});
}

// A field drawn on the background and the label that shows its value, with the unit drawn after it.
void nameField(platform::Label& label, const QString& name, const QString& unit = {}) {
    label.setAccessible({AccessibleRole::Text, fixed(name), [&label, unit] { return label.caption() + unit; }});
}

} // namespace

void FrmMain::nameForScreenReaders() {
    nameButton(button_WinMin, button_WinMin.toolTip);
    nameButton(button_WinClose, button_WinClose.toolTip);

    const QString minutes = Caption(QStringLiteral("screen.minutes"));
    const QString seconds = Caption(QStringLiteral("screen.seconds"));
    // Minutes and seconds are two labels; one node reads them as the screen shows them.
    Lbl_LeaveTime_mm.setAccessible(
        {AccessibleRole::Text, fixed(Caption(QStringLiteral("screen.time"))), [this, minutes, seconds] {
             return Lbl_LeaveTime_mm.caption() + minutes + Lbl_LeaveTime_ss.caption() + seconds;
         }});
    nameField(Lbl_Futures_Price, Caption(QStringLiteral("screen.index")), Caption(QStringLiteral("screen.points")));
    MP_Disp.setAccessible({AccessibleRole::Text, fixed(Caption(QStringLiteral("gauge.caption"))), [this] {
                               return MP_Disp.picture() ? Caption(pictures::GaugeBandKey(MP_Disp.picture()->index()))
                                                        : QString();
                           }});

    const QString lots = Caption(QStringLiteral("screen.lots"));
    const QString yuan = Caption(QStringLiteral("screen.yuan"));
    nameField(Lbl_Buys_Holds, Caption(QStringLiteral("screen.long")), lots);
    nameField(Lbl_Sells_Holds, Caption(QStringLiteral("screen.short")), lots);
    nameField(Lbl_Fund_Usable, Caption(QStringLiteral("screen.usable")), yuan);
    nameField(Lbl_Customer_Rights, Caption(QStringLiteral("screen.equity")), yuan);
    nameField(Lbl_Float_Profit_Loss, Caption(QStringLiteral("screen.float")), yuan);
    nameField(Lbl_Bail, Caption(QStringLiteral("screen.margin")), yuan);

    nameButton(Img_button_start, Caption(QStringLiteral("button.start")));
    nameButton(Img_button_stop, Caption(QStringLiteral("button.stop")));
    nameButton(Img_button_exit, Caption(QStringLiteral("button.exit")));
    nameButton(Img_button_buy_add, Caption(QStringLiteral("tile.buy_add")));
    nameButton(Img_button_sale_sub, Caption(QStringLiteral("tile.sale_sub")));
    nameButton(Img_button_sale_add, Caption(QStringLiteral("tile.sale_add")));
    nameButton(Img_button_buy_sub, Caption(QStringLiteral("tile.buy_sub")));

    // The message says what it says: its name is the message.
    PromptBox.setAccessible({AccessibleRole::Text, [this] { return PromptMessage(*this); }, {}});
    nameButton(Img_button_AddBail, Caption(QStringLiteral("addbail")));
    Img_Tip.setAccessible({AccessibleRole::Text,
                           [this] {
                               const bool idle = Img_Tip.picture() &&
                                                 Img_Tip.picture()->name().startsWith(QLatin1String("Img_AutoTip"));
                               return Caption(QStringLiteral("tip.heading")) + QLatin1Char(' ') +
                                      Caption(idle ? QStringLiteral("tip.idle") : QStringLiteral("tip.notstarted"));
                           },
                           {}});

    const QString helpTab = Caption(QStringLiteral("tab.help"));
    const QString rankTab = Caption(QStringLiteral("tab.rank"));
    nameButton(Img_button_HelpRank[0], helpTab);
    nameButton(Img_button_HelpRank[1], rankTab);
    // The panel's page: the help's three paragraphs, or the rank tables, whose rows follow.
    const QString help = QStringList{Caption(QStringLiteral("help.1")), Caption(QStringLiteral("help.2")),
                                     Caption(QStringLiteral("help.3"))}
                             .join(QLatin1Char(' '));
    HelpRank.setAccessible({AccessibleRole::Text,
                            [this, helpTab, rankTab] { return rankPanel.HelpRankMode == 0 ? helpTab : rankTab; },
                            [this, help] { return rankPanel.HelpRankMode == 0 ? help : QString(); }});
    struct Table {
        const char* title;
        platform::ControlArray<platform::Label>& order;
        platform::ControlArray<platform::Label>& name;
        platform::ControlArray<platform::Label>& yield;
    };
    for (const Table& table : {Table{"rank.win", RankWinOrder, RankWinner, RankWinyld},
                               Table{"rank.lose", RankLoseOrder, RankLoser, RankLoseyld}}) {
        // The arrow before the title is drawn for the eye.
        const QString title = Caption(QString::fromLatin1(table.title)).section(QLatin1Char(' '), -1);
        for (int i = 0; i < 5; ++i) {
            platform::Label& order = table.order[i];
            platform::Label& name = table.name[i];
            platform::Label& yield = table.yield[i];
            order.setAccessible({AccessibleRole::Text,
                                 [title, &order] { return title + QLatin1Char(' ') + order.caption(); },
                                 [&name, &yield] { return name.caption() + QLatin1Char(' ') + yield.caption(); }});
        }
    }
}
