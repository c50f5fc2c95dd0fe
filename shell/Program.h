// The running program: its services, its program-wide variables and its forms, created on first use and deleted
// after they unload.
#pragma once

#include "platform/PlayerFiles.h"
#include "shell/Globals.h"

#include <QSet>
#include <functional>
#include <memory>

namespace platform {
struct Runtime;
class Form;
} // namespace platform

class PictureLibrary;
class FrmTip;
class FrmLogo;
class FrmWelcome;
class FrmMain;
class FrmBye;

class Program {
public:
    // `files` says where the movie files and rank.dat go.
    Program(platform::Runtime& runtime, platform::PlayerFiles files);
    // Every file beside the program in `appPath`.
    Program(platform::Runtime& runtime, const QString& appPath);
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
    FrmLogo& frmLogo();
    FrmWelcome& frmWelcome();
    FrmMain& frmMain();
    FrmBye& frmBye();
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
    template <class F> F& formOf(std::unique_ptr<F>& slot);

    platform::Runtime& runtime_;
    platform::PlayerFiles files_;
    QSet<QString> mediaFiles_;
    Globals globals_;
    std::unique_ptr<PictureLibrary> pictures_;
    std::unique_ptr<FrmTip> frmTip_;
    std::unique_ptr<FrmLogo> frmLogo_;
    std::unique_ptr<FrmWelcome> frmWelcome_;
    std::unique_ptr<FrmMain> frmMain_;
    std::unique_ptr<FrmBye> frmBye_;
    std::vector<std::unique_ptr<platform::Form>> retired_;
    bool exited_ = false;
    int exitCode_ = 0;
};
