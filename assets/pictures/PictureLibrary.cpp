// Until the artwork lands: no pictures.
#include "assets/pictures/PictureLibrary.h"

PictureLibrary::PictureLibrary() = default;

platform::PicturePtr PictureLibrary::get(const QString&, int) const {
    return nullptr;
}

platform::PicturePtr screenPicture(const QString&) {
    return nullptr;
}
