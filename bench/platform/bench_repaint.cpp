// Painting a 1024 x 768 form of 200 controls: the whole form, and the rectangle of one changed label.
#include "platform/clock/RandomSource.h"
#include "platform/clock/Scheduler.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormHost.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Runtime.h"
#include "platform/pixels/Canvas.h"
#include "platform/pixels/ScaledPictures.h"
#include "platform/services/Dialogs.h"
#include "platform/services/Display.h"
#include "platform/services/Sound.h"

#include <QPainter>
#include <benchmark/benchmark.h>

using namespace platform;

namespace {

// Each benchmark builds a form of 200 controls in rows of ten, then times drawing it through a
// Canvas into an image in memory. The full repaint passes the whole area, while the one-label case
// changes a caption and paints the rectangles the host gathered for it. The constructor ends by
// taking what the set-up invalidated, so that the first timed change is not charged for it.
struct Screen {
    Screen() {
        QImage background(1024, 768, QImage::Format_RGB32);
        background.fill(QColor(230, 236, 245));
        form.setPicture(std::make_shared<Picture>(QStringLiteral("bg"), -1, background));
        QImage tile(100, 40, QImage::Format_ARGB32);
        tile.fill(QColor(40, 120, 200, 220));
        auto tilePicture = std::make_shared<Picture>(QStringLiteral("tile"), -1, tile);
        for (int i = 0; i < 200; ++i) {
            // Fifteen units make one pixel: control 57 is in column 7 of row 5, at pixel 700, 190.
            const double x = (i % 10) * 100 * 15.0;
            const double y = (i / 10) * 38 * 15.0;
            // Of every four controls the first is a picture box, the third an image and the others
            // labels: 50 boxes, 50 images and 100 labels.
            if (i % 4 == 0) {
                auto box = std::make_unique<PictureBox>(form, QStringLiteral("box"), i);
                box->setScaleMode(ScaleMode::Pixels);
                box->move(x, y, 90 * 15, 30 * 15);
                box->setBackColor(Qt::black);
                controls.push_back(std::move(box));
            } else if (i % 2 == 0) {
                auto image = std::make_unique<Image>(form, QStringLiteral("img"), i);
                image->move(x, y);
                image->setPicture(tilePicture);
                controls.push_back(std::move(image));
            } else {
                auto label = std::make_unique<Label>(form, QStringLiteral("lbl"), i);
                label->move(x, y, 90 * 15, 18 * 15);
                label->setFont({QStringLiteral("Verdana"), 12, true, true});
                label->setAlignment(Alignment::Right);
                label->setCaption(QString::number(1000000 + i));
                // A borrowed pointer, taken before the move below hands the label to controls,
                // which owns it.
                labels.push_back(label.get());
                controls.push_back(std::move(label));
            }
        }
        form.show();
        host.takeInvalidated();
    }

    // The order of these members matters: runtime is built from the six objects above it, and form
    // from runtime. Destruction runs in reverse, so the controls go before the form they were made
    // on.
    VirtualScheduler scheduler;
    NullFormHost host;
    FixedDisplay display{{1024, 768}};
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    NullSound sound;
    Runtime runtime{scheduler, host, display, dialogs, random, sound};
    Form form{runtime, QStringLiteral("bench")};
    std::vector<std::unique_ptr<Control>> controls;
    std::vector<Label*> labels;
    QImage target{1024, 768, QImage::Format_RGB32};
    ScaledPictures pictures;

    void paint(const QRect& area) {
        QPainter p(&target);
        Canvas canvas(p, {}, pictures, area);
        form.paint(canvas);
    }
};

void BM_FullRepaint(benchmark::State& state) {
    Screen s;
    for (auto _ : state)
        s.paint(QRect(0, 0, 1024, 768));
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

void BM_OneLabelChange(benchmark::State& state) {
    Screen s;
    int n = 0;
    for (auto _ : state) {
        // Labels are the odd controls, so index 7 is control 15. The count gives each iteration a
        // new text.
        s.labels[7]->setCaption(QString::number(++n));
        for (const QRect& r : s.host.takeInvalidated())
            s.paint(r);
    }
}
BENCHMARK(BM_OneLabelChange)->Unit(benchmark::kMicrosecond);

} // namespace
