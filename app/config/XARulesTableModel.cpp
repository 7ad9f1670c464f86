/*
 * Presents the rule list to a Qt table in three columns, working out each cell on request from the
 * selection state and the displayed list it was built with. The check box column shows a red cross
 * for an excluded rule, a tick for a rule chosen through a tag, and a real check box only for the
 * other rules; clicking that box is passed to the toggleCheckbox_ callback. The info column gives
 * the name and tags as two lines, with extra roles that give the name, the tags, the exclusion and
 * the search text one by one. After a change the owner calls reload when the displayed list
 * changed, or refreshRows when only the marks changed.
 */
#include "app/config/XARulesTableModel.h"

#include "app/controls/XAButtonCell.h"
#include "app/controls/XAQtConversions.h"

#include <QColor>

namespace {

// Joins the parts with the separator, e.g. {"a", "b"} with ", " gives "a, b"; an empty vector
// gives an empty string.
QString joined(const std::vector<std::string> &parts, const char *separator) {
    QStringList list;
    for (const std::string &part : parts) {
        list << QString::fromStdString(part);
    }
    return list.join(QString::fromUtf8(separator));
}

} // namespace

XARulesTableModel::XARulesTableModel(const XARuleSelectionState &state, const XARuleList &displayedRules,
                                     QObject *parent)
    : QAbstractTableModel(parent), state_(state), displayedRules_(displayedRules) {}

// An empty reset makes views read rowCount and every cell again; it is needed after the displayed
// list changed length or order, because rowCount and data read that list directly.
void XARulesTableModel::reload() {
    beginResetModel();
    endResetModel();
}

// Tells views that any cell may look different while the row count stays the same; with zero rows
// it does nothing, since index(-1, …) would be invalid.
void XARulesTableModel::refreshRows() {
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

// Only rows that are neither excluded nor selected through a tag get a box. at() throws on a row
// outside the list.
bool XARulesTableModel::rowShowsCheckbox(int row) const {
    const XARuleDescriptor &rule = *displayedRules_.at(std::size_t(row));
    return !state_.ruleIsExcludedIndividually(rule) && !state_.ruleIsSelectedViaTag(rule);
}

int XARulesTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(displayedRules_.size());
}

// There are three columns, but data answers only for the check box and info columns, so the third
// column stays empty.
int XARulesTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 3; }

QVariant XARulesTableModel::data(const QModelIndex &index, int role) const {
    // A row at or past the end of the list reads as empty, so a stale index gets nothing.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const XARuleDescriptor &rule = *displayedRules_[std::size_t(index.row())];
    switch (index.column()) {
    case CheckboxColumn:
        return checkboxData(rule, role);
    case InfoColumn:
        return infoData(rule, role);
    default:
        return {};
    }
}

QVariant XARulesTableModel::checkboxData(const XARuleDescriptor &rule, int role) const {
    const bool excluded = state_.ruleIsExcludedIndividually(rule);
    const bool viaTag = state_.ruleIsSelectedViaTag(rule);
    switch (role) {
    case Qt::DisplayRole:
        // Exclusion wins: a rule that is both excluded and in a selected tag shows the red cross.
        return excluded ? QStringLiteral("✘") : viaTag ? QStringLiteral("✔") : QString();
    case Qt::ForegroundRole:
        return excluded ? QVariant(QColor(Qt::red)) : viaTag ? QVariant(XAWhite(0.9)) : QVariant();
    case Qt::CheckStateRole:
        // Marked rows have no check state, so the view draws no box for them, and flags leaves
        // them uncheckable.
        if (excluded || viaTag) {
            return {};
        }
        return state_.ruleIsSelectedIndividually(rule) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ToolTipRole:
        if (excluded) {
            return XAPlainTextToolTip(QStringLiteral("Excluded"));
        }
        if (viaTag) {
            return XAPlainTextToolTip(
                QStringLiteral("Selected via tags: %1").arg(joined(state_.selectedTagsOfRule(rule), ", ")));
        }
        return {};
    default:
        return {};
    }
}

QVariant XARulesTableModel::infoData(const XARuleDescriptor &rule, int role) const {
    switch (role) {
    case Qt::DisplayRole:
        // The name and the joined tags on two lines, e.g. tags {"a", "b"} give "a, b" as the
        // second line.
        return QString::fromStdString(rule.ruleName.plainString()) + "\n" + joined(rule.tags, ", ");
    case RuleNameRole:
        return QString::fromStdString(rule.ruleName.plainString());
    case RuleTagsRole:
        return joined(rule.tags, ", ");
    case RuleIsExcludedRole:
        return state_.ruleIsExcludedIndividually(rule);
    // Every row answers with the same searchText_.
    case SearchTextRole:
        return searchText_;
    default:
        return {};
    }
}

// The value sent is ignored: each accepted click toggles through the callback. Returning false for
// a marked row, a wrong column or role, or a missing callback tells the view that the edit was
// refused.
bool XARulesTableModel::setData(const QModelIndex &index, const QVariant &, int role) {
    if (!index.isValid() || index.column() != CheckboxColumn || role != Qt::CheckStateRole ||
        !rowShowsCheckbox(index.row()) || !toggleCheckbox_) {
        return false;
    }
    toggleCheckbox_(index.row());
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags XARulesTableModel::flags(const QModelIndex &index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == CheckboxColumn && rowShowsCheckbox(index.row())) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

// The table shows no header text in either orientation.
QVariant XARulesTableModel::headerData(int, Qt::Orientation, int) const { return {}; }
