// The trading screen shown on virtual time over a temporary application folder, with a player's mouse.
#pragma once

#include "mainscreen/FrmMain.h"
#include "platform/clock/RandomSource.h"
#include "platform/clock/Scheduler.h"
#include "platform/forms/FormHost.h"
#include "platform/forms/Runtime.h"
#include "platform/services/Dialogs.h"
#include "platform/services/Display.h"
#include "platform/services/Sound.h"
#include "program/ScreenForms.h"
#include "shell/Program.h"

#include <QFileInfo>
#include <QTemporaryDir>

class MainScreenHarness {
public:
    // `host` replaces the window-less host, for tests of a failing window system.
    explicit MainScreenHarness(platform::FormHost* host = nullptr)
        : runtime{scheduler, host ? *host : nullHost, display, dialogs, random, sound},
          program(runtime, folder.path(), screenForms()) {
        program.globals().AppPath = folder.path() + QLatin1Char('/');
        frm = &program.screenAs<FrmMain>(Screen::Main);
        frm->show();
    }

    platform::VirtualScheduler scheduler;
    platform::NullFormHost nullHost;
    platform::FixedDisplay display{QSize(1024, 768)};
    platform::ScriptedDialogs dialogs;
    platform::ScriptedRandom random;
    platform::NullSound sound;
    platform::Runtime runtime;
    QTemporaryDir folder;
    Program program;
    FrmMain* frm = nullptr;

    static QPointF centre(const platform::Control& control) { return control.designRect().center(); }
    // A point of the background far from every control.
    static QPointF background() { return {700, 20}; }

    void press(const platform::Control& control, int button = platform::LeftButton) {
        frm->mousePress(button, centre(control));
    }
    void releaseAt(QPointF px, int button = platform::LeftButton) { frm->mouseRelease(button, px); }
    void click(const platform::Control& control) {
        press(control);
        releaseAt(centre(control));
    }
    void clickAt(QPointF px) {
        frm->mousePress(platform::LeftButton, px);
        frm->mouseRelease(platform::LeftButton, px);
    }
    // Lets the 25 ms tick run `n` times (and every other timer due meanwhile).
    void ticks(int n) { scheduler.advance(25LL * n); }
    bool fileThere(const QString& name) const { return QFileInfo::exists(folder.filePath(name)); }
    bool pressedCursor() const { return frm->mouseIcon() == frm->press.pressedCursor(); }
    // Starts a game with the start button, as a player does.
    void startGame() {
        click(frm->Img_button_start);
        ticks(1);
    }
};
