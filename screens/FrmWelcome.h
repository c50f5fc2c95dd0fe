// The Welcome screen.
#pragma once

#include "platform/Form.h"

class Program;

class FrmWelcome final : public platform::Form {
public:
    explicit FrmWelcome(Program& program);

protected:
    void onLoad() override;
    void onUnload() override;

private:
    Program& program_;
};
