// The picture library: every picture a screen swaps in at run time, looked up by name and index.
#pragma once

#include "platform/pixels/Picture.h"

#include <QString>
#include <memory>

namespace pictures {
class PictureStore;
}

class PictureLibrary {
public:
    PictureLibrary();
    ~PictureLibrary();
    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

    // The library picture `name` (index -1 for a single picture); null when there is none. The same name and
    // index give the same picture object every time, so callers may compare pictures by identity.
    platform::PicturePtr get(const QString& name, int index = -1) const;

private:
    std::unique_ptr<pictures::PictureStore> store_;
};

// A picture that belongs to one screen (a background, the logo, the chart grid, the assistant); null when unknown.
// One picture object per name while anything holds it: the logo and welcome backgrounds go with their screens.
platform::PicturePtr screenPicture(const QString& name);
