// The open-project dialog: a project bundle is taken as a whole, anything else is refused with a message.

#include "app/shell/XAOpenProjectDialog.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QDir>
#include <QTest>

#include <optional>
#include <string>

class XAOpenProjectDialogTests : public QObject {
    Q_OBJECT

    std::unique_ptr<XADesktopTestEnvironment> environment_;
    // Set by the dialog's callback; staying empty means the dialog chose nothing.
    std::optional<std::string> chosen_;

    // Opens a dialog in the test directory whose callback stores the chosen path in chosen_.
    std::unique_ptr<XAOpenProjectDialog> makeDialog() {
        auto dialog =
            std::make_unique<XAOpenProjectDialog>(nullptr, [this](const std::string &path) { chosen_ = path; });
        dialog->setDirectory(QString::fromStdString(environment_->path()));
        dialog->open();
        return dialog;
    }

private slots:
    void init() {
        environment_ = std::make_unique<XADesktopTestEnvironment>();
        chosen_.reset();
        // Every test has a plain Sources folder to use as a folder that is not a project.
        QDir(QString::fromStdString(environment_->path())).mkpath(QStringLiteral("Sources"));
    }
    void cleanup() { environment_.reset(); }

    void onlyProjectBundlesCount_data() {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<bool>("isProject");
        QTest::newRow("project") << "Demo/Demo.xcodeproj" << true;
        // The extension is expected to match regardless of case.
        QTest::newRow("upper-case extension") << "Old/OLD.XCODEPROJ" << true;
        QTest::newRow("plain folder") << "Sources" << false;
        QTest::newRow("workspace") << "Demo.xcworkspace" << false;
        // This path is never created: a name with the right extension still has to exist on disk.
        QTest::newRow("missing project") << "Gone.xcodeproj" << false;
    }

    void onlyProjectBundlesCount() {
        QFETCH(QString, relativePath);
        QFETCH(bool, isProject);
        const QDir root(QString::fromStdString(environment_->path()));
        // Creates every folder except the missing project's, so that row tests a path that does
        // not exist.
        if (relativePath != "Gone.xcodeproj") {
            root.mkpath(relativePath);
        }
        QCOMPARE(XAOpenProjectDialog::isProjectBundle(root.filePath(relativePath)), isProject);
    }

    void aChosenProjectBundleIsOpened() {
        const std::string project = environment_->makeProject("Demo", "Demo");
        auto dialog = makeDialog();
        dialog->selectFile(QString::fromStdString(project));
        dialog->accept();
        QCOMPARE(chosen_, std::optional<std::string>(project));
        QVERIFY(!dialog->isVisible());
        // accept() must finish the dialog normally once the choice is valid, without showing any
        // alert.
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(environment_->alerts()->shown().empty());
    }

    void openingAProjectBundleChoosesItInsteadOfShowingItsInside() {
        const std::string project = environment_->makeProject("Demo", "Demo");
        auto dialog = makeDialog();
        // Entering a project folder picks it at once instead of navigating inside the bundle.
        emit dialog->directoryEntered(QString::fromStdString(project));
        QCOMPARE(chosen_, std::optional<std::string>(project));
        QVERIFY(!dialog->isVisible());
        // The dialog stays in the bundle's parent folder, because it never moved into the bundle.
        QCOMPARE(dialog->directory().absolutePath(), QFileInfo(QString::fromStdString(project)).absolutePath());
    }

    void anyOtherFolderIsRefusedWithAMessageAndTheDialogStaysOpen() {
        auto dialog = makeDialog();
        const QString sources = QDir(QString::fromStdString(environment_->path())).filePath(QStringLiteral("Sources"));
        // Navigating into a folder must not show an alert; only accepting it does.
        emit dialog->directoryEntered(sources); // walking through folders is not choosing them
        QVERIFY(environment_->alerts()->shown().empty());
        dialog->selectFile(sources);
        dialog->accept();
        QVERIFY(!chosen_);
        // The refused choice leaves the dialog open so the user can pick again.
        QVERIFY(dialog->isVisible());
        QCOMPARE(environment_->alerts()->shown().size(), std::size_t(1));
        const auto &shown = environment_->alerts()->shown().front();
        QCOMPARE(shown.alert.title, QStringLiteral("“Sources” is not an Xcode project."));
        QCOMPARE(shown.alert.message, QStringLiteral("Choose a project: a folder whose name ends in “.xcodeproj”."));
        // The refusal is shown as a sheet on the dialog.
        QVERIFY(shown.asSheet);
    }

    void theDialogListsFoldersOnly() {
        auto dialog = makeDialog();
        QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
        QVERIFY(dialog->testOption(QFileDialog::ShowDirsOnly));
        // Expects Qt's own dialog rather than the platform's, so that the directoryEntered
        // handling above applies.
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    }
};

XA_DESKTOP_TEST_MAIN(XAOpenProjectDialogTests)
#include "XAOpenProjectDialogTests.moc"
