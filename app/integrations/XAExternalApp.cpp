/*
 * Implements the external programs: the base class finds its executable and derives from that
 * whether it is installed, running, startable and what picture it shows; the editor and browser
 * subclasses wrap a stored function that does the opening and put their own checks in front of it.
 * pathOnDisk is the one source for those queries, so an empty executable name gives no path yet
 * counts as installed. Editors run commands through XATask::xa_execute and wait for them, while
 * launchWithError starts the program detached and does not wait.
 */
#include "app/integrations/XAExternalApp.h"

#include "core/XAString.h"
#include "core/XAUserFolders.h"
#include "project/XADevEnvironment.h"

#include <QFileInfo>
#include <QIcon>
#include <QProcess>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

QString qs(const std::string &text) { return QString::fromStdString(text); }

// Whether some process runs the executable: its command name (cut to 15 bytes by the kernel) is the executable's
// name, or its program file has that name.
bool processOfExecutableRuns(const std::string &executablePath) {
    const std::string name = std::filesystem::path(executablePath).filename().string();
    std::error_code error;
    // If /proc cannot be listed, the error_code leaves the loop empty and the answer is false;
    // entries whose names are not all digits are not processes and are skipped.
    for (const auto &entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string pid = entry.path().filename().string();
        if (pid.empty() || !std::all_of(pid.begin(), pid.end(), [](unsigned char c) { return std::isdigit(c); })) {
            continue;
        }
        std::ifstream commFile(entry.path() / "comm");
        std::string comm;
        std::getline(commFile, comm);
        // The name is cut to 15 bytes the way comm is: an executable named "my-very-long-editor"
        // (19 bytes) matches comm "my-very-long-ed". Any process with that name counts, not only
        // one started from the same path.
        if (!comm.empty() && comm == name.substr(0, 15)) {
            return true;
        }
        std::error_code linkError;
        // The exe link usually cannot be read for other users' processes; such an entry simply
        // fails this second test.
        const auto target = std::filesystem::read_symlink(entry.path() / "exe", linkError);
        if (!linkError && target.filename().string() == name) {
            return true;
        }
    }
    return false;
}

} // namespace

// ---- XAExternalApp ----

XAExternalApp::XAExternalApp(std::string name, std::string bundleId, std::string executableName)
    : name_(std::move(name)), bundleId_(std::move(bundleId)), executableName_(std::move(executableName)) {}

std::optional<std::string> XAExternalApp::pathOnDisk() const {
    if (executableName_.empty()) {
        return std::nullopt;
    }
    // A name with a slash is taken as a path and accepted only when this user may execute it; a
    // bare name is searched for through the developer environment.
    if (executableName_.find('/') != std::string::npos) {
        return ::access(executableName_.c_str(), X_OK) == 0 ? std::optional(executableName_) : std::nullopt;
    }
    return XADevEnvironment::sharedEnvironment().pathToExecutable(executableName_);
}

// With an empty executable name there is no path, so isRunning and launchWithError give false and
// appIcon falls back to the resource picture.
bool XAExternalApp::isInstalled() const { return executableName_.empty() || pathOnDisk().has_value(); }

bool XAExternalApp::isRunning() const {
    const std::optional<std::string> path = pathOnDisk();
    return path && processOfExecutableRuns(*path);
}

bool XAExternalApp::launchWithError(XAError *error) const {
    const std::optional<std::string> path = pathOnDisk();
    // A missing executable and a failed start give the same message.
    if (!path || !QProcess::startDetached(qs(*path), {})) {
        XASetError(error, "Cannot start " + name_ + ".");
        return false;
    }
    return true;
}

QImage XAExternalApp::appIcon() const {
    if (const std::optional<std::string> path = pathOnDisk()) {
        // The theme is asked for an icon named after the executable's file name, e.g.
        // "/usr/bin/gedit" looks up "gedit", drawn at 64 by 64 pixels.
        const QIcon themed = QIcon::fromTheme(QFileInfo(qs(*path)).fileName());
        if (!themed.isNull()) {
            return themed.pixmap(64, 64).toImage();
        }
    }
    const std::optional<std::string> picture =
        xa_pathForResourcePath("ExternalAppIcons/" + xa_asciiLowercased(bundleId_) + ".png");
    return picture ? QImage(qs(*picture)) : QImage();
}

// ---- XACodeEditorApp ----

std::shared_ptr<XACodeEditorApp> XACodeEditorApp::editorWithName(std::string name, std::string bundleId,
                                                                 std::string executableName,
                                                                 OpenFileBlock openFileBlock, XARichText infoText) {
    return std::make_shared<XACodeEditorApp>(std::move(name), std::move(bundleId), std::move(executableName),
                                             std::move(openFileBlock), std::move(infoText));
}

XACodeEditorApp::XACodeEditorApp(std::string name, std::string bundleId, std::string executableName,
                                 OpenFileBlock openFileBlock, XARichText infoText)
    : XAExternalApp(std::move(name), std::move(bundleId), std::move(executableName)),
      openFileBlock_(std::move(openFileBlock)), infoText_(std::move(infoText)) {}

bool XACodeEditorApp::openFile(const std::string &path, unsigned long line, unsigned long column, XAError *error) {
    std::error_code ignored;
    // exists follows symbolic links; an empty path or a failed check counts as a missing file.
    if (path.empty() || !std::filesystem::exists(path, ignored)) {
        XASetError(error, QStringLiteral("Cannot find file: %1").arg(qs(path)).toStdString());
        return false;
    }
    if (!isInstalled()) {
        XASetError(error, QStringLiteral("Selected code editor app cannot be found: %1. Choose another code editor in "
                                         "Preferences, Integrations.")
                              .arg(qs(name()))
                              .toStdString());
        return false;
    }
    // Without a way of opening, false is returned and the caller's error is left as it was.
    if (!openFileBlock_) {
        return false;
    }
    // The block writes into a local error so that a failure without a message can be told apart
    // and replaced by the general one; the caller's error is written only on failure and only when
    // given.
    XAError blockError;
    const bool opened = openFileBlock_(*this, path, line, column, &blockError);
    if (!opened && error) {
        *error = blockError.message.empty()
                     ? XAError(QStringLiteral("Could not open the file in %1. Choose another code editor in "
                                              "Preferences, Integrations.")
                                   .arg(qs(name()))
                                   .toStdString())
                     : blockError;
    }
    return opened;
}

bool XACodeEditorApp::execute(const std::string &executablePath, const std::vector<std::string> &arguments,
                              XAError *error) {
    const XATaskResults results =
        XATask::xa_execute(executablePath, arguments, std::nullopt, std::nullopt, XATaskSetupFunction());
    // results.error means the program did not start at all, as opposed to starting and exiting
    // with a nonzero status.
    if (results.error) {
        XASetError(error, QStringLiteral("%1 could not be executed: %2")
                              .arg(qs(executablePath), qs(results.error->message))
                              .toStdString());
        return false;
    }
    if (results.exitStatus == 0) {
        return true;
    }
    // Standard error may be absent, and then shows as empty text.
    XASetError(error, QStringLiteral("%1 exited with status %2 and stderr: %3")
                          .arg(qs(executablePath))
                          .arg(results.exitStatus)
                          .arg(qs(results.standardError.value_or(std::string())))
                          .toStdString());
    return false;
}

// ---- XADocsBrowserApp ----

std::shared_ptr<XADocsBrowserApp> XADocsBrowserApp::docsBrowserWithName(std::string name, std::string bundleId,
                                                                        std::string executableName,
                                                                        OpenDocsBlock openDocsBlock) {
    return std::make_shared<XADocsBrowserApp>(std::move(name), std::move(bundleId), std::move(executableName),
                                              std::move(openDocsBlock));
}

XADocsBrowserApp::XADocsBrowserApp(std::string name, std::string bundleId, std::string executableName,
                                   OpenDocsBlock openDocsBlock)
    : XAExternalApp(std::move(name), std::move(bundleId), std::move(executableName)),
      openDocsBlock_(std::move(openDocsBlock)) {}

void XADocsBrowserApp::openDocsForCodeSymbol(const XACodeSymbolRef &symbol, Handler handler) {
    // A browser that is not installed answers through the handler only; its block is never called.
    if (!isInstalled()) {
        if (handler) {
            handler(XAError(QStringLiteral("Selected documentation browser app cannot be found: %1. Choose another "
                                           "documentation browser in Preferences, Integrations.")
                                .arg(qs(name()))
                                .toStdString()));
        }
        return;
    }
    if (openDocsBlock_) {
        // An empty handler is replaced by one that ignores the result, so the block may always
        // call it; without a block nothing happens and the handler is never answered.
        openDocsBlock_(*this, symbol, handler ? handler : Handler([](const std::optional<XAError> &) {}));
    }
}
