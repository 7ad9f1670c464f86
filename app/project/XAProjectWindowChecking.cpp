// The project window's checking road: the run button starts a check of the chosen target and build configuration on
// a worker or cancels it; its messages stream into the log, its end shows the diagnostics, badges and a desktop
// notification. Nothing of a cancelled run reaches the window.

#include "app/controls/XAAlerts.h"
#include "app/controls/XAButtons.h"
#include "app/controls/XAProgressIndicator.h"
#include "app/controls/XASidebarView.h"
#include "app/controls/XASplitView.h"
#include "app/controls/XATabView.h"
#include "app/controls/XATableView.h"
#include "app/diagnostics/XACheckingOperationLogView.h"
#include "app/diagnostics/XADiagnosticPageView.h"
#include "app/diagnostics/XADiagnosticsViewController.h"
#include "app/project/XAProjectWindowController.h"
#include "app/project/XAProjectWindowServices.h"
#include "app/project/XAViewAlpha.h"
#include "app/shell/XADispatch.h"
#include "app/shell/XAGUIState.h"
#include "app/shell/XAWindow.h"

#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>

#include <cmath>
#include <utility>

void XAProjectWindowController::runButtonPressed() {
    // One button both starts and stops a check, because beginChecking() relabels it "Cancel" while
    // a check runs.
    if (isCheckRunning()) {
        stopCheckingByUser();
    } else {
        beginChecking();
    }
}

void XAProjectWindowController::stopCheckingByUser() {
    // Progress messages that a cancelled run delivers later are dropped, so this red line is the
    // run's last entry in the log.
    cancelChecking();
    logView_->logMessage("Checking was cancelled by the user.", XAColor::redColor());
}

// ---- Closing, quitting or opening another project during a check ----

bool XAProjectWindowController::closeProjectWithPossibleUserPromptAndCompletion(std::function<void(bool)> completion) {
    // True means the project may close now. With a running check the answer is false, and the
    // decision arrives later through completion.
    if (!isCheckRunning()) {
        return configurationController_->closeProjectWithPossibleUserPromptAndCompletion(std::move(completion));
    }
    askToStopCheckingBeforeClosing(std::move(completion));
    return false;
}

namespace {

const QString kStopCheckingTitle = QStringLiteral("Stop checking?");

} // namespace

// A running check is never dropped unasked: the user stops it (as the Cancel button does) or keeps the window. The
// question about unsaved configuration changes follows a stop. Its buttons name what they do: a "Cancel" in it would
// stand beside the window's own "Cancel", which stops the check.
void XAProjectWindowController::askToStopCheckingBeforeClosing(std::function<void(bool)> completion) {
    // Only one stop question is shown at a time, and any further close request is refused at once.
    if (closeAwaitingStopAnswer_) {
        if (completion) {
            completion(false); // the question on the window answers this request too
        }
        return;
    }
    // The optional holds the completion even when it is empty. A pending question is therefore
    // marked for plain window closes too, where the completion is null.
    closeAwaitingStopAnswer_ = completion;
    const QString name = QString::fromStdString(projectState_->project->projectName());
    QPointer<XAProjectWindowController> self(this);
    xa_showInWindow(window(), kStopCheckingTitle,
                    QStringLiteral("“%1” is being checked. Closing the project stops the check.").arg(name),
                    XAAlertStyle::Warning, {QStringLiteral("Stop Checking"), QStringLiteral("Keep Checking")},
                    [self, completion](const XAAlert &, int response) {
                        // The pending mark is cleared whichever button was pressed, so a later
                        // close asks again.
                        if (self) {
                            self->closeAwaitingStopAnswer_.reset();
                        }
                        // "Keep Checking", a dismissed sheet or a destroyed controller all refuse
                        // the close and leave the check running.
                        if (!self || response != XAAlertFirstButtonReturn) {
                            if (completion) {
                                completion(false);
                            }
                            return;
                        }
                        self->stopCheckingThenClose(completion);
                    });
}

// A check that ends while the user is asked whether to stop it has answered the question: the question goes, and the
// close goes on as if it had been asked for after the check.
void XAProjectWindowController::closeAfterCheckEndedDuringStopQuestion() {
    if (!closeAwaitingStopAnswer_) {
        return;
    }
    // The mark is cleared before anything else runs, so a close request made during what follows
    // asks its own question.
    const std::function<void(bool)> completion = *std::exchange(closeAwaitingStopAnswer_, std::nullopt);
    // The sheet is found by its title, the shared kStopCheckingTitle.
    XAAlertPresenter::shared().withdrawSheet(window(), kStopCheckingTitle);
    stopCheckingThenClose(completion);
}

void XAProjectWindowController::stopCheckingThenClose(const std::function<void(bool)> &completion) {
    // The check may have ended on its own since the question was asked, so only a running one is
    // stopped and logged as cancelled.
    if (isCheckRunning()) {
        stopCheckingByUser();
    }
    if (!configurationController_->closeProjectWithPossibleUserPromptAndCompletion(completion)) {
        return; // the configuration question decides and closes
    }
    if (completion) {
        completion(true); // the caller closes, quits or opens the other project
    } else {
        // No completion means the request came from windowShouldClose(), so the window is closed
        // here. The check has stopped by then, so this close does not meet the stop question
        // again.
        window()->close();
    }
}

void XAProjectWindowController::beginChecking() {
    // Nothing starts before a project has loaded or while the shared GUI state is uninitialized.
    if (!projectState_ || !XAGUIState::sharedGUIState().isInitialized()) {
        return;
    }
    const std::optional<XAProjectTargetItem> target = targetSelectedInGUI();
    const std::optional<std::string> buildConfig = buildConfigSelectedInGUI();
    // A run is built only when both pop-ups have a selection that still names a target and a build
    // configuration of the project. The project may also return no run, and both cases end in the
    // same alert.
    std::shared_ptr<XACheckingRun> run =
        target && buildConfig
            ? projectState_->project->operationWithTarget(target->objectID, *buildConfig, projectState_->ruleSet,
                                                          *projectState_->configuration)
            : nullptr;
    if (!run) {
        xa_showOKTitle(QStringLiteral("Error"), QStringLiteral("Please select a target and a build configuration."));
        return;
    }
    // The run becomes current first, because the progress and completion handlers accept only the
    // run stored here.
    projectState_->checkingOperation = run;
    // resetProgressUI() re-enables the run controls, and the steps below disable them again for
    // the check. The run button is re-enabled last, because enableProjectRunUI(false) also covers
    // it and it must stay pressable as "Cancel".
    resetProgressUI();
    clearCheckingLog();
    updateLogBadgeNumber(0, XALogBadgeTypeErrors);
    updateLogBadgeNumber(0, XALogBadgeTypeWarnings);
    // The previous run's messages are cleared, so the badges, the notification and the stay-on-log
    // choice count only this run.
    projectState_->errorMessages.clear();
    projectState_->warningMessages.clear();
    diagnosticsVC_->clearPresentedDiagnostics();

    checkingProgressBar_->xa_bindToProgress(run->progress());
    showProgressBar(true);
    showOperationLogView();
    enableProjectRunUI(false);
    runButton_->setText(QStringLiteral("Cancel"));
    updateRunButtonStyle(XAButtonStyleAmber);
    runButton_->setEnabled(true);

    QPointer<XAProjectWindowController> self(this);
    // This flag lets handleCompletion() run at most once per run, even if the run reports its end
    // more than once.
    auto completed = std::make_shared<bool>(false); // read and set on the GUI thread only
    // applyRulesWithProgress() runs on a global worker queue. Each message and the completion hop
    // to the main thread, where anything for a cancelled run or a destroyed controller is dropped.
    XADispatchToGlobal([self, run, completed] {
        run->applyRulesWithProgress(
            [self, run](const XAProgressMessage &message) {
                XADispatchToMain([self, run, message] {
                    if (self && !run->isCancelled()) {
                        self->handleCheckingProgressMessage(run, message);
                    }
                });
            },
            [self, run, completed] {
                XADispatchToMain([self, run, completed] {
                    // The completion is also dropped when this run is no longer current, as after
                    // a reload or a newer check.
                    if (self && !*completed && !run->isCancelled() && self->projectState_ &&
                        self->projectState_->checkingOperation == run) {
                        *completed = true;
                        self->handleCompletion();
                    }
                });
            });
    });
}

void XAProjectWindowController::handleCheckingProgressMessage(const std::shared_ptr<XACheckingRun> &run,
                                                              const XAProgressMessage &message) {
    // Each message is logged as it comes. Errors and warnings are also kept apart for the badges
    // and the completion notification.
    if (!projectState_ || projectState_->checkingOperation != run) {
        return; // a run of a project that is no longer shown
    }
    logView_->logProgressMessage(message);
    if (message.isError()) {
        projectState_->errorMessages.push_back(message.logMessage());
    } else if (message.isWarning()) {
        projectState_->warningMessages.push_back(message.logMessage());
    }
}

void XAProjectWindowController::cancelChecking() {
    // This works with no project or no run as well, and the UI is reset either way.
    std::shared_ptr<XACheckingRun> run = projectState_ ? projectState_->checkingOperation : nullptr;
    if (run) {
        run->cancel();
    }
    resetProgressUI();
    // After the reset the button reads "Start checking". It stays disabled for
    // runButtonPauseAfterCancel_ seconds, so a quick second press after Cancel does not start a
    // new check at once. The guarded pointer skips a button that has been destroyed.
    runButton_->setEnabled(false);
    QPointer<XAButton> button(runButton_);
    XADispatchToMainAfter(runButtonPauseAfterCancel_, [button] {
        if (button) {
            button->setEnabled(true);
        }
    });
}

void XAProjectWindowController::handleCompletion() {
    const std::shared_ptr<XACheckingRun> run = projectState_ ? projectState_->checkingOperation : nullptr;
    if (!run || run->isCancelled()) {
        return;
    }
    updateDiagnosticsPresentation();
    const std::size_t diagnosticsCount = run->diagnostics() ? run->diagnostics()->size() : 0;
    // The view stays on the log when the run found no diagnostics but logged errors, or when the
    // user is scrolling the log. For example, 0 diagnostics with 3 errors keeps the log, while 0
    // diagnostics with 0 errors shows the empty diagnostics page.
    const bool stayOnLog =
        (diagnosticsCount == 0 && !projectState_->errorMessages.empty()) || logView_->scrollViewIsBeingManipulated();
    if (!stayOnLog) {
        showDiagnosticsView();
    }
    resetProgressUI();
    logView_->logMessage(run->formattedStatsMessage(), std::nullopt);
    if (run->shouldShowSuggestionsForFailedOperation()) {
        logView_->logMessage(run->formattedSuggestionsForFailedOperation(), XAColor::yellowColor());
    }
    updateLogBadgeNumber(projectState_->errorMessages.size(), XALogBadgeTypeErrors);
    updateLogBadgeNumber(projectState_->warningMessages.size(), XALogBadgeTypeWarnings);
    logView_->updateScrollerMarkers();
    deliverCompletionNotification();
    // A close that waited on the stop question goes on only after the results, badges and
    // notification are in place.
    closeAfterCheckEndedDuringStopQuestion();
}

void XAProjectWindowController::deliverCompletionNotification() {
    const std::shared_ptr<XACheckingRun> &run = projectState_->checkingOperation;
    const std::size_t errors = projectState_->errorMessages.size();
    const std::size_t diagnostics = run->diagnostics() ? run->diagnostics()->size() : 0;
    QString subtitle;
    // Two errors and 5 diagnostics give "5 diagnostics, 2 errors during checking", and 2 errors
    // with none give "2 errors during checking". With no errors the diagnostics count alone is
    // shown, "0 diagnostics" included.
    if (errors > 0 && diagnostics > 0) {
        subtitle = QStringLiteral("%1 diagnostics, %2 errors during checking").arg(diagnostics).arg(errors);
    } else if (errors > 0) {
        subtitle = QStringLiteral("%1 errors during checking").arg(errors);
    } else {
        subtitle = QStringLiteral("%1 diagnostics").arg(diagnostics);
    }
    XAUserNotifier::shared().deliverNotification(
        QStringLiteral("Finished checking %1").arg(QString::fromStdString(projectState_->project->projectName())),
        subtitle);
}

void XAProjectWindowController::updateDiagnosticsPresentation() {
    if (projectState_ && projectState_->checkingOperation) {
        const XACheckingRun &run = *projectState_->checkingOperation;
        // A run without diagnostics shows an empty set, and hasFailed() tells the view whether the
        // run failed.
        diagnosticsVC_->displayDiagnostics(run.checkingOperation(), run.diagnostics().value_or(XADiagnostics()),
                                           run.hasFailed());
    }
}

// ---- Progress UI ----

void XAProjectWindowController::resetProgressUI() {
    showProgressBar(false);
    checkingProgressBar_->xa_unbindFromProgress();
    runButton_->setText(QStringLiteral("Start checking"));
    updateRunButtonStyle(XAButtonStyleGreen);
    enableProjectRunUI(true);
}

void XAProjectWindowController::showProgressBar(bool show) {
    const double target = show ? 1.0 : 0.0;
    // An alpha already within 0.001 of the target means nothing to animate, so repeated calls
    // start no new animations.
    if (std::abs(xa_alphaValue(checkingProgressBar_) - target) < 0.001) {
        return;
    }
    // The progress bar and the target and build configuration label share one place. The bar fades
    // to the target alpha while the label fades to the opposite, both over 0.3 seconds. The group
    // is parented to the bar and deletes itself when it stops.
    auto *group = new QParallelAnimationGroup(checkingProgressBar_);
    group->addAnimation(xa_alphaAnimation(checkingProgressBar_, target, 0.3));
    group->addAnimation(xa_alphaAnimation(targetAndBuildConfigLabelField_, 1.0 - target, 0.3));
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

// The close button stays: closing during a check asks whether to stop it.
void XAProjectWindowController::enableProjectRunUI(bool enable) {
    // The run button is in this list too, so a caller that needs it usable during a check, as
    // beginChecking() does, enables it afterwards.
    for (QWidget *control : std::initializer_list<QWidget *>{configureButton_, ruleSelectButton_, targetPopUpButton_,
                                                             buildConfigPopUpButton_, runButton_}) {
        control->setEnabled(enable);
    }
}

void XAProjectWindowController::updateRunButtonStyle(std::int64_t style) {
    // The cell keeps the style, and update() repaints the button with it.
    runButton_->cell().xa_setStyle(style);
    runButton_->update();
}

void XAProjectWindowController::updateLogBadgeNumber(std::size_t count, std::int64_t type) {
    // A count of zero removes the badge rather than showing "0"; 12 shows "12".
    sidebarView_->setBadge(count == 0 ? std::nullopt : std::optional(QString::number(count)), type, 0);
}
