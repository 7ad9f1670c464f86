// The project window's remaining behaviour: noticing a changed project file and reloading, the project actions of
// the menus, which window actions are available, and the application's log lines in the checking log.

#include "app/controls/XAAlerts.h"
#include "app/diagnostics/XACheckingOperationLogView.h"
#include "app/integrations/XAFileRevealer.h"
#include "app/project/XAProjectWindowController.h"
#include "app/project/XAProjectWindowServices.h"
#include "app/shell/XADispatch.h"
#include "app/shell/XANotificationCenter.h"
#include "app/shell/XAOperation.h"
#include "app/shell/XAOperationWindowController.h"
#include "app/shell/XAWindow.h"
#include "core/XAAppVersion.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "project/XAAddFileToProjectOperation.h"

#include <filesystem>
#include <map>

namespace {

constexpr const char *kAnnotationHeaderName = "TessaryAnnotations.h";

// The window actions whose availability follows the loaded project.
const std::map<std::string, void (XAProjectWindowController::*)()> &projectActions() {
    // Each key is a window action. A non-null member runs on this controller. A null member marks
    // an action whose availability still follows the loaded project, but which performAction()
    // hands to the configuration controller through configurationActions().
    static const std::map<std::string, void (XAProjectWindowController::*)()> actions{
        {"reloadProjectFromDisk:", &XAProjectWindowController::reloadProjectFromDisk},
        {"saveConfiguration:", nullptr},
        {"saveConfigurationAs:", nullptr},
        {"loadConfiguration:", nullptr},
        {"addAnnotationsHeaderToProject:", &XAProjectWindowController::addAnnotationsHeaderToProject},
        {"openProjectInXcode:", &XAProjectWindowController::openProjectInXcode},
        {"showRuleSelection:", nullptr},
        {"showProjectConfiguration:", nullptr},
        {"showProjectConfigurationWizard:", nullptr},
        {"clearProjectCaches:", &XAProjectWindowController::clearProjectCaches},
    };
    return actions;
}

// The window actions that change, save or load the configuration.
const std::map<std::string, void (XAProjectConfigurationController::*)()> &configurationActions() {
    // Every key here is also a null entry in projectActions(), so respondsToSelector() has already
    // checked it against the loaded project before performAction() dispatches it.
    static const std::map<std::string, void (XAProjectConfigurationController::*)()> actions{
        {"saveConfiguration:", &XAProjectConfigurationController::saveConfiguration},
        {"saveConfigurationAs:", &XAProjectConfigurationController::saveConfigurationAs},
        {"loadConfiguration:", &XAProjectConfigurationController::loadConfiguration},
        {"showRuleSelection:", &XAProjectConfigurationController::showRuleSelection},
        {"showProjectConfiguration:", &XAProjectConfigurationController::showProjectConfiguration},
        {"showProjectConfigurationWizard:", &XAProjectConfigurationController::showProjectConfigurationWizard},
    };
    return actions;
}

} // namespace

// ---- Availability ----

bool XAProjectWindowController::isCheckRunning() const {
    // This is false when there is no project state or no run. A finished or cancelled run also
    // reads as not running, because isRunning() decides.
    return projectState_ && projectState_->checkingOperation && projectState_->checkingOperation->isRunning();
}

bool XAProjectWindowController::projectActionsAvailable() const {
    // A project, its configuration and no running check are all needed, so every project action is
    // unavailable during a check.
    return projectState_ && projectState_->project && projectState_->configuration && !isCheckRunning();
}

bool XAProjectWindowController::respondsToSelector(const std::string &selector) const {
    // Actions outside projectActions() keep the base window's answer untouched.
    if (!projectActions().contains(selector)) {
        return XAProjectWindow::respondsToSelector(selector);
    }
    if (selector == "clearProjectCaches:") {
        // Clearing caches is offered only when something is cached. projectActionsAvailable() is
        // checked first, so the project pointer is known to be set before it is used.
        return projectActionsAvailable() && projectState_->project->hasAnyCachedBuildLogInfo();
    }
    return projectActionsAvailable();
}

void XAProjectWindowController::performAction(const std::string &selector) {
    // Checking availability again here means that a stale menu item, or a button press during a
    // check, does nothing.
    if (!respondsToSelector(selector)) {
        return;
    }
    // A non-null member of projectActions() wins, and a null one falls through to the
    // configuration controller's method of the same key. A selector that only the base window
    // answers matches neither branch and is not run here.
    if (const auto action = projectActions().find(selector); action != projectActions().end() && action->second) {
        (this->*action->second)();
    } else if (const auto change = configurationActions().find(selector); change != configurationActions().end()) {
        (configurationController_.get()->*change->second)();
    }
}

// ---- Changes on disk and reloading ----

void XAProjectWindowController::handleApplicationWillBecomeActive() {
    // Without a hash taken at load there is nothing to compare against, so such a project is never
    // watched. finishLoad() stores project->projectHash() as that baseline.
    if (!projectState_ || !projectState_->lastCheckedProjectHash) {
        return;
    }
    const std::optional<std::string> currentHash = projectState_->project->projectHash();
    // Optionals compare equal only when both are empty or hold the same string, so a current hash
    // with no value also counts as a change.
    if (currentHash == projectState_->lastCheckedProjectHash) {
        return;
    }
    projectState_->lastCheckedProjectHash = currentHash; // each change is asked about once
    // Only the first button, "Reload", reloads. "Don't reload" keeps the current project, with the
    // new hash already stored as the baseline.
    xa_showInWindow(window(), QStringLiteral("Reload project?"),
                    QStringLiteral("The Xcode project seems to have changed on disk. Do you want to reload it?"),
                    {QStringLiteral("Reload"), QStringLiteral("Don't reload")}, [this](const XAAlert &, int response) {
                        if (response == XAAlertFirstButtonReturn) {
                            reloadProjectFromDisk();
                        }
                    });
}

void XAProjectWindowController::reloadProjectFromDisk() {
    if (!projectState_) {
        return;
    }
    const std::shared_ptr<XACheckingRun> &run = projectState_->checkingOperation;
    // Only a run with a non-empty diagnostics list counts as results on show. With no run, or a
    // run with no diagnostics yet, the reload happens without asking.
    const bool diagnosticsShown = run && run->diagnostics() && !run->diagnostics()->empty();
    if (!diagnosticsShown) {
        reloadProjectKeepingConfiguration();
        return;
    }
    xa_showInWindow(window(), QStringLiteral("Reload project?"),
                    QStringLiteral("Are you sure you want to reload the project from disk? The currently displayed "
                                   "diagnostics will be cleared."),
                    {QStringLiteral("Reload"), QStringLiteral("Cancel")}, [this](const XAAlert &, int response) {
                        if (response == XAAlertFirstButtonReturn) {
                            reloadProjectKeepingConfiguration();
                        }
                    });
}

void XAProjectWindowController::reloadProjectKeepingConfiguration() {
    if (!projectState_) {
        return;
    }
    // The configuration in memory, unsaved changes included, is captured before
    // readProjectAtPath() resets the project state.
    const std::shared_ptr<XAConfiguration> configuration = projectState_->configuration;
    const std::string path = projectState_->project->xcodeprojPath();
    // finishLoad() runs the loaded block after the configuration file has been read and before the
    // window is filled. The captured configuration therefore replaces the file's and drives the
    // pop-up selection. With no completion, the wizard that openProject() offers is not shown
    // again.
    readProjectAtPath(
        path,
        [this, configuration] {
            if (projectState_) {
                projectState_->configuration = configuration;
            }
        },
        nullptr);
}

// ---- Project actions ----

void XAProjectWindowController::openProjectInXcode() {
    if (!projectState_) {
        return;
    }
    XAError error;
    // The engine reports failure through the return value and fills error, whose message becomes
    // the alert's title.
    if (!XAProjectWindowEngine::shared().openProjectInXcode(projectState_->project->xcodeprojPath(), &error)) {
        // Where no IDE was found, or the one found failed, the user can name the program that opens projects.
        xa_showOKTitle(QString::fromStdString(error.message),
                       QStringLiteral("The program that opens projects is set under \u201cOpen projects with\u201d in "
                                      "Preferences \u2192 Integrations."));
    }
}

void XAProjectWindowController::addAnnotationsHeaderToProject() {
    if (!projectState_) {
        return;
    }
    // A header already in the project gets a plain notice instead of a confirmation.
    if (projectState_->project->containsAnnotationHeader()) {
        xa_showOKTitle(QStringLiteral("Header file already in project"),
                       QStringLiteral("The file already exists in the project."));
        return;
    }
    xa_showInWindow(
        window(), QStringLiteral("Add diagnostics suppression annotation header"),
        QStringLiteral("Do you want to add the %1 diagnostics suppression annotation header file to this project?")
            .arg(QString::fromUtf8(XAApplicationName)),
        {QStringLiteral("Add"), QStringLiteral("Cancel")}, [this](const XAAlert &, int response) {
            // Only "Add" goes on; "Cancel" and any other answer end here.
            if (response != XAAlertFirstButtonReturn) {
                return;
            }
            // The copy starts 0.3 seconds after the answer, on the main thread. If the controller
            // is destroyed during the wait, the guarded pointer becomes null and the copy is
            // skipped.
            QPointer<XAProjectWindowController> self(this);
            XADispatchToMainAfter(0.3, [self] {
                if (self) {
                    self->copyAnnotationHeaderIntoProject();
                }
            });
        });
}

void XAProjectWindowController::copyAnnotationHeaderIntoProject() {
    if (!projectState_) {
        return;
    }
    const std::string resourcePath =
        xa_stringByAppendingPathComponent(annotationHeaderResourceFolder_, kAnnotationHeaderName);
    std::error_code ignored;
    // An empty folder means the resources directory was unknown at construction, where it defaults
    // to an empty string. The error_code overload keeps a filesystem failure from throwing and
    // treats it as a missing file.
    if (annotationHeaderResourceFolder_.empty() || !std::filesystem::is_regular_file(resourcePath, ignored)) {
        xa_showOKTitle(QStringLiteral("Failed to add annotation header"),
                       QStringLiteral("Cannot find the header resource file in the application bundle: %1")
                           .arg(QString::fromUtf8(kAnnotationHeaderName)));
        return;
    }
    // The add operation gets the project path, the header's source path and the project's install
    // folder for it. It lives in a shared pointer because both the worker block and the sheet's
    // answer use it.
    auto copy = std::make_shared<XAAddFileToProjectOperation>(projectState_->project->xcodeprojPath(), resourcePath,
                                                              projectState_->project->annotationHeaderInstallDirPath());
    // The block only calls copy->main(). The operation sheet runs it and keeps the window modal
    // until it returns.
    auto operation = std::make_shared<XABlockOperation>([copy](XAOperation &) { copy->main(); });
    auto sheet = std::make_shared<XAOperationWindowController>(
        QStringLiteral("Adding header to Xcode project…"),
        QStringLiteral("Please wait while we add the header to the Xcode project."),
        XAProjectWindowEngine::shared().xcodeIcon(), operation);
    QPointer<XAProjectWindowController> self(this);
    // A return code of 0 ends without a message, and a destroyed controller ends the answer too.
    // Otherwise the copy's outcome chooses between the success sheet and an alert titled with its
    // error message.
    sheet->xa_beginOperationModalInParent(window(), [self, copy](XAWindowController *, int returnCode) {
        if (!self || returnCode == 0) {
            return;
        }
        if (copy->wasSuccessful()) {
            self->showAnnotationHeaderAdded(copy->fileTargetPath());
        } else {
            xa_showOKTitle(QString::fromStdString(copy->error()->message), QString());
        }
    });
}

void XAProjectWindowController::showAnnotationHeaderAdded(const std::string &fileTargetPath) {
    const QString message = QStringLiteral("The %1 file has been copied to the following location:\n\n%2\n\nPlease "
                                           "add it to your Xcode project from there.")
                                .arg(QString::fromUtf8(kAnnotationHeaderName), QString::fromStdString(fileTargetPath));
    // The path is captured by value because the callback outlives this call.
    xa_showInWindow(window(), QStringLiteral("Header file added"), message,
                    {QStringLiteral("OK"), XAShowInFileManagerTitle()},
                    [fileTargetPath](const XAAlert &, int response) {
                        // The second button, the file manager one, reveals the copied file; "OK"
                        // just closes.
                        if (response == XAAlertFirstButtonReturn + 1) {
                            XARevealPathOrExplain(fileTargetPath);
                        }
                    });
}

void XAProjectWindowController::clearProjectCaches() {
    if (!projectState_) {
        return;
    }
    // The two caches are cleared in turn, each step announced in gray and reporting progress into
    // the log through its standard handler. The project's cached build log information goes first,
    // then the module caches.
    logView_->logMessage("Clearing project build log caches.", XAColor::grayColor());
    projectState_->project->clearAllCachedBuildLogInfoWithProgress(logView_->standardProgressHandler());
    logView_->logMessage("Clearing module caches.", XAColor::grayColor());
    XAProjectWindowEngine::shared().clearModuleCachesWithProgress(logView_->standardProgressHandler());
}

// ---- The log feed ----

void XAProjectWindowController::handleLogMessageNotification(const XANotification &notification) {
    const XAValue *levelValue = notification.userInfo.get(XALogMessageNotificationLogLevelKey);
    const XAValue *textValue = notification.userInfo.get(XALogMessageNotificationMessageKey);
    // A message is dropped if it has no level, no text, or text that is not a string. Every
    // message is also dropped while the log view does not exist.
    if (!levelValue || !textValue || !textValue->string() || !logView_) {
        return;
    }
    // A level that is not an integer counts as 0, and levels below 2 never reach the log. Level 2
    // logs in the default color, because color stays empty. Level 3 is yellow, and 4 or more is
    // red, so level 5 is red too.
    const std::int64_t level = levelValue->integer().value_or(0);
    if (level < 2) {
        return;
    }
    std::optional<XAColor> color;
    if (level == 3) {
        color = XAColor::yellowColor();
    } else if (level >= 4) {
        color = XAColor::redColor();
    }
    logView_->logMessage(*textValue->string(), color);
}
