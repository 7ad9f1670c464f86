// The diagnostics view: group order and row cells, the info line, filtering by tokens and its throttle, the pages
// with their waiting message and generations, the overlay and the export.

#include "app/controls/XAButtons.h"
#include "app/controls/XAInfoPopover.h"
#include "app/controls/XAQtConversions.h"
#include "app/controls/XARichText.h"
#include "app/controls/XASplitView.h"
#include "app/controls/XATableView.h"
#include "app/controls/XAViewExtensions.h"
#include "app/diagnostics/XADiagnosticPageView.h"
#include "app/diagnostics/XADiagnosticsTableModel.h"
#include "app/diagnostics/XADiagnosticsViewController.h"
#include "app/diagnostics/XAWebDelegate.h"
#include "app/integrations/XADesktopDevEnvironment.h"
#include "app/shell/XANotificationCenter.h"
#include "core/XAUserDefaults.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWebEnginePage>

#include <condition_variable>
#include <fstream>
#include <mutex>

namespace {

XADiagnostic diagnostic(const std::string &shortName, XAMarkupLiteral ruleName, XADiagnosticSeverity severity,
                        XADiagnosticConfidence confidence, const std::string &file,
                        const XAXMLString &message = XAXMLString("m")) {
    return XADiagnostic::diagnosticWithRuleName(
        XAXMLString(ruleName), shortName, XAXMLString("Finds things."), std::nullopt, {}, message, std::nullopt, file,
        XADiagnosticPosition::positionAtLine(3, 5, 20), XADiagnosticPosition::positionAtLine(3, 9, 24), std::nullopt,
        XADiagnosticImpactStyle, severity, confidence);
}

// Makes count warnings of high confidence under one rule, so they form a single group. Each gets
// its own file /p/File<i>.m and message "message <i>"; count 2 gives File0.m and File1.m.
XADiagnostics copies(int count, const std::string &shortName = "Alpha", XAMarkupLiteral ruleName = "Alpha rule") {
    XADiagnostics result;
    for (int i = 0; i < count; ++i) {
        result.push_back(diagnostic(shortName, ruleName, XADiagnosticSeverityWarning, XADiagnosticConfidenceHigh,
                                    "/p/File" + std::to_string(i) + ".m", "message " + XAXMLString::text(i)));
    }
    return result;
}

// Five diagnostics in three groups.
XADiagnostics mixedDiagnostics() {
    // The three groups sort by severity: Leak (the error, one in MyFileA.m), then Unused (warnings
    // in MyFileA.m and Other.m), then NSLogUsed (concerns in MyFileB.m and Other.m). The filters
    // below count on this: MyFile* matches three diagnostics and Other.m two.
    return {
        diagnostic("Unused", "Unused variable", XADiagnosticSeverityWarning, XADiagnosticConfidenceHigh,
                   "/p/MyFileA.m"),
        diagnostic("Unused", "Unused variable", XADiagnosticSeverityWarning, XADiagnosticConfidenceHigh, "/p/Other.m"),
        diagnostic("NSLogUsed", "NSLog used", XADiagnosticSeverityConcern, XADiagnosticConfidenceAbsolute,
                   "/p/MyFileB.m"),
        diagnostic("NSLogUsed", "NSLog used", XADiagnosticSeverityConcern, XADiagnosticConfidenceAbsolute,
                   "/p/Other.m"),
        diagnostic("Leak", "Leaked object", XADiagnosticSeverityError, XADiagnosticConfidenceLow, "/p/MyFileA.m")};
}

// Renders "page:<short name>:<generation tag>", holding every rendering while the gate is closed, and counts calls.
class XAGatedRenderer : public XADiagnosticGroupPageRenderer {
public:
    // No load error, so the controller goes on to render each group.
    std::optional<std::string> templateLoadError() const override { return std::nullopt; }
    // Blocks while the gate is closed. The tests open it from the GUI thread, so rendering must
    // run on another thread, and the mutex guards what both threads touch. The count goes up and
    // the tag is read before the wait: a rendering held under "1" counts as started and still
    // returns "page:Leak:1" after setTag("2").
    Result renderGroup(const XADiagnosticGroup &group) const override {
        std::unique_lock lock(mutex_);
        ++renderings_;
        const std::string tag = tag_;
        opened_.wait(lock, [this] { return open_; });
        const std::string shortName = group.representative()->ruleShortName();
        // The failing rule returns an empty page with an error, which the controller shows as
        // "Error: cannot render <name>".
        if (shortName == failingRule_) {
            return {"", "cannot render " + shortName};
        }
        return {"page:" + shortName + ":" + tag, std::nullopt};
    }
    // Closing the gate holds every later rendering. Opening it wakes all waiting ones at once.
    void setOpen(bool open) {
        std::lock_guard lock(mutex_);
        open_ = open;
        opened_.notify_all();
    }
    // Only renderings that start after the call carry the new tag.
    void setTag(std::string tag) {
        std::lock_guard lock(mutex_);
        tag_ = std::move(tag);
    }
    // Set before displaying, so every rendering of that run sees it.
    void setFailingRule(std::string rule) { failingRule_ = std::move(rule); }
    // Counts renderings started, including any still held at the gate.
    int renderings() const {
        std::lock_guard lock(mutex_);
        return renderings_;
    }

private:
    // Mutable so the const renderGroup can lock, wait and count.
    mutable std::mutex mutex_;
    mutable std::condition_variable opened_;
    mutable int renderings_ = 0;
    // Open by default, so pages render at once unless a test closes the gate first.
    bool open_ = true;
    std::string tag_ = "1";
    std::string failingRule_;
};

class XAScriptedSavePanel : public XAExportSavePanel {
public:
    // Records every argument, then answers at once by calling the handler with the scripted
    // answer; std::nullopt acts as a cancelled panel.
    void runSavePanel(QWidget *, const QString &title, const QStringList &nameFilters, const QString &folder,
                      const QString &suggestedName, Handler handler) override {
        titles.append(title);
        folders.append(folder);
        // Only the latest filter list is kept; titles, folders and names accumulate over calls.
        filters = nameFilters;
        suggestedNames.append(suggestedName);
        handler(answer);
    }
    std::optional<Choice> answer;
    QStringList titles;
    QStringList folders;
    QStringList filters;
    QStringList suggestedNames;
};

// Members are built in declaration order: the environment first, then the renderer before the
// controller that takes it, then the view from the finished controller. Moving the controller
// above the renderer would hand it an unbuilt pointer.
struct XAShownDiagnosticsView {
    XADesktopTestEnvironment environment;
    std::shared_ptr<XAGatedRenderer> renderer = std::make_shared<XAGatedRenderer>();
    XADiagnosticsViewController controller{renderer};
    QWidget *view = controller.view();

    // Shown and exposed at 900x500, so table, field and page have real sizes and selection and
    // focus work as on screen. QVERIFY failing here returns from the constructor early.
    XAShownDiagnosticsView() {
        view->resize(900, 500);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    int rowCount() const { return controller.tableModel()->rowCount(); }
    QString info() const { return controller.infoTextField()->text(); }
    // Polls until the info line reads exactly the text, since the line is only updated once work
    // off the GUI thread has finished.
    bool waitForInfo(const QString &text) {
        return XAWaitFor([&] { return info() == text; });
    }
    void select(int row) { controller.tableView()->selectRow(row); }
    // std::nullopt when the page shows no placeholder.
    std::optional<QString> placeholder() const { return controller.webView()->placeholderText(); }
    // Each group has a page slot, and an empty string marks one not yet rendered. An empty list
    // does not count as done.
    bool allPagesRendered() const {
        const auto &pages = controller.diagnosticGroupHTMLs();
        return !pages.empty() && std::none_of(pages.begin(), pages.end(), [](const QString &p) { return p.isEmpty(); });
    }
};

// An editor that records the files it is asked to open.
class XARecordingEditorEnvironment : public XADesktopDevEnvironment {
public:
    struct Call {
        std::string path;
        unsigned long line;
        unsigned long column;
    };
    // Offers one editor whose open callback records each request and reports success, so file
    // links can be followed without launching any program.
    std::vector<std::shared_ptr<XACodeEditorApp>> supportedEditors() override {
        return {XACodeEditorApp::editorWithName(
            "Recording Editor", "org.example.recording", "/bin/true",
            [this](XACodeEditorApp &, const std::string &path, unsigned long line, unsigned long column, XAError *) {
                editorCalls.push_back({path, line, column});
                return true;
            },
            XARichText())};
    }
    std::vector<Call> editorCalls;
};

// runJavaScript answers through a callback on the event loop, so this spins the loop with
// XAWaitFor until the answer comes or 10000 passes. If no answer comes, the default, invalid
// QVariant is returned.
QVariant evaluate(XAWebView &view, const QString &script) {
    QVariant result;
    bool done = false;
    view.page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    XAWaitFor([&] { return done; }, 10000);
    return result;
}

// A count cell's display role holds XARichText. QTextDocument turns its HTML into plain text, so
// the check compares the visible "2" rather than markup.
QString plainRichText(const QVariant &value) {
    QTextDocument document;
    document.setHtml(value.value<XARichText>().html());
    return document.toPlainText();
}

} // namespace

class XADiagnosticsViewTests : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before every test function. Resetting the stored defaults keeps values one
    // test stores from steering the next.
    void init() { XAUserDefaults::resetForTesting(); }

    void groupsRunBySeverityThenConfidenceThenRuleNameFromZToA() {
        const XADiagnostics diagnostics = {
            diagnostic("Apple", "a", XADiagnosticSeverityWarning, XADiagnosticConfidenceHigh, "/p/a.m"),
            diagnostic("Zebra", "z", XADiagnosticSeverityWarning, XADiagnosticConfidenceHigh, "/p/a.m"),
            diagnostic("Mango", "m", XADiagnosticSeverityWarning, XADiagnosticConfidenceAbsolute, "/p/a.m"),
            diagnostic("Kiwi", "k", XADiagnosticSeverityError, XADiagnosticConfidenceLow, "/p/a.m"),
            diagnostic("Berry", "b", XADiagnosticSeverityConcern, XADiagnosticConfidenceAbsolute, "/p/a.m")};
        QStringList order;
        for (const XADiagnosticGroup &group : XAGroupsFromDiagnostics(diagnostics, nullptr)) {
            order.append(QString::fromStdString(group.representative()->ruleShortName()));
        }
        // Severity comes first (error, warning, concern), then confidence within it (absolute
        // before high), then short name from Z to A. So: Kiwi (the error), Mango (the absolute
        // warning), Zebra before Apple, and Berry (the concern) last.
        QCOMPARE(order, (QStringList{"Kiwi", "Mango", "Zebra", "Apple", "Berry"}));
    }

    void countCellsShowTheNumberUpToAHundredAndPillsTurnRedAboveForty() {
        struct Case {
            std::size_t count;
            std::string text;
            std::optional<XAFont> font;
            QColor pill;
        };
        const QColor grey = QColor::fromRgbF(0.3f, 0.3f, 0.3f), red(122, 86, 86);
        // Up to 10 the count has no font of its own, 11 to 100 it is bold 12, and above 100 it
        // reads "99+" in bold 11. Pills are grey up to 40 and red from 41.
        const std::vector<Case> cases = {{10, "10", std::nullopt, grey},
                                         {11, "11", XAFont::boldSystemFont(12), grey},
                                         {40, "40", XAFont::boldSystemFont(12), grey},
                                         {41, "41", XAFont::boldSystemFont(12), red},
                                         {100, "100", XAFont::boldSystemFont(12), red},
                                         {101, "99+", XAFont::boldSystemFont(11), red}};
        for (const Case &c : cases) {
            const XAAttributedString text = XADiagnosticCountText(c.count);
            QCOMPARE(text.string(), c.text);
            const XATextAttributes attributes = text.attributesAtIndex(0);
            QVERIFY2(attributes.font == c.font, c.text.c_str());
            // Every count is drawn in 90% white, whatever its size.
            QCOMPARE(attributes.foregroundColor, std::optional<XAColor>(XAColor::white(0.9)));
            QCOMPARE(XADiagnosticCountPillColor(c.count), c.pill);
            // The count reads on its pill, and white on the pill of a selected row.
            QVERIFY2(XAContrastRatio(XAQColor(XAColor::white(0.9)), c.pill) >= 4.5, c.text.c_str());
        }
        // The highlighted pill is the one behind a selected row, where the count is pure white and
        // must still read at 4.5:1.
        QVERIFY(XAContrastRatio(Qt::white, XADiagnosticCountHighlightedPillColor()) >= 4.5);
    }

    void infoCellsHoldTheRuleNameBrightAndTheSubtitleDimmer() {
        // The rule name carries codesymbol markup, shown without the tags as "Alpha rule", then a
        // newline and the group subtitle.
        const auto groups = XAGroupsFromDiagnostics(copies(3, "Alpha", "Alpha <codesymbol>rule</codesymbol>"), nullptr);
        const XAAttributedString info = XADiagnosticInfoText(groups.front());
        const std::string subtitle = groups.front().groupSubtitle().string();
        QCOMPARE(info.string(), "Alpha rule\n" + subtitle);
        const XATextAttributes name = info.attributesAtIndex(0);
        // The name is bold at brightness 0.9. The last character, in the subtitle, is 12-point
        // system font at brightness 0.6 and saturation at most 0.4, with 1e-6 allowed for
        // conversion rounding.
        QVERIFY(name.font && name.font->bold);
        QCOMPARE(XAHSBFromColor(*name.foregroundColor).brightness, 0.9);
        const XATextAttributes rest = info.attributesAtIndex(info.length() - 1);
        QCOMPARE(rest.font, std::optional<XAFont>(XAFont::systemFont(12)));
        QVERIFY(std::abs(XAHSBFromColor(*rest.foregroundColor).brightness - 0.6) < 1e-6);
        QVERIFY(XAHSBFromColor(*rest.foregroundColor).saturation <= 0.4 + 1e-6);
    }

    void iconColumnsExplainThemselvesInToolTips() {
        XADiagnosticsTableModel model;
        // copies(2) makes one group of two diagnostics, hence one row.
        model.setRows(std::make_shared<const XADiagnosticTableRows>(
            XAMakeTableRowInfosForDiagnosticGroups(XAGroupsFromDiagnostics(copies(2), nullptr))));
        QCOMPARE(model.rowCount(), 1);
        // Column 0 explains impact and severity, column 1 confidence with what it means, and
        // column 3, the info cell, has no tool tip.
        QCOMPARE(model.data(model.index(0, 0), Qt::ToolTipRole).toString(),
                 XAPlainTextToolTip(QStringLiteral("Impact: Style, Severity: Warning")));
        QCOMPARE(
            model.data(model.index(0, 1), Qt::ToolTipRole).toString(),
            XAPlainTextToolTip(QStringLiteral("Confidence: High — It is unlikely that this is a false positive.")));
        QVERIFY(!model.data(model.index(0, 3), Qt::ToolTipRole).isValid());
        QCOMPARE(plainRichText(model.data(model.index(0, 2), Qt::DisplayRole)), QStringLiteral("2"));
        QVERIFY(!model.data(model.index(0, 0), Qt::DecorationRole).value<QImage>().isNull());
        // The icon image is 24 wide, 18 plus 6, and column 2's size hint makes rows 40 high.
        QCOMPARE(model.data(model.index(0, 0), Qt::DecorationRole).value<QImage>().width(), 18 + 6);
        QCOMPARE(model.data(model.index(0, 2), Qt::SizeHintRole).toSize().height(), 40);
    }

    void infoCellsDrawTwoLinesEachTruncatedAtTheTail() {
        XADiagnosticsTableModel model;
        // Thirty copies give a subtitle starting "30 instances", long enough to need cutting at
        // width 80.
        model.setRows(std::make_shared<const XADiagnosticTableRows>(
            XAMakeTableRowInfosForDiagnosticGroups(XAGroupsFromDiagnostics(copies(30), nullptr))));
        // The info cell gets its two lines, each with text and font, through a role of its own
        // rather than the display role.
        const QVariantList lines = model.data(model.index(0, 3), XADiagnosticInfoLinesRole).toList();
        QCOMPARE(lines.size(), 2);
        const auto name = lines[0].value<XADiagnosticInfoLine>(), subtitle = lines[1].value<XADiagnosticInfoLine>();
        QCOMPARE(name.text, QStringLiteral("Alpha rule"));
        QVERIFY(name.font.bold() && !subtitle.font.bold());
        QVERIFY(subtitle.text.startsWith("30 instances"));
        // At width 80 the subtitle is cut and ends in an ellipsis. At 2000 the name fits and comes
        // back unchanged.
        const QString truncated = XADiagnosticInfoCell::truncatedLine(subtitle, 80);
        QVERIFY2(truncated.endsWith(QChar(0x2026)) && truncated.size() < subtitle.text.size(), qPrintable(truncated));
        QCOMPARE(XADiagnosticInfoCell::truncatedLine(name, 2000), name.text);
    }

    // A filter that hides everything says so in the pane and keeps the chosen group: it comes back, selected with its
    // page, when the filter lets it through again.
    void theInfoLineCountsShownDiagnosticsAndAFilterThatHidesAllDisablesExport() {
        XAShownDiagnosticsView shown;
        shown.controller.displayDiagnostics(nullptr, mixedDiagnostics(), false);
        QVERIFY(shown.waitForInfo(QStringLiteral("Showing 5 diagnostics in 3 groups.")));
        QCOMPARE(shown.rowCount(), 3);
        QVERIFY(shown.controller.exportDiagnosticsButton()->isEnabled());
        // Row 1 is the Unused group. Its page is saved to compare after the filter has hidden it
        // and let it back.
        shown.select(1);
        QVERIFY(XAWaitFor([&] { return !shown.controller.webView()->loadedHTML().isEmpty(); }));
        const QString page = shown.controller.webView()->loadedHTML();

        // "rule=Nothing*" matches no rule. The info line takes the "shown / total" form, and
        // export turns off with nothing to export.
        shown.controller.searchTokenField()->setTokens({"rule=Nothing*"});
        // Refilters directly, so the check does not wait on the field's throttle.
        shown.controller.updateFilteredDiagnosticsInTable();
        QVERIFY(shown.waitForInfo(QStringLiteral("Showing 0 / 5 diagnostics in 0 groups.")));
        QCOMPARE(shown.rowCount(), 0);
        QVERIFY(!shown.controller.exportDiagnosticsButton()->isEnabled());
        QCOMPARE(shown.placeholder(), QStringLiteral("No diagnostics match the filter."));

        // A filter that hides nothing shows the bare count again, and the group chosen before.
        shown.controller.searchTokenField()->setTokens({"file=*.m"});
        shown.controller.updateFilteredDiagnosticsInTable();
        QVERIFY(shown.waitForInfo(QStringLiteral("Showing 5 diagnostics in 3 groups.")));
        // Row 1 is selected again and the same HTML as before is loaded into the pane.
        QCOMPARE(shown.controller.tableView()->selectionModel()->selectedRows().value(0).row(), 1);
        QVERIFY(XAWaitFor([&] { return shown.controller.webView()->loadedHTML() == page; }));
    }

    void everyTokenMustAcceptAndCompletionsComeFromTheShownDiagnostics() {
        XAShownDiagnosticsView shown;
        shown.controller.displayDiagnostics(nullptr, mixedDiagnostics(), false);
        QVERIFY(shown.waitForInfo(QStringLiteral("Showing 5 diagnostics in 3 groups.")));
        // Completion ignores case in key and value: "FILE=oth" offers "file=Other.m", with files
        // offered by name rather than full path.
        QVERIFY(shown.controller.completionsForSubstring("FILE=oth").contains("file=Other.m"));

        // A diagnostic must match every token. Only the Unused one in MyFileA.m matches both
        // file=MyFile* and rule=Unused*.
        shown.controller.searchTokenField()->setTokens({"file=MyFile*", "rule=Unused*"});
        shown.controller.updateFilteredDiagnosticsInTable();
        QVERIFY(shown.waitForInfo(QStringLiteral("Showing 1 / 5 diagnostics in 1 groups.")));
        // Completions are rebuilt from the filtered diagnostics after filtering, so wait until
        // they exist.
        QVERIFY(XAWaitFor([&] { return shown.controller.filterCompletions().has_value(); }));
        // "File=" now offers only MyFileA.m, the one file still shown. Other.m is no longer
        // offered, and text without a key offers nothing.
        const QStringList files = shown.controller.completionsForSubstring("File=");
        QCOMPARE(files, QStringList{"file=MyFileA.m"});
        QVERIFY(shown.controller.completionsForSubstring("file=Other").isEmpty());
        QVERIFY(shown.controller.completionsForSubstring("x").isEmpty());
    }

    void aBurstOfDeletionsRefiltersOnceAfterTheLast() {
        XAShownDiagnosticsView shown;
        // At 0.3, four deletions 50 apart (about 200 in all) keep restarting the throttle, so it
        // fires only after the last.
        shown.controller.setFilterThrottleInterval(0.3);
        shown.controller.displayDiagnostics(nullptr, copies(2), false);
        // Waits for the first renderings so the count below measures only those caused by
        // filtering.
        QVERIFY(XAWaitFor([&] { return shown.allPagesRendered(); }));
        const int renderingsBefore = shown.renderer->renderings();
        XATokenField *field = shown.controller.searchTokenField();
        field->setFocus();
        QTest::keyClicks(field, "file=File");
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::qWait(50);
        }
        // Just after the last deletion nothing has been rendered again.
        QCOMPARE(shown.renderer->renderings(), renderingsBefore); // nothing yet: the last deletion is recent
        QVERIFY(XAWaitFor([&] { return shown.renderer->renderings() > renderingsBefore; }));
        QTest::qWait(500);
        // One more rendering, not four: the copies form one group and the burst filtered once. The
        // 500 wait would let a late second pass show.
        QCOMPARE(shown.renderer->renderings(), renderingsBefore + 1); // one group, filtered once

        // Deleting in an empty field filters nothing.
        field->clear();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::qWait(500);
        QCOMPARE(shown.renderer->renderings(), renderingsBefore + 1);
    }

    void aTokenAddedWithReturnFiltersAtOnce() {
        XAShownDiagnosticsView shown;
        shown.controller.displayDiagnostics(nullptr, mixedDiagnostics(), false);
        QVERIFY(shown.waitForInfo(QStringLiteral("Showing 5 diagnostics in 3 groups.")));
        XATokenField *field = shown.controller.searchTokenField();
        field->setFocus();
        QTest::keyClicks(field, "rule=NSLog*");
        // The completion list is hidden so Return reaches the field itself, turning the typed text
        // into a token and filtering at once.
        field->completer()->popup()->hide();
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->tokens(), QStringList{"rule=NSLog*"});
        // rule=NSLog* matches both NSLogUsed diagnostics, which form one group.
        QVERIFY(shown.waitForInfo(QStringLiteral("Showing 2 / 5 diagnostics in 1 groups.")));
    }

    // With the completion list open, one Return makes a token: of the completion chosen in the list, or else of the
    // text as typed.
    void oneReturnAppliesWhatIsTypedWhileTheCompletionListIsOpen() {
        XAShownDiagnosticsView shown;
        shown.controller.displayDiagnostics(nullptr, mixedDiagnostics(), false);
        QVERIFY(shown.waitForInfo(QStringLiteral("Showing 5 diagnostics in 3 groups.")));
        // Waits for completions to exist so the list can open while typing.
        QVERIFY(XAWaitFor([&] { return shown.controller.filterCompletions().has_value(); }));
        XATokenField *field = shown.controller.searchTokenField();
        field->activateWindow();
        field->setFocus();
        QAbstractItemView *list = field->completer()->popup();
        QTest::keyClicks(field, "file=Other.m");
        QVERIFY(XAWaitFor([&] { return list->isVisible(); }));
        // Return goes to the open list with no row chosen, so the typed "file=Other.m" becomes the
        // token and the list closes. Other.m holds one Unused and one NSLogUsed, two groups.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(field->tokens(), QStringList{"file=Other.m"});
        QVERIFY(!list->isVisible());
        QVERIFY(shown.waitForInfo(QStringLiteral("Showing 2 / 5 diagnostics in 2 groups.")));

        // Once completions for "rule=N" exist, the list's first row is picked. The token becomes
        // that completion, "rule=NSLog used", not the typed "rule=N", and with file=Other.m one
        // diagnostic is left.
        QVERIFY(XAWaitFor([&] { return !shown.controller.completionsForSubstring("rule=N").isEmpty(); }));
        QTest::keyClicks(field, "rule=N");
        QVERIFY(XAWaitFor([&] { return list->isVisible(); }));
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(field->tokens(), (QStringList{"file=Other.m", "rule=NSLog used"}));
        QVERIFY(shown.waitForInfo(QStringLiteral("Showing 1 / 5 diagnostics in 1 groups.")));
    }

    // Escape while the completion list is open only closes the list: what is typed stays. The next Escape empties
    // the field.
    void theFirstEscapeClosesTheCompletionListAndKeepsTheText() {
        XAShownDiagnosticsView shown;
        shown.controller.displayDiagnostics(nullptr, mixedDiagnostics(), false);
        QVERIFY(shown.waitForInfo(QStringLiteral("Showing 5 diagnostics in 3 groups.")));
        // Waits for completions of "file=Other" so the list opens as it is typed.
        QVERIFY(XAWaitFor([&] { return !shown.controller.completionsForSubstring("file=Other").isEmpty(); }));
        XATokenField *field = shown.controller.searchTokenField();
        field->activateWindow();
        field->setFocus();
        QAbstractItemView *list = field->completer()->popup();
        QTest::keyClicks(field, "file=Other");
        QVERIFY(XAWaitFor([&] { return list->isVisible(); }));
        // Escape on the open list closes it and keeps the typed text. A second Escape, on the
        // field, leaves it with no content.
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!list->isVisible());
        QCOMPARE(field->editingText(), QStringLiteral("file=Other"));
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!field->hasContent());
    }

    // Tab and Shift+Tab make a token of what is typed and stay; with nothing typed they move on, so that the field
    // never holds a keyboard user.
    void tabLeavesTheFieldOnlyWhenNothingIsTyped() {
        XAShownDiagnosticsView shown;
        shown.controller.displayDiagnostics(nullptr, mixedDiagnostics(), false);
        QVERIFY(shown.waitForInfo(QStringLiteral("Showing 5 diagnostics in 3 groups.")));
        XATokenField *field = shown.controller.searchTokenField();
        shown.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.view));
        // One round with Tab and one with Shift+Tab, sent as Backtab with Shift held.
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            // Cleared each round so the second round starts with no token.
            field->clear();
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(field, "rule=Leak*");
            field->completer()->popup()->hide();
            // With text typed, the key makes "rule=Leak*" a token and focus stays in the field.
            QTest::keyClick(field, modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
            QCOMPARE(field->tokens(), QStringList{"rule=Leak*"});
            QCOMPARE(QApplication::focusWidget(), field);
            // With nothing typed, the same key moves focus to another widget inside the view.
            QTest::keyClick(field, modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
            QVERIFY(QApplication::focusWidget() != field);
            QVERIFY(shown.view->isAncestorOf(QApplication::focusWidget()));
        }
    }

    void aRowWhosePageIsRenderingWaitsAndThenShowsItsPage() {
        XAShownDiagnosticsView shown;
        QCOMPARE(shown.placeholder(), QStringLiteral("Select a diagnostic group to see its info."));
        // Closing the gate before displaying keeps every page unrendered, so selecting row 0, the
        // Leak group, shows the waiting message.
        shown.renderer->setOpen(false);
        shown.controller.displayDiagnostics(nullptr, mixedDiagnostics(), false);
        QVERIFY(XAWaitFor([&] { return shown.rowCount() == 3; }));
        shown.select(0);
        // The message breaks the line after "diagnostic " and ends in a real ellipsis character,
        // hence fromUtf8.
        QCOMPARE(shown.placeholder(), QString::fromUtf8("Please wait for the diagnostic \ngroup description to be "
                                                        "generated…"));
        QVERIFY(shown.controller.isWaitingForHTMLRendering());
        // Opening the gate lets the Leak page finish, rendered under tag 1. The waiting message
        // goes.
        shown.renderer->setOpen(true);
        QVERIFY(XAWaitFor([&] { return shown.controller.webView()->loadedHTML() == "page:Leak:1"; }));
        QVERIFY(!shown.placeholder());

        // With no row selected the pane goes back to the selection prompt.
        shown.controller.tableView()->clearSelection();
        QCOMPARE(shown.placeholder(), QStringLiteral("Select a diagnostic group to see its info."));
    }

    void anOlderGroupingStoresNoPageAndAsksForNoUpdate() {
        XAShownDiagnosticsView shown;
        // The first grouping's renderings are held at the gate. renderings() > 0 makes sure at
        // least one started under tag 1.
        shown.renderer->setOpen(false);
        shown.controller.displayDiagnostics(nullptr, mixedDiagnostics(), false);
        QVERIFY(XAWaitFor([&] { return shown.rowCount() == 3 && shown.renderer->renderings() > 0; }));
        shown.select(0);
        QVERIFY(shown.controller.isWaitingForHTMLRendering());

        // A newer filter replaces the grouping while the older one still renders.
        shown.renderer->setTag("2");
        shown.controller.searchTokenField()->setTokens({"rule=Leak*"});
        shown.controller.updateFilteredDiagnosticsInTable();
        QVERIFY(shown.waitForInfo(QStringLiteral("Showing 1 / 5 diagnostics in 1 groups.")));
        shown.select(0);
        // Opening the gate lets both generations finish. Results of the replaced grouping return
        // tag 1 and must be dropped, so only "page:Leak:2" is stored and shown. The 200 wait gives
        // a stray older result time to land.
        shown.renderer->setOpen(true);
        QVERIFY(XAWaitFor([&] { return shown.allPagesRendered(); }));
        QTest::qWait(200);
        QCOMPARE(shown.controller.diagnosticGroupHTMLs(), std::vector<QString>{"page:Leak:2"});
        QCOMPARE(shown.controller.webView()->loadedHTML(), QStringLiteral("page:Leak:2"));
    }

    void aFailedRenderingSpoilsOnlyItsOwnPage() {
        XAShownDiagnosticsView shown;
        // Only the Unused group fails; the other two render normally.
        shown.renderer->setFailingRule("Unused");
        shown.controller.displayDiagnostics(nullptr, mixedDiagnostics(), false);
        QVERIFY(XAWaitFor([&] { return shown.allPagesRendered(); }));
        QCOMPARE(shown.controller.diagnosticGroupHTMLs(),
                 (std::vector<QString>{"page:Leak:1", "Error: cannot render Unused", "page:NSLogUsed:1"}));
    }

    void aTemplateThatDoesNotLoadMakesEveryPageAnError() {
        // The section {{#diagnostics}} is never closed, so the template fails to load and the
        // renderer reports it before any group is rendered.
        auto broken = std::make_shared<XAMustacheGroupPageRenderer>("{{#diagnostics}} never closed");
        QVERIFY(broken->templateLoadError());
        XADiagnosticsViewController controller(broken);
        controller.view()->resize(600, 300);
        controller.displayDiagnostics(nullptr, mixedDiagnostics(), false);
        // Waits for all three page slots and a filled first one. Each page is then an error saying
        // the template is not valid.
        QVERIFY(XAWaitFor([&] {
            return controller.diagnosticGroupHTMLs().size() == 3 &&
                   !controller.diagnosticGroupHTMLs().front().isEmpty();
        }));
        for (const QString &page : controller.diagnosticGroupHTMLs()) {
            QVERIFY2(page.startsWith("Error: ") && page.contains("not valid"), qPrintable(page));
        }
    }

    void theShippedTemplateRendersALargeGroupWithItsFileLinks() {
        XADesktopTestEnvironment environment;
        auto editor = std::make_shared<XARecordingEditorEnvironment>();
        // Editor requests go to the recording environment, so followed links can be checked.
        XADesktopDevEnvironment::setShared(editor);
        auto renderer = std::make_shared<XAMustacheGroupPageRenderer>();
        QVERIFY2(!renderer->templateLoadError(), renderer->templateLoadError().value_or("").c_str());
        // Editors open only files that exist: the last one does.
        const std::string folder = environment.path();
        // Only Source2999.m is written to disk. Editors open only files that exist, so clicking
        // that one link must produce a call.
        const std::string lastFile = folder + "/Source2999.m";
        std::ofstream(lastFile) << "int x;\n";
        // 3000 messages of over 600 characters come to more than 1,800,000 characters before any
        // markup, which is why the page is expected to pass 2,000,000.
        const std::string longMessage(600, 'x');
        XADiagnostics large;
        for (int i = 0; i < 3000; ++i) {
            large.push_back(diagnostic("Big", "Big rule", XADiagnosticSeverityWarning, XADiagnosticConfidenceHigh,
                                       folder + "/Source" + std::to_string(i) + ".m",
                                       XAXMLString::text(longMessage + std::to_string(i))));
        }
        const auto groups = XAGroupsFromDiagnostics(large, nullptr);
        // Renders the group directly, outside the controller, to check size and the rule's data
        // attribute before the same group is shown in the view.
        const XADiagnosticGroupPageRenderer::Result page = renderer->renderGroup(groups.front());
        QVERIFY(!page.error);
        QVERIFY(page.html.size() > 2'000'000);
        QVERIFY(page.html.find("data-rule=\"Big\"") != std::string::npos);

        XADiagnosticsViewController controller(renderer);
        controller.view()->resize(800, 400);
        controller.view()->show();
        controller.displayDiagnostics(nullptr, large, false);
        // Longer timeouts than elsewhere, for grouping, rendering and loading a page of this size.
        QVERIFY(XAWaitFor([&] { return controller.tableModel()->rowCount() == 1; }, 20000));
        controller.tableView()->selectRow(0);
        XADiagnosticPageView *pane = controller.webView();
        QVERIFY(XAWaitFor([&] { return pane->loadedHTML().size() > 2'000'000; }, 60000));
        // The page is in place once its last file link is.
        QVERIFY(XAWaitFor(
            [&] { return evaluate(*pane, "document.querySelectorAll('.tessary-filepath').length").toInt() == 3000; },
            60000));
        // The group lists its files by name, so the one that exists is found by its path.
        evaluate(*pane, QString::fromStdString("document.querySelector('.tessary-filepath[data-path=\"" + lastFile +
                                               "\"]').click()"));
        QVERIFY(XAWaitFor([&] { return !editor->editorCalls.empty(); }, 10000));
        QCOMPARE(editor->editorCalls.front().path, lastFile);
        QCOMPARE(editor->editorCalls.front().line, 3ul);   // the diagnostic's line, from 1
        QCOMPARE(editor->editorCalls.front().column, 4ul); // libclang's column 5, from 0

        // The rule's name asks for the rule's settings.
        std::vector<std::pair<std::string, std::string>> actions;
        // Collects each generic action the page sends, as name and parameter. The observer is
        // removed before actions goes out of scope.
        const std::uint64_t observation = XANotificationCenter::defaultCenter().addObserver(
            XAWebDelegateGenericActionNotificationName, nullptr, [&actions](const XANotification &notification) {
                actions.emplace_back(*notification.userInfo.get(XAWebDelegateGenericActionNameKey)->string(),
                                     *notification.userInfo.get(XAWebDelegateGenericActionParamKey)->string());
            });
        evaluate(*pane, "document.querySelector('.tessary-rulename').click()");
        QVERIFY(XAWaitFor([&] { return !actions.empty(); }, 10000));
        XANotificationCenter::defaultCenter().removeObserver(observation);
        // Clicking the rule name asks for "configure-rule" with the rule's short name "Big".
        QCOMPARE(actions.front(), std::make_pair(std::string("configure-rule"), std::string("Big")));
    }

    // Only what the page script opens looks like a link (blue, a hand, underlined under the pointer): file paths and
    // the symbols a documentation browser looks up; a plain code symbol or a string is text.
    void onlyWhatThePageOpensLooksLikeALink() {
        XADesktopTestEnvironment environment;
        // Uses the template the application ships, not the gated renderer.
        XADiagnosticsViewController controller(std::make_shared<XAMustacheGroupPageRenderer>());
        controller.view()->resize(1000, 560);
        controller.view()->show();
        // The message holds one of each code kind: codesymbol, string, cfunction and objcclass.
        const XAXMLString message("Use <codesymbol>NSLocalizedString</codesymbol> instead of <string>@\"Hi\"</string> "
                                  "and not <cfunction>NSLog()</cfunction> on <objcclass>NSString</objcclass>.");
        controller.displayDiagnostics(nullptr,
                                      {diagnostic("NSLogUsed", "NSLog used", XADiagnosticSeverityConcern,
                                                  XADiagnosticConfidenceHigh, "/p/MyFileA.m", message)},
                                      false);
        QVERIFY(XAWaitFor([&] { return controller.tableModel()->rowCount() == 1; }));
        controller.tableView()->selectRow(0);
        XADiagnosticPageView &pane = *controller.webView();
        // Waits for at least the four code elements of the message.
        QVERIFY(XAWaitFor([&] { return evaluate(pane, "document.querySelectorAll('code').length").toInt() >= 4; }));
        // Per element: its cursor, whether its colour differs from the text around it, and whether a hover rule
        // underlines it.
        const QString looks = QStringLiteral(R"((function (selector) {
            var element = document.querySelector(selector);
            var style = getComputedStyle(element);
            var underlined = false;
            for (var sheet of document.styleSheets) {
                for (var rule of sheet.cssRules) {
                    if (!rule.selectorText || rule.style.textDecoration.indexOf('underline') < 0) continue;
                    for (var part of rule.selectorText.split(',')) {
                        if (part.indexOf(':hover') >= 0 && element.matches(part.replace(/:hover/g, '').trim())) {
                            underlined = true;
                        }
                    }
                }
            }
            return [style.cursor, style.color !== getComputedStyle(document.body).color, underlined].join(' ');
        }))");
        // Each case pairs a selector with the expected "cursor, colour differs, underlined on
        // hover". Plain kinds keep the auto cursor and body colour; link kinds get a pointer,
        // their own colour and a hover underline.
        const struct {
            const char *selector;
            const char *expected;
        } cases[] = {
            {"code.tessary-codesymbol", "auto false false"}, {"code.tessary-string", "auto false false"},
            {"code.tessary-cfunction", "pointer true true"}, {"code.tessary-objcclass", "pointer true true"},
            {".tessary-filepath", "pointer true true"},
        };
        for (const auto &c : cases) {
            // Calls the function on the first element matching the selector, by appending
            // "('<selector>')" to its source.
            QCOMPARE(evaluate(pane, looks + QStringLiteral("('%1')").arg(QString::fromUtf8(c.selector))).toString(),
                     QString::fromUtf8(c.expected));
        }
        QTest::qWait(200);
        // The short wait lets the page settle before the picture is saved.
        XASaveScreenshot(controller.view(), QStringLiteral("diagnostics-code-symbols"));
    }

    // Every text of a page on the dark pane, with each element's colour as the page computes it against the first
    // background behind it (the pane's where the page has none): the rule's name and warning, the scales, the
    // subtitle, file paths, positions, code of each kind, the snippet and its marked range.
    void everyTextOfThePageStandsOutFromThePane() {
        XADesktopTestEnvironment environment;
        const std::string file = environment.path() + "/Greeter.m";
        std::ofstream(file) << "#import <Foundation/Foundation.h>\nvoid greet(void) {\n    NSLog(@\"Hi\");\n}\n";
        const XAXMLString message("Use <codesymbol>NSLocalizedString</codesymbol> for <string>@\"Hi\"</string>, not "
                                  "<cfunction>NSLog()</cfunction> on <objcclass>NSString</objcclass>.");
        std::vector<XADiagnostic> diagnostics;
        // Two instances of one rule in one file differ only by the word appended to the message,
        // so they form one group with two entries.
        for (const char *instance : {"first", "second"}) {
            diagnostics.push_back(XADiagnostic::diagnosticWithRuleName(
                XAXMLString("NSLog used"), "NSLogUsed", XAXMLString("Finds <codesymbol>NSLog</codesymbol>."),
                XAXMLString("Not for release builds."), {}, message + " " + XAXMLString::text(instance), std::nullopt,
                file, XADiagnosticPosition::positionAtLine(3, 5, 57), XADiagnosticPosition::positionAtLine(3, 10, 62),
                std::nullopt, XADiagnosticImpactStyle, XADiagnosticSeverityWarning, XADiagnosticConfidenceHigh));
        }
        XADiagnostic::updateDiagnosticPositions(diagnostics);
        XADiagnosticsViewController controller(std::make_shared<XAMustacheGroupPageRenderer>());
        controller.view()->resize(1000, 560);
        controller.view()->show();
        controller.displayDiagnostics(nullptr, diagnostics, false);
        QVERIFY(XAWaitFor([&] { return controller.tableModel()->rowCount() == 1; }));
        controller.tableView()->selectRow(0);
        XADiagnosticPageView &pane = *controller.webView();
        // Each instance marks its range, so two markers mean both snippets have loaded.
        QVERIFY(XAWaitFor([&] { return evaluate(pane, "document.querySelectorAll('marker').length").toInt() >= 2; }));
        const QColor pageColour = pane.page()->backgroundColor();
        // The page background counts only when not fully transparent. Otherwise the widget's
        // palette Window colour is what shows behind the page.
        const QColor paneColour = pageColour.alpha() > 0 ? pageColour : pane.palette().color(QPalette::Window);
        // One entry per element that holds text of its own: "tag.class|colour|background" with colours as CSS
        // gives them ("transparent" where nothing behind the element paints).
        const QStringList entries = evaluate(pane, QStringLiteral(R"((function () {
                var entries = [];
                for (var element of document.body.querySelectorAll('*')) {
                    var ownText = Array.from(element.childNodes).some(function (node) {
                        return node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== '';
                    });
                    if (!ownText) continue;
                    var background = 'transparent';
                    for (var behind = element; behind; behind = behind.parentElement) {
                        var colour = getComputedStyle(behind).backgroundColor;
                        if (colour !== 'transparent' && colour !== 'rgba(0, 0, 0, 0)') { background = colour; break; }
                    }
                    entries.push(element.tagName.toLowerCase() + '.' + element.className + '|' +
                                 getComputedStyle(element).color + '|' + background);
                }
                return entries;
            })())"))
                                        .toStringList();
        // "transparent" means the pane's colour. Otherwise everything but digits, commas and dots
        // is removed and the first three numbers taken: "rgb(230, 230, 230)" becomes 230, 230,
        // 230. A fourth, alpha, number is dropped, so translucent colours count as opaque.
        const auto colourOf = [&](const QString &css) {
            if (css == QStringLiteral("transparent")) {
                return paneColour;
            }
            const QStringList parts = QString(css).remove(QRegularExpression(QStringLiteral("[^0-9,.]"))).split(',');
            return QColor(parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt());
        };
        QStringList kinds;
        for (const QString &entry : entries) {
            const QStringList fields = entry.split('|');
            QCOMPARE(fields.size(), 3);
            kinds << fields[0];
            const QColor text = colourOf(fields[1]), background = colourOf(fields[2]);
            // Each element must reach at least 4.5:1. The message names the element, both colours
            // and the ratio to two decimals.
            QVERIFY2(XAContrastRatio(text, background) >= 4.5,
                     qPrintable(QStringLiteral("%1: %2 on %3 (%4:1)")
                                    .arg(fields[0], text.name(), background.name())
                                    .arg(XAContrastRatio(text, background), 0, 'f', 2)));
        }
        // Each kind of text must have been seen at least once, so the contrast check cannot pass
        // by finding nothing to check. "marker." is a marker element with no class.
        for (const char *kind : {"h1.tessary-rulename", "p.tessary-scales", "div.tessary-rulewarning",
                                 "h2.tessary-group-subtitle", "span.tessary-filepath", "span.tessary-position",
                                 "code.tessary-codesymbol", "code.tessary-cfunction", "marker."}) {
            QVERIFY2(kinds.contains(QString::fromUtf8(kind)),
                     qPrintable(kind + QStringLiteral(" in ") + kinds.join(' ')));
        }
    }

    void runsWithoutDiagnosticsShowTheOverlay() {
        XAShownDiagnosticsView shown;
        // No diagnostics, no failure: the overlay covers the whole view with "Yay!" and its icon,
        // the filter field is off and the split view hidden.
        shown.controller.displayDiagnostics(nullptr, {}, false);
        QVERIFY(shown.controller.noDiagnosticsView()->isVisible());
        QCOMPARE(shown.controller.noDiagnosticsTitleField()->text(), QStringLiteral("Yay!"));
        QCOMPARE(shown.controller.noDiagnosticsSubtitleField()->text(),
                 QStringLiteral("Nothing to report (no diagnostics)."));
        QVERIFY(shown.controller.noDiagnosticsIconImageView()->isVisible());
        QVERIFY(!shown.controller.searchTokenField()->isEnabled());
        QVERIFY(!shown.controller.splitView()->isVisible());
        QCOMPARE(shown.controller.noDiagnosticsView()->size(), shown.view->size());

        // true marks a failed run. The overlay then reads "Checking failed." without the icon.
        shown.controller.displayDiagnostics(nullptr, {}, true);
        QCOMPARE(shown.controller.noDiagnosticsTitleField()->text(), QStringLiteral("Checking failed."));
        QCOMPARE(shown.controller.noDiagnosticsSubtitleField()->text(),
                 QStringLiteral("See the checking log for more info."));
        QVERIFY(!shown.controller.noDiagnosticsIconImageView()->isVisible());

        // One diagnostic brings the table back: the overlay hides and the field is enabled again.
        shown.controller.displayDiagnostics(nullptr, copies(1), false);
        QVERIFY(XAWaitFor([&] { return !shown.controller.noDiagnosticsView()->isVisible(); }));
        QVERIFY(shown.controller.searchTokenField()->isEnabled());
    }

    void clearingForgetsTheRunAndEmptiesFilterTableAndPane() {
        XAShownDiagnosticsView shown;
        shown.controller.displayDiagnostics(nullptr, mixedDiagnostics(), false);
        QVERIFY(shown.waitForInfo(QStringLiteral("Showing 5 diagnostics in 3 groups.")));
        QVERIFY(XAWaitFor([&] { return shown.allPagesRendered(); }));
        // A selection, a token and rendered pages, so clearing has each of them to forget.
        shown.select(1);
        shown.controller.searchTokenField()->setTokens({"file=Other.m"});
        // After clearing there are no diagnostics, no field content, no rows, an empty info line,
        // export off, and the selection prompt in the pane.
        shown.controller.clearPresentedDiagnostics();
        QVERIFY(shown.controller.diagnostics().empty());
        QVERIFY(!shown.controller.searchTokenField()->hasContent());
        QCOMPARE(shown.rowCount(), 0);
        QVERIFY(shown.info().isEmpty());
        QVERIFY(!shown.controller.exportDiagnosticsButton()->isEnabled());
        QCOMPARE(shown.placeholder(), QStringLiteral("Select a diagnostic group to see its info."));
        QTest::qWait(100); // nothing of the forgotten run arrives later
        QCOMPARE(shown.rowCount(), 0);
    }

    void theFilterHintShowsASecondAfterTheTabAppearsWhenThereAreDiagnostics() {
        XAShownDiagnosticsView shown;
        // Without diagnostics the tab appearing shows no hint, even after 1300.
        shown.controller.xa_sidebarDidShowView(XANotification{XASidebarViewShownNotificationName, shown.view, {}});
        QTest::qWait(1300);
        QVERIFY(XAInfoPopover::visiblePopovers().isEmpty());

        // With diagnostics there is no hint after 500, but one comes within the next 2000: about a
        // second after the tab appears.
        shown.controller.displayDiagnostics(nullptr, copies(1), false);
        shown.controller.xa_sidebarDidShowView(XANotification{XASidebarViewShownNotificationName, shown.view, {}});
        QTest::qWait(500);
        QVERIFY(XAInfoPopover::visiblePopovers().isEmpty());
        QVERIFY(XAWaitFor([] { return !XAInfoPopover::visiblePopovers().isEmpty(); }, 2000));
        XAInfoPopover *hint = XAInfoPopover::visiblePopovers().constFirst();
        QCOMPARE(hint->identifier(), QStringLiteral("DiagnosticsFilter"));
        // Above the filter field, unless the screen ends there: then below it.
        QVERIFY(hint->arrowEdge() == int(XARectEdgeTop) || hint->arrowEdge() == int(XARectEdgeBottom));
        // The hint's frame lies within the screen's available geometry.
        QVERIFY(hint->screen()->availableGeometry().contains(hint->frameGeometry()));
        QVERIFY(hint->contentViewController()->textField()->text().contains("Filter Diagnostics"));
        // Escape on the hint closes it.
        QTest::keyClick(hint, Qt::Key_Escape);
        QVERIFY(XAWaitFor([] { return XAInfoPopover::visiblePopovers().isEmpty(); }));
    }

    void aHintGoesWithTheWindowItPointsInto() {
        XAShownDiagnosticsView shown;
        shown.controller.displayDiagnostics(nullptr, copies(1), false);
        shown.controller.xa_sidebarDidShowView(XANotification{XASidebarViewShownNotificationName, shown.view, {}});
        QVERIFY(XAWaitFor([] { return !XAInfoPopover::visiblePopovers().isEmpty(); }, 2500));
        // A QPointer turns null when its object is deleted, so hiding the window must delete the
        // hint, not just hide it.
        QPointer<XAInfoPopover> hint = XAInfoPopover::visiblePopovers().constFirst();
        QVERIFY(hint->isVisible());
        shown.view->window()->hide();
        QVERIFY(XAWaitFor([&] { return hint.isNull(); }));
        QVERIFY(XAInfoPopover::visiblePopovers().isEmpty());
    }

    void exportWritesTheChosenFormatAndReportsFailures() {
        XAShownDiagnosticsView shown;
        // Alerts and the save panel are both scripted, so export runs without dialogs and failures
        // show up as recorded alerts.
        auto alerts = std::make_shared<XAScriptedAlertPresenter>();
        XAAlertPresenter::setShared(alerts);
        auto panel = std::make_shared<XAScriptedSavePanel>();
        XAExportSavePanel::setShared(panel);
        shown.controller.displayDiagnostics(nullptr, copies(2), false);

        const QString folder = QString::fromStdString(shown.environment.path());
        // "report" has no extension and the property-list filter is chosen, so report.plist is
        // written.
        panel->answer = XAExportSavePanel::Choice{folder + "/report", "Property List (*.plist)"};
        shown.controller.exportDiagnosticsPressed();
        QCOMPARE(panel->titles, QStringList{"Export diagnostics"});
        QCOMPARE(panel->filters, (QStringList{"JSON (*.json)", "Property List (*.plist)"}));
        QCOMPARE(panel->suggestedNames, QStringList{"Diagnostics"}); // a name to start from, even without a project
        QVERIFY(XAWaitFor([&] { return QFile::exists(folder + "/report.plist"); }));

        // "report.txt" keeps its extension and, under the JSON filter, holds JSON.
        panel->answer = XAExportSavePanel::Choice{folder + "/report.txt", "JSON (*.json)"};
        shown.controller.exportDiagnosticsPressed();
        QVERIFY(XAWaitFor([&] { return QFile::exists(folder + "/report.txt"); }));
        QFile json(folder + "/report.txt");
        QVERIFY(json.open(QIODevice::ReadOnly));
        QVERIFY(json.readAll().trimmed().startsWith('{'));

        panel->answer = std::nullopt; // cancelled
        shown.controller.exportDiagnosticsPressed();
        // The wait gives a late alert time to appear.
        QTest::qWait(100);
        QVERIFY(alerts->shown().empty());

        // The folder does not exist, so writing fails. The failure must come as a critical alert
        // with a title.
        panel->answer = XAExportSavePanel::Choice{folder + "/missing/folder/report", "JSON (*.json)"};
        shown.controller.exportDiagnosticsPressed();
        QVERIFY(XAWaitFor([&] { return !alerts->shown().empty(); }));
        QCOMPARE(alerts->shown().front().alert.style, XAAlertStyle::Critical);
        QVERIFY(!alerts->shown().front().alert.title.isEmpty());
        // The scripted panel is removed so it cannot answer for later tests.
        XAExportSavePanel::setShared(nullptr);
    }

    // A typed extension of a format decides the format whichever filter is chosen; a name without one, or with
    // another extension, is written in the chosen filter's format (a name without extension gets its extension).
    void exportTheTypedExtensionDecidesTheFormat_data() {
        // Columns: the name typed, the filter chosen, the file expected on disk, and whether it
        // holds JSON.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("json");
        const QString json = QStringLiteral("JSON (*.json)");
        const QString plist = QStringLiteral("Property List (*.plist)");
        QTest::newRow("plist typed, JSON chosen") << "typed.plist" << json << "typed.plist" << false;
        QTest::newRow("json typed, property list chosen") << "typed.json" << plist << "typed.json" << true;
        QTest::newRow("upper-case extension") << "TYPED.PLIST" << json << "TYPED.PLIST" << false;
        QTest::newRow("no extension") << "typed" << json << "typed.json" << true;
        QTest::newRow("another extension") << "typed.txt" << plist << "typed.txt" << false;
    }

    void exportTheTypedExtensionDecidesTheFormat() {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(bool, json);
        XAShownDiagnosticsView shown;
        auto alerts = std::make_shared<XAScriptedAlertPresenter>();
        XAAlertPresenter::setShared(alerts);
        auto panel = std::make_shared<XAScriptedSavePanel>();
        XAExportSavePanel::setShared(panel);
        shown.controller.displayDiagnostics(nullptr, copies(2), false);
        const QString folder = QString::fromStdString(shown.environment.path());
        panel->answer = XAExportSavePanel::Choice{folder + "/" + typed, filter};
        shown.controller.exportDiagnosticsPressed();
        QFile file(folder + "/" + written);
        // Waits for the file to exist with content, then a little longer so writing has finished
        // before reading.
        QVERIFY(XAWaitFor([&] { return file.exists() && file.size() > 0; }));
        QTest::qWait(100);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll().trimmed();
        // JSON starts with "{" and a property list with an XML declaration. Each row checks one
        // and rules out the other.
        QCOMPARE(text.startsWith('{'), json);
        QCOMPARE(text.startsWith("<?xml"), !json);
        // The folder holds only the expected file, so no second file under another extension was
        // written.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{written});
        QVERIFY(alerts->shown().empty());
        XAExportSavePanel::setShared(nullptr);
        XAAlertPresenter::setShared(nullptr);
    }

    // Tab and Shift+Tab step through the page's links in their order: the rule's name, the symbol, the file. The
    // focused link wears a ring, and Return follows it through the script bridge as a click does. Tab past the last
    // link leaves the page for the next control; Shift+Tab before the first goes back to the control before the page.
    // Saved as a picture with the file link focused.
    void tabStepsThroughThePageLinksAndReturnFollowsThem() {
        XADesktopTestEnvironment environment;
        auto editor = std::make_shared<XARecordingEditorEnvironment>();
        XADesktopDevEnvironment::setShared(editor);
        const std::string file = environment.path() + "/Greeter.m";
        // A small real file, so the editor is asked to open it when its link is followed.
        std::ofstream(file) << "void greet(void) {\n}\n";
        XADiagnosticsViewController controller(std::make_shared<XAMustacheGroupPageRenderer>());
        QWidget *view = controller.view();
        view->resize(1000, 560);
        view->show();
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view));
        // The message has an objcclass and no cfunction, so the page has three focusable links:
        // the rule name, the class symbol and the file path.
        controller.displayDiagnostics(
            nullptr,
            {diagnostic("NSLogUsed", "NSLog used", XADiagnosticSeverityConcern, XADiagnosticConfidenceHigh, file,
                        XAXMLString("Do not log <objcclass>NSString</objcclass> values."))},
            false);
        QVERIFY(XAWaitFor([&] { return controller.tableModel()->rowCount() == 1; }));
        controller.tableView()->selectRow(0);
        XADiagnosticPageView &pane = *controller.webView();
        // Waits for the three elements with tabindex 0 that Tab steps through.
        QVERIFY(XAWaitFor(
            [&] { return evaluate(pane, "document.querySelectorAll('[tabindex=\"0\"]').length").toInt() == 3; }));
        std::vector<std::pair<std::string, std::string>> actions;
        const std::uint64_t observation = XANotificationCenter::defaultCenter().addObserver(
            XAWebDelegateGenericActionNotificationName, nullptr, [&actions](const XANotification &notification) {
                actions.emplace_back(*notification.userInfo.get(XAWebDelegateGenericActionNameKey)->string(),
                                     *notification.userInfo.get(XAWebDelegateGenericActionParamKey)->string());
            });
        // The focused widget may be the pane or a child inside it; either counts as focus in the
        // pane.
        auto inPane = [&pane] {
            QWidget *focus = QApplication::focusWidget();
            return focus && (focus == &pane || pane.isAncestorOf(focus));
        };
        // The focused element's class, when the keyboard shows it with a ring.
        auto focusedLink = [&pane] {
            // Gives the class name only when the element matches :focus-visible with a solid
            // outline. Focus without a ring gives "".
            return evaluate(pane, "(function (e) { return e.matches(':focus-visible') && "
                                  "getComputedStyle(e).outlineStyle === 'solid' ? e.className : ''; })"
                                  "(document.activeElement)")
                .toString();
        };
        // As the keyboard sends them: Shift+Tab comes as Backtab with Shift held.
        auto press = [](Qt::Key key) {
            // Keys go to whichever widget has focus, so they follow focus between table, page and
            // the next control.
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        };

        // Starts on the table, the control before the page. Tab enters the page at its first link,
        // the rule name.
        QWidget *before = controller.tableView();
        before->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
        QVERIFY(XAWaitFor(inPane));
        const QStringList links{QStringLiteral("tessary-rulename"), QStringLiteral("tessary-objcclass"),
                                QStringLiteral("tessary-filepath")};
        for (qsizetype index = 0; index < links.size(); ++index) {
            if (index > 0) {
                press(Qt::Key_Tab);
            }
            QVERIFY2(XAWaitFor([&] { return focusedLink() == links[index]; }), qPrintable(focusedLink()));
        }
        XASaveScreenshot(view, QStringLiteral("diagnostics-page-focused-link"));
        // Return on the focused file link asks the editor for the file, as a click does.
        press(Qt::Key_Return);
        QVERIFY(XAWaitFor([&] { return !editor->editorCalls.empty(); }, 10000));
        QCOMPARE(editor->editorCalls.front().path, file);
        // Tab past the last link leaves the pane, for a control other than the table.
        press(Qt::Key_Tab);
        QVERIFY(XAWaitFor([&] { return !inPane(); }));
        QVERIFY(QApplication::focusWidget() != before);

        // Shift+Tab comes back in at the last link, then steps back to the rule name.
        press(Qt::Key_Backtab);
        QVERIFY(XAWaitFor(inPane));
        for (qsizetype index = links.size() - 1; index >= 0; --index) {
            if (index < links.size() - 1) {
                press(Qt::Key_Backtab);
            }
            QVERIFY2(XAWaitFor([&] { return focusedLink() == links[index]; }), qPrintable(focusedLink()));
        }
        // Return on the rule name sends configure-rule with the short name NSLogUsed.
        press(Qt::Key_Return);
        QVERIFY(XAWaitFor([&] { return !actions.empty(); }, 10000));
        QCOMPARE(actions.front(), std::make_pair(std::string("configure-rule"), std::string("NSLogUsed")));
        // Shift+Tab before the first link goes back to the table.
        press(Qt::Key_Backtab);
        QVERIFY(XAWaitFor([&] { return QApplication::focusWidget() == before; }));
        XANotificationCenter::defaultCenter().removeObserver(observation);
        XADesktopDevEnvironment::setShared(nullptr);
    }

    void screenshotOfTheDiagnosticsTab() {
        XADesktopTestEnvironment environment;
        auto renderer = std::make_shared<XAMustacheGroupPageRenderer>();
        XADiagnosticsViewController controller(renderer);
        QWidget *view = controller.view();
        view->resize(1000, 560);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        // Five mixed diagnostics plus 45 Spelling copies make 50 diagnostics in 4 groups.
        XADiagnostics diagnostics = mixedDiagnostics();
        for (const XADiagnostic &d : copies(45, "Spelling", "Misspelled word")) {
            diagnostics.push_back(d);
        }
        controller.displayDiagnostics(nullptr, diagnostics, false);
        QVERIFY(XAWaitFor([&] { return controller.tableModel()->rowCount() == 4; }));
        // severity=Warning keeps the 2 Unused and 45 Spelling warnings, 47 of 50. The keyless
        // token "bogus" removes nothing.
        controller.searchTokenField()->setTokens({"severity=Warning", "bogus"});
        controller.updateFilteredDiagnosticsInTable();
        QVERIFY(XAWaitFor([&] { return controller.infoTextField()->text().startsWith("Showing 47 / 50"); }));
        // Both warning groups share severity and confidence, and from Z to A Unused comes before
        // Spelling. So row 0 is Unused, whose page lists 2 diagnostics.
        controller.tableView()->selectRow(0);
        QVERIFY(XAWaitFor([&] {
            return evaluate(*controller.webView(), "document.querySelectorAll('.tessary-diagnostic').length").toInt() ==
                   2;
        }));
        // The placeholder is absent or hidden, so the picture shows the page.
        QVERIFY(!xa_placeholderLabel(controller.webView()) || !xa_placeholderLabel(controller.webView())->isVisible());
        QTest::qWait(300);
        QVERIFY(!XASaveScreenshot(view, QStringLiteral("diagnostics")).isEmpty());
    }
};

XA_DESKTOP_TEST_MAIN(XADiagnosticsViewTests)
#include "XADiagnosticsViewTests.moc"
