// The rule selection sheet over the registered rules: ranked search and its newest-wins rows, the states of the
// rows, what the sheet hands back, focusing a rule, the rule info pane with its options, and the tag hint.

#include "app/config/XAConfigurationViewController.h"
#include "app/config/XARuleInfoViewController.h"
#include "app/config/XARuleSearchRows.h"
#include "app/config/XARuleSelectionWindowController.h"
#include "app/config/XARulesTableModel.h"
#include "app/controls/XAButtons.h" // the popover's button, which its header only names
#include "app/controls/XAInfoPopover.h"
#include "app/controls/XAQtConversions.h"
#include "app/controls/XASplitView.h"
#include "app/controls/XATableView.h"
#include "app/controls/XAViewExtensions.h"
#include "app/diagnostics/XAWebDelegate.h"
#include "app/shell/XANotificationCenter.h"
#include "app/shell/XAWindow.h"
#include "core/XAUserDefaults.h"
#include "engine/XARuleIntroductionOrder.h"
#include "engine/XARuleRegistry.h"
#include "engine/XARuleRegistryOptionGroups.h"
#include "engine/XARuleTags.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <QThread>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>

namespace {

using Rules = std::vector<const XARuleDescriptor *>;

// Maps rules to their short names in the same order, so comparisons check order as well as
// membership and print readable names when they fail.
std::vector<std::string> shortNames(const Rules &rules) {
    std::vector<std::string> names;
    for (const XARuleDescriptor *rule : rules) {
        names.push_back(rule->shortName);
    }
    return names;
}

// Builds a descriptor outside any registry with only the fields the search and the info pane read;
// the class name is the short name prefixed, so "Alpha" becomes "XARuleAlpha", and every other
// field keeps its default.
XARuleDescriptor fakeRule(const std::string &shortName, XAMarkupLiteral name, std::vector<std::string> tags,
                          XAMarkupLiteral description) {
    XARuleDescriptor rule;
    rule.className = "XARule" + shortName;
    rule.shortName = shortName;
    rule.ruleName = XAXMLString(name);
    rule.ruleDescription = XAXMLString(description);
    rule.tags = std::move(tags);
    return rule;
}

// Looks the rule up in the shared registry and ends the run with qFatal when it is missing, so
// callers may dereference the result without a null check.
const XARuleDescriptor *registered(const std::string &shortName) {
    const XARuleDescriptor *rule = XARuleRegistry::shared().ruleWithShortName(shortName);
    if (!rule) {
        qFatal("No rule %s is registered", shortName.c_str());
    }
    return rule;
}

// The first public rule that the predicate accepts.
const XARuleDescriptor *firstPublicRule(const std::function<bool(const XARuleDescriptor &)> &accepts) {
    // Walks the registry in its own order, so "first" means first in that order; rules that are
    // not public are skipped before the predicate runs.
    for (const XARuleDescriptor *rule : XARuleRegistry::shared().allRules()) {
        if (rule->isPublic && accepts(*rule)) {
            return rule;
        }
    }
    // qFatal does not return, so the function never ends without a rule.
    qFatal("No registered rule fits the test");
}

// Stores the strings as one array value under the app option with this long name; the option is
// dereferenced at once, so the name must be one the configuration knows, such as "rules" or
// "ruleTags".
void setList(XAConfiguration &configuration, const char *optionName, const std::vector<std::string> &values) {
    XAOptionValue::Array array(values.begin(), values.end());
    configuration.setValue(XAOptionValue(array), *XAConfiguration::appOptionWithLongName(optionName));
}

// Joins the titles with '|' and writes "-" for a separator, so one string compare checks a whole
// menu, as in "Select all|Select none".
QString actionTitles(QMenu *menu) {
    QStringList titles;
    for (QAction *action : menu->actions()) {
        titles << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return titles.join('|');
}

// The value of a script run in the page.
QVariant evaluate(QWebEnginePage *page, const QString &script) {
    // runJavaScript answers later through the callback, so this waits up to 10000 ms for the
    // optional to be filled; on timeout it warns and returns an invalid QVariant, which makes the
    // caller's comparison fail instead of hanging.
    std::optional<QVariant> result;
    page->runJavaScript(script, [&](const QVariant &value) { result = value; });
    if (!XAWaitFor([&] { return result.has_value(); }, 10000)) {
        qWarning("The page did not answer: %s", qPrintable(script));
        return {};
    }
    return *result;
}

// Triggers the first action whose text matches exactly, including punctuation such as the
// typographic apostrophe in "Don’t".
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

// Qt Test runs each private slot as a test, with init before it and cleanup after it, so every
// test gets a fresh environment.
class XARuleSelectionTests : public QObject {
    Q_OBJECT

private slots:
    // A new environment per test keeps state from one test out of the next; the shared registry's
    // option groups are then put to use for the sheet and the info pane.
    void init() {
        environment_ = std::make_unique<XADesktopTestEnvironment>();
        XAUseRuleOptionGroupsOfRegistry(XARuleRegistry::shared());
    }
    // Destroying the environment after each test lets the next init start from nothing.
    void cleanup() { environment_.reset(); }

    // The sheet's list must hold one entry per public rule, sorted by the plain text of the rule
    // name; text that is empty or only whitespace counts as no query and returns that list
    // unchanged.
    void anEmptyOrBlankTextListsEveryPublicRuleByName() {
        XARuleSelectionWindowController sheet{XAConfiguration()};
        const Rules &all = sheet.allRules();
        QCOMPARE(all.size(), XARuleRegistry::shared().allPublicRuleShortNames().size());
        QVERIFY(
            std::ranges::is_sorted(all, {}, [](const XARuleDescriptor *rule) { return rule->ruleName.plainString(); }));
        // Spaces, tabs and newlines are all tried, so whitespace of any kind is trimmed before the
        // search decides there is no query.
        for (const std::string text : {"", "   ", "\t \n"}) {
            QCOMPARE(shortNames(XARulesForSearchText(all, text)), shortNames(all));
        }
    }

    void newSinceListsTheRulesIntroducedAfterTheNumberEarliestFirst() {
        XARuleSelectionWindowController sheet{XAConfiguration()};
        // "new_since:N" keeps the rules whose introduction order number is above N and sorts them
        // by that number.
        const Rules rows = XARulesForSearchText(sheet.allRules(), "new_since:5");
        std::vector<std::uint64_t> numbers;
        for (const XARuleDescriptor *rule : rows) {
            numbers.push_back(rule->introductionOrderNumber());
        }
        QVERIFY(std::ranges::is_sorted(numbers));
        // The emptiness check guards front(); the first number must be 6, the one right after 5.
        QVERIFY(!numbers.empty() && numbers.front() == 6);
        // Counting the rules above 5 independently shows that the query leaves none of them out.
        const auto expected = std::ranges::count_if(
            sheet.allRules(), [](const XARuleDescriptor *rule) { return rule->introductionOrderNumber() > 5; });
        QCOMPARE(qsizetype(rows.size()), qsizetype(expected));
        // A rest that is not a number reads as 0: still a query by introduction order.
        const Rules notANumber = XARulesForSearchText(sheet.allRules(), "new_since:x");
        QCOMPARE(shortNames(notANumber), shortNames(XARulesForSearchText(sheet.allRules(), "new_since:0")));
        // Even the fallback query must come back in introduction order, not in name order.
        QVERIFY(std::ranges::is_sorted(notANumber, {}, &XARuleDescriptor::introductionOrderNumber));
    }

    // Each fake rule matches "quokka" in exactly one place, and they are listed out of rank order,
    // so the result order shows the ranking rather than the input order; the lowercase query also
    // finds "Quokka", so matching ignores case.
    void aNameMatchRanksAboveShortNameAboveTagAndDescription() {
        static const XARuleDescriptor byDescription = fakeRule("Alpha", "Alpha", {"Style"}, "Finds a quokka.");
        static const XARuleDescriptor byTag = fakeRule("Beta", "Beta", {"Quokka"}, "Nothing.");
        static const XARuleDescriptor byShortName = fakeRule("QuokkaCheck", "Gamma", {"Style"}, "Nothing.");
        static const XARuleDescriptor byName = fakeRule("Delta", "Quokka rule", {"Style"}, "Nothing.");
        static const XARuleDescriptor unrelated = fakeRule("Epsilon", "Epsilon", {"Style"}, "Nothing.");
        const Rules rules{&byDescription, &byTag, &unrelated, &byShortName, &byName};
        // Expected: name match, then short name match, then tag match, then description match;
        // Epsilon matches nowhere and is left out.
        QCOMPARE(shortNames(XARulesForSearchText(rules, "quokka")),
                 (std::vector<std::string>{"Delta", "QuokkaCheck", "Beta", "Alpha"}));
    }

    // Two searches overlap: a slow one for "unused" starts first and finishes last, and the table
    // must still show the rows of "NSLog", the text typed last.
    void theTableShowsTheRowsOfTheLastTextTyped() {
        XARuleSelectionWindowController sheet{XAConfiguration()};
        std::atomic<bool> slowSearchFinished = false;
        // The replacement search runs on the queue's pool; it delays only the text "unused", by
        // 600 ms, so its result arrives well after the later text's result.
        sheet.searchQueue().setSearch([&](const Rules &rules, const std::string &text) {
            if (text == "unused") {
                QThread::msleep(600);
                slowSearchFinished = true;
            }
            return XARulesForSearchText(rules, text);
        });
        // Loading the window starts the initial search; waiting for the pool to go idle keeps that
        // search out of the race.
        sheet.window();
        QVERIFY(XAWaitFor([&] { return sheet.searchQueue().pool().activeThreadCount() == 0; }));
        sheet.searchField()->setText("unused");
        QTest::qWait(50); // the slow search is running
        sheet.searchField()->setText("NSLog");
        // The slow search must really have finished, or the test would pass without its late
        // result ever arriving.
        QVERIFY(XAWaitFor([&] { return slowSearchFinished.load(); }));
        sheet.searchQueue().pool().waitForDone();
        // Results travel from the pool to the GUI thread, so the wait lets both of them land
        // before the table is read.
        QTest::qWait(100); // both results have reached the GUI thread
        QCOMPARE(shortNames(sheet.displayedRules()), shortNames(XARulesForSearchText(sheet.allRules(), "NSLog")));
        // The model's row count must follow the displayed rules, so the view and the model stay in
        // step.
        QCOMPARE(sheet.rulesModel()->rowCount(), int(sheet.displayedRules().size()));
        // "NSLog" must filter the list, or the full initial list would pass the first comparison
        // by chance.
        QVERIFY(sheet.displayedRules().size() < sheet.allRules().size());
    }

    void rowsShowExclusionTagSelectionOrTheCheckBox() {
        // A rule with the Pedantic tag, which the selected tag then selects.
        const XARuleDescriptor *tagged = firstPublicRule(
            [](const XARuleDescriptor &rule) { return std::ranges::find(rule.tags, "Pedantic") != rule.tags.end(); });
        // A rule with neither Pedantic nor Recommended, so no tag selects it and only its box can.
        const XARuleDescriptor *untagged = firstPublicRule([](const XARuleDescriptor &rule) {
            return std::ranges::find(rule.tags, "Pedantic") == rule.tags.end() &&
                   std::ranges::find(rule.tags, "Recommended") == rule.tags.end();
        });
        // A second such rule, different from the first, that is left out of the box selections so
        // that it shows the unselected state.
        const XARuleDescriptor *other = firstPublicRule([&](const XARuleDescriptor &rule) {
            return &rule != untagged && std::ranges::find(rule.tags, "Pedantic") == rule.tags.end() &&
                   std::ranges::find(rule.tags, "Recommended") == rule.tags.end();
        });
        XAConfiguration configuration;
        XARuleSelectionWindowController sheet{configuration};
        sheet.window();
        // The state is changed directly after the window loads, and updateRulesUI then redraws
        // from it.
        XARuleSelectionState &state = sheet.state();
        state.selectedTags = {"Pedantic"};
        state.selectedShortNames = {untagged->shortName, tagged->shortName};
        state.excludedShortNames = {};
        // Each case gives the mark in the display role, the check state (an invalid QVariant means
        // the row has no box), the tool tip, and a name for the failure message.
        struct Case {
            const char *name;
            const XARuleDescriptor *rule;
            bool excluded;
            QString mark;
            QVariant checkState;
            QString toolTip;
        };
        const std::vector<Case> cases = {
            {"tag-selected", tagged, false, "✔", {}, ""},
            {"excluded though a tag and its box select it", tagged, true, "✘", {}, "Excluded"},
            {"selected by its box", untagged, false, "", int(Qt::Checked), ""},
            {"excluded though its box selects it", untagged, true, "✘", {}, "Excluded"},
            {"not selected", other, false, "", int(Qt::Unchecked), ""},
        };
        for (const Case &c : cases) {
            // Exclusions are cleared before each case so that one case's exclusion does not carry
            // into the next.
            state.excludedShortNames.clear();
            if (c.excluded) {
                state.excludedShortNames.insert(c.rule->shortName);
            }
            sheet.updateRulesUI();
            // The search text is empty, so after the redraw every rule must be listed before rows
            // are looked up.
            QVERIFY(XAWaitFor([&] { return sheet.displayedRules().size() == sheet.allRules().size(); }));
            // Model rows follow the order of the displayed rules, so the rule's position there is
            // its row.
            const auto row = std::ranges::find(sheet.displayedRules(), c.rule) - sheet.displayedRules().begin();
            const QModelIndex index = sheet.rulesModel()->index(int(row), XARulesTableModel::CheckboxColumn);
            QVERIFY2(index.data(Qt::DisplayRole).toString() == c.mark, c.name);
            QVERIFY2(index.data(Qt::CheckStateRole) == c.checkState, c.name);
            QString expectedTip = c.toolTip;
            // A tag-selected row's tip names the tags that select it, so the expected tip is built
            // here instead of coming from the table.
            if (c.mark == "✔") {
                expectedTip = "Selected via tags: Pedantic";
            }
            // Tips are compared after the same plain-text wrapping the model applies, empty tips
            // included.
            QVERIFY2(index.data(Qt::ToolTipRole).toString() == XAPlainTextToolTip(expectedTip), c.name);
            // The footer counts rules selected by the Pedantic tag or by a box, minus the rule
            // excluded in this case; with 10 Pedantic rules plus the box-selected untagged rule
            // that is 11, and 10 once the tagged rule is excluded.
            const auto selectedCount = std::ranges::count_if(sheet.allRules(), [&](const XARuleDescriptor *rule) {
                const bool viaTag = std::ranges::find(rule->tags, "Pedantic") != rule->tags.end();
                const bool byBox = rule == untagged || rule == tagged;
                return (viaTag || byBox) && !(c.excluded && rule == c.rule);
            });
            QVERIFY2(sheet.infoField()->text() ==
                         QStringLiteral("%1/%2 rules selected.").arg(selectedCount).arg(sheet.allRules().size()),
                     c.name);
        }
    }

    // The footer count and the title must reach a contrast ratio of at least 4.5 against the
    // window background, the usual WCAG threshold for normal text.
    void theFooterCountReadsLightOnTheDarkSheet() {
        XARuleSelectionWindowController sheet{XAConfiguration()};
        // Palettes are read only after the window is shown, so the colors are the ones it really
        // uses.
        sheet.window()->show();
        QVERIFY(XAWaitFor([&] { return sheet.window()->isVisible(); }));
        const QColor background = sheet.window()->palette().color(QPalette::Window);
        for (QLabel *label : {sheet.infoField(), sheet.titleTextField()}) {
            const QColor text = label->palette().color(QPalette::WindowText);
            QVERIFY2(XAContrastRatio(text, background) >= 4.5,
                     qPrintable(label->text() + " " + text.name() + " on " + background.name()));
        }
        // A picture of the footer is saved for inspection; the test asks only that the file
        // exists.
        QVERIFY(QFile::exists(XASaveScreenshot(sheet.infoField()->parentWidget(), "rule-selection-footer")));
    }

    // Checking the box of the first row adds that rule alone to the individual selections; tags
    // are cleared first so no tag also counts the rule.
    void clickingTheCheckBoxSelectsTheRuleByItself() {
        XARuleSelectionWindowController sheet{XAConfiguration()};
        sheet.window();
        sheet.state().selectedTags.clear();
        const QModelIndex box = sheet.rulesModel()->index(0, XARulesTableModel::CheckboxColumn);
        QVERIFY(sheet.rulesModel()->setData(box, Qt::Checked, Qt::CheckStateRole));
        QVERIFY(sheet.state().selectedShortNames.contains(sheet.displayedRules()[0]->shortName));
        QCOMPARE(sheet.infoField()->text(), QStringLiteral("1/%1 rules selected.").arg(sheet.allRules().size()));
        // A rule a tag selects has no box to click.
        sheet.state().selectedTags = {sheet.displayedRules()[0]->tags.at(0)};
        // setData returns false when a tag selects the rule, because the row then has no box to
        // clear.
        QVERIFY(!sheet.rulesModel()->setData(box, Qt::Unchecked, Qt::CheckStateRole));
        sheet.state().selectedTags.clear();
        // With the tags gone the box is back, and clearing it empties the individual selections
        // again.
        QVERIFY(sheet.rulesModel()->setData(box, Qt::Unchecked, Qt::CheckStateRole));
        QVERIFY(sheet.state().selectedShortNames.empty());
    }

    // Space on the selected rule toggles its check box, whichever of its cells is current; a rule that a tag selects
    // has none to toggle.
    void spaceOnTheSelectedRuleTogglesItsCheckBox() {
        XARuleSelectionWindowController sheet{XAConfiguration()};
        sheet.window()->show();
        sheet.window()->activateWindow();
        // Key clicks go to the focus widget, so the window must really be active before any Space
        // is sent.
        QVERIFY(QTest::qWaitForWindowActive(sheet.window()));
        sheet.state().selectedTags.clear();
        // Redrawing after the tags are cleared gives every row a box, the first one included.
        sheet.updateRulesUI();
        QVERIFY(XAWaitFor([&] { return sheet.rulesModel()->rowCount() > 1; }));
        XATableView *table = sheet.rulesTable();
        const std::string &first = sheet.displayedRules()[0]->shortName;
        table->setFocus(Qt::TabFocusReason);
        // The current cell is the info column, not the box, to show that Space toggles the box
        // from any cell of the row.
        table->setCurrentIndex(sheet.rulesModel()->index(0, XARulesTableModel::InfoColumn));
        table->selectRow(0);
        QTest::keyClick(table, Qt::Key_Space);
        QVERIFY(sheet.state().selectedShortNames.contains(first));
        QCOMPARE(sheet.infoField()->text(), QStringLiteral("1/%1 rules selected.").arg(sheet.allRules().size()));
        // A second Space clears what the first one set.
        QTest::keyClick(table, Qt::Key_Space);
        QVERIFY(sheet.state().selectedShortNames.empty());

        // Once a tag selects the first rule its box is gone, and Space changes nothing.
        sheet.state().selectedTags = {sheet.displayedRules()[0]->tags.at(0)};
        QTest::keyClick(table, Qt::Key_Space);
        QVERIFY(sheet.state().selectedShortNames.empty());
    }

    // Space acts on the row a click chose, so a click into the list shows the focus ring as the keyboard's way in
    // does, also in a sheet where no key has moved the focus yet: the ring runs along the list's bottom edge, under
    // the rows.
    void aClickIntoTheListShowsTheFocusRing() {
        XARuleSelectionWindowController sheet{XAConfiguration()};
        // The hint is suppressed first, so the click reaches a window that holds the keyboard.
        showAndActivate(sheet);
        XATableView *table = sheet.rulesTable();
        QVERIFY(XAWaitFor([&] { return sheet.rulesModel()->rowCount() > 1; }));
        // The click lands in the middle of the second row's info cell, away from the box, so it
        // chooses the row without checking it.
        const QRect row = table->visualRect(sheet.rulesModel()->index(1, XARulesTableModel::InfoColumn));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
        QVERIFY(table->hasFocus());
        QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 1);
        // Takes the two bottom pixel rows of the table as drawn in the window, where the ring
        // runs.
        auto bottomEdge = [&] {
            const QImage picture = XAPictureWhere(sheet.window(), table);
            return picture.copy(0, picture.height() - 2, picture.width(), 2);
        };
        const QImage clicked = bottomEdge();
        // Dropping the focus removes the ring, so the pixels that change between the two pictures
        // are the ring itself.
        table->clearFocus();
        const int ring = XADifferingPixels(clicked, bottomEdge());
        // The strip holds twice the table's width in pixels; at least one width's worth must
        // differ, about one full line along the bottom edge.
        QVERIFY2(ring >= table->width(), qPrintable(QString::number(ring)));
    }

    // Tab walks the sheet's controls in reading order, top to bottom and left to right: from the filter field through
    // the list, the rule's page and options beside it, to the buttons, then round to the tags at the top, where Space
    // picks the focused tag. Tab (or Shift+Tab) into the list chooses a row when none is, so that the first Space
    // toggles its rule.
    void tabWalksTheSheetInReadingOrderAndChoosesARowForSpace() {
        XARuleSelectionWindowController sheet{XAConfiguration()};
        showAndActivate(sheet);
        sheet.state().selectedTags.clear();
        sheet.updateRulesUI();
        // Waiting for the pool keeps a late search from redrawing the list and dropping the row
        // the Tab chose.
        QVERIFY(sheet.searchQueue().pool().waitForDone(5000)); // no late search redraws the list
        QVERIFY(XAWaitFor([&] { return sheet.rulesModel()->rowCount() > 1; }));
        // The tag picker is a web view, and Tab can stop in it only once its page has loaded.
        QVERIFY(XAWaitFor([&] { return sheet.tagsSelectionControl()->webViewLoaded(); }, 10000));
        XATableView *table = sheet.rulesTable();

        // Tab forward from the filter field and Shift+Tab back from the cancel button must both
        // land on the list and choose exactly one row.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            // No row and no rule is chosen beforehand, so the row seen afterwards comes from the
            // Tab.
            table->clearSelection();
            sheet.state().selectedShortNames.clear();
            // The cast gives both branches of the conditional one type.
            QWidget *from = key == Qt::Key_Tab ? static_cast<QWidget *>(sheet.searchField()) : sheet.cancelButton();
            from->setFocus(Qt::TabFocusReason);
            QTest::keyClick(from, key);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(table));
            const QModelIndexList chosen = table->selectionModel()->selectedRows();
            QCOMPARE(chosen.size(), 1);
            QTest::keyClick(table, Qt::Key_Space);
            // Space then selects exactly the rule of that chosen row and no other.
            QCOMPARE(sheet.state().selectedShortNames,
                     std::set<std::string>{sheet.displayedRules()[std::size_t(chosen.first().row())]->shortName});
        }

        // The stops of Tab from the filter field until the tags, a web view one stop however many links Tab steps
        // through in it.
        QList<QPointer<QWidget>> stops{sheet.searchField()};
        sheet.searchField()->setFocus(Qt::TabFocusReason);
        // At most 60 presses bound the walk, so a focus chain that never reaches the tags ends the
        // loop rather than spinning.
        for (int press = 0; press < 60 && stops.last() != sheet.tagsSelectionControl(); ++press) {
            QWidget *leaving = QApplication::focusWidget();
            QTest::keyClick(leaving, Qt::Key_Tab);
            // Focus may move asynchronously, so this waits up to a second and goes on either way;
            // a press that moves nothing just repeats the stop.
            XAWaitFor([&] { return QApplication::focusWidget() != leaving; }, 1000);
            QWidget *stop = QApplication::focusWidget();
            // The climb runs to the top window, so the outermost web view or the tag picker wins;
            // the focus inside a web page then counts as one stop, however many links it holds.
            for (QWidget *outer = stop; outer; outer = outer->parentWidget()) {
                const bool whole = qobject_cast<QWebEngineView *>(outer) || outer == sheet.tagsSelectionControl();
                stop = whole ? outer : stop;
            }
            // Repeats are skipped, so several presses inside one web view add a single stop.
            if (stop && stop != stops.last()) {
                stops << stop;
            }
        }
        QCOMPARE(stops.last(), static_cast<QWidget *>(sheet.tagsSelectionControl()));
        QVERIFY(!stops.contains(nullptr)); // the walk changed nothing
        // Tab rests on the first tag, and Space toggles it as a click does.
        XAMultiItemSelectionControl *tags = sheet.tagsSelectionControl();
        const std::string first = tags->items().at(0);
        auto firstPicked = [&] {
            return std::ranges::find(tags->selectedItems(), first) != tags->selectedItems().end();
        };
        const bool pickedBefore = firstPicked();
        // Waits until the page's focused element is the first tag, read from its data-item
        // attribute.
        QVERIFY(XAWaitFor([&] {
            return evaluate(tags->webView()->page(), "document.activeElement.getAttribute('data-item')").toString() ==
                   QString::fromStdString(first);
        }));
        // The key goes to whatever widget holds the focus, which forwards it into the page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(XAWaitFor([&] { return firstPicked() != pickedBefore; }));
        // The sheet's state must follow the picker: the first tag is now selected exactly when it
        // was not before.
        QCOMPARE(sheet.state().selectedTags.contains(first), !pickedBefore);
        QStringList outOfOrder;
        // The last stop, the tags at the top, is left out because Tab wraps back up to them; each
        // other stop must lie lower than the one before it, or on the same line and further right.
        for (qsizetype index = 1; index + 1 < stops.size(); ++index) {
            // Top-left corners in window coordinates compare widgets that sit under different
            // parents.
            const QPoint previous = stops[index - 1]->mapTo(sheet.window(), QPoint(0, 0));
            const QPoint next = stops[index]->mapTo(sheet.window(), QPoint(0, 0));
            if (next.y() < previous.y() || (next.y() == previous.y() && next.x() <= previous.x())) {
                outOfOrder << QStringLiteral("%1 before %2")
                                  .arg(QString::fromLatin1(stops[index - 1]->metaObject()->className()),
                                       QString::fromLatin1(stops[index]->metaObject()->className()));
            }
        }
        QVERIFY2(outOfOrder.isEmpty(), qPrintable(outOfOrder.join(QStringLiteral(", "))));
    }

    void theResultsLeaveOutTagSelectedRulesAndTheMenuActsOnTheRightSets() {
        // A rule with the Style tag, which the configured tag selects.
        const XARuleDescriptor *tagged = firstPublicRule(
            [](const XARuleDescriptor &rule) { return std::ranges::find(rule.tags, "Style") != rule.tags.end(); });
        // A rule without Style, which only its individual selection selects.
        const XARuleDescriptor *untagged = firstPublicRule(
            [](const XARuleDescriptor &rule) { return std::ranges::find(rule.tags, "Style") == rule.tags.end(); });
        XAConfiguration configuration;
        // The sheet starts from the configuration: Style as the selected tag and both rules
        // selected one by one.
        setList(configuration, "ruleTags", {"Style"});
        setList(configuration, "rules", {tagged->shortName, untagged->shortName});
        auto sheet = std::make_shared<XARuleSelectionWindowController>(configuration);
        sheet->window();
        // Row of a rule in the displayed list; a missing rule gives the list size.
        const auto rowOf = [&](const XARuleDescriptor *rule) {
            return int(std::ranges::find(sheet->displayedRules(), rule) - sheet->displayedRules().begin());
        };

        // Excluding works both ways, and the menu says which way it goes.
        QMenu *menu = sheet->menuForRow(rowOf(untagged));
        // The row menu has the rule's own actions first, then after a separator the actions on the
        // whole list.
        QCOMPARE(actionTitles(menu),
                 QStringLiteral("Exclude this rule|Select only this rule|-|Select all|Select none"));
        triggerMenuItem(menu, "Exclude this rule");
        QVERIFY(sheet->state().excludedShortNames.contains(untagged->shortName));
        menu = sheet->menuForRow(rowOf(untagged));
        // For an excluded rule the first item turns into "Don’t exclude this rule", and triggering
        // it undoes the exclusion.
        QVERIFY(actionTitles(menu).startsWith("Don’t exclude this rule|"));
        triggerMenuItem(menu, "Don’t exclude this rule");
        QVERIFY(sheet->state().excludedShortNames.empty());

        // "Select all" and "Select none" touch only the rules selected one by one.
        sheet->state().excludedShortNames = {untagged->shortName};
        // Row -1 asks for the menu without a row; it still holds the whole-list items.
        triggerMenuItem(sheet->menuForRow(-1), "Select none");
        QVERIFY(sheet->state().selectedShortNames.empty());
        QCOMPARE(sheet->state().selectedTags, std::set<std::string>{"Style"});
        QCOMPARE(sheet->state().excludedShortNames, std::set<std::string>{untagged->shortName});
        triggerMenuItem(sheet->menuForRow(-1), "Select all");
        // "Select all" puts every rule into the individual selections, tag-selected and excluded
        // rules included.
        QCOMPARE(sheet->state().selectedShortNames.size(), sheet->allRules().size());
        QCOMPARE(sheet->state().excludedShortNames, std::set<std::string>{untagged->shortName});

        // A rule selected one by one and by a tag is not handed back as selected one by one.
        sheet->state().selectedShortNames = {tagged->shortName, untagged->shortName};
        // After OK the sheet reports the selected tags, the exclusions, and only those individual
        // selections that no selected tag already covers.
        sheet->okPressed();
        QCOMPARE(sheet->selectedRuleShortNames(), std::vector<std::string>{untagged->shortName});
        QCOMPARE(sheet->selectedRuleTags(), std::vector<std::string>{"Style"});
        QCOMPARE(sheet->excludedRuleShortNames(), std::vector<std::string>{untagged->shortName});
        // The state still counts the tagged rule as selected one by one; only what the sheet hands
        // back leaves it out.
        QVERIFY(sheet->state().ruleIsSelectedIndividually(*tagged));

        // "Select only this rule" clears the tags, the picker's selection and the rule's exclusion.
        triggerMenuItem(sheet->menuForRow(rowOf(untagged)), "Select only this rule");
        QCOMPARE(sheet->state().selectedShortNames, std::set<std::string>{untagged->shortName});
        QVERIFY(sheet->state().selectedTags.empty());
        QVERIFY(sheet->state().excludedShortNames.empty());
        QVERIFY(sheet->tagsSelectionControl()->selectedItems().empty());
    }

    // A sheet opened with both a rule to focus and a search text focuses the rule first, so the
    // info pane shows it even though the text then filters it out of the list.
    void theFocusedRuleIsSelectedBeforeTheInitialTextFiltersIt() {
        // The second rule in order of introduction; the test checks below that "new_since:5"
        // leaves it out of the list.
        const XARuleDescriptor *first = registered(XARuleShortNamesInOrderOfIntroduction().at(1));
        auto sheet = std::make_shared<XARuleSelectionWindowController>(XAConfiguration(), first->shortName,
                                                                       std::string("new_since:5"));
        // A short focus delay keeps the test fast while keeping the delayed path.
        sheet->setFocusDelaySeconds(0.05);
        sheet->window();
        QVERIFY(XAWaitFor([&] { return sheet->searchField()->text() == "new_since:5"; }));
        // The info pane holds the rule as soon as the text is in the field.
        QCOMPARE(sheet->ruleInfoVC()->rule(), first);
        QVERIFY(XAWaitFor([&] { return sheet->displayedRules().size() < sheet->allRules().size(); }));
        QVERIFY(std::ranges::find(sheet->displayedRules(), first) == sheet->displayedRules().end());
    }

    void aSheetWhoseWindowWentFirstIgnoresItsDelayedFocusAndSearch() {
        // A sheet's window goes with its parent window, possibly before the sheet's controller.
        const XARuleDescriptor *first = registered(XARuleShortNamesInOrderOfIntroduction().at(1));
        auto sheet = std::make_shared<XARuleSelectionWindowController>(XAConfiguration(), first->shortName,
                                                                       std::string("new_since:5"));
        sheet->setFocusDelaySeconds(0.05);
        sheet->window();
        // Typing starts a search whose result would arrive after the window is gone.
        sheet->searchField()->setText(QStringLiteral("notification"));
        // Deleting the window directly stands for a parent window taking the sheet's window with
        // it.
        delete sheet->window();
        // The wait is well past the 0.05 s focus delay, so the delayed focus and search have had
        // their chance to run.
        QTest::qWait(300);
        QVERIFY(!sheet->isWindowLoaded());
        // The list stays unfiltered: neither the initial text nor the typed one was applied.
        QVERIFY(sheet->displayedRules().size() == sheet->allRules().size());
    }

    void ctrlFPutsTheCursorIntoTheSearchField() {
        XARuleSelectionWindowController sheet{XAConfiguration()};
        sheet.window()->show();
        sheet.rulesTable()->setFocus();
        QVERIFY(XAWaitFor([&] { return sheet.rulesTable()->hasFocus(); }));
        // Ctrl+G must not move the focus, so only the search shortcut does.
        QTest::keyClick(sheet.rulesTable(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(!sheet.searchField()->hasFocus());
        QTest::keyClick(sheet.rulesTable(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(XAWaitFor([&] { return sheet.searchField()->hasFocus(); }));
    }

    void aRuleWithoutOptionsGivesThePageTheWholeHeight() {
        // Every registered rule has at least its own option group, so the rule without options is made here.
        static XARuleDescriptor plain = fakeRule("Plain", "Plain", {"Style"}, "Nothing to set.");
        // A registry of its own keeps the fake rule out of the shared registry; static
        // initialization runs the registration once, and its result is kept for the check.
        static XARuleRegistry registry;
        static const bool registered = registry.registerRule(plain);
        QVERIFY(registered);
        // The info view reads rule options from the given registry, so it sees the fake rule's
        // missing options.
        XARuleInfoViewController info(nullptr, &registry);
        info.view()->resize(500, 400);
        info.view()->show();
        info.displayRule(&plain, XAConfiguration());
        QVERIFY(info.splitView()->isVisible());
        // The options side shows a placeholder label with this text instead of an empty table.
        QCOMPARE(xa_placeholderLabel(info.ruleOptionsWrapperView())->text(),
                 QStringLiteral("This rule has no options."));
        // The page gets the full 400 pixel height minus the split handle, so with a 5 pixel handle
        // it gets 395.
        QCOMPARE(info.splitView()->sizes().at(0), 400 - info.splitView()->handleWidth());
        // Showing no rule hides the whole split view.
        info.displayRule(nullptr, XAConfiguration());
        QVERIFY(!info.splitView()->isVisible());
    }

    // A rule page that calls the bridge object tessaryNativeApp must reach observers as a generic
    // action notification from the shared web delegate, carrying the parameter the page passed.
    void theRulePageTalksToTheSharedBridge() {
        const XARuleDescriptor *rule = registered("NSLogUsed");
        XARuleInfoViewController info(nullptr);
        info.view()->resize(500, 400);
        info.view()->show();
        std::vector<std::string> actions;
        // Observing only notifications sent by the shared delegate shows that the page goes
        // through that one bridge.
        const std::uint64_t observation = XANotificationCenter::defaultCenter().addObserver(
            XAWebDelegateGenericActionNotificationName, &XAWebDelegate::sharedDelegate(),
            [&](const XANotification &notification) {
                // The parameter is read under the generic action key; the test assumes the key is
                // present and holds a string.
                actions.push_back(*notification.userInfo.get(XAWebDelegateGenericActionParamKey)->string());
            });
        bool loaded = false;
        // Connected before the rule is shown, so the finishing load cannot be missed.
        QObject::connect(info.webView()->page(), &QWebEnginePage::loadFinished, [&](bool ok) { loaded = ok; });
        info.displayRule(rule, XAConfiguration());
        QVERIFY(XAWaitFor([&] { return loaded; }, 20000));
        // The page text must name the rule before the bridge is exercised, so the call comes from
        // the loaded rule page.
        QVERIFY(evaluate(info.webView()->page(), "document.body.innerText").toString().contains("NSLogUsed"));
        evaluate(info.webView()->page(),
                 "tessaryNativeApp.invokeGenericAction_withParameter_('configure-rule', 'NSLogUsed'); true");
        QVERIFY(XAWaitFor([&] { return !actions.empty(); }));
        QCOMPARE(actions, std::vector<std::string>{"NSLogUsed"});
        // The observer captures the local vector, so it is removed before the test returns.
        XANotificationCenter::defaultCenter().removeObserver(observation);
    }

    void tallOptionsLeaveThePageHalfTheHeight() {
        // Two option rows are taller than half of the pane.
        const XARuleDescriptor *withOptions = firstPublicRule([](const XARuleDescriptor &rule) {
            // Counts the options across all of the rule's groups, not only its own group.
            std::size_t options = 0;
            for (const XARuleOptionGroup &group : rule.optionGroups) {
                options += group.options.size();
            }
            return options >= 2;
        });
        XARuleInfoViewController info(nullptr);
        // A 160 pixel pane gives a half height of 80 pixels.
        info.view()->resize(500, 160);
        info.view()->show();
        info.displayRule(withOptions, XAConfiguration());
        // The options want more than half, so the split has to cap them.
        QVERIFY(info.configVC()->desiredViewHeight() > 80);
        // The page keeps exactly half, 80 pixels, and the options get the rest.
        QCOMPARE(info.splitView()->sizes().at(0), 80);
        // A rule with options shows no placeholder, or only a hidden one.
        QVERIFY(xa_placeholderLabel(info.ruleOptionsWrapperView()) == nullptr ||
                !xa_placeholderLabel(info.ruleOptionsWrapperView())->isVisible());
        // In a tall pane the options get what they ask for.
        info.view()->resize(500, 2000);
        // Showing the rule again after the resize recomputes the split for the new height.
        info.displayRule(withOptions, XAConfiguration());
        // With room to spare, the page takes what the options leave: for a desired height of 300
        // and a 5 pixel handle, 2000 - 300 - 5 = 1695.
        QCOMPARE(info.splitView()->sizes().at(0),
                 int(2000 - info.configVC()->desiredViewHeight() - info.splitView()->handleWidth()));
    }

    void anOptionEditedBesideTheListReachesTheSheetUnderItsGroup() {
        // A rule whose options live in a group of another name shows which key the sheet uses.
        const XARuleDescriptor *rule = firstPublicRule([](const XARuleDescriptor &rule) {
            return std::ranges::any_of(rule.optionGroups, [&](const XARuleOptionGroup &group) {
                return group.shortName != rule.shortName && !group.options.empty();
            });
        });
        // Each pass uses a new sheet: 1 for OK, 0 for Cancel.
        for (const int returnCode : {1, 0}) {
            auto sheet = std::make_shared<XARuleSelectionWindowController>(XAConfiguration());
            sheet->window();
            // Focusing the rule shows it in the info pane beside the list, with its options.
            sheet->focusOnRuleWithShortName(rule->shortName);
            QCOMPARE(sheet->ruleInfoVC()->rule(), rule);
            XAConfigurationViewController *options = sheet->ruleInfoVC()->configVC();
            // The first row that is an option and not a group heading.
            const auto row = std::ranges::find_if(options->optionRows(),
                                                  [](const XAConfigTableRow &row) { return !row.isGroupRow(); });
            QVERIFY(row != options->optionRows().end());
            const std::string group = row->optionGroup()->shortName;
            QVERIFY(group != rule->shortName);
            // Assigning a value and then notifying marks the option as edited, so the sheet has a
            // value to hand back.
            options->assignValue(row->option()->defaultValue(), *row, false);
            options->notifyValuesChanged();
            returnCode == 1 ? sheet->okPressed() : sheet->cancelPressed();
            const XAConfiguration::RuleOptionValues values = sheet->selectedRuleOptionValues();
            if (returnCode == 1) {
                // After OK the value is filed under the option's group short name, not the rule's
                // short name, and under the option's long name.
                QVERIFY(values.contains(group));
                QVERIFY(values.at(group).contains(row->option()->longName()));
            } else {
                // After Cancel no option values come back at all.
                QVERIFY(values.empty());
            }
        }
    }

    void theTagHintShowsWhenTheWindowBecomesKeyUntilItIsDismissedOnce() {
        auto sheet = std::make_shared<XARuleSelectionWindowController>(XAConfiguration());
        // A short hint delay keeps the wait brief; the hint appears once the window becomes
        // active.
        sheet->setHintDelaySeconds(0.05);
        sheet->window()->show();
        sheet->window()->activateWindow();
        QVERIFY(XAWaitFor([] { return !XAInfoPopover::visiblePopovers().isEmpty(); }));
        XAInfoPopover *hint = XAInfoPopover::visiblePopovers().constFirst();
        QCOMPARE(hint->identifier(), QStringLiteral("SelectRulesByTag"));
        // The hint's identifier and display frequency are fixed values; the identifier matches the
        // user defaults key that showAndActivate sets.
        QCOMPARE(hint->displayFrequency(), qint64(2));
        // The hint belongs to the sheet, and stays on screen: above the tags when there is room, else below them.
        QCOMPARE(hint->parentWidget(), static_cast<QWidget *>(sheet->window()));
        QVERIFY(hint->isWindow());
        // A window of its own with the sheet as its transient parent stays with the sheet.
        QCOMPARE(hint->windowHandle()->transientParent(), sheet->window()->windowHandle());
        const QRect screen = sheet->window()->screen()->availableGeometry();
        // The whole frame, border included, lies within the available screen area.
        QVERIFY(screen.contains(hint->frameGeometry()));
        const QRect tags(sheet->tagsSelectionControl()->mapToGlobal(QPoint(0, 0)),
                         sheet->tagsSelectionControl()->size());
        // There is room above when the hint fits between the top of the tags and the top of the
        // screen.
        const bool roomAbove = tags.top() - hint->height() >= screen.top();
        // The arrow edge follows where the hint sits: XARectEdgeTop when it is above the tags,
        // XARectEdgeBottom when it is below them.
        QCOMPARE(hint->arrowEdge(), int(roomAbove ? XARectEdgeTop : XARectEdgeBottom));
        QVERIFY(roomAbove ? hint->geometry().bottom() < tags.top() : hint->geometry().top() > tags.bottom());
        QVERIFY(QFile::exists(XASaveWindowScreenshot(sheet->window(), "hint-popover")));
        // It leaves the keyboard with the sheet: what is typed arrives in the focused filter field.
        QTest::qWait(100);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(sheet->window()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(sheet->searchField()));
        // Typing into the focused widget lands in the filter field, so the hint does not take the
        // keys.
        QTest::keyClicks(QApplication::focusWidget(), "weak");
        QCOMPARE(sheet->searchField()->text(), QStringLiteral("weak"));
        sheet->searchField()->clear();
        // It moves with the sheet.
        const QPoint offset = hint->pos() - sheet->window()->pos();
        sheet->window()->move(sheet->window()->pos() + QPoint(20, 30));
        QVERIFY(XAWaitFor([&] { return hint->pos() - sheet->window()->pos() == offset; }));
        const QString text = hint->contentViewController()->textField()->text();
        QVERIFY(text.contains("Select Rules via Tags"));
        QVERIFY(text.contains("Rules that have any of these tags will be selected (unless they are individually "
                              "excluded)."));
        // Once dismissed it stays away.
        hint->contentViewController()->dismiss();
        QVERIFY(XAWaitFor([] { return XAInfoPopover::visiblePopovers().isEmpty(); }));
        sheet->window()->hide();
        sheet->window()->show();
        sheet->window()->activateWindow();
        // The wait is well past the 0.05 s delay, so a hint would have shown by now.
        QTest::qWait(300);
        QVERIFY(XAInfoPopover::visiblePopovers().isEmpty());
    }

    void theSheetWithASearchAndASelectedRuleIsSavedAsAPicture() {
        XAConfiguration configuration;
        // Recommended selected as a tag gives the picker a marked item for the picture.
        setList(configuration, "ruleTags", {"Recommended"});
        const std::string search = "notification center";
        // A probe sheet finds the second result for the search, so the pictured rule is one the
        // search keeps; at(1) needs at least two results.
        XARuleSelectionWindowController probe{configuration};
        const XARuleDescriptor *rule = XARulesForSearchText(probe.allRules(), search).at(1);
        auto sheet = std::make_shared<XARuleSelectionWindowController>(configuration, rule->shortName, search);
        // A very short focus delay applies the focus and the text soon after the window shows.
        sheet->setFocusDelaySeconds(0.01);
        sheet->window()->resize(1100, 700);
        sheet->window()->show();
        QVERIFY(XAWaitFor([&] { return sheet->searchField()->text() == QString::fromStdString(search); }));
        QVERIFY(XAWaitFor([&] { return sheet->displayedRules().size() < sheet->allRules().size(); }));
        // Focusing again after the filter ensures the info pane shows the rule while the list is
        // filtered.
        sheet->focusOnRuleWithShortName(rule->shortName);
        bool pageLoaded = false;
        // Any load that finishes counts, since only the painting of the page matters here.
        QObject::connect(sheet->ruleInfoVC()->webView()->page(), &QWebEnginePage::loadFinished,
                         [&](bool) { pageLoaded = true; });
        QVERIFY(XAWaitFor([&] { return pageLoaded && sheet->tagsSelectionControl()->webViewLoaded(); }, 20000));
        // The tag picker shows the tags in their order, the selected one marked, with their descriptions as tips.
        QWebEnginePage *tags = sheet->tagsSelectionControl()->webView()->page();
        // The picker lists the tags in this fixed order, not in alphabetical order.
        QCOMPARE(evaluate(tags, "Array.from(document.querySelectorAll('.item'), e => e.textContent)").toStringList(),
                 QStringList({"Recommended", "BestPractice", "Resources", "Config", "Localization", "APIUsage", "VCS",
                              "Style", "Pedantic"}));
        QCOMPARE(evaluate(tags, "multiItemSelectionControl.getSelectedItems()").toStringList(),
                 QStringList{"Recommended"});
        // A tag's tip is its description; value() requires the tag to have one.
        QCOMPARE(evaluate(tags, "document.querySelector('[data-item=\"Pedantic\"]').title").toString(),
                 QString::fromStdString(XARuleDescriptionForTag("Pedantic").value()));
        // Loaded pages still need time to paint before the screenshot.
        QTest::qWait(400); // the pages paint
        QVERIFY(QFile::exists(XASaveScreenshot(sheet->window(), "rule-selection")));
    }

private:
    // The tag hint would take the keyboard into a window of its own.
    static void showAndActivate(XARuleSelectionWindowController &sheet) {
        // Marking the hint as already shown keeps it from appearing, so the sheet keeps the
        // keyboard.
        XAUserDefaults::standard().setBool("PopoverShown-SelectRulesByTag", true);
        sheet.window()->show();
        sheet.window()->activateWindow();
        // QVERIFY in a helper returns only from the helper, so callers go on even when the window
        // never becomes active.
        QVERIFY(QTest::qWaitForWindowActive(sheet.window()));
    }

    // Created in init and destroyed in cleanup, so each test has the environment for exactly its
    // own duration.
    std::unique_ptr<XADesktopTestEnvironment> environment_;
};

// Supplies the test program's main for this test class.
XA_DESKTOP_TEST_MAIN(XARuleSelectionTests)
#include "XARuleSelectionTests.moc"
