// Which painter draws which picture, and rendering one picture at one scale.
#include "Painters.h"

#include "Style.h"

#include <QHash>

namespace {

// Looks up the exact catalogue name. Variants that share a painter, such as the three round
// buttons, are told apart by the entry passed on to it, not here.
Painter painterFor(const QString& name) {
    // Built on the first call and kept, since renderPicture asks once per picture.
    static const QHash<QString, Painter> table{
        {QStringLiteral("Img_cursor"), paintCursor},
        {QStringLiteral("Img_cursor_click"), paintCursor},
        {QStringLiteral("Img_button_start_Res"), paintRoundButton},
        {QStringLiteral("Img_button_stop_Res"), paintRoundButton},
        {QStringLiteral("Img_button_exit_Res"), paintRoundButton},
        {QStringLiteral("Img_button_buy_add_Res"), paintTradeTile},
        {QStringLiteral("Img_button_sale_add_Res"), paintTradeTile},
        {QStringLiteral("Img_button_buy_sub_Res"), paintTradeTile},
        {QStringLiteral("Img_button_sale_sub_Res"), paintTradeTile},
        {QStringLiteral("AddBail_general"), paintAddBail},
        {QStringLiteral("AddBail_highlight"), paintAddBail},
        {QStringLiteral("AddBail_gray"), paintAddBail},
        {QStringLiteral("MP"), paintGauge},
        {QStringLiteral("PromptText_Res"), paintPromptText},
        {QStringLiteral("PromptText_HL_Res"), paintPromptText},
        {QStringLiteral("PromptText_WithBG_Res"), paintPromptWithBG},
        {QStringLiteral("PromptText_WithBG_HL_Res"), paintPromptWithBG},
        {QStringLiteral("FSA"), paintDigit},
        {QStringLiteral("FSA_HL"), paintDigit},
        {QStringLiteral("Img_Tip_Res"), paintTip},
        {QStringLiteral("Img_AutoTip_Res"), paintTip},
        {QStringLiteral("Img_hand"), paintHand},
        {QStringLiteral("Img_ScrollText"), paintTicker},
        {QStringLiteral("ResultBox_Res"), paintResultBox},
        {QStringLiteral("HelpRank_title"), paintHelpRankTitle},
        {QStringLiteral("HelpRank_Res"), paintHelpRankPage},
        {QStringLiteral("FrmMain_Background"), paintMainBackground},
        {QStringLiteral("Share_List_Grid"), paintChartGrid},
        {QStringLiteral("PromptBox"), paintPromptBox},
        {QStringLiteral("Img_PromptBox_Ball"), paintBalloon},
        {QStringLiteral("Girl_Eye"), paintGirlEye},
        {QStringLiteral("Girl_Mouth"), paintGirlMouth},
        {QStringLiteral("FrmLogo_Logo"), paintLogo},
        {QStringLiteral("FrmWelcome_Welcome"), paintWelcome},
    };
    // An unlisted name gives a null pointer, which renderPicture turns into a null image; a new
    // picture needs a row here before it can be drawn.
    return table.value(name, nullptr);
}

// Buttons in gray are their coloured look switched off, so the two always match.
bool isDisabledLook(const PictureEntry& e) {
    // Index 1 is the gray state of the round buttons and trade tiles. AddBail_gray is a picture
    // name of its own, so renderPicture tests for it separately.
    return e.index == 1 && e.name.startsWith(QLatin1String("Img_button_"));
}

} // namespace

QImage renderPicture(const PictureEntry& e, int scale, const ArtSources& src) {
    const Painter paint = painterFor(e.name);
    if (!paint)
        return {};
    // An entry of 166 x 136 at scale 2 gets 332 x 272 device pixels.
    QImage image(e.size * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and painters such as paintDigit leave their
    // surroundings untouched.
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(3780 * scale); // 96 pixels to the inch at 1x
    image.setDotsPerMeterY(3780 * scale);
    {
        // The inner block ends the painter before toDisabled and the format conversion work on the
        // image.
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // Painters keep using picture pixels at every scale.
        p.scale(scale, scale);
        PictureEntry drawn = e;
        // The painter is told to draw index 0, the coloured look, which is grayed afterwards.
        if (isDisabledLook(e))
            drawn.index = 0;
        paint(p, drawn, src);
    }
    if (isDisabledLook(e) || e.name == QLatin1String("AddBail_gray"))
        art::toDisabled(image);
    // Callers get straight alpha; the premultiplied format serves the painting above.
    return image.convertToFormat(QImage::Format_ARGB32);
}
