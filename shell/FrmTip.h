// The hidden form that stays loaded for the whole run: it holds the picture library, raises the shown screen when
// a second start asks, and ends the program when it unloads.
#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormTimer.h"

class Program;

class FrmTip final : public platform::Form {
public:
    explicit FrmTip(Program& program);

    // Unloads FrmTip, which ends the program.
    void EndProc();

    // 1 ms, disabled at load; the farewell screen enables it and its first tick ends the program.
    platform::FormTimer Timer1;

protected:
    void onLoad() override;
    void onUnload() override;
    void onKeyDown(int keyCode, int shift) override;

private:
    Program& program_;
};
