// The one place where the font names the screens use map to fonts installed from Debian.
#pragma once

#include <QFont>
#include <QString>

namespace platform {

struct FontSpec {
    QString family; // as the screens name it: "Verdana", "Arial", "Arial Black", "宋体"
    double points = 9.0;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

// The installed font standing in for `spec`, sized in pixels of the 1024 x 768 design (96 pixels to the inch).
QFont makeFont(const FontSpec& spec);

} // namespace platform
