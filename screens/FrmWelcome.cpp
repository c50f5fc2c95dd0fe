// The welcome screen.
#include "screens/FrmWelcome.h"

#include "assets/pictures/Captions.h"
#include "assets/pictures/PictureLibrary.h"
#include "shell/ModImgAPI.h"
#include "shell/ModSetDisp.h"
#include "shell/PressCursor.h"
#include "shell/Program.h"

namespace {
// The welcome text is revealed 75 pixel rows at a time.
constexpr std::int32_t BandRows = 75;
} // namespace

FrmWelcome::FrmWelcome(Program& program)
    : IntroScreen(program), Pic_Welcome_Src(*this, QStringLiteral("Pic_Welcome_Src")),
      Pic_Welcome(*this, QStringLiteral("Pic_Welcome")), Timer1(*this), Timer2(*this, 100), Timer3(*this),
      Timer4(*this, 1) {
    Pic_Welcome_Src.setScaleMode(platform::ScaleMode::Pixels);
    Pic_Welcome_Src.setVisible(false);
    Pic_Welcome_Src.setPicture(screenPicture(QStringLiteral("FrmWelcome_Welcome")));
    Pic_Welcome_Src.move(0, 0, 800 * 15, 768 * 15);
    // Replaces the size set above with the picture's own, from which the reveal and the fade-out
    // take their extent.
    Pic_Welcome_Src.sizeToPicture();
    Pic_Welcome.setScaleMode(platform::ScaleMode::Pixels);
    Pic_Welcome.setBackColor(Qt::white);
    Pic_Welcome.move(0, 0, 12000, 9225);
    Pic_Welcome.onMouseDown = [this](const platform::MouseEvent& e) { onMouseDown(e); };
    Pic_Welcome.onMouseUp = [this](const platform::MouseEvent& e) { onMouseUp(e); };
    // A screen reader reads the greeting, then the text below it.
    const QString greeting = Caption(QStringLiteral("welcome.1"));
    const QString text = QStringList{Caption(QStringLiteral("welcome.2")), Caption(QStringLiteral("welcome.3")),
                                     Caption(QStringLiteral("welcome.4"))}
                             .join(QLatin1Char(' '));
    Pic_Welcome.setAccessible(
        {platform::AccessibleRole::Text, [greeting] { return greeting; }, [text] { return text; }});
    Timer1.setHandler([this] { Timer1_Timer(); });
    Timer2.setHandler([this] { Timer2_Timer(); });
    Timer3.setHandler([this] { Timer3_Timer(); });
    Timer4.setHandler([this] { Timer4_Timer(); });
}

// Starts the chain of timers: each handler enables the next one when its stage is done, so only
// Timer1 is enabled here.
void FrmWelcome::onLoad() {
    program_.globals().WelcomeShown = true;
    FadeAlpha = 0;
    BandTop = 0;
    BandHeight = BandRows;
    LastBand = false;
    Timer1.setInterval(30);
    Timer3.setInterval(30);
    HoldTicks = 0;
    Timer1.setEnabled(true);
    PressCursor::Rest(program_, *this);
}

// Centres the box on the screen size, not on the form's. The constructor leaves it at the top left
// corner, and onLoad does not move it.
void FrmWelcome::onResize() {
    Pic_Welcome.move((ModSetDisp::ScreenWidthTwips(program_) - Pic_Welcome.width()) / 2.0,
                     (ModSetDisp::ScreenHeightTwips(program_) - Pic_Welcome.height()) / 2.0);
}

void FrmWelcome::Timer1_Timer() {
    const std::int32_t h = static_cast<std::int32_t>(std::lround(Pic_Welcome_Src.scaleHeight()));
    const std::int32_t w = static_cast<std::int32_t>(std::lround(Pic_Welcome_Src.scaleWidth()));
    FadeAlpha = std::min(255, FadeAlpha + 15);
    // The target is not cleared, which keeps the finished bands but lets the steps add up: after
    // opacities 15 and 30 the band already shows about 17 % of the source, not 12 %. The step at
    // 255 completes it.
    ModImgAPI::BlendRectOnto(0, BandTop, w, BandHeight, Pic_Welcome_Src, Pic_Welcome, FadeAlpha);
    if (FadeAlpha != 255)
        return;
    if (LastBand) {
        Timer1.setEnabled(false);
        Timer2.setEnabled(true);
        return;
    }
    BandTop += BandHeight;
    // With 615 rows, eight bands of 75 end at row 600; 600 + 75 passes the end, so the ninth is
    // cut to 15 rows. Comparing with >= makes a full band that ends exactly at the last row the
    // final one, so no empty band follows.
    if (BandTop + BandHeight >= h) {
        BandHeight = h - BandTop;
        LastBand = true;
    }
    // The next band starts transparent. The last band returns earlier and leaves 255 for the
    // fade-out to start from.
    FadeAlpha = 0;
}

void FrmWelcome::Timer2_Timer() {
    // Twenty ticks are counted and the 21st ends the hold, after about 2.1 seconds.
    if (HoldTicks < 20) {
        ++HoldTicks;
        return;
    }
    Timer2.setEnabled(false);
    Timer3.setEnabled(true);
}

void FrmWelcome::Timer3_Timer() {
    FadeAlpha = std::max(0, FadeAlpha - 15);
    // BlendWhole clears the box first, so here the opacities do not add up: the text fades evenly,
    // in 17 steps of 15 from 255 to 0.
    ModImgAPI::BlendWhole(Pic_Welcome_Src, Pic_Welcome, FadeAlpha);
    if (FadeAlpha == 0) {
        Timer3.setEnabled(false);
        // The hand-over waits for a tick of its own instead of unloading the form from within this
        // handler.
        Timer4.setEnabled(true);
    }
}

void FrmWelcome::Timer4_Timer() {
    Timer4.setEnabled(false);
    GoToMain();
}

// Stops every timer, so that a call during the reveal or the hold leaves no stage running, then
// shows the trading screen before unloading this one.
void FrmWelcome::GoToMain() {
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
    Timer4.setEnabled(false);
    program_.show(Screen::Main);
    unload();
}

void FrmWelcome::onUnload() {
    program_.globals().WelcomeShown = false;
    program_.formUnloaded(*this);
}
