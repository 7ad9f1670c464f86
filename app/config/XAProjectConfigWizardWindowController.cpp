/*
 * Runs the two-question project configuration sheet and turns its answers into configuration
 * values. The constructor stores default selections, either from a base configuration or derived
 * from the project. windowDidLoad builds the controls and then starts a workspace search on a
 * global queue. Each background reply returns to the main queue through a weak pointer, fills a
 * pop-up and triggers the next step: workspaces lead to a scheme listing, which comes from a
 * per-path cache or the shared lister. updateControlStates enables controls and Save from the
 * current selection, and modifyConfigurationBasedOnUserChoices writes the choices into a
 * configuration.
 */
#include "app/config/XAProjectConfigWizardWindowController.h"

#include "app/controls/XAFilePanels.h"
#include "app/controls/XAProgressIndicator.h"
#include "app/controls/XAQtConversions.h"
#include "app/controls/XARichText.h"
#include "app/shell/XADispatch.h"
#include "app/shell/XANotificationCenter.h"
#include "app/shell/XAWindow.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "project/XAProject.h"
#include "project/XAWorkspace.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Fixed width of the sheet; it also sizes the button bar: 560 - 2 * 20 = 520 wide.
constexpr int kWindowWidth = 560;
constexpr int kMargin = 20;
// The save button is centred in this height: a button 30 high sits at y = (44 - 30) / 2 = 7.
constexpr int kButtonBarHeight = 44;
// Save is never narrower than this, even when its own text would fit in less.
constexpr int kSaveButtonMinimumWidth = 110;
// Found and browsed items keep their workspace path here; insertItem's user data lands in
// Qt::UserRole, so the path is readable under this role.
constexpr int kWorkspaceRole = Qt::UserRole;
// Separates the browsed workspace's item (UserSpecifiedWorkspaceTag) from found items, which carry
// tag 0.
constexpr int kTagRole = Qt::UserRole + 1;

// Default lister, put back whenever setShared receives null.
class XAXcodebuildSchemeLister : public XAWorkspaceSchemeLister {
public:
    std::vector<std::string> schemeNamesOfWorkspace(const XAWorkspace &workspace,
                                                    const XAProgressHandler &progress) override {
        // Works on a copy because the parameter is const; the names gathered into the copy are
        // returned by value.
        XAWorkspace copy = workspace;
        copy.gatherSchemeNamesWithProgress(progress);
        return copy.schemeNames();
    }
};

// Workers keep the lister they started with, even when it is replaced meanwhile.
std::shared_ptr<XAWorkspaceSchemeLister> &sharedSchemeLister() {
    // Created once on first use; returning the pointer by reference lets setShared replace it in
    // place.
    static std::shared_ptr<XAWorkspaceSchemeLister> lister = std::make_shared<XAXcodebuildSchemeLister>();
    return lister;
}

// The log level of a line shown without colour.
constexpr int kPlainLogLevel = 2;

// Posts a reading message of a worker to the application's log window, never to the terminal: an error at the error
// level as "<errorPrefix><message>", a note (a workspace member not on disk, as before `pod install`) plainly as
// "Note: <message>"; other messages are dropped.
void postReadingMessage(const std::string &errorPrefix, const XAProgressMessage &message) {
    // Errors are logged whatever their kind; only a non-error info message becomes a note.
    if (message.isError()) {
        XAPostLogMessage(XALogLevelError, errorPrefix + message.message());
    } else if (message.kind() == XAProgressMessageKindInfo) {
        XAPostLogMessage(kPlainLogLevel, "Note: " + message.message());
    }
}

// The prefix is captured by value, so the handler can outlive the caller's string on another
// thread.
XAProgressHandler readingLogger(std::string errorPrefix) {
    return [errorPrefix](const XAProgressMessage &message) { postReadingMessage(errorPrefix, message); };
}

// Prefix for the search messages held back until the workspace box is checked.
constexpr const char *kWorkspaceSearchErrorPrefix = "Error: ";

// Returns true if any component ends in ".xcodeproj". For example,
// "/p/App.xcodeproj/project.xcworkspace" is true, while "/p/App.xcworkspace" is false. The test is
// case-sensitive.
bool pathHasProjectBundleComponent(const std::string &path) {
    for (const std::string &component : xa_pathComponents(path)) {
        if (component.ends_with(".xcodeproj")) {
            return true;
        }
    }
    return false;
}

// A wrapped explanation one point smaller than its parent's font. It is indented 22 pixels,
// matching the grid's left margin, so texts line up under the check boxes.
QLabel *infoLabel(QWidget *parent) {
    auto *label = xa_plainLabel(QString(), parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() - 1);
    label->setFont(font);
    label->setContentsMargins(22, 0, 0, 6);
    return label;
}

// Hidden until started. Retaining its size when hidden keeps its grid column reserved, so showing
// it does not shift the pop-ups.
XAProgressIndicator *spinner(QWidget *parent) {
    auto *indicator = new XAProgressIndicator(parent);
    indicator->setIndeterminate(true);
    indicator->setFixedSize(48, 8);
    QSizePolicy policy = indicator->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    indicator->setSizePolicy(policy);
    indicator->hide();
    return indicator;
}

// A spinner shows only while it spins.
void setSpinning(XAProgressIndicator *indicator, bool spinning) {
    // Visibility follows the animation, so a stopped spinner takes no visible space but keeps its
    // cell.
    if (spinning) {
        indicator->startAnimation();
    } else {
        indicator->stopAnimation();
    }
    indicator->setVisible(spinning);
}

} // namespace

// The reference is to whatever lister the static currently holds. After setShared replaces it, the
// static no longer owns the old one.
XAWorkspaceSchemeLister &XAWorkspaceSchemeLister::shared() { return *sharedSchemeLister(); }

void XAWorkspaceSchemeLister::setShared(std::shared_ptr<XAWorkspaceSchemeLister> lister) {
    // The static therefore never holds null, and every later shared() call can dereference it.
    sharedSchemeLister() = lister ? std::move(lister) : std::make_shared<XAXcodebuildSchemeLister>();
}

// ---- Defaults ----

XAProjectConfigWizardWindowController::XAProjectConfigWizardWindowController(std::shared_ptr<XAProject> project,
                                                                             const XAConfiguration *configuration)
    : project_(std::move(project)), wasInitializedWithBaseConfiguration_(configuration != nullptr) {
    // A base configuration supplies all three defaults. Without one, only a pod workspace path can
    // be preselected.
    if (configuration) {
        storeDefaultSelectionsFromConfiguration(*configuration);
    } else {
        determineAndStoreDefaultSelections();
    }
}

XAProjectConfigWizardWindowController::~XAProjectConfigWizardWindowController() = default;

void XAProjectConfigWizardWindowController::storeDefaultSelectionsFromConfiguration(
    const XAConfiguration &configuration) {
    defaultSelectionPerformFullBuild_ = configuration.performFullBuild();
    // The wizard writes the workspace relative to the project's folder; read back, it is resolved the same way, so
    // that a saved workspace is preselected again.
    std::optional<std::string> workspace = configuration.associatedWorkspacePath();
    // A relative workspace is resolved against the project's folder, the same way it was written.
    // For example, with project /p/App.xcodeproj and value "App.xcworkspace", the result is
    // /p/App.xcworkspace. Without a project, the relative path is kept as is.
    if (workspace && !xa_isAbsolutePath(*workspace) && project_) {
        workspace = xa_stringByAppendingPathComponent(xa_stringByDeletingLastPathComponent(project_->xcodeprojPath()),
                                                      *workspace);
    }
    // Standardized, because workspacesFound compares it with standardized item paths. An empty
    // string means no default workspace.
    defaultSelectionWorkspacePath_ = workspace ? xa_stringByStandardizingPath(*workspace) : std::string();
    // An absent scheme becomes the empty string, which schemesListed matches only against an empty
    // scheme name.
    defaultSelectionSchemeName_ = configuration.associatedWorkspaceSchemeName().value_or("");
}

void XAProjectConfigWizardWindowController::determineAndStoreDefaultSelections() {
    // Without a base configuration, defaultSelectionSchemeName_ and
    // defaultSelectionPerformFullBuild_ keep whatever values they were initialised with.
    if (project_ && project_->usesCocoaPods()) {
        const std::optional<std::string> workspace = project_->cocoaPodsWorkspacePath();
        defaultSelectionWorkspacePath_ = workspace ? xa_stringByStandardizingPath(*workspace) : std::string();
    }
}

// Relies on the controller being owned by a shared_ptr. Otherwise weak_from_this is empty, the
// lock yields null, and every asynchronous reply below is dropped.
std::weak_ptr<XAProjectConfigWizardWindowController> XAProjectConfigWizardWindowController::weakSelf() {
    return std::static_pointer_cast<XAProjectConfigWizardWindowController>(weak_from_this().lock());
}

// ---- Window ----

void XAProjectConfigWizardWindowController::windowDidLoad() {
    // The labels must exist before their texts are set, and the save button must be placed before
    // the cancel button is placed against it. setInitialControlStates comes last because it reads
    // the stored defaults into the controls.
    XAWindowController::windowDidLoad();
    buildControls();
    codeGeneratedInfoField_->setText(
        QStringLiteral("Or the successful interpretation of this project's source code otherwise depends on something "
                       "that happens during the build process.\n\nChecking this will enable the “%1” option.")
            .arg(QString::fromStdString(XAConfiguration::descriptionForAppOption(XAConfiguration::kFullBuild))));
    workspaceInfoField_->setText(
        QStringLiteral("In other words, it cannot be built independently.\n\nChecking this will add values for the "
                       "“%1” and “%2” options.")
            .arg(QString::fromStdString(XAConfiguration::descriptionForAppOption(XAConfiguration::kWorkspace)),
                 QString::fromStdString(XAConfiguration::descriptionForAppOption(XAConfiguration::kScheme))));
    // Without a base configuration, dismissing the sheet means taking the default configuration.
    cancelButton_->setText(wasInitializedWithBaseConfiguration_ ? QStringLiteral("Cancel")
                                                                : QStringLiteral("Use Default Configuration"));
    placeCancelButton();
    setInitialControlStates();
}

void XAProjectConfigWizardWindowController::buildControls() {
    XAWindow *ownWindow = window();
    ownWindow->setWindowTitle(QStringLiteral("Project Configuration"));
    // The sheet's width never changes; showWorkspaceNote changes only its height.
    ownWindow->setFixedWidth(kWindowWidth);
    QWidget *content = ownWindow->contentView();
    auto *layout = new QVBoxLayout(content);
    // There is no bottom margin because the button bar supplies the space below the controls.
    layout->setContentsMargins(kMargin, kMargin, kMargin, 0);

    headingField_ = xa_plainLabel(QStringLiteral("Please answer two questions about this project"), content);
    QFont heading = headingField_->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() + 2);
    headingField_->setFont(heading);
    layout->addWidget(headingField_);
    layout->addSpacing(10);

    codeGeneratedCheckBox_ = new QCheckBox(QStringLiteral("This project's build generates source code"), content);
    codeGeneratedInfoField_ = infoLabel(content);
    workspaceCheckBox_ =
        new QCheckBox(QStringLiteral("This project can only be built as part of a workspace"), content);
    workspaceInfoField_ = infoLabel(content);
    for (QWidget *widget : std::initializer_list<QWidget *>{codeGeneratedCheckBox_, codeGeneratedInfoField_,
                                                            workspaceCheckBox_, workspaceInfoField_}) {
        layout->addWidget(widget);
    }

    // Same 22-pixel indent as the info labels, so the pop-ups sit under the workspace check box's
    // text.
    auto *grid = new QGridLayout;
    grid->setContentsMargins(22, 0, 0, 0);
    workspacePopUpButtonLabel_ = xa_plainLabel(QStringLiteral("Workspace:"), content);
    workspacePopUpButton_ = new QComboBox(content);
    workspaceBrowseButton_ = new QPushButton(QStringLiteral("Browse…"), content);
    workspaceLoadingProgressIndicator_ = spinner(content);
    schemeLabelField_ = xa_plainLabel(QStringLiteral("Scheme:"), content);
    schemePopUpButton_ = new QComboBox(content);
    schemeLoadingProgressIndicator_ = spinner(content);
    // Widths come from a 24-character minimum rather than from the items, so long workspace or
    // scheme names do not change the layout.
    for (QComboBox *popUp : {workspacePopUpButton_.data(), schemePopUpButton_.data()}) {
        popUp->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        popUp->setMinimumContentsLength(24);
    }
    grid->addWidget(workspacePopUpButtonLabel_, 0, 0);
    grid->addWidget(workspacePopUpButton_, 0, 1);
    grid->addWidget(workspaceBrowseButton_, 0, 2);
    grid->addWidget(workspaceLoadingProgressIndicator_, 0, 3);
    grid->addWidget(schemeLabelField_, 1, 0);
    grid->addWidget(schemePopUpButton_, 1, 1);
    grid->addWidget(schemeLoadingProgressIndicator_, 1, 3);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    // The note stays hidden until showWorkspaceNote gives it text. It is selectable so a path in
    // it can be copied.
    workspaceNoteField_ = infoLabel(content);
    workspaceNoteField_->setContentsMargins(22, 6, 0, 0);
    workspaceNoteField_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    workspaceNoteField_->hide();
    layout->addWidget(workspaceNoteField_);
    // The stretch keeps the button bar at the bottom however tall the sheet grows.
    layout->addStretch();

    // The buttons are placed by hand: the cancel button's frame follows the save button's.
    auto *buttonBar = new QWidget(content);
    // 560 - 40 = 520 wide, so the bar spans exactly the space inside the side margins.
    buttonBar->setFixedSize(kWindowWidth - 2 * kMargin, kButtonBarHeight);
    saveButton_ = new QPushButton(QStringLiteral("Save"), buttonBar);
    saveButton_->setDefault(true);
    cancelButton_ = new QPushButton(buttonBar);
    // For example, a sizeHint width of 80 gives 110, and one of 130 gives 130.
    const int saveWidth = std::max(kSaveButtonMinimumWidth, saveButton_->sizeHint().width());
    const int buttonHeight = saveButton_->sizeHint().height();
    // Right-aligned in the bar: x = 520 - saveWidth, so 410 for a 110-wide button.
    saveButton_->setGeometry(buttonBar->width() - saveWidth, (kButtonBarHeight - buttonHeight) / 2, saveWidth,
                             buttonHeight);
    layout->addWidget(buttonBar);

    // clicked fires only on user clicks, not on setChecked. This is why
    // browsedProjectHasNoWorkspace calls workspaceCheckBoxChanged itself after unchecking.
    connect(codeGeneratedCheckBox_, &QCheckBox::clicked, this, [this] { codeGeneratedCheckBoxChanged(); });
    connect(workspaceCheckBox_, &QCheckBox::clicked, this, [this] { workspaceCheckBoxChanged(); });
    // activated fires only on a user choice, not on setCurrentIndex. Code that selects an item
    // calls workspacePopUpButtonChanged explicitly.
    connect(workspacePopUpButton_, &QComboBox::activated, this, [this] { workspacePopUpButtonChanged(); });
    connect(schemePopUpButton_, &QComboBox::activated, this, [this] { schemePopUpButtonChanged(); });
    connect(workspaceBrowseButton_, &QPushButton::clicked, this, [this] { browseOtherWorkspace(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelAndUseDefaultConfig(); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { saveConfigurationAndDismiss(); });
}

// Places Cancel to the left of Save, separated by CancelButtonSpacing, at the same y and height.
// Its width equals Save's with a base configuration; otherwise it uses
// CancelButtonWidthWithoutBaseConfiguration.
void XAProjectConfigWizardWindowController::placeCancelButton() {
    const QRect save = saveButton_->geometry();
    const int width =
        wasInitializedWithBaseConfiguration_ ? save.width() : int(CancelButtonWidthWithoutBaseConfiguration);
    cancelButton_->setGeometry(save.x() - CancelButtonSpacing - width, save.y(), width, save.height());
}

void XAProjectConfigWizardWindowController::setInitialControlStates() {
    // The completion runs on the main queue after workspacesFound, so schemes are listed for the
    // preselected workspace even when the box starts unchecked.
    populateWorkspacesPopUpButtonWithCompletionHandler([this] { populateSchemesPopUpButtonForSelectedWorkspace(); });
    // The boxes are set while the search is still running. The workspace box is checked exactly
    // when a default workspace path exists.
    codeGeneratedCheckBox_->setChecked(defaultSelectionPerformFullBuild_);
    workspaceCheckBox_->setChecked(!defaultSelectionWorkspacePath_.empty());
    updateControlStates();
}

// ---- Control states ----

void XAProjectConfigWizardWindowController::updateControlStates() {
    // Until the search has answered, the workspace controls stay disabled even with the box
    // checked.
    const bool workspaceActive = workspaceCheckBox_->isChecked() && workspacesLoaded_;
    workspacePopUpButtonLabel_->setEnabled(workspaceActive);
    workspacePopUpButton_->setEnabled(workspaceActive);
    workspaceBrowseButton_->setEnabled(workspaceActive);
    // A scheme can be chosen only once a listed workspace is selected.
    const bool schemeActive = workspaceActive && selectedWorkspace() != nullptr;
    schemePopUpButton_->setEnabled(schemeActive);
    schemeLabelField_->setEnabled(schemeActive);
    validateFormAndUpdateSubmitButtonState();
}

void XAProjectConfigWizardWindowController::validateFormAndUpdateSubmitButtonState() {
    // With the box off, no workspace or scheme is needed, so Save is always enabled. With it on,
    // both must be selected.
    if (!workspaceCheckBox_->isChecked()) {
        saveButton_->setEnabled(true);
        return;
    }
    saveButton_->setEnabled(selectedWorkspace() != nullptr && selectedSchemeName().has_value());
}

std::shared_ptr<XAWorkspace> XAProjectConfigWizardWindowController::selectedWorkspace() const {
    // Covers a destroyed pop-up (QPointer) and an empty pop-up alike.
    if (!workspacePopUpButton_ || workspacePopUpButton_->currentIndex() < 0) {
        return nullptr;
    }
    // A selected item whose path is not in workspacesByPath_ counts as no workspace.
    const std::string path = workspacePopUpButton_->currentData(kWorkspaceRole).toString().toStdString();
    const auto found = workspacesByPath_.find(path);
    return found != workspacesByPath_.end() ? found->second : nullptr;
}

std::optional<std::string> XAProjectConfigWizardWindowController::selectedSchemeName() const {
    if (!schemePopUpButton_ || schemePopUpButton_->currentIndex() < 0) {
        return std::nullopt;
    }
    // Each scheme item carries its own name as data; an item without data counts as no scheme.
    const QVariant name = schemePopUpButton_->currentData();
    return name.isValid() ? std::optional<std::string>(name.toString().toStdString()) : std::nullopt;
}

// ---- Actions ----

void XAProjectConfigWizardWindowController::codeGeneratedCheckBoxChanged() { updateControlStates(); }

// Listing schemes clears any note first. Search messages held back while the box was off are
// logged now that it may be on.
void XAProjectConfigWizardWindowController::workspaceCheckBoxChanged() {
    updateControlStates();
    populateSchemesPopUpButtonForSelectedWorkspace();
    logWorkspaceSearchMessagesIfAWorkspaceIsWanted();
}

void XAProjectConfigWizardWindowController::workspacePopUpButtonChanged() {
    updateControlStates();
    populateSchemesPopUpButtonForSelectedWorkspace();
}

void XAProjectConfigWizardWindowController::schemePopUpButtonChanged() { updateControlStates(); }

// ---- Workspaces ----

void XAProjectConfigWizardWindowController::addWorkspaceItem(const std::shared_ptr<XAWorkspace> &workspace, int index,
                                                             int tag) {
    // The path is both the map key and the item's data. A second workspace with the same path
    // replaces the map entry but still adds another item.
    const QString path = QString::fromStdString(workspace->xcworkspacePath());
    workspacesByPath_[workspace->xcworkspacePath()] = workspace;
    workspacePopUpButton_->insertItem(index, QString::fromStdString(workspace->workspaceName()), path);
    workspacePopUpButton_->setItemData(index, tag, kTagRole);
    workspacePopUpButton_->setItemData(index, XAPlainTextToolTip(path), Qt::ToolTipRole);
}

void XAProjectConfigWizardWindowController::updateUserSpecifiedWorkspaceInPopUpButton() {
    // Goes backwards so removing an item does not shift indices not yet visited.
    for (int index = workspacePopUpButton_->count() - 1; index >= 0; --index) {
        if (workspacePopUpButton_->itemData(index, kTagRole).toInt() == UserSpecifiedWorkspaceTag) {
            workspacePopUpButton_->removeItem(index);
        }
    }
    // Only one browsed workspace is kept, and it always sits at index 0.
    if (userSpecifiedWorkspace_) {
        addWorkspaceItem(userSpecifiedWorkspace_, 0, UserSpecifiedWorkspaceTag);
    }
}

void XAProjectConfigWizardWindowController::populateWorkspacesPopUpButtonWithCompletionHandler(
    std::function<void()> completion) {
    // Clearing drops every item, and the browsed workspace is re-inserted first. workspacesByPath_
    // is not cleared, so earlier entries stay findable.
    workspacePopUpButton_->clear();
    updateUserSpecifiedWorkspaceInPopUpButton();
    setSpinning(workspaceLoadingProgressIndicator_, true);
    // The worker gets only a weak pointer and its own copy of the project pointer, so it touches
    // no controller member off the main queue.
    std::weak_ptr<XAProjectConfigWizardWindowController> weak = weakSelf();
    std::shared_ptr<XAProject> project = project_;
    XADispatchToGlobal([weak, project, completion] {
        std::vector<std::shared_ptr<XAWorkspace>> kept;
        std::vector<XAProgressMessage> messages; // the search reads on this one thread
        if (project) {
            for (std::shared_ptr<XAWorkspace> &workspace : project->relatedWorkspacesWithProgress(
                     [&messages](const XAProgressMessage &message) { messages.push_back(message); })) {
                // Drops workspaces inside a project bundle, such as a project's inner workspace.
                if (!pathHasProjectBundleComponent(workspace->xcworkspacePath())) {
                    kept.push_back(std::move(workspace));
                }
            }
        }
        // Results are captured by value for the hop to the main queue.
        XADispatchToMain([weak, kept, messages, completion] {
            std::shared_ptr<XAProjectConfigWizardWindowController> self = weak.lock();
            // If the controller is gone or hasControls() fails, the results and messages are
            // discarded.
            if (self && self->hasControls()) {
                // Messages are appended, not logged.
                // logWorkspaceSearchMessagesIfAWorkspaceIsWanted decides when they reach the log.
                self->workspaceSearchMessages_.insert(self->workspaceSearchMessages_.end(), messages.begin(),
                                                      messages.end());
                self->workspacesFound(kept, completion);
            }
        });
    });
}

// The search reads every workspace near the project, whether or not the project is built through one. What it found
// wrong with them matters only to a user who wants a workspace: with the box off nothing is logged; once it is on,
// the messages are logged once.
void XAProjectConfigWizardWindowController::logWorkspaceSearchMessagesIfAWorkspaceIsWanted() {
    if (!workspaceCheckBox_->isChecked()) {
        return;
    }
    for (const XAProgressMessage &message : workspaceSearchMessages_) {
        postReadingMessage(kWorkspaceSearchErrorPrefix, message);
    }
    workspaceSearchMessages_.clear();
}

void XAProjectConfigWizardWindowController::workspacesFound(const std::vector<std::shared_ptr<XAWorkspace>> &workspaces,
                                                            std::function<void()> completion) {
    // This flag lets updateControlStates enable the workspace controls.
    workspacesLoaded_ = true;
    int selection = -1;
    // Found items are appended after the browsed item, with tag 0.
    for (const std::shared_ptr<XAWorkspace> &workspace : workspaces) {
        const int index = workspacePopUpButton_->count();
        addWorkspaceItem(workspace, index, 0);
        const bool pathMatches =
            xa_stringByStandardizingPath(workspace->xcworkspacePath()) == defaultSelectionWorkspacePath_;
        // The last match wins, and a name equal to the project's counts like the default path. For
        // example, if item 1 matches the path and item 2 the project name, item 2 is selected.
        if (pathMatches || (project_ && workspace->workspaceName() == project_->projectName())) {
            selection = index;
        }
    }
    if (selection >= 0) {
        workspacePopUpButton_->setCurrentIndex(selection);
        // With the box unchecked, schemes are left to the caller's completion.
        if (workspaceCheckBox_->isChecked()) {
            populateSchemesPopUpButtonForSelectedWorkspace();
        }
    }
    updateControlStates();
    // The spinner stops before the held-back messages are logged, and the completion runs last.
    setSpinning(workspaceLoadingProgressIndicator_, false);
    logWorkspaceSearchMessagesIfAWorkspaceIsWanted();
    if (completion) {
        completion();
    }
}

// ---- Schemes ----

void XAProjectConfigWizardWindowController::populateSchemesPopUpButtonForSelectedWorkspace() {
    // Clearing the note and the list first means Save stays disabled while the box is on and a
    // listing is pending.
    showWorkspaceNote(QString());
    schemePopUpButton_->clear();
    updateControlStates();
    std::shared_ptr<XAWorkspace> workspace = selectedWorkspace();
    // With no workspace, the spinner is never started, so no reply is needed to stop it.
    if (!workspace) {
        return;
    }
    setSpinning(schemeLoadingProgressIndicator_, true);
    std::weak_ptr<XAProjectConfigWizardWindowController> weak = weakSelf();
    // The per-path cache comes first, then names the workspace already holds. Even known names go
    // through the main queue, so schemesListed always runs after this function returns, as in the
    // background case.
    const auto known = schemeNamesByWorkspacePath_.find(workspace->xcworkspacePath());
    if (known != schemeNamesByWorkspacePath_.end() || !workspace->schemeNames().empty()) {
        const std::vector<std::string> names =
            known != schemeNamesByWorkspacePath_.end() ? known->second : workspace->schemeNames();
        XADispatchToMain([weak, workspace, names] {
            std::shared_ptr<XAProjectConfigWizardWindowController> self = weak.lock();
            if (self && self->hasControls()) {
                self->schemesListed(workspace, names);
            }
        });
        return;
    }
    // The worker keeps this lister, so a setShared call during the listing does not affect it.
    std::shared_ptr<XAWorkspaceSchemeLister> lister = sharedSchemeLister();
    XADispatchToGlobal([weak, workspace, lister] {
        // Errors name the workspace, for example "Error gathering workspace 'App' scheme names:
        // ...".
        const std::string prefix = "Error gathering workspace '" + workspace->workspaceName() + "' scheme names: ";
        const std::vector<std::string> names = lister->schemeNamesOfWorkspace(*workspace, readingLogger(prefix));
        XADispatchToMain([weak, workspace, names] {
            std::shared_ptr<XAProjectConfigWizardWindowController> self = weak.lock();
            if (self && self->hasControls()) {
                self->schemesListed(workspace, names);
            }
        });
    });
}

void XAProjectConfigWizardWindowController::schemesListed(const std::shared_ptr<XAWorkspace> &workspace,
                                                          const std::vector<std::string> &schemeNames) {
    // Path comparison detects a reply for a workspace that is no longer selected. Such a reply
    // changes nothing, including the spinner.
    std::shared_ptr<XAWorkspace> selected = selectedWorkspace();
    if (!selected || selected->xcworkspacePath() != workspace->xcworkspacePath()) {
        return; // a newer listing is on its way and owns the spinner
    }
    // Empty results are not cached, so selecting the workspace again retries the listing.
    if (!schemeNames.empty()) {
        schemeNamesByWorkspacePath_[workspace->xcworkspacePath()] = schemeNames;
    }
    schemePopUpButton_->clear();
    int selection = -1;
    for (const std::string &name : schemeNames) {
        schemePopUpButton_->addItem(QString::fromStdString(name), QString::fromStdString(name));
        // The last match wins: either the default scheme name or a scheme named like the
        // workspace.
        if (name == defaultSelectionSchemeName_ || name == workspace->workspaceName()) {
            selection = schemePopUpButton_->count() - 1;
        }
    }
    if (selection >= 0) {
        schemePopUpButton_->setCurrentIndex(selection);
    }
    if (schemeNames.empty() && workspaceCheckBox_->isChecked()) { // only a wanted workspace needs a scheme
        showWorkspaceNote(QStringLiteral("No scheme could be listed for the workspace “%1” at %2, so it cannot be "
                                         "chosen. Errors, if any, are in the Checking log.")
                              .arg(QString::fromStdString(workspace->workspaceName()),
                                   QString::fromStdString(workspace->xcworkspacePath())));
    }
    updateControlStates();
    setSpinning(schemeLoadingProgressIndicator_, false);
}

// An empty note hides the field; adjustSize then lets the sheet shrink back.
void XAProjectConfigWizardWindowController::showWorkspaceNote(const QString &note) {
    workspaceNoteField_->setText(note);
    workspaceNoteField_->setVisible(!note.isEmpty());
    // The sheet grows to show the whole note, and shrinks back without one.
    workspaceNoteField_->window()->adjustSize();
}

// ---- Browsing ----

void XAProjectConfigWizardWindowController::browseOtherWorkspace() {
    // An open panel for a single bundle file, either a project or a workspace, with no folder
    // creation.
    XAFilePanelRequest request;
    request.kind = XAFilePanelRequest::Kind::Open;
    request.title = QStringLiteral("Choose Workspace");
    request.message = QStringLiteral("Please select an Xcode workspace or project. In the case of the latter, the "
                                     "project’s default inner workspace will be automatically selected.");
    request.allowedExtensions = {QStringLiteral("xcodeproj"), QStringLiteral("xcworkspace")};
    request.canChooseFiles = true;
    request.canChooseDirectories = false;
    request.choosesBundles = true;
    request.canCreateDirectories = false;
    // Starts in the project's folder when there is a project.
    if (project_) {
        request.directory = QString::fromStdString(xa_stringByDeletingLastPathComponent(project_->xcodeprojPath()));
    }
    std::shared_ptr<XAFilePanel> panel = XAFilePanelFactory::shared().makePanel();
    std::weak_ptr<XAProjectConfigWizardWindowController> weak = weakSelf();
    // The panel captures itself, staying alive until it answers. A cancelled panel passes no path,
    // and nothing changes.
    panel->begin(request, nullptr, [weak, panel](const std::optional<std::string> &path) {
        std::shared_ptr<XAProjectConfigWizardWindowController> self = weak.lock();
        if (self && path) {
            self->browsedPathChosen(*path);
        }
    });
}

void XAProjectConfigWizardWindowController::browsedPathChosen(const std::string &chosenPath) {
    // Standardized so it compares equal to the standardized item paths below.
    std::string path = xa_stringByStandardizingPath(chosenPath);
    // A chosen project stands for its inner workspace. For example, /p/App.xcodeproj becomes
    // /p/App.xcodeproj/project.xcworkspace. The extension test is lenient.
    if (xa_isEqualToStringLenient(xa_pathExtension(path), "xcodeproj")) {
        const std::string xcodeprojPath = path;
        path = xa_stringByAppendingPathComponent(path, "project.xcworkspace");
        if (!xa_pathIsDirectory(path)) {
            browsedProjectHasNoWorkspace(xcodeprojPath, path);
            return;
        }
    }
    // An already listed workspace is selected instead of being read again.
    for (int index = 0; index < workspacePopUpButton_->count(); ++index) {
        const std::string itemPath = workspacePopUpButton_->itemData(index, kWorkspaceRole).toString().toStdString();
        if (xa_stringByStandardizingPath(itemPath) == path) {
            workspacePopUpButton_->setCurrentIndex(index);
            workspacePopUpButtonChanged();
            return;
        }
    }
    std::weak_ptr<XAProjectConfigWizardWindowController> weak = weakSelf();
    // The workspace data is read off the main queue, and errors go to the log with their prefix.
    XADispatchToGlobal([weak, path] {
        auto workspace = std::make_shared<XAWorkspace>(path);
        workspace->readWorkspaceDataWithProgress(readingLogger("Error reading workspace data: "));
        XADispatchToMain([weak, workspace] {
            std::shared_ptr<XAProjectConfigWizardWindowController> self = weak.lock();
            if (!self || !self->hasControls()) {
                return;
            }
            // Replaces any earlier browsed workspace.
            self->userSpecifiedWorkspace_ = workspace;
            self->updateUserSpecifiedWorkspaceInPopUpButton();
            // Index 0, because updateUserSpecifiedWorkspaceInPopUpButton inserts the browsed item
            // first.
            self->workspacePopUpButton_->setCurrentIndex(0);
            self->workspacePopUpButtonChanged();
        });
    });
}

// A project without its inner workspace on disk offers no scheme. The wizard's own project then needs no workspace at
// all: it is built on its own, which is what the unchecked workspace box means. Another project cannot be built
// through, so the selection stays and the sheet says why.
void XAProjectConfigWizardWindowController::browsedProjectHasNoWorkspace(const std::string &xcodeprojPath,
                                                                         const std::string &workspacePath) {
    const QString project = QString::fromStdString(xcodeprojPath);
    // Both sides are standardized, since xcodeprojPath comes from browsedPathChosen's standardized
    // path.
    const bool ownProject = project_ && xa_stringByStandardizingPath(project_->xcodeprojPath()) == xcodeprojPath;
    if (ownProject) {
        // setChecked does not emit clicked, so the handler is called here. The note comes after it
        // because the handler's scheme listing clears any note.
        workspaceCheckBox_->setChecked(false);
        workspaceCheckBoxChanged();
        showWorkspaceNote(QStringLiteral("The project %1 has no workspace of its own on disk, so it is built on its "
                                         "own: no workspace is needed.")
                              .arg(project));
        return;
    }
    // The pop-up selection is left as it was; only the note changes.
    showWorkspaceNote(QStringLiteral("The project %1 has no workspace on disk (no “%2” inside it), so it has no scheme "
                                     "to choose. Choose a workspace (.xcworkspace) instead.")
                          .arg(project, QString::fromStdString(xa_lastPathComponent(workspacePath))));
}

// ---- Answers ----

void XAProjectConfigWizardWindowController::modifyConfigurationBasedOnUserChoices(
    XAConfiguration &configuration) const {
    const XAConfigurationOption &fullBuild = *XAConfiguration::appOptionWithLongName(XAConfiguration::kFullBuild);
    // An unchecked box writes false only over a base configuration, so a fresh configuration gets
    // no full-build value at all.
    if (codeGeneratedCheckBox_->isChecked()) {
        configuration.setValue(XAOptionValue(true), fullBuild);
    } else if (wasInitializedWithBaseConfiguration_) {
        configuration.setValue(XAOptionValue(false), fullBuild);
    }
    if (workspaceCheckBox_->isChecked()) {
        if (std::shared_ptr<XAWorkspace> workspace = selectedWorkspace()) {
            // Stored relative to the project's folder: /p/App.xcworkspace from /p gives
            // "App.xcworkspace", which storeDefaultSelectionsFromConfiguration resolves back.
            const std::string projectFolder = xa_stringByDeletingLastPathComponent(project_->xcodeprojPath());
            configuration.setValue(XAOptionValue(xa_relativePathFromPath(workspace->xcworkspacePath(), projectFolder)),
                                   *XAConfiguration::appOptionWithLongName(XAConfiguration::kWorkspace));
        }
        // With no scheme selected, any scheme value already in the configuration is left as it
        // was.
        if (std::optional<std::string> scheme = selectedSchemeName()) {
            configuration.setValue(XAOptionValue(*scheme),
                                   *XAConfiguration::appOptionWithLongName(XAConfiguration::kScheme));
        }
    } else if (wasInitializedWithBaseConfiguration_) {
        // With the box off over a base configuration, the workspace and scheme entries are removed
        // by round-tripping the main option values without them.
        XAConfiguration::OptionValues values = configuration.mainOptionValuesDictionary();
        values.erase(XAConfiguration::kWorkspace);
        values.erase(XAConfiguration::kScheme);
        configuration.applyMainOptionValuesFromDictionary(values);
    }
}
