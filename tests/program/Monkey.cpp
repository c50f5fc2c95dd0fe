// One seeded run of the whole program on virtual time with a player who presses anything anywhere.
#include "Monkey.h"
#include "program/ScreenForms.h"

#include "mainscreen/FrmMain.h"
#include "platform/forms/Container.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "shell/ModRunMain.h"
#include "shell/Program.h"
#include "support/AccountInvariants.h"

#include <QDir>
#include <QtGlobal>
#include <algorithm>
#include <array>

namespace {

const std::array Desktops{QSize(1024, 768), QSize(1920, 1080), QSize(800, 600)};
// Names a player might type: ASCII, Chinese, empty, blank, far too long, control characters, an emoji.
const std::array Answers{QStringLiteral("Ann"),  QStringLiteral("李小明"),       QString(),
                         QStringLiteral("   "),  QString(300, QLatin1Char('x')), QStringLiteral("a\tb\r\nc"),
                         QStringLiteral("😀名字")};
// Enter, Escape, space, "A", F4, the arrows, and whatever else.
const std::array Keys{13, 27, 32, 65, 115, 37, 38, 39, 40, 0, 255};
const std::array Buttons{platform::LeftButton, platform::RightButton, platform::MiddleButton};

// The largest float below 1.
constexpr float LargestDraw = 0.99999994f;
// No single event of a player takes ten minutes; more virtual time than that inside one is a hang.
constexpr std::int64_t HangMs = 600000;
// The logo and welcome screens take about 14 s; the farewell a few more.
constexpr std::int64_t ScreenBoundMs = 120000;

void collectInteractive(const platform::Container& container, std::vector<const platform::Control*>& out) {
    for (const platform::Control* c : container.children()) {
        if (!c->shownOnScreen())
            continue;
        if (c->onClick || c->onMouseDown)
            out.push_back(c);
        if (const auto* inner = dynamic_cast<const platform::Container*>(c))
            collectInteractive(*inner, out);
    }
}

} // namespace

Monkey::Monkey(std::uint64_t seed, int mainEvents)
    : seed_(seed), rng_(seed), mainEvents_(mainEvents), t_(Desktops[seed % Desktops.size()]),
      program_(std::make_unique<Program>(t_.runtime, folder_.path(), screenForms())) {}

Monkey::~Monkey() = default;

int Monkey::below(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(rng_);
}

bool Monkey::chance(double p) {
    return std::bernoulli_distribution(p)(rng_);
}

QPointF Monkey::anywhere() {
    // Now and then a point off the form: a release dragged outside the window.
    if (chance(0.05))
        return {double(below(3000) - 1000), double(below(3000) - 1000)};
    return {double(below(platform::Form::DesignWidth)), double(below(platform::Form::DesignHeight))};
}

QPointF Monkey::onSomeControl(platform::Form& form) {
    std::vector<const platform::Control*> targets;
    collectInteractive(form, targets);
    if (targets.empty())
        return anywhere();
    const QRectF r = targets[below(int(targets.size()))]->designRect();
    std::uniform_real_distribution<double> x(r.left(), r.right()), y(r.top(), r.bottom());
    return chance(0.5) ? r.center() : QPointF(x(rng_), y(rng_));
}

platform::Form* Monkey::shownForm() const {
    return t_.host.shown.empty() ? nullptr : t_.host.shown.back();
}

// Keeps a few draws and dialog answers ready; most draws are ordinary, some sit on the edges of [0, 1).
void Monkey::feedScripts() {
    // The float distribution may round up to 1 itself, which no draw returns.
    const auto draw = [this] { return std::min(std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_), LargestDraw); };
    while (t_.random.values.size() < 16) {
        const int kind = below(20);
        t_.random.values.push_back(kind == 0 ? 0.0f : kind == 1 ? LargestDraw : draw());
    }
    t_.random.fallback = draw();
    while (t_.dialogs.answers.size() < 2)
        t_.dialogs.answers.push_back(Answers[below(int(Answers.size()))]);
}

QString Monkey::run() {
    const bool claimed = ModRunMain::Main(*program_, [this](int, std::function<void(int)> onActivate) {
        activate_ = std::move(onActivate);
        return true;
    });
    if (!claimed)
        return QStringLiteral("start-up failed");
    // A dialog stays up for a while, and every timer keeps running meanwhile.
    t_.dialogs.whileOpen = [this] { t_.scheduler.advance(below(4000)); };
    platform::Timer watchdog(t_.scheduler, 1000, [this] {
        if (t_.scheduler.nowMs() - eventStart_ > HangMs)
            qFatal("seed %llu: an event of the player never returned", static_cast<unsigned long long>(seed_));
    });
    watchdog.setEnabled(true);
    playIntro();
    if (fault_.isEmpty())
        playMain();
    if (fault_.isEmpty())
        leave();
    return fault_;
}

// Fast-forwards the logo and welcome screens with the odd press on the way.
void Monkey::playIntro() {
    const Globals& g = program_->globals();
    const std::int64_t end = t_.scheduler.nowMs() + ScreenBoundMs;
    while (!g.MainShown && !program_->exited() && fault_.isEmpty()) {
        if (t_.scheduler.nowMs() > end) {
            fault_ = QStringLiteral("the trading screen never came up");
            return;
        }
        if (platform::Form* form = shownForm(); form && chance(0.2))
            act(*form);
        advance(200 + below(1500));
    }
}

void Monkey::playMain() {
    const Globals& g = program_->globals();
    for (int i = 0; i < mainEvents_ && g.MainShown && !program_->exited() && fault_.isEmpty(); ++i) {
        if (platform::Form* form = shownForm())
            act(*form);
        ++eventsOnMain_;
        // Mostly quick successions, sometimes a pause of a few seconds.
        const int kind = below(10);
        advance(kind < 6 ? below(100) : kind < 9 ? 100 + below(900) : 1000 + below(4000));
    }
}

// However the player left things: the program still reaches its end, with nothing left in its folder.
void Monkey::leave() {
    const Globals& g = program_->globals();
    for (int attempt = 0; attempt < 20 && g.MainShown && fault_.isEmpty(); ++attempt) {
        FrmMain& frm = program_->screenAs<FrmMain>(Screen::Main);
        frm.setWindowState(platform::WindowState::Maximized);
        if (frm.state.GameRunning)
            click(frm, platform::LeftButton, frm.Img_button_stop.designRect().center());
        else
            click(frm, platform::LeftButton, frm.Img_button_exit.designRect().center());
        advance(5000);
    }
    if (!fault_.isEmpty())
        return;
    if (g.MainShown) {
        fault_ = QStringLiteral("the trading screen could not be left");
        return;
    }
    const std::int64_t end = t_.scheduler.nowMs() + ScreenBoundMs;
    while (!program_->exited() && t_.scheduler.nowMs() < end)
        advance(1000);
    if (!program_->exited())
        fault_ = QStringLiteral("the program did not end after the farewell");
    else if (program_->exitCode() != 0)
        fault_ = QStringLiteral("exit code %1").arg(program_->exitCode());
    else if (const QStringList left = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
             !left.isEmpty() && left != QStringList{QStringLiteral("rank.dat")})
        fault_ = QStringLiteral("files left behind: ") + left.join(QLatin1Char(' '));
}

void Monkey::act(platform::Form& form) {
    eventStart_ = t_.scheduler.nowMs();
    feedScripts();
    // Random presses seldom hit the start button; a player who wants a game aims for it.
    if (auto* frm = dynamic_cast<FrmMain*>(&form); frm && !frm->state.GameRunning && chance(0.08)) {
        click(*frm, platform::LeftButton, frm->Img_button_start.designRect().center());
        return check("start");
    }
    if (form.windowState() == platform::WindowState::Minimized) {
        // A minimised window takes no mouse; the player brings it back one way or another.
        if (chance(0.5))
            form.setWindowState(chance(0.5) ? platform::WindowState::Normal : platform::WindowState::Maximized);
        else if (activate_)
            activate_(ModRunMain::ActivationCode);
        return check("restore");
    }
    const int button = Buttons[below(int(Buttons.size()))];
    const QPointF at = chance(0.7) ? onSomeControl(form) : anywhere();
    switch (below(12)) {
    case 0:
    case 1:
    case 2:
    case 3:
        click(form, platform::LeftButton, at);
        return check("left click");
    case 4:
        click(form, button, at);
        return check("click");
    case 5: // A drag, maybe out of the window, maybe slow.
        press(form, button, at);
        advance(below(300));
        release(form, button, anywhere());
        return check("drag");
    case 6: // A double click.
        click(form, platform::LeftButton, at);
        click(form, platform::LeftButton, at);
        return check("double click");
    case 7: // Two buttons at once, released in the other order.
        press(form, platform::LeftButton, at);
        press(form, button, anywhere());
        release(form, platform::LeftButton, anywhere());
        release(form, button, at);
        return check("chord");
    case 8:
        if (takesInput(form)) {
            form.keyPress(Keys[below(int(Keys.size()))], below(8));
            form.keyRelease(Keys[below(int(Keys.size()))], below(8));
        }
        return check("key");
    case 9:
        form.setWindowState(platform::WindowState::Minimized);
        return check("minimise");
    case 10:
        t_.host.foreground = chance(0.5) ? nullptr : &form;
        return check("foreground");
    default: // A second start of the program.
        if (activate_)
            activate_(ModRunMain::ActivationCode);
        return check("second start");
    }
}

void Monkey::click(platform::Form& form, int button, QPointF at) {
    press(form, button, at);
    release(form, button, at);
}

// Input reaches only a window that is up and not minimised; an earlier press may have closed it.
bool Monkey::takesInput(const platform::Form& form) const {
    return std::ranges::find(t_.host.shown, &form) != t_.host.shown.end() &&
           form.windowState() != platform::WindowState::Minimized;
}

void Monkey::press(platform::Form& form, int button, QPointF at) {
    if (takesInput(form))
        form.mousePress(button, at);
}

void Monkey::release(platform::Form& form, int button, QPointF at) {
    if (takesInput(form))
        form.mouseRelease(button, at);
}

void Monkey::advance(std::int64_t ms) {
    eventStart_ = t_.scheduler.nowMs();
    t_.scheduler.advance(ms);
    // Nothing draws on this host; forget the repaint rectangles so a long run does not pile them up.
    t_.host.invalidated.clear();
    check("time");
}

void Monkey::check(const char* after) {
    if (!fault_.isEmpty() || !program_->globals().MainShown)
        return;
    for (platform::Form* form : t_.host.shown) {
        if (auto* frm = dynamic_cast<FrmMain*>(form)) {
            if (frm->state.GameRunning && !wasRunning_)
                ++gamesStarted_;
            wasRunning_ = frm->state.GameRunning;
            const int lots = frm->state.BuysHolds + frm->state.SellsHolds;
            if (lots != lastLots_)
                ++lotChanges_;
            lastLots_ = lots;
            if (frm->state.AddBailCount > lastTopUps_)
                ++topUps_;
            lastTopUps_ = frm->state.AddBailCount;
            if (const QString fault = accountFault(frm->state); !fault.isEmpty())
                fault_ =
                    QStringLiteral("after %1 at %2 ms: ").arg(QLatin1String(after)).arg(t_.scheduler.nowMs()) + fault;
            return;
        }
    }
}
