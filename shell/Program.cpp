// The running program and its forms.
#include "shell/Program.h"

#include "assets/pictures/PictureLibrary.h"
#include "platform/clock/Scheduler.h"
#include "platform/forms/Runtime.h"
#include "shell/FrmTip.h"

Program::Program(platform::Runtime& runtime, platform::PlayerFiles files, ScreenForms screens)
    : runtime_(runtime), files_(std::move(files)), screenForms_(std::move(screens)) {}

Program::Program(platform::Runtime& runtime, const QString& appPath, ScreenForms screens)
    : Program(runtime, platform::playerFilesBeside(appPath), std::move(screens)) {}

Program::~Program() = default;

const PictureLibrary& Program::pictures() {
    if (!pictures_)
        pictures_ = std::make_unique<PictureLibrary>();
    return *pictures_;
}

FrmTip& Program::frmTip() {
    if (!frmTip_)
        frmTip_ = std::make_unique<FrmTip>(*this);
    return *frmTip_;
}

platform::Form& Program::screen(Screen which) {
    // The slot is empty on the first request and again after formUnloaded has moved its form out,
    // so both cases lead to the creation below.
    std::unique_ptr<platform::Form>& slot = screens_[which];
    // at() throws std::out_of_range when the program was given no factory for this screen.
    if (!slot)
        slot = screenForms_.at(which)(*this);
    return *slot;
}

void Program::show(Screen which) {
    screen(which).show();
}

void Program::endOnNextTick() {
    // frmTip() creates the form if needed, so its timer can be started even if nothing has used
    // the form yet.
    frmTip().Timer1.setEnabled(true);
}

void Program::formUnloaded(platform::Form& form) {
    // Moving the pointer empties the slot at once but keeps the object alive in retired_.
    if (frmTip_.get() == &form)
        retired_.push_back(std::move(frmTip_));
    for (auto& entry : screens_) {
        if (entry.second.get() == &form)
            retired_.push_back(std::move(entry.second));
    }
    // The form may be unloading from inside one of its own handlers: delete it afterwards.
    runtime_.scheduler.post([this] { retired_.clear(); });
}

void Program::exit(int code) {
    if (exited_)
        return;
    // Set before onExit runs, so a nested exit() returns at once and the first code stands.
    exited_ = true;
    exitCode_ = code;
    if (onExit)
        onExit(code);
}
