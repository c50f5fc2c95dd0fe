// The prompt box's message as text.
#include "mainscreen/PromptMessage.h"

#include "assets/pictures/Captions.h"
#include "mainscreen/FrmMain.h"

namespace {

// The digits a digit picture, or the joined picture of a larger count, shows: its index.
QString digits(const platform::Image& image) {
    return image.picture() && image.visible() ? QString::number(image.picture()->index()) : QString();
}

QString caption(const char* key, int index) {
    return Caption(QString::fromLatin1(key).arg(index));
}

// A timed prompt on its own sheet; the refused top-up has the limit and the count of top-ups in it.
QString timedMessage(const FrmMain& frm, int index) {
    if (index != 5)
        return caption("withbg.%1", index);
    return Caption(QStringLiteral("withbg.5.a")) + digits(frm.lbl_AddBailMaxAmount) +
           Caption(QStringLiteral("withbg.5.b")) + Caption(QStringLiteral("withbg.5.c")) +
           digits(frm.lbl_AddBail_Button_ClickTime) + Caption(QStringLiteral("withbg.5.d"));
}

// A risk or result prompt: the margin call ends on its button, the forced close names the lots, the result so far
// its amount and yield.
QString riskMessage(const FrmMain& frm, int index) {
    switch (index) {
    case 1:
        return frm.Img_button_AddBail.visible() ? caption("prompt.%1", index) + Caption(QStringLiteral("addbail"))
                                                : caption("prompt.%1", index);
    case 2:
        return Caption(QStringLiteral("prompt.2.lead")) + digits(frm.ForceSubAmount) +
               Caption(QStringLiteral("prompt.2.tail"));
    case 3:
    case 4: {
        QString amount;
        for (int i = frm.PAL.first(); i <= frm.PAL.last(); ++i)
            amount += digits(frm.PAL[i]);
        const QString yield = frm.Lbl_Yield.visible()
                                  ? QLatin1Char(' ') + Caption(QStringLiteral("prompt.yield")) + frm.Lbl_Yield.caption()
                                  : QString();
        return caption("prompt.%1", index) + amount + Caption(QStringLiteral("prompt.unit")) + yield;
    }
    default:
        return caption("prompt.%1", index);
    }
}

} // namespace

QString PromptMessage(const FrmMain& frm) {
    if (!frm.PromptBox.shownOnScreen())
        return {};
    // A timed prompt lies over whatever risk prompt it interrupts.
    if (frm.PromptText_WithBG.visible() && frm.PromptText_WithBG.picture())
        return timedMessage(frm, frm.PromptText_WithBG.picture()->index());
    if (frm.PromptText.visible() && frm.PromptText.picture())
        return riskMessage(frm, frm.PromptText.picture()->index());
    return {};
}
