// The HTML window (rendering off the GUI thread, the find bar, links, closing by key) and the documentation and
// licence windows.

#include "app/config/XADocumentWindows.h"
#include "app/diagnostics/XAWebView.h"
#include "app/shell/XAAppDelegate.h"
#include "app/shell/XAMainNaviWindowController.h"
#include "app/shell/XAProjectList.h"
#include "app/shell/XAWindow.h"
#include "core/XALaunchMode.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

// Runs the script in the view's page and spins the event loop for up to ten seconds until the
// asynchronous callback delivers its value; if no value arrives in time, the default-constructed,
// invalid QVariant is returned.
QVariant evaluate(XAWebView *view, const QString &script) {
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    XAWaitFor([&] { return done; }, 10000);
    return result;
}

// Shows the window and waits until its page has loaded.
bool showAndWaitForPage(XAHTMLWindowController &controller) {
    // A fixed size gives every page the same layout. Success needs both the loaded flag within 30
    // seconds and a successful last load, so a page that finished with an error still counts as a
    // failure.
    controller.window()->resize(800, 600);
    controller.window()->show();
    return XAWaitFor([&] { return controller.webView()->isLoaded(); }, 30000) &&
           controller.webView()->lastLoadSucceeded();
}

} // namespace

// Before each test, init creates a fresh desktop environment and installs a recording URL opener
// as the shared opener. Links that leave a window are then recorded in opener_ and can be checked,
// instead of being handed to the desktop.
class XADocumentWindowsTests : public QObject {
    Q_OBJECT

private slots:
    // The environment is created before the opener is installed, and a new recorder replaces the
    // previous one for every test, so recorded addresses never carry over between tests.
    void init() {
        environment_ = std::make_unique<XADesktopTestEnvironment>();
        opener_ = std::make_shared<XARecordingURLOpener>();
        XAURLOpener::setShared(opener_);
    }

    // Only the environment is released here; the recording opener stays shared until the next init
    // replaces it.
    void cleanup() { environment_.reset(); }

    // The render block is run on a worker thread, so the counter and the thread flag it writes are
    // atomics that the GUI thread reads after the page has loaded.
    void renderBlockRunsOffTheGuiThreadOnce() {
        std::atomic<int> renders = 0;
        // Starts true so that a block that never ran would also fail the off-thread check below.
        std::atomic<bool> onGuiThread = true;
        XAHTMLWindowController controller(
            "Rendered",
            [&] {
                ++renders;
                onGuiThread = QThread::currentThread() == qApp->thread();
                return QStringLiteral("<h1 id='title'>Rendered page</h1>");
            },
            QUrl());
        // Constructing the controller renders nothing: the HTML is still null until the window is
        // shown.
        QVERIFY(controller.html().isNull());
        QVERIFY(showAndWaitForPage(controller));
        QCOMPARE(controller.window()->windowTitle(), QStringLiteral("Rendered"));
        QVERIFY(!onGuiThread);
        // Exactly one render, even though the HTML is read again afterwards, shows that the result
        // is kept and not produced again.
        QCOMPARE(renders.load(), 1);
        QCOMPARE(controller.html(), QStringLiteral("<h1 id='title'>Rendered page</h1>"));
        // Reading the heading back from the DOM proves that the rendered string reached the page
        // and not only the controller.
        QCOMPARE(evaluate(controller.webView(), "document.getElementById('title').textContent").toString(),
                 QStringLiteral("Rendered page"));
    }

    void findTakesTheSelectionFirst() {
        XAHTMLWindowController controller("Find", "<p>alpha <span id='word'>beta</span> gamma</p>", QUrl());
        QVERIFY(showAndWaitForPage(controller));
        // Selecting the children of the span makes the view's selectedText report "beta", which
        // opening the find bar copies into its field.
        evaluate(controller.webView(), "window.getSelection().selectAllChildren(document.getElementById('word'))");
        QVERIFY(XAWaitFor([&] { return controller.webView()->selectedText() == QStringLiteral("beta"); }));
        QVERIFY(!controller.findBar()->isVisible());

        controller.performFindAction(nullptr); // only menu items count
        QVERIFY(!controller.findBar()->isVisible());

        // The action's data selects the operation: 1 opens the find bar here, and 11 closes it
        // further down.
        QAction showFind("Find…");
        showFind.setData(1);
        controller.performFindAction(&showFind);
        QVERIFY(controller.findBar()->isVisible());
        QCOMPARE(controller.findField()->text(), QStringLiteral("beta"));

        // The bar searches the page as the text changes.
        controller.findField()->setText(QStringLiteral("a"));
        // "a" occurs five times in "alpha beta gamma" (2 + 1 + 2), so the status must end with "
        // of 5". The search runs asynchronously, hence the wait, and a failure prints the status
        // that was actually shown.
        QVERIFY2(XAWaitFor([&] { return controller.findStatus()->text().endsWith(QStringLiteral(" of 5")); }, 10000),
                 qPrintable(controller.findStatus()->text()));
        controller.findField()->setText(QStringLiteral("zebra"));
        QVERIFY2(XAWaitFor([&] { return controller.findStatus()->text() == QStringLiteral("Not found"); }, 10000),
                 qPrintable(controller.findStatus()->text()));
        controller.findField()->clear();
        // An empty field clears the status rather than reporting "Not found".
        QVERIFY(XAWaitFor([&] { return controller.findStatus()->text().isEmpty(); }, 10000));

        QAction hideFind("Hide Find");
        hideFind.setData(11);
        controller.performFindAction(&hideFind);
        QVERIFY(!controller.findBar()->isVisible());
    }

    // The same checks run for both the licence window and the documentation window, so the
    // shortcut is proven for each HTML window class.
    void controlFOpensTheFindBarOfEveryHTMLWindow() {
        XAEULAWindowController licence;
        XAAppDocsWindowController documentation;
        for (XAHTMLWindowController *controller :
             std::initializer_list<XAHTMLWindowController *>{&licence, &documentation}) {
            QVERIFY(showAndWaitForPage(*controller));
            // The window must be active and the view focused, or the synthetic key press would not
            // be delivered as a user's keystroke would be.
            controller->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(controller->window()));
            controller->webView()->setFocus();
            QVERIFY(!controller->findBar()->isVisible());
            // Keys go to the view's focus proxy when it has one, because that widget takes the
            // view's keyboard input.
            QTest::keyClick(controller->webView()->focusProxy() ? controller->webView()->focusProxy()
                                                                : controller->webView(),
                            Qt::Key_F, Qt::ControlModifier);
            QVERIFY2(controller->findBar()->isVisible(), qPrintable(controller->title()));
            QVERIFY(controller->findField()->hasFocus());
            // The Edit menu's item does the same.
            controller->performTextFinderAction(XATextFinderActionHideFindInterface);
            // The Find item must come first in the Edit menu and carry the platform's standard
            // Find shortcut.
            QAction *find = controller->editMenu()->actions().value(0);
            QCOMPARE(find->text(), QStringLiteral("&Find…"));
            QCOMPARE(find->shortcut(), QKeySequence(QKeySequence::Find));
            find->trigger();
            QVERIFY(controller->findBar()->isVisible());
            // Closing this window lets the next window in the loop become the active one.
            controller->window()->close();
        }
    }

    // The documentation closes as every window does, from the page: with Escape and with the close shortcut.
    void escapeAndTheCloseShortcutCloseTheDocumentation() {
        // One controller serves both keys: after each close the loop shows it again, so a closed
        // documentation window must be able to reappear.
        XAAppDocsWindowController documentation;
        for (const QKeyCombination key : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL | Qt::Key_W)}) {
            QVERIFY(showAndWaitForPage(documentation));
            documentation.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(documentation.window()));
            documentation.webView()->setFocus();
            QWidget *page =
                documentation.webView()->focusProxy() ? documentation.webView()->focusProxy() : documentation.webView();
            QTest::keyClick(page, key.key(), key.keyboardModifiers());
            // The failure message names the key combination that did not close the window.
            QVERIFY2(XAWaitFor([&] { return !documentation.window()->isVisible(); }),
                     qPrintable(QKeySequence(key).toString()));
        }
    }

    // Escape in the find field closes the find bar only; the next Escape, from the page, closes the window.
    void escapeInTheFindFieldClosesTheFindBarOnly() {
        XAAppDocsWindowController documentation;
        QVERIFY(showAndWaitForPage(documentation));
        documentation.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(documentation.window()));
        documentation.performTextFinderAction(XATextFinderActionShowFindInterface);
        QVERIFY(documentation.findBar()->isVisible());
        // Focus moves to the field asynchronously after the bar opens, so the test waits for it
        // before typing.
        QVERIFY(XAWaitFor([&] { return documentation.findField()->hasFocus(); }));
        QTest::keyClicks(documentation.findField(), QStringLiteral("rule"));
        QTest::keyClick(documentation.findField(), Qt::Key_Escape);
        // The short pause gives the Escape time to close the window, had it done so, before
        // visibility is checked.
        QTest::qWait(100);
        QVERIFY(documentation.window()->isVisible());
        QVERIFY(!documentation.findBar()->isVisible());
        QWidget *page =
            documentation.webView()->focusProxy() ? documentation.webView()->focusProxy() : documentation.webView();
        QTest::keyClick(page, Qt::Key_Escape);
        QVERIFY(XAWaitFor([&] { return !documentation.window()->isVisible(); }));
    }

    void followedLinksLeaveTheWindow() {
        XAHTMLWindowController controller("Links", "<a id='web' href='https://example.invalid/'>web</a>", QUrl());
        // Links open in the external browser by default.
        QVERIFY(controller.openLinksInExternalBrowser());
        QVERIFY(showAndWaitForPage(controller));
        evaluate(controller.webView(), "document.getElementById('web').click()");
        // The click is routed through the shared opener, so the recorder holds exactly the link's
        // address.
        QVERIFY(XAWaitFor([&] { return opener_->opened.size() == 1; }, 10000));
        QCOMPARE(opener_->opened[0], QUrl("https://example.invalid/"));

        // Without external links the window follows them itself.
        XAHTMLWindowController inPlace("Links", "<a id='web' href='https://example.invalid/'>web</a>", QUrl());
        // With external opening turned off, the view navigates to the link itself.
        inPlace.setOpenLinksInExternalBrowser(false);
        QVERIFY(showAndWaitForPage(inPlace));
        evaluate(inPlace.webView(), "document.getElementById('web').click()");
        QVERIFY(XAWaitFor([&] { return inPlace.webView()->url() == QUrl("https://example.invalid/"); }, 10000));
        // The count is still one: the in-place window did not use the opener.
        QCOMPARE(opener_->opened.size(), 1u);
    }

    void documentationStartsWithItsContents() {
        XAAppDocsWindowController docs;
        QVERIFY(showAndWaitForPage(docs));
        QCOMPARE(docs.window()->windowTitle(), QStringLiteral("Tessary Documentation"));
        QCOMPARE(evaluate(docs.webView(), "document.body.firstElementChild.textContent").toString(),
                 QStringLiteral("Table of Contents"));
        // The style sheet reached the page.
        QVERIFY(evaluate(docs.webView(), "document.getElementsByTagName('style')[0].textContent.length").toInt() > 0);
        QVERIFY(docs.html().contains(QStringLiteral("<h2>Table of Contents</h2>")));
        QTest::qWait(300); // let the page paint before the picture is taken
        // The screenshot helper returns the path of the saved picture, and the file has to exist.
        QVERIFY(QFile::exists(XASaveScreenshot(docs.window(), "docs")));
    }

    void licenceAgreementHasNoContents() {
        XAEULAWindowController licence;
        QVERIFY(showAndWaitForPage(licence));
        QCOMPARE(licence.window()->windowTitle(), QStringLiteral("Tessary License Agreement"));
        // The licence is checked both in its HTML source and in the page's first element, to show
        // that it has no contents section.
        QVERIFY(!licence.html().contains(QStringLiteral("Table of Contents")));
        QCOMPARE(evaluate(licence.webView(), "document.body.firstElementChild.textContent").toString(),
                 QStringLiteral("License Agreement"));
    }

    // Fake development-environment and project-query services are installed as shared before the
    // delegate launches, so the launch uses them.
    void helpMenuOpensTheDocumentWindows() {
        XADevEnvironmentSetUp::setShared(std::make_shared<XAFakeDevEnvironmentSetUp>());
        XAXcodeProjectsQuery::setShared(std::make_shared<XAFakeXcodeProjectsQuery>(std::nullopt));
        XASetRunningUnitTests(false);
        XAProjectList recent("recentProjects", 30);
        {
            XAAppDelegate delegate(&recent);
            // An empty quit handler makes any quit request during the test do nothing.
            delegate.setQuitHandler([] {});
            delegate.applicationDidFinishLaunching();
            QVERIFY(delegate.mainMenu().helpAction()->isVisible());
            QVERIFY(delegate.mainMenu().licenseAction()->isVisible());
            // The documentation window is not loaded at launch; triggering Help is what creates
            // and shows it.
            QVERIFY(!delegate.docsWindowController()->isWindowLoaded());

            delegate.mainMenu().helpAction()->trigger();
            QVERIFY(delegate.docsWindowController()->window()->isVisible());
            QCOMPARE(delegate.docsWindowController()->window()->windowTitle(), QStringLiteral("Tessary Documentation"));
            delegate.mainMenu().licenseAction()->trigger();
            QVERIFY(delegate.eulaWindowController()->window()->isVisible());
            // Waits for the project list's load to finish before the delegate is destroyed at the
            // end of the block.
            QVERIFY(XAWaitFor([] { return !XAMainNaviWindowController::isProjectListLoadInProgress(); }));
        }
        XASetRunningUnitTests(false);
    }

private:
    // Recreated by init and released by cleanup for each test.
    std::unique_ptr<XADesktopTestEnvironment> environment_;
    // The recorder that init installs as the shared URL opener; tests read the addresses it
    // received.
    std::shared_ptr<XARecordingURLOpener> opener_;
};

XA_DESKTOP_TEST_MAIN(XADocumentWindowsTests)
#include "XADocumentWindowsTests.moc"
