/*
 * Backs the shared file-panel factory with Qt's non-native QFileDialog. begin drops any earlier
 * dialog, builds a new one from the request through configureDialog and opens it without blocking;
 * when it finishes, the completion gets the first selected path only if the dialog was accepted
 * and the path's extension is allowed, else no value. The panel keeps the dialog in a QPointer,
 * which turns null once the deferred deletion runs, so isVisible and orderFront then do nothing.
 */
#include "app/controls/XAFilePanels.h"
#include "app/controls/XARichText.h"
#include "app/shell/XASharedService.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>

namespace {

// Extensions "txt" and "md" give "txt, md (*.txt *.md)"; an empty list gives an empty string, for
// which configureDialog sets no filter.
QString nameFilterFor(const XAFilePanelRequest &request) {
    if (request.allowedExtensions.isEmpty()) {
        return QString();
    }
    QStringList patterns;
    for (const QString &extension : request.allowedExtensions) {
        patterns << QStringLiteral("*.") + extension;
    }
    return QStringLiteral("%1 (%2)").arg(request.allowedExtensions.join(QStringLiteral(", ")), patterns.join(' '));
}

// QFileInfo::suffix is the part after the last dot ("a.tar.gz" gives "gz") and is compared without
// case.
bool hasAllowedExtension(const XAFilePanelRequest &request, const QString &path) {
    return request.allowedExtensions.isEmpty() ||
           request.allowedExtensions.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

void configureDialog(QFileDialog *dialog, const XAFilePanelRequest &request) {
    dialog->setWindowTitle(request.title);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The read-only option keeps the dialog from making folders, so it is set whenever the request
    // forbids creating them.
    dialog->setOption(QFileDialog::ReadOnly, !request.canCreateDirectories);
    if (request.kind == XAFilePanelRequest::Kind::Save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        if (!request.allowedExtensions.isEmpty()) {
            // The first extension is appended to a name typed without one.
            dialog->setDefaultSuffix(request.allowedExtensions.front());
        }
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        // Bundles are folders, so they too need directory mode; canChooseFiles is not consulted
        // here.
        const bool choosesFolders = request.canChooseDirectories || request.choosesBundles;
        dialog->setFileMode(choosesFolders ? QFileDialog::Directory : QFileDialog::ExistingFile);
    }
    if (const QString filter = nameFilterFor(request); !filter.isEmpty()) {
        dialog->setNameFilter(filter);
    }
    // Never the folder the last dialog was in, which Qt shares among all dialogs of the application.
    dialog->setDirectory(request.directory.isEmpty() ? QDir::homePath() : request.directory);
    if (!request.nameFieldValue.isEmpty()) {
        dialog->selectFile(request.nameFieldValue);
    }
    if (!request.message.isEmpty()) {
        // The message appears only when the dialog's layout is a grid; it then takes a new last
        // row spanning every column.
        if (auto *grid = qobject_cast<QGridLayout *>(dialog->layout())) {
            auto *label = xa_plainLabel(request.message, dialog);
            label->setWordWrap(true);
            grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
}

class XAFileDialogPanel : public XAFilePanel {
public:
    // Later, since the owner may let go of the panel from inside its completion.
    ~XAFileDialogPanel() override { discardDialog(); }

    void begin(const XAFilePanelRequest &request, QWidget *window, Completion completion) override {
        // A second begin on the same panel drops the earlier dialog without running its
        // completion, since disconnect cuts its finished connection.
        discardDialog();
        dialog_ = new QFileDialog(window);
        configureDialog(dialog_, request);
        dialog_->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
        // The lambda captures the dialog and copies of the request and completion, never this, so
        // it still works if the owner destroys the panel inside the completion.
        QFileDialog *dialog = dialog_;
        QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, request, completion](int result) {
            const QStringList chosen = dialog->selectedFiles();
            std::optional<std::string> path;
            // A rejected dialog, an empty selection and a disallowed extension all reach the
            // completion as no value, the same as a cancel.
            if (result == QDialog::Accepted && !chosen.isEmpty() && hasAllowedExtension(request, chosen.front())) {
                path = chosen.front().toStdString();
            }
            // A finished dialog goes at once: its file model would keep watching the folders it showed.
            dialog->disconnect();
            dialog->deleteLater();
            // The dialog is deleted only when control returns to the event loop, after the
            // completion, which may begin this panel again.
            if (completion) {
                completion(path);
            }
        });
        dialog_->open();
    }

    bool isVisible() const override { return dialog_ && dialog_->isVisible(); }

    void orderFront() override {
        if (dialog_) {
            dialog_->raise();
            dialog_->activateWindow();
        }
    }

private:
    // dialog_ is not reset here; the QPointer goes null by itself when the deferred deletion runs.
    void discardDialog() {
        if (dialog_) {
            dialog_->disconnect();
            dialog_->deleteLater();
        }
    }

    QPointer<QFileDialog> dialog_;
};

class XAFileDialogPanelFactory : public XAFilePanelFactory {
public:
    // Each call makes a new panel with no dialog until begin is called.
    std::shared_ptr<XAFilePanel> makePanel() override { return std::make_shared<XAFileDialogPanel>(); }
};

using SharedFactory = XASharedService<XAFilePanelFactory, XAFileDialogPanelFactory>;

} // namespace

XAFilePanelFactory &XAFilePanelFactory::shared() { return SharedFactory::get(); }

void XAFilePanelFactory::setShared(std::shared_ptr<XAFilePanelFactory> factory) {
    SharedFactory::set(std::move(factory));
}
