#include "app/shell/XAMainNaviWindowController.h"

#include "app/controls/XAAlerts.h"
#include "app/controls/XAQtConversions.h"
#include "app/controls/XARichText.h"
#include "app/controls/XATableView.h"
#include "app/controls/XATextFieldCell.h"
#include "app/controls/XAViewExtensions.h"
#include "app/integrations/XAFileRevealer.h"
#include "app/integrations/XAIcons.h"
#include "app/integrations/XAXcodeProjects.h"
#include "app/shell/XAAppDelegate.h"
#include "app/shell/XADispatch.h"
#include "app/shell/XAGUIState.h"
#include "app/shell/XANotificationCenter.h"
#include "app/shell/XAProjectList.h"
#include "app/shell/XAProjectsTableModel.h"
#include "app/shell/XAWindow.h"
#include "core/XAAppVersion.h"
#include "core/XAMessageQueue.h"
#include "core/XAPaths.h"

#include <QFontDatabase>
#include <QGraphicsDropShadowEffect>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>

namespace {

// Only one list load runs at a time, whichever start window asked.
bool gProjectListLoadInProgress = false;

// Row heights in pixels, used by heightOfRow. Header rows are 20 and project rows are 27.
constexpr double kHeaderRowHeight = 20;
constexpr double kProjectRowHeight = 27;

// The patterned background box, with a soft shadow.
class XAPatternBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Fills the whole box by tiling the background pattern brush.
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), QBrush(XAMainBackgroundPatternTile()));
    }
};

// Uses the first family when the font database has it and falls back to the second otherwise, at
// 45 points.
QFont applicationNameFont() {
    const QStringList families = QFontDatabase::families();
    const QString family =
        families.contains(QStringLiteral("Pacifico")) ? QStringLiteral("Pacifico") : QStringLiteral("Dancing Script");
    QFont font(family);
    font.setPointSizeF(45);
    return font;
}

std::string copyrightText() {
    const std::optional<XADictionary> &record = xa_appVersionDict();
    const XAValue *copyright = record ? record->get("copyright") : nullptr;
    return copyright && copyright->string() ? *copyright->string() : std::string();
}

} // namespace

// A null list falls back to the shared recent-projects list, so recentProjects_ is never null.
XAMainNaviWindowController::XAMainNaviWindowController(XAProjectList *recentProjects)
    : recentProjects_(recentProjects ? recentProjects : &XAProjectList::recentProjectsList()) {}

XAMainNaviWindowController::~XAMainNaviWindowController() = default;

// The flag is file-wide, so any instance, or a caller with no instance, sees the same answer.
bool XAMainNaviWindowController::isProjectListLoadInProgress() { return gProjectListLoadInProgress; }

void XAMainNaviWindowController::windowDidLoad() {
    // decorateWindow must run before the table setup below, because it is what creates
    // recentProjectsTable_.
    XAWindowController::windowDidLoad();
    QWidget *content = window()->contentView();
    decorateWindow(content);
    model_ = new XAProjectsTableModel(this, this);
    recentProjectsTable_->setModel(model_);
    recentProjectsTable_->setItemDelegate(new XARichTextItemDelegate(recentProjectsTable_));
    auto *nameCell = new XATextFieldCell(recentProjectsTable_);
    nameCell->setXa_centerVertically(true);
    // Column 1, the name, gets a vertically centred text cell. Column 0, the icon, is fixed at 36
    // pixels and the last column stretches to fill the width.
    recentProjectsTable_->setItemDelegateForColumn(1, nameCell);
    recentProjectsTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    recentProjectsTable_->horizontalHeader()->resizeSection(0, 36);
    recentProjectsTable_->horizontalHeader()->setStretchLastSection(true);
    connect(recentProjectsTable_, &QTableView::doubleClicked, this, [this] { recentProjectsDoubleClicked(); });
    // The filter lets Return open the selected project; see eventFilter.
    recentProjectsTable_->installEventFilter(this);
    recentProjectsTable_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(recentProjectsTable_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &position) { showContextMenu(position); });
    // Shows the loading state with an empty message until initialisation or a list load replaces
    // it.
    showLoadingUIWithMessage(QString(), std::nullopt);
}

void XAMainNaviWindowController::decorateWindow(QWidget *content) {
    window()->setWindowTitle(QString::fromUtf8(XAApplicationName));
    window()->resize(720, 460);
    auto *layout = new QHBoxLayout(content);
    backgroundBox_ = new XAPatternBox(content);
    auto *shadow = new QGraphicsDropShadowEffect(backgroundBox_);
    shadow->setBlurRadius(5.0);
    shadow->setColor(Qt::gray);
    shadow->setOffset(0, -1);
    backgroundBox_->setGraphicsEffect(shadow);
    auto *boxLayout = new QVBoxLayout(backgroundBox_);
    appNameLabel_ = xa_plainLabel(QString(), backgroundBox_);
    appNameLabel_->setFont(applicationNameFont());
    appNameLabel_->setAlignment(Qt::AlignCenter);
    xa_setTitle(appNameLabel_, QString::fromUtf8(XAApplicationName), XAQColor(XAColor::white(0.2)),
                XAQColor(XAColor::white(0.8)));
    appVersionLabel_ = xa_plainLabel(
        QStringLiteral("Version %1").arg(QString::fromStdString(xa_versionForPresentation())), backgroundBox_);
    copyrightLabel_ = xa_plainLabel(QString::fromStdString(copyrightText()), backgroundBox_);
    for (QLabel *label : {appVersionLabel_.data(), copyrightLabel_.data()}) {
        label->setAlignment(Qt::AlignCenter);
    }
    auto *openButton = new QPushButton(QStringLiteral("Open Project…"), backgroundBox_);
    connect(openButton, &QPushButton::clicked, this, [this] { openProjectPressed(); });
    boxLayout->addStretch();
    boxLayout->addWidget(appNameLabel_);
    boxLayout->addWidget(appVersionLabel_);
    boxLayout->addWidget(copyrightLabel_);
    boxLayout->addStretch();
    boxLayout->addWidget(openButton, 0, Qt::AlignHCenter);
    layout->addWidget(backgroundBox_, 1);

    auto *listColumn = new QVBoxLayout;
    recentProjectsTitleField_ = xa_plainLabel(QString(), content);
    auto *table = new XATableView(content);
    // Tells the table which rows are section headers, using the same test the model and spans use.
    table->setGroupRowPredicate([this](int row) { return isGroupRow(row); });
    recentProjectsTable_ = table;
    recentProjectsTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    recentProjectsTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    recentProjectsTable_->setShowGrid(false);
    recentProjectsTable_->horizontalHeader()->hide();
    recentProjectsTable_->verticalHeader()->hide();
    recentProjectsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    recentProjectsTable_->setMinimumWidth(320);
    listColumn->addWidget(recentProjectsTitleField_);
    listColumn->addWidget(recentProjectsTable_, 1);
    layout->addLayout(listColumn, 1);
    // Starting the focus on the table lets the arrow keys and Return work as soon as the window
    // opens.
    window()->setInitialFirstResponder(recentProjectsTable_);
}

// ---- Initialisation ----

void XAMainNaviWindowController::initializeAppWithCallback(std::function<void()> callback) {
    // The loading message stays up until the block sent back to the GUI thread hides it.
    showLoadingUIWithMessage(QStringLiteral("Initializing…"), std::nullopt);
    QPointer<XAMainNaviWindowController> self(this);
    // Initialisation runs on a pool thread, and its result is handed back to the GUI thread. The
    // shared queue collects progress and errors across that hand-off.
    XADispatchToGlobal([self, callback = std::move(callback)] {
        auto queue = std::make_shared<XAMessageQueue>();
        XAGUIState::sharedGUIState().initializeGUIStateWithProgress(queue->progressHandler());
        XADispatchToMain([self, queue, callback] {
            // On any error message, a warning alert is shown with no parent window before
            // termination is requested.
            if (!queue->errorProgressMessages().empty()) {
                xa_showInWindow(nullptr, QStringLiteral("Error initializing application"),
                                QString::fromStdString(queue->formattedErrorMessages()), XAAlertStyle::Warning,
                                {QStringLiteral("OK")}, nullptr);
                XAApplicationTerminate();
            }
            // The callback runs even when this window has been destroyed in the meantime. Only
            // hiding the loading UI depends on self.
            if (callback) {
                callback();
            }
            if (self) {
                self->hideLoadingUI();
            }
        });
    });
}

// ---- Loading the lists ----

void XAMainNaviWindowController::showWindow(const void *sender) {
    // Every showing starts a reload of both lists. A load already in progress makes that call
    // return early.
    XAWindowController::showWindow(sender);
    loadProjectReferencesAndUpdateTable();
}

// Shows the placeholder for the first part still missing, checking the recent list first. Once
// both parts are in, builds the table and clears the shared flag.
void XAMainNaviWindowController::showListLoadState(bool recentLoaded, bool xcodeAnswered) {
    if (!recentLoaded) {
        xa_addPlaceholderLabelWithText(recentProjectsTable_, QStringLiteral("Loading recent projects…"));
    } else if (!xcodeAnswered) {
        xa_addPlaceholderLabelWithText(recentProjectsTable_, QStringLiteral("Loading projects open in Xcode…"));
    } else {
        updateProjectsTable();
        gProjectListLoadInProgress = false;
    }
}

void XAMainNaviWindowController::loadProjectReferencesAndUpdateTable() {
    // A second window, or a second showing, calls this and returns at once while a load runs, so
    // it does not start its own load.
    if (gProjectListLoadInProgress) {
        return;
    }
    gProjectListLoadInProgress = true;
    window();
    recentProjectsTitleField_->setText(QString());
    // Both parts complete exactly once on every path, so the in-progress mark is always cleared.
    struct Marks {
        bool recentLoaded = false;
        bool xcodeAnswered = false;
    };
    // The marks are shared by both callbacks, so whichever answers second sees that the other has
    // finished. For example, if the open-projects answer comes first, the state is (false, true)
    // and the recent placeholder stays; when the recent load then finishes, the state is (true,
    // true) and the table is built.
    auto marks = std::make_shared<Marks>();
    QPointer<XAMainNaviWindowController> self(this);
    showListLoadState(false, false);
    // If the window is gone when the recent list arrives, the flag is cleared here, so a later
    // window can start a load.
    recentProjects_->loadFromDiskForced(false, [self, marks] {
        marks->recentLoaded = true;
        if (self) {
            self->showListLoadState(marks->recentLoaded, marks->xcodeAnswered);
        } else {
            gProjectListLoadInProgress = false;
        }
    });
    XAXcodeProjectsQuery::shared().getPathsOfProjectsCurrentlyOpenInXcodeWithHandler(
        [self, marks](const std::optional<std::vector<std::string>> &paths) {
            // The answer is posted to the GUI thread before marks or widgets are touched. If the
            // window is gone, the flag is cleared only when the recent part has also finished.
            // Otherwise the recent callback clears it.
            XADispatchToMain([self, marks, paths] {
                marks->xcodeAnswered = true;
                if (self) {
                    self->receiveOpenProjectPaths(paths);
                    self->showListLoadState(marks->recentLoaded, marks->xcodeAnswered);
                } else if (marks->recentLoaded) {
                    gProjectListLoadInProgress = false;
                }
            });
        });
}

// A nullopt answer is treated as an empty list, which makes updateProjectsTable leave out the
// open-projects section.
void XAMainNaviWindowController::receiveOpenProjectPaths(const std::optional<std::vector<std::string>> &paths) {
    projectRefsForCurrentlyOpenProjectsInXcode_.clear();
    for (const std::string &path : paths.value_or(std::vector<std::string>())) {
        projectRefsForCurrentlyOpenProjectsInXcode_.emplace_back(path, XAProjectFileTypeIcon());
    }
}

// Row layout, for example with 2 open and 3 recent projects: row 0 is the open-projects header,
// rows 1–2 are the open projects, row 3 is the "Recent projects" header, and rows 4–6 are the
// recent projects. With no open projects, the recent header is row 0.
void XAMainNaviWindowController::updateProjectsTable() {
    projectsListRows_.clear();
    if (!projectRefsForCurrentlyOpenProjectsInXcode_.empty()) {
        projectsListRows_.emplace_back(QStringLiteral("Projects open in Xcode"));
        for (const XAProjectReference &reference : projectRefsForCurrentlyOpenProjectsInXcode_) {
            projectsListRows_.emplace_back(reference);
        }
    }
    projectsListRows_.emplace_back(QStringLiteral("Recent projects"));
    for (const XAProjectReference &reference : recentProjects_->projectReferences()) {
        projectsListRows_.emplace_back(reference);
    }
    window();
    model_->reload();
    // Old spans are cleared first, because header rows move when the number of open projects
    // changes.
    recentProjectsTable_->clearSpans();
    for (int row = 0; row < numberOfRows(); ++row) {
        recentProjectsTable_->setRowHeight(row, static_cast<int>(heightOfRow(row)));
        if (isGroupRow(row)) {
            recentProjectsTable_->setSpan(row, 0, 1, 2); // headers span the icon column too
        }
    }
    // The table's own section headers name the lists; a caption above them would say "Recent projects" twice.
    recentProjectsTitleField_->setText(QString());
    recentProjectsTitleField_->hide();
    xa_clearPlaceholderLabel(recentProjectsTable_);
}

// ---- Rows ----

const XAProjectReference *XAMainNaviWindowController::projectReferenceForRow(long row) const {
    // Out-of-range rows, including -1, return nullptr. So do header rows, whose entry holds a
    // QString instead of a reference.
    if (row < 0 || row >= numberOfRows()) {
        return nullptr;
    }
    return std::get_if<XAProjectReference>(&projectsListRows_[static_cast<std::size_t>(row)]);
}

// Uses the layout from updateProjectsTable. With 2 open projects, rows 0–2 are in this section,
// row 3 is the recent header (a group row but not row 0), and row 4 is not, because 4 > 2.
bool XAMainNaviWindowController::rowIsInXcodeProjectsSection(long row) const {
    const auto openCount = static_cast<long>(projectRefsForCurrentlyOpenProjectsInXcode_.size());
    if (row < 0 || openCount == 0) {
        return false;
    }
    if (isGroupRow(row)) {
        return row == 0;
    }
    return row <= openCount;
}

bool XAMainNaviWindowController::isGroupRow(long row) const {
    return row >= 0 && row < numberOfRows() &&
           std::holds_alternative<QString>(projectsListRows_[static_cast<std::size_t>(row)]);
}

double XAMainNaviWindowController::heightOfRow(long row) const {
    return isGroupRow(row) ? kHeaderRowHeight : kProjectRowHeight;
}

QString XAMainNaviWindowController::toolTipForRow(long row) const {
    const XAProjectReference *reference = projectReferenceForRow(row);
    return reference ? QString::fromStdString(reference->pathOnDisk()) : QString();
}

// Uses the error_code form, so a filesystem error counts as "missing" instead of throwing. An
// empty path is also missing.
bool XAMainNaviWindowController::projectExists(const XAProjectReference &reference) const {
    std::error_code error;
    return !reference.pathOnDisk().empty() && std::filesystem::exists(reference.pathOnDisk(), error);
}

XAAttributedString XAMainNaviWindowController::projectNameText(long row) const {
    const XAProjectReference *reference = projectReferenceForRow(row);
    if (!reference) {
        return {};
    }
    // The name is black when the project is on disk and gray when it is missing.
    const XAFont font = XAFont::systemFont(16);
    XAAttributedString text =
        xa_string(reference->name(), font, projectExists(*reference) ? XAColor::blackColor() : XAColor::grayColor());
    // Other projects of the same name: a suffix that tells this one apart.
    const std::string ownPath = xa_stringByStandardizingPath(reference->pathOnDisk());
    std::vector<std::string> otherPaths;
    bool sameNameElsewhere = false;
    // Every other project row with a different standardized path is collected as a comparison
    // path, not only rows with the same name. A row for the same path is skipped, so a project
    // listed in both sections does not count as a conflict with itself.
    for (long other = 0; other < numberOfRows(); ++other) {
        const XAProjectReference *otherReference = projectReferenceForRow(other);
        if (!otherReference || other == row) {
            continue;
        }
        const std::string otherPath = xa_stringByStandardizingPath(otherReference->pathOnDisk());
        if (otherPath == ownPath) {
            continue;
        }
        sameNameElsewhere = sameNameElsewhere || otherReference->name() == reference->name();
        otherPaths.push_back(otherPath);
    }
    // A suffix is added only when another path has the same name, and only when the resolver
    // returns non-empty text.
    if (sameNameElsewhere) {
        const std::optional<std::string> suffix = xa_basenameConflictResolutionTextForPath(ownPath, otherPaths);
        if (suffix && !suffix->empty()) {
            // Smaller than the name, so that a suffix of several folders fits beside it.
            text.append(" — " + *suffix,
                        XATextAttributes::withFontAndColor(XAFont::systemFont(13), XAColor::white(0.4)));
        }
    }
    return text;
}

QVariant XAMainNaviWindowController::objectValue(const std::string &columnIdentifier, long row) const {
    // Header rows have a value only in the name column: their title in small, bold, light gray
    // text. The span created in updateProjectsTable covers the icon column.
    if (isGroupRow(row)) {
        return columnIdentifier == kNameColumn
                   ? QVariant::fromValue(XARichText(
                         xa_string(std::get<QString>(projectsListRows_[static_cast<std::size_t>(row)]).toStdString(),
                                   XAFont::boldSystemFont(9), XAColor::white(0.4))))
                   : QVariant();
    }
    const XAProjectReference *reference = projectReferenceForRow(row);
    if (!reference) {
        return {};
    }
    if (columnIdentifier == kIconColumn) {
        // A project missing from disk shows a monochrome version of its icon.
        return projectExists(*reference) ? reference->icon() : xa_monochromeImage(reference->icon());
    }
    if (columnIdentifier == kNameColumn) {
        return QVariant::fromValue(XARichText(projectNameText(row)));
    }
    return {};
}

// ---- Actions ----

void XAMainNaviWindowController::openProjectPressed() {
    // Does nothing when there is no current app delegate.
    if (XAAppDelegate *delegate = XAAppDelegate::current()) {
        delegate->openDocument(this);
    }
}

bool XAMainNaviWindowController::eventFilter(QObject *watched, QEvent *event) {
    // Only key presses on the table are handled here. Everything else goes to the base class.
    if (watched != recentProjectsTable_ || event->type() != QEvent::KeyPress) {
        return XAWindowController::eventFilter(watched, event);
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Return and keypad Enter are accepted. The keypad modifier is masked out so that Enter
    // counts. Any other modifier, such as Ctrl+Return, returns false and leaves the key to the
    // table.
    if (!isReturn || key->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    recentProjectsDoubleClicked();
    return true;
}

void XAMainNaviWindowController::recentProjectsDoubleClicked() {
    const QModelIndexList selected = recentProjectsTable_->selectionModel()->selectedRows();
    const QModelIndex current = recentProjectsTable_->currentIndex();
    // Uses the first selected row, then the current index, then -1. A header row or -1 gives no
    // reference and returns below.
    const long row = !selected.isEmpty() ? selected.first().row() : current.isValid() ? current.row() : -1;
    const XAProjectReference *found = projectReferenceForRow(row);
    if (!found) {
        return;
    }
    // The reference is copied out of projectsListRows_, so the steps after it do not depend on
    // that vector staying unchanged.
    const XAProjectReference reference = *found;
    recentProjectsTable_->clearSelection();
    if (projectExists(reference)) {
        XADictionary userInfo{{XAOpenProjectNotificationProjectPathKey, XAValue(reference.pathOnDisk())}};
        // Opening happens by posting a notification with the project's path, not by a direct call.
        XANotificationCenter::defaultCenter().post({XAOpenProjectNotificationName, this, userInfo});
        return;
    }
    // The alert shows the bookmark resolution error when there is one, otherwise "Unknown error".
    const std::string reason = reference.bookmarkResolvingError() ? reference.bookmarkResolvingError()->message : "";
    xa_showInWindow(window(), QStringLiteral("Cannot find project on disk"),
                    reason.empty() ? QStringLiteral("Unknown error") : QString::fromStdString(reason),
                    XAAlertStyle::Critical, {QStringLiteral("OK")}, nullptr);
}

void XAMainNaviWindowController::showContextMenu(const QPoint &position) {
    QMenu menu;
    // A click on empty space gives an invalid index, which becomes row -1 and an empty menu.
    const QModelIndex index = recentProjectsTable_->indexAt(position);
    menuNeedsUpdate(&menu, index.isValid() ? index.row() : -1);
    if (!menu.isEmpty()) {
        // exec blocks until the menu closes. An empty menu is never shown.
        menu.exec(recentProjectsTable_->viewport()->mapToGlobal(position));
    }
}

void XAMainNaviWindowController::menuNeedsUpdate(QMenu *menu, long clickedRow) {
    menu->clear();
    // The clicked row is stored for the menu actions, which act on it rather than on the table's
    // selection.
    clickedRow_ = clickedRow;
    if (clickedRow == -1 || isGroupRow(clickedRow)) {
        return;
    }
    // Removal is offered only for rows in the recent section. Revealing in the file manager is
    // offered for any project row.
    if (rowIsInRecentProjectsSection(clickedRow)) {
        menu->addAction(QStringLiteral("Remove From Recent Projects"), this, [this] { removeSelectedRecentProject(); });
    }
    menu->addAction(XAShowInFileManagerTitle(), this, [this] { revealSelectedRecentProjectInFinder(); });
}

void XAMainNaviWindowController::removeSelectedRecentProject() {
    // Does nothing if clickedRow_ no longer points at a project. After removal, the table is
    // rebuilt from the updated list.
    if (const XAProjectReference *reference = projectReferenceForRow(clickedRow_)) {
        recentProjects_->removeProject(XAProjectReference(*reference));
        updateProjectsTable();
    }
}

void XAMainNaviWindowController::revealSelectedRecentProjectInFinder() {
    // Like removal, this uses the row saved when the menu was built.
    if (const XAProjectReference *reference = projectReferenceForRow(clickedRow_)) {
        XARevealPathOrExplain(reference->pathOnDisk());
    }
}
