/*
 * Shows a checking run's diagnostics as a grouped table beside an HTML page for the selected
 * group, with a token field to filter them and a button to export them. Each pass runs in a chain:
 * updateFilteredDiagnosticsInTable filters on a global queue, updateViewWithDiagnostics groups the
 * result there too, showGrouping fills the table on the main thread, and the group pages render in
 * parallel and arrive through storePage or storeAllPages. All passes share the atomic counter
 * generation_ with their background blocks; every new pass, clear or destruction bumps it, and
 * each step drops its results once the counter has moved on. The selected group is remembered by
 * its representative's collation key so that it survives refiltering. Export runs the shared save
 * panel, then a XASaveDiagnosticsOperation behind a modal operation sheet.
 */
#include "app/diagnostics/XADiagnosticsViewController.h"

#include "app/controls/XAAlerts.h"
#include "app/controls/XAButtons.h"
#include "app/controls/XAInfoPopover.h"
#include "app/controls/XAQtConversions.h"
#include "app/controls/XARichText.h"
#include "app/controls/XAScroller.h"
#include "app/controls/XASplitView.h"
#include "app/controls/XATableView.h"
#include "app/controls/XATextFieldCell.h"
#include "app/controls/XAViewExtensions.h"
#include "app/controls/XAViewLayout.h"
#include "app/diagnostics/XADiagnosticIcons.h"
#include "app/diagnostics/XADiagnosticPageView.h"
#include "app/diagnostics/XADiagnosticsTableModel.h"
#include "app/diagnostics/XAWebDelegate.h"
#include "app/shell/XADispatch.h"
#include "app/shell/XAOperation.h"
#include "app/shell/XAOperationWindowController.h"
#include "app/shell/XASharedService.h"
#include "core/XAUserFolders.h"
#include "engine/XADiagnosticPresentation.h"
#include "engine/XADiagnosticSerialization.h"
#include "engine/XASaveDiagnosticsOperation.h"
#include "project/XAProject.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

// Qt defines "emit" as a macro, which TBB uses as a name.
#pragma push_macro("emit")
#undef emit
#include "core/XAParallelFor.h"
#pragma pop_macro("emit")

namespace {

// Shown in the page pane while no row is selected.
constexpr const char *kDefaultPaneMessage = "Select a diagnostic group to see its info.";
// Shown while the selected group's page is still empty, that is, not yet rendered.
constexpr const char *kWaitingPaneMessage = "Please wait for the diagnostic \ngroup description to be generated…";

// ---- Export panel ----

// The extension of a name filter: "json" of "JSON (*.json)"; empty when it names none.
QString nameFilterExtension(const QString &filter) {
    // For "JSON (*.json)" star is 5 and close is 12, so the four characters from 8 give "json"; a
    // filter without "(*." gives an empty string.
    const qsizetype star = filter.indexOf(QLatin1String("(*."));
    const qsizetype close = filter.indexOf(QLatin1Char(')'), star);
    return star < 0 || close < 0 ? QString() : filter.mid(star + 3, close - star - 3);
}

class XAFileDialogSavePanel : public XAExportSavePanel {
public:
    void runSavePanel(QWidget *parent, const QString &title, const QStringList &nameFilters, const QString &folder,
                      const QString &suggestedName, Handler handler) override {
        // An empty folder falls back to the home directory.
        auto *dialog = new QFileDialog(parent, title, folder.isEmpty() ? QDir::homePath() : folder);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setNameFilters(nameFilters);
        // A name typed without extension gets the chosen filter's, before the dialog asks about replacing a file.
        dialog->setDefaultSuffix(nameFilterExtension(nameFilters.value(0)));
        QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                         [dialog](const QString &filter) { dialog->setDefaultSuffix(nameFilterExtension(filter)); });
        dialog->selectFile(suggestedName);
        // The dialog is non-modal and deletes itself when it closes, so the method returns at once
        // and the answer arrives only through handler.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::NonModal);
        QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, handler](int result) {
            // Cancelling, or accepting without a file, calls handler with nullopt.
            if (result != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
                handler(std::nullopt);
                return;
            }
            // The chosen filter's text goes along so exportFormatForPath can fall back to it.
            handler(Choice{dialog->selectedFiles().constFirst(), dialog->selectedNameFilter()});
        });
        dialog->show();
    }
};

using XASavePanelService = XASharedService<XAExportSavePanel, XAFileDialogSavePanel>;

// The title of a name filter: "JSON" of "JSON (*.json)".
QString nameFilterTitle(const QString &filter) {
    // Without " (" the whole filter is taken as its title.
    const qsizetype open = filter.indexOf(QLatin1String(" ("));
    return open < 0 ? filter : filter.left(open);
}

// The format the file is written in: the one whose extension the typed name ends with, so that "report.plist" holds
// a property list whichever filter was chosen; else the chosen filter's.
QString exportFormatForPath(const QString &path, const QString &chosenFilter) {
    // The typed suffix is compared without case, so "Report.JSON" matches a format whose extension
    // is "json".
    const QString typedExtension = QFileInfo(path).suffix();
    for (const std::string &format : XADiagnosticSerialization::supportedSerializationFormats()) {
        const std::optional<std::string> extension =
            XADiagnosticSerialization::fileExtensionForSerializationFormat(format);
        if (extension && typedExtension.compare(QString::fromStdString(*extension), Qt::CaseInsensitive) == 0) {
            return QString::fromStdString(format);
        }
    }
    // The title keeps the filter's own case; exportDiagnosticsPressed lowercases it.
    return nameFilterTitle(chosenFilter);
}

// Runs one save of the diagnostics on the sheet's background thread.
class XASaveDiagnosticsBlockOperation : public XAOperation {
public:
    explicit XASaveDiagnosticsBlockOperation(std::shared_ptr<XASaveDiagnosticsOperation> save)
        : save_(std::move(save)) {}
    const std::shared_ptr<XASaveDiagnosticsOperation> &save() const { return save_; }

protected:
    // If cancelled before it started, the cancel is passed to the save first; save_->main() is
    // called in both cases.
    void main() override {
        if (isCancelled()) {
            save_->cancel();
        }
        save_->main();
    }

private:
    std::shared_ptr<XASaveDiagnosticsOperation> save_;
};

// The count column's pill: grey for small groups, red-brown for large ones.
class XADiagnosticCountCell : public XAPillTextFieldCell {
public:
    using XAPillTextFieldCell::XAPillTextFieldCell;
    // A fresh pill cell is set up on every paint, with its colour taken from the group's
    // diagnostic count.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        XAPillTextFieldCell cell;
        cell.setXa_centerVertically(true);
        cell.setPillColor(XADiagnosticCountPillColor(index.data(XADiagnosticCountRole).toULongLong()));
        cell.setHighlightedPillColor(XADiagnosticCountHighlightedPillColor());
        // Rows without cells give no display value, so nothing is drawn for them.
        if (index.data(Qt::DisplayRole).isValid()) {
            cell.paint(painter, option, index);
        }
    }
};

} // namespace

// Both go through XASavePanelService, so exportDiagnosticsPressed uses whichever panel was last
// set there.
XAExportSavePanel &XAExportSavePanel::shared() { return XASavePanelService::get(); }

void XAExportSavePanel::setShared(std::shared_ptr<XAExportSavePanel> panel) {
    XASavePanelService::set(std::move(panel));
}

// ---- Life ----

XADiagnosticsViewController::XADiagnosticsViewController(std::shared_ptr<const XADiagnosticGroupPageRenderer> renderer)
    : renderer_(renderer ? std::move(renderer) : std::make_shared<XAMustacheGroupPageRenderer>()),
      generation_(std::make_shared<std::atomic<std::uint64_t>>(0)),
      tableRows_(std::make_shared<const XADiagnosticTableRows>()) {}

// The web view exists only after loadView, so the delegate is deactivated only then.
XADiagnosticsViewController::~XADiagnosticsViewController() {
    // Work still running belongs to no generation any more.
    generation_->fetch_add(1);
    if (webView_) {
        XAWebDelegate::sharedDelegate().deactivateInWebView(webView_);
    }
}

const XADiagnosticTableRows &XADiagnosticsViewController::tableRows() const { return *tableRows_; }

// True only while no newer pass, clear or destruction has bumped the counter since generation was
// taken.
bool XADiagnosticsViewController::isCurrent(std::uint64_t generation) const {
    return generation == generation_->load();
}

QWidget *XADiagnosticsViewController::loadView() {
    auto *view = new QWidget;
    view->setAutoFillBackground(true);
    QPalette background = view->palette();
    background.setColor(QPalette::Window, xa_darkContentBackgroundColor());
    view->setPalette(background);
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeTopBar(view));

    splitView_ = new XASplitView(Qt::Horizontal, view);
    tableView_ = new XATableView(splitView_);
    tableModel_ = new XADiagnosticsTableModel(this);
    tableView_->setModel(tableModel_);
    webView_ = new XADiagnosticPageView(splitView_);
    // Paired with deactivateInWebView in the destructor.
    XAWebDelegate::sharedDelegate().activateInWebView(webView_);
    splitView_->addWidget(tableView_);
    splitView_->addWidget(webView_);
    // Initial split widths: table first, then page.
    splitView_->setSizes({380, 520});
    layout->addWidget(splitView_, 1);
    // Must come after setModel, because configureTable connects to the selection model that the
    // table holds only once a model is set.
    configureTable();

    // Created hidden; showNoDiagnosticsView stretches it over the whole view and raises it when a
    // run has no diagnostics.
    noDiagnosticsView_ = makeNoDiagnosticsView(view);
    noDiagnosticsView_->hide();
    // The page pane starts with kDefaultPaneMessage.
    clearWebViewWithMessage(std::nullopt);
    return view;
}

QWidget *XADiagnosticsViewController::makeTopBar(QWidget *parent) {
    auto *bar = new QWidget(parent);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(8, 6, 8, 6);
    searchTokenField_ = new XATokenField(bar);
    // This controller answers the field's add, command, attachment and completion calls below.
    searchTokenField_->setDelegate(this);
    searchTokenField_->setPlaceholderString(
        QStringLiteral("Filter by %1 (e.g. file=MyFile*)").arg(XATokenTextAttachmentCell::filterKeysText()));

    infoTextField_ = xa_plainLabel(QString(), bar);
    infoTextField_->setStyleSheet(QStringLiteral("color: rgb(170, 170, 170);"));
    exportDiagnosticsButton_ = new XAButton(QStringLiteral("Export…"), bar);
    // Stays disabled until showGrouping finds at least one row.
    exportDiagnosticsButton_->setEnabled(false);
    connect(exportDiagnosticsButton_, &QPushButton::clicked, this, [this] { exportDiagnosticsPressed(); });
    layout->addWidget(searchTokenField_, 1);
    layout->addWidget(infoTextField_);
    layout->addWidget(exportDiagnosticsButton_);
    return bar;
}

QWidget *XADiagnosticsViewController::makeNoDiagnosticsView(QWidget *parent) {
    auto *box = new QWidget(parent);
    box->setAutoFillBackground(true);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Window, xa_darkContentBackgroundColor());
    box->setPalette(colours);
    auto *layout = new QVBoxLayout(box);
    layout->addStretch();
    noDiagnosticsIconImageView_ = xa_plainLabel(QString(), box);
    noDiagnosticsIconImageView_->setAlignment(Qt::AlignCenter);
    noDiagnosticsIconImageView_->setPixmap(QPixmap::fromImage(XAConfidenceImage(XADiagnosticConfidenceAbsolute))
                                               .scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    noDiagnosticsTitleField_ = xa_plainLabel(QString(), box);
    noDiagnosticsTitleField_->setAlignment(Qt::AlignCenter);
    QFont titleFont = noDiagnosticsTitleField_->font();
    titleFont.setPointSize(24);
    titleFont.setBold(true);
    noDiagnosticsTitleField_->setFont(titleFont);
    noDiagnosticsSubtitleField_ = xa_plainLabel(QString(), box);
    noDiagnosticsSubtitleField_->setAlignment(Qt::AlignCenter);
    layout->addWidget(noDiagnosticsIconImageView_);
    layout->addWidget(noDiagnosticsTitleField_);
    layout->addWidget(noDiagnosticsSubtitleField_);
    layout->addStretch();
    return box;
}

void XADiagnosticsViewController::configureTable() {
    tableView_->xa_setStyle(2);
    tableView_->setFrameShape(QFrame::NoFrame);
    tableView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView_->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView_->setShowGrid(false);
    tableView_->horizontalHeader()->hide();
    tableView_->verticalHeader()->hide();
    tableView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableView_->verticalHeader()->setDefaultSectionSize(XADiagnosticsTableModel::RowHeight);
    tableView_->setIconSize(QSize(24, 18));
    // Widths go by position and match kColumns: severity icon, confidence icon, count; the info
    // column stretches.
    tableView_->setColumnWidth(0, 30);
    tableView_->setColumnWidth(1, 24);
    tableView_->setColumnWidth(2, 44);
    tableView_->horizontalHeader()->setStretchLastSection(true);
    tableView_->setVerticalScrollBar(new XAScroller(tableView_));
    // Delegates are found by identifier, so they follow the column order in the model.
    tableView_->setItemDelegateForColumn(XADiagnosticsTableModel::columnWithIdentifier(XADiagnosticsCountColumn),
                                         new XADiagnosticCountCell(tableView_));
    tableView_->setItemDelegateForColumn(XADiagnosticsTableModel::columnWithIdentifier(XADiagnosticsInfoColumn),
                                         new XADiagnosticInfoCell(tableView_));
    // Remembering comes before the page update, so the key always tracks the row whose page is
    // shown.
    connect(tableView_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        rememberSelectedGroup();
        updateDiagnosticInfoWebView();
    });
}

// The group the user chose stays chosen across filters: a filter that hides it (or hides everything) leaves it to
// come back, selected with its page, when the filter lets it through again.
void XADiagnosticsViewController::rememberSelectedGroup() {
    // While clearUI empties the table, the dropped selection must not erase the remembered group.
    if (refilling_) {
        return;
    }
    const QModelIndexList selected = tableView_->selectionModel()->selectedRows();
    const int row = selected.isEmpty() ? -1 : selected.constFirst().row();
    const XADiagnosticGroup *group =
        row >= 0 && std::size_t(row) < tableRows_->size() ? (*tableRows_)[std::size_t(row)].group.get() : nullptr;
    // No selection, or a group without a representative, forgets the key.
    selectedGroupKey_ =
        group && group->representative() ? std::optional(group->representative()->collationKey()) : std::nullopt;
}

void XADiagnosticsViewController::reselectRememberedGroup() {
    // The loop stops at once when no key is remembered; the first group with the key is selected
    // and scrolled to, and that selection change remembers the same key again and loads its page.
    for (std::size_t row = 0; selectedGroupKey_ && row < tableRows_->size(); ++row) {
        const XADiagnosticGroup *group = (*tableRows_)[row].group.get();
        if (group && group->representative() && group->representative()->collationKey() == *selectedGroupKey_) {
            tableView_->selectRow(int(row));
            tableView_->scrollTo(tableModel_->index(int(row), 0));
            return;
        }
    }
}

// ---- Presenting a run ----

void XADiagnosticsViewController::displayDiagnosticsFromOperation(
    std::shared_ptr<const XACheckingOperation> operation) {
    // A null operation or one without diagnostics shows an empty run; only a present operation can
    // count as failed.
    XADiagnostics diagnostics = operation && operation->diagnostics() ? *operation->diagnostics() : XADiagnostics();
    const bool failed = operation && operation->hasFailed();
    displayDiagnostics(std::move(operation), std::move(diagnostics), failed);
}

void XADiagnosticsViewController::displayDiagnostics(std::shared_ptr<const XACheckingOperation> operation,
                                                     XADiagnostics diagnostics, bool checkingFailed) {
    // view() is called first so the widgets used below exist.
    view();
    operation_ = std::move(operation);
    diagnostics_ = std::move(diagnostics);
    if (diagnostics_.empty()) {
        // Bumping the counter drops any filtering or rendering still running for the previous
        // diagnostics.
        generation_->fetch_add(1);
        clearUI();
        // checkingFailed picks the failure title and hides the success icon.
        showNoDiagnosticsView(true, checkingFailed);
        return;
    }
    updateFilteredDiagnosticsInTable();
}

// Unlike clearUI, this also forgets the run, the remembered group and the filter tokens, and bumps
// the counter.
void XADiagnosticsViewController::clearPresentedDiagnostics() {
    view();
    generation_->fetch_add(1);
    operation_.reset();
    diagnostics_.clear();
    selectedGroupKey_.reset();
    searchTokenField_->clear();
    clearUI();
}

// Leaves the generation alone, so updateViewWithDiagnostics can empty the table and still keep its
// own pass current.
void XADiagnosticsViewController::clearUI() {
    view();
    tableRows_ = std::make_shared<const XADiagnosticTableRows>();
    // Emptied so no page from the previous grouping is shown for a row of the next.
    diagnosticGroupHTMLs_.clear();
    showNoDiagnosticsView(false, false);
    refilling_ = true; // emptying the table is not the user's choice of no group
    tableModel_->setRows(tableRows_);
    refilling_ = false;
    tableView_->scrollToTop();
    clearWebViewWithMessage(std::nullopt);
    exportDiagnosticsButton_->setEnabled(false);
    infoTextField_->clear();
}

void XADiagnosticsViewController::showNoDiagnosticsView(bool show, bool becauseCheckingFailed) {
    view();
    if (!show) {
        noDiagnosticsView_->hide();
        splitView_->show();
        searchTokenField_->setEnabled(true);
        return;
    }
    // The overlay covers the split view and the search field is disabled, since there is nothing
    // to filter.
    xa_makeAndKeepFullSizeOfSuperview(noDiagnosticsView_);
    noDiagnosticsView_->raise();
    noDiagnosticsView_->show();
    const QColor text = QColor::fromRgbF(0.85f, 0.85f, 0.85f), shadow = QColor::fromRgbF(0.2f, 0.2f, 0.2f);
    xa_setTitle(noDiagnosticsTitleField_,
                becauseCheckingFailed ? QStringLiteral("Checking failed.") : QStringLiteral("Yay!"), text, shadow);
    xa_setTitle(noDiagnosticsSubtitleField_,
                becauseCheckingFailed ? QStringLiteral("See the checking log for more info.")
                                      : QStringLiteral("Nothing to report (no diagnostics)."),
                text, shadow);
    noDiagnosticsIconImageView_->setVisible(!becauseCheckingFailed);
    splitView_->hide();
    searchTokenField_->setEnabled(false);
}

void XADiagnosticsViewController::clearWebViewWithMessage(const std::optional<QString> &message) {
    webView_->xa_clearWithPlaceholderText(message.value_or(QString::fromUtf8(kDefaultPaneMessage)));
}

// ---- Filtering, grouping, rendering ----

void XADiagnosticsViewController::updateFilteredDiagnosticsInTable() {
    view();
    // fetch_add returns the old value, so from 4 this pass takes 5 and any block still holding 4
    // gives up.
    const std::uint64_t generation = generation_->fetch_add(1) + 1;
    // Until this pass's results arrive, completionsForSubstring offers nothing.
    filterCompletions_.reset();
    std::vector<XADiagnosticFilter> filters;
    for (const QString &token : searchTokenField_->objectValue()) {
        filters.push_back(XADiagnosticFilter::filterWithString(token.toStdString()));
    }
    QPointer<XADiagnosticsViewController> self(this);
    std::shared_ptr<std::atomic<std::uint64_t>> current = generation_;
    // The block gets its own copy of the diagnostics and filters, so later changes to diagnostics_
    // cannot reach it.
    XADispatchToGlobal([self, current, generation, all = diagnostics_, filters = std::move(filters)] {
        XADiagnostics shown = XAFilteredDiagnostics(all, filters);
        // Checked after the filtering so a superseded pass does not build completions.
        if (current->load() != generation) {
            return;
        }
        QStringList completions;
        for (const std::string &completion : XADiagnosticFilter::allPossibleCompletionsForDiagnostics(shown)) {
            completions.append(QString::fromStdString(completion));
        }
        const std::size_t total = all.size();
        XADispatchToMain([self, generation, shown = std::move(shown), total, completions]() mutable {
            // Checked again on the main thread: a newer pass may have started, or the controller
            // may have been destroyed, while this was queued.
            if (!self || !self->isCurrent(generation)) {
                return;
            }
            self->filterCompletions_ = completions;
            // The same generation is passed on; grouping does not bump the counter, so this pass
            // stays current through rendering.
            self->updateViewWithDiagnostics(generation, std::move(shown), total);
        });
    });
}

void XADiagnosticsViewController::updateViewWithDiagnostics(std::uint64_t generation, XADiagnostics shown,
                                                            std::size_t total) {
    // The table is emptied at once, so the old grouping is not shown next to the new count.
    clearUI();
    QPointer<XADiagnosticsViewController> self(this);
    std::shared_ptr<std::atomic<std::uint64_t>> current = generation_;
    std::shared_ptr<const XADiagnosticGroupPageRenderer> renderer = renderer_;
    // Without an operation or project, the default presentation is used.
    std::shared_ptr<const XADiagnosticPresentation> presentation = std::make_shared<const XADiagnosticPresentation>(
        operation_ && operation_->project() ? XADiagnosticPresentation::presentationForProject(*operation_->project())
                                            : XADiagnosticPresentation());
    XADispatchToGlobal([self, current, generation, renderer, presentation, shown = std::move(shown), total] {
        // Grouping and row building run off the main thread.
        auto groups = XAGroupsFromDiagnostics(shown, presentation);
        auto rows = std::make_shared<const XADiagnosticTableRows>(XAMakeTableRowInfosForDiagnosticGroups(groups));
        if (current->load() != generation) {
            return;
        }
        // The table is filled before any page is rendered, so rows show first and a selected row
        // waits for its page.
        XADispatchToMain([self, generation, rows, shownCount = shown.size(), total] {
            if (self && self->isCurrent(generation)) {
                self->showGrouping(rows, shownCount, total);
            }
        });
        // A template that failed to load gives every group the same error page, all stored at
        // once.
        if (std::optional<std::string> error = renderer->templateLoadError()) {
            std::vector<QString> pages(groups.size(), QStringLiteral("Error: %1").arg(QString::fromStdString(*error)));
            XADispatchToMain([self, generation, pages = std::move(pages)]() mutable {
                if (self) {
                    self->storeAllPages(generation, std::move(pages));
                }
            });
            return;
        }
        // Each group renders in parallel; the counter is checked before and after rendering so a
        // superseded pass neither starts nor delivers more pages.
        XAParallelFor(groups.size(), [&](std::size_t index) {
            if (current->load() != generation) {
                return;
            }
            XADiagnosticGroupPageRenderer::Result page = renderer->renderGroup(groups[index]);
            QString html = page.error ? QStringLiteral("Error: %1").arg(QString::fromStdString(*page.error))
                                      : QString::fromStdString(page.html);
            if (current->load() != generation) {
                return;
            }
            // Each page is delivered alone at its group index, which updateDiagnosticInfoWebView
            // reads by table row.
            XADispatchToMain([self, generation, index, html = std::move(html)]() mutable {
                if (self) {
                    self->storePage(generation, index, std::move(html));
                }
            });
        });
    });
}

void XADiagnosticsViewController::showGrouping(std::shared_ptr<const XADiagnosticTableRows> rows, std::size_t shown,
                                               std::size_t total) {
    tableRows_ = std::move(rows);
    // The page list is reset only when its length differs, so pages already stored for this many
    // rows are kept.
    if (diagnosticGroupHTMLs_.size() != tableRows_->size()) {
        diagnosticGroupHTMLs_.assign(tableRows_->size(), QString());
    }
    tableModel_->setRows(tableRows_);
    // This selection change loads the remembered group's page, or its waiting message.
    reselectRememberedGroup();
    exportDiagnosticsButton_->setEnabled(!tableRows_->empty());
    if (tableRows_->empty()) {
        // Rows from a filter that matches nothing leave no selection, so the pane explains why it
        // is empty.
        clearWebViewWithMessage(QStringLiteral("No diagnostics match the filter."));
    }
    // For example, 12 of 40 diagnostics reads "12 / 40"; when all are shown, only the number.
    const QString count = shown == total ? QString::number(shown) : QStringLiteral("%1 / %2").arg(shown).arg(total);
    infoTextField_->setText(QStringLiteral("Showing %1 diagnostics in %2 groups.").arg(count).arg(tableRows_->size()));
}

void XADiagnosticsViewController::storePage(std::uint64_t generation, std::size_t index, QString html) {
    if (!isCurrent(generation)) {
        return;
    }
    // Grows the list if a page arrives past its end.
    if (index >= diagnosticGroupHTMLs_.size()) {
        diagnosticGroupHTMLs_.resize(index + 1);
    }
    diagnosticGroupHTMLs_[index] = std::move(html);
    // The pane is reloaded only if the selected row was waiting for a page.
    updateDiagnosticInfoWebViewIfWaitingForRendering();
}

void XADiagnosticsViewController::storeAllPages(std::uint64_t generation, std::vector<QString> pages) {
    if (!isCurrent(generation)) {
        return;
    }
    diagnosticGroupHTMLs_ = std::move(pages);
    updateDiagnosticInfoWebViewIfWaitingForRendering();
}

// ---- The info pane ----

void XADiagnosticsViewController::updateDiagnosticInfoWebView() {
    // Cleared first, so only the empty-page case below asks storePage to reload the pane.
    waitingForHTMLRendering_ = false;
    const QModelIndexList selected = tableView_->selectionModel()->selectedRows();
    const int row = selected.isEmpty() ? -1 : selected.constFirst().row();
    if (row < 0 || static_cast<std::size_t>(row) >= tableRows_->size() ||
        static_cast<std::size_t>(row) >= diagnosticGroupHTMLs_.size()) {
        clearWebViewWithMessage(std::nullopt);
        return;
    }
    const QString &page = diagnosticGroupHTMLs_[static_cast<std::size_t>(row)];
    // An empty page means not yet rendered; the flag makes the next stored page reload the pane.
    if (page.isEmpty()) {
        waitingForHTMLRendering_ = true;
        clearWebViewWithMessage(QString::fromUtf8(kWaitingPaneMessage));
        return;
    }
    // Pages load against the resources folder, with a trailing slash, so their relative links
    // resolve there.
    webView_->loadHTMLString(page, QUrl::fromLocalFile(QString::fromStdString(XAResourcesDirectoryPath().value_or("")) +
                                                       QStringLiteral("/")));
    showFileLinksHint();
}

void XADiagnosticsViewController::updateDiagnosticInfoWebViewIfWaitingForRendering() {
    if (waitingForHTMLRendering_) {
        updateDiagnosticInfoWebView();
    }
}

void XADiagnosticsViewController::showFileLinksHint() {
    XAInfoPopover::showWithID(
        QStringLiteral("DiagnosticsPresentationFileLinks"), QStringLiteral("You can click the filenames"),
        QStringLiteral("Clicking the filenames in the diagnostics view open the file in your editor at the relevant "
                       "line.\n\nYou can change your preferred editor in the Preferences."),
        2, webView_, XARectEdgeLeft);
}

// One second after the sidebar shows this view, the filter tip appears, but only if the controller
// still exists and has diagnostics.
void XADiagnosticsViewController::xa_sidebarDidShowView(const XANotification &) {
    QPointer<XADiagnosticsViewController> self(this);
    XADispatchToMainAfter(1.0, [self] {
        if (self && !self->diagnostics_.empty()) {
            XAInfoPopover::showWithID(QStringLiteral("DiagnosticsFilter"), QStringLiteral("Filter Diagnostics"),
                                      QStringLiteral("You can use filters like file=MY*ViewController* or "
                                                     "impact=style to temporarily hide diagnostics you are not "
                                                     "interested in. A filter is a key, “=” and a value; the keys "
                                                     "are %1. Point at a filter to see what it does.")
                                          .arg(XATokenTextAttachmentCell::filterKeysText()),
                                      2, self->searchTokenField_, XARectEdgeTop);
        }
    });
}

// ---- Token field ----

QStringList XADiagnosticsViewController::shouldAddObjects(const QStringList &tokens, int) {
    // The field adds the tokens when this returns; the filter reads them right after.
    QPointer<XADiagnosticsViewController> self(this);
    // Deferred to the main queue so the filter runs after the field has added the tokens.
    XADispatchToMain([self] {
        if (self) {
            self->updateFilteredDiagnosticsInTable();
        }
    });
    // Every token is accepted as typed.
    return tokens;
}

bool XADiagnosticsViewController::doCommandBySelector(XATokenField *field, XATokenFieldCommand) {
    // Refiltering is throttled by filterThrottleInterval_ and runs only while the field has
    // content; the command is never reported as handled.
    if (field->hasContent()) {
        QPointer<XADiagnosticsViewController> self(this);
        xa_throttleWithIdentifier(XADiagnosticsFilterThrottleIdentifier, filterThrottleInterval_, [self] {
            if (self) {
                self->updateFilteredDiagnosticsInTable();
            }
        });
    }
    return false;
}

std::unique_ptr<XATokenTextAttachmentCell>
XADiagnosticsViewController::attachmentCellForRepresentedObject(const QString &token) {
    return std::make_unique<XATokenTextAttachmentCell>(token);
}

// Case-insensitive prefix match over the completions of the last filtered set; an empty substring
// matches them all, and none exist until a pass has delivered its set.
QStringList XADiagnosticsViewController::completionsForSubstring(const QString &substring) {
    QStringList matches;
    if (!filterCompletions_) {
        return matches;
    }
    for (const QString &completion : *filterCompletions_) {
        if (completion.left(substring.size()).compare(substring, Qt::CaseInsensitive) == 0) {
            matches.append(completion);
        }
    }
    return matches;
}

// ---- Export ----

void XADiagnosticsViewController::exportDiagnosticsPressed() {
    QStringList nameFilters;
    for (const std::string &format : XADiagnosticSerialization::supportedSerializationFormats()) {
        const std::optional<std::string> extension =
            XADiagnosticSerialization::fileExtensionForSerializationFormat(format);
        // One filter per format, such as "JSON (*.json)"; a format without an extension gets "*".
        nameFilters.append(QStringLiteral("%1 (*.%2)")
                               .arg(QString::fromStdString(format), QString::fromStdString(extension.value_or("*"))));
    }
    QPointer<XADiagnosticsViewController> self(this);
    const QString projectName =
        operation_ && operation_->project() ? QString::fromStdString(operation_->project()->projectName()) : QString();
    // "Diagnostics" alone when there is no project name, else "<project> Diagnostics".
    const QString suggestedName =
        projectName.isEmpty() ? QStringLiteral("Diagnostics") : QStringLiteral("%1 Diagnostics").arg(projectName);
    XAExportSavePanel::shared().runSavePanel(
        view()->window(), QStringLiteral("Export diagnostics"), nameFilters, exportFolder_, suggestedName,
        [self](const std::optional<XAExportSavePanel::Choice> &choice) {
            if (self && choice) {
                // Only answered if the controller still exists and a file was chosen; the format
                // comes from the typed extension or the chosen filter, lowercased.
                self->exportToPath(choice->path, exportFormatForPath(choice->path, choice->nameFilter).toLower());
            }
        });
}

void XADiagnosticsViewController::exportToPath(const QString &path, const QString &format) {
    // The save is given the checking operation as well as the path and format.
    auto save = std::make_shared<XASaveDiagnosticsOperation>(operation_, path.toStdString(), format.toStdString());
    auto operation = std::make_shared<XASaveDiagnosticsBlockOperation>(save);
    auto sheet = std::make_shared<XAOperationWindowController>(
        QStringLiteral("Serializing Diagnostics…"),
        QStringLiteral("Please wait while we serialize diagnostics for writing to disk."), QImage(), operation);
    QPointer<QWidget> window = view()->window();
    // A return code of 1 with an unsuccessful save shows the save's error as a critical alert.
    sheet->xa_beginOperationModalInParent(window, [save, window](XAWindowController *, int returnCode) {
        if (returnCode == 1 && !save->wasSuccessful()) {
            XAAlertPresenter::shared().present(
                XAAlert{QString::fromStdString(save->error()->message), QString(), XAAlertStyle::Critical, {}}, nullptr,
                nullptr);
        }
    });
}
