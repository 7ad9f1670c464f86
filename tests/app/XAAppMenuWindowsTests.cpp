// The application menu's auxiliary windows and the update check it starts: About, Preferences and the launcher
// installer open from their items (the installer only once the application is initialised), and "Check for
// Updates…" tells the user what the update address said.

#include "app/config/XAPreferencesWindowController.h"
#include "app/integrations/XAAboutWindowController.h"
#include "app/integrations/XACLIInstallWindowController.h"
#include "app/shell/XAAppDelegate.h"
#include "app/shell/XAWindow.h"
#include "core/XAAppVersion.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"
#include "support/XALoopbackHTTPServer.h"

#include <QTest>

#include <cstdlib>

// Each test gets a fresh environment and a delegate built without a project list. Cleanup also
// unsets the update-address variable, so an early failure does not leave it set for later tests.
class XAAppMenuWindowsTests : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<XADesktopTestEnvironment> environment_;
    std::shared_ptr<XAScriptedAlertPresenter> alerts_;
    std::unique_ptr<XAAppDelegate> delegate_;

private slots:
    void init() {
        environment_ = std::make_unique<XADesktopTestEnvironment>();
        alerts_ = environment_->alerts();
        delegate_ = std::make_unique<XAAppDelegate>();
    }
    void cleanup() {
        // The delegate is destroyed before the environment it was created in.
        delegate_.reset();
        ::unsetenv("TESSARY_UPDATE_CHECK_URL");
        environment_.reset();
    }

    void theMenuItemsOpenTheirWindows() {
        delegate_->mainMenu().aboutAction()->trigger();
        QVERIFY(delegate_->aboutVC()->window()->isVisible());
        QCOMPARE(delegate_->aboutVC()->window()->windowTitle(), QStringLiteral("About Tessary"));
        delegate_->mainMenu().preferencesAction()->trigger();
        QVERIFY(delegate_->preferencesVC()->window()->isVisible());
        QCOMPARE(delegate_->preferencesVC()->selectedViewController()->identifier(), QStringLiteral("general"));

        // Before the interface is enabled, installCLITools opens nothing, and the installer's
        // window is not even loaded.
        delegate_->installCLITools(nullptr); // not yet initialised: nothing opens
        QVERIFY(!delegate_->cliInstallVC()->isWindowLoaded());
        delegate_->setUserInterfaceEnabled(true);
        delegate_->mainMenu().installCLIToolsAction()->trigger();
        QVERIFY(delegate_->cliInstallVC()->window()->isVisible());

        // No label of theirs leaves Qt to guess whether its text is markup.
        for (const QString &pane :
             {QStringLiteral("general"), QStringLiteral("integrations"), QStringLiteral("sparkle")}) {
            // Each preferences pane is selected in turn and its window searched; an empty joined
            // string means no label was found.
            delegate_->preferencesVC()->selectControllerWithIdentifier(pane);
            QCOMPARE(XALabelsGuessingTheirFormat(delegate_->preferencesVC()->window()).join('\n'), QString());
        }
        for (QWidget *window : {static_cast<QWidget *>(delegate_->aboutVC()->window()),
                                static_cast<QWidget *>(delegate_->cliInstallVC()->window())}) {
            QCOMPARE(XALabelsGuessingTheirFormat(window).join('\n'), QString());
        }
    }

    void checkingForUpdatesSaysWhatTheAddressAnswered() {
        // The local server answers with whatever setResponse last set, and the variable points the
        // update check at it; the final 1 overwrites any value already set.
        XALoopbackHTTPServer server;
        ::setenv("TESSARY_UPDATE_CHECK_URL", server.baseAddress("version").c_str(), 1);
        // Cases: a newer version (99.0), the running version (xa_version()), and a reply without a
        // "version" key, which counts as a failed check.
        const struct {
            std::string answer;
            QString title;
        } cases[] = {
            {"{\"version\": \"99.0\"}", QStringLiteral("A new version is available")},
            {"{\"version\": \"" + xa_version() + "\"}", QStringLiteral("You're up to date")},
            {"{\"release\": \"99.0\"}", QStringLiteral("Update check failed")},
        };
        // Whether the item shows is decided when the File menu is about to show, so the signal is
        // emitted by hand.
        emit delegate_->mainMenu().fileMenu()->aboutToShow();
        QVERIFY(delegate_->mainMenu().checkForUpdatesAction()->isVisible());
        for (const auto &testCase : cases) {
            server.setResponse(200, testCase.answer);
            const std::size_t shownBefore = alerts_->shown().size();
            delegate_->mainMenu().checkForUpdatesAction()->trigger();
            // The answer arrives after trigger() returns, so the test waits for exactly one more
            // alert than before.
            QVERIFY(XAWaitFor([&] { return alerts_->shown().size() == shownBefore + 1; }));
            QCOMPARE(alerts_->shown().back().alert.title, testCase.title);
        }
        ::unsetenv("TESSARY_UPDATE_CHECK_URL");
        // Without an address the menu offers no check; asked anyway, it says why none can be made.
        emit delegate_->mainMenu().fileMenu()->aboutToShow();
        QVERIFY(!delegate_->mainMenu().checkForUpdatesAction()->isVisible());
        // Called directly because the hidden item cannot be triggered from the menu.
        delegate_->checkForUpdatesToApp(nullptr);
        QCOMPARE(alerts_->shown().back().alert.title, QStringLiteral("Update check failed"));
        QCOMPARE(alerts_->shown().back().alert.message, QStringLiteral("No address is configured for update checks."));
    }
};

XA_DESKTOP_TEST_MAIN(XAAppMenuWindowsTests)
#include "XAAppMenuWindowsTests.moc"
