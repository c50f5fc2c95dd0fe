// A form's window painted at the device's resolution, with bars beyond the design when the screen's shape differs.
#pragma once

class QRect;

namespace platform {

class Canvas;
class Form;

// Paints `device` of the window that shows `form` at `placement`; beyond the design the bars repeat its edge.
void paintWindow(Canvas& canvas, const Form& form, const QRect& device);

} // namespace platform
