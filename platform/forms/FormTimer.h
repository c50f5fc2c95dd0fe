// A timer control placed on a form: unloading the form stops it.
#pragma once

#include "platform/clock/Scheduler.h"

namespace platform {

class Form;

class FormTimer : public Timer {
public:
    FormTimer(Form& form, int intervalMs = 0, std::function<void()> handler = {});
    ~FormTimer();

private:
    Form& form_;
};

} // namespace platform
