// The running program: its services, its program-wide variables and its forms, created on first use and deleted
// after they unload.
#pragma once

#include "platform/files/PlayerFiles.h"
#include "shell/Globals.h"

#include <QSet>
#include <functional>
#include <map>
#include <memory>

namespace platform {
struct Runtime;
class Form;
} // namespace platform

class PictureLibrary;
class FrmTip;

// The screens, one form each. A form shows another only through the program, by its screen.
enum class Screen { Logo, Welcome, Main, Bye };

class Program {
public:
    using FormFactory = std::function<std::unique_ptr<platform::Form>(Program&)>;
    using ScreenForms = std::map<Screen, FormFactory>;

    // `files` says where the movie files and rank.dat go; `screens` makes each screen's form (the composition
    // root knows them all, the program none).
    Program(platform::Runtime& runtime, platform::PlayerFiles files, ScreenForms screens);
    // Every file beside the program in `appPath`.
    Program(platform::Runtime& runtime, const QString& appPath, ScreenForms screens);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    platform::Runtime& runtime() const { return runtime_; }
    Globals& globals() { return globals_; }
    const platform::PlayerFiles& files() const { return files_; }
    // The picture library; it lives on FrmTip for the whole life of the program.
    const PictureLibrary& pictures();

    // Each form is created when first asked for, like a form referenced by name; after it unloads the next
    // request creates a fresh one.
    FrmTip& frmTip();
    platform::Form& screen(Screen which);
    void show(Screen which);
    // The screen's form as its own class, for the tests and benchmarks that drive it.
    template <class F> F& screenAs(Screen which) { return dynamic_cast<F&>(screen(which)); }
    // FrmTip's next timer tick ends the program: the way out after the farewell screen.
    void endOnNextTick();
    // Called by a form's Unload: the object is deleted once the current handler has returned.
    void formUnloaded(platform::Form& form);

    // The program ends (no form is left); `onExit` receives the exit code.
    void exit(int code);
    bool exited() const { return exited_; }
    int exitCode() const { return exitCode_; }
    std::function<void(int)> onExit;

    // Every movie file handed to a player during this run, for an end that skips the screens' own unloads.
    void mediaFileUsed(const QString& path) { mediaFiles_.insert(path); }
    const QSet<QString>& mediaFilesUsed() const { return mediaFiles_; }

private:
    platform::Runtime& runtime_;
    platform::PlayerFiles files_;
    QSet<QString> mediaFiles_;
    ScreenForms screenForms_;
    Globals globals_;
    std::unique_ptr<PictureLibrary> pictures_;
    std::unique_ptr<FrmTip> frmTip_;
    std::map<Screen, std::unique_ptr<platform::Form>> screens_;
    std::vector<std::unique_ptr<platform::Form>> retired_;
    bool exited_ = false;
    int exitCode_ = 0;
};
