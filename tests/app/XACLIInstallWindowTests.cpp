// The launcher installer window: installing into the configured folder, refusing to replace a file that is there,
// and uninstalling into the trash, with the buttons following the file.

#include "app/integrations/XACLIInstallWindowController.h"
#include "app/shell/XAWindow.h"
#include "core/XACLIToolScript.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <filesystem>

// Each test gets a fresh desktop test environment, with the install folder and HOME both pointed
// into that environment's own directory. The button clicks therefore create, check and trash files
// only there.
class XACLIInstallWindowTests : public QObject {
    Q_OBJECT

private:
    // Created anew in init() and reset in cleanup(), so no files or alerts carry over from one
    // test to the next.
    std::unique_ptr<XADesktopTestEnvironment> environment_;
    // The alert presenter from the environment: it answers the next alert with a scripted button
    // title and records each alert shown, so `shown().back()` is the most recent one.
    std::shared_ptr<XAScriptedAlertPresenter> alerts_;
    QString folder_;
    // The HOME value from before the test, or nullopt if HOME was unset; cleanup() puts it back
    // only when there was one.
    std::optional<std::string> home_;

    // The tests expect the installed script to be named `tessary` directly inside the configured
    // folder.
    QString installedPath() const { return folder_ + QStringLiteral("/tessary"); }

private slots:
    void init() {
        environment_ = std::make_unique<XADesktopTestEnvironment>();
        alerts_ = environment_->alerts();
        // This points below the environment path at a folder that does not exist yet, so the
        // install has to create the missing parent folders.
        folder_ = QString::fromStdString(environment_->path()) + QStringLiteral("/usr/local/bin");
        ::setenv("TESSARY_CLI_TOOLS_INSTALL_DIR", folder_.toUtf8(), 1);
        // `getenv` is called before `setenv` overwrites HOME, so the value saved is the one from
        // before the test.
        home_ = std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
        ::setenv("HOME", environment_->path().c_str(), 1); // the trash of the folder's own home
    }
    void cleanup() {
        ::unsetenv("TESSARY_CLI_TOOLS_INSTALL_DIR");
        if (home_) {
            ::setenv("HOME", home_->c_str(), 1);
        }
        // The environment is dropped only after the variables that point into its directory have
        // been unset or restored.
        environment_.reset();
    }

    // Install creates the missing folders and an executable script; Uninstall moves it to the trash; the buttons
    // and the text follow each step; cancelling changes nothing.
    void installAndUninstallFlipTheButtons() {
        XACLIInstallWindowController controller;
        // With no script in the folder, the window starts with Install enabled, Uninstall
        // disabled, and the text that invites installation.
        QCOMPARE(controller.window()->windowTitle(), QStringLiteral("Tessary CLI Tools"));
        QCOMPARE(controller.titleField()->text(), QStringLiteral("Tessary CLI Tools"));
        QVERIFY(controller.installCLIButton()->isEnabled());
        QVERIFY(!controller.uninstallCLIButton()->isEnabled());
        QCOMPARE(controller.installInfoTF()->text(),
                 QStringLiteral("Install the 'tessary' command into %1 to use it from the command line.")
                     .arg(QString::fromStdString(XACLIToolsInstallFolder())));

        // "Cancel" is scripted first: the click must leave no file behind.
        alerts_->answerNextWith(QStringLiteral("Cancel"));
        controller.installCLIButton()->click();
        QVERIFY(!QFile::exists(installedPath()));

        // The second click, answered with "Install", shows the confirmation as a sheet and names
        // the target folder.
        alerts_->answerNextWith(QStringLiteral("Install"));
        controller.installCLIButton()->click();
        QCOMPARE(alerts_->shown().back().alert.title, QStringLiteral("Install CLI tools"));
        QCOMPARE(alerts_->shown().back().alert.message,
                 QStringLiteral("The 'tessary' script will be installed to: %1").arg(folder_));
        QVERIFY(alerts_->shown().back().asSheet);
        QVERIFY(QFile::exists(installedPath()));
        // The permissions must be exactly 0755 (rwxr-xr-x), so the script can be run from a shell.
        QCOMPARE(std::filesystem::status(installedPath().toStdString()).permissions(), std::filesystem::perms(0755));
        QVERIFY(!controller.installCLIButton()->isEnabled());
        QVERIFY(controller.uninstallCLIButton()->isEnabled());
        QCOMPARE(controller.installInfoTF()->text(),
                 QStringLiteral("The CLI tools have already been installed (to %1). Run 'tessary help' in the "
                                "Terminal to see how to use it.")
                     .arg(folder_));
        XASaveScreenshot(controller.window(), QStringLiteral("cli-install"));

        // Uninstall asks for confirmation, naming the full path. It moves the file into the trash
        // under the environment's `XDG_DATA_HOME`, which is why HOME was redirected in init().
        alerts_->answerNextWith(QStringLiteral("Uninstall"));
        controller.uninstallCLIButton()->click();
        QCOMPARE(alerts_->shown().back().alert.message,
                 QStringLiteral("Are you sure you want to uninstall:\n\n%1").arg(installedPath()));
        QVERIFY(!QFile::exists(installedPath()));
        QVERIFY(QFile::exists(QString::fromStdString(environment_->path()) + "/XDG_DATA_HOME/Trash/files/tessary"));
        // Once the file is gone, the buttons swap back to their state before the install.
        QVERIFY(controller.installCLIButton()->isEnabled());
        QVERIFY(!controller.uninstallCLIButton()->isEnabled());
    }

    // A file that appeared after the window refreshed is left as it is, and the error is shown.
    void anExistingFileIsReportedAndKept() {
        XACLIInstallWindowController controller;
        // Building the window here lets the controller see the folder while it is still empty, so
        // Install stays enabled when the file appears afterwards.
        controller.window();
        // `mkpath` creates the whole folder chain, so the file can be written where the install
        // would put it.
        QDir().mkpath(folder_);
        QFile existing(installedPath());
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("someone else's\n");
        existing.close();
        alerts_->answerNextWith(QStringLiteral("Install"));
        controller.installCLIButton()->click();
        // The refusal is a plain alert, not a sheet, and its title names the existing path.
        QCOMPARE(alerts_->shown().back().alert.title,
                 QStringLiteral("The file already exists: %1").arg(installedPath()));
        QVERIFY(!alerts_->shown().back().asSheet);
        QVERIFY(existing.open(QIODevice::ReadOnly));
        // The file's bytes are read back unchanged: the install did not overwrite it.
        QCOMPARE(existing.readAll(), QByteArray("someone else's\n"));
    }
};

XA_DESKTOP_TEST_MAIN(XACLIInstallWindowTests)
#include "XACLIInstallWindowTests.moc"
