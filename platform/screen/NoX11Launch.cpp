// Builds without the X11 client library have no startup notification of their own.
#include "platform/screen/X11Launch.h"

namespace platform {

void activateForLaunch(QWidget&, const QByteArray&) {}
void endLaunch(const QByteArray&) {}

} // namespace platform
