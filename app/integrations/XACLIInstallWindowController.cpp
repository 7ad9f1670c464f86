/*
 * Builds and drives the window that installs or removes the command-line script. windowDidLoad
 * lays out an icon, a title, an explanation and two buttons, then calls
 * updateCLIToolsInstalledUIState, which sets the button states and the text from
 * cliToolsAlreadyInstalled. Each button first asks for confirmation in an alert attached to the
 * window, and only that alert's first button goes ahead. A successful install, or any uninstall
 * attempt, refreshes the state so that exactly one of the two buttons stays enabled.
 */
#include "app/integrations/XACLIInstallWindowController.h"

#include "app/controls/XAAlerts.h"
#include "app/controls/XARichText.h"
#include "app/shell/XAWindow.h"
#include "core/XAAppVersion.h"
#include "core/XACLIToolScript.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QString folderText() { return QString::fromStdString(XACLIToolsInstallFolder()); }

// Shown without a parent window and without an answer handler, so this alert only informs.
void showErrorModally(const QString &message) {
    XAAlertPresenter::shared().present({message, QString(), XAAlertStyle::Warning, {QStringLiteral("OK")}}, nullptr,
                                       nullptr);
}

} // namespace

void XACLIInstallWindowController::windowDidLoad() {
    XAWindowController::windowDidLoad();
    const QString title = QStringLiteral("%1 CLI Tools").arg(QString::fromUtf8(XAApplicationName));
    window()->setWindowTitle(title);

    auto *content = new QWidget(window());
    iconImageView_ = xa_plainLabel(QString(), content);
    iconImageView_->setPixmap(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(64, 64));
    titleField_ = xa_plainLabel(title, content);
    QFont titleFont = titleField_->font();
    titleFont.setPointSize(titleFont.pointSize() + 5);
    titleFont.setBold(true);
    titleField_->setFont(titleFont);
    installInfoTF_ = xa_plainLabel(QString(), content);
    installInfoTF_->setWordWrap(true);
    // Lets the user select and copy the text, which includes the install folder.
    installInfoTF_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    installCLIButton_ = new QPushButton(content);
    uninstallCLIButton_ = new QPushButton(content);
    QObject::connect(installCLIButton_, &QPushButton::clicked, this, [this] { installCLIToolsButtonPressed(); });
    QObject::connect(uninstallCLIButton_, &QPushButton::clicked, this, [this] { uninstallCLIToolsButtonPressed(); });

    auto *texts = new QVBoxLayout;
    texts->addWidget(titleField_);
    texts->addWidget(installInfoTF_);
    texts->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(iconImageView_, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(uninstallCLIButton_);
    buttons->addWidget(installCLIButton_);
    auto *layout = new QVBoxLayout(content);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    window()->setContentView(content);
    window()->resize(520, 200);
    // Runs once at load so the buttons have their titles and enabled state before the window is
    // first shown.
    updateCLIToolsInstalledUIState();
}

void XACLIInstallWindowController::updateCLIToolsInstalledUIState() {
    // The result is discarded; the call comes before any widget that windowDidLoad builds is
    // touched.
    window();
    installCLIButton_->setText(QStringLiteral("Install"));
    uninstallCLIButton_->setText(QStringLiteral("Uninstall"));
    // Install is enabled only when the tool is absent and Uninstall only when it is present, so
    // exactly one button can be clicked.
    const bool installed = cliToolsAlreadyInstalled();
    installCLIButton_->setEnabled(!installed);
    uninstallCLIButton_->setEnabled(installed);
    const QString tool = QString::fromUtf8(XACLIToolName);
    installInfoTF_->setText(
        installed ? QStringLiteral("The CLI tools have already been installed (to %1). Run '%2 %3' in the Terminal to "
                                   "see how to use it.")
                        .arg(folderText(), tool, QStringLiteral("help"))
                  : QStringLiteral("Install the '%1' command into %2 to use it from the command line.")
                        .arg(tool, folderText()));
}

void XACLIInstallWindowController::installCLIToolsButtonPressed() {
    xa_showInWindow(
        window(), QStringLiteral("Install CLI tools"),
        QStringLiteral("The '%1' script will be installed to: %2").arg(QString::fromUtf8(XACLIToolName), folderText()),
        {QStringLiteral("Install"), QStringLiteral("Cancel")}, [this](const XAAlert &, int response) {
            // Any answer other than the first button, Install, leaves everything as it was, and
            // that includes Cancel.
            if (response != XAAlertFirstButtonReturn) {
                return;
            }
            XAError error;
            // On failure the state is not refreshed, and the installer's error message is shown in
            // its own alert.
            if (installCLIToolScript(XACLIToolsInstallFolder(), XACLIToolName, &error)) {
                updateCLIToolsInstalledUIState();
            } else {
                showErrorModally(QString::fromStdString(error.message));
            }
        });
}

void XACLIInstallWindowController::uninstallCLIToolsButtonPressed() {
    // The path is captured into the handler, so the file moved is the same one named in the
    // question.
    const QString path = QString::fromStdString(cliCommandFullInstallationPath());
    xa_showInWindow(
        window(), QStringLiteral("Uninstall CLI Tools"),
        QStringLiteral("Are you sure you want to uninstall:\n\n%1").arg(path),
        {QStringLiteral("Uninstall"), QStringLiteral("Cancel")}, [this, path](const XAAlert &, int response) {
            if (response != XAAlertFirstButtonReturn) {
                return;
            }
            QFile file(path);
            // The file is moved to the trash rather than deleted; on failure the message gives the
            // path and Qt's error string.
            if (!file.moveToTrash()) {
                showErrorModally(
                    QStringLiteral("The file %1 could not be moved to the trash: %2").arg(path, file.errorString()));
            }
            // Refreshed whether or not the move succeeded, so the buttons follow
            // cliToolsAlreadyInstalled again.
            updateCLIToolsInstalledUIState();
        });
}
