/*
 * Copies bundled resource files into a per-process temporary folder so that a preview can open
 * them from a plain file path. A function-local static creates the folder on its first use and
 * removes it with its contents when statics are destroyed at exit. dataSourceForResourceFile
 * builds a source and copies the file at once. previewItemPath maps the relative resource path
 * into the folder and refuses paths that climb out of it, and previewText reads the copy back.
 */
#include "app/integrations/XAResourceFileQLDataSource.h"

#include "app/controls/XAAlerts.h"
#include "core/XAAppVersion.h"
#include "core/XATemporaryFiles.h"
#include "core/XAUserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

// The folder of the copies: made once per process, removed with everything in it when the process ends.
class XAPreviewFolder {
public:
    XAPreviewFolder() {
        // Spaces are removed from the application name before it goes into the folder name
        // template.
        const std::string name = QString::fromUtf8(XAApplicationName).remove(QLatin1Char(' ')).toStdString();
        // If the folder cannot be made, path_ stays empty, and previewItemPath then refuses every
        // path.
        path_ = XATemporaryDirectoryPath("tempFiles." + name + ".XXXXXXXX").value_or("");
    }
    ~XAPreviewFolder() {
        if (!path_.empty()) {
            // Removal errors are ignored, since a destructor running at exit has nowhere to report
            // them.
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    XAPreviewFolder(const XAPreviewFolder &) = delete;
    XAPreviewFolder &operator=(const XAPreviewFolder &) = delete;

    const std::string &path() const { return path_; }

private:
    std::string path_;
};

const QString &temporaryFolder() {
    // Both statics are initialised on the first call only, so every later call returns the same
    // folder path.
    static const XAPreviewFolder folder;
    static const QString path = QString::fromStdString(folder.path());
    return path;
}

} // namespace

std::shared_ptr<XAResourceFileQLDataSource>
XAResourceFileQLDataSource::dataSourceForResourceFile(const QString &resourceFilePath, const QString &title) {
    auto dataSource = std::make_shared<XAResourceFileQLDataSource>();
    dataSource->resourceFilePath_ = resourceFilePath;
    dataSource->title_ = title;
    dataSource->ensureFileIsInTempPath();
    return dataSource;
}

QString XAResourceFileQLDataSource::previewItemPath() const {
    // cleanPath folds "..". With the folder /tmp/x and the resource "a/../../etc/f", the result is
    // /tmp/etc/f, which fails the prefix test below. An empty resource path gives /tmp/x itself,
    // which also fails, because the test requires the trailing '/'.
    const QString path = QDir::cleanPath(temporaryFolder() + QLatin1Char('/') + resourceFilePath_);
    // The copy must stay inside the temporary folder, whatever the relative path says.
    const bool inside = !temporaryFolder().isEmpty() && path.startsWith(temporaryFolder() + QLatin1Char('/'));
    return inside ? path : QString();
}

void XAResourceFileQLDataSource::ensureFileIsInTempPath() {
    const QString copyPath = previewItemPath();
    // An existing copy is reused, so a resource that changes after its first copy keeps previewing
    // the old copy.
    if (copyPath.isEmpty() || QFile::exists(copyPath)) {
        return;
    }
    const std::optional<std::string> resource = xa_pathForResourcePath(resourceFilePath_.toStdString());
    // A resource that cannot be resolved, or one that is not a regular file, leaves nothing to
    // copy and shows no alert.
    if (!resource || !QFileInfo(QString::fromStdString(*resource)).isFile()) {
        return;
    }
    // Creates the subfolders that the relative path needs before copying, since QFile::copy does
    // not create them.
    QDir().mkpath(QFileInfo(copyPath).absolutePath());
    QFile source(QString::fromStdString(*resource));
    if (!source.copy(copyPath)) {
        XAAlertPresenter::shared().present(
            {QStringLiteral("The file %1 could not be copied: %2").arg(resourceFilePath_, source.errorString()),
             QString(),
             XAAlertStyle::Warning,
             {QStringLiteral("OK")}},
            nullptr, nullptr);
    }
}

QString XAResourceFileQLDataSource::previewText() const {
    QFile copy(previewItemPath());
    // The copy's bytes are decoded as UTF-8. An empty path or a missing copy gives empty text.
    return copy.open(QIODevice::ReadOnly) ? QString::fromUtf8(copy.readAll()) : QString();
}
