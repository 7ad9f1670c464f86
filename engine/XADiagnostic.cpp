/*
 * Turns rule findings into comparable values and readable text. A designated factory fills every
 * field of a diagnostic and then builds its identity key, which equality and hashing use. Fixed
 * lookup tables turn the numeric severity, confidence and impact scales into names, image resource
 * names and descriptions; colors come from switches instead. Free functions sort findings by file
 * and byte offset so that results gathered in parallel come out in a stable order.
 */
#include "engine/XADiagnostic.h"

#include "core/XAPaths.h"

#include <algorithm>

namespace {

// One row of a scale table: a numeric scale value and the text it maps to.
struct ScaleEntry {
    std::int64_t value;
    const char *name;
};

constexpr ScaleEntry kSeverityNames[] = {{0, "None"}, {3, "Concern"}, {5, "Warning"}, {9, "Error"}, {10, "Fatal"}};
// None has no row here, so a diagnostic of severity None has no image; Error and Fatal share one
// picture.
constexpr ScaleEntry kSeverityImages[] = {
    {3, "severity_concern"}, {5, "severity_warning"}, {9, "severity_error"}, {10, "severity_error"}};
constexpr ScaleEntry kConfidenceNames[] = {{0, "None"}, {2, "Low"}, {5, "Medium"}, {8, "High"}, {10, "Absolute"}};
constexpr ScaleEntry kConfidenceDescriptions[] = {{0, ""},
                                                  {2, "This might be a false positive."},
                                                  {5, "This might be a false positive, but probably isn't."},
                                                  {8, "It is unlikely that this is a false positive."},
                                                  {10, "It is highly unlikely that this is a false positive."}};
constexpr ScaleEntry kConfidenceImages[] = {
    {2, "confidence_low"}, {5, "confidence_medium"}, {8, "confidence_high"}, {10, "confidence_absolute"}};
constexpr ScaleEntry kImpactNames[] = {{0, ""}, {1, "Functionality"}, {2, "Maintainability"}, {3, "Style"}};
constexpr ScaleEntry kImpactImages[] = {
    {1, "impact_functionality"}, {2, "impact_maintainability"}, {3, "impact_style"}};

// Scans the table in order and returns the first row whose value matches exactly; a number between
// the scale's steps (for example severity 4) gives no value.
template <std::size_t N> std::optional<std::string> lookUp(const ScaleEntry (&table)[N], std::int64_t value) {
    for (const ScaleEntry &entry : table) {
        if (entry.value == value) {
            return std::string(entry.name);
        }
    }
    return std::nullopt;
}

std::string positionText(const XADiagnosticPosition &position, bool withOffset) {
    std::string text = std::to_string(position.line) + ":" + std::to_string(position.column);
    return withOffset ? text + ":" + std::to_string(position.offset) : text;
}

std::string rangeText(const std::optional<XADiagnosticPosition> &start, const std::optional<XADiagnosticPosition> &end,
                      bool withOffsets) {
    // Either end missing makes the whole range empty, so a diagnostic with only a start position
    // prints no range.
    if (!start || !end) {
        return "";
    }
    return "[" + positionText(*start, withOffsets) + " - " + positionText(*end, withOffsets) + "]";
}

// The strict weak ordering behind XASortDiagnosticsByPlace: it compares paths first, then (start
// offset, end offset) pairs lexicographically.
bool precedesInPlace(const XADiagnostic &left, const XADiagnostic &right) {
    if (left.filePath() != right.filePath()) {
        // std::optional ordering puts an absent path before any present one.
        return left.filePath() < right.filePath(); // no file sorts first
    }
    const auto offsets = [](const XADiagnostic &diagnostic) {
        const std::optional<XADiagnosticPosition> &start = diagnostic.startPositionBytes();
        const std::optional<XADiagnosticPosition> &end = diagnostic.endPositionBytes();
        // A missing position counts as offset 0, so it sorts ahead of every real offset in the
        // same file.
        return std::make_pair(start ? start->offset : 0, end ? end->offset : 0);
    };
    // In the same file, starts of 10 and 10 with ends of 20 and 15 put the second finding first.
    return offsets(left) < offsets(right);
}

} // namespace

XADiagnostic XADiagnostic::diagnosticWithRuleName(
    XAXMLString ruleName, std::string ruleShortName, XAXMLString ruleDescription,
    std::optional<XAXMLString> ruleWarning, std::vector<XAExternalLink> ruleExternalLinks,
    std::optional<XAXMLString> instanceInfo, std::optional<std::string> instanceIdentifier,
    std::optional<std::string> filePath, std::optional<XADiagnosticPosition> startPosition,
    std::optional<XADiagnosticPosition> endPosition, std::optional<std::string> positionContext,
    XADiagnosticImpact impact, XADiagnosticSeverity severity, XADiagnosticConfidence confidence) {
    XADiagnostic diagnostic;
    diagnostic.ruleName_ = std::move(ruleName);
    diagnostic.ruleShortName_ = std::move(ruleShortName);
    diagnostic.ruleDescription_ = std::move(ruleDescription);
    diagnostic.ruleWarning_ = std::move(ruleWarning);
    diagnostic.ruleExternalLinks_ = std::move(ruleExternalLinks);
    diagnostic.instanceInfo_ = std::move(instanceInfo);
    diagnostic.instanceIdentifier_ = std::move(instanceIdentifier);
    diagnostic.filePath_ = std::move(filePath);
    diagnostic.startPositionBytes_ = startPosition;
    diagnostic.endPositionBytes_ = endPosition;
    diagnostic.positionContext_ = std::move(positionContext);
    diagnostic.impact_ = impact;
    diagnostic.severity_ = severity;
    diagnostic.confidence_ = confidence;
    const std::string separator = " \u00A7\u00A7\u00A7 ";
    // The key must be built after the byte positions are stored, because bytePositionsString reads
    // them. An absent message or file adds nothing between separators, so they key the same as an
    // empty message or path. Setters called later leave the key as it is.
    diagnostic.uniqueKey_ = diagnostic.ruleName_.xmlString() + separator +
                            (diagnostic.instanceInfo_ ? diagnostic.instanceInfo_->xmlString() : "") + separator +
                            diagnostic.filePath_.value_or("") + separator + std::to_string(severity) + separator +
                            std::to_string(confidence) + separator + std::to_string(impact) + separator +
                            diagnostic.bytePositionsString();
    // The hash is computed once here, so hash() and std::hash stay consistent with the key for the
    // life of the value.
    diagnostic.uniqueKeyHash_ = std::hash<std::string>{}(diagnostic.uniqueKey_);
    return diagnostic;
}

// ---- Scales ----

std::optional<std::string> XADiagnostic::nameOfSeverity(XADiagnosticSeverity severity) {
    return lookUp(kSeverityNames, severity);
}

// A function-local static, built once and shared by all callers; None is left out on purpose, so
// it is never listed or parsed by name.
const std::vector<XADiagnosticSeverity> &XADiagnostic::severities() {
    static const std::vector<XADiagnosticSeverity> values = {XADiagnosticSeverityConcern, XADiagnosticSeverityWarning,
                                                             XADiagnosticSeverityError, XADiagnosticSeverityFatal};
    return values;
}

std::vector<std::string> XADiagnostic::severityNames() {
    std::vector<std::string> names;
    for (XADiagnosticSeverity severity : severities()) {
        // The dereference holds because every value in severities() has a row in kSeverityNames; a
        // new severity needs a name row there as well.
        names.push_back(*nameOfSeverity(severity));
    }
    return names;
}

XADiagnosticSeverity XADiagnostic::severityForName(const std::string &name) {
    for (XADiagnosticSeverity severity : severities()) {
        // The match is exact and case-sensitive, so "warning" does not find Warning and the result
        // falls back to None.
        if (nameOfSeverity(severity) == name) {
            return severity;
        }
    }
    return XADiagnosticSeverityNone;
}

std::optional<std::string> XADiagnostic::imageForSeverity(XADiagnosticSeverity severity) {
    return lookUp(kSeverityImages, severity);
}

std::optional<std::string> XADiagnostic::imageForImpact(XADiagnosticImpact impact) {
    return lookUp(kImpactImages, impact);
}

// ---- Derived values ----

std::optional<XAColor> XADiagnostic::severityColor() const {
    switch (severity_) {
    case XADiagnosticSeverityNone:
        return XAColor::whiteColor();
    case XADiagnosticSeverityConcern:
        // The Concern color is given as 8-bit components scaled into the 0 to 1 range that
        // XAColor::rgb takes.
        return XAColor::rgb(static_cast<float>(171.0 / 255), static_cast<float>(202.0 / 255),
                            static_cast<float>(218.0 / 255));
    case XADiagnosticSeverityWarning:
        return XAColor::yellowColor();
    case XADiagnosticSeverityError:
    case XADiagnosticSeverityFatal:
        return XAColor::redColor();
    // Any number off the scale gets no color, so callers must handle the missing value.
    default:
        return std::nullopt;
    }
}

std::optional<std::string> XADiagnostic::confidenceString() const { return lookUp(kConfidenceNames, confidence_); }

std::optional<std::string> XADiagnostic::confidenceDescription() const {
    return lookUp(kConfidenceDescriptions, confidence_);
}

std::optional<XAColor> XADiagnostic::confidenceColor() const {
    switch (confidence_) {
    case XADiagnosticConfidenceNone:
        return XAColor::redColor();
    case XADiagnosticConfidenceLow:
        return XAColor::yellowColor();
    case XADiagnosticConfidenceMedium:
        return XAColor::rgb(1, 0.5, 0); // orange
    case XADiagnosticConfidenceHigh:
    case XADiagnosticConfidenceAbsolute:
        return XAColor::greenColor();
    default:
        return std::nullopt;
    }
}

std::optional<std::string> XADiagnostic::confidenceImage() const { return lookUp(kConfidenceImages, confidence_); }

std::optional<std::string> XADiagnostic::impactString() const { return lookUp(kImpactNames, impact_); }

const XAXMLString &XADiagnostic::diagnosticDescription() const {
    // A message that is present but whose XML text is empty still falls back to the rule's
    // description.
    return instanceInfo_ && !instanceInfo_->xmlString().empty() ? *instanceInfo_ : ruleDescription_;
}

std::optional<std::string> XADiagnostic::fileDisplayName() const {
    if (!filePath_) {
        return std::nullopt;
    }
    // A path without ".lproj/" yields just its last component, for example "Main.m".
    if (filePath_->find(".lproj/") == std::string::npos) {
        return xa_lastPathComponent(*filePath_);
    }
    const std::vector<std::string> components = xa_pathComponents(*filePath_);
    // The first component ending in ".lproj" starts the name, so
    // "/p/App/en.lproj/Localizable.strings" gives "en.lproj/Localizable.strings".
    auto localized = std::find_if(components.begin(), components.end(),
                                  [](const std::string &component) { return component.ends_with(".lproj"); });
    std::string name;
    for (auto component = localized; component != components.end(); ++component) {
        name = xa_stringByAppendingPathComponent(name, *component);
    }
    return name;
}

std::string XADiagnostic::filePositionsString() const {
    // These code-point positions are only set by updateDiagnosticPositions, so before that step
    // this returns "".
    return rangeText(startPositionCodePoints_, endPositionCodePoints_, false);
}

std::string XADiagnostic::bytePositionsString() const {
    // This form includes the byte offsets and is the one that becomes part of the identity key.
    return rangeText(startPositionBytes_, endPositionBytes_, true);
}

std::optional<std::string> XADiagnostic::fileSnippetHTML() const {
    return fileSnippet_ ? fileSnippet_->trimmedHTMLMultiline(true) : std::nullopt;
}

std::string XADiagnostic::collationKey() const {
    // A short name X with severity 5, impact 2 and confidence 8 gives "X -- 5 2 8".
    return ruleShortName_ + " -- " + std::to_string(severity_) + " " + std::to_string(impact_) + " " +
           std::to_string(confidence_);
}

// ---- Identity ----

bool XADiagnostic::operator==(const XADiagnostic &other) const {
    // An object is always equal to itself, which skips building and comparing the key strings.
    if (this == &other) {
        return true;
    }
    if (isNull_ || other.isNull_) {
        // The null flag is checked before the key, so a null diagnostic never equals a real one
        // even if the real one's key is empty.
        return isNull_ && other.isNull_;
    }
    return uniqueKey_ == other.uniqueKey_;
}

const XADiagnostic &XANullDiagnostic::nullDiagnostic() {
    // Initialized once through a lambda, and thread-safe as a function-local static. It needs the
    // private constructor, which the friend declaration in the header grants.
    static const XADiagnostic null = [] {
        XADiagnostic diagnostic;
        diagnostic.isNull_ = true;
        return diagnostic;
    }();
    return null;
}

void XASortDiagnosticsByPlace(XADiagnostics &diagnostics) {
    // A stable sort, so findings at the same place keep the order in which they arrived.
    std::stable_sort(diagnostics.begin(), diagnostics.end(), precedesInPlace);
}

XADiagnostics XAGatheredDiagnosticsByPlace(std::optional<XADiagnostics> gathered) {
    // An absent list becomes an empty vector, so the caller always gets a sorted, possibly empty
    // result.
    XADiagnostics diagnostics = std::move(gathered).value_or(XADiagnostics{});
    XASortDiagnosticsByPlace(diagnostics);
    return diagnostics;
}
