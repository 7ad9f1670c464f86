// The multi-item selection control in a real web view: what is set before its page loaded reaches the page
// afterwards, clicks in the page reach the delegate, and the native menu selects all or none.

#include "app/config/XAMultiItemSelectionControl.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QAction>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <optional>

namespace {

// Records every selection the control reports, so each test can check both whether the delegate
// was called and what it received.
class XARecordingSelectionDelegate : public XAMultiItemSelectionControlDelegate {
public:
    void multiItemSelectionControlDidChangeSelection(XAMultiItemSelectionControl *,
                                                     const std::vector<std::string> &selectedItems) override {
        // Each call is appended, so the vector's size is the number of notifications and back() is
        // the latest one.
        selections.push_back(selectedItems);
    }
    std::optional<std::string> multiItemSelectionControlToolTipForItem(XAMultiItemSelectionControl *,
                                                                       const std::string &item) override {
        // Only "Beta" gets a tool tip; the first test expects the other items' title attributes in
        // the page to be empty strings.
        return item == "Beta" ? std::optional<std::string>("The second") : std::nullopt;
    }
    std::vector<std::vector<std::string>> selections;
};

// The value of a script run in the control's page.
QVariant evaluate(XAMultiItemSelectionControl &control, const QString &script) {
    // runJavaScript answers asynchronously, so the callback fills this optional and the loop below
    // waits for it.
    std::optional<QVariant> result;
    control.webView()->page()->runJavaScript(script, [&](const QVariant &value) { result = value; });
    // Waits at most 10 seconds; on a timeout the empty QVariant returned makes the caller's
    // comparison fail, rather than hanging the test.
    if (!XAWaitFor([&] { return result.has_value(); }, 10000)) {
        qWarning("The page did not answer: %s", qPrintable(script));
        return {};
    }
    return *result;
}

QStringList strings(const QVariant &value) { return value.toStringList(); }

// Finds an action by its exact visible text and triggers it, so the test goes through the same
// path as a pick from the menu.
void triggerMenuItem(QMenu *menu, const QString &title) {
    for (QAction *action : menu->actions()) {
        if (action->text() == title) {
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable("No menu item " + title));
}

} // namespace

class XAMultiItemSelectionControlTests : public QObject {
    Q_OBJECT

private slots:
    // Destroys the control after each test so that no web view or delegate pointer carries over
    // into the next test.
    void cleanup() { control_.reset(); }

    void itemsAndSelectionSetBeforeLoadingAppearAfterItWithoutCallback() {
        showControl();
        control_->setItems({"Alpha", "Beta", "Gamma"});
        // The selection is made before the page has loaded; the second argument is true, and the
        // assertions below expect no delegate call for it.
        control_->selectItems({"Gamma"}, true);
        // Right after setItems the page has not loaded yet, so what follows checks values that
        // were held back until loading finished.
        QVERIFY(!control_->webViewLoaded());
        QVERIFY(XAWaitFor([&] { return control_->webViewLoaded(); }, 20000));
        QCOMPARE(strings(evaluate(*control_, "Array.from(document.querySelectorAll('.item'), e => e.textContent)")),
                 QStringList({"Alpha", "Beta", "Gamma"}));
        QCOMPARE(strings(evaluate(*control_, "multiItemSelectionControl.getSelectedItems()")), QStringList{"Gamma"});
        // The titles come from the delegate's tool tips: "The second" for Beta and empty for the
        // items without one.
        QCOMPARE(strings(evaluate(*control_, "Array.from(document.querySelectorAll('.item'), e => e.title)")),
                 QStringList({"", "The second", ""}));
        QVERIFY(delegate_.selections.empty());
        QCOMPARE(control_->selectedItems(), std::vector<std::string>{"Gamma"});
        // The web view is expected to become visible once loading is done.
        QVERIFY(XAWaitFor([&] { return control_->webView()->isVisible(); }));
    }

    void aClickInThePageReachesTheDelegateAsStrings() {
        showControl();
        control_->setItems({"Alpha", "Beta", "Gamma"});
        QVERIFY(XAWaitFor([&] { return control_->webViewLoaded(); }, 20000));
        // This programmatic selection is made after loading, so the click below adds to it instead
        // of replacing it.
        control_->selectItems({"Alpha"});
        evaluate(*control_, "document.querySelector('[data-item=\"Gamma\"]').click(); true");
        QVERIFY(XAWaitFor([&] { return !delegate_.selections.empty(); }));
        // Expects the union in item order: the earlier Alpha plus the clicked Gamma.
        QCOMPARE(delegate_.selections.back(), (std::vector<std::string>{"Alpha", "Gamma"}));
        QCOMPARE(control_->selectedItems(), (std::vector<std::string>{"Alpha", "Gamma"}));
    }

    // Items that do not fit on one line wrap onto the next, and the control grows to show them; given room again it
    // goes back to one line.
    void theHeightFollowsTheItemsAsTheyWrap() {
        showControl();
        control_->setItems({"Recommended", "BestPractice", "Resources", "Config", "Localization", "APIUsage"});
        QVERIFY(XAWaitFor([&] { return control_->webViewLoaded(); }, 20000));
        // At 1000 pixels wide all six items fit on one line, which the test expects to give a
        // height hint of 28.
        control_->resize(1000, control_->height());
        QVERIFY(XAWaitFor([&] { return control_->sizeHint().height() == 28; }, 5000));
        // At 160 pixels the items wrap onto several lines, and the hint must grow past 60.
        control_->resize(160, control_->height());
        QVERIFY2(XAWaitFor([&] { return control_->sizeHint().height() > 60; }, 5000),
                 qPrintable(QString::number(control_->sizeHint().height())));
        const int itemsHeight =
            evaluate(*control_, "Math.ceil(document.getElementById('items').getBoundingClientRect().height)").toInt();
        // The hint must equal the page's own items height, rounded up the same way as Math.ceil,
        // so that the widget shows every line without a gap or cropping.
        QCOMPARE(control_->sizeHint().height(), itemsHeight);
        control_->resize(1000, control_->height());
        QVERIFY(XAWaitFor([&] { return control_->sizeHint().height() == 28; }, 5000));
    }

    void theMenuSelectsAllOrNoneAndTellsTheDelegate() {
        showControl();
        control_->setItems({"Alpha", "Beta"});
        QVERIFY(XAWaitFor([&] { return control_->webViewLoaded(); }, 20000));
        triggerMenuItem(control_->menu(), "Select All");
        // Compared without waiting, so the menu action must notify the delegate synchronously.
        QCOMPARE(delegate_.selections.back(), (std::vector<std::string>{"Alpha", "Beta"}));
        QCOMPARE(strings(evaluate(*control_, "multiItemSelectionControl.getSelectedItems()")),
                 QStringList({"Alpha", "Beta"}));
        triggerMenuItem(control_->menu(), "Deselect All");
        // Deselect All is the second notification, and it carries an empty selection.
        QCOMPARE(delegate_.selections.size(), std::size_t(2));
        QVERIFY(delegate_.selections.back().empty());
        QVERIFY(control_->selectedItems().empty());
        QCOMPARE(strings(evaluate(*control_, "multiItemSelectionControl.getSelectedItems()")), QStringList());
    }

    void pageValuesBecomeStringsOnlyFromArrays_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("array of strings") << QVariant(QVariantList{"A", "B"}) << QStringList({"A", "B"});
        // Only string elements survive: the number and the invalid QVariant are dropped.
        QTest::newRow("other elements dropped") << QVariant(QVariantList{"A", 3, QVariant()}) << QStringList{"A"};
        // A bare string is not an array, so it yields nothing rather than one item.
        QTest::newRow("a string alone") << QVariant("A") << QStringList();
        QTest::newRow("nothing") << QVariant() << QStringList();
    }
    void pageValuesBecomeStringsOnlyFromArrays() {
        QFETCH(QVariant, value);
        QFETCH(QStringList, expected);
        QStringList actual;
        for (const std::string &item : XAStringsFromPageValue(value)) {
            actual << QString::fromStdString(item);
        }
        QCOMPARE(actual, expected);
    }

private:
    // Only the tests that use the page make a control (and start the web engine).
    void showControl() {
        // Resets the recorded selections before a new control takes the delegate's address.
        delegate_ = XARecordingSelectionDelegate();
        control_ = std::make_unique<XAMultiItemSelectionControl>();
        control_->resize(400, 30);
        control_->setDelegate(&delegate_);
        control_->show();
    }

    // Declared before control_, so on destruction the control goes first and never holds a pointer
    // to a destroyed delegate.
    XARecordingSelectionDelegate delegate_;
    std::unique_ptr<XAMultiItemSelectionControl> control_;
};

XA_DESKTOP_TEST_MAIN(XAMultiItemSelectionControlTests)
#include "XAMultiItemSelectionControlTests.moc"
