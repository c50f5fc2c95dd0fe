// The picture library over the pictures packed into the program.
#include "assets/pictures/PictureLibrary.h"

#include "assets/pictures/PictureStore.h"

PictureLibrary::PictureLibrary() : store_(std::make_unique<pictures::PictureStore>(true)) {}

PictureLibrary::~PictureLibrary() = default;

platform::PicturePtr PictureLibrary::get(const QString& name, int index) const {
    return store_->get(name, index);
}

platform::PicturePtr screenPicture(const QString& name) {
    static pictures::PictureStore screens(false);
    return screens.get(name, -1);
}
