// The trading screen as a screen reader finds it: every button by its caption with a press that clicks, the clock,
// the price, the account and the gauge with what they show, the prompt's message, the rank rows and the window's
// boxes.
#include "MainScreenHarness.h"
#include "platform/pixels/ScaledPictures.h"
#include "platform/screen/FormWindow.h"

#include <QAccessible>
#include <QTest>

namespace {

// The window of the trading screen, and its tree as a reader's bridge asks for it.
struct AccessibleScreen {
    MainScreenHarness h;
    platform::ScaledPictures pictures;
    platform::FormWindow window{*h.frm, pictures};
    QAccessibleInterface* tree = nullptr;

    AccessibleScreen() {
        window.resize(1024, 768);
        window.show();
        tree = QAccessible::queryAccessibleInterface(&window);
    }
    QAccessibleInterface* node(const QString& name, QAccessible::Role role = QAccessible::NoRole) const {
        for (int i = 0; i < tree->childCount(); ++i) {
            QAccessibleInterface* n = tree->child(i);
            if (n->text(QAccessible::Name) == name && (role == QAccessible::NoRole || n->role() == role))
                return n;
        }
        return nullptr;
    }
    QString shown(const QString& name) const {
        QAccessibleInterface* n = node(name);
        return n && n->textInterface() ? n->textInterface()->text(0, -1) : QString();
    }
    // What a reader's "press" does: the click arrives as the window's own event.
    void press(const QString& name) {
        QAccessibleInterface* n = node(name);
        QVERIFY(n && n->actionInterface());
        n->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::sendPostedEvents(&window);
    }
    // The messages are the shown texts without a value; the tip's begins with its heading.
    QString promptMessage() const {
        for (int i = 0; i < tree->childCount(); ++i) {
            QAccessibleInterface* n = tree->child(i);
            const QString name = n->text(QAccessible::Name);
            if (n->role() == QAccessible::StaticText && !n->state().invisible &&
                n->text(QAccessible::Value).isEmpty() && !name.startsWith(QStringLiteral("温馨提示")))
                return name;
        }
        return {};
    }
};

} // namespace

class TestAccessibleTree : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namedNodes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("shown"); // the text a reader reads out; empty for a button
        QTest::addColumn<bool>("visible");
        const int button = QAccessible::Button;
        const int text = QAccessible::StaticText;
        QTest::newRow("start") << "开始" << button << QString() << true;
        QTest::newRow("stop") << "停止" << button << QString() << true;
        QTest::newRow("exit") << "退出" << button << QString() << true;
        QTest::newRow("buy to open") << "买入开仓" << button << QString() << true;
        QTest::newRow("sell to close") << "卖出平仓" << button << QString() << true;
        QTest::newRow("sell to open") << "卖出开仓" << button << QString() << true;
        QTest::newRow("buy to close") << "买入平仓" << button << QString() << true;
        QTest::newRow("minimise") << "最小化" << button << QString() << true;
        QTest::newRow("close") << "关闭" << button << QString() << true;
        QTest::newRow("top-up, hidden") << "追加保证金" << button << QString() << false;
        QTest::newRow("time") << "剩余时间：" << text << "3分00秒" << true;
        QTest::newRow("price") << "当前指数：" << text << "5000点" << true;
        QTest::newRow("long lots") << "买持仓" << text << "0手" << true;
        QTest::newRow("short lots") << "卖持仓" << text << "0手" << true;
        QTest::newRow("usable funds") << "可用资金" << text << "1000000元" << true;
        QTest::newRow("equity") << "客户权益" << text << "1000000元" << true;
        QTest::newRow("floating") << "浮动盈亏" << text << "0元" << true;
        QTest::newRow("margin") << "保证金" << text << "0元" << true;
        QTest::newRow("risk") << "风险指示" << text << "低" << true;
    }
    // The trading screen was one empty node: a reader found nothing to read or press.
    void namedNodes() {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, shown);
        QFETCH(bool, visible);
        AccessibleScreen s;
        QAccessibleInterface* n = s.node(name);
        QVERIFY2(n, qPrintable(name));
        QCOMPARE(int(n->role()), role);
        QCOMPARE(!n->state().invisible, visible);
        QCOMPARE(n->parent(), s.tree);
        if (role == QAccessible::Button) {
            QVERIFY(n->actionInterface());
            QCOMPARE(n->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        } else {
            QVERIFY(!n->actionInterface());
            QCOMPARE(s.shown(name), shown);
            QCOMPARE(n->text(QAccessible::Value), shown);
        }
        if (visible) {
            // Where the control shows, for a reader's magnifier and for a click by position.
            QCOMPARE(s.tree->childAt(n->rect().center().x(), n->rect().center().y()), n);
        }
    }

    // Ten rank rows, each with its table, place, name and yield as the panel shows them.
    void rankRowsReadAsShown() {
        AccessibleScreen s;
        FrmMain& f = *s.h.frm;
        for (const auto& [title, names, yields] : {std::tuple{u"盈利排行榜", &f.RankWinner, &f.RankWinyld},
                                                   std::tuple{u"亏损排行榜", &f.RankLoser, &f.RankLoseyld}}) {
            for (int i = 0; i < 5; ++i) {
                const QString name =
                    QString::fromUtf16(title) + QLatin1Char(' ') + QString::number(i + 1) + QLatin1Char('.');
                QVERIFY2(s.node(name), qPrintable(name));
                QCOMPARE(s.shown(name), (*names)[i].caption() + QLatin1Char(' ') + (*yields)[i].caption());
            }
        }
    }

    // The tabs turn the panel's page as their presses do: the rank rows show on the rank page only.
    void tabsTurnThePage() {
        AccessibleScreen s;
        const QString help = QStringLiteral("游戏说明");
        const QString ranks = QStringLiteral("盈亏排行");
        QAccessibleInterface* helpPage = s.node(help, QAccessible::StaticText);
        QVERIFY(helpPage);
        QVERIFY(helpPage->textInterface()->text(0, -1).startsWith(
            QStringLiteral("本游戏提供了股指期货交易的虚拟操作环境")));
        QAccessibleInterface* firstRow = s.node(QStringLiteral("盈利排行榜 1."));
        QVERIFY(firstRow->state().invisible);
        s.press(ranks);
        QCOMPARE(helpPage->text(QAccessible::Name), ranks);
        QVERIFY(!firstRow->state().invisible);
        s.press(help);
        QCOMPARE(helpPage->text(QAccessible::Name), help);
        QVERIFY(firstRow->state().invisible);
    }

    // The press does what a click does: the game starts, the stop button stops it, a refused order speaks.
    void pressClicks() {
        AccessibleScreen s;
        FrmMain& f = *s.h.frm;
        s.press(QStringLiteral("开始"));
        QVERIFY(f.state.GameRunning);
        s.h.ticks(1);
        QVERIFY(!s.node(QStringLiteral("买入开仓"))->state().disabled);
        s.press(QStringLiteral("卖出平仓"));
        QCOMPARE(s.promptMessage(), QStringLiteral("您目前没有多头持仓，无法卖出平仓！"));
        s.press(QStringLiteral("买入开仓"));
        QCOMPARE(f.state.BuysHolds, 1);
        QCOMPARE(s.shown(QStringLiteral("买持仓")), QStringLiteral("1手"));
        QCOMPARE(s.shown(QStringLiteral("可用资金")), f.Lbl_Fund_Usable.caption() + QStringLiteral("元"));
        s.press(QStringLiteral("停止"));
        QVERIFY(!f.state.GameRunning);
    }

    // Between games a gray trade button answers a press as it answers a click: with the not-started tip.
    void grayButtonPressShowsTheTip() {
        AccessibleScreen s;
        QVERIFY(s.node(QStringLiteral("买入开仓"))->state().disabled);
        s.press(QStringLiteral("买入开仓"));
        QVERIFY(s.h.frm->tips.showing());
        s.h.scheduler.advance(400);
        QAccessibleInterface* tip = s.node(QStringLiteral("温馨提示 游戏还没有开始，请先点击[开始]按钮！"));
        QVERIFY(tip);
        QVERIFY(!tip->state().invisible);
    }

    // The close box's press asks the screen to close, as its click does: refused with a prompt during a game.
    void closePressDuringAGameIsRefused() {
        AccessibleScreen s;
        s.press(QStringLiteral("开始"));
        s.h.ticks(1);
        s.press(QStringLiteral("关闭"));
        QCOMPARE(s.promptMessage(), QStringLiteral("游戏正在进行中，暂时不能关闭窗口，请先停止游戏！"));
        QVERIFY(s.h.frm->loaded());
    }

    // A closed form's window lingers until its event is over; its tree then offers nothing of the gone controls.
    void hiddenWindowOffersNoNodes() {
        AccessibleScreen s;
        QVERIFY(s.tree->childCount() > 30);
        QAccessibleInterface* start = s.node(QStringLiteral("开始"));
        s.window.hide();
        QCOMPARE(s.tree->childCount(), 0);
        QVERIFY(!start->isValid());
        QVERIFY(start->text(QAccessible::Name).isEmpty());
    }
};

QTEST_MAIN(TestAccessibleTree)
#include "tst_accessibletree.moc"
