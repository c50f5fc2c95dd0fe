// The packed pictures of one kind (library or screen), decoded on first use. Library pictures are kept, as screens
// swap them in and out all the time; a screen's own pictures go once nothing shows them.
#pragma once

#include "assets/pictures/PictureCatalogue.h"
#include "platform/pixels/Picture.h"

#include <QHash>
#include <memory>
#include <vector>

namespace pictures {

class PictureStore {
public:
    explicit PictureStore(bool library);

    platform::PicturePtr get(const QString& name, int index);

private:
    QHash<QString, PictureEntry> entries_; // by stem
    // One picture object per stem while anything holds it.
    QHash<QString, std::weak_ptr<const platform::Picture>> decoded_;
    bool keep_;
    std::vector<platform::PicturePtr> kept_;
};

} // namespace pictures
