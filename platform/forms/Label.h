// A label control: one caption in a font and colour, transparent or on its back colour.
#pragma once

#include "platform/forms/Control.h"
#include "platform/pixels/Fonts.h"

#include <QColor>
#include <QFont>

namespace platform {

enum class Alignment { Left, Right, Center };

class Label final : public Control {
public:
    using Control::Control;

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font);
    QColor foreColor() const { return foreColor_; }
    void setForeColor(QColor color);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    // An auto-sized label fits its width and height to the caption.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);
    QColor backColor() const { return backColor_; }
    void setBackColor(QColor color);

    bool windowed() const override { return false; }
    void paint(Canvas& canvas) const override;

private:
    void fitToCaption();

    QString caption_;
    FontSpec font_;
    QFont qfont_ = makeFont(font_);
    QColor foreColor_ = Qt::black;
    QColor backColor_ = Qt::white;
    Alignment alignment_ = Alignment::Left;
    bool autoSize_ = false;
    bool transparent_ = true;
};

} // namespace platform
