// The project-wide settings of the project document: the organisation name and the class prefix must be filled in,
// and the editor text settings recorded on the main group must match what the user configured. Each text check stays
// off until its option has a value.

#include "core/XAString.h"
#include "engine/XARule.h"

#include <cctype>

namespace {

// Each key names both the option declared in options() and the value read back through
// valueForOption, so renaming one string changes the configuration key that users set.
constexpr const char *kIndentType = "indentType";
constexpr const char *kTabWidth = "tabWidth";
constexpr const char *kIndentWidth = "indentWidth";
constexpr const char *kWrapLines = "wrapLines";
constexpr const char *kExpectClassPrefix = "expectClassPrefix";
// The four text-setting options share this note; the class-prefix option passes std::nullopt
// instead, because it defaults to true rather than to no value.
constexpr const char *kDisabledWhenEmpty = "An empty value disables this check.";

// Xcode's value of a text setting that the project does not record.
constexpr std::int64_t kDefaultWidth = 4;

// Absent text and whitespace-only text both count as blank, so an organisation name of "   " is
// still reported as missing.
bool isBlank(const std::optional<std::string> &text) { return !text || xa_trimmed(*text).empty(); }

// The option's text, lower-cased and trimmed; empty when it is no string.
std::string normalizedText(const std::optional<XAOptionValue> &value) {
    // Example: "  Tabs " becomes "tabs". A value that is no string gives "", which checkIndentType
    // then ignores and checkWrapLines reads as off.
    return value && value->string() ? xa_lowercased(xa_trimmed(*value->string())) : "";
}

// Absolute when the project file records the setting itself; medium when the comparison used a
// fallback (indent mode 0, an unset wrap flag, or the default width) because the project states
// nothing.
XADiagnosticConfidence confidenceFor(bool projectSetsValue) {
    return projectSetsValue ? XADiagnosticConfidenceAbsolute : XADiagnosticConfidenceMedium;
}

} // namespace

// Runs once per project context; of the context it reads only the project and the option values,
// not any target or build configuration.
struct XARuleBasicProjectSettings : XAProjectRule<XARuleBasicProjectSettings> {
    static XAXMLString ruleName() { return XAXMLString("Recommended project settings"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("The ‘Organization’ and ‘Class Prefix’ project settings should always have a value. The "
                           "values that the other checked project settings should have can be configured.");
    }
    static std::vector<std::string> tags() { return {"Recommended", "Config", "BestPractice"}; }
    // Every option starts with no value except the class-prefix flag, which starts as true. A
    // fresh setup therefore checks only the organisation and the class prefix. The string options
    // list a null choice so that a user can switch a check back off.
    static std::vector<XARuleOption> options() {
        return {
            XARuleOption::ruleOptionWithName(kIndentType, "The indentation type that should be set", kDisabledWhenEmpty,
                                             XAOptionValue(nullptr), XAOptionValueTypeString,
                                             {XAOptionValue(nullptr), XAOptionValue("tabs"), XAOptionValue("spaces")}),
            XARuleOption::ruleOptionWithName(kTabWidth, "The ‘tab width’ that should be set", kDisabledWhenEmpty,
                                             XAOptionValue(nullptr), XAOptionValueTypePositiveInteger),
            XARuleOption::ruleOptionWithName(kIndentWidth, "The ‘indent width’ that should be set", kDisabledWhenEmpty,
                                             XAOptionValue(nullptr), XAOptionValueTypePositiveInteger),
            XARuleOption::ruleOptionWithName(kWrapLines, "Whether the ‘wrap lines’ setting should be set or not",
                                             kDisabledWhenEmpty, XAOptionValue(nullptr), XAOptionValueTypeString,
                                             {XAOptionValue(nullptr), XAOptionValue("wrap"), XAOptionValue("nowrap")}),
            XARuleOption::ruleOptionWithName(kExpectClassPrefix,
                                             "Whether the ‘class prefix’ project setting should have a value",
                                             std::nullopt, XAOptionValue(true), XAOptionValueTypeBool),
        };
    }

    // Missing-value findings come first, then the text mismatches in a fixed order: indent type,
    // wrap lines, tab width, indent width. A context without a project yields an empty list.
    static XADiagnostics applyWithContext(XARuleContext &context) {
        XADiagnostics diagnostics;
        // At most six findings can arise (two missing values plus four text checks), so this
        // capacity is never exceeded.
        diagnostics.reserve(10);
        if (!context.project()) {
            return diagnostics;
        }
        const XAProject &project = *context.project();
        if (isBlank(project.organizationName())) {
            diagnostics.push_back(missingValue("The ‘Organization’ project setting field has no value. Its value "
                                               "should reflect the copyright holder for this project."));
        }
        // The class-prefix check can be turned off through its option; the organisation check
        // above always runs.
        if (boolForOption(kExpectClassPrefix, context) && isBlank(project.classPrefix())) {
            diagnostics.push_back(missingValue("The ‘Class Prefix’ project setting field has no value."));
        }
        // Read once and shared by all four text checks below.
        const XAProjectFileTextSettings settings = project.editorTextSettings();
        // All four checks run while the list is built, before the loop starts. Each returns no
        // value when its option is unset, unrecognised or already matched.
        for (std::optional<XADiagnostic> found :
             {checkIndentType(settings, context), checkWrapLines(settings, context),
              checkWidth(kTabWidth, "Tab Width", settings.tabWidth, context),
              checkWidth(kIndentWidth, "Indent Width", settings.indentWidth, context)}) {
            if (found) {
                diagnostics.push_back(std::move(*found));
            }
        }
        return diagnostics;
    }

private:
    // Missing values carry a maintainability impact and absolute confidence. Text mismatches carry
    // a style impact and a confidence that depends on the project.
    static XADiagnostic missingValue(XAMarkupLiteral info) {
        return diagnosticWithFile(std::nullopt, XAXMLString(info), std::nullopt, XADiagnosticImpactMaintainability,
                                  XADiagnosticSeverityConcern, XADiagnosticConfidenceAbsolute);
    }

    static XADiagnostic textSettingMismatch(const XAXMLString &info, bool projectSetsValue) {
        return diagnosticWithFile(std::nullopt, info, std::nullopt, XADiagnosticImpactStyle,
                                  XADiagnosticSeverityConcern, confidenceFor(projectSetsValue));
    }

    static std::optional<XADiagnostic> checkIndentType(const XAProjectFileTextSettings &settings,
                                                       const XARuleContext &context) {
        if (!optionHasMeaningfulValue(kIndentType, context)) {
            return std::nullopt;
        }
        // Any text other than "tabs" or "spaces" after normalising, such as "tab", disables the
        // check silently rather than reporting.
        std::string expected = normalizedText(valueForOption(kIndentType, context));
        if (expected != "tabs" && expected != "spaces") {
            return std::nullopt;
        }
        // expected is known to be "tabs" or "spaces" here, so index 0 exists. Upper-casing it
        // gives "Tabs" or "Spaces", which compares with actual and reads well in the message.
        expected[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(expected[0])));
        // An indentMode of 1 reads as Tabs; every other value, 0 included, reads as Spaces.
        const std::string actual = settings.indentMode == 1 ? "Tabs" : "Spaces";
        if (actual == expected) {
            return std::nullopt;
        }
        // A mode of 0 is shown as Spaces but, since indentMode != 0 is false, the finding gets
        // medium confidence.
        return textSettingMismatch("The ‘Indent Using’ project setting value is <string>" + XAXMLString::text(actual) +
                                       "</string> when it should be <string>" + XAXMLString::text(expected) +
                                       "</string>.",
                                   settings.indentMode != 0);
    }

    static std::optional<XADiagnostic> checkWrapLines(const XAProjectFileTextSettings &settings,
                                                      const XARuleContext &context) {
        if (!optionHasMeaningfulValue(kWrapLines, context)) {
            return std::nullopt;
        }
        // Only "wrap" means on; "nowrap" or any other text that passed the check above means off.
        const bool expected = normalizedText(valueForOption(kWrapLines, context)) == "wrap";
        // An unrecorded flag counts as off. Example: option "wrap" with no recorded value reports
        // "should be on" with medium confidence.
        const bool actual = settings.wrapLines.value_or(0) != 0;
        if (actual == expected) {
            return std::nullopt;
        }
        return textSettingMismatch("The ‘Wrap Lines’ project setting should be " +
                                       (expected ? XAXMLString("on") : XAXMLString("off")) + ".",
                                   settings.wrapLines.has_value());
    }

    static std::optional<XADiagnostic> checkWidth(const char *optionName, XAMarkupLiteral settingTitle,
                                                  const std::optional<std::int64_t> &projectWidth,
                                                  const XARuleContext &context) {
        if (!optionHasMeaningfulValue(optionName, context)) {
            return std::nullopt;
        }
        const std::optional<XAOptionValue> value = valueForOption(optionName, context);
        // A missing or non-integer option value becomes 0, and a result of 0 or below ends the
        // check at the next condition without a finding.
        const std::int64_t expected = value ? value->integer().value_or(0) : 0;
        // An unrecorded width counts as 4. Option 4 against an unset width therefore matches.
        // Option 8 reports "4 when it should be 8" with medium confidence.
        const std::int64_t actual = projectWidth.value_or(kDefaultWidth);
        if (expected <= 0 || actual == expected) {
            return std::nullopt;
        }
        return textSettingMismatch("The ‘" + XAXMLString(settingTitle) + "’ project setting value is <strong>" +
                                       XAXMLString::text(actual) + "</strong> when it should be <strong>" +
                                       XAXMLString::text(expected) + "</strong>.",
                                   projectWidth.has_value());
    }
};

TESSARY_REGISTER_RULE(XARuleBasicProjectSettings)
