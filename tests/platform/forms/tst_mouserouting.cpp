// The classic mouse routing: who gets the press, the release and the click.
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "support/TestRuntime.h"

#include <QTest>

using namespace platform;

namespace {

// A form that logs every event of itself and of its controls as "receiver:event:button@x,y".
class LoggingForm final : public Form {
public:
    explicit LoggingForm(Runtime& rt) : Form(rt, QStringLiteral("test")) {}

    // The handlers hold references to the control and to this form, so both must outlive any
    // event; routing() declares the form first, which destroys it after its controls. Clicks carry
    // no event, hence no button or position in their entry.
    void watch(Control& c) {
        c.onMouseDown = [this, &c](const MouseEvent& e) { log << entry(c.name(), "down", e); };
        c.onMouseUp = [this, &c](const MouseEvent& e) { log << entry(c.name(), "up", e); };
        c.onClick = [this, &c] { log << c.name() + QStringLiteral(":click"); };
    }
    // Entries stand in order of arrival, and the order is part of what a row checks.
    QStringList log;

protected:
    // The form logs through its own overrides rather than watch(), so a "form" entry means that no
    // control took the event.
    void onMouseDown(const MouseEvent& e) override { log << entry(QStringLiteral("form"), "down", e); }
    void onMouseUp(const MouseEvent& e) override { log << entry(QStringLiteral("form"), "up", e); }
    void onClick() override { log << QStringLiteral("form:click"); }

private:
    // Positions are logged as the receiver gets them, in its own units: a left press 10 pixels
    // inside A becomes "A:down:1@150,150", at 15 twips to the pixel.
    static QString entry(const QString& who, const char* what, const MouseEvent& e) {
        return QStringLiteral("%1:%2:%3@%4,%5").arg(who, QLatin1String(what)).arg(e.button).arg(e.x).arg(e.y);
    }
};

// Twips on the form: a 15-twip pixel grid.
QPointF px(double x, double y) {
    // The point passes through unchanged, because scripts give design pixels and the form is
    // handed the same; twips appear only in the logged events.
    return {x, y};
}

} // namespace

// Each row plays a script of mouse steps on a newly built form and compares the complete log, so
// an event too many fails it just as a missing one does.
class TstMouseRouting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void routing_data();
    void routing();
};

// Layout (design pixels): image A at (10,10) 100x100; label B over A's right half at (60,10) 100x50;
// picture box P (pixels) at (300,10) 200x200 with image C inside at (20,20) 50x50; image D disabled at (10,200).
void TstMouseRouting::routing_data() {
    // Steps are separated by semicolons: L, R or M for the button, + for press or - for release,
    // one space, then x,y in design pixels.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("press and release inside clicks")
        << "L+ 20,20; L- 30,30" << QStringList{"A:down:1@150,150", "A:up:1@300,300", "A:click"};
    // The control that took the press also gets the release, with a position that may lie outside
    // it: (600 - 10) * 15 = 8850. The click needs the release over the control too.
    QTest::newRow("release outside gives no click")
        << "L+ 20,20; L- 600,600" << QStringList{"A:down:1@150,150", "A:up:1@8850,8850"};
    // The release lies over P, which hears nothing of it; A gets it relative to its own corner:
    // (320 - 10) * 15 = 4650.
    QTest::newRow("release over another control gives no click")
        << "L+ 20,80; L- 320,30" << QStringList{"A:down:1@150,1050", "A:up:1@4650,300"};
    QTest::newRow("right button never clicks")
        << "R+ 20,20; R- 20,20" << QStringList{"A:down:2@150,150", "A:up:2@150,150"};
    // While the left button is held, A receives the right button's events even far outside its
    // bounds, and the right release does not end the left press, so A still clicks.
    QTest::newRow("right press during a left press goes to the same receiver")
        << "L+ 20,20; R+ 600,600; R- 600,600; L- 20,20"
        << QStringList{"A:down:1@150,150", "A:down:2@8850,8850", "A:up:2@8850,8850", "A:up:1@150,150", "A:click"};
    QTest::newRow("topmost of overlapping graphical controls")
        << "L+ 70,20; L- 70,20" << QStringList{"B:down:1@150,150", "B:up:1@150,150", "B:click"};
    // Offsets add up through the parents: 325 - 300 - 20 = 5 across and 35 - 10 - 20 = 5 down,
    // left in pixels because P's scale is pixels.
    QTest::newRow("child of a picture box in pixels")
        << "L+ 325,35; L- 325,35" << QStringList{"C:down:1@5,5", "C:up:1@5,5", "C:click"};
    QTest::newRow("picture box itself in its own scale")
        << "L+ 400,150; L- 400,150" << QStringList{"P:down:1@100,140", "P:up:1@100,140", "P:click"};
    QTest::newRow("disabled control passes to the form in form twips")
        << "L+ 20,210; L- 20,210" << QStringList{"form:down:1@300,3150", "form:up:1@300,3150", "form:click"};
    // The point is (30, 170) within P, inside the disabled E; the event goes to E's parent and not
    // straight to the form.
    QTest::newRow("disabled child passes to its picture box")
        << "L+ 330,180; L- 330,180" << QStringList{"P:down:1@30,170", "P:up:1@30,170", "P:click"};
    QTest::newRow("hidden control is skipped")
        << "L+ 20,310; L- 20,310" << QStringList{"form:down:1@300,4650", "form:up:1@300,4650", "form:click"};
    // A second left press without a release in between drops A's press: A gets neither an up nor a
    // click, and C is chosen afresh.
    QTest::newRow("a press whose release was lost starts afresh")
        << "L+ 20,20; L+ 325,35; L- 325,35" << QStringList{"A:down:1@150,150", "C:down:1@5,5", "C:up:1@5,5", "C:click"};
    QTest::newRow("middle button on the background")
        << "M+ 900,700; M- 900,700" << QStringList{"form:down:4@13500,10500", "form:up:4@13500,10500"};
}

void TstMouseRouting::routing() {
    QFETCH(QString, script);
    QFETCH(QStringList, expected);

    TestRuntime t;
    LoggingForm form(t.runtime);
    Image a(form, QStringLiteral("A"));
    a.move(150, 150, 1500, 1500);
    // B is made after A and nothing changes their order later; the overlap row expects B on top.
    Label b(form, QStringLiteral("B"));
    b.move(900, 150, 1500, 750);
    PictureBox p(form, QStringLiteral("P"));
    // Set before C and E are placed, so their moves are in pixels. P's own move stays in the
    // form's twips: 4500 / 15 = 300.
    p.setScaleMode(ScaleMode::Pixels);
    p.move(4500, 150, 3000, 3000);
    Image c(p, QStringLiteral("C"));
    c.move(20, 20, 50, 50);
    Image e(p, QStringLiteral("E"));
    e.move(20, 160, 50, 30);
    e.setEnabled(false);
    Image d(form, QStringLiteral("D"));
    d.move(150, 3000, 1500, 1500);
    d.setEnabled(false);
    Image hidden(form, QStringLiteral("H"));
    hidden.move(150, 4500, 1500, 1500);
    hidden.setVisible(false);
    // The disabled and hidden controls are watched as well, so an event wrongly delivered to them
    // shows up in the log.
    for (Control* control : std::initializer_list<Control*>{&a, &b, &p, &c, &d, &e, &hidden})
        form.watch(*control);
    form.show();

    for (const QString& step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString s = step.trimmed();
        const int button = s[0] == QLatin1Char('L')   ? LeftButton
                           : s[0] == QLatin1Char('R') ? RightButton
                                                      : MiddleButton;
        // The coordinates start at index 3, after the letter, the sign and exactly one space.
        const QStringList xy = s.mid(3).split(QLatin1Char(','));
        const QPointF at = px(xy[0].toDouble(), xy[1].toDouble());
        if (s[1] == QLatin1Char('+'))
            form.mousePress(button, at);
        else
            form.mouseRelease(button, at);
    }
    QCOMPARE(form.log, expected);
}

QTEST_MAIN(TstMouseRouting)
#include "tst_mouserouting.moc"
