// The packed pictures of one kind (library or screen), decoded on first use and kept.
#pragma once

#include "assets/pictures/PictureCatalogue.h"
#include "platform/Picture.h"

#include <QHash>

namespace pictures {

class PictureStore {
public:
    explicit PictureStore(bool library);

    platform::PicturePtr get(const QString& name, int index);

private:
    QHash<QString, PictureEntry> entries_; // by stem
    QHash<QString, platform::PicturePtr> decoded_;
};

} // namespace pictures
