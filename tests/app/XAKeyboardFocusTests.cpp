// Keyboard focus: Tab moves on from a table as from any other control, and Tab walks every control of the dark
// project window, each drawn visibly differently while it has the focus.

#include "app/controls/XAButtons.h"
#include "app/controls/XASidebarButtonCell.h"
#include "app/controls/XASidebarView.h"
#include "app/controls/XASplitView.h"
#include "app/controls/XATabView.h"
#include "app/controls/XATableView.h"
#include "app/diagnostics/XADiagnosticPageView.h"
#include "app/diagnostics/XADiagnosticsTableModel.h"
#include "app/diagnostics/XADiagnosticsViewController.h"
#include "app/project/XAProjectWindowController.h"
#include "app/shell/XAWindow.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"
#include "support/XAProjectWindowTestBase.h"

#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <fstream>

namespace {

XADiagnostic diagnosticOfRule(const std::string &shortName, const std::string &file) {
    return XADiagnostic::diagnosticWithRuleName(XAXMLString::text(shortName) + " rule", shortName, XAXMLString("d"),
                                                std::nullopt, {}, XAXMLString("instance"), std::nullopt, file,
                                                std::nullopt, std::nullopt, std::nullopt, 1, 5, 8);
}

QString describe(const QWidget *widget) {
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        name += QStringLiteral(" “%1”").arg(button->text());
    }
    return name;
}

bool isInWebView(const QWidget *widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QWebEngineView *>(widget)) {
            return true;
        }
    }
    return false;
}

// The widgets that Tab gives the focus to, one after the other, from the start until the focus comes back to it.
// A web view ends the walk: Tab goes through its page's links before the page hands the focus on.
QList<QWidget *> tabChainFrom(QWidget *start, QString &trap) {
    QList<QWidget *> chain;
    start->setFocus(Qt::TabFocusReason);
    for (QWidget *current = start; current;) {
        chain << current;
        if (isInWebView(current)) {
            break;
        }
        QTest::keyClick(current, Qt::Key_Tab);
        current = QApplication::focusWidget();
        if (current == start) {
            break;
        }
        if (chain.contains(current) || chain.size() > 40) {
            trap = QStringLiteral("Tab does not leave %1").arg(current ? describe(current) : QStringLiteral("nothing"));
            break;
        }
    }
    return chain;
}

} // namespace

class XAKeyboardFocusTests : public XAProjectWindowTestBase {
    Q_OBJECT

private slots:
    void init() { setUpProjectWindowTest(); }

    void cleanup() { tearDownProjectWindowTest(); }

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

    // On both pages of a checked project's window, Tab reaches every control and leaves it again, and the control
    // with the focus looks different from how it looks without: at least a ring half around it changes. A window
    // only clicked in shows no ring.
    void everyControlOfTheProjectWindowShowsItsFocus() {
        // The hints would take the focus into windows of their own.
        for (const char *hint : {"PopoverShown-DiagnosticsFilter", "PopoverShown-DiagnosticsPresentationFileLinks"}) {
            XAUserDefaults::standard().setBool(hint, true);
        }
        auto controller = std::make_shared<XAProjectWindowController>(recent_.get());
        QVERIFY(openCheckedProject(*controller));
        XAWindow *window = controller->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Before the keyboard has moved the focus, a click puts it into the table without a ring.
        controller->tabView()->selectTabViewItemAtIndex(1);
        XATableView *table = controller->diagnosticsVC()->tableView();
        const QImage unfocused = XAPictureWhere(window, table);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(5, table->viewport()->height() - 5));
        QVERIFY(table->hasFocus());
        QCOMPARE(XADifferingPixels(XAPictureWhere(window, table), unfocused), 0);

        QStringList unseen;
        QStringList visited;
        for (int page = 0; page < 2; ++page) {
            controller->tabView()->selectTabViewItemAtIndex(page);
            QTest::qWait(100);
            QString trap;
            const QList<QWidget *> chain = tabChainFrom(controller->sidebarView()->buttons().front(), trap);
            QVERIFY2(trap.isEmpty(), qPrintable(trap));
            for (QWidget *widget : chain) {
                visited << describe(widget);
                widget->setFocus(Qt::TabFocusReason);
                const QImage focused = XAPictureWhere(window, widget);
                widget->clearFocus();
                const QImage unfocused = XAPictureWhere(window, widget);
                const int differing = XADifferingPixels(focused, unfocused);
                if (differing < widget->width() + widget->height()) {
                    unseen << QStringLiteral("%1 on page %2: %3 pixels").arg(describe(widget)).arg(page).arg(differing);
                }
            }
        }
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join('\n')));
        // The header's controls, the log, the filter field, the export button, the table and the page beside it.
        for (const QString &control : {QStringLiteral("QComboBox"), QStringLiteral("QTextEdit"),
                                       QStringLiteral("QPushButton “Export…”"), QStringLiteral("QTableView")}) {
            QVERIFY2(visited.contains(control), qPrintable(visited.join(", ")));
        }

        controller->targetPopUpButton()->setFocus(Qt::TabFocusReason);
        controller->tabView()->selectTabViewItemAtIndex(0);
        XASaveScreenshot(window, QStringLiteral("project-window-focus-on-pop-up"));
        controller->tabView()->selectTabViewItemAtIndex(1);
        controller->diagnosticsVC()->tableView()->setFocus(Qt::TabFocusReason);
        XASaveScreenshot(window, QStringLiteral("project-window-focus-on-table"));
    }

private:
    bool openCheckedProject(XAProjectWindowController &controller) {
        const std::string configuration = environment_->path() + "/main.tessary.json";
        std::ofstream(configuration) << "{}";
        project_->configFilePath = configuration;
        controller.window()->resize(1100, 700);
        controller.showWindow(nullptr);
        controller.openProject(project_->path);
        if (!XAWaitFor([&] { return bool(controller.projectState()); })) {
            return false;
        }
        controller.runButtonPressed();
        if (project_->runs.empty()) {
            return false;
        }
        std::shared_ptr<XAFakeCheckingRun> run = project_->runs.back();
        if (!XAWaitFor([run] { return run->started.load(); })) {
            return false;
        }
        run->finish({diagnosticOfRule("NSLogUsed", "/work/Demo/main.m"), diagnosticOfRule("Unused", "/work/Demo/a.m")});
        XADiagnosticsViewController *diagnostics = controller.diagnosticsVC();
        if (!XAWaitFor([&] { return diagnostics->tableModel()->rowCount() > 1; })) {
            return false;
        }
        QTest::qWait(500); // the header's and the progress bar's fades
        return true;
    }
};

XA_DESKTOP_TEST_MAIN(XAKeyboardFocusTests)
#include "XAKeyboardFocusTests.moc"
