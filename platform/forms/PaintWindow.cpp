// A form's window: the design, and bars that carry its edge on to the screen's edge.
#include "platform/forms/PaintWindow.h"

#include "platform/forms/Form.h"
#include "platform/pixels/Canvas.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace platform {

namespace {

// Where a bar pixel takes its colour from: the nearest pixel of the design.
QRect nearestInDesign(const QRect& bar, const QRect& design) {
    const auto clampTo = [](int v, int low, int high) { return std::clamp(v, low, high); };
    return QRect(
        QPoint(clampTo(bar.left(), design.left(), design.right()), clampTo(bar.top(), design.top(), design.bottom())),
        QPoint(clampTo(bar.right(), design.left(), design.right()),
               clampTo(bar.bottom(), design.top(), design.bottom())));
}

} // namespace

void paintWindow(Canvas& canvas, const Form& form, const QRect& device) {
    const QRect design = canvas.placement().designOnDevice();
    if (design.contains(device)) {
        form.paint(canvas);
        return;
    }
    if (device.intersects(design)) {
        canvas.clipToDevice(device & design);
        form.paint(canvas);
        canvas.unclip();
    }
    // The bars around the design carry its edge on to the screen's edge.
    for (const QRect& bar : QRegion(device) - design) {
        const QRect source = nearestInDesign(bar, design);
        QImage edge(source.size(), QImage::Format_RGB32);
        {
            QPainter painter(&edge);
            Canvas edgeCanvas(painter, canvas.placement(), canvas.pictures(), source, source.topLeft());
            form.paint(edgeCanvas);
        }
        canvas.drawStretched(bar, edge);
    }
}

} // namespace platform
