// The game's own dialogs as a screen reader finds them: the box by its title, the name field by its prompt, with
// the count under it as the field's description, kept up to date as the player types.
#include "platform/screen/GameDialog.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

using namespace platform;

class TstGameDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The name field had no name: a reader announced an empty "text" field.
    void nameFieldIsNamedByItsPrompt() {
        const QString prompt = QStringLiteral("请输入您的姓名：");
        GameDialog dialog(nullptr, QStringLiteral("恭喜"), prompt, QStringLiteral("上榜客户"), 6);
        auto* field = dialog.findChild<QLineEdit*>();
        QVERIFY(field);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(field);
        QCOMPARE(node->role(), QAccessible::EditableText);
        QCOMPARE(node->text(QAccessible::Name), prompt);
        QCOMPARE(node->text(QAccessible::Description), dialog.remainingText());
        QCOMPARE(QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Name), QStringLiteral("恭喜"));
        field->setText(QStringLiteral("一二三四五六七八"));
        QCOMPARE(node->text(QAccessible::Description), QStringLiteral("超出 2 个字，请删短"));
    }
};

QTEST_MAIN(TstGameDialog)
#include "tst_gamedialog.moc"
