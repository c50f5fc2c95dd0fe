// The program's icon for the desktop: the logo's emblem, scalable and at the usual pixel sizes.
#pragma once

#include <QString>

// Writes `hicolor/scalable/apps/<name>.svg` and `hicolor/<n>x<n>/apps/<name>.png` for every usual size into
// `folder`, and `icons.qrc`, which lists the pixel sizes as `:/icons/<n>.png` for the window's own icon. False,
// with the reason printed, when a file cannot be written.
bool writeAppIcons(const QString& folder, const QString& name);
