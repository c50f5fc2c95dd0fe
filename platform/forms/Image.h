// An image control: shows a library picture at its top-left corner; without a picture it is an invisible hotspot.
#pragma once

#include "platform/forms/Control.h"
#include "platform/pixels/Picture.h"

namespace platform {

class Image final : public Control {
public:
    using Control::Control;

    const PicturePtr& picture() const { return picture_; }
    // Assigning a picture sizes the control to it, as an image that does not stretch does.
    void setPicture(const PicturePtr& picture);

    // A picture button lights up a little while the pointer is over it and it is enabled.
    bool hoverHighlight() const { return hoverHighlight_; }
    void setHoverHighlight(bool on) { hoverHighlight_ = on; }
    void setHovered(bool hovered);

    bool windowed() const override { return false; }
    void paint(Canvas& canvas) const override;
    bool coversOpaquely(const QRectF& area) const override;
    PicturePtr onlyPicture() const override;

private:
    bool lit() const { return hoverHighlight_ && hovered_ && enabled(); }

    PicturePtr picture_;
    bool hoverHighlight_ = false;
    bool hovered_ = false;
};

} // namespace platform
