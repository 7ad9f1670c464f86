/*
 * Adapts the navigation window controller's rows to a two-column Qt table model: column 0 holds
 * the project icon and column 1 the name, and each role is answered by asking the controller with
 * the matching column identifier. reload resets the whole model, so views fetch every row again
 * after the controller's rows change. The delegate paints either a centred icon or rich text from
 * the cell.
 */
#include "app/shell/XAProjectsTableModel.h"

#include "app/controls/XAQtConversions.h"
#include "app/controls/XARichText.h"
#include "app/shell/XAMainNaviWindowController.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

namespace {

const char *columnIdentifier(int column) {
    // Any column other than 0 maps to the name column.
    return column == 0 ? XAMainNaviWindowController::kIconColumn : XAMainNaviWindowController::kNameColumn;
}

} // namespace

int XAProjectsTableModel::rowCount(const QModelIndex &parent) const {
    // A valid parent would be a child of a cell; the flat table has none.
    return parent.isValid() ? 0 : controller_->numberOfRows();
}

int XAProjectsTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 2; }

QVariant XAProjectsTableModel::data(const QModelIndex &index, int role) const {
    const long row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        // A header spans both columns, so its text shows from the first.
        return index.column() == 1 || controller_->isGroupRow(row) ? controller_->objectValue(columnIdentifier(1), row)
                                                                   : QVariant();
    case Qt::DecorationRole:
        return index.column() == 0 ? controller_->objectValue(columnIdentifier(0), row) : QVariant();
    case Qt::ToolTipRole: {
        const QString tip = controller_->toolTipForRow(row);
        // An empty tip returns an invalid QVariant, so no tooltip appears rather than an empty
        // one.
        return tip.isEmpty() ? QVariant() : QVariant(XAPlainTextToolTip(tip));
    }
    case Qt::SizeHintRole:
        // Widths are fixed hints of 36 and 300; heights come from heightOfRow for each row.
        return QSize(index.column() == 0 ? 36 : 300, static_cast<int>(controller_->heightOfRow(row)));
    default:
        return {};
    }
}

void XAProjectsTableModel::reload() {
    // Nothing happens between begin and end: the rows live in the controller and have already
    // changed, so the reset only tells views to ask again.
    beginResetModel();
    endResetModel();
}

void XARichTextItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const {
    // Selection is filled here because this paint never calls the base delegate.
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(option.rect, option.palette.highlight());
    }
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (decoration.canConvert<QImage>() && !decoration.value<QImage>().isNull()) {
        const QImage icon = decoration.value<QImage>();
        // The icon is a square at most 24 px and 4 px smaller than the row, e.g. a 36 px row gives
        // 24 and a 20 px row gives 16, centred both ways.
        const int side = std::min(option.rect.height() - 4, 24);
        const QRect target(option.rect.x() + (option.rect.width() - side) / 2,
                           option.rect.y() + (option.rect.height() - side) / 2, side, side);
        painter->drawImage(target, icon);
        // A cell with an image draws no text.
        return;
    }
    const XAViewText text = xa_itemText(index);
    if (xa_isEmpty(text)) {
        return;
    }
    QTextDocument document;
    document.setDocumentMargin(0);
    xa_setDocumentText(document, text);
    painter->save();
    const double y = option.rect.y() + (option.rect.height() - document.size().height()) / 2; // centred vertically
    // The text starts 4 px in from the cell's left edge.
    painter->translate(option.rect.x() + 4, y);
    document.drawContents(painter);
    painter->restore();
}
