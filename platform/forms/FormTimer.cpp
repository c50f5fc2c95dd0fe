// A form's timer registers with the form so that unloading the form stops it.
#include "platform/forms/FormTimer.h"

#include "platform/forms/Form.h"

#include <algorithm>

namespace platform {

FormTimer::FormTimer(Form& form, int intervalMs, std::function<void()> handler)
    : Timer(form.scheduler(), intervalMs, std::move(handler)), form_(form) {
    form_.timers_.push_back(this);
}

FormTimer::~FormTimer() {
    std::erase(form_.timers_, this);
}

} // namespace platform
