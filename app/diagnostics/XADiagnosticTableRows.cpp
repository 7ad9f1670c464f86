/*
 * Turns diagnostics into table rows: filtered by rejection filters, grouped, sorted by severity,
 * confidence and rule short name, then one row per group whose icon, count and info cells come
 * from the group's representative diagnostic. It also builds the count text, the count pill
 * colours and the tool tips of the two icon columns.
 */
#include "app/diagnostics/XADiagnosticTableRows.h"

#include "app/diagnostics/XADiagnosticIcons.h"

#include <algorithm>

namespace {

constexpr std::size_t kLargestShownCount = 100;
constexpr std::size_t kLargestGreyPillCount = 40;
constexpr int kSeverityIconLeftInset = 6;

XADiagnosticRowCells cellsForGroup(const XADiagnosticGroup &group) {
    // Dereferenced without a check; the only caller passes groups with at least one diagnostic.
    const XADiagnostic &representative = *group.representative();
    XADiagnosticRowCells cells;
    cells.severityIcon = xa_imageByPaddingWithInsets(XAImpactAndSeverityImage(representative),
                                                     QMargins(kSeverityIconLeftInset, 0, 0, 0));
    cells.confidenceIcon = XAConfidenceImage(representative.confidence());
    cells.count = XADiagnosticCountText(group.diagnostics().size());
    cells.info = XADiagnosticInfoText(group);
    return cells;
}

} // namespace

std::vector<XADiagnosticGroup>
XAGroupsFromDiagnostics(const XADiagnostics &diagnostics,
                        const std::shared_ptr<const XADiagnosticPresentation> &presentation) {
    // The three sort keys apply in this order, each passed with false.
    return XADiagnosticGroup::sortedGroups(XADiagnosticGroup::groupsFromDiagnostics(diagnostics, presentation),
                                           {{"severity", false}, {"confidence", false}, {"ruleShortName", false}});
}

XADiagnostics XAFilteredDiagnostics(const XADiagnostics &diagnostics, const std::vector<XADiagnosticFilter> &filters) {
    if (filters.empty()) {
        // With no filters the input comes back unchanged.
        return diagnostics;
    }
    XADiagnostics kept;
    // A diagnostic is kept when no filter rejects it; kept ones stay in their given order.
    std::copy_if(diagnostics.begin(), diagnostics.end(), std::back_inserter(kept), [&](const XADiagnostic &d) {
        return std::none_of(filters.begin(), filters.end(),
                            [&](const XADiagnosticFilter &filter) { return filter.rejectsDiagnostic(d); });
    });
    return kept;
}

XADiagnosticTableRows XAMakeTableRowInfosForDiagnosticGroups(const std::vector<XADiagnosticGroup> &groups) {
    XADiagnosticTableRows rows;
    rows.reserve(groups.size());
    for (const XADiagnosticGroup &group : groups) {
        // Each row holds its own shared copy of the group; a group with no diagnostics gets no
        // cells.
        XADiagnosticTableRow row{std::make_shared<const XADiagnosticGroup>(group), std::nullopt};
        if (!group.diagnostics().empty()) {
            row.cells = cellsForGroup(group);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

XAAttributedString XADiagnosticCountText(std::size_t count) {
    XATextAttributes attributes;
    attributes.foregroundColor = XAColor::white(0.9);
    // Above 100 shows "99+" in bold 11; 11 to 100 show the number in bold 12; up to 10 keep the
    // default font: 7 gives "7", 42 gives "42" in bold 12, 150 gives "99+".
    if (count > kLargestShownCount) {
        attributes.font = XAFont::boldSystemFont(11);
        return XAAttributedString("99+", attributes);
    }
    if (count > 10) {
        attributes.font = XAFont::boldSystemFont(12);
    }
    return XAAttributedString(std::to_string(count), attributes);
}

XAAttributedString XADiagnosticInfoText(const XADiagnosticGroup &group) {
    const XADiagnostic *representative = group.representative();
    XAAttributedString info =
        xa_stringWithBoldSystemFont(representative ? representative->ruleName().plainString() : std::string());
    info.append("\n");
    xa_assignTextBrightness(info, 0.9);
    XAAttributedString subtitle = group.groupSubtitle();
    XATextAttributes subtitleFont;
    subtitleFont.font = XAFont::systemFont(12);
    // The subtitle's font is set over its whole length before its brightness is given with 0.6 and
    // 0.4.
    subtitle.addAttributes(subtitleFont, {0, subtitle.length()});
    xa_assignTextBrightness(subtitle, 0.6, 0.4);
    info.append(subtitle);
    return info;
}

// The pills are dark enough for their light count to stand out by 4.5:1 or more.
QColor XADiagnosticCountPillColor(std::size_t count) {
    // Up to 40 the pill is grey; from 41 on it is a muted red.
    return count <= kLargestGreyPillCount ? QColor::fromRgbF(0.3f, 0.3f, 0.3f) : QColor(122, 86, 86);
}

QColor XADiagnosticCountHighlightedPillColor() { return QColor::fromRgbF(0.42f, 0.42f, 0.42f); }

std::optional<QString> XADiagnosticRowToolTip(const XADiagnosticTableRow &row, const QString &columnIdentifier) {
    // Rows without cells, the empty groups, have no tool tip; columns other than the two icon
    // columns have none either.
    if (!row.cells) {
        return std::nullopt;
    }
    const XADiagnostic &representative = *row.group->representative();
    if (columnIdentifier == QLatin1String(XADiagnosticsConfidenceIconColumn)) {
        // A missing confidence or description string shows as an empty part of the text.
        return QStringLiteral("Confidence: %1 — %2")
            .arg(QString::fromStdString(representative.confidenceString().value_or("")),
                 QString::fromStdString(representative.confidenceDescription().value_or("")));
    }
    if (columnIdentifier == QLatin1String(XADiagnosticsSeverityIconColumn)) {
        return QStringLiteral("Impact: %1, Severity: %2")
            .arg(QString::fromStdString(representative.impactString().value_or("")),
                 QString::fromStdString(representative.severityString().value_or("")));
    }
    return std::nullopt;
}
