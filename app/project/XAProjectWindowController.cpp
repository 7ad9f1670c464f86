// The project window's set-up, the load of a project and the filling of the window from it.

#include "app/project/XAProjectWindowController.h"

#include "app/controls/XAAlerts.h"
#include "app/controls/XAButtons.h"
#include "app/controls/XAProgressIndicator.h"
#include "app/controls/XASidebarView.h"
#include "app/controls/XASplitView.h"
#include "app/controls/XATabView.h"
#include "app/controls/XATableView.h"
#include "app/controls/XAViewExtensions.h"
#include "app/diagnostics/XACheckingOperationLogView.h"
#include "app/diagnostics/XADiagnosticPageView.h"
#include "app/diagnostics/XADiagnosticsViewController.h"
#include "app/diagnostics/XAWebDelegate.h"
#include "app/integrations/XASidebarImages.h"
#include "app/project/XAProjectWindowServices.h"
#include "app/project/XAViewAlpha.h"
#include "app/shell/XADispatch.h"
#include "app/shell/XANotificationCenter.h"
#include "app/shell/XAProjectList.h"
#include "app/shell/XAWindow.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAUserDefaults.h"
#include "core/XAUserFolders.h"
#include "engine/XACheckingOperation.h"
#include "engine/XARuleRegistry.h"
#include "engine/XARuleSet.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QWindow>

namespace {

// A sheet that follows another sheet's answer waits this long, so that the first has gone.
constexpr double kSheetAfterSheetDelaySeconds = 0.1;

// Refuses to close the window while its close button is disabled, and has the refusal explained.
class XACloseButtonGuard : public QObject {
public:
    // The guard is parented to the window, which owns and deletes it.
    XACloseButtonGuard(QObject *parent, std::function<void()> explainRefusal)
        : QObject(parent), explainRefusal_(std::move(explainRefusal)) {}
    // While this is false, every close event for the window is refused; setCloseButtonEnabled()
    // changes it.
    bool enabled = true;

protected:
    // A refused close is ignored and consumed, so the window never handles it, and the refusal is
    // explained. Any other event, and a close while enabled, passes on unchanged.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Close && !enabled) {
            event->ignore();
            explainRefusal_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> explainRefusal_;
};

// The window's guard; a plain cast over the children, since the class has no meta-object of its own.
XACloseButtonGuard *closeButtonGuard(QWidget *window) {
    // Returns the first guard among the window's direct children, or null if there is none.
    for (QObject *child : window->children()) {
        if (auto *guard = dynamic_cast<XACloseButtonGuard *>(child)) {
            return guard;
        }
    }
    return nullptr;
}

} // namespace

// Without a given list, the shared recent projects list is used. An unknown resources directory
// leaves the header folder empty, which copyAnnotationHeaderIntoProject() treats as a missing
// resource.
XAProjectWindowController::XAProjectWindowController(XAProjectList *recentProjects)
    : recentProjects_(recentProjects ? recentProjects : &XAProjectList::recentProjectsList()),
      annotationHeaderResourceFolder_(XAResourcesDirectoryPath().value_or("")) {}

XAProjectWindowController::~XAProjectWindowController() {
    // Every observer from observeNotifications() holds a callback that captures this, so each one
    // is removed before the controller goes.
    for (std::uint64_t observer : observers_) {
        XANotificationCenter::defaultCenter().removeObserver(observer);
    }
    // The application-state connection also captures this.
    disconnect(applicationStateConnection_);
}

// ---- Window set-up ----

void XAProjectWindowController::windowDidLoad() {
    XAWindowController::windowDidLoad();
    // The content view is built before anything below touches its fields and controls.
    buildContentView();
    xa_adoptDarkWindowStyle();
    // The window holds a check's results and unsaved configuration: Escape belongs to its fields, and the window
    // closes only by a close command, through the question about unsaved changes.
    window()->setClosesOnEscape(false);
    window()->setWindowTitle(QString());
    projectNameField_->setText(QString());
    projectOrgNameField_->setText(QString());
    // Only the configuration and rule selection buttons get the small dark style. The run button's
    // style follows the check through updateRunButtonStyle().
    for (XAButton *button : {configureButton_.data(), ruleSelectButton_.data()}) {
        button->cell().xa_setStyle(XAButtonStyleDark);
        button->cell().xa_setSize(XAButtonSizeSmall);
    }
    // Both buttons go through performAction(), so they follow the same availability as the menu
    // items and do nothing during a check.
    connect(configureButton_, &QPushButton::clicked, this, [this] { performAction("showProjectConfiguration:"); });
    connect(ruleSelectButton_, &QPushButton::clicked, this, [this] { performAction("showRuleSelection:"); });
    createTabViewItems();
    checkingProgressBar_->setXa_inset(2.0);
    checkingProgressBar_->setXa_barColor(Qt::black);
    // The window starts in its loading state with no message, which readProjectAtPath() fills in
    // later.
    showLoadingUIWithMessage(QString(), std::nullopt);
    showOperationLogView();
    // The guard is created with the window as parent, then found among its children and installed
    // as its filter. explainCloseRefusedWhileLoading() runs for each refused close.
    new XACloseButtonGuard(window(), [this] { explainCloseRefusedWhileLoading(); });
    window()->installEventFilter(closeButtonGuard(window()));
    observeNotifications();
    // This comes last, so the run button starts green and labelled "Start checking".
    resetProgressUI();
}

void XAProjectWindowController::createTabViewItems() {
    // Existing tabs are removed first, so the log view is always tab 0 and the diagnostics tab 1.
    // showOperationLogView() and showDiagnosticsView() select those indexes.
    while (tabView_->numberOfTabViewItems() > 0) {
        tabView_->removeTabViewItemAtIndex(0);
    }
    logView_ = new XACheckingOperationLogView;
    auto logItem = std::make_unique<XATabViewItem>(QStringLiteral("Checking log"), logView_);
    logItem->setSidebarImage(XASidebarImageNamed("sidebarLogTemplate"));
    tabView_->addTabViewItem(std::move(logItem));
    diagnosticsVC_ = std::make_shared<XADiagnosticsViewController>();
    auto diagnosticsItem = std::make_unique<XATabViewItem>(QStringLiteral("Diagnostics"), diagnosticsVC_->view());
    diagnosticsItem->setSidebarImage(XASidebarImageNamed("sidebarDiagnosticsTemplate"));
    tabView_->addTabViewItem(std::move(diagnosticsItem));
    sidebarView_->setAssociatedTabView(tabView_);
}

void XAProjectWindowController::observeNotifications() {
    XANotificationCenter &center = XANotificationCenter::defaultCenter();
    // Log messages are taken from every sender, and handleLogMessageNotification() filters them by
    // level.
    observers_.push_back(center.addObserver(XALogMessageNotificationName, nullptr, [this](const XANotification &note) {
        handleLogMessageNotification(note);
    }));
    // Web delegate actions from any sender go straight to the configuration controller.
    observers_.push_back(
        center.addObserver(XAWebDelegateGenericActionNotificationName, nullptr, [this](const XANotification &note) {
            configurationController_->handleWebDelegateActionNotification(note);
        }));
    // Becoming main and closing are observed for this window only, and each token is kept for the
    // destructor.
    observers_.push_back(center.addObserver(XAWindowDidBecomeMainNotificationName, window(),
                                            [this](const XANotification &) { windowDidBecomeMain(); }));
    observers_.push_back(center.addObserver(XAWindowWillCloseNotificationName, window(),
                                            [this](const XANotification &) { windowWillClose(); }));
}

void XAProjectWindowController::windowDidBecomeMain() {
    // The old connection is dropped first, so a window that becomes main again and again keeps one
    // connection. Each activation therefore asks about a changed project at most once.
    disconnect(applicationStateConnection_);
    applicationStateConnection_ =
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) {
                handleApplicationWillBecomeActive();
            }
        });
}

void XAProjectWindowController::windowWillClose() {
    // The project goes into the recent list before resetProject() drops the project state that
    // saving reads.
    saveCurrentProjectIntoRecentProjectsList();
    resetProject();
    disconnect(applicationStateConnection_);
}

bool XAProjectWindowController::isCloseButtonEnabled() const {
    // A window that has not loaded, or has no guard, counts as closable. window() is not const,
    // hence the cast.
    XACloseButtonGuard *guard =
        isWindowLoaded() ? closeButtonGuard(const_cast<XAProjectWindowController *>(this)->window()) : nullptr;
    return !guard || guard->enabled;
}

void XAProjectWindowController::setCloseButtonEnabled(bool enabled) {
    // The guard's flag changes on every call, even when the close button hint already matches.
    if (XACloseButtonGuard *guard = closeButtonGuard(window())) {
        guard->enabled = enabled;
    }
    XAWindow *ownWindow = window();
    // The window hint is left alone when it already matches the request.
    if (ownWindow->windowFlags().testFlag(Qt::WindowCloseButtonHint) == enabled) {
        return;
    }
    // The widget's own flag change would re-create and re-map the window, which the window manager places anew; the
    // platform window takes the new hint in place instead.
    const Qt::WindowFlags flags = ownWindow->windowFlags().setFlag(Qt::WindowCloseButtonHint, enabled);
    ownWindow->overrideWindowFlags(flags);
    if (QWindow *handle = ownWindow->windowHandle()) {
        handle->setFlags(flags);
    }
}

// A window that is loading a project cannot close yet; the user learns why instead of seeing nothing happen.
void XAProjectWindowController::explainCloseRefusedWhileLoading() {
    // Repeated close attempts during one load show a single explanation, and the flag resets when
    // that sheet is answered.
    if (closeRefusalShown_) {
        return;
    }
    closeRefusalShown_ = true;
    QPointer<XAProjectWindowController> self(this);
    xa_showInWindow(window(), QStringLiteral("The project is still loading"),
                    QStringLiteral("The window can be closed when the project has loaded."),
                    XAAlertStyle::Informational, {QStringLiteral("OK")}, [self](const XAAlert &, int) {
                        if (self) {
                            self->closeRefusalShown_ = false;
                        }
                    });
}

// A null completion makes stopCheckingThenClose() close the window itself once a check has been
// stopped.
bool XAProjectWindowController::windowShouldClose() { return closeProjectWithPossibleUserPromptAndCompletion(nullptr); }

// ---- Loading ----

void XAProjectWindowController::openProject(const std::string &path) {
    // A first open has no loaded block, so the configuration comes from the project's file.
    // Afterwards the configuration controller may offer its wizard and report new rules.
    readProjectAtPath(path, nullptr, [this] { configurationController_->offerWizardThenNotifyAboutNewRules(); });
}

void XAProjectWindowController::readProjectAtPath(const std::string &path, std::function<void()> loaded,
                                                  std::function<void()> completion) {
    window();
    // The previous project is reset first: its running check is cancelled, and its log and badges
    // are cleared before the new one loads.
    resetProject();
    const QString overlayMessage =
        QStringLiteral("Loading project %1…")
            .arg(QString::fromStdString(xa_stringByDeletingPathExtension(xa_lastPathComponent(path))));
    showLoadingUIWithMessage(overlayMessage, std::nullopt);
    // Closing is refused while the load runs, and finishLoad() enables it again on both outcomes.
    setCloseButtonEnabled(false);
    // Each load takes a new generation, and isCurrent() accepts results only while that generation
    // is the latest. For example, if a generation 1 load is overtaken by a generation 2 reload,
    // its progress messages and its end are dropped.
    const std::uint64_t generation = ++loadGeneration_;
    QPointer<XAProjectWindowController> self(this);
    auto isCurrent = [self, generation] { return self && self->loadGeneration_ == generation; };
    XADispatchToGlobal([=] {
        std::shared_ptr<XAProjectDocument> project = XAProjectWindowEngine::shared().projectWithXcodeproj(path);
        // The collected load errors live in a shared vector that only the main-thread callbacks
        // write and read.
        auto errors = std::make_shared<std::vector<std::string>>();
        errors->reserve(10);
        // The project is created and loaded on a worker, and every progress message is handed to
        // the main thread.
        const bool success = project->loadProjectWithProgress([=](const XAProgressMessage &message) {
            XADispatchToMain([=] {
                if (isCurrent()) {
                    self->handleLoadProgressMessage(message, *errors, overlayMessage);
                }
            });
        });
        // The outcome is handed over only after loadProjectWithProgress() has returned.
        XADispatchToMain([=] {
            if (isCurrent()) {
                self->finishLoad(project, success, *errors, loaded, completion);
            }
        });
    });
}

void XAProjectWindowController::handleLoadProgressMessage(const XAProgressMessage &message,
                                                          std::vector<std::string> &errors,
                                                          const QString &overlayMessage) {
    switch (message.kind()) {
    // Errors are only collected here; finishLoad() shows them together if the load fails.
    case XAProgressMessageKindError:
        errors.push_back(message.message());
        break;
    case XAProgressMessageKindWarning:
        // Warnings go to the log as they arrive, each on its own line.
        logView_->logMessage(message.message() + "\n", XAColor::yellowColor());
        break;
    case XAProgressMessageKindDebug:
        // A debug message with text becomes the overlay's second line under the loading message.
        // An empty one leaves the previous line in place.
        if (!message.message().empty()) {
            showLoadingUIWithMessage(overlayMessage, QString::fromStdString(message.message()));
        }
        break;
    default:
        break;
    }
}

void XAProjectWindowController::finishLoad(const std::shared_ptr<XAProjectDocument> &project, bool loaded,
                                           const std::vector<std::string> &errors,
                                           const std::function<void()> &loadedBlock,
                                           const std::function<void()> &completion) {
    if (!loaded) {
        // The errors are joined with "; ", so {"a", "b"} reads "a; b", and no errors leave the
        // message empty.
        std::string joined;
        for (const std::string &error : errors) {
            joined += (joined.empty() ? "" : "; ") + error;
        }
        XAAlertPresenter::shared().present(
            {QStringLiteral("Error reading project file: %1").arg(QString::fromStdString(joined)),
             QString(),
             XAAlertStyle::Warning,
             {}},
            nullptr, nullptr);
        // The close button is enabled before close(), because the guard would otherwise refuse the
        // close.
        setCloseButtonEnabled(true);
        hideLoadingUI();
        window()->close();
        return;
    }
    projectState_ = std::make_shared<XAProjectGUIState>();
    projectState_->project = project;
    // The project's hash at load is the baseline that handleApplicationWillBecomeActive() compares
    // with.
    projectState_->lastCheckedProjectHash = project->projectHash();
    projectState_->configuration = std::make_shared<XAConfiguration>(configurationFromProject(*project));
    // A loaded block may replace the configuration just read, as
    // reloadProjectKeepingConfiguration() does. It runs before the window is filled, so the pop-up
    // selection follows it.
    if (loadedBlock) {
        loadedBlock();
    }
    updateUIStateFromProjectState();
    // The baseline is taken from the filled window, so it matches what is shown, including the
    // target and build configuration the pop-ups settled on.
    projectState_->lastLoadedOrSavedConfiguration =
        std::make_shared<XAConfiguration>(configurationRepresentedInTheGUI());
    saveCurrentProjectIntoRecentProjectsList();
    hideLoadingUI();
    setCloseButtonEnabled(true);
    if (completion) {
        completion();
    }
}

XAConfiguration XAProjectWindowController::configurationFromProject(const XAProjectDocument &project) {
    const std::optional<std::string> path = project.primaryTessaryConfigFilePath();
    // A project without a configuration file gets a default configuration.
    if (!path) {
        return XAConfiguration();
    }
    logView_->logMessage("Using configuration file at: " + *path, std::nullopt);
    bool readFailed = false;
    const XAProgressHandler logHandler = logView_->standardProgressHandler();
    XAConfiguration configuration =
        XAConfiguration::configFromFile(path, [&readFailed, logHandler](const XAProgressMessage &message) {
            // readFailed stays true once any message was an error, and every message still goes to
            // the log.
            readFailed = readFailed || message.isError();
            logHandler(message);
        });
    // Any error while reading discards the whole file in favour of the default configuration.
    return readFailed ? XAConfiguration() : configuration;
}

// ---- Filling the window ----

void XAProjectWindowController::updateUIStateFromProjectState() {
    if (!projectState_) {
        return;
    }
    // The pop-ups are filled before the selection, which looks items up by their data.
    fillPopUps();
    selectDeterminedTargetAndBuildConfig();
    // The rule set comes from the configuration, which a loaded block may have replaced.
    projectState_->ruleSet =
        XACheckingOperation::determineRuleSetWithConfiguration(*projectState_->configuration, nullptr);
    updateRuleSelectionUI();
    fillNameFields();
    const std::string xcodeprojPath = projectState_->project->xcodeprojPath();
    window()->setWindowFilePath(QString::fromStdString(xcodeprojPath));
    // Exports default to the folder that contains the project file.
    diagnosticsVC_->setExportFolder(QString::fromStdString(xa_stringByDeletingLastPathComponent(xcodeprojPath)));
    updateProjectIconInUI();
}

void XAProjectWindowController::fillPopUps() {
    const XAProjectDocument &project = *projectState_->project;
    // The blockers keep the pop-ups from emitting signals while they are cleared and refilled, and
    // they lift at the end of the scope.
    const QSignalBlocker targetBlocker(targetPopUpButton_);
    const QSignalBlocker configBlocker(buildConfigPopUpButton_);
    targetPopUpButton_->clear();
    buildConfigPopUpButton_->clear();
    for (const XAProjectTargetItem &target : project.targets()) {
        QString title = QString::fromStdString(target.name);
        // A target's title gets its type description in parentheses when there is one, so target
        // "App" with description "x" reads "App (x)". The item data holds the object ID, which
        // selections match on.
        const std::string description =
            project.typeDescriptionForTarget(target.objectID, target.firstBuildConfigurationName);
        if (!description.empty()) {
            title += QStringLiteral(" (%1)").arg(QString::fromStdString(description));
        }
        targetPopUpButton_->addItem(title, QString::fromStdString(target.objectID));
    }
    for (const std::string &name : project.buildConfigurationNames()) {
        buildConfigPopUpButton_->addItem(QString::fromStdString(name), QString::fromStdString(name));
    }
}

void XAProjectWindowController::selectDeterminedTargetAndBuildConfig() {
    const XAProjectDocument &project = *projectState_->project;
    // The build configuration is determined with the chosen target, which may be empty.
    const std::optional<std::string> targetID = project.determineTargetID(*projectState_->configuration);
    const std::optional<std::string> configName =
        project.determineBuildConfigName(targetID, *projectState_->configuration);
    const QSignalBlocker targetBlocker(targetPopUpButton_);
    const QSignalBlocker configBlocker(buildConfigPopUpButton_);
    // findData() returns -1 for an unknown value, so a determined ID that is not in the list
    // leaves no selection, the same as no ID.
    targetPopUpButton_->setCurrentIndex(targetID ? targetPopUpButton_->findData(QString::fromStdString(*targetID))
                                                 : -1);
    buildConfigPopUpButton_->setCurrentIndex(
        configName ? buildConfigPopUpButton_->findData(QString::fromStdString(*configName)) : -1);
}

void XAProjectWindowController::fillNameFields() {
    const XAProjectDocument &project = *projectState_->project;
    const std::string name = project.projectName();
    // An empty project name shows a placeholder.
    xa_setTitle(projectNameField_, name.empty() ? QStringLiteral("<Unknown project>") : QString::fromStdString(name),
                Qt::white, Qt::black);
    xa_setTitle(projectOrgNameField_, QString::fromStdString(project.organizationName().value_or("")), Qt::lightGray,
                Qt::black);
}

std::optional<XAProjectTargetItem> XAProjectWindowController::targetSelectedInGUI() const {
    // Index -1 means nothing is selected.
    if (!projectState_ || targetPopUpButton_->currentIndex() < 0) {
        return std::nullopt;
    }
    // The selection is matched by object ID against the project's current targets, so an item that
    // no longer names a target yields none.
    const std::string selectedID = targetPopUpButton_->currentData().toString().toStdString();
    for (const XAProjectTargetItem &target : projectState_->project->targets()) {
        if (target.objectID == selectedID) {
            return target;
        }
    }
    return std::nullopt;
}

std::optional<std::string> XAProjectWindowController::buildConfigSelectedInGUI() const {
    if (!projectState_ || buildConfigPopUpButton_->currentIndex() < 0) {
        return std::nullopt;
    }
    const std::string selected = buildConfigPopUpButton_->currentData().toString().toStdString();
    for (const std::string &name : projectState_->project->buildConfigurationNames()) {
        if (name == selected) {
            return name;
        }
    }
    return std::nullopt;
}

XAConfiguration XAProjectWindowController::configurationRepresentedInTheGUI() const {
    // Without a project or configuration the result is a default configuration.
    XAConfiguration configuration;
    if (!projectState_ || !projectState_->configuration) {
        return configuration;
    }
    const XAConfiguration &working = *projectState_->configuration;
    // Main options, rule options and the load path are copied from the working configuration. The
    // target's name, not its object ID, and the build configuration then come from the pop-ups. An
    // empty pop-up leaves its copied value.
    configuration.applyMainOptionValuesFromDictionary(working.mainOptionValuesDictionary());
    configuration.applyRuleOptionValuesFromDictionary(working.ruleOptionValuesDictionary());
    configuration.setOriginalLoadFilePath(working.originalLoadFilePath());
    if (const std::optional<XAProjectTargetItem> target = targetSelectedInGUI()) {
        configuration.setValue(target->name, *XAConfiguration::appOptionWithLongName("target"));
    }
    if (const std::optional<std::string> buildConfig = buildConfigSelectedInGUI()) {
        configuration.setValue(*buildConfig, *XAConfiguration::appOptionWithLongName("buildConfig"));
    }
    return configuration;
}

void XAProjectWindowController::updateRuleSelectionUI() {
    // A rule set of 12 rules, out of 80 public rules, reads "12/80 Rules:"; with no rule set the
    // count is 0.
    const std::size_t selected = projectState_ && projectState_->ruleSet ? projectState_->ruleSet->rules().size() : 0;
    ruleSelectionField_->setText(
        QStringLiteral("%1/%2 Rules:").arg(selected).arg(XARuleRegistry::shared().allPublicRuleShortNames().size()));
}

// Changing either pop-up reloads the icon, which depends on both.
void XAProjectWindowController::targetPopUpButtonValueChanged() { updateProjectIconInUI(); }
void XAProjectWindowController::buildConfigPopUpButtonValueChanged() { updateProjectIconInUI(); }

// ---- The project's icon ----

void XAProjectWindowController::updateProjectIconInUI() {
    if (!projectState_) {
        return;
    }
    // This is read before the icon is computed, so the fade chosen later reflects the view at
    // request time.
    const bool imageWasShown = !shownProjectIcon_.isNull();
    const std::shared_ptr<XAProjectDocument> project = projectState_->project;
    const std::optional<XAProjectTargetItem> target = targetSelectedInGUI();
    const std::optional<std::string> targetID = target ? std::optional(target->objectID) : std::nullopt;
    const std::optional<std::string> buildConfig = buildConfigSelectedInGUI();
    QPointer<XAProjectWindowController> self(this);
    // The icon is computed on a worker and applied on the main thread only while the controller
    // still shows the same project.
    XADispatchToGlobal([=] {
        const QImage icon = project->representativeIconForTarget(targetID, buildConfig);
        XADispatchToMain([=] {
            if (self && self->projectState_ && self->projectState_->project == project) {
                self->fadeInProjectIcon(icon, imageWasShown);
            }
        });
    });
}

void XAProjectWindowController::fadeInProjectIcon(const QImage &icon, bool imageWasShown) {
    // The same image again starts no animation.
    if (icon == shownProjectIcon_) {
        return;
    }
    shownProjectIcon_ = icon;
    ++projectIconFadeCount_;
    // An icon that replaces a shown one fades out and then in, 0.15 seconds each. A first icon
    // skips the fade-out with a duration of 0 and fades in over 0.3 seconds.
    const double duration = imageWasShown ? 0.15 : 0.3;
    auto *fades = new QSequentialAnimationGroup(projectIconImageView_);
    QPropertyAnimation *fadeOut = xa_alphaAnimation(projectIconImageView_, 0.0, imageWasShown ? duration : 0.0);
    QPointer<QLabel> imageView(projectIconImageView_);
    // The pixmap is swapped when the fade-out ends, while the view is invisible, and is scaled to
    // the view's size with its aspect ratio kept. A null image clears it.
    connect(fadeOut, &QAbstractAnimation::finished, this, [imageView, icon] {
        if (imageView) {
            xa_setAlphaValue(imageView, 0.0);
            imageView->setPixmap(icon.isNull() ? QPixmap()
                                               : QPixmap::fromImage(icon).scaled(imageView->size(), Qt::KeepAspectRatio,
                                                                                 Qt::SmoothTransformation));
        }
    });
    fades->addAnimation(fadeOut);
    fades->addAnimation(xa_alphaAnimation(projectIconImageView_, 1.0, duration));
    fades->start(QAbstractAnimation::DeleteWhenStopped);
}

// ---- New rules ----

void XAProjectWindowController::notifyAboutNewRulesIfNeeded() {
    // The notice appears only when the preference asks for it and the project has its own
    // configuration file.
    if (!projectState_ || !xa_notifyAboutNewRulesForEachProject(XAUserDefaults::standard()) ||
        !projectState_->project->hasProjectSpecificTessaryConfigFile()) {
        return;
    }
    const std::vector<std::string> newRules =
        projectState_->project->newRulesToNotifyAboutWithRuleSet(*projectState_->ruleSet);
    if (newRules.empty()) {
        return;
    }
    QStringList lines;
    for (const std::string &shortName : newRules) {
        const XARuleDescriptor *rule = XARuleRegistry::shared().ruleWithShortName(shortName);
        // The registry's rule name is shown where the registry knows the short name, and the short
        // name otherwise.
        lines << QStringLiteral("• %1").arg(QString::fromStdString(rule ? rule->ruleName.plainString() : shortName));
    }
    const QString message = QStringLiteral("The following new rules have not yet been enabled for this project:\n\n%1")
                                .arg(lines.join("\n"));
    // The project is captured, so the answer applies to the project that was asked about.
    std::shared_ptr<XAProjectDocument> project = projectState_->project;
    xa_showInWindow(window(), QStringLiteral("New rules"), message, XAAlertStyle::Informational,
                    {QStringLiteral("Skip"), QStringLiteral("Show"), QStringLiteral("Select All")},
                    [this, newRules, project](const XAAlert &, int response) {
                        if (response == XAAlertDismissedReturn) {
                            return; // closed without an answer: the notice comes again next time
                        }
                        // The response acts on the window only while the same project is still
                        // shown. Any answer except a dismissal still marks the rules as notified
                        // on the project that was asked.
                        if (projectState_ && projectState_->project == project) {
                            handleNewRulesNoticeResponse(response, newRules);
                        }
                        project->markNewRulesNotified();
                    });
}

// "Show" opens the rule selection on the first new rule, listing the rules newer than the number announced before;
// "Select All" selects them all.
void XAProjectWindowController::handleNewRulesNoticeResponse(int response, const std::vector<std::string> &newRules) {
    if (response == XAAlertFirstButtonReturn + 1) {
        // This runs before markNewRulesNotified(), so the query holds the number announced before
        // this notice.
        const std::string query =
            "new_since:" + std::to_string(projectState_->project->lastNotificationRuleIntroOrderNumber());
        const std::string firstRule = newRules.front();
        // A weak reference lets the delayed call do nothing once the controller has gone.
        std::weak_ptr<XAWindowController> weak = weak_from_this();
        // After the notice's sheet has gone.
        XADispatchToMainAfter(kSheetAfterSheetDelaySeconds, [weak, firstRule, query] {
            if (auto self = std::static_pointer_cast<XAProjectWindowController>(weak.lock())) {
                self->configurationController_->configureRulesFocusingOnRuleWithShortName(firstRule, query);
            }
        });
        return;
    }
    // "Skip", the first button, changes nothing here.
    if (response != XAAlertFirstButtonReturn + 2) {
        return;
    }
    XAConfiguration &configuration = *projectState_->configuration;
    // The new rules are appended to those already configured, and the rule set and its count are
    // rebuilt from the result. The configuration changes in memory only.
    std::vector<std::string> rules = configuration.ruleShortNames();
    rules.insert(rules.end(), newRules.begin(), newRules.end());
    configuration.setValue(XAOptionValue::stringArray(rules), *XAConfiguration::appOptionWithLongName("rules"));
    projectState_->ruleSet = XACheckingOperation::determineRuleSetWithConfiguration(configuration, nullptr);
    updateRuleSelectionUI();
}

// ---- Reset and recent projects ----

void XAProjectWindowController::resetProject() {
    // A check of the project being put away would go on unseen, with its child processes.
    if (projectState_ && projectState_->checkingOperation && projectState_->checkingOperation->isRunning()) {
        projectState_->checkingOperation->cancel();
    }
    // Dropping the state removes the project and its run from the window, and each view below
    // returns to its empty state.
    projectState_.reset();
    diagnosticsVC_->clearPresentedDiagnostics();
    showOperationLogView();
    projectNameField_->setText(QString());
    projectOrgNameField_->setText(QString());
    shownProjectIcon_ = QImage();
    projectIconImageView_->setPixmap(QPixmap());
    window()->setWindowFilePath(QString());
    resetProgressUI();
    clearCheckingLog();
    updateLogBadgeNumber(0, XALogBadgeTypeErrors);
    updateLogBadgeNumber(0, XALogBadgeTypeWarnings);
}

// The log view keeps lines that are still queued through a clear; they belong to what is being cleared, so they are
// appended first and go with the rest.
void XAProjectWindowController::clearCheckingLog() {
    logView_->flushQueuedMessages();
    logView_->clearLog();
}

void XAProjectWindowController::saveCurrentProjectIntoRecentProjectsList() {
    if (!projectState_) {
        return;
    }
    // A project whose icon has not arrived yet is listed with its default icon.
    const QImage icon = shownProjectIcon_.isNull() ? projectState_->project->defaultProjectIcon() : shownProjectIcon_;
    recentProjects_->addProjectWithPath(projectState_->project->xcodeprojPath(), icon);
}

// Index 1 is the diagnostics tab and index 0 the log, in the order createTabViewItems() adds them.
void XAProjectWindowController::showDiagnosticsView() { tabView_->selectTabViewItemAtIndex(1); }
void XAProjectWindowController::showOperationLogView() { tabView_->selectTabViewItemAtIndex(0); }
