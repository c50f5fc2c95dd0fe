// The Bye screen.
#pragma once

#include "platform/Form.h"

class Program;

class FrmBye final : public platform::Form {
public:
    explicit FrmBye(Program& program);

protected:
    void onLoad() override;
    void onUnload() override;

private:
    Program& program_;
};
