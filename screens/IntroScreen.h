// What the logo, welcome and farewell screens share: a white form captioned Kivora whose pointer is the pressed
// hand while the left button is held over it.
#pragma once

#include "platform/forms/Form.h"

class Program;

class IntroScreen : public platform::Form {
public:
    explicit IntroScreen(Program& program);

protected:
    void onMouseDown(const platform::MouseEvent& e) override;
    void onMouseUp(const platform::MouseEvent& e) override;

    Program& program_;
};
