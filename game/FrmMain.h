// The trading screen.
#pragma once

#include "platform/Form.h"

// Declares a form that keeps a reference to its Program, which must outlive it.
class Program;

class FrmMain final : public platform::Form {
public:
    explicit FrmMain(Program& program);

protected:
    void onLoad() override;
    void onUnload() override;

private:
    Program& program_;
};
