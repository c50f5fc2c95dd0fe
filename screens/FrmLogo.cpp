// The logo screen.
#include "screens/FrmLogo.h"

#include "assets/pictures/Captions.h"
#include "assets/pictures/PictureLibrary.h"
#include "shell/ModFileAttrib.h"
#include "shell/ModImgAPI.h"
#include "shell/ModRunMain.h"
#include "shell/ModSetDisp.h"
#include "shell/ModShieldRightBtn.h"
#include "shell/PressCursor.h"
#include "shell/Program.h"

namespace {
// Rows 0 to 302 hold the title and subtitle; the provider line below them is revealed as a band of its own.
constexpr std::int32_t TitleRows = 303;
} // namespace

// Timer2 gets its 100 ms interval here, the other two theirs in onLoad. PicLOGOSrc stays hidden
// and keeps the untouched logo, from which each frame is blended into PicLOGO.
FrmLogo::FrmLogo(Program& program)
    : IntroScreen(program), PicLOGOSrc(*this, QStringLiteral("PicLOGOSrc")), PicLOGO(*this, QStringLiteral("PicLOGO")),
      Swf_Provider_blink(*this, QStringLiteral("Swf_Provider_blink")), Timer1(*this), Timer2(*this, 100),
      Timer3(*this) {
    PicLOGOSrc.setScaleMode(platform::ScaleMode::Pixels);
    PicLOGOSrc.setVisible(false);
    PicLOGOSrc.move(0, 0, 842 * 15, 398 * 15);
    PicLOGO.setScaleMode(platform::ScaleMode::Pixels);
    PicLOGO.setBackColor(Qt::white);
    PicLOGO.move(0, 0, 12630, 5970);
    // Presses on the picture go to the form's own handlers, so that the pressed-hand pointer works
    // over the logo too.
    PicLOGO.onMouseDown = [this](const platform::MouseEvent& e) { onMouseDown(e); };
    PicLOGO.onMouseUp = [this](const platform::MouseEvent& e) { onMouseUp(e); };
    // A screen reader reads the title artwork's words.
    const QString title = Caption(QStringLiteral("title.brand"));
    const QString words =
        Caption(QStringLiteral("logo.subtitle")) + QLatin1Char(' ') + Caption(QStringLiteral("logo.provider"));
    // The callbacks capture copies of the texts, because they outlive the constructor's locals.
    PicLOGO.setAccessible({platform::AccessibleRole::Text, [title] { return title; }, [words] { return words; }});
    Swf_Provider_blink.setTransparent(false);
    Swf_Provider_blink.setSize(12630, 1200);
    Swf_Provider_blink.setVisible(false);
    Timer1.setHandler([this] { Timer1_Timer(); });
    Timer2.setHandler([this] { Timer2_Timer(); });
    Timer3.setHandler([this] { Timer3_Timer(); });
}

void FrmLogo::onLoad() {
    program_.globals().LogoShown = true;
    ModShieldRightBtn::EnumFlashChild(program_.globals(), *this);
    const std::int32_t screenW = ModSetDisp::ScreenWidthTwips(program_);
    const std::int32_t screenH = ModSetDisp::ScreenHeightTwips(program_);
    // Positions are in twips, 15 to a pixel, so the 900 puts the logo 60 pixels above the middle
    // of the screen.
    PicLOGO.move((screenW - PicLOGO.width()) / 2, (screenH - PicLOGO.height()) / 2 - 900);
    // The movie's bottom edge lies one pixel above the logo's.
    Swf_Provider_blink.move((screenW - Swf_Provider_blink.width()) / 2,
                            PicLOGO.top() + PicLOGO.height() - Swf_Provider_blink.height() - 15);
    // Timer1's handler reads all of this state on its first tick, so it is set before the timer is
    // enabled.
    FadeAlpha = 0;
    BandTop = 0;
    BandHeight = TitleRows;
    LastBand = false;
    Timer1.setInterval(50);
    Timer3.setInterval(30);
    BlinkMoviePath = program_.globals().AppPath + QStringLiteral("Provider_blink.swf");
    ModRunMain::WriteResFile(program_, 108, QStringLiteral("CUSTOM"), BlinkMoviePath);
    HoldTicks = 0;
    Timer1.setEnabled(true);
    PressCursor::Rest(program_, *this);
}

void FrmLogo::Timer1_Timer() {
    // The logo is decoded when its reveal starts, so that the screen's first frame does not wait for it.
    if (!PicLOGOSrc.picture()) {
        PicLOGOSrc.setPicture(screenPicture(QStringLiteral("FrmLogo_Logo")));
        // The height and width read below must be those of the picture, not the size set in the
        // constructor.
        PicLOGOSrc.sizeToPicture();
    }
    const std::int32_t h = static_cast<std::int32_t>(std::lround(PicLOGOSrc.scaleHeight()));
    const std::int32_t w = static_cast<std::int32_t>(std::lround(PicLOGOSrc.scaleWidth()));
    // In a logo 398 rows high, the band below the title has 398 - 303 = 95 rows. It gains 5 a
    // tick, so it takes 51 ticks of 40 ms, about 2 seconds; the title gains 15 and takes 17 ticks
    // of 50 ms.
    const bool providerBand = BandHeight == h - TitleRows || BandHeight == 98;
    FadeAlpha = std::min(255, FadeAlpha + (providerBand ? 5 : 15));
    ModImgAPI::BlendRect(0, BandTop, w, BandHeight, PicLOGOSrc, PicLOGO, FadeAlpha);
    // BlendRect has just cleared the whole target, so the finished title is put back at full
    // opacity on each tick; otherwise it would vanish while the provider line fades in.
    if (providerBand)
        ModImgAPI::BlendRectOnto(0, 0, w, TitleRows, PicLOGOSrc, PicLOGO, 255);
    if (FadeAlpha != 255)
        return;
    // FadeAlpha is left at 255 on this path, because Timer3_Timer counts down from it.
    if (LastBand) {
        Timer1.setEnabled(false);
        Timer2.setEnabled(true);
        Swf_Provider_blink.setMovie(BlinkMoviePath);
        Swf_Provider_blink.setLoop(false);
        Swf_Provider_blink.play();
        Swf_Provider_blink.setVisible(true);
        return;
    }
    const std::int32_t finished = BandHeight;
    BandTop += BandHeight;
    if (finished == TitleRows) {
        BandHeight = 98;
        Timer1.setInterval(40);
    }
    // After the title, BandTop is 303, and 303 + 98 = 401 reaches past a logo of 398 rows, so the
    // band is cut to 95 rows and marked as the last.
    if (BandTop + BandHeight >= h) {
        BandHeight = h - BandTop;
        LastBand = true;
    }
    FadeAlpha = 0;
}

void FrmLogo::Timer2_Timer() {
    // Counts 28 ticks and ends the hold on the 29th, after about 2.9 seconds.
    if (HoldTicks < 28) {
        ++HoldTicks;
        return;
    }
    Timer2.setEnabled(false);
    Timer3.setEnabled(true);
    // The movie is a control of its own that the blending does not touch, so it has to be hidden
    // before the logo fades.
    Swf_Provider_blink.setVisible(false);
}

void FrmLogo::Timer3_Timer() {
    FadeAlpha = std::max(0, FadeAlpha - 15);
    ModImgAPI::BlendWhole(PicLOGOSrc, PicLOGO, FadeAlpha);
    if (FadeAlpha == 0) {
        Timer3.setEnabled(false);
        GoToWelcome();
    }
}

// Can be called at any stage of the screen, so all three timers are stopped, whichever is running.
// The welcome screen is shown before this one unloads.
void FrmLogo::GoToWelcome() {
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
    program_.show(Screen::Welcome);
    unload();
}

void FrmLogo::onUnload() {
    program_.globals().LogoShown = false;
    ModShieldRightBtn::UnshieldRightButton(program_.globals(), program_.globals().ShieldedWnd);
    ModFileAttrib::DeleteMediaFile(BlinkMoviePath);
    program_.formUnloaded(*this);
}
