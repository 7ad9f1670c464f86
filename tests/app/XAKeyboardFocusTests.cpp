// Keyboard focus: Tab moves on from a table as from any other control.

#include "app/controls/XAButtons.h"
#include "app/controls/XATableView.h"
#include "support/XADesktopTestMain.h"

#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

class XAKeyboardFocusTests : public QObject {
    Q_OBJECT

private slots:
    // Tab and Shift+Tab move on from a table as from any control; the arrow keys move within it.
    void tabMovesOnFromATable() {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *before = new XAButton(QStringLiteral("Before"));
        auto *table = new XATableView;
        auto *after = new XAButton(QStringLiteral("After"));
        auto *model = new QStandardItemModel(3, 2, table);
        table->setModel(model);
        for (QWidget *widget :
             {static_cast<QWidget *>(before), static_cast<QWidget *>(table), static_cast<QWidget *>(after)}) {
            layout->addWidget(widget);
        }
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const struct {
            Qt::Key key;
            QWidget *next;
        } presses[] = {{Qt::Key_Tab, after}, {Qt::Key_Backtab, before}};
        for (const auto &press : presses) {
            table->setFocus(Qt::TabFocusReason);
            table->setCurrentIndex(model->index(0, 0));
            QTest::keyClick(table, press.key);
            QCOMPARE(QApplication::focusWidget(), press.next);
        }
        table->setFocus(Qt::TabFocusReason);
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentIndex(), model->index(1, 0));
    }
};

XA_DESKTOP_TEST_MAIN(XAKeyboardFocusTests)
#include "XAKeyboardFocusTests.moc"
