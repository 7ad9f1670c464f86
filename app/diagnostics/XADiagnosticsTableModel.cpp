/*
 * Turns a shared list of diagnostic table rows into a four-column Qt table model and paints the
 * info column line by line. setRows swaps in a new row list inside a model reset. data answers
 * size hints for every row, then count and tool-tip roles, then hands the remaining roles to
 * cellValue by column identifier. For the info column, cellValue also supplies a list of
 * XADiagnosticInfoLine values, one per text line, each with its own font and colour.
 * XADiagnosticInfoCell::paint reads that list back through XADiagnosticInfoLinesRole and draws it
 * vertically centred.
 */
#include "app/diagnostics/XADiagnosticsTableModel.h"

#include "app/controls/XAQtConversions.h"
#include "app/controls/XARichText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSize>

#include <array>

namespace {

// The order here fixes the column numbers: columnIdentifier and columnWithIdentifier both index
// this array, and the view sets column widths by the same positions.
const std::array<const char *, 4> kColumns = {XADiagnosticsSeverityIconColumn, XADiagnosticsConfidenceIconColumn,
                                              XADiagnosticsCountColumn, XADiagnosticsInfoColumn};

constexpr double kInfoHorizontalPadding = 2;

// With no font the default QFont is returned; a system font keeps the default family but still
// takes the size, weight and slant.
QFont qtFont(const std::optional<XAFont> &font) {
    QFont result;
    if (font) {
        if (!font->isSystemFont()) {
            result.setFamily(QString::fromStdString(font->family));
        }
        result.setPointSizeF(font->pointSize);
        result.setBold(font->bold);
        result.setItalic(font->italic);
    }
    return result;
}

// Splits at each '\n' and takes each line's attributes from its first character. "a\nb" gives two
// lines; "a\n" gives "a" and a trailing empty line; "" gives one empty line. An empty line past
// the end reads attributes at index 0.
QVariantList infoLines(const XAAttributedString &info) {
    QVariantList lines;
    std::size_t start = 0;
    const std::string &text = info.string();
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        // Any line without a foreground colour is drawn in XAColor::white(0.9).
        const XATextAttributes attributes = info.attributesAtIndex(start < text.size() ? start : 0);
        XADiagnosticInfoLine line{QString::fromStdString(text.substr(start, end - start)), qtFont(attributes.font),
                                  XAQColor(attributes.foregroundColor.value_or(XAColor::white(0.9)))};
        lines.append(QVariant::fromValue(line));
        start = end + 1;
    }
    return lines;
}

} // namespace

// Swapping the rows inside a reset makes attached views drop every index and selection taken from
// the old rows.
void XADiagnosticsTableModel::setRows(std::shared_ptr<const XADiagnosticTableRows> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

QString XADiagnosticsTableModel::columnIdentifier(int column) {
    // Out-of-range columns, negative ones included, give an empty identifier.
    return column >= 0 && column < static_cast<int>(kColumns.size()) ? QString::fromLatin1(kColumns[column])
                                                                     : QString();
}

int XADiagnosticsTableModel::columnWithIdentifier(const QString &identifier) {
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        if (identifier == QLatin1String(kColumns[column])) {
            return static_cast<int>(column);
        }
    }
    // Unknown identifiers give -1.
    return -1;
}

int XADiagnosticsTableModel::rowCount(const QModelIndex &parent) const {
    // Zero rows until setRows has been given a list; no row has children.
    return parent.isValid() || !rows_ ? 0 : static_cast<int>(rows_->size());
}

int XADiagnosticsTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kColumns.size());
}

QVariant XADiagnosticsTableModel::data(const QModelIndex &index, int role) const {
    // Calling rowCount() without a parent also covers the case where no rows are set, since it
    // then returns 0.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    // Answered before the cells check, so even a row without cells keeps the fixed RowHeight.
    if (role == Qt::SizeHintRole) {
        return QSize(-1, RowHeight);
    }
    const XADiagnosticTableRow &row = (*rows_)[static_cast<std::size_t>(index.row())];
    if (!row.cells) {
        return {};
    }
    const QString column = columnIdentifier(index.column());
    if (role == XADiagnosticCountRole) {
        return static_cast<qulonglong>(row.group->diagnostics().size());
    }
    if (role == Qt::ToolTipRole) {
        const std::optional<QString> toolTip = XADiagnosticRowToolTip(row, column);
        return toolTip ? QVariant(XAPlainTextToolTip(*toolTip)) : QVariant();
    }
    return cellValue(*row.cells, column, role);
}

QVariant XADiagnosticsTableModel::cellValue(const XADiagnosticRowCells &cells, const QString &column, int role) const {
    if (role == Qt::DecorationRole && column == QLatin1String(XADiagnosticsSeverityIconColumn)) {
        return cells.severityIcon;
    }
    if (role == Qt::DecorationRole && column == QLatin1String(XADiagnosticsConfidenceIconColumn)) {
        return cells.confidenceIcon;
    }
    if (role == Qt::DisplayRole && column == QLatin1String(XADiagnosticsCountColumn)) {
        return QVariant::fromValue(XARichText(cells.count).centred());
    }
    if (role == Qt::DisplayRole && column == QLatin1String(XADiagnosticsInfoColumn)) {
        return QVariant::fromValue(XARichText(cells.info));
    }
    if (role == XADiagnosticInfoLinesRole && column == QLatin1String(XADiagnosticsInfoColumn)) {
        return infoLines(cells.info);
    }
    return {};
}

QVariant XADiagnosticsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return columnIdentifier(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Elides at the right so the line fits width in its own font.
QString XADiagnosticInfoCell::truncatedLine(const XADiagnosticInfoLine &line, double width) {
    return QFontMetricsF(line.font).elidedText(line.text, Qt::ElideRight, width);
}

void XADiagnosticInfoCell::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    // Lines are measured first so the block can be centred. For example, two 14-point-high lines
    // in a 40-high cell start 6 below the top; taller blocks start at the top.
    const QVariantList lines = index.data(XADiagnosticInfoLinesRole).toList();
    double height = 0;
    for (const QVariant &value : lines) {
        height += QFontMetricsF(value.value<XADiagnosticInfoLine>().font).height();
    }
    // kInfoHorizontalPadding is taken off both sides, so lines elide 4 short of the cell width.
    const QRectF bounds = QRectF(option.rect).adjusted(kInfoHorizontalPadding, 0, -kInfoHorizontalPadding, 0);
    double y = bounds.y() + std::max(0.0, (bounds.height() - height) / 2);
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setClipRect(option.rect);
    for (const QVariant &value : lines) {
        const XADiagnosticInfoLine line = value.value<XADiagnosticInfoLine>();
        const QFontMetricsF metrics(line.font);
        painter->setFont(line.font);
        // Selected rows draw every line in white, whatever the line's own colour.
        painter->setPen(selected ? QColor(Qt::white) : line.color);
        painter->drawText(QPointF(bounds.x(), y + metrics.ascent()), truncatedLine(line, bounds.width()));
        y += metrics.height();
    }
    painter->restore();
}
