// The start window: its rows with and without projects open in the IDE, names of projects that share a name, the
// context menu, opening a project (also with Return), and loading the lists once.

#include "app/controls/XAQtConversions.h"
#include "app/controls/XAViewExtensions.h"
#include "app/shell/XAMainNaviWindowController.h"
#include "app/shell/XANotificationCenter.h"
#include "app/shell/XAProjectList.h"
#include "app/shell/XAWindow.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include <filesystem>
#include <map>

namespace {

// Collects the menu's action texts in order, so a comparison checks both which entries there are
// and their order.
QStringList actionTitles(QMenu &menu) {
    QStringList titles;
    for (QAction *action : menu.actions()) {
        titles << action->text();
    }
    return titles;
}

// Replaces any content of the file at path with text. If the file cannot be opened, QVERIFY fails
// the test and returns from this helper only, so the caller goes on.
void writeText(const QString &path, const char *text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A 64 by 64 icon filled with one opaque colour, passed with each project the tests add to the
// list.
QImage blueIcon() {
    QImage icon(64, 64, QImage::Format_ARGB32);
    icon.fill(QColor(40, 90, 200));
    return icon;
}

} // namespace

class XAStartWindowTests : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function. Each test gets a fresh environment, a recording revealer
    // installed as the shared one, and a fresh recent list built with "recentProjects" and 30.
    void init() {
        environment_ = std::make_unique<XADesktopTestEnvironment>();
        alerts_ = environment_->alerts();
        revealer_ = std::make_shared<XARecordingFileRevealer>();
        XAFileRevealer::setShared(revealer_);
        recent_ = std::make_unique<XAProjectList>("recentProjects", 30);
    }

    // Runs after each test. The controller goes first because it was given a raw pointer to the
    // list, then the list, then the environment that made the projects' folders.
    void cleanup() {
        controller_.reset();
        recent_.reset();
        environment_.reset();
    }

    void withoutOpenProjectsTheRecentHeaderIsRowZero() {
        // The desktop opens folders with "Files": the menu names it.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        // The association files go under the directories the XDG variables name when the test
        // runs, so lookups read only what this test writes.
        const QString applications = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
        QVERIFY(QDir().mkpath(config) && QDir().mkpath(applications));
        // In the default applications the Files entry comes first for inode/directory, ahead of
        // the entry under Added Associations, and the menu is expected to name that first one.
        writeText(config + QStringLiteral("/mimeapps.list"),
                  "[Added Associations]\ninode/directory=other.desktop;\n[Default Applications]\n"
                  "text/plain=edit.desktop\ninode/directory=org.example.Files.desktop;other.desktop;\n");
        // Besides the plain Name the entry has a German name and an action called New; only
        // "Files" appears in the menu title.
        writeText(applications + QStringLiteral("/org.example.Files.desktop"),
                  "[Desktop Entry]\nName[de]=Dateien\nName=Files\nExec=files %U\n[Desktop Action new]\nName=New\n");
        recent_->addProjectWithPath(environment_->makeProject("a", "Alpha"), blueIcon());
        showWithOpenProjects(std::nullopt);
        // The rows are the header and Alpha; with nothing open in the IDE there is no open section
        // at all.
        QCOMPARE(controller_->numberOfRows(), 2);
        QVERIFY(controller_->isGroupRow(0));
        QCOMPARE(std::get<QString>(controller_->projectsListRows()[0]), QStringLiteral("Recent projects"));
        QVERIFY(controller_->rowIsInRecentProjectsSection(1));
        // The header names the list once: no caption above the table repeats it.
        QVERIFY(controller_->recentProjectsTitleField()->isHidden());
        QMenu menu;
        // Row 1 is a project, so its menu offers removal from the list and showing its folder.
        controller_->menuNeedsUpdate(&menu, 1);
        QCOMPARE(actionTitles(menu), QStringList({"Remove From Recent Projects", "Show in Files"}));
        // The menu still holds the two entries from row 1, so an empty result shows that each call
        // clears it first. The header and row -1, where no row was clicked, add nothing.
        controller_->menuNeedsUpdate(&menu, 0);
        QVERIFY(menu.isEmpty());
        controller_->menuNeedsUpdate(&menu, -1);
        QVERIFY(menu.isEmpty());
    }

    // Two open projects and one recent project give five rows: open header, One, Two, recent
    // header, Recent.
    void twoOpenProjectsComeFirstInTheirOwnSection() {
        recent_->addProjectWithPath(environment_->makeProject("r", "Recent"), blueIcon());
        showWithOpenProjects(
            std::vector<std::string>{environment_->makeProject("x", "One"), environment_->makeProject("y", "Two")});
        QCOMPARE(controller_->numberOfRows(), 5);
        QCOMPARE(std::get<QString>(controller_->projectsListRows()[0]), QStringLiteral("Projects open in Xcode"));
        QCOMPARE(std::get<QString>(controller_->projectsListRows()[3]), QStringLiteral("Recent projects"));
        // The open section covers its header and its two projects, rows 0 to 2.
        const std::vector<bool> inXcodeSection{true, true, true, false, false};
        for (long row = 0; row < 5; ++row) {
            QCOMPARE(controller_->rowIsInXcodeProjectsSection(row), bool(inXcodeSection[row]));
        }
        // A negative row belongs to no section.
        QVERIFY(!controller_->rowIsInXcodeProjectsSection(-1));
        QCOMPARE(controller_->projectReferenceForRow(2)->name(), std::string("Two"));
        // Row 3 is the recent header and row 5 is one past the last row; neither has a project
        // reference.
        QVERIFY(!controller_->projectReferenceForRow(3));
        QVERIFY(!controller_->projectReferenceForRow(5));
        // Headers are 20 high and project rows 27.
        QCOMPARE(controller_->heightOfRow(0), 20.0);
        QCOMPARE(controller_->heightOfRow(1), 27.0);

        QMenu menu;
        // An open project's menu has only the show entry, because it cannot be removed from the
        // recent list. Triggering it hands that project's path to the revealer.
        controller_->menuNeedsUpdate(&menu, 2);
        QCOMPARE(actionTitles(menu), QStringList({XAShowInFileManagerTitle()}));
        menu.actions().front()->trigger();
        QCOMPARE(revealer_->revealed, std::vector<std::string>{controller_->projectReferenceForRow(2)->pathOnDisk()});
    }

    // A file manager that cannot show the project is said so in the window, with what to change; nothing goes to
    // the terminal only.
    void showingInAFileManagerThatFailsSaysWhyInTheWindow() {
        const std::string alpha = environment_->makeProject("a", "Alpha");
        recent_->addProjectWithPath(alpha, blueIcon());
        showWithOpenProjects(std::nullopt);
        // From here the recording revealer reports failure, so the controller must tell the user
        // itself.
        revealer_->succeeds = false;
        QMenu menu;
        controller_->menuNeedsUpdate(&menu, 1);
        // The last action is the show entry, after removal.
        menu.actions().back()->trigger();
        QCOMPARE(revealer_->revealed, std::vector<std::string>{alpha});
        // Exactly one alert, whose message holds the path and the advice to install a file
        // manager.
        QCOMPARE(alerts_->shown().size(), std::size_t(1));
        QCOMPARE(alerts_->shown()[0].alert.title, QStringLiteral("Could not show the file"));
        QVERIFY(alerts_->shown()[0].alert.message.contains(QString::fromStdString(alpha)));
        QVERIFY(alerts_->shown()[0].alert.message.contains(QStringLiteral("Install a file manager")));

        // The real message, as the user sees it.
        XAAlertPresenter::setShared(nullptr);
        // With no shared presenter, triggering opens a real message box and blocks in its modal
        // loop. The timer, queued before that, finds the box as the active modal widget, saves the
        // window with it and clicks its first button to end the loop.
        QString picture;
        QTimer::singleShot(200, this, [this, &picture] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                picture = XASaveSheetScreenshot(controller_->window(), box,
                                                QStringLiteral("start-window-show-in-file-manager-failed"));
                box->buttons().constFirst()->click();
            }
        });
        menu.actions().back()->trigger();
        // The scripted presenter is put back before the remaining checks and cleanup.
        XAAlertPresenter::setShared(alerts_);
        // An empty path means the timer never found a message box.
        QVERIFY(!picture.isEmpty());
    }

    // Projects sharing a name end in the shortest end of their folders that tells them apart, as editors label
    // files of the same name, in a colour that reads on the table; a project with a name of its own has no suffix.
    void projectsSharingANameEndInTheShortestEndOfTheirFoldersThatTellsThemApart() {
        // Every ending with one folder is "TessaryDemo" for all three projects, so it cannot tell
        // them apart. Ending with two folders gives a/TessaryDemo, b/TessaryDemo and
        // Other/TessaryDemo, which are all different, so each project gets two.
        const std::map<std::string, QString> expected = {
            {"a/TessaryDemo", QStringLiteral("TessaryDemo — a/TessaryDemo")},
            {"b/TessaryDemo", QStringLiteral("TessaryDemo — b/TessaryDemo")},
            {"a/Other/TessaryDemo", QStringLiteral("TessaryDemo — Other/TessaryDemo")},
            {"solo", QStringLiteral("Single")},
        };
        std::map<QString, QString> expectedByPath;
        for (const auto &[folder, text] : expected) {
            // Every folder but "solo" gets the same project name.
            const std::string name = folder == "solo" ? "Single" : "TessaryDemo";
            const std::string path = environment_->makeProject(folder, name);
            recent_->addProjectWithPath(path, blueIcon());
            // Expectations are keyed by the full path, which is what the tool tip shows.
            expectedByPath[QString::fromStdString(path)] = text;
        }
        showWithOpenProjects(std::nullopt);
        QCOMPARE(controller_->toolTipForRow(0), QString()); // the header
        // The suffix colour is measured against the table's base colour, the background behind its
        // rows.
        const QColor background = controller_->recentProjectsTable()->palette().color(QPalette::Base);
        std::map<QString, QString> shownByPath;
        // Row 0 is the header; with no open projects every later row is a recent project.
        for (long row = 1; row < controller_->numberOfRows(); ++row) {
            const XAAttributedString text = controller_->projectNameText(row);
            // Rows are matched to expectations through their tool tip, so the order of the rows
            // does not matter.
            shownByPath[controller_->toolTipForRow(row)] = QString::fromStdString(text.string());
            if (const std::size_t dash = text.string().find(" — "); dash != std::string::npos) {
                // Reads the colour at the separator's dash. A range without its own colour counts
                // as black.
                const XAColor suffix = text.attributesAtIndex(dash + 1).foregroundColor.value_or(XAColor::blackColor());
                // The ratio must be at least 4.5 to 1. On failure the message names the colour.
                QVERIFY2(XAContrastRatio(XAQColor(suffix), background) >= 4.5, qPrintable(XAQColor(suffix).name()));
            }
        }
        QCOMPARE(shownByPath, expectedByPath);
        XASaveScreenshot(controller_->window(), QStringLiteral("start-window-same-names"));
    }

    // A path from the file system is shown as it is: a folder named like markup does not render as markup.
    void theToolTipShowsThePathAsItIs() {
        // The project's folder path contains tags; the project is made under it with the name App.
        const std::string project = environment_->makeProject("<h1>BIG</h1>/<img src=x onerror=alert(1)>", "App");
        recent_->addProjectWithPath(project, blueIcon());
        showWithOpenProjects(std::nullopt);
        // Row 1, column 1, is the one project row, below the header.
        const QString tip = controller_->recentProjectsTable()->model()->index(1, 1).data(Qt::ToolTipRole).toString();
        // The tool tip window reads a text that might be rich text as rich text.
        const QString shown = Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
        // However the tool tip would be read, the text shown must equal the path character for
        // character.
        QCOMPARE(shown, QString::fromStdString(project));
    }

    void openingAProjectPostsTheRequestAndAMissingOneShowsWhy() {
        const std::string present = environment_->makeProject("here", "Present");
        const std::string missing = environment_->makeProject("gone", "Missing");
        recent_->addProjectWithPath(present, blueIcon());
        recent_->addProjectWithPath(missing, blueIcon());
        // The folder is deleted after the project was added, so the list still names it.
        std::filesystem::remove_all(missing);
        // The list holds both before the reading ends too: wait for the reading itself, which replaces the list on
        // the main thread, so that it cannot land in the middle of the steps below.
        bool reloaded = false;
        recent_->loadFromDiskForced(true, [&reloaded] { reloaded = true; });
        QVERIFY(XAWaitFor([&reloaded] { return reloaded; }));
        // Reading from disk keeps the missing entry: the list still has both.
        QCOMPARE(recent_->projectReferences().size(), size_t(2));
        // reload skips the helper's own reading, because the list was just read.
        showWithOpenProjects(std::nullopt, /*reload=*/true);

        std::vector<std::string> requested;
        // Collects the path of each open request the controller posts.
        const std::uint64_t observer = XANotificationCenter::defaultCenter().addObserver(
            XAOpenProjectNotificationName, controller_.get(), [&requested](const XANotification &notification) {
                requested.push_back(*notification.userInfo.get(XAOpenProjectNotificationProjectPathKey)->string());
            });
        // Row 2 is Present. Newer additions come first, so Missing, added last, is row 1 under the
        // header.
        selectRow(2);
        controller_->recentProjectsDoubleClicked();
        // Opening posts one request with the present path and clears the selection.
        QCOMPARE(requested, std::vector<std::string>{present});
        QVERIFY(controller_->recentProjectsTable()->selectionModel()->selectedRows().isEmpty());

        // Row 1 is Missing: no request is posted, and a critical alert shown as a sheet says why.
        selectRow(1);
        controller_->recentProjectsDoubleClicked();
        QCOMPARE(requested.size(), size_t(1));
        QCOMPARE(alerts_->shown().size(), size_t(1));
        QCOMPARE(alerts_->shown()[0].alert.title, QStringLiteral("Cannot find project on disk"));
        QVERIFY(!alerts_->shown()[0].alert.message.isEmpty());
        QCOMPARE(alerts_->shown()[0].alert.style, XAAlertStyle::Critical);
        QVERIFY(alerts_->shown()[0].asSheet);
        // The observer writes to a local vector, so it must go before the test returns.
        XANotificationCenter::defaultCenter().removeObserver(observer);
    }

    // The keyboard's way in: Return on a selected recent project opens that project; the window's button for the
    // file dialog answers only to itself.
    void returnOnASelectedRowOpensItsProjectNotTheFileDialog() {
        const std::string alpha = environment_->makeProject("a", "Alpha");
        recent_->addProjectWithPath(alpha, blueIcon());
        recent_->addProjectWithPath(environment_->makeProject("b", "Beta"), blueIcon());
        showWithOpenProjects(std::nullopt);
        QPushButton *openButton = nullptr;
        // Looks for the button by its title; if several match, the last one wins.
        for (QPushButton *button : controller_->window()->findChildren<QPushButton *>()) {
            openButton = button->text() == QStringLiteral("Open Project…") ? button : openButton;
        }
        QVERIFY(openButton);
        int fileDialogRequests = 0;
        // Clicks of the button count as requests for the file dialog here.
        connect(openButton, &QPushButton::clicked, this, [&fileDialogRequests] { ++fileDialogRequests; });
        std::vector<std::string> requested;
        const std::uint64_t observer = XANotificationCenter::defaultCenter().addObserver(
            XAOpenProjectNotificationName, controller_.get(), [&requested](const XANotification &notification) {
                requested.push_back(*notification.userInfo.get(XAOpenProjectNotificationProjectPathKey)->string());
            });

        // Key events reach only the active window, so the test waits until it is active before
        // pressing keys.
        controller_->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(controller_->window()));
        QTableView *table = controller_->recentProjectsTable();
        // Focus goes to the table so that Return reaches it and not the button.
        table->setFocus(Qt::TabFocusReason);
        selectRow(2); // Alpha, added first, is the older one
        // The current index is set to the selected row as well, in its name column.
        table->setCurrentIndex(table->model()->index(2, 1));
        XASaveScreenshot(controller_->window(), QStringLiteral("start-window-recent-row-selected"));
        // Return on the table opens the selected project, Alpha, and clicks no button.
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(requested, std::vector<std::string>{alpha});
        QCOMPARE(fileDialogRequests, 0);

        // Return on the focused button clicks it once and posts no further open request.
        openButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(openButton, Qt::Key_Return);
        QCOMPARE(fileDialogRequests, 1);
        QCOMPARE(requested.size(), size_t(1));
        XANotificationCenter::defaultCenter().removeObserver(observer);
    }

    // Shown and filled, the start window waits without any timer.
    void anIdleStartWindowWakesNoTimer() {
        recent_->addProjectWithPath(environment_->makeProject("a", "Alpha"), blueIcon());
        showWithOpenProjects(std::nullopt);
        QTest::qWait(1500); // one-shot delays of the showing run out first
        // Records timer events for another 1500 ms. Any timer that fires fails the test, and the
        // message lists their names.
        const QStringList wakeUps = XATimerEventsWhileIdle(1500);
        QVERIFY2(wakeUps.isEmpty(), qPrintable(wakeUps.join(QStringLiteral(", "))));
    }

    void removingFromTheMenuRefillsTheTable() {
        recent_->addProjectWithPath(environment_->makeProject("a", "Alpha"), blueIcon());
        recent_->addProjectWithPath(environment_->makeProject("b", "Beta"), blueIcon());
        showWithOpenProjects(std::nullopt);
        QMenu menu;
        // Row 1 is Beta, the newer one; its first menu entry removes it.
        controller_->menuNeedsUpdate(&menu, 1);
        menu.actions().front()->trigger();
        // Both the list and the table shrink: the table keeps the header and Alpha.
        QCOMPARE(recent_->projectReferences().size(), size_t(1));
        QCOMPARE(controller_->numberOfRows(), 2);
        QCOMPARE(controller_->projectReferenceForRow(1)->name(), std::string("Alpha"));
    }

    void showingTheWindowTwiceLoadsTheListsOnce() {
        // A deferred fake query does not answer until answer() is called, so the load stays in
        // progress meanwhile.
        auto ide = std::make_shared<XAFakeXcodeProjectsQuery>(std::nullopt, /*deferred=*/true);
        XAXcodeProjectsQuery::setShared(ide);
        // Unlike showWithOpenProjects, the test does not read the list first, so showing must
        // start the reading.
        controller_ = std::make_shared<XAMainNaviWindowController>(recent_.get());
        controller_->window(); // its overlay is up until the initialisation ends
        controller_->hideLoadingUI();
        controller_->showWindow(nullptr);
        // A second show while the first load runs starts no second query.
        controller_->showWindow(nullptr);
        QCOMPARE(ide->queryCount, 1);
        QVERIFY(XAWaitFor([this] { return recent_->isLoadedFromDisk(); }));
        // While the IDE query is unanswered, the table shows a placeholder naming that load.
        QVERIFY(XAWaitFor([this] {
            QLabel *placeholder = xa_placeholderLabel(controller_->recentProjectsTable());
            return placeholder && placeholder->text() == QStringLiteral("Loading projects open in Xcode…");
        }));
        QVERIFY(XAMainNaviWindowController::isProjectListLoadInProgress());
        // Answering ends the load and takes the placeholder away.
        ide->answer();
        QVERIFY(XAWaitFor([] { return !XAMainNaviWindowController::isProjectListLoadInProgress(); }));
        QVERIFY(!xa_placeholderLabel(controller_->recentProjectsTable()));
        // A show after the load has ended queries again. The second answer lets that load end
        // before cleanup.
        controller_->showWindow(nullptr);
        QCOMPARE(ide->queryCount, 2);
        ide->answer();
        QVERIFY(XAWaitFor([] { return !XAMainNaviWindowController::isProjectListLoadInProgress(); }));
    }

    void screenshotWithTwoRecentProjects() {
        recent_->addProjectWithPath(environment_->makeProject("clients/acme", "Storefront"), blueIcon());
        // The second project is given a null image, so the picture also has a row without its own
        // icon.
        recent_->addProjectWithPath(environment_->makeProject("personal", "Weather"), QImage());
        showWithOpenProjects(std::nullopt);
        // A fixed size keeps the screenshots comparable; the short wait lets the new size be laid
        // out.
        controller_->window()->resize(760, 460);
        QTest::qWait(50);
        QVERIFY(!controller_->isShowingLoadingUI());
        const QString path = XASaveScreenshot(controller_->window(), QStringLiteral("start-window"));
        QImage saved(path);
        QVERIFY(!saved.isNull());
        QCOMPARE(controller_->appNameLabel()->text(), QStringLiteral("Tessary"));
        // The helper lists labels that guess their text format; joined, the list must be empty.
        QCOMPARE(XALabelsGuessingTheirFormat(controller_->window()).join(QLatin1Char('\n')), QString());
        QVERIFY(controller_->appVersionLabel()->text().startsWith(QStringLiteral("Version ")));
    }

private:
    // Installs a fake IDE query answering with openPaths, where nullopt gives no open section.
    // Unless reload is set it reads the list, then builds the controller and its window, hides the
    // overlay, shows the window and waits for the load to end.
    void showWithOpenProjects(std::optional<std::vector<std::string>> openPaths, bool reload = false) {
        XAXcodeProjectsQuery::setShared(std::make_shared<XAFakeXcodeProjectsQuery>(std::move(openPaths)));
        if (!reload) {
            recent_->loadFromDiskForced(false, nullptr);
        }
        controller_ = std::make_shared<XAMainNaviWindowController>(recent_.get());
        controller_->window(); // its overlay is up until the initialisation ends
        controller_->hideLoadingUI();
        controller_->showWindow(nullptr);
        QVERIFY(XAWaitFor([] { return !XAMainNaviWindowController::isProjectListLoadInProgress(); }));
    }

    // Selects one whole row of the recent table and checks that exactly one row is selected.
    void selectRow(int row) {
        controller_->recentProjectsTable()->selectRow(row);
        QCOMPARE(controller_->recentProjectsTable()->selectionModel()->selectedRows().size(), 1);
    }

    // Owns the folders of the made projects and the scripted alerts.
    std::unique_ptr<XADesktopTestEnvironment> environment_;
    std::shared_ptr<XAScriptedAlertPresenter> alerts_;
    std::shared_ptr<XARecordingFileRevealer> revealer_;
    // The controller holds a raw pointer to this list, so cleanup resets the controller first.
    std::unique_ptr<XAProjectList> recent_;
    std::shared_ptr<XAMainNaviWindowController> controller_;
};

XA_DESKTOP_TEST_MAIN(XAStartWindowTests)
#include "XAStartWindowTests.moc"
