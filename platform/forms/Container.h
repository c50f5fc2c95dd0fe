// Something that holds controls: a form or a picture box. Keeps the two layers of children in z-order.
#pragma once

#include <QPointF>
#include <vector>

class QRectF;

namespace platform {

// 15 twips to a pixel: the screens are designed at 1024 x 768 pixels, forms measure in twips.
inline constexpr int TwipsPerPixel = 15;

class Canvas;
class Control;
class Form;

class Container {
public:
    virtual ~Container() = default;

    virtual Form& form() = 0;
    // Units of this container per design pixel: TwipsPerPixel for twips, 1 for pixels.
    virtual double unitsPerPixel() const = 0;
    // Where this container's origin lies, in design pixels of the form.
    virtual QPointF originPx() const = 0;

    // The control this container is, for a picture box; null for the form.
    virtual const Control* asControl() const { return nullptr; }

    // Children in z-order, back to front.
    const std::vector<Control*>& children() const { return children_; }

    // The topmost visible child that paints every pixel of `area` (design pixels) opaquely: nothing beneath it
    // shows there. Null when there is none.
    const Control* opaqueCover(const QRectF& area) const;
    // Paints the children, graphical layer first, each layer back to front; from `cover` (see opaqueCover) up only.
    void paintChildren(Canvas& canvas, const Control* cover = nullptr) const;
    // The topmost visible child under `px` (design pixels) that takes the mouse, searching into picture boxes.
    Control* childAt(QPointF px) const;

private:
    friend class Control;
    void add(Control* control);
    void remove(Control* control);
    void raise(Control* control);

    std::vector<Control*> children_;
};

} // namespace platform
