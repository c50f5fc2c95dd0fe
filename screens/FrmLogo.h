// The Logo screen.
#pragma once

#include "platform/Form.h"

class Program;

class FrmLogo final : public platform::Form {
public:
    explicit FrmLogo(Program& program);

protected:
    void onLoad() override;
    void onUnload() override;

private:
    Program& program_;
};
