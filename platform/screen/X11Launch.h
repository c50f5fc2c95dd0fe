// A launch handed over by a later start, on X11: the window takes the focus with the launcher's startup id, and the
// launcher's feedback (a busy cursor, a task bar entry) ends.
#pragma once

#include <QByteArray>

class QWidget;

namespace platform {

// Asks the window manager to activate `window` for the launch `startupId`. Nothing off X11.
void activateForLaunch(QWidget& window, const QByteArray& startupId);
// Tells the launcher that the launch `startupId` is complete. Nothing off X11.
void endLaunch(const QByteArray& startupId);

} // namespace platform
