// The running program and its forms.
#include "shell/Program.h"

#include "assets/pictures/PictureLibrary.h"
#include "game/FrmMain.h"
#include "platform/Runtime.h"
#include "platform/Scheduler.h"
#include "screens/FrmBye.h"
#include "screens/FrmLogo.h"
#include "screens/FrmWelcome.h"
#include "shell/FrmTip.h"

Program::Program(platform::Runtime& runtime, platform::PlayerFiles files)
    : runtime_(runtime), files_(std::move(files)) {}

Program::Program(platform::Runtime& runtime, const QString& appPath)
    : Program(runtime, platform::playerFilesBeside(appPath)) {}

Program::~Program() = default;

const PictureLibrary& Program::pictures() {
    if (!pictures_)
        pictures_ = std::make_unique<PictureLibrary>();
    return *pictures_;
}

template <class F> F& Program::formOf(std::unique_ptr<F>& slot) {
    if (!slot)
        slot = std::make_unique<F>(*this);
    return *slot;
}

FrmTip& Program::frmTip() {
    return formOf(frmTip_);
}

FrmLogo& Program::frmLogo() {
    return formOf(frmLogo_);
}

FrmWelcome& Program::frmWelcome() {
    return formOf(frmWelcome_);
}

FrmMain& Program::frmMain() {
    return formOf(frmMain_);
}

FrmBye& Program::frmBye() {
    return formOf(frmBye_);
}

void Program::formUnloaded(platform::Form& form) {
    auto retire = [&](auto& slot) {
        if (slot.get() == &form)
            retired_.push_back(std::move(slot));
    };
    retire(frmTip_);
    retire(frmLogo_);
    retire(frmWelcome_);
    retire(frmMain_);
    retire(frmBye_);
    // The form may be unloading from inside one of its own handlers: delete it afterwards.
    runtime_.scheduler.post([this] { retired_.clear(); });
}

void Program::exit(int code) {
    if (exited_)
        return;
    exited_ = true;
    exitCode_ = code;
    if (onExit)
        onExit(code);
}
