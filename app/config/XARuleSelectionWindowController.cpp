/*
 * Builds and runs the rule selection sheet: a tag control, a search field, the rules table with
 * the selected rule's info pane beside it, and a footer with the selected count and the buttons.
 * state_ holds what is selected, and displayedRules_ holds the rows shown; the table model reads
 * both. Every change goes through updateRulesUI, which repaints the current rows at once and
 * queues a search whose result replaces displayedRules_ and reloads the model. The tags, rules,
 * exclusions and option values are read after the sheet ends, and they are empty unless it ended
 * with OK.
 */
#include "app/config/XARuleSelectionWindowController.h"

#include "app/config/XARuleInfoViewController.h"
#include "app/config/XARuleRowCells.h"
#include "app/config/XARuleSearchRows.h"
#include "app/config/XARulesTableModel.h"
#include "app/controls/XAButtons.h"
#include "app/controls/XAFocusRing.h"
#include "app/controls/XAImageButtonCell.h"
#include "app/controls/XAInfoPopover.h"
#include "app/controls/XAKeyboardShortcuts.h"
#include "app/controls/XARichText.h"
#include "app/controls/XASplitView.h"
#include "app/controls/XATableView.h"
#include "app/controls/XAViewLayout.h"
#include "app/shell/XADispatch.h"
#include "app/shell/XAWindow.h"
#include "engine/XARuleRegistry.h"
#include "engine/XARuleTags.h"

#include <QCursor>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

// Short names with no descriptor in the registry are skipped, and the list is sorted by name.
XARuleList publicRules(const XARuleRegistry &registry) {
    XARuleList rules;
    for (const std::string &shortName : registry.allPublicRuleShortNames()) {
        if (const XARuleDescriptor *rule = registry.ruleWithShortName(shortName)) {
            rules.push_back(rule);
        }
    }
    return XARulesSortedByName(std::move(rules));
}

} // namespace

// state_ is built with registry_, so registry_ must stay declared ahead of state_. displayedRules_
// starts as every public rule, before any search has run.
XARuleSelectionWindowController::XARuleSelectionWindowController(const XAConfiguration &configuration,
                                                                 std::optional<std::string> focusedRuleShortName,
                                                                 std::optional<std::string> searchQuery,
                                                                 const XARuleRegistry *registry)
    : configuration_(configuration), registry_(registry ? registry : &XARuleRegistry::shared()),
      state_(publicRules(*registry_), configuration), displayedRules_(state_.allRules()),
      focusedRuleShortName_(std::move(focusedRuleShortName)), initialSearchQuery_(std::move(searchQuery)) {}

XARuleSelectionWindowController::~XARuleSelectionWindowController() {
    // The model was built over state_ and displayedRules_, which go away with this controller, so
    // the table is detached from it first.
    if (rulesTable_) {
        rulesTable_->setModel(nullptr);
    }
}

void XARuleSelectionWindowController::windowDidLoad() {
    XAWindowController::windowDidLoad();
    xa_adoptDarkWindowStyle();
    window()->resize(980, 640);
    window()->setFrameAutosaveName(QStringLiteral("ruleSelectionWindow"));
    window()->setWindowTitle(QStringLiteral("Select Rules"));
    // The window's key presses and activations reach eventFilter, for Cmd-F and the tag hint.
    window()->installEventFilter(this);
    QWidget *content = window()->contentView();
    auto *layout = new QVBoxLayout(content);

    auto *header = new QHBoxLayout;
    titleTextField_ = xa_plainLabel(QStringLiteral("Select the rules to check with"), content);
    header->addWidget(titleTextField_);
    buildTagsControl(content);
    header->addWidget(tagsSelectionControl_, 1);
    layout->addLayout(header);

    searchField_ = new QLineEdit(content);
    searchField_->setPlaceholderText(QStringLiteral("Filter rules"));
    searchField_->setClearButtonEnabled(true);
    // Each edit of the filter text reruns the search.
    connect(searchField_, &QLineEdit::textChanged, this, [this] { updateRulesUI(); });
    layout->addWidget(searchField_);

    splitView_ = new XASplitView(Qt::Horizontal, content);
    buildTable(splitView_);
    auto *infoHost = new QWidget(splitView_);
    splitView_->addWidget(rulesTable_);
    splitView_->addWidget(infoHost);
    splitView_->setSizes({440, 540});
    layout->addWidget(splitView_, 1);

    auto *footerView = new QWidget(content);
    auto *footer = new QHBoxLayout(footerView);
    footer->setContentsMargins(0, 0, 0, 0);
    infoField_ = xa_plainLabel(QString(), footerView);
    cancelButton_ = new XAButton(QStringLiteral("Cancel"), footerView);
    okButton_ = new XAButton(QStringLiteral("OK"), footerView);
    // These casts hold because both buttons were just created as XAButton.
    static_cast<XAButton *>(cancelButton_.data())->cell().xa_setStyle(XAButtonStyleGray);
    static_cast<XAButton *>(okButton_.data())->cell().xa_setStyle(XAButtonStyleGray);
    okButton_->setDefault(true);
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelPressed(); });
    connect(okButton_, &QPushButton::clicked, this, [this] { okPressed(); });
    footer->addWidget(infoField_, 1);
    footer->addWidget(cancelButton_);
    footer->addWidget(okButton_);
    layout->addWidget(footerView);

    // The info pane reports option edits back to this controller, its delegate, through
    // configurationViewControllerDidChangeOptionValues.
    ruleInfoVC_ = std::make_unique<XARuleInfoViewController>(this, registry_);
    ruleInfoVC_->view()->setParent(infoHost);
    xa_makeAndKeepFullSizeOfSuperview(ruleInfoVC_->view());

    ruleInfoVC_->clearDisplayedRuleWithPlaceholder(QStringLiteral("Select a rule to see its info"));
    // The model shows every rule and the count is set before the first search, with empty text, is
    // queued.
    model_->reload();
    updateInfoField();
    updateRulesUI();
    QPointer<QObject> guard(this);
    // Focus and the initial query wait for focusDelaySeconds_. The guard skips the call if the
    // controller was destroyed in the meantime.
    XADispatchToMainAfter(focusDelaySeconds_, [this, guard] {
        if (guard && model_ && searchField_) {
            applyFocusAndInitialSearch();
        }
    });
}

void XARuleSelectionWindowController::buildTagsControl(QWidget *parent) {
    tagsSelectionControl_ = new XAMultiItemSelectionControl(parent);
    tagsSelectionControl_->setMinimumHeight(28);
    tagsSelectionControl_->setDelegate(this);
    tagsSelectionControl_->setItems(XARulePublicTagNames());
    // The tag control starts with the configuration's tags.
    tagsSelectionControl_->selectItems(state_.selectedRuleTags());
}

void XARuleSelectionWindowController::buildTable(QWidget *parent) {
    rulesTable_ = new XATableView(parent);
    rulesTable_->setFrameShape(QFrame::NoFrame);
    rulesTable_->xa_setStyle(2);
    // The model reads state_ and displayedRules_ directly, and it is owned by the table.
    model_ = new XARulesTableModel(state_, displayedRules_, rulesTable_);
    // A click on a check box reports its row, an index into displayedRules_.
    model_->setCheckboxToggleHandler([this](int row) { toggleIndividualSelection(row); });
    rulesTable_->setModel(model_);
    rulesTable_->setItemDelegateForColumn(XARulesTableModel::CheckboxColumn, new XARuleCheckboxCell(rulesTable_));
    rulesTable_->setItemDelegateForColumn(XARulesTableModel::InfoColumn, new XARuleInfoCell(rulesTable_));
    auto *cog = new XAImageButtonCell(rulesTable_);
    cog->setImage(XAActionTemplateImage(0.25));
    cog->setXa_imageWhenOnHighlightedTableRow(XAActionTemplateImage(0.7));
    cog->setXa_imageWhenPressed(XAActionTemplateImage(1.0));
    rulesTable_->setItemDelegateForColumn(XARulesTableModel::CogColumn, cog);
    rulesTable_->horizontalHeader()->hide();
    rulesTable_->verticalHeader()->hide();
    rulesTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rulesTable_->verticalHeader()->setDefaultSectionSize(32 + 10);
    rulesTable_->setShowGrid(false);
    rulesTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rulesTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    rulesTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rulesTable_->horizontalHeader()->setSectionResizeMode(XARulesTableModel::CheckboxColumn, QHeaderView::Fixed);
    rulesTable_->horizontalHeader()->setSectionResizeMode(XARulesTableModel::InfoColumn, QHeaderView::Stretch);
    rulesTable_->horizontalHeader()->setSectionResizeMode(XARulesTableModel::CogColumn, QHeaderView::Fixed);
    rulesTable_->setColumnWidth(XARulesTableModel::CheckboxColumn, 36);
    rulesTable_->setColumnWidth(XARulesTableModel::CogColumn, 32);
    rulesTable_->setContextMenuPolicy(Qt::CustomContextMenu);
    // indexAt gives row -1 on empty space. The menu then has no clicked rule, so its per-rule
    // actions do nothing.
    connect(rulesTable_, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        const int row = rulesTable_->indexAt(position).row();
        menuForRow(row)->popup(rulesTable_->viewport()->mapToGlobal(position));
    });
    // A click in the cog column opens the same menu, at the cursor.
    connect(rulesTable_, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.column() == XARulesTableModel::CogColumn) {
            contextMenuButtonCellClicked(index.row());
        }
    });
    connect(rulesTable_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { updateRuleInfoView(); });
    rulesTable_->installEventFilter(this);
    xa_showFocusRingOverAfterClicksToo(rulesTable_);
}

void XARuleSelectionWindowController::applyFocusAndInitialSearch() {
    // Both values are reset, so each is applied only once. The focus is placed over the rows shown
    // at that moment, before the query filters them.
    if (focusedRuleShortName_) {
        focusOnRuleWithShortName(*focusedRuleShortName_);
        focusedRuleShortName_.reset();
    }
    if (initialSearchQuery_) {
        // The query is emptied before setText, which runs updateRulesUI through textChanged.
        const std::string query = *std::exchange(initialSearchQuery_, std::nullopt);
        searchField_->setText(QString::fromStdString(query)); // runs updateRulesUI
    }
}

void XARuleSelectionWindowController::focusOnRuleWithShortName(const std::string &shortName) {
    // If the rule is not among the shown rows, nothing is selected.
    for (std::size_t row = 0; row < displayedRules_.size(); ++row) {
        if (displayedRules_[row]->shortName == shortName) {
            const QModelIndex index = model_->index(int(row), XARulesTableModel::InfoColumn);
            rulesTable_->scrollTo(index);
            rulesTable_->selectionModel()->select(index,
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return;
        }
    }
}

void XARuleSelectionWindowController::updateRulesUI() {
    window();
    const QString text = searchField_->text();
    // Check states change at once on the current rows, while the list itself changes only when the
    // search result arrives.
    model_->refreshRows();
    updateInfoField();
    // The callback keeps the text that produced its rows, so the model is given the same search
    // text. Passing this as the receiver drops the result once the controller is destroyed.
    searchQueue_.search(state_.allRules(), text.toStdString(), this, [this, text](XARuleList rows) {
        if (!model_) {
            return;
        }
        displayedRules_ = std::move(rows);
        model_->setSearchText(text);
        model_->reload();
        updateInfoField();
    });
}

void XARuleSelectionWindowController::updateInfoField() {
    if (infoField_) {
        infoField_->setText(
            QStringLiteral("%1/%2 rules selected.").arg(state_.numberOfSelectedRules()).arg(state_.allRules().size()));
    }
}

void XARuleSelectionWindowController::updateRuleInfoView() {
    const QModelIndexList selected = rulesTable_->selectionModel()->selectedRows();
    // With no selected row, row is -1 and the placeholder shows. The size check matters because a
    // search may have replaced displayedRules_ with fewer rows.
    const int row = selected.isEmpty() ? -1 : selected.first().row();
    if (row >= 0 && std::size_t(row) < displayedRules_.size()) {
        ruleInfoVC_->displayRule(displayedRules_[std::size_t(row)], configuration_);
    } else {
        ruleInfoVC_->clearDisplayedRuleWithPlaceholder(QStringLiteral("Select a rule to see its info"));
    }
    // The pane's widgets are made anew for each rule, so the tab order is redone each time.
    placeRuleInfoInTabOrder();
}

// The rule's page and its options, made anew for each rule and so after the buttons, come between the list and the
// buttons for Tab, as they are laid out.
void XARuleSelectionWindowController::placeRuleInfoInTabOrder() {
    XAConfigurationViewController *options = ruleInfoVC_->configVC();
    QWidget *previous = rulesTable_;
    // A null entry, such as a missing options controller, is skipped, and the chain links the
    // remaining widgets.
    for (QWidget *next : {static_cast<QWidget *>(ruleInfoVC_->webView()),
                          options ? static_cast<QWidget *>(options->tableView()) : nullptr,
                          static_cast<QWidget *>(cancelButton_), static_cast<QWidget *>(okButton_)}) {
        if (next) {
            QWidget::setTabOrder(previous, next);
            previous = next;
        }
    }
}

void XARuleSelectionWindowController::toggleIndividualSelection(int row) {
    // at() throws if the row is outside the shown rows. erase returns 0 when the name was not
    // selected, so the name is then inserted: a toggle.
    const std::string &shortName = displayedRules_.at(std::size_t(row))->shortName;
    if (!state_.selectedShortNames.erase(shortName)) {
        state_.selectedShortNames.insert(shortName);
    }
    updateInfoField();
}

QMenu *XARuleSelectionWindowController::menuForRow(int row) {
    // The row is kept for the menu's actions, which run later through clickedRule.
    clickedRow_ = row;
    if (rowMenu_) {
        // The old menu is deleted later, because this may run while that menu is still being
        // handled.
        rowMenu_->deleteLater();
    }
    rowMenu_ = new QMenu(rulesTable_);
    const XARuleDescriptor *rule = clickedRule();
    // The first item's label follows the rule's current exclusion.
    const bool excluded = rule && state_.ruleIsExcludedIndividually(*rule);
    rowMenu_->addAction(excluded ? QStringLiteral("Don’t exclude this rule") : QStringLiteral("Exclude this rule"),
                        this, [this] { toggleClickedRuleExclusion(); });
    rowMenu_->addAction(QStringLiteral("Select only this rule"), this, [this] { selectOnlyOneRule(); });
    rowMenu_->addSeparator();
    rowMenu_->addAction(QStringLiteral("Select all"), this, [this] { selectAllRules(); });
    rowMenu_->addAction(QStringLiteral("Select none"), this, [this] { deselectAllRules(); });
    return rowMenu_;
}

const XARuleDescriptor *XARuleSelectionWindowController::clickedRule() const {
    // This covers -1 from a click on empty space, and a row that a later search removed.
    if (clickedRow_ < 0 || std::size_t(clickedRow_) >= displayedRules_.size()) {
        return nullptr;
    }
    return displayedRules_[std::size_t(clickedRow_)];
}

void XARuleSelectionWindowController::toggleClickedRuleExclusion() {
    if (const XARuleDescriptor *rule = clickedRule()) {
        state_.toggleExclusion(*rule);
        updateRulesUI();
    }
}

void XARuleSelectionWindowController::selectOnlyOneRule() {
    if (const XARuleDescriptor *rule = clickedRule()) {
        state_.selectOnly(*rule);
        // selectOnly leaves no tags, so the tag control is set to match.
        tagsSelectionControl_->selectItems(state_.selectedRuleTags());
        updateRulesUI();
    }
}

void XARuleSelectionWindowController::selectAllRules() {
    state_.selectAll();
    updateRulesUI();
}

void XARuleSelectionWindowController::deselectAllRules() {
    state_.selectNone();
    updateRulesUI();
}

void XARuleSelectionWindowController::contextMenuButtonCellClicked(int row) { menuForRow(row)->popup(QCursor::pos()); }

bool XARuleSelectionWindowController::keyDown(QKeyEvent *event) {
    // Only Cmd-F is taken; any other key goes on to the normal handling.
    if (!xa_matchesKeyboardShortcut(event, QStringLiteral("Cmd-F"))) {
        return false;
    }
    searchField_->setFocus(Qt::ShortcutFocusReason);
    return true;
}

// Space toggles the selected rule's check box, whichever of its cells is current, as a click on the box does.
bool XARuleSelectionWindowController::toggleSelectedRuleByKey(QKeyEvent *event) {
    const QModelIndexList selected = rulesTable_->selectionModel()->selectedRows();
    // Only a plain Space with a selected row toggles anything.
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier || selected.isEmpty()) {
        return false;
    }
    const QModelIndex box = model_->index(selected.first().row(), XARulesTableModel::CheckboxColumn);
    // This goes through the model's setData, as a click does: a checked box becomes unchecked and
    // an unchecked one checked. The key is consumed only if setData reports success.
    return model_->setData(box, box.data(Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked,
                           Qt::CheckStateRole);
}

// Tab or Shift+Tab into the list chooses a row (the current one, else the first), so that Space has a rule to toggle
// at once.
void XARuleSelectionWindowController::selectARowOnTabFocus(const QFocusEvent *event) {
    const bool byTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // Focus gained by a click, an existing selection or an empty list leaves the selection as it
    // is.
    if (!byTab || rulesTable_->selectionModel()->hasSelection() || model_->rowCount() == 0) {
        return;
    }
    const QModelIndex current = rulesTable_->currentIndex();
    // The current row is used when there is one, otherwise the first row.
    rulesTable_->selectRow(current.isValid() ? current.row() : 0);
}

bool XARuleSelectionWindowController::eventFilter(QObject *watched, QEvent *event) {
    // Key presses in the table are consumed only when Space toggled a box.
    if (watched == rulesTable_ && event->type() == QEvent::KeyPress &&
        toggleSelectedRuleByKey(static_cast<QKeyEvent *>(event))) {
        return true;
    }
    if (watched == rulesTable_ && event->type() == QEvent::FocusIn) {
        selectARowOnTabFocus(static_cast<QFocusEvent *>(event));
    }
    if (watched == window()) {
        if (event->type() == QEvent::KeyPress && keyDown(static_cast<QKeyEvent *>(event))) {
            return true;
        }
        if (event->type() == QEvent::WindowActivate) {
            // Each activation schedules the tag hint again.
            windowDidBecomeKey();
        }
    }
    return XAWindowController::eventFilter(watched, event);
}

void XARuleSelectionWindowController::windowDidBecomeKey() {
    QPointer<QObject> guard(this);
    // The hint waits for hintDelaySeconds_, and it is skipped if the controller or the tag control
    // is gone by then.
    XADispatchToMainAfter(hintDelaySeconds_, [this, guard] {
        if (!guard || !tagsSelectionControl_) {
            return;
        }
        XAInfoPopover::showWithID(QStringLiteral("SelectRulesByTag"), QStringLiteral("Select Rules via Tags"),
                                  QStringLiteral("Rules that have any of these tags will be selected (unless they are "
                                                 "individually excluded)."),
                                  2, tagsSelectionControl_, XARectEdgeTop);
    });
}

void XARuleSelectionWindowController::multiItemSelectionControlDidChangeSelection(
    XAMultiItemSelectionControl *, const std::vector<std::string> &selectedItems) {
    // The whole tag set is replaced by the control's selection.
    state_.selectedTags = {selectedItems.begin(), selectedItems.end()};
    updateRulesUI();
}

std::optional<std::string>
XARuleSelectionWindowController::multiItemSelectionControlToolTipForItem(XAMultiItemSelectionControl *,
                                                                         const std::string &item) {
    // The tag's description becomes the tooltip, or no tooltip when there is none.
    return XARuleDescriptionForTag(item);
}

void XARuleSelectionWindowController::configurationViewControllerDidChangeOptionValues(
    XAConfigurationViewController *controller) {
    // Values are merged by group short name. A later edit of a group overwrites its earlier
    // values, while groups edited for other rules keep theirs.
    for (const auto &[groupShortName, values] : controller->selectedRuleOptionValues()) {
        selectedRuleOptionValues_[groupShortName] = values;
    }
}

void XARuleSelectionWindowController::okPressed() {
    // The return code is recorded before the sheet ends, so the getters below see it.
    returnCode_ = 1;
    xa_endSelfSheetWithReturnCode(1);
}

void XARuleSelectionWindowController::cancelPressed() {
    returnCode_ = 0;
    xa_endSelfSheetWithReturnCode(0);
}

std::vector<std::string> XARuleSelectionWindowController::selectedRuleTags() const {
    // This getter and the ones below give empty results unless the sheet ended with OK.
    return endedWithOK() ? state_.selectedRuleTags() : std::vector<std::string>{};
}

std::vector<std::string> XARuleSelectionWindowController::selectedRuleShortNames() const {
    return endedWithOK() ? state_.selectedRuleShortNames() : std::vector<std::string>{};
}

std::vector<std::string> XARuleSelectionWindowController::excludedRuleShortNames() const {
    return endedWithOK() ? state_.excludedRuleShortNames() : std::vector<std::string>{};
}

XAConfiguration::RuleOptionValues XARuleSelectionWindowController::selectedRuleOptionValues() const {
    return endedWithOK() ? selectedRuleOptionValues_ : XAConfiguration::RuleOptionValues{};
}
