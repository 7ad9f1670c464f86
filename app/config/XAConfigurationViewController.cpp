/*
 * Builds a flat list of table rows from the application options shown in the desktop and the
 * non-empty option groups of the chosen rules, then serves that list to the table model:
 * objectValue reads each row's value from the controller's own copies of the value dictionaries,
 * and setObjectValue validates an edit and writes it back into those copies. loadView must run
 * first, through view(). It creates the scroll view, the table, its model and the value delegate,
 * and wires double clicks, the context menu, key presses and column resizing. Every change goes
 * through assignValue and is then announced through notifyValuesChanged. Array options are edited
 * in a modal list editor that reports back by row index, and the option column's width is kept in
 * user defaults under autosaveName.
 */
#include "app/config/XAConfigurationViewController.h"

#include "app/config/XAConfigTableModel.h"
#include "app/config/XAOptionValueDelegate.h"
#include "app/config/XAStringArrayEditorWindowController.h"
#include "app/controls/XAAlerts.h"
#include "core/XAUserDefaults.h"
#include "engine/XARuleRegistry.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Used only when main options and at least one rule option group share the table.
const QString kMainOptionsHeading = QStringLiteral("Main options");

// An option appears only when it is public and its domain bits include the GUI bit.
bool isShownInDesktop(const XAConfigurationOption &option) {
    return option.isPublic() && (option.optionDomain() & XAOptionDomainGUI) != 0;
}

// Elements "a" and "b" give "a, b"; an empty array gives an empty string.
QString joinedStringRepresentations(const XAConfigurationOption &option, const XAOptionValue::Array &elements) {
    QStringList texts;
    for (const XAOptionValue &element : elements) {
        texts << QString::fromStdString(option.stringRepresentationOfValue(element));
    }
    return texts.join(QStringLiteral(", "));
}

// The value column's data by cell kind: a pop-up index for options with allowed values, a bool for
// check boxes, and text for the rest; a missing or null value gives an invalid QVariant, so the
// cell shows nothing.
QVariant displayedValue(const XAConfigurationOption &option, const std::optional<XAOptionValue> &value) {
    if (!option.allowedValues().empty()) {
        const auto &allowed = option.allowedValues();
        const XAOptionValue current = value.value_or(XAOptionValue());
        auto found = std::find(allowed.begin(), allowed.end(), current);
        // With allowed values [a, b, c], a current value of b gives 1; a missing value is compared
        // as a default XAOptionValue and, when not found, gives 0, so the pop-up shows its first
        // entry.
        return found == allowed.end() ? 0 : int(found - allowed.begin());
    }
    if (!value || value->isNull()) {
        return {};
    }
    if (value->isArray()) {
        return joinedStringRepresentations(option, *value->array());
    }
    if (value->isRegex()) {
        return QString::fromStdString(value->regex()->pattern());
    }
    // Returned as a bool rather than text, so the value column can show it as a check state.
    if (auto boolean = value->boolean()) {
        return *boolean;
    }
    return QString::fromStdString(value->description()); // numbers and strings as they are
}

} // namespace

XAConfigurationViewController::XAConfigurationViewController(
    const XAConfiguration &configuration, bool showMainOptions,
    const std::optional<std::vector<std::string>> &showOptionsForRules, QString autosaveName,
    const XARuleRegistry *registry)
    : autosaveName_(std::move(autosaveName)), mainOptionValues_(configuration.mainOptionValuesDictionary()),
      ruleOptionValues_(configuration.ruleOptionValuesDictionary()) {
    // The value dictionaries are copies, the per-group ones included: nothing reaches the configuration until the
    // owner applies the selected values.
    const XARuleRegistry &rules = registry ? *registry : XARuleRegistry::shared();
    // Groups without options are dropped here, so they get neither a heading nor rows.
    std::vector<XARuleOptionGroup> groups;
    // When no rule list is given, the registry is asked with an empty list.
    for (XARuleOptionGroup &group :
         rules.publicRuleOptionGroupsForRules(showOptionsForRules.value_or(std::vector<std::string>{}))) {
        if (!group.options.empty()) {
            groups.push_back(std::move(group));
        }
    }
    buildRows(showMainOptions, groups);
}

XAConfigurationViewController::~XAConfigurationViewController() {
    // The table may outlive the controller for a moment: it must not call back into it.
    if (model_) {
        model_->detach();
    }
    if (tableView_) {
        if (auto *valueDelegate = dynamic_cast<XAOptionValueDelegate *>(tableView_->itemDelegate())) {
            valueDelegate->detach();
        }
        // Removes the connections from the table's signals to this controller, the double-click
        // and context-menu handlers among them.
        tableView_->disconnect(this);
    }
}

// Headings appear only where they tell groups apart: "Main options" only when rule groups follow,
// and a group's name only when there are two or more groups. With main options and one group, the
// table shows the heading, the main rows, then the group's rows with no heading of their own.
void XAConfigurationViewController::buildRows(bool showMainOptions, const std::vector<XARuleOptionGroup> &groups) {
    if (showMainOptions) {
        if (!groups.empty()) {
            optionRows_.push_back(XAConfigTableRow::initGroupRowWithTitle(kMainOptionsHeading));
        }
        for (const XAConfigurationOption &option : XAConfiguration::appOptions()) {
            if (isShownInDesktop(option)) {
                optionRows_.push_back(XAConfigTableRow::initMainOptionRowWithOption(option));
            }
        }
    }
    for (const XARuleOptionGroup &group : groups) {
        if (groups.size() >= 2) {
            optionRows_.push_back(XAConfigTableRow::initGroupRowWithTitle(QString::fromStdString(group.name)));
        }
        for (const XARuleOption &option : group.options) {
            optionRows_.push_back(XAConfigTableRow::initRuleOptionRowWithOption(option, group));
        }
    }
}

QWidget *XAConfigurationViewController::loadView() {
    QWidget *view = XAViewController::loadView();
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    // The dark table inside a borderless scroll view; the value column stretches, so only rows ever scroll.
    scrollView_ = new XAScrollView(view);
    auto *table = new XATableView;
    tableView_ = table;
    scrollView_->setDocumentView(table);
    scrollView_->setHasHorizontalScroller(false);
    scrollView_->setAutohidesScrollers(true);
    layout->addWidget(scrollView_);
    model_ = new XAConfigTableModel(this, table);
    table->setModel(model_);
    table->xa_setStyle(2);
    table->xa_useHeaderCellClass();
    // The predicate holds a guarded pointer, so it answers false once the model is gone instead of
    // calling a deleted object.
    QPointer<XAConfigTableModel> model = model_;
    table->setGroupRowPredicate([model](int row) { return model && model->isGroupRow(row); });
    table->setItemDelegate(new XAOptionValueDelegate(this, table));
    table->setWordWrap(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // No edit trigger of the view starts an editor: editing begins only from a double click, the
    // keys in keyDownInTable, or the pop-ups left open by reloadTable.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    connect(table, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { tableRowDoubleClicked(index.row(), index.column()); });
    contextMenu_ = new QMenu(table);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        // Below the last row rowAt gives -1; menuNeedsUpdate then leaves the menu empty and
        // nothing pops up.
        clickedRow_ = tableView_->rowAt(position.y());
        menuNeedsUpdate(contextMenu_);
        if (!contextMenu_->isEmpty()) {
            contextMenu_->popup(tableView_->viewport()->mapToGlobal(position));
        }
    });
    // The default width is set first so that restoreColumnWidths can replace it with a saved one.
    table->setColumnWidth(OptionColumn, preferredOptionColumnWidth_);
    restoreColumnWidths();
    // The value column stretches to the table's width; only the user's widths of the option column are kept.
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        // fittingColumns_ keeps widths set by fitColumnsToWidth from being taken for the user's
        // choice and saved.
        if (column == OptionColumn && !fittingColumns_) {
            preferredOptionColumnWidth_ = tableView_->columnWidth(OptionColumn);
            saveColumnWidths();
        }
    });
    // The table itself is filtered for key presses and its viewport for resizes; eventFilter tells
    // them apart.
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);
    reloadTable();
    return view;
}

// Does nothing before loadView. Spans are cleared before being set again, since row kinds may
// differ after a reload. A group row gets 20 + 10 = 30 pixels and an option row 50 + 10 = 60.
void XAConfigurationViewController::reloadTable() {
    if (!tableView_) {
        return;
    }
    model_->reload();
    tableView_->clearSpans();
    for (int row = 0; row < numberOfRows(); ++row) {
        tableView_->setRowHeight(row, int(heightOfRow(row)) + IntercellHeight);
        if (isGroupRow(row)) {
            tableView_->setSpan(row, OptionColumn, 1, 2);
        } else if (dataCell(ValueColumn, row).kind == XAOptionValueCell::Kind::PopUp) {
            // Pop-ups stay open as controls, as a pop-up button cell always shows itself.
            tableView_->openPersistentEditor(model_->index(row, ValueColumn));
        }
    }
}

// view() forces loadView so tableView_ exists. A 24-pixel header, one group row and two option
// rows give 24 + 30 + 60 + 60 = 174.
double XAConfigurationViewController::desiredViewHeight() {
    view();
    double height = tableView_->horizontalHeader()->sizeHint().height();
    for (int row = 0; row < numberOfRows(); ++row) {
        height += heightOfRow(row) + IntercellHeight;
    }
    return height;
}

// The width adds the option column's preferred width, a value column of at least 320, the scroller
// and the frame. Height is clamped to 240–560: 174 plus a frame of 4 gives 178, which is raised to
// 240.
QSize XAConfigurationViewController::preferredContentSize() {
    view();
    constexpr int kValueColumnWidth = 320;
    constexpr int kMinimumHeight = 240;
    constexpr int kMaximumHeight = 560;
    const int frame = 2 * tableView_->frameWidth() + 2;
    const int valueColumn = std::max(kValueColumnWidth, tableView_->columnWidth(ValueColumn));
    const int width =
        preferredOptionColumnWidth_ + valueColumn + scrollView_->verticalScroller()->sizeHint().width() + frame;
    const int height = std::clamp(int(desiredViewHeight()) + frame, kMinimumHeight, kMaximumHeight);
    return {width, height};
}

// Main option rows, and group rows too through isMainOptionRow, use the main dictionary;
// operator[] creates an empty dictionary for a rule group on first use.
XAConfiguration::OptionValues &XAConfigurationViewController::valuesDictForRow(const XAConfigTableRow &row) {
    if (row.isMainOptionRow()) {
        return mainOptionValues_;
    }
    return ruleOptionValues_[row.optionGroup()->shortName];
}

// Unlike valuesDictForRow, this never creates a group's dictionary. A missing group, a missing key
// or a null value all read as no value.
std::optional<XAOptionValue> XAConfigurationViewController::currentValue(const XAConfigTableRow &row) const {
    const XAConfiguration::OptionValues *values = &mainOptionValues_;
    if (!row.isMainOptionRow()) {
        auto group = ruleOptionValues_.find(row.optionGroup()->shortName);
        if (group == ruleOptionValues_.end()) {
            return std::nullopt;
        }
        values = &group->second;
    }
    auto found = values->find(row.option()->longName());
    if (found == values->end() || found->second.isNull()) {
        return std::nullopt;
    }
    return found->second;
}

bool XAConfigurationViewController::validateWithGUIErrorAndValue(const XAOptionValue &value,
                                                                 const XAConfigTableRow &row) {
    XAError error;
    if (row.option()->valueIsValid(value, &error)) {
        return true;
    }
    // The error's message becomes the alert's title and the informative text stays empty.
    xa_showOKTitle(QString::fromStdString(error.message), QString());
    return false;
}

// No value is validated as a default XAOptionValue. Only non-null values are converted, and a
// conversion that yields null removes the key just as no value does.
void XAConfigurationViewController::assignValue(const std::optional<XAOptionValue> &value, const XAConfigTableRow &row,
                                                bool performingValidation) {
    if (performingValidation && !validateWithGUIErrorAndValue(value.value_or(XAOptionValue()), row)) {
        return;
    }
    XAConfiguration::OptionValues &values = valuesDictForRow(row);
    std::optional<XAOptionValue> converted;
    if (value && !value->isNull()) {
        converted = row.option()->convertValueIfNeeded(*value);
    }
    if (converted && !converted->isNull()) {
        values[row.option()->longName()] = *converted;
    } else {
        values.erase(row.option()->longName());
    }
}

void XAConfigurationViewController::notifyValuesChanged() {
    if (delegate_) {
        delegate_->configurationViewControllerDidChangeOptionValues(this);
    }
}

// A group row has data only in its option column, its heading; an option row's option column holds
// its description.
QVariant XAConfigurationViewController::objectValue(int column, int row) const {
    const XAConfigTableRow &tableRow = optionRows_.at(std::size_t(row));
    if (tableRow.isGroupRow()) {
        return column == OptionColumn ? QVariant(tableRow.title()) : QVariant();
    }
    if (column == OptionColumn) {
        return QString::fromStdString(tableRow.option()->optionDescription());
    }
    return displayedValue(*tableRow.option(), currentValue(tableRow));
}

// Pop-up indexes past the allowed list fall back to the option's default value. A bool comes from
// the check box, and any other object is taken as text.
void XAConfigurationViewController::setObjectValue(const QVariant &object, int column, int row) {
    const XAConfigTableRow &tableRow = optionRows_.at(std::size_t(row));
    if (column != ValueColumn || tableRow.isGroupRow()) {
        return;
    }
    const XAConfigurationOption &option = *tableRow.option();
    std::optional<XAOptionValue> value;
    if (!option.allowedValues().empty()) {
        const auto index = std::size_t(object.toInt());
        value = index < option.allowedValues().size() ? std::optional(option.allowedValues()[index])
                                                      : option.defaultValue();
    } else if (object.typeId() == QMetaType::Bool) {
        value = object.toBool();
    } else {
        const std::string text = object.toString().toStdString();
        // Clearing a field takes the option's own value away; only a string option keeps "" as a value.
        if (!text.empty() || option.valueType() == XAOptionValueTypeString) {
            value = text;
        }
    }
    // A refused value is not stored and nothing is notified; the alert shows, then the editor
    // reopens on the same row.
    if (!validateWithGUIErrorAndValue(value.value_or(XAOptionValue()), tableRow)) {
        restartEditingValueOfRow(row);
        return;
    }
    // Validation is off here because the value was validated just above.
    assignValue(value, tableRow, false);
    notifyValuesChanged();
}

void XAConfigurationViewController::restartEditingValueOfRow(int row) {
    if (!tableView_) {
        return;
    }
    // The editor that delivered the refused value is still closing: edit again once it has.
    QPointer<XATableView> table = tableView_;
    // The zero-delay timer runs after the closing editor is gone; with the table as context, it
    // does not run if the table has been deleted.
    QTimer::singleShot(0, table, [table, row] {
        const QModelIndex index = table->model()->index(row, ValueColumn);
        table->setCurrentIndex(index);
        table->edit(index);
        if (auto *field = qobject_cast<QLineEdit *>(table->indexWidget(index))) {
            field->selectAll();
        }
    });
}

double XAConfigurationViewController::heightOfRow(int row) const {
    return isGroupRow(row) ? GroupRowHeight : OptionRowHeight;
}

bool XAConfigurationViewController::shouldEditTableColumn(int column, int row) const {
    return column == ValueColumn && !isGroupRow(row);
}

// Only an option row's value column gets an editor; every other cell gets Kind::None. Values are
// drawn in light grey.
XAOptionValueCell XAConfigurationViewController::dataCell(int column, int row) const {
    const XAConfigTableRow &tableRow = optionRows_.at(std::size_t(row));
    if (column != ValueColumn || tableRow.isGroupRow()) {
        return {};
    }
    return tableRow.valueCellWithForegroundColor(QColor::fromRgbF(0.8, 0.8, 0.8, 1.0));
}

// Rebuilt on each request: the menu is cleared, then gets a single reset item for a valid option
// row. A null default counts as no value, and the item is enabled, and connected, only when the
// current value differs from the default.
void XAConfigurationViewController::menuNeedsUpdate(QMenu *menu) {
    menu->clear();
    if (clickedRow_ < 0 || clickedRow_ >= numberOfRows() || isGroupRow(clickedRow_)) {
        return;
    }
    const XAConfigTableRow &row = optionRows_[std::size_t(clickedRow_)];
    QAction *reset = menu->addAction(QStringLiteral("Reset to Default Value"));
    std::optional<XAOptionValue> value = currentValue(row);
    std::optional<XAOptionValue> defaultValue = row.option()->defaultValue();
    if (defaultValue && defaultValue->isNull()) {
        defaultValue.reset();
    }
    // No value with no default counts as equal and disables the item; a value of 3 with a default
    // of 5 enables it.
    const bool differs = value.has_value() != defaultValue.has_value() || (value && !(*value == *defaultValue));
    reset->setEnabled(differs);
    if (differs) {
        connect(reset, &QAction::triggered, this, [this] { resetClickedOptionToDefaultValue(); });
    }
}

void XAConfigurationViewController::resetClickedOptionToDefaultValue() {
    if (clickedRow_ < 0 || clickedRow_ >= numberOfRows() || isGroupRow(clickedRow_)) {
        return;
    }
    const XAConfigTableRow &row = optionRows_[std::size_t(clickedRow_)];
    // The default is assigned without validation; the reload refreshes the cells and the open
    // pop-ups.
    assignValue(row.option()->defaultValue(), row, false);
    notifyValuesChanged();
    reloadTable();
}

// The option column never starts an edit. Array options open the list editor; any other value gets
// the cell's editor, with a text field's contents selected so typing replaces them.
void XAConfigurationViewController::tableRowDoubleClicked(int row, int column) {
    if (row < 0 || row >= numberOfRows() || column < 0 || column == OptionColumn || isGroupRow(row)) {
        return;
    }
    const XAConfigTableRow &tableRow = optionRows_[std::size_t(row)];
    if (tableRow.option()->valueTypeIsArrayType()) {
        openStringArrayEditor(tableRow);
        return;
    }
    if (tableView_) {
        const QModelIndex index = model_->index(row, column);
        tableView_->setCurrentIndex(index);
        tableView_->edit(index);
        if (auto *field = qobject_cast<QLineEdit *>(tableView_->indexWidget(index))) {
            field->selectAll();
        }
    }
}

void XAConfigurationViewController::openStringArrayEditor(const XAConfigTableRow &row) {
    const XAConfigurationOption &option = *row.option();
    std::vector<std::string> texts;
    if (std::optional<XAOptionValue> value = currentValue(row); value && value->isArray()) {
        for (const XAOptionValue &element : *value->array()) {
            texts.push_back(option.stringRepresentationOfValue(element));
        }
    }
    // Each element is checked as a one-element array, so the option's array rules apply to it; an
    // absent element is checked as a null value. The validator returns no message when the element
    // is valid.
    auto validator = [option](const std::optional<std::string> &element) -> std::optional<std::string> {
        XAOptionValue wrapped =
            element ? XAOptionValue(XAOptionValue::Array{XAOptionValue(*element)}) : XAOptionValue();
        XAError error;
        if (option.valueIsValid(wrapped, &error)) {
            return std::nullopt;
        }
        return error.message;
    };
    stringArrayEditor_ = std::make_shared<XAStringArrayEditorWindowController>(
        QString::fromStdString(option.optionDescription()), texts, validator);
    // The row must be an element of optionRows_; the callback keeps its index, not a reference.
    const std::size_t rowIndex = std::size_t(&row - optionRows_.data());
    // The sheet may end after this controller has gone (its window stays with the sheet's owner).
    QPointer<XAConfigurationViewController> self(this);
    // The guarded pointer makes the callback do nothing once this controller has been deleted.
    stringArrayEditor_->xa_showModalInParent(view()->window(), [self, rowIndex](XAWindowController *, int code) {
        if (self) {
            self->stringArrayEditorDidEnd(rowIndex, code);
        }
    });
}

void XAConfigurationViewController::stringArrayEditorDidEnd(std::size_t rowIndex, int code) {
    // Moving the editor out first means stringArrayEditor() returns null once the sheet has ended,
    // whatever its return code.
    std::shared_ptr<XAStringArrayEditorWindowController> editor = std::move(stringArrayEditor_);
    if (code == 0 || !editor) {
        return;
    }
    XAOptionValue::Array elements;
    for (const std::string &text : editor->editedArrayValue()) {
        elements.emplace_back(text);
    }
    // Validated here, since the editor checks only single elements; a refused list shows an alert
    // and stays unstored, yet the delegate is still notified and the table reloaded.
    assignValue(XAOptionValue(std::move(elements)), optionRows_[rowIndex], true);
    notifyValuesChanged();
    reloadTable();
}

// Reads the array written by saveColumnWidths; entries that are not positive integers are skipped,
// and the option column's resulting width becomes the preferred one.
void XAConfigurationViewController::restoreColumnWidths() {
    if (autosaveName_.isEmpty()) {
        return;
    }
    std::optional<XAValue> saved = XAUserDefaults::standard().objectForKey(autosaveName_.toStdString());
    if (!saved || !saved->array()) {
        return;
    }
    const XAValue::Array &widths = *saved->array();
    // Only the first two entries are used, one per column.
    for (std::size_t column = 0; column < widths.size() && column < 2; ++column) {
        if (std::optional<std::int64_t> width = widths[column].integer(); width && *width > 0) {
            tableView_->setColumnWidth(int(column), int(*width));
        }
    }
    preferredOptionColumnWidth_ = tableView_->columnWidth(OptionColumn);
}

bool XAConfigurationViewController::eventFilter(QObject *watched, QEvent *event) {
    // A viewport resize refits the option column to the new width.
    if (tableView_ && watched == tableView_->viewport() && event->type() == QEvent::Resize) {
        fitColumnsToWidth();
    }
    // A key press on the table is consumed only when keyDownInTable has acted on it; otherwise the
    // table handles it as usual.
    if (tableView_ && watched == tableView_ && event->type() == QEvent::KeyPress &&
        keyDownInTable(static_cast<QKeyEvent *>(event))) {
        return true;
    }
    return XAViewController::eventFilter(watched, event);
}

// The keys act on the selected row, whichever of its cells is current: arrow keys leave the current cell in the
// option column, where the value cannot be edited.
bool XAConfigurationViewController::keyDownInTable(QKeyEvent *event) {
    const QModelIndexList selected = tableView_->selectionModel()->selectedRows();
    // Any modifier except the keypad one leaves the key to the table, so Shift+Return is not
    // handled here; group rows and an empty selection are skipped too.
    if (selected.isEmpty() || (event->modifiers() & ~Qt::KeypadModifier) || isGroupRow(selected.first().row())) {
        return false;
    }
    const int row = selected.first().row();
    const QModelIndex value = model_->index(row, ValueColumn);
    const XAOptionValueCell::Kind kind = dataCell(ValueColumn, row).kind;
    switch (event->key()) {
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A pop-up gets focus and opens its list; a check box leaves Return to the table; other
        // cells are edited as a double click does.
        if (auto *popUp = qobject_cast<QComboBox *>(tableView_->indexWidget(value))) {
            popUp->setFocus(Qt::OtherFocusReason);
            popUp->showPopup();
            return true;
        }
        if (kind == XAOptionValueCell::Kind::CheckBox) {
            return false;
        }
        tableRowDoubleClicked(row, ValueColumn);
        return true;
    case Qt::Key_Space:
        if (kind != XAOptionValueCell::Kind::CheckBox) {
            return false;
        }
        // Toggles through the model's check-state role, so the change takes the same path as a
        // click on the check box.
        model_->setData(value, value.data(Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked,
                        Qt::CheckStateRole);
        return true;
    default:
        return false;
    }
}

// With a 600-pixel viewport the value column keeps min(200, 300) = 200 pixels and the option
// column gets min(380, 400) = 380. At 500 pixels it gets 300, and at 300 pixels the room is 150,
// so the option column gets 150.
void XAConfigurationViewController::fitColumnsToWidth() {
    constexpr int kValueColumnRoom = 200;
    const int width = tableView_->viewport()->width();
    const int valueRoom = std::min(kValueColumnRoom, width / 2);
    const int optionWidth = std::max(0, std::min(preferredOptionColumnWidth_, width - valueRoom));
    if (optionWidth != tableView_->columnWidth(OptionColumn)) {
        // The flag stays set only while the width changes, so the resize handler keeps the
        // preferred width as it is.
        fittingColumns_ = true;
        tableView_->setColumnWidth(OptionColumn, optionWidth);
        fittingColumns_ = false;
    }
}

void XAConfigurationViewController::saveColumnWidths() {
    if (autosaveName_.isEmpty() || !tableView_) {
        return;
    }
    // Saved in the order restoreColumnWidths reads them: option column first, then value column.
    XAValue::Array widths{XAValue(std::int64_t(tableView_->columnWidth(OptionColumn))),
                          XAValue(std::int64_t(tableView_->columnWidth(ValueColumn)))};
    XAUserDefaults::standard().setObject(autosaveName_.toStdString(), XAValue(std::move(widths)));
}
