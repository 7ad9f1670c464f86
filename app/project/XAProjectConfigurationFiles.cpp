/*
 * Writes and reads a project's configuration files through a save alert, a save panel and an open
 * panel. A save into the implied path shows an alert naming that path. "Save" writes through
 * writeAndReport, and "Other Path…" passes the same handlers on to the save panel. writeAndReport
 * turns each write into one progress message and a bool for the saved handler. Both panels are
 * kept in function-local statics. The save panel is replaced on every save and cleared when it
 * ends, while the open panel is reused until a file has been chosen and read.
 */
#include "app/project/XAProjectConfigurationFiles.h"

#include "app/controls/XAAlerts.h"
#include "app/controls/XAFilePanels.h"
#include "core/XAPaths.h"
#include "engine/XAConfigurationFileWriter.h"
#include "project/XAProject.h"

#include <filesystem>
#include <memory>

namespace {

// The extension has no leading dot and is the only file type both panels allow.
constexpr const char *kConfigFileExtension = "json";
// Alert returns follow button order, so "Save" is the first button and "Other Path…" is the third;
// "Cancel", the second, falls to the final branch.
constexpr int kSaveButton = XAAlertFirstButtonReturn;
constexpr int kOtherPathButton = XAAlertFirstButtonReturn + 2;

// The save panel's completion captures only a weak pointer, so this static is the strong reference
// this file keeps to the panel while it shows.
std::shared_ptr<XAFilePanel> &rememberedSavePanel() {
    static std::shared_ptr<XAFilePanel> panel;
    return panel;
}

// The open panel is kept across calls so a repeated load request can find it still visible, and a
// cancelled panel can be shown again.
std::shared_ptr<XAFilePanel> &rememberedOpenPanel() {
    static std::shared_ptr<XAFilePanel> panel;
    return panel;
}

// Writes the file and reports the outcome; true when it was written.
bool writeAndReport(const XAConfiguration &configuration, const std::string &path, const XAProgressHandler &progress) {
    XAError error;
    const bool written = XAProjectConfigurationFiles::saveConfiguration(configuration, path, &error);
    // The progress handler is optional; without one, the outcome shows only in the return value.
    if (progress) {
        progress(written ? XAProgressMessage(XAProgressMessageKindSuccess,
                                             "The configuration has been written into: " + path)
                         : XAProgressMessage(XAProgressMessageKindError, error.message));
    }
    return written;
}

// For a configuration loaded from "/p/cfg/a.json", the panel opens in "/p/cfg" with "a.json"
// prefilled and a message naming it; otherwise it opens in panelFolder with an empty name field.
XAFilePanelRequest savePanelRequest(const XAConfiguration &configuration, const std::string &projectFolder) {
    XAFilePanelRequest request;
    request.kind = XAFilePanelRequest::Kind::Save;
    request.title = QStringLiteral("Save configuration");
    request.allowedExtensions = {QString::fromLatin1(kConfigFileExtension)};
    request.canCreateDirectories = true;
    request.extensionHidden = false;
    // value_or("") sends both an absent path and an empty path to the else branch.
    const std::string loadedFrom = configuration.originalLoadFilePath().value_or("");
    if (!loadedFrom.empty()) {
        const QString name = QString::fromStdString(xa_lastPathComponent(loadedFrom));
        request.message = QStringLiteral("Originally loaded from “%1”").arg(name);
        request.directory = QString::fromStdString(xa_stringByDeletingLastPathComponent(loadedFrom));
        request.nameFieldValue = name;
    } else {
        request.directory = QString::fromStdString(XAProjectConfigurationFiles::panelFolder(projectFolder));
    }
    return request;
}

} // namespace

bool XAProjectConfigurationFiles::saveConfiguration(const XAConfiguration &configuration, const std::string &path,
                                                    XAError *error) {
    const std::string text = XAConfigurationFileWriter::jsonConfigFileRepresentation(
        configuration, XAProject::tessaryConfigFileHeaderComment(), true);
    return XAProject::saveConfigurationText(text, path, error);
}

std::string XAProjectConfigurationFiles::impliedSavePath(const XAProject &project,
                                                         const XAConfiguration &configuration) {
    // This uses the same rule as the save panel: the file the configuration was loaded from wins,
    // else the project's default path for a new file.
    const std::string loadedFrom = configuration.originalLoadFilePath().value_or("");
    return loadedFrom.empty() ? project.defaultPathForSavingNewConfigFile() : loadedFrom;
}

void XAProjectConfigurationFiles::saveConfigurationIntoUserSpecifiedFolderWithConfiguration(
    const XAConfiguration &configuration, const std::string &projectFolder, const XAProgressHandler &progress,
    SavedHandler saved, CancelledHandler cancelled) {
    std::shared_ptr<XAFilePanel> panel = XAFilePanelFactory::shared().makePanel();
    // Any earlier remembered save panel is replaced here but not closed.
    rememberedSavePanel() = panel;
    std::weak_ptr<XAFilePanel> weakPanel = panel;
    panel->begin(savePanelRequest(configuration, projectFolder), nullptr,
                 [configuration, progress, saved, cancelled, weakPanel](const std::optional<std::string> &path) {
                     // The static is cleared only if it still holds this panel; a newer save may
                     // have replaced it, and clearing it then would drop the newer panel.
                     if (rememberedSavePanel() == weakPanel.lock()) {
                         rememberedSavePanel().reset();
                     }
                     // A missing path means the panel was dismissed without a choice, so only
                     // cancelled runs; a failed write reaches saved(false) instead.
                     if (!path) {
                         if (cancelled) {
                             cancelled();
                         }
                         return;
                     }
                     const bool written = writeAndReport(configuration, *path, progress);
                     if (saved) {
                         saved(written);
                     }
                 });
}

void XAProjectConfigurationFiles::saveConfigurationIntoImpliedFolderWithConfiguration(
    const XAProject &project, const XAConfiguration &configuration, QWidget *window, const XAProgressHandler &progress,
    SavedHandler saved, CancelledHandler cancelled) {
    const std::string path = impliedSavePath(project, configuration);
    // The error_code overload yields false instead of throwing when the path cannot be checked, so
    // the alert then says the file will be written.
    std::error_code existsError;
    const QString intro = std::filesystem::exists(path, existsError)
                              ? QStringLiteral("This will overwrite the configuration file at the following path")
                              : QStringLiteral("The configuration file will be written into the following path");
    xa_showInWindow(window, QStringLiteral("Save configuration"),
                    QStringLiteral("%1:\n\n%2").arg(intro, QString::fromStdString(path)),
                    {QStringLiteral("Save"), QStringLiteral("Cancel"), QStringLiteral("Other Path…")},
                    [configuration, path, projectFolder = xa_stringByDeletingLastPathComponent(project.xcodeprojPath()),
                     progress, saved, cancelled](const XAAlert &, int response) {
                        if (response == kSaveButton) {
                            const bool written = writeAndReport(configuration, path, progress);
                            if (saved) {
                                saved(written);
                            }
                        } else if (response == kOtherPathButton) {
                            // The same saved and cancelled handlers go on, so the caller hears one
                            // outcome whichever path is taken.
                            saveConfigurationIntoUserSpecifiedFolderWithConfiguration(configuration, projectFolder,
                                                                                      progress, saved, cancelled);
                        } else if (cancelled) {
                            cancelled();
                        }
                    });
}

std::string XAProjectConfigurationFiles::panelFolder(const std::string &projectFolder) {
    const std::string configurationFolder = XAProject::tessaryConfigFolderPathInProjectFolder(projectFolder);
    // If the configuration folder is not an existing directory, the panel opens in the project
    // folder itself.
    return xa_pathIsDirectory(configurationFolder) ? configurationFolder : projectFolder;
}

void XAProjectConfigurationFiles::loadConfigurationFromUserSpecifiedPathWithHandler(const std::string &projectFolder,
                                                                                    LoadedHandler handler,
                                                                                    const XAProgressHandler &progress) {
    std::shared_ptr<XAFilePanel> &panel = rememberedOpenPanel();
    // The earlier request's handler stays in effect, and this call's handler and progress are
    // dropped.
    if (panel && panel->isVisible()) {
        panel->orderFront();
        return;
    }
    // A hidden panel kept from a cancelled load is reused instead of making a new one.
    if (!panel) {
        panel = XAFilePanelFactory::shared().makePanel();
    }
    XAFilePanelRequest request;
    request.kind = XAFilePanelRequest::Kind::Open;
    request.title = QStringLiteral("Load configuration");
    request.allowedExtensions = {QString::fromLatin1(kConfigFileExtension)};
    request.directory = QString::fromStdString(panelFolder(projectFolder));
    // A cancelled panel stays remembered and is shown again by the next load.
    panel->begin(request, nullptr, [handler, progress](const std::optional<std::string> &path) {
        if (!path) {
            return;
        }
        // The handler gets whatever configFromFile returns for the chosen path, with progress
        // passed through to the read.
        const XAConfiguration configuration = XAConfiguration::configFromFile(*path, progress);
        if (handler) {
            handler(configuration);
        }
        // The panel is forgotten only after a file was chosen, so the next load makes a new panel.
        rememberedOpenPanel().reset();
    });
}
