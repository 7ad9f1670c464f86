// The option table: which rows it shows, how values are shown and edited, validation with its alert, resetting to
// the default, the list editor for list values, the copies it edits, and the saved column widths.

#include "app/config/XAConfigurationViewController.h"
#include "app/config/XAOptionValueDelegate.h"
#include "app/config/XAStringArrayEditorWindowController.h"
#include "app/controls/XAButtons.h"
#include "app/controls/XATableHeaderView.h"
#include "app/controls/XATableView.h"
#include "app/shell/XAWindow.h"
#include "app/shell/XAWrapperWindowController.h"
#include "core/XAUserDefaults.h"
#include "engine/XARuleRegistry.h"
#include "engine/XARuleRegistryOptionGroups.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

using Option = XARuleOption;

// Builds a descriptor whose class name is "XARule" plus the short name, with a single option group
// named `groupName` that holds the given options.
XARuleDescriptor ruleWithGroup(const std::string &shortName, const std::string &groupName,
                               std::vector<XARuleOption> options) {
    XARuleDescriptor rule;
    rule.className = "XARule" + shortName;
    rule.shortName = shortName;
    rule.ruleName = XAXMLString::text(shortName);
    rule.optionGroups = {XARuleOptionGroup::ruleOptionGroupWithName(groupName, shortName, std::move(options), false)};
    return rule;
}

// Two rules with option groups of their own, and one without options.
const XARuleRegistry &testRules() {
    // The LongName rule has seven options, one per value type the table edits. `style` offers
    // "camel" and "snake" after a nullptr entry, which the table shows as "— no value —".
    // `namePattern` and `limits` have no default.
    static const XARuleDescriptor names = ruleWithGroup(
        "LongName", "Options for rule: Long name",
        {Option::ruleOptionWithName("maxLength", "Maximum <b>length</b>", "Longer names are reported.", 40,
                                    XAOptionValueTypePositiveInteger),
         Option::ruleOptionWithName("style", "Naming style", std::nullopt, "camel", XAOptionValueTypeString,
                                    {nullptr, "camel", "snake"}),
         Option::ruleOptionWithName("allowedNames", "Allowed names", std::nullopt, XAOptionValue::Array{},
                                    XAOptionValueTypeStringArray),
         Option::ruleOptionWithName("namePattern", "Name pattern", std::nullopt, std::nullopt, XAOptionValueTypeRegex),
         Option::ruleOptionWithName("prefix", "Prefix", std::nullopt, "XA", XAOptionValueTypeString),
         Option::ruleOptionWithName("strict", "Strict", std::nullopt, false, XAOptionValueTypeBool),
         Option::ruleOptionWithName("limits", "Limits", std::nullopt, std::nullopt, XAOptionValueTypeNumberArray)});
    // A second rule with one option, so tables listing both rules have two groups.
    static const XARuleDescriptor threshold = ruleWithGroup(
        "Threshold", "Options for rule: Threshold",
        {Option::ruleOptionWithName("threshold", "Threshold", std::nullopt, 10, XAOptionValueTypePositiveInteger)});
    // A rule with no option groups: listing it must add no rows.
    static const XARuleDescriptor plain = [] {
        XARuleDescriptor rule;
        rule.className = "XARulePlain";
        rule.shortName = "Plain";
        return rule;
    }();
    // Function-local statics: the registry is filled only once, on the first call, however many
    // tests ask for it.
    static XARuleRegistry registry;
    static const bool registered =
        registry.registerRule(names) && registry.registerRule(threshold) && registry.registerRule(plain);
    (void)registered;
    return registry;
}

// Counts change notifications, so tests can tell a committed edit from a refused or cancelled one.
class XARecordingDelegate : public XAConfigurationViewControllerDelegate {
public:
    void configurationViewControllerDidChangeOptionValues(XAConfigurationViewController *) override { ++changes; }
    int changes = 0;
};

QStringList longNames(const XAConfigurationViewController &controller) {
    QStringList names;
    for (const XAConfigTableRow &row : controller.optionRows()) {
        // Group rows are listed as "# " plus their title and option rows by long name, so one list
        // comparison checks both the order and where the headings fall.
        names << (row.isGroupRow() ? "# " + row.title() : QString::fromStdString(row.option()->longName()));
    }
    return names;
}

// Returns the table row of the option with this long name, skipping group rows, or -1 if there is
// none.
int rowOfOption(const XAConfigurationViewController &controller, const std::string &longName) {
    for (std::size_t row = 0; row < controller.optionRows().size(); ++row) {
        const XAConfigTableRow &tableRow = controller.optionRows()[row];
        if (!tableRow.isGroupRow() && tableRow.option()->longName() == longName) {
            return int(row);
        }
    }
    return -1;
}

} // namespace

class XAConfigurationViewTests : public QObject {
    Q_OBJECT

private slots:
    void init() {
        environment_ = std::make_unique<XADesktopTestEnvironment>();
        alerts_ = environment_->alerts();
        // The old provider is saved for cleanup(). The provider is swapped before the
        // configuration is created, so the configuration takes its rule option groups from the
        // test registry.
        previousGroups_ =
            XAConfiguration::setRuleOptionGroupsProvider([] { return XARuleOptionGroupsOfRegistry(testRules()); });
        configuration_ = std::make_unique<XAConfiguration>();
    }
    void cleanup() {
        XAConfiguration::setRuleOptionGroupsProvider(previousGroups_);
        environment_.reset();
    }

    // With main options only and no rules (nullopt), the table lists the 13 desktop options, in
    // this order, and no group heading.
    void mainOptionsAloneShowTheDesktopOptionsWithoutHeading() {
        XAConfigurationViewController controller(*configuration_, true, std::nullopt, "GeneralConfigTable",
                                                 &testRules());
        QCOMPARE(longNames(controller),
                 QStringList({"fileExclusionPrefixes", "fileExclusionXcodeGroups", "fileExclusionRegexes", "workspace",
                              "scheme", "numConcurrentJobs", "extraCompilerArgs", "extraXcodebuildArgs", "fullBuild",
                              "cacheBuildLog", "useOwnModulesCache", "processOnlyTargetPCHs", "verbose"}));
    }

    void headingsAppearOnlyWhereThereIsMoreThanOneGroup_data() {
        QTest::addColumn<bool>("mainOptions");
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<QStringList>("firstRows");
        // LongName and Plain make only one group, because Plain has no options, so there is no
        // heading. Threshold and LongName make two groups, and the first heading is Long name's
        // even though Threshold is listed first.
        QTest::newRow("one group") << false << QStringList{"LongName", "Plain"} << QStringList{"maxLength", "style"};
        QTest::newRow("two groups") << false << QStringList{"Threshold", "LongName"}
                                    << QStringList{"# Options for rule: Long name", "maxLength"};
        QTest::newRow("main options and a group")
            << true << QStringList{"Threshold"} << QStringList{"# Main options", "fileExclusionPrefixes"};
    }
    void headingsAppearOnlyWhereThereIsMoreThanOneGroup() {
        QFETCH(bool, mainOptions);
        QFETCH(QStringList, rules);
        QFETCH(QStringList, firstRows);
        std::vector<std::string> shortNames;
        for (const QString &rule : rules) {
            shortNames.push_back(rule.toStdString());
        }
        // An empty autosave name is passed, so these tables do not use stored column widths.
        XAConfigurationViewController controller(*configuration_, mainOptions, shortNames, "", &testRules());
        QCOMPARE(longNames(controller).mid(0, firstRows.size()), firstRows);
        if (rules.contains("Threshold") && rules.contains("LongName")) {
            QVERIFY(longNames(controller).contains("# Options for rule: Threshold"));
        }
        for (int row = 0; row < controller.numberOfRows(); ++row) {
            // Every group row is 20 points high and every option row 50.
            QCOMPARE(controller.heightOfRow(row), controller.isGroupRow(row) ? 20.0 : 50.0);
        }
    }

    void valuesShowAsTheirEditorsExpect() {
        configuration_->setValue("snake", *option("style"), "LongName");
        configuration_->setValue(XAOptionValue::stringArray({"a", "b"}), *option("allowedNames"), "LongName");
        configuration_->setValue("^[a-z]+$", *option("namePattern"), "LongName");
        configuration_->setValue(true, *option("strict"), "LongName");
        auto controller = longNameTable();
        // The pop-up's value is an index into its entries: 0 "— no value —", 1 "camel", 2 "snake".
        // So a stored "snake" shows as 2.
        QCOMPARE(value(*controller, "style"), QVariant(2));
        // A string array shows as its elements joined with ", ". A number shows as text and a
        // boolean as a bool.
        QCOMPARE(value(*controller, "allowedNames"), QVariant(QStringLiteral("a, b")));
        QCOMPARE(value(*controller, "namePattern"), QVariant(QStringLiteral("^[a-z]+$")));
        QCOMPARE(value(*controller, "strict"), QVariant(true));
        QCOMPARE(value(*controller, "maxLength"), QVariant(QStringLiteral("40")));
        QCOMPARE(value(*controller, "prefix"), QVariant(QStringLiteral("XA")));
        const QModelIndex strict = controller->tableView()->model()->index(rowOfOption(*controller, "strict"), 1);
        // The check box state is also readable through the model's check-state role, and the
        // pop-up shows its entry's text as display data.
        QCOMPARE(strict.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        const QModelIndex style = controller->tableView()->model()->index(rowOfOption(*controller, "style"), 1);
        QCOMPARE(style.data(Qt::DisplayRole).toString(), QStringLiteral("snake"));
    }

    void anUnknownStoredValueShowsTheFirstPopUpEntry() {
        configuration_->setValue("kebab", *option("style"), "LongName");
        auto controller = longNameTable();
        // A stored string that is not among the entries shows as index 0, the "no value" entry.
        QCOMPARE(value(*controller, "style"), QVariant(0));
    }

    void cellsFollowTheValueType() {
        auto controller = longNameTable();
        const XAOptionValueCell popUp = cell(*controller, "style");
        // The cell kind follows the value type: pop-up for strings with a list of entries, check
        // box for booleans, and a text field for numbers and lists.
        QCOMPARE(popUp.kind, XAOptionValueCell::Kind::PopUp);
        QCOMPARE(popUp.items, QStringList({"— no value —", "camel", "snake"}));
        QCOMPARE(cell(*controller, "strict").kind, XAOptionValueCell::Kind::CheckBox);
        const XAOptionValueCell number = cell(*controller, "maxLength");
        QCOMPARE(number.kind, XAOptionValueCell::Kind::TextField);
        QVERIFY(number.editable);
        QCOMPARE(number.placeholder, QStringLiteral("number"));
        QCOMPARE(number.font.pixelSize(), 11);
        QVERIFY(XAHasEqualAdvances(number.font));
        const XAOptionValueCell list = cell(*controller, "allowedNames");
        QCOMPARE(list.kind, XAOptionValueCell::Kind::TextField);
        // A list value is shown in a text field that cannot be typed into; lists are edited in
        // their own window.
        QVERIFY(!list.editable);
    }

    void theTableIsTheDarkTableWithDarkControlsInAScrollView() {
        XAConfigurationViewController controller(*configuration_, false,
                                                 std::vector<std::string>{"LongName", "Threshold"}, "", &testRules());
        XATableView *table = controller.tableView();
        // Table and pop-up both use style 2, and the header is the table's own header class.
        QCOMPARE(table->xa_style(), qint64(2));
        QVERIFY(dynamic_cast<XATableHeaderView *>(table->horizontalHeader()));
        QCOMPARE(controller.scrollView()->documentView(), table);
        QVERIFY(table->xa_rowIsGroupRow(0));
        QVERIFY(!table->xa_rowIsGroupRow(1));
        controller.view()->resize(800, 900);
        controller.view()->show();
        QVERIFY(QTest::qWaitForWindowExposed(controller.view()));
        const QModelIndex style = table->model()->index(rowOfOption(controller, "style"), 1);
        auto *popUp = dynamic_cast<XAPopUpButton *>(table->indexWidget(style));
        QVERIFY(popUp);
        QCOMPARE(popUp->cell().xa_style(), qint64(2));
        // As a table row draws a pop-up: 22 points high, centred in the cell, 3 points in from its sides.
        const QRect frame = XAOptionValueDelegate::cellFrame(table->visualRect(style));
        QCOMPARE(popUp->geometry(), XAPopUpButtonCell::bezelFrame(frame, true).toAlignedRect());
        QCOMPARE(popUp->height(), 22);
        QCOMPARE(popUp->geometry().center().y(), frame.center().y());
    }

    void theScrollerShowsOnlyWhileRowsOverflow() {
        auto controller = longNameTable();
        XAScrollView *scrollView = controller->scrollView();
        // At 20 points taller than the desired height, every row fits, so neither scroller shows.
        // At 200 points the vertical scroller must appear, but the horizontal one must not.
        controller->view()->resize(800, int(controller->desiredViewHeight()) + 20);
        controller->view()->show();
        QVERIFY(QTest::qWaitForWindowExposed(controller->view()));
        QVERIFY(!scrollView->verticalScroller()->isVisibleTo(scrollView));
        QVERIFY(!scrollView->horizontalScroller()->isVisibleTo(scrollView));
        controller->view()->resize(800, 200);
        QVERIFY(XAWaitFor([&] { return scrollView->verticalScroller()->isVisibleTo(scrollView); }));
        QVERIFY(!scrollView->horizontalScroller()->isVisibleTo(scrollView));
    }

    void aClickOnACheckBoxTogglesItsOption() {
        auto controller = longNameTable();
        XARecordingDelegate delegate;
        controller->setDelegate(&delegate);
        controller->view()->resize(800, 600);
        controller->view()->show();
        QVERIFY(QTest::qWaitForWindowExposed(controller->view()));
        XATableView *table = controller->tableView();
        const int row = rowOfOption(*controller, "strict");
        // The row is scrolled into view first, so the computed check box centre lies inside the
        // viewport.
        table->scrollTo(table->model()->index(row, 1));
        const QRect frame = XAOptionValueDelegate::cellFrame(table->visualRect(table->model()->index(row, 1)));
        // The click goes to the centre of the rectangle that the button cell gives for a check box
        // in this frame.
        const QPoint box = XAButtonCell::checkboxRect(frame, true).center().toPoint();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, box);
        // Each click toggles the value and notifies the delegate once.
        QCOMPARE(controller->selectedRuleOptionValues().at("LongName").at("strict"), XAOptionValue(true));
        QCOMPARE(delegate.changes, 1);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, box);
        QCOMPARE(controller->selectedRuleOptionValues().at("LongName").at("strict"), XAOptionValue(false));
        QCOMPARE(delegate.changes, 2);
        // The option's description beside it is no switch.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(row, 0)).center());
        QCOMPARE(delegate.changes, 2);
    }

    void anOptionTitleShowsItsDescriptionLongNameAndTwoLinesOfExplanationInItsRow() {
        auto controller = longNameTable();
        const XAOptionDescriptionTitle title =
            controller->optionRows()[std::size_t(rowOfOption(*controller, "maxLength"))]
                .attributedTitleForOptionDescriptionCellSelected(false);
        // The `<b>` markup in the description becomes a bold font and leaves the plain text
        // "Maximum length".
        QCOMPARE(title.description.text, QStringLiteral("Maximum length"));
        QVERIFY(title.description.font.bold());
        // The long name follows in parentheses with a leading space, in a font whose characters
        // share one advance width.
        QCOMPARE(title.longName.text, QStringLiteral(" (maxLength)"));
        QVERIFY(XAHasEqualAdvances(title.longName.font));
        QCOMPARE(title.info.text, QStringLiteral("Longer names are reported."));
        // The first line and two lines of explanation fit the 50-point cell of an option row.
        const double height =
            std::max(QFontMetricsF(title.description.font).height(), QFontMetricsF(title.longName.font).height()) +
            2 * QFontMetricsF(title.info.font).height();
        QVERIFY2(height <= 50.0, qPrintable(QString::number(height)));
    }

    void choosingNoValueRemovesTheKey() {
        auto controller = longNameTable();
        const int row = rowOfOption(*controller, "style");
        auto *popUp = qobject_cast<QComboBox *>(
            controller->tableView()->indexWidget(controller->tableView()->model()->index(row, 1)));
        QVERIFY(popUp);
        QCOMPARE(popUp->currentText(), QStringLiteral("camel"));
        popUp->setCurrentIndex(0);
        // Setting index 0 alone does not commit; the `activated` signal, as a user's choice would
        // emit it, removes the key instead of storing an empty value.
        emit popUp->activated(0);
        QCOMPARE(controller->selectedRuleOptionValues().at("LongName").count("style"), std::size_t(0));
        // The arguments are the value, then the column, then the row: index 2 on the pop-up stores
        // "snake".
        controller->setObjectValue(2, 1, row);
        QCOMPARE(controller->selectedRuleOptionValues().at("LongName").at("style"), XAOptionValue("snake"));
    }

    void clickingTheCheckBoxStoresABoolean() {
        auto controller = longNameTable();
        XARecordingDelegate delegate;
        controller->setDelegate(&delegate);
        const QModelIndex strict = controller->tableView()->model()->index(rowOfOption(*controller, "strict"), 1);
        QVERIFY(strict.flags() & Qt::ItemIsUserCheckable);
        // Setting the check state through the model stores true and notifies once.
        QVERIFY(controller->tableView()->model()->setData(strict, Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(controller->selectedRuleOptionValues().at("LongName").at("strict"), XAOptionValue(true));
        QCOMPARE(delegate.changes, 1);
    }

    void anInvalidNumberIsRefusedWithTheOptionsMessageAndEditedAgain() {
        auto controller = longNameTable();
        XARecordingDelegate delegate;
        controller->setDelegate(&delegate);
        controller->view()->resize(800, 600);
        controller->view()->show();
        const int row = rowOfOption(*controller, "maxLength");
        // Typed into the field that a double click opens, and committed with Return.
        controller->tableRowDoubleClicked(row, 1);
        auto *typed = qobject_cast<QLineEdit *>(
            controller->tableView()->indexWidget(controller->tableView()->model()->index(row, 1)));
        QVERIFY(typed);
        QCOMPARE(typed->placeholderText(), QStringLiteral("number"));
        QCOMPARE(typed->font().pixelSize(), 11);
        typed->setText(QStringLiteral("abc"));
        // Return commits "abc", which is not a number. One alert appears with the option's
        // message, the stored 40 stays, and the delegate is not notified.
        QTest::keyClick(typed, Qt::Key_Return);
        QVERIFY(XAWaitFor([&] { return !alerts_->shown().empty(); }));
        QCOMPARE(alerts_->shown().size(), std::size_t(1));
        QCOMPARE(alerts_->shown()[0].alert.title, QStringLiteral("Value must be a number"));
        QCOMPARE(delegate.changes, 0);
        QCOMPARE(controller->selectedRuleOptionValues().at("LongName").at("maxLength"), XAOptionValue(40));
        const QModelIndex value = controller->tableView()->model()->index(row, 1);
        // The field reopens after the alert on the same cell, made current, with the old value
        // "40" selected, ready to be typed over.
        QVERIFY(XAWaitFor([&] { return controller->tableView()->indexWidget(value) != nullptr; }));
        QCOMPARE(controller->tableView()->currentIndex(), value);
        auto *field = qobject_cast<QLineEdit *>(controller->tableView()->indexWidget(value));
        QVERIFY(field);
        QCOMPARE(field->selectedText(), QStringLiteral("40"));
    }

    void aFieldWithoutValueOpensEmptyWithItsPlaceholder() {
        auto controller = longNameTable();
        controller->view()->resize(800, 600);
        controller->view()->show();
        const int row = rowOfOption(*controller, "namePattern");
        controller->tableRowDoubleClicked(row, 1);
        auto *field = qobject_cast<QLineEdit *>(
            controller->tableView()->indexWidget(controller->tableView()->model()->index(row, 1)));
        QVERIFY(field);
        // An option with no value opens an empty field that shows its type's placeholder.
        QVERIFY(field->text().isEmpty());
        QCOMPARE(field->placeholderText(), QStringLiteral("regex"));
        field->setText(QStringLiteral("^x"));
        QTest::keyClick(field, Qt::Key_Return); // the field commits once the key event has been handled
        // The field commits after the key event has been handled, so the test waits for the key to
        // appear rather than checking at once.
        QVERIFY(XAWaitFor([&] { return controller->selectedRuleOptionValues().at("LongName").count("namePattern"); }));
        QCOMPARE(controller->objectValue(1, row), QVariant(QStringLiteral("^x")));
    }

    void aValidEditStoresTheConvertedValueAndNotifiesOnce() {
        auto controller = longNameTable();
        XARecordingDelegate delegate;
        controller->setDelegate(&delegate);
        // The text "12" is converted and stored as the integer 12, not as a string. A valid edit
        // notifies once and shows no alert.
        controller->setObjectValue(QStringLiteral("12"), 1, rowOfOption(*controller, "maxLength"));
        QCOMPARE(delegate.changes, 1);
        const XAOptionValue stored = controller->selectedRuleOptionValues().at("LongName").at("maxLength");
        QCOMPARE(stored.kind(), XAOptionValue::Kind::Integer);
        QCOMPARE(stored, XAOptionValue(12));
        QVERIFY(alerts_->shown().empty());
    }

    void anEmptyTextRemovesTheValueExceptForStrings() {
        configuration_->setValue("^a", *option("namePattern"), "LongName");
        auto controller = longNameTable();
        // Empty text removes the number and regex values instead of failing validation. For a
        // plain string option it stores the empty string.
        controller->setObjectValue(QString(), 1, rowOfOption(*controller, "maxLength"));
        controller->setObjectValue(QString(), 1, rowOfOption(*controller, "namePattern"));
        controller->setObjectValue(QString(), 1, rowOfOption(*controller, "prefix"));
        const auto &values = controller->selectedRuleOptionValues().at("LongName");
        QCOMPARE(values.count("maxLength"), std::size_t(0));
        QCOMPARE(values.count("namePattern"), std::size_t(0));
        QCOMPARE(values.at("prefix"), XAOptionValue(""));
        QVERIFY(alerts_->shown().empty());
    }

    void resetIsOfferedOnlyWhereValueAndDefaultDiffer_data() {
        QTest::addColumn<QString>("optionName");
        // "-" means no edit at all, and "" means an edit that removes the value. The rows check
        // that Reset is enabled only where the stored value and the default differ, counting
        // "absent" as a value.
        QTest::addColumn<QString>("edit"); // "-" keeps the value, "" removes it
        QTest::addColumn<bool>("enabled");
        QTest::newRow("equal to default") << "maxLength"
                                          << "-" << false;
        QTest::newRow("removed, default exists") << "maxLength"
                                                 << "" << true;
        QTest::newRow("differs") << "maxLength"
                                 << "7" << true;
        QTest::newRow("both absent") << "namePattern"
                                     << "-" << false;
        QTest::newRow("value without default") << "namePattern"
                                               << "^x" << true;
    }
    void resetIsOfferedOnlyWhereValueAndDefaultDiffer() {
        QFETCH(QString, optionName);
        QFETCH(QString, edit);
        QFETCH(bool, enabled);
        auto controller = longNameTable();
        const int row = rowOfOption(*controller, optionName.toStdString());
        if (edit != "-") {
            controller->setObjectValue(edit, 1, row);
        }
        XARecordingDelegate delegate;
        controller->setDelegate(&delegate);
        // The clicked row decides which option `menuNeedsUpdate` builds the single Reset item for.
        controller->setClickedRow(row);
        QMenu menu;
        controller->menuNeedsUpdate(&menu);
        QCOMPARE(menu.actions().size(), 1);
        QCOMPARE(menu.actions()[0]->text(), QStringLiteral("Reset to Default Value"));
        QCOMPARE(menu.actions()[0]->isEnabled(), enabled);
        if (enabled) {
            // After the reset the key is present only if the option has a default, and then it
            // holds the default. Without a default, the reset removes the key.
            menu.actions()[0]->trigger();
            QCOMPARE(delegate.changes, 1);
            const auto &values = controller->selectedRuleOptionValues().at("LongName");
            const std::optional<XAOptionValue> defaultValue = controller->optionRows()[row].option()->defaultValue();
            QCOMPARE(values.count(optionName.toStdString()), std::size_t(defaultValue ? 1 : 0));
            if (defaultValue) {
                QCOMPARE(values.at(optionName.toStdString()), *defaultValue);
            }
        }
    }

    void aGroupRowGetsNoMenu() {
        XAConfigurationViewController controller(*configuration_, true, std::vector<std::string>{"LongName"}, "",
                                                 &testRules());
        // With main options and one rule, row 0 is the "Main options" heading.
        controller.setClickedRow(0);
        QMenu menu;
        menu.addAction(QStringLiteral("stale"));
        // The menu is emptied, including an item added beforehand, and nothing replaces it for a
        // group row.
        controller.menuNeedsUpdate(&menu);
        QVERIFY(menu.isEmpty());
    }

    void theDesiredHeightHoldsTheHeaderAndEveryRow() {
        XAConfigurationViewController controller(*configuration_, false,
                                                 std::vector<std::string>{"LongName", "Threshold"}, "", &testRules());
        // Asking for the desired height builds the view if it has not been built yet.
        const double desired = controller.desiredViewHeight(); // builds the view
        // Two group rows and eight option rows (seven for LongName, one for Threshold). Each row
        // takes 10 points beyond its nominal height: 2×30 + 8×60 = 540, plus the header.
        const int groups = 2, options = 8;
        const double headerHeight = controller.tableView()->horizontalHeader()->sizeHint().height();
        QCOMPARE(desired, headerHeight + groups * (20.0 + 10) + options * (50.0 + 10));
        int laidOut = 0;
        for (int row = 0; row < controller.numberOfRows(); ++row) {
            laidOut += controller.tableView()->rowHeight(row);
        }
        // The same figure must come out of the laid-out row heights, so the desired height and the
        // table's rows agree.
        QCOMPARE(desired, headerHeight + laidOut);
    }

    void aDoubleClickedListOpensTheEditorAndSavesThroughValidation() {
        configuration_->setValue(XAOptionValue::stringArray({"a", "b"}), *option("allowedNames"), "LongName");
        auto controller = longNameTable();
        XARecordingDelegate delegate;
        controller->setDelegate(&delegate);
        controller->view()->show();
        const int row = rowOfOption(*controller, "allowedNames");
        controller->tableRowDoubleClicked(row, 1);
        std::shared_ptr<XAStringArrayEditorWindowController> editor = controller->stringArrayEditor();
        QVERIFY(editor);
        QCOMPARE(editor->optionName(), QStringLiteral("Allowed names"));
        QCOMPARE(editor->editedArrayValue(), (std::vector<std::string>{"a", "b"}));
        // An empty row is added before "c". It is dropped on save, so the stored list has three
        // elements.
        editor->values().push_back("");
        editor->values().push_back("c");
        editor->saveButtonPressed();
        QCOMPARE(delegate.changes, 1);
        QCOMPARE(controller->objectValue(1, row),
                 QVariant(QStringLiteral("a, b, c"))); // a row left empty is no element
        QCOMPARE(controller->selectedRuleOptionValues().at("LongName").at("allowedNames"),
                 XAOptionValue::stringArray({"a", "b", "c"}));
        // After a save the controller releases the editor.
        QVERIFY(!controller->stringArrayEditor());
    }

    void cancellingTheListEditorChangesNothing() {
        configuration_->setValue(XAOptionValue::stringArray({"a"}), *option("allowedNames"), "LongName");
        auto controller = longNameTable();
        XARecordingDelegate delegate;
        controller->setDelegate(&delegate);
        controller->view()->show();
        const int row = rowOfOption(*controller, "allowedNames");
        controller->tableRowDoubleClicked(row, 1);
        auto editor = controller->stringArrayEditor();
        // Edits made in the editor reach neither the table nor the delegate when it is cancelled.
        editor->setValueOfRow(0, "changed");
        editor->cancelButtonPressed();
        QCOMPARE(delegate.changes, 0);
        QCOMPARE(controller->selectedRuleOptionValues().at("LongName").at("allowedNames"),
                 XAOptionValue::stringArray({"a"}));
    }

    void theListEditorChecksEveryElementWithTheOption() {
        auto controller = longNameTable();
        controller->view()->show();
        controller->tableRowDoubleClicked(rowOfOption(*controller, "limits"), 1);
        auto editor = controller->stringArrayEditor();
        QVERIFY(editor);
        QVERIFY(editor->editedArrayValue().empty());
        // `limits` is a number list: "3" passes but "many" fails. The title counts the invalid
        // items and the message numbers them from 1, hence "Item #2".
        editor->values() = {"3", "many"};
        editor->saveButtonPressed();
        QCOMPARE(alerts_->shown().size(), std::size_t(1));
        QCOMPARE(alerts_->shown()[0].alert.title, QStringLiteral("1 Invalid value"));
        QVERIFY(alerts_->shown()[0].alert.message.startsWith(QStringLiteral("Item #2: ")));
        // A refused save leaves the editor open so the values can be corrected.
        QVERIFY(controller->stringArrayEditor());
        editor->cancelButtonPressed();
    }

    void aListEditorEndingAfterTheTableHasGoneChangesNothing() {
        // The view is put into a host widget, so the editor's parent window outlives the
        // controller that is reset below.
        QWidget host; // the window stays with its owner when the table's controller goes
        auto *layout = new QVBoxLayout(&host);
        auto controller = longNameTable();
        XARecordingDelegate delegate;
        controller->setDelegate(&delegate);
        layout->addWidget(controller->view());
        host.show();
        controller->tableRowDoubleClicked(rowOfOption(*controller, "allowedNames"), 1);
        std::shared_ptr<XAStringArrayEditorWindowController> editor = controller->stringArrayEditor();
        QVERIFY(editor);
        // The controller is destroyed while the editor is still open and held by this test.
        controller.reset();
        editor->values().push_back("late");
        editor->saveButtonPressed();
        QCOMPARE(delegate.changes, 0);
        // A save after that notifies no one and leaves the configuration at the option's
        // empty-array default.
        QCOMPARE(configuration_->valueOfRuleOption("LongName", "allowedNames"),
                 std::optional(XAOptionValue(XAOptionValue::Array{})));
    }

    // By keyboard, on the selected row whichever cell is current: F2, Return and Enter edit its value as a double
    // click does (a field opens with its text selected, a list opens its editor, a pop-up opens its menu), and Space
    // toggles its check box.
    void keysOnTheSelectedRowEditItsValue_data() {
        // Three options times three keys, plus Space on the check box: ten rows.
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("key");
        for (const char *option : {"maxLength", "allowedNames", "style"}) {
            for (const Qt::Key key : {Qt::Key_F2, Qt::Key_Return, Qt::Key_Enter}) {
                QTest::addRow("%s, %s", option, qPrintable(QKeySequence(key).toString()))
                    << QString::fromLatin1(option) << int(key);
            }
        }
        QTest::addRow("strict, Space") << QStringLiteral("strict") << int(Qt::Key_Space);
    }

    void keysOnTheSelectedRowEditItsValue() {
        QFETCH(QString, option);
        QFETCH(int, key);
        auto controller = longNameTable();
        controller->view()->resize(800, 600);
        controller->view()->show();
        controller->view()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(controller->view()));
        XATableView *table = controller->tableView();
        const int row = rowOfOption(*controller, option.toStdString());
        table->setFocus(Qt::TabFocusReason);
        // Column 0, the description, is made current, to show that the key acts on the row's value
        // wherever the current cell is.
        table->setCurrentIndex(table->model()->index(row, 0));
        table->selectRow(row);
        // The Enter key counts as Enter only with the keypad modifier, so it is sent with that
        // modifier.
        QTest::keyClick(table, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        const QModelIndex value = table->model()->index(row, 1);
        if (option == QLatin1String("maxLength")) {
            auto *field = qobject_cast<QLineEdit *>(table->indexWidget(value));
            QVERIFY(field);
            QCOMPARE(field->selectedText(), QStringLiteral("40"));
        } else if (option == QLatin1String("allowedNames")) {
            QVERIFY(controller->stringArrayEditor());
            controller->stringArrayEditor()->cancelButtonPressed();
        } else if (option == QLatin1String("style")) {
            auto *popUp = qobject_cast<QComboBox *>(table->indexWidget(value));
            QVERIFY(popUp);
            // For the pop-up, the key opens its menu; the menu is then closed so that it does not
            // stay open after the test.
            QVERIFY(popUp->view()->isVisible());
            popUp->hidePopup();
        } else {
            // Space has already toggled the default false to true; a second press turns it back.
            QCOMPARE(controller->selectedRuleOptionValues().at("LongName").at("strict"), XAOptionValue(true));
            QTest::keyClick(table, Qt::Key_Space);
            QCOMPARE(controller->selectedRuleOptionValues().at("LongName").at("strict"), XAOptionValue(false));
        }
    }

    void doubleClicksOnDescriptionsAndHeadingsDoNothing() {
        XAConfigurationViewController controller(*configuration_, false,
                                                 std::vector<std::string>{"LongName", "Threshold"}, "", &testRules());
        controller.view()->show();
        const int list = rowOfOption(controller, "allowedNames");
        // Double clicks are tried on a description cell, on row 0 (a heading, since there are two
        // groups), and on row -1. None may open the list editor or a text field.
        controller.tableRowDoubleClicked(list, 0);
        controller.tableRowDoubleClicked(0, 1);
        controller.tableRowDoubleClicked(-1, 1);
        QVERIFY(!controller.stringArrayEditor());
        QVERIFY(controller.tableView()->findChildren<QLineEdit *>().isEmpty());
    }

    void editsStayInTheViewUntilTheOwnerAppliesThem() {
        // A snapshot of the configuration's rule option values, taken before any table exists.
        const XAConfiguration::RuleOptionValues before = configuration_->ruleOptionValuesDictionary();
        {
            auto controller = longNameTable();
            // The controller edits its own copy of the values: it reports 99, while the
            // configuration still holds 40 after the controller is gone.
            controller->setObjectValue(QStringLiteral("99"), 1, rowOfOption(*controller, "maxLength"));
            QCOMPARE(controller->selectedRuleOptionValues().at("LongName").at("maxLength"), XAOptionValue(99));
        }
        QVERIFY(configuration_->ruleOptionValuesDictionary() == before);
        QCOMPARE(configuration_->valueOfRuleOption("LongName", "maxLength"), std::optional(XAOptionValue(40)));
    }

    void columnWidthsAreKeptUnderTheAutosaveName() {
        {
            XAConfigurationViewController controller(*configuration_, true, std::nullopt, "GeneralConfigTable",
                                                     &testRules());
            controller.view()->resize(900, 400);
            controller.tableView()->setColumnWidth(0, 333);
        }
        QVERIFY(XAUserDefaults::standard().objectForKey("GeneralConfigTable"));
        // A table built with the same name gets the 333-point width back; one with a different
        // name does not.
        XAConfigurationViewController again(*configuration_, true, std::nullopt, "GeneralConfigTable", &testRules());
        again.view();
        QCOMPARE(again.tableView()->columnWidth(0), 333);
        XAConfigurationViewController other(*configuration_, true, std::nullopt, "RuleConfigTable", &testRules());
        other.view();
        QVERIFY(other.tableView()->columnWidth(0) != 333);
    }

    // In a narrow pane the option column gives way so that values stay readable; with room again it takes its
    // preferred width back, and the squeezed width is not stored as the user's.
    void theValueColumnKeepsRoomInANarrowPane() {
        XAConfigurationViewController controller(*configuration_, true, std::nullopt, "NarrowConfigTable",
                                                 &testRules());
        controller.view()->resize(900, 400);
        controller.view()->show();
        // With room to spare, the option column settles at its preferred width of 380.
        QVERIFY(XAWaitFor([&] { return controller.tableView()->columnWidth(0) == 380; }));
        controller.view()->resize(430, 400);
        QVERIFY(XAWaitFor([&] { return controller.tableView()->columnWidth(0) < 380; }));
        const int viewport = controller.tableView()->viewport()->width();
        // At 430 wide, the option column gives way so that at least min(200, half the viewport) is
        // left for values.
        QVERIFY2(viewport - controller.tableView()->columnWidth(0) >= std::min(200, viewport / 2),
                 qPrintable(QString::number(controller.tableView()->columnWidth(0))));
        QVERIFY(controller.tableView()->columnWidth(1) >= std::min(200, viewport / 2));
        controller.view()->resize(900, 400);
        QVERIFY(XAWaitFor([&] { return controller.tableView()->columnWidth(0) == 380; }));
        // Going back to 900 restores 380. Nothing is stored under this name, so the squeezed width
        // was never recorded as a user choice.
        QVERIFY(!XAUserDefaults::standard().objectForKey("NarrowConfigTable"));
    }

    void theConfigurationSheetIsSavedAsAPicture() {
        // An app option and a rule option are both given non-default values, so the screenshot
        // shows changed values in both kinds of rows.
        configuration_->setValue(true, *XAConfiguration::appOptionWithLongName("fullBuild"));
        configuration_->setValue(XAOptionValue::stringArray({"Pods/", "Vendor/"}),
                                 *XAConfiguration::appOptionWithLongName("fileExclusionPrefixes"));
        configuration_->setValue("snake", *option("style"), "LongName");
        auto viewController = std::make_shared<XAConfigurationViewController>(
            *configuration_, true, std::vector<std::string>{"LongName"}, "GeneralConfigTable", &testRules());
        auto sheet = std::make_shared<XAWrapperWindowController>(viewController, QStringLiteral("Configuration"),
                                                                 QStringLiteral("configWindow"));
        // The sheet opens at the size its table needs: both columns in full and every row.
        auto parent = std::make_shared<XAWindowController>();
        parent->window()->resize(780, 560);
        parent->showWindow(nullptr);
        // The wrapper is shown as a sheet on the parent's window; it takes its title, window title
        // and frame autosave name from the strings passed above.
        sheet->xa_showModalInParent(parent->window(), nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(sheet->window()));
        QCOMPARE(sheet->titleTextField()->text(), QStringLiteral("Configuration"));
        QCOMPARE(sheet->window()->windowTitle(), QStringLiteral("Configuration")); // the frame names it too
        QCOMPARE(sheet->window()->frameAutosaveName(), QStringLiteral("configWindow"));
        XATableView *table = viewController->tableView();
        // The value column must get at least 300 points, in addition to the option column's full
        // width.
        QVERIFY2(table->columnWidth(XAConfigurationViewController::ValueColumn) >= 300,
                 qPrintable(QString::number(table->columnWidth(XAConfigurationViewController::ValueColumn))));
        QVERIFY(table->viewport()->width() >= table->columnWidth(0) + 300);
        // As many rows as the sheet's height allows, up to all of them.
        const int rowsHeight = int(viewController->desiredViewHeight()) - table->horizontalHeader()->height();
        // The visible row area must be at least the rows' total height less 4 points, or 380
        // points if that is smaller.
        QVERIFY2(table->viewport()->height() >= std::min(rowsHeight - 4, 380),
                 qPrintable(QStringLiteral("%1 of %2").arg(table->viewport()->height()).arg(rowsHeight)));
        QVERIFY(sheet->okButton()->geometry().bottom() < sheet->window()->height());
        const QString path = XASaveScreenshot(sheet->window(), QStringLiteral("configuration"));
        QVERIFY(QFileInfo::exists(path));
        // Cancelling closes the sheet before the controllers are released.
        sheet->cancelPressed();
    }

private:
    // Looks an option up on the LongName rule of the test registry.
    static const XAConfigurationOption *option(const std::string &longName) {
        return testRules().ruleWithShortName("LongName")->optionWithLongName(longName);
    }
    // A table for the LongName rule alone, without main options and so without a heading, saving
    // its widths under "RuleConfigTable".
    std::unique_ptr<XAConfigurationViewController> longNameTable() {
        return std::make_unique<XAConfigurationViewController>(
            *configuration_, false, std::vector<std::string>{"LongName"}, "RuleConfigTable", &testRules());
    }
    // Column 1 holds the value, so this and `cell` read the value side of the option's row.
    static QVariant value(const XAConfigurationViewController &controller, const std::string &longName) {
        return controller.objectValue(1, rowOfOption(controller, longName));
    }
    static XAOptionValueCell cell(const XAConfigurationViewController &controller, const std::string &longName) {
        return controller.dataCell(1, rowOfOption(controller, longName));
    }

    std::unique_ptr<XADesktopTestEnvironment> environment_;
    std::shared_ptr<XAScriptedAlertPresenter> alerts_;
    // The provider in place before init(), restored in cleanup() so other tests get their own rule
    // option groups back.
    XAConfiguration::RuleOptionGroupsProvider previousGroups_;
    std::unique_ptr<XAConfiguration> configuration_;
};

XA_DESKTOP_TEST_MAIN(XAConfigurationViewTests)
#include "XAConfigurationViewTests.moc"
