// The picture library: every picture a screen swaps in at run time, looked up by name and index.
#pragma once

#include "platform/Picture.h"

#include <QString>

class PictureLibrary {
public:
    PictureLibrary();

    // The library picture `name` (index -1 for a single picture); null when there is none.
    platform::PicturePtr get(const QString& name, int index = -1) const;
};

// A picture that belongs to one screen (a background, the logo, the chart grid, the assistant); null when unknown.
platform::PicturePtr screenPicture(const QString& name);
