/*
 * Holds the list being edited in values_. XAStringArrayModel reads it through rows() and changes
 * single rows through values(), with Qt's row signals, so an open editor survives those changes.
 * Removals and drops instead change the vector here and then reset the model. An edit reaches
 * setValueOfRow through the model's setData and revalidates every row into
 * validationErrorMessagesForRows_, one message per row with "" for a valid row; the model colours
 * rows from those messages. Empty rows stay visible while they are edited, are taken out
 * afterwards, and are never part of editedArrayValue. Save commits any open editor, validates, and
 * ends the sheet with 1 only when no row has an error.
 */
#include "app/config/XAStringArrayEditorWindowController.h"

#include "app/config/XAStringArrayModel.h"
#include "app/controls/XAAlerts.h"
#include "app/controls/XAButtons.h"
#include "app/controls/XAQtConversions.h"
#include "app/controls/XARichText.h"
#include "app/shell/XAWindow.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <set>

// A missing list starts as an empty one. No validation runs here, so the rows show no errors until
// the first change.
XAStringArrayEditorWindowController::XAStringArrayEditorWindowController(
    QString optionName, const std::optional<std::vector<std::string>> &arrayValues, Validator singleValueValidator)
    : optionName_(std::move(optionName)), values_(arrayValues.value_or(std::vector<std::string>{})),
      validator_(std::move(singleValueValidator)) {}

// model_ is a QPointer and is null once the view and its model are gone, so detach is only called
// on a live model.
XAStringArrayEditorWindowController::~XAStringArrayEditorWindowController() {
    if (model_) {
        model_->detach();
    }
}

// E.g. rows {"a", "", "b"} give {"a", "b"}; the rows themselves keep the empty one.
std::vector<std::string> XAStringArrayEditorWindowController::editedArrayValue() const {
    std::vector<std::string> value;
    std::copy_if(values_.begin(), values_.end(), std::back_inserter(value),
                 [](const std::string &element) { return !element.empty(); });
    return value;
}

// Builds the content only after the base class has loaded the window. updateControlsState runs
// before any selection exists, so Remove starts disabled.
void XAStringArrayEditorWindowController::windowDidLoad() {
    XAWindowController::windowDidLoad();
    window()->resize(420, 360);
    window()->setFrameAutosaveName(QStringLiteral("stringArrayEditorWindow"));
    window()->setWindowTitle(optionName_); // the option edited, not only the application's name
    xa_adoptDarkWindowStyle();
    QWidget *content = window()->contentView();
    auto *layout = new QVBoxLayout(content);
    optionNameField_ = xa_plainLabel(optionName_, content);
    optionNameField_->setWordWrap(true);
    QFont nameFont = optionNameField_->font();
    nameFont.setBold(true);
    optionNameField_->setFont(nameFont);
    QPalette namePalette = optionNameField_->palette();
    namePalette.setColor(QPalette::WindowText, XAQColor(XAColor::white(0.9)));
    optionNameField_->setPalette(namePalette);
    layout->addWidget(optionNameField_);

    tableView_ = new QListView(content);
    // Light text on the dark content background inside a thin grey line, the selection in the dark tables' blue.
    QPalette listPalette = tableView_->palette();
    listPalette.setColor(QPalette::WindowText, XAQColor(XAColor::white(0.3)));
    listPalette.setColor(QPalette::Base, xa_darkContentBackgroundColor());
    listPalette.setColor(QPalette::Text, XAQColor(XAColor::white(0.8)));
    listPalette.setColor(QPalette::Highlight, QColor(34, 75, 140));
    listPalette.setColor(QPalette::HighlightedText, XAQColor(XAColor::white(1.0)));
    tableView_->setPalette(listPalette);
    tableView_->setFrameShape(QFrame::Box);
    tableView_->setFrameShadow(QFrame::Plain);
    // The model's parent is the view, so the model goes with the view; the controller keeps only a
    // QPointer to it.
    model_ = new XAStringArrayModel(this, tableView_);
    tableView_->setModel(model_);
    tableView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // With CopyAction the view does not delete the source rows after a drop. Reordering is done
    // entirely by acceptDrop, and with overwrite mode off a drop lands between rows.
    tableView_->setDragDropMode(QAbstractItemView::DragDrop);
    tableView_->setDefaultDropAction(Qt::CopyAction);
    tableView_->setDragDropOverwriteMode(false);
    tableView_->setDropIndicatorShown(true);
    tableView_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Remove follows the selection, which is why it is enabled only while a row is selected.
    connect(tableView_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { updateControlsState(); });
    layout->addWidget(tableView_, 1);

    auto *buttons = new QHBoxLayout;
    // Grey dark buttons: narrow ones for adding and removing rows, dialog-wide ones for ending the sheet.
    auto *addButton = new XAButton(QStringLiteral("+"), content);
    auto *removeButton = new XAButton(QStringLiteral("−"), content);
    auto *cancelButton = new XAButton(QStringLiteral("Cancel"), content);
    auto *saveButton = new XAButton(QStringLiteral("Save"), content);
    for (XAButton *button : {addButton, removeButton, cancelButton, saveButton}) {
        button->cell().xa_setStyle(XAButtonStyleGray);
        // The "+" and "−" buttons get a minimum width of 32, Cancel and Save get 80.
        button->setMinimumWidth(button == addButton || button == removeButton ? 32 : 80);
    }
    addButton_ = addButton;
    removeButton_ = removeButton;
    cancelButton_ = cancelButton;
    saveButton_ = saveButton;
    saveButton_->setDefault(true);
    connect(addButton_, &QPushButton::clicked, this, [this] { addButtonPressed(); });
    connect(removeButton_, &QPushButton::clicked, this, [this] { removeButtonPressed(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelButtonPressed(); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { saveButtonPressed(); });
    buttons->addWidget(addButton_);
    buttons->addWidget(removeButton_);
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addWidget(saveButton_);
    layout->addLayout(buttons);

    updateControlsState();
    reloadTable();
}

void XAStringArrayEditorWindowController::reloadTable() {
    if (model_) {
        model_->reload();
    }
}

void XAStringArrayEditorWindowController::updateControlsState() {
    if (removeButton_) {
        removeButton_->setEnabled(tableView_->selectionModel()->hasSelection());
    }
}

void XAStringArrayEditorWindowController::addButtonPressed() {
    window();
    // A row still being edited commits first; one left empty goes.
    tableView_->setCurrentIndex({});
    removeEmptyRows();
    // Inserted, not reloaded: a reload would take away the editor of a row still being edited.
    const QModelIndex last = model_->appendEmptyRow();
    // Keeps one message per row; the new empty row gets "", which marks it valid. When nothing has
    // been validated yet, the list stays unset.
    if (validationErrorMessagesForRows_) {
        validationErrorMessagesForRows_->emplace_back();
    }
    // Scrolls to the new row, makes it current and opens its editor, so typing goes straight into
    // it.
    tableView_->scrollTo(last);
    tableView_->setCurrentIndex(last);
    tableView_->edit(last);
}

void XAStringArrayEditorWindowController::removeButtonPressed() {
    window();
    // selectedIndexes gives one index per selected cell; the set removes duplicates and sorts the
    // rows.
    std::set<int> selected;
    for (const QModelIndex &index : tableView_->selectionModel()->selectedIndexes()) {
        selected.insert(index.row());
    }
    if (selected.empty()) {
        return;
    }
    // Erases from the highest row down so the lower positions stay correct. E.g. with rows {1, 3},
    // erasing 3 and then 1 removes both intended elements; erasing 1 first would shift the old row
    // 3 to 2.
    for (auto row = selected.rbegin(); row != selected.rend(); ++row) {
        values_.erase(values_.begin() + *row);
    }
    tableView_->clearSelection();
    // The old messages no longer line up with the rows. They are dropped, then rebuilt by
    // validateValues when a validator exists, before reloadTable resets the view.
    validationErrorMessagesForRows_.reset();
    validateValues();
    reloadTable();
    updateControlsState();
}

void XAStringArrayEditorWindowController::removeEmptyRows() {
    if (!tableView_ || !model_) {
        return;
    }
    // Walks from the last row down, so a removal does not shift the rows still to be checked.
    for (int row = int(values_.size()) - 1; row >= 0; --row) {
        // A row whose editor is open (a new one) stays until its editor closes.
        if (!values_[std::size_t(row)].empty() || tableView_->indexWidget(model_->index(row))) {
            continue;
        }
        // removeValueRow erases the element with row-removal signals; the row's message is removed
        // with it so the messages stay aligned with the rows.
        model_->removeValueRow(row);
        if (validationErrorMessagesForRows_ && std::size_t(row) < validationErrorMessagesForRows_->size()) {
            validationErrorMessagesForRows_->erase(validationErrorMessagesForRows_->begin() + row);
        }
    }
    updateControlsState();
}

void XAStringArrayEditorWindowController::setValueOfRow(int row, const std::string &text) {
    // A row outside the list is ignored.
    if (row < 0 || std::size_t(row) >= values_.size()) {
        return;
    }
    values_[std::size_t(row)] = text;
    // Each edit revalidates every row, not only the edited one.
    validateValues();
    updateControlsState();
    if (text.empty()) {
        // An empty row (the one "+" adds, left empty) is no value: it goes once its editor has closed.
        QMetaObject::invokeMethod(
            this, [this] { removeEmptyRows(); }, Qt::QueuedConnection);
    }
}

void XAStringArrayEditorWindowController::validateValues() {
    // Without a validator no messages are stored, so every row reads as valid and Save always ends
    // the sheet.
    if (!validator_) {
        return;
    }
    std::vector<std::string> messages;
    for (const std::string &value : values_) {
        // An empty row is left out of the value, so there is nothing to check.
        messages.push_back(value.empty() ? "" : validator_(value).value_or(""));
    }
    validationErrorMessagesForRows_ = std::move(messages);
    // Only the rows' looks change: an editor that is open stays open.
    if (model_) {
        model_->rowsChanged();
    }
}

std::optional<std::string> XAStringArrayEditorWindowController::validationErrorForRow(int row) const {
    // Before any validation, and for a negative row or a row past the messages, the row reads as
    // valid.
    if (!validationErrorMessagesForRows_ || row < 0 || std::size_t(row) >= validationErrorMessagesForRows_->size()) {
        return std::nullopt;
    }
    const std::string &message = (*validationErrorMessagesForRows_)[std::size_t(row)];
    return message.empty() ? std::nullopt : std::optional(message);
}

bool XAStringArrayEditorWindowController::allValuesAreValid() const {
    for (int row = 0; row < int(values_.size()); ++row) {
        if (validationErrorForRow(row)) {
            return false;
        }
    }
    return true;
}

void XAStringArrayEditorWindowController::saveButtonPressed() {
    if (tableView_) {
        // A row still being edited commits its text first.
        tableView_->setCurrentIndex({});
    }
    // Validates again even without edits, so rows that were never validated are checked now.
    validateValues();
    QStringList lines;
    for (int row = 0; row < int(values_.size()); ++row) {
        if (std::optional<std::string> message = validationErrorForRow(row)) {
            // Items are numbered from 1: the error of row 0 is listed as "Item #1: …".
            lines << QStringLiteral("Item #%1: %2").arg(row + 1).arg(QString::fromStdString(*message));
        }
    }
    if (!lines.isEmpty()) {
        // E.g. two invalid rows give the title "2 Invalid values" over their two lines.
        const QString title =
            lines.size() == 1 ? QStringLiteral("%1 Invalid value") : QStringLiteral("%1 Invalid values");
        xa_showOKTitle(title.arg(lines.size()), lines.join(QStringLiteral("\n")));
        return;
    }
    // Ends with 1 while empty rows may still be in values_; the caller reads editedArrayValue,
    // which leaves them out.
    xa_endSelfSheetWithReturnCode(1);
}

void XAStringArrayEditorWindowController::cancelButtonPressed() { xa_endSelfSheetWithReturnCode(0); }

// Rows outside the list are dropped and duplicates are merged, so an empty or stale drag changes
// nothing.
bool XAStringArrayEditorWindowController::acceptDrop(const std::vector<int> &draggedRows, int dropRow) {
    std::set<int> dragged;
    for (int row : draggedRows) {
        if (row >= 0 && std::size_t(row) < values_.size()) {
            dragged.insert(row);
        }
    }
    if (dragged.empty()) {
        return false;
    }
    // Rows move by position, so an element equal to a dragged one stays where it is.
    std::vector<std::string> before, moved, after;
    for (int row = 0; row < int(values_.size()); ++row) {
        // Each element goes to one of three groups by position. E.g. values {a, b, c, d}, dragged
        // {0}, dropRow 3: before {b, c}, moved {a}, after {d}, giving {b, c, a, d}.
        std::vector<std::string> &target = dragged.count(row) ? moved : (row < dropRow ? before : after);
        target.push_back(values_[std::size_t(row)]);
    }
    values_ = before;
    values_.insert(values_.end(), moved.begin(), moved.end());
    values_.insert(values_.end(), after.begin(), after.end());
    validateValues();
    reloadTable();
    if (tableView_) {
        // The moved block starts at before.size(); in the example above it selects row 2 alone,
        // which holds a.
        QItemSelection selection(model_->index(int(before.size())),
                                 model_->index(int(before.size() + moved.size()) - 1));
        tableView_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    updateControlsState();
    return true;
}
