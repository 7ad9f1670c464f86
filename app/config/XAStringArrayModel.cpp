/*
 * Serves the editor's rows to a QListView and turns the view's edits, drags and drops into calls
 * on the controller. The values live in the controller and are read through rows() and changed
 * through values(). When controller_ is null, the model shows no rows and refuses every change. A
 * drag carries the dragged row numbers as an XML property list under XAOptionValuesPasteboardType,
 * and a drop decodes them and has the controller reorder its values. Single rows are inserted and
 * removed inside Qt's begin/end row signals, so an open editor stays open, while reload resets the
 * whole view.
 */
#include "app/config/XAStringArrayModel.h"

#include "app/config/XAStringArrayEditorWindowController.h"
#include "app/controls/XAQtConversions.h"
#include "core/XAPropertyList.h"

#include <QBrush>
#include <QMimeData>
#include <QPalette>

#include <algorithm>

XAStringArrayModel::XAStringArrayModel(XAStringArrayEditorWindowController *controller, QObject *parent)
    : QAbstractListModel(parent), controller_(controller) {}

// Zero rows once the controller is gone, so the view asks for no cells.
int XAStringArrayModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() || !controller_ ? 0 : int(controller_->rows().size());
}

QVariant XAStringArrayModel::data(const QModelIndex &index, int role) const {
    // A cell past the last row, or any cell after detaching, reads as empty.
    if (!controller_ || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    // The error is looked up once and serves both the red text and the tool tip.
    const std::optional<std::string> error = controller_->validationErrorForRow(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QString::fromStdString(controller_->rows()[std::size_t(index.row())]);
    case Qt::ForegroundRole:
        return error ? QVariant(QBrush(Qt::red)) : QVariant();
    case Qt::ToolTipRole:
        return error ? QVariant(XAPlainTextToolTip(QString::fromStdString(*error))) : QVariant();
    default:
        return {};
    }
}

// The edited text goes to the controller, which stores and revalidates it; dataChanged then
// redraws the row.
bool XAStringArrayModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!controller_ || !index.isValid() || role != Qt::EditRole) {
        return false;
    }
    controller_->setValueOfRow(index.row(), value.toString().toStdString());
    emit dataChanged(index, index);
    return true;
}

// The area outside the rows accepts drops too, so a drop below the last row is possible.
Qt::ItemFlags XAStringArrayModel::flags(const QModelIndex &index) const {
    if (!index.isValid()) {
        return Qt::ItemIsDropEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
           Qt::ItemIsDropEnabled;
}

QStringList XAStringArrayModel::mimeTypes() const { return {XAOptionValuesPasteboardType}; }

// Rows are sorted and made unique, e.g. indexes on rows 3, 1, 3 give {1, 3}. If encoding fails,
// the data carries no payload and canDropMimeData refuses it.
QMimeData *XAStringArrayModel::mimeData(const QModelIndexList &indexes) const {
    std::vector<int> rows;
    for (const QModelIndex &index : indexes) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    XAValue::Array numbers;
    for (int row : rows) {
        numbers.emplace_back(std::int64_t(row));
    }
    auto *data = new QMimeData;
    if (std::optional<std::string> plist = XAXMLPropertyListData(XAValue(std::move(numbers)), nullptr)) {
        data->setData(XAOptionValuesPasteboardType, QByteArray::fromStdString(*plist));
    }
    return data;
}

// A missing format, unreadable bytes or a value that is not an array give none; entries that are
// not integers are skipped.
std::optional<std::vector<int>> XAStringArrayModel::draggedRows(const QMimeData *data) {
    if (!data || !data->hasFormat(XAOptionValuesPasteboardType)) {
        return std::nullopt;
    }
    const std::string bytes = data->data(XAOptionValuesPasteboardType).toStdString();
    std::optional<XAValue> plist = XAPropertyListFromData(bytes, "dragged rows", nullptr);
    if (!plist || !plist->array()) {
        return std::nullopt;
    }
    std::vector<int> rows;
    for (const XAValue &number : *plist->array()) {
        if (std::optional<std::int64_t> row = number.integer()) {
            rows.push_back(int(*row));
        }
    }
    return rows;
}

// Only data in this model's format can be dropped; the action and the position do not matter.
bool XAStringArrayModel::canDropMimeData(const QMimeData *data, Qt::DropAction, int, int, const QModelIndex &) const {
    return draggedRows(data).has_value();
}

bool XAStringArrayModel::dropMimeData(const QMimeData *data, Qt::DropAction, int row, int, const QModelIndex &parent) {
    std::optional<std::vector<int>> rows = draggedRows(data);
    if (!controller_ || !rows) {
        return false;
    }
    // A drop onto a row goes above it; a drop below the last row goes to the end.
    const int dropRow = row >= 0 ? row : (parent.isValid() ? parent.row() : rowCount());
    return controller_->acceptDrop(*rows, dropRow);
}

// The row is added between beginInsertRows and endInsertRows so the view sees the count rise by
// one. E.g. with 3 rows the new index is row 3; after detaching, an invalid index comes back.
QModelIndex XAStringArrayModel::appendEmptyRow() {
    if (!controller_) {
        return {};
    }
    const int row = rowCount();
    beginInsertRows({}, row, row);
    controller_->values().emplace_back();
    endInsertRows();
    return index(row);
}

// A row outside the list, or a call after detaching, changes nothing.
void XAStringArrayModel::removeValueRow(int row) {
    if (!controller_ || row < 0 || row >= rowCount()) {
        return;
    }
    beginRemoveRows({}, row, row);
    controller_->values().erase(controller_->values().begin() + row);
    endRemoveRows();
}

// Redraws every row without a reset, so an open editor stays open; with zero rows it does nothing.
void XAStringArrayModel::rowsChanged() {
    if (rowCount() > 0) {
        emit dataChanged(index(0), index(rowCount() - 1));
    }
}

// A full reset: views read every row again, and any open editor closes.
void XAStringArrayModel::reload() {
    beginResetModel();
    endResetModel();
}
