// Painting: layers in z-order, repaint of changed rectangles only, picture box surfaces.
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/PaintWindow.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Runtime.h"
#include "platform/pixels/Blend.h"
#include "platform/pixels/Canvas.h"
#include "platform/pixels/ScaledPictures.h"
#include "platform/screen/LayerScreen.h"
#include "platform/screen/Presenter.h"
#include "support/TestRuntime.h"

#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace platform;

// How the presenter may draw on a test's window: into it directly, with what it shows readable back or covered;
// drawing parts of pictures it keeps, as X11 does; or with a layer over a sliding picture's box, as on Wayland.
enum class Drawn { Directly, Covered, FromKept, Layered };
Q_DECLARE_METATYPE(Drawn)

namespace {

PicturePtr solid(QColor color, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return std::make_shared<Picture>(QStringLiteral("solid"), -1, image);
}

QImage render(const Form& form) {
    QImage out(Form::DesignWidth, Form::DesignHeight, QImage::Format_RGB32);
    QPainter p(&out);
    ScaledPictures pictures;
    Canvas canvas(p, {}, pictures, out.rect());
    form.paint(canvas);
    return out;
}

// A picture whose every pixel differs from its neighbours, so that a part drawn out of place shows.
PicturePtr pattern(QSize size, bool alpha = false) {
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(x * 7 % 256, y * 13 % 256, (x + y) * 5 % 256, alpha ? (x * 3 + y) % 256 : 255));
    }
    return std::make_shared<Picture>(QStringLiteral("pattern"), -1, image);
}

// `picture` with the pixels of `patch` changed, as the other phase of a blinking picture.
PicturePtr blinkOf(const PicturePtr& picture, QRect patch) {
    QImage image = picture->image();
    for (int y = patch.top(); y <= patch.bottom(); ++y) {
        for (int x = patch.left(); x <= patch.right(); ++x)
            image.setPixel(x, y, ~image.pixel(x, y));
    }
    return std::make_shared<Picture>(QStringLiteral("blink"), -1, image);
}

// `picture` with `columns` of one plain colour, as the gaps of a slogan.
PicturePtr withGap(const PicturePtr& picture, int first, int last) {
    QImage image = picture->image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = first; x <= last; ++x)
            image.setPixel(x, y, qRgb(20, 40, 60));
    }
    return std::make_shared<Picture>(QStringLiteral("gap"), -1, image);
}

// The largest difference of one colour channel between two images of the same size.
int largestDifference(const QImage& a, const QImage& b) {
    if (a == b)
        return 0;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// A form's window of `device` pixels, with an image standing in for the display: drawn whole once, then only
// what changed, through the presenter, which puts images into it and copies within it. Layered, the image stands
// for the toolkit's window alone, and a sliding picture's box gets a real layer above it, as on Wayland.
class Screen final : public FormHost, public PresentedWindow, public DirectScreen {
public:
    explicit Screen(QSize device, Drawn drawn = Drawn::Directly)
        : placement_(Placement::fitting(device)), image_(device, QImage::Format_RGB32),
          readable_(drawn != Drawn::Covered), keeps_(drawn == Drawn::FromKept),
          presenter_(*this, drawn == Drawn::Layered ? nullptr : this, pictures_) {
        window_.setGeometry(QRect(QPoint(), device));
        if (drawn == Drawn::Layered)
            window_.show();
    }

    void setForm(const Form& form) { form_ = &form; }
    const QImage& full() {
        render(image_, {});
        return image_;
    }
    const QImage& presented() {
        presenter_.present();
        if (!layer_)
            return image_;
        // The layer's expose comes through the event loop.
        QCoreApplication::processEvents();
        // What the player sees: the layer over the window.
        shown_ = image_;
        QPainter(&shown_).drawImage(layerArea_.topLeft(),
                                    QGuiApplication::primaryScreen()->grabWindow(layer_->winId()).toImage());
        return shown_;
    }
    bool layered() const { return layer_; }

    int copies = 0;
    // Parts of kept pictures drawn.
    int parts = 0;
    // Parts drawn from the form for the presenter.
    mutable int drawn = 0;

    // FormHost: the form's changes go to the presenter.
    void show(Form&) override {}
    void close(Form&) override {}
    void setWindowState(Form&, WindowState) override {}
    void activate(Form&) override {}
    bool isForeground(const Form&) const override { return true; }
    void invalidate(Form&, const QRect& designRect) override { presenter_.invalidate(designRect); }
    void lookChanged(Form&, const Control& control, const QRect& designRect) override {
        presenter_.lookChanged(control, designRect);
    }
    void moved(Form&, const Control& control, const QRectF& before, const QRectF& was) override {
        presenter_.moved(control, before, was);
    }
    void cursorChanged(Form&) override {}
    void presentationChanged() override {}
    double surfaceScale() const override { return placement_.scale; }

    // PresentedWindow
    Placement placement() const override { return placement_; }
    bool onScreen() const override { return true; }
    void render(QImage& image, QPoint origin) const override {
        ++drawn;
        QPainter p(&image);
        const QRect device(origin, image.size());
        Canvas canvas(p, placement_, pictures_, device, origin);
        paintWindow(canvas, *form_, device);
    }
    QRect bounds() const override { return image_.rect(); }
    // As the toolkit repaints: on the window itself, clipped to the rectangle.
    void repaintLater(const QRect& device) override {
        QPainter p(&image_);
        Canvas canvas(p, placement_, pictures_, device);
        paintWindow(canvas, *form_, device);
        presenter_.painted(device);
    }
    std::unique_ptr<DirectScreen> openLayer(const QRect& device) override {
        auto layer = openLayerScreen(window_, device);
        layer_ = dynamic_cast<QWindow*>(layer.get());
        layerArea_ = layer->area();
        return layer;
    }

    // DirectScreen
    QRect area() const override { return image_.rect(); }
    bool readable() const override { return readable_; }
    void copy(const QRect& source, QPoint delta) override {
        ++copies;
        const QImage moving = image_.copy(source);
        QPainter(&image_).drawImage(source.topLeft() + delta, moving);
    }
    void put(QPoint at, const QImage& image) override { QPainter(&image_).drawImage(at, image); }
    bool putPart(QPoint at, const QImage& picture, const QRect& part, const QImage& overlay, QColor bare) override {
        if (!keeps_)
            return false;
        ++parts;
        QImage piece(part.size(), QImage::Format_RGB32);
        piece.fill(bare);
        const QRect inPicture = part & picture.rect();
        QPainter(&piece).drawImage(inPicture.topLeft() - part.topLeft(), picture.copy(inPicture));
        if (!overlay.isNull())
            layOver(piece, overlay);
        put(at, piece);
        return true;
    }
    bool keepsPictures() const override { return keeps_; }
    void flush() override {}
    // Small enough that a whole-form repaint goes through the toolkit's path.
    int largestPut() const override { return 1 << 16; }

private:
    const Form* form_ = nullptr;
    Placement placement_;
    QImage image_;
    bool readable_;
    bool keeps_;
    mutable ScaledPictures pictures_;
    QWindow window_;
    QWindow* layer_ = nullptr;
    QRect layerArea_;
    QImage shown_;
    Presenter presenter_;
};

} // namespace

class TstPainting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowedControlsLieAboveGraphicalOnes();
    void onlyChangedRectanglesRepaint();
    void pictureBoxSurfaceKeepsDrawing();
    void pictureBoxShowsTheSameWhenItsSurfaceIsMadeLate();
    void slideCopiesOnlyWhatNothingCovers();
    void pictureOutsideItsBoxDrawsNothing();
    void edgeFadeBlendsChildrenIntoTheBackColour();
    void blinkingPictureRepaintsOnlyWhereItsPhasesDiffer();
    void repaintingWhatChangedEqualsRepaintingAll_data();
    void repaintingWhatChangedEqualsRepaintingAll();
    void statesThatComeBackAreNotDrawnAgain_data();
    void statesThatComeBackAreNotDrawnAgain();
};

void TstPainting::windowedControlsLieAboveGraphicalOnes() {
    TestRuntime t;
    Form form(t.runtime, QStringLiteral("f"));
    PictureBox box(form, QStringLiteral("box"));
    box.move(0, 0, 1500, 1500);
    box.setBackColor(Qt::blue);
    Image red(form, QStringLiteral("red")); // created later, still below: it is graphical
    red.move(750, 750);
    red.setPicture(solid(Qt::red, {100, 100}));
    Image green(form, QStringLiteral("green"));
    green.move(750, 750);
    green.setPicture(solid(Qt::green, {100, 100}));
    form.show();

    QImage image = render(form);
    QCOMPARE(image.pixelColor(60, 60), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(120, 120), QColor(Qt::green));
    red.bringToFront();
    QCOMPARE(render(form).pixelColor(120, 120), QColor(Qt::red));
}

void TstPainting::onlyChangedRectanglesRepaint() {
    TestRuntime t;
    Form form(t.runtime, QStringLiteral("f"));
    Label label(form, QStringLiteral("l"));
    label.move(150, 300, 1500, 300);
    label.setCaption(QStringLiteral("5000"));
    form.show();
    t.host.takeInvalidated();

    label.setCaption(QStringLiteral("5000"));
    label.setForeColor(Qt::black);
    label.setVisible(true);
    label.move(150, 300);
    QVERIFY(t.host.takeInvalidated().isEmpty());

    label.setCaption(QStringLiteral("5010"));
    QCOMPARE(t.host.takeInvalidated(), QRegion(10, 20, 100, 20));
    label.setLeft(300);
    QCOMPARE(t.host.takeInvalidated(), QRegion(10, 20, 110, 20));
}

void TstPainting::pictureBoxSurfaceKeepsDrawing() {
    TestRuntime t;
    Form form(t.runtime, QStringLiteral("f"));
    PictureBox chart(form, QStringLiteral("chart"));
    chart.setScaleMode(ScaleMode::Pixels);
    chart.move(0, 0, 1500, 1500);
    chart.setPicture(solid(Qt::black, {100, 100}));
    form.show();

    chart.setDrawWidth(2);
    chart.line(0, 50, 99, 50, Qt::red);
    QCOMPARE(chart.surface().pixelColor(50, 50), QColor(Qt::red));
    QCOMPARE(render(form).pixelColor(50, 50), QColor(Qt::red));
    chart.cls();
    QCOMPARE(chart.surface().pixelColor(50, 50), QColor(Qt::black));

    chart.setFontSize(10);
    const double w = chart.textWidth(QStringLiteral("↑"));
    QVERIFY(w > 3 && w < 20);
    QVERIFY(chart.textHeight(QStringLiteral("↑")) > 8);
}

// A box's surface is made when first used; what the box shows does not depend on when that was.
void TstPainting::pictureBoxShowsTheSameWhenItsSurfaceIsMadeLate() {
    const PicturePtr first = pattern({90, 60});
    const PicturePtr second = pattern({70, 80});
    const struct {
        const char* name;
        std::function<void(PictureBox&)> change;
    } changes[] = {
        {"cleared with a picture", [&](PictureBox& box) { box.setPicture(first); }},
        {"resized after", [](PictureBox& box) { box.move(300, 450, 1200, 900); }},
        {"another picture", [&](PictureBox& box) { box.setPicture(second); }},
        {"another back colour", [](PictureBox& box) { box.setBackColor(Qt::blue); }},
        {"a line", [](PictureBox& box) { box.line(0, 10, 60, 70, Qt::red); }},
        {"cleared again", [](PictureBox& box) { box.cls(); }},
        {"another line", [](PictureBox& box) { box.line(0, 10, 60, 70, Qt::red); }},
        {"released", [](PictureBox& box) { box.releaseSurface(); }},
        {"shown", [](PictureBox& box) { box.setVisible(true); }},
    };
    for (const QSize device : {QSize(1024, 768), QSize(1920, 1080)}) {
        TestRuntime t;
        // The same changes on two boxes: one has its surface made after each, the other only when painted.
        Screen screens[] = {Screen(device), Screen(device)};
        std::vector<std::unique_ptr<Runtime>> runtimes;
        std::vector<std::unique_ptr<Form>> forms;
        std::vector<std::unique_ptr<PictureBox>> boxes;
        for (Screen& screen : screens) {
            runtimes.push_back(std::make_unique<Runtime>(t.scheduler, screen, t.display, t.dialogs, t.random, t.sound));
            forms.push_back(std::make_unique<Form>(*runtimes.back(), QStringLiteral("f")));
            forms.back()->setBackColor(Qt::green);
            screen.setForm(*forms.back());
            boxes.push_back(std::make_unique<PictureBox>(*forms.back(), QStringLiteral("box")));
            boxes.back()->setScaleMode(ScaleMode::Pixels);
            boxes.back()->move(150, 300, 1500, 1050);
            boxes.back()->setVisible(false);
            forms.back()->show();
        }
        for (const auto& step : changes) {
            for (auto& box : boxes)
                step.change(*box);
            boxes[0]->surface();
            QVERIFY2(screens[0].full() == screens[1].full(), step.name);
        }
        // The box at (20, 30) shows its back colour and its last picture, and the line went with the surface.
        if (device == QSize(1024, 768)) {
            QCOMPARE(screens[1].full().pixelColor(50, 45), second->image().pixelColor(30, 15));
            QCOMPARE(screens[1].full().pixelColor(50, 70), second->image().pixelColor(30, 40));
            QCOMPARE(screens[1].full().pixelColor(95, 45), QColor(Qt::blue));
        }
    }
}

void TstPainting::slideCopiesOnlyWhatNothingCovers() {
    TestRuntime t;
    Screen screen({1024, 768});
    Runtime runtime{t.scheduler, screen, t.display, t.dialogs, t.random, t.sound};
    Form form(runtime, QStringLiteral("f"));
    screen.setForm(form);
    PictureBox ticker(form, QStringLiteral("ticker"));
    ticker.move(150, 1500, 1500, 375); // 100 x 25 pixels at (10, 100)
    Image strip(ticker, QStringLiteral("strip"));
    strip.setPicture(solid(Qt::blue, {300, 25}));
    PictureBox over(form, QStringLiteral("over"));
    over.move(450, 1530, 75, 75);
    form.show();
    screen.full();
    screen.presented();

    // However the cover comes and goes, the strip sees it.
    const struct {
        std::function<void()> coverChange;
        bool covered;
    } steps[] = {
        {[] {}, true},
        {[&] { over.setVisible(false); }, false},
        {[&] { over.setVisible(true); }, true},
        {[&] { over.move(3000, 1530); }, false},
        {[&] { over.move(450, 1530); }, true},
        {[&] { ticker.bringToFront(); }, false},
        {[&] { over.bringToFront(); }, true},
    };
    for (const auto& step : steps) {
        step.coverChange();
        screen.presented();
        const int before = screen.copies;
        strip.setLeft(strip.left() - 15);
        screen.presented();
        QCOMPARE(screen.copies, before + (step.covered ? 0 : 1));
    }
}

void TstPainting::pictureOutsideItsBoxDrawsNothing() {
    TestRuntime t;
    // Scaled and centred, with bars beside the design.
    Screen screen({1920, 1080});
    Runtime runtime{t.scheduler, screen, t.display, t.dialogs, t.random, t.sound};
    Form form(runtime, QStringLiteral("f"));
    screen.setForm(form);
    PictureBox box(form, QStringLiteral("box"));
    box.move(150, 1500, 1500, 375);
    Image strip(box, QStringLiteral("strip"));
    strip.setPicture(solid(Qt::blue, {300, 25}));
    strip.move(3000, 0); // past the box's right edge
    form.show();
    screen.full();
    screen.presented();
    const int drawnBefore = screen.drawn;

    // A ticker's strip that starts again from beyond its box.
    strip.move(4500, 0);
    screen.presented();
    QCOMPARE(screen.drawn, drawnBefore);
}

void TstPainting::edgeFadeBlendsChildrenIntoTheBackColour() {
    TestRuntime t;
    Form form(t.runtime, QStringLiteral("f"));
    PictureBox ticker(form, QStringLiteral("ticker"));
    ticker.move(150, 1500, 1500, 375); // 100 x 25 pixels at (10, 100)
    ticker.setBackColor(Qt::blue);
    Image strip(ticker, QStringLiteral("strip"));
    strip.setPicture(solid(Qt::red, {100, 25}));
    ticker.setEdgeFade(20);
    form.show();

    const QImage image = render(form);
    // Each end is the back colour at the box's edge and the strip where the end meets the middle.
    for (const int outer : {10, 109}) {
        QVERIFY(qBlue(image.pixel(outer, 110)) > 240 && qRed(image.pixel(outer, 110)) < 15);
        const int mid = outer < 50 ? 20 : 99;
        QVERIFY(qAbs(qRed(image.pixel(mid, 110)) - 128) < 30);
    }
    QCOMPARE(image.pixelColor(60, 110), QColor(Qt::red));
    QCOMPARE(ticker.plainRect(), QRectF(30, 100, 60, 25));
}

void TstPainting::blinkingPictureRepaintsOnlyWhereItsPhasesDiffer() {
    TestRuntime t;
    Form form(t.runtime, QStringLiteral("f"));
    Image tip(form, QStringLiteral("tip"));
    tip.move(150, 300);
    const PicturePtr lit = pattern({40, 30}, true);
    const PicturePtr dim = blinkOf(lit, {10, 12, 5, 4});
    tip.setPicture(lit);
    form.show();
    t.host.takeInvalidated();

    for (const PicturePtr& phase : {dim, lit, dim}) {
        tip.setPicture(phase);
        // The patch at (20, 32), one pixel more around it.
        QCOMPARE(t.host.takeInvalidated(), QRegion(19, 31, 7, 6));
    }
    tip.setPicture(pattern({41, 30}));
    QCOMPARE(t.host.takeInvalidated(), QRegion(10, 20, 41, 30));
}

enum class Change {
    StripSlides,
    UncoveredStripSlides,
    UncoveredStripSlidesTwiceInAFrame,
    StripSlidesOverTheWholeBox,
    StripWraps,
    CoverMovesAway,
    CoverShowsAsStripSlides,
    BoxHides,
    LabelBeneathChanges,
    LabelBehindGlassChanges,
    ShapeSlidesDiagonally,
    ShapeBlinks,
    LineDrawnOnABox,
    EdgeSlides,
    LargePictureChanges,
    FadedStripSlidesAcross,
    FadedStripLeavesLeft,
    FadedStripEntersRight,
    FadedGapLeavesAnEnd,
    FadedStripEntersLeftEnd,
    FadedStripEntersOverADrawing,
    FadedStripEntersAsItsBoxIsDrawnOn
};
Q_DECLARE_METATYPE(Change)

void TstPainting::repaintingWhatChangedEqualsRepaintingAll_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QSize>("device");
    QTest::addColumn<Drawn>("drawn");
    QTest::addColumn<int>("copies");
    // At a scale of 1, at 1.40625 and at 1 with bars beside the design.
    for (const QSize device : {QSize(1024, 768), QSize(1920, 1080), QSize(1366, 768)}) {
        const QByteArray at = ' ' + QByteArray::number(device.width()) + 'x' + QByteArray::number(device.height());
        const auto row = [&](const char* name) -> QTestData& { return QTest::newRow((name + at).constData()); };
        // The strip's pixels move on screen unless the screen cannot be read back (something covers the window);
        // a second slide in one frame copies what the first left on screen.
        row("uncovered strip slides") << Change::UncoveredStripSlides << device << Drawn::Directly << 3;
        row("uncovered strip slides, window covered") << Change::UncoveredStripSlides << device << Drawn::Covered << 0;
        row("uncovered strip slides twice in a frame")
            << Change::UncoveredStripSlidesTwiceInAFrame << device << Drawn::Directly << 6;
        row("strip slides") << Change::StripSlides << device << Drawn::Directly << 0;
        row("strip slides over the whole box") << Change::StripSlidesOverTheWholeBox << device << Drawn::Directly << 0;
        row("strip wraps") << Change::StripWraps << device << Drawn::Directly << 0;
        row("cover moves away") << Change::CoverMovesAway << device << Drawn::Directly << 0;
        // Copied until the cover shows, as what a slide learnt of the form holds only until the form changes.
        row("cover shows as the strip slides") << Change::CoverShowsAsStripSlides << device << Drawn::Directly << 2;
        row("box hides") << Change::BoxHides << device << Drawn::Directly << 0;
        row("label beneath changes") << Change::LabelBeneathChanges << device << Drawn::Directly << 0;
        row("label behind glass changes") << Change::LabelBehindGlassChanges << device << Drawn::Directly << 0;
        row("shape slides diagonally") << Change::ShapeSlidesDiagonally << device << Drawn::Directly << 0;
        row("shape blinks") << Change::ShapeBlinks << device << Drawn::Directly << 0;
        row("line drawn on a box") << Change::LineDrawnOnABox << device << Drawn::Directly << 0;
        // Its pixels move on screen too, unless bars beside the design repeat them.
        row("picture slides at the design's edge")
            << Change::EdgeSlides << device << Drawn::Directly << (device == QSize(1024, 768) ? 3 : 0);
        // More pixels than one put takes: it goes out in bands.
        row("large picture changes") << Change::LargePictureChanges << device << Drawn::Directly << 0;
        // Within a box with faded ends only what lies between the ends moves on screen; the ends blend anew.
        row("faded strip slides across the box") << Change::FadedStripSlidesAcross << device << Drawn::Directly << 3;
        row("faded strip leaves through the left end")
            << Change::FadedStripLeavesLeft << device << Drawn::Directly << 0;
        row("faded strip enters through the right end")
            << Change::FadedStripEntersRight << device << Drawn::Directly << 0;
        // An end that shows the same pixels is not sent again; the first that differ are.
        row("faded strip's gap leaves its left end") << Change::FadedGapLeavesAnEnd << device << Drawn::Directly << 3;
        row("faded strip's start enters the left end")
            << Change::FadedStripEntersLeftEnd << device << Drawn::Directly << 3;
        // Where the box shows a drawing, the strip's start in its end is drawn from the form.
        row("faded strip enters over a drawing")
            << Change::FadedStripEntersOverADrawing << device << Drawn::Directly << 0;
        // Drawn on while the strip slides, the end is no longer bare: from then on it is drawn from the form.
        row("faded strip enters as its box is drawn on")
            << Change::FadedStripEntersAsItsBoxIsDrawnOn << device << Drawn::Directly << 0;
        // Where the screen keeps the strip, all that shows of it is drawn from there, whatever the window showed.
        row("from kept, uncovered strip slides") << Change::UncoveredStripSlides << device << Drawn::FromKept << 0;
        row("from kept, uncovered strip slides twice in a frame")
            << Change::UncoveredStripSlidesTwiceInAFrame << device << Drawn::FromKept << 0;
        row("from kept, cover shows as the strip slides")
            << Change::CoverShowsAsStripSlides << device << Drawn::FromKept << 0;
        if (device == QSize(1024, 768))
            row("from kept, picture slides at the design's edge")
                << Change::EdgeSlides << device << Drawn::FromKept << 0;
        row("from kept, faded strip slides across the box")
            << Change::FadedStripSlidesAcross << device << Drawn::FromKept << 0;
        row("from kept, faded strip's gap leaves its left end")
            << Change::FadedGapLeavesAnEnd << device << Drawn::FromKept << 0;
        // With a layer over the ticker's box, as on Wayland: the window itself copies nothing.
        row("layered, uncovered strip slides") << Change::UncoveredStripSlides << device << Drawn::Layered << 0;
        row("layered, uncovered strip slides twice in a frame")
            << Change::UncoveredStripSlidesTwiceInAFrame << device << Drawn::Layered << 0;
        row("layered, strip slides") << Change::StripSlides << device << Drawn::Layered << 0;
        row("layered, strip wraps") << Change::StripWraps << device << Drawn::Layered << 0;
        row("layered, cover moves away") << Change::CoverMovesAway << device << Drawn::Layered << 0;
        row("layered, box hides") << Change::BoxHides << device << Drawn::Layered << 0;
        row("layered, label beneath changes") << Change::LabelBeneathChanges << device << Drawn::Layered << 0;
        row("layered, faded strip slides across the box")
            << Change::FadedStripSlidesAcross << device << Drawn::Layered << 0;
    }
}

// The shortcuts of a small repaint (a box that hides what lies beneath it, only the shown part of a picture, one
// rectangle for a slide, pixels moved on screen) must leave exactly the pixels a whole repaint gives.
void TstPainting::repaintingWhatChangedEqualsRepaintingAll() {
    QFETCH(Change, change);
    QFETCH(QSize, device);
    QFETCH(Drawn, drawn);
    QFETCH(int, copies);
    TestRuntime t;
    Screen screen(device, drawn);
    Runtime runtime{t.scheduler, screen, t.display, t.dialogs, t.random, t.sound};
    Form form(runtime, QStringLiteral("f"));
    screen.setForm(form);
    form.setPicture(pattern({1024, 768}));
    Label beneath(form, QStringLiteral("beneath"));
    beneath.move(0, 1440, 3000, 450);
    beneath.setCaption(QStringLiteral("beneath the ticker"));
    Label behindGlass(form, QStringLiteral("behindGlass"));
    behindGlass.move(600 * 15, 100 * 15, 1500, 300);
    Image glass(form, QStringLiteral("glass")); // translucent, over the whole label
    glass.move(580 * 15, 90 * 15);
    glass.setPicture(pattern({150, 60}, true));
    Image shape(form, QStringLiteral("shape"));
    shape.move(300 * 15, 300 * 15);
    const PicturePtr shapePicture = pattern({40, 30}, true);
    shape.setPicture(shapePicture);
    Image edge(form, QStringLiteral("edge")); // at the design's left edge: the bars beside it follow
    edge.move(-15 * 20, 400 * 15);
    edge.setPicture(pattern({30, 30}));
    Image large(form, QStringLiteral("large"));
    large.move(400 * 15, 350 * 15);
    const PicturePtr largePicture = pattern({300, 250});
    const PicturePtr largeOther = blinkOf(largePicture, {0, 0, 300, 250});
    large.setPicture(largePicture);
    PictureBox ticker(form, QStringLiteral("ticker"));
    ticker.move(150, 1500, 1500, 375); // 100 x 25 pixels at (10, 100)
    ticker.setBackColor(Qt::darkBlue);
    Image strip(ticker, QStringLiteral("strip"));
    strip.setPicture(pattern({300, 25}));
    strip.move(1200, 0);
    PictureBox cover(form, QStringLiteral("cover")); // above the ticker's right end
    cover.move(1350, 1425, 600, 300);
    cover.setBackColor(Qt::darkRed);
    const bool faded = change >= Change::FadedStripSlidesAcross;
    if (faded) {
        ticker.setEdgeFade(20);
        // Over the whole box, its end, its start in the right end, its gap filling the left end until the last step,
        // its start at the left end, or its start in the right end over a line drawn there, before or meanwhile.
        const double starts[] = {-1500, -279 * 15, 85 * 15, -137 * 15, 21 * 15, 85 * 15, 85 * 15};
        strip.setLeft(starts[int(change) - int(Change::FadedStripSlidesAcross)]);
        if (change == Change::FadedGapLeavesAnEnd)
            strip.setPicture(withGap(strip.picture(), 100, 159));
        if (change == Change::FadedStripEntersOverADrawing)
            ticker.line(1230, 0, 1470, 375, Qt::yellow);
    }
    cover.setVisible(change != Change::UncoveredStripSlides && change != Change::UncoveredStripSlidesTwiceInAFrame &&
                     change != Change::CoverShowsAsStripSlides && !faded);
    form.show();

    screen.full();
    screen.presented();
    // A slide first, which gives the ticker's box its layer where the window has one.
    strip.setLeft(strip.left() - 15);
    screen.presented();
    QCOMPARE(screen.layered(), drawn == Drawn::Layered);
    screen.copies = 0;
    screen.drawn = 0;
    for (int step = 0; step < 3; ++step) {
        switch (change) {
        case Change::StripSlides:
        case Change::UncoveredStripSlides:
        case Change::FadedStripSlidesAcross:
        case Change::FadedStripLeavesLeft:
        case Change::FadedStripEntersRight:
        case Change::FadedGapLeavesAnEnd:
        case Change::FadedStripEntersLeftEnd:
        case Change::FadedStripEntersOverADrawing:
            strip.setLeft(strip.left() - 15);
            break;
        case Change::FadedStripEntersAsItsBoxIsDrawnOn:
            strip.setLeft(strip.left() - 15);
            if (step == 1)
                ticker.line(1210, 0, 1210, 375, Qt::yellow); // where the right end is still bare
            break;
        case Change::CoverShowsAsStripSlides:
            strip.setLeft(strip.left() - 15);
            cover.setVisible(step >= 1);
            break;
        case Change::UncoveredStripSlidesTwiceInAFrame:
            strip.setLeft(strip.left() - 15);
            strip.setLeft(strip.left() - 30);
            break;
        case Change::StripSlidesOverTheWholeBox:
            strip.setLeft(-1500 - 15 * step);
            break;
        case Change::StripWraps:
            strip.setLeft(step % 2 ? -3000 : 1200);
            break;
        case Change::CoverMovesAway:
            cover.setTop(cover.top() + 150);
            break;
        case Change::BoxHides:
            ticker.setVisible(step % 2 != 0);
            break;
        case Change::LabelBehindGlassChanges:
            behindGlass.setCaption(QString::number(step * 7654321));
            break;
        case Change::LabelBeneathChanges:
            beneath.setCaption(QString::number(step * 1234567));
            break;
        case Change::LargePictureChanges:
            large.setPicture(step % 2 ? largePicture : largeOther);
            break;
        case Change::ShapeSlidesDiagonally:
            shape.move(shape.left() + 45, shape.top() + 30);
            break;
        case Change::LineDrawnOnABox:
            cover.setDrawWidth(3);
            cover.line(30 + 150 * step, 60, 90 + 150 * step, 240 - 60 * step, Qt::yellow);
            break;
        case Change::EdgeSlides:
            edge.setLeft(edge.left() + 15);
            break;
        case Change::ShapeBlinks:
            shape.setPicture(step % 2 ? shapePicture : blinkOf(shapePicture, {10, 12, 5, 4}));
            break;
        }
        const QImage& partly = screen.presented();
        Screen whole(device);
        whole.setForm(form);
        QCOMPARE(largestDifference(partly, whole.full()), 0);
    }
    QCOMPARE(screen.copies, copies);
    if (drawn == Drawn::FromKept)
        QVERIFY(screen.parts > 0);
    // A box with faded ends and nothing but its back colour behind the strip shows it without drawing the form, in
    // the ends too, where the strip leaves them bare.
    if (faded)
        QCOMPARE(screen.drawn == 0,
                 change != Change::FadedStripEntersOverADrawing && change != Change::FadedStripEntersAsItsBoxIsDrawnOn);
}

enum class Cycle {
    HandPokes,
    TipBlinks,
    HandPokesAndTipBlinks,
    TipAndHandFlashOff,
    TipAndHandBlinkOut,
    LabelBeneathChanges,
    TipHides,
    ShapeMovesIn
};
Q_DECLARE_METATYPE(Cycle)

void TstPainting::statesThatComeBackAreNotDrawnAgain_data() {
    QTest::addColumn<Cycle>("cycle");
    QTest::addColumn<QSize>("device");
    QTest::addColumn<bool>("drawnAgain");
    for (const QSize device : {QSize(1024, 768), QSize(1920, 1080)}) {
        const QByteArray at = ' ' + QByteArray::number(device.width()) + 'x' + QByteArray::number(device.height());
        const auto row = [&](const char* name) -> QTestData& { return QTest::newRow((name + at).constData()); };
        row("hand pokes") << Cycle::HandPokes << device << false;
        row("tip blinks") << Cycle::TipBlinks << device << false;
        row("hand pokes and tip blinks") << Cycle::HandPokesAndTipBlinks << device << false;
        // Hidden for a moment and shown again, as the idle tip does when it starts over: the states come back.
        row("tip and hand flash off") << Cycle::TipAndHandFlashOff << device << false;
        // Hidden comes back as any other state, while nothing else there changes.
        row("tip and hand blink out") << Cycle::TipAndHandBlinkOut << device << false;
        // Anything else changing where they are is drawn: what was kept is out of date.
        row("label beneath changes") << Cycle::LabelBeneathChanges << device << true;
        row("tip hides") << Cycle::TipHides << device << true;
        row("shape moves in") << Cycle::ShapeMovesIn << device << true;
    }
}

// A hand poking to and fro over a blinking tip: once both of its states have been drawn twice, they are put as
// kept, and what is put is what a whole repaint gives, whatever else changes there.
void TstPainting::statesThatComeBackAreNotDrawnAgain() {
    QFETCH(Cycle, cycle);
    QFETCH(QSize, device);
    QFETCH(bool, drawnAgain);
    TestRuntime t;
    Screen screen(device);
    Runtime runtime{t.scheduler, screen, t.display, t.dialogs, t.random, t.sound};
    Form form(runtime, QStringLiteral("f"));
    screen.setForm(form);
    form.setPicture(pattern({1024, 768}));
    Label beneath(form, QStringLiteral("beneath"));
    beneath.move(190 * 15, 190 * 15, 1500, 450);
    beneath.setCaption(QStringLiteral("beneath"));
    beneath.setTransparent(false);
    Image tip(form, QStringLiteral("tip"));
    tip.move(200 * 15, 200 * 15);
    const PicturePtr lit = pattern({60, 40}, true);
    const PicturePtr dim = blinkOf(lit, {10, 12, 25, 8});
    tip.setPicture(lit);
    Image hand(form, QStringLiteral("hand"));
    hand.move(240 * 15, 215 * 15);
    hand.setPicture(pattern({30, 30}, true));
    Image visitor(form, QStringLiteral("visitor"));
    visitor.move(600 * 15, 600 * 15);
    visitor.setPicture(pattern({20, 20}, true));
    form.show();
    screen.full();
    screen.presented();

    const bool pokes = cycle != Cycle::TipBlinks && cycle != Cycle::TipAndHandBlinkOut;
    const bool blinks =
        cycle == Cycle::TipBlinks || cycle == Cycle::HandPokesAndTipBlinks || cycle == Cycle::TipAndHandFlashOff;
    constexpr int Steps = 8, Late = 6;
    int drawnLate = 0;
    for (int step = 0; step < Steps; ++step) {
        if (pokes)
            hand.setLeft(step % 2 ? 240 * 15 : 247 * 15);
        if (blinks)
            tip.setPicture(step % 2 ? lit : dim);
        if (cycle == Cycle::TipAndHandFlashOff && (step == Late - 2 || step == Late - 1)) {
            tip.setVisible(step == Late - 1);
            hand.setVisible(step == Late - 1);
        }
        if (cycle == Cycle::TipAndHandBlinkOut) {
            tip.setVisible(step % 2 != 0);
            hand.setVisible(step % 2 != 0);
        }
        if (step == Late) {
            if (cycle == Cycle::LabelBeneathChanges)
                beneath.setBackColor(Qt::darkGreen);
            if (cycle == Cycle::TipHides)
                tip.setVisible(false);
            if (cycle == Cycle::ShapeMovesIn)
                visitor.move(hand.left(), hand.top());
        }
        const int before = screen.drawn;
        const QImage& partly = screen.presented();
        if (step >= Late)
            drawnLate += screen.drawn - before;
        Screen whole(device);
        whole.setForm(form);
        QCOMPARE(largestDifference(partly, whole.full()), 0);
    }
    QCOMPARE(drawnLate > 0, drawnAgain);
}

QTEST_MAIN(TstPainting)
#include "tst_painting.moc"
