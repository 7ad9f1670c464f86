// Headers that so many source files include that they belong in the prefix header, where they are compiled once.
// Every file records the inclusions written in it that the prefix header does not make; after the code, each header
// included by enough of the target's source files is reported.

#include "codemodel/clang/XACodeModelRecords.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XAPrecompiledHeaderInclusions.h"
#include "codemodel/clang/XASymbolPrefixes.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "engine/XAClangFilePaths.h"
#include "engine/XAInclusionRuleSupport.h"
#include "engine/XAPCHInclusionsState.h"
#include "engine/XARule.h"
#include "project/XAProjectTarget.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace {
constexpr const char *kShowFiles = "showFiles";
constexpr const char *kWarningThresholdPercent = "warningThresholdPercent";
// Each directive's record is appended to the state list under this key during the code pass. The
// same list is read back once after the code, so both passes must use this key.
constexpr const char *kInclusionsKey = "inclusionsNotInThePrefixHeader";
// The rule applies to targets with more source files than this.
constexpr std::size_t kMinimumSourceFiles = 10;
} // namespace

// Three passes share the state store. Before the code, the prefix header's inclusions are
// prepared. During the code, each directive is filtered and recorded. After the code, records are
// grouped by header and counted against the target's number of source files.
struct XARulePrefixHeaderIncludeSuggestion : XACursorRule<XARulePrefixHeaderIncludeSuggestion> {
    static XAXMLString ruleName() { return XAXMLString("Moving common inclusions into prefix header"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("Moving commonly used header inclusion directives into a precompiled prefix header "
                           "improves compilation time.");
    }
    static std::vector<std::string> tags() { return {"Recommended", "BestPractice"}; }
    static std::vector<XARuleOption> options() {
        return {XARuleOption::ruleOptionWithName(
                    kShowFiles, "Show including files",
                    "In the diagnostic description, show a list of the files containing the inclusion.",
                    XAOptionValue(false), XAOptionValueTypeBool),
                XARuleOption::ruleOptionWithName(
                    kWarningThresholdPercent, "Warning threshold percentage",
                    "The percentage (0-100) of source code files an inclusion must be in to elicit a diagnostic.",
                    XAOptionValue(30), XAOptionValueTypePositiveInteger)};
    }
    static std::vector<int> cursorKinds() { return {CXCursor_InclusionDirective}; }

    // The size test is inclusive: a target with exactly 10 source files qualifies, and one with 9
    // does not.
    static bool appliesToContext(XARuleContext &context) {
        return XATargetUsesPrefixHeader(context) &&
               context.projectTarget()->sourceFiles().size() >= kMinimumSourceFiles;
    }
    static std::string applicationConditionDescription() {
        return "Applies to projects that use a prefix header, and have at least " +
               std::to_string(kMinimumSourceFiles) + " source code files.";
    }

    static XADiagnostics applyBeforeCodeWithContext(XARuleContext &context) {
        // Runs before any cursor is visited, so whatever it stores is in place when applyToCursor
        // looks up the prefix header's inclusions. Its result is not used.
        pchInclusionsForTarget(context, context.stateStore());
        return {};
    }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &context,
                                       const XACompilationInfo &compilationInfo) {
        if (kind != CXCursor_InclusionDirective) {
            return {};
        }
        const std::optional<std::string> file = XANormalizedFilePathOfCursor(cursor);
        // Three kinds of directive are dropped here: one with no path, one inside a file with the
        // "pch" extension, and one inside a header rather than the unit's own file.
        if (!file || xa_pathExtension(*file) == "pch" || !isInMainFile(*file, cursor)) {
            return {};
        }
        const std::optional<std::string> included = XANormalizedIncludedFilePath(cursor);
        const std::optional<std::string> pchFolder = XAPCHInclusionsFolderOfCompilation(compilationInfo);
        // Both paths must be known to record anything. A header whose name xa_isPrivateHeaderName
        // accepts is left out.
        if (!included || !pchFolder || xa_isPrivateHeaderName(xa_lastPathComponent(*included))) {
            return {};
        }
        // This is a pointer into the store rather than a copy. It is null when nothing was stored
        // under the key, and then no header is filtered out as already present.
        const auto *inPrefixHeader =
            context.stateStore().dangerousNonCopyingReferenceToObjectFromStateKey<std::set<std::string>>(
                XAAllPCHInclusionsStateKey(*pchFolder));
        // A header the prefix header already brings in needs no suggestion, so it is not recorded.
        if (inPrefixHeader && inPrefixHeader->contains(*included)) {
            return {};
        }
        XAInclusionInfo inclusion;
        inclusion.setIncludingFilePath(*file);
        inclusion.setIncludedFilePath(*included);
        // The directive is recorded rather than reported, because one directive cannot show
        // whether enough files share the header. Nothing is returned during this pass.
        context.stateStore().addValueToStateList(std::move(inclusion), kInclusionsKey);
        return {};
    }

    // Headers by path, each with its including files by path, so that texts do not depend on the order of files.
    static XADiagnostics applyAfterCodeWithContext(XARuleContext &context) {
        const auto *inclusions =
            context.stateStore().dangerousNonCopyingReferenceToObjectFromStateKey<std::vector<XAInclusionInfo>>(
                kInclusionsKey);
        // The target's source file count is the denominator of every ratio. With no target or no
        // files, there is nothing to divide by and no diagnostic is made.
        const std::size_t total = context.projectTarget() ? context.projectTarget()->sourceFiles().size() : 0;
        if (!inclusions || total == 0) {
            return {};
        }
        // Because the including files go into a set, a file that includes the same header twice
        // counts once.
        std::map<std::string, std::set<std::string>> includingFilesByHeader;
        for (const XAInclusionInfo &inclusion : *inclusions) {
            // A missing path becomes the empty string, so every record lacking a header path is
            // counted under one "" entry.
            includingFilesByHeader[inclusion.includedFilePath().value_or("")].insert(
                inclusion.includingFilePath().value_or(""));
        }
        // Example: the default 30 becomes 0.3. A threshold of 0 reports every recorded header.
        const float threshold = float(thresholdPercent(context)) / 100.0f;
        XADiagnostics suggestions;
        for (const auto &[header, files] : includingFilesByHeader) {
            // Example: with 40 source files, a header included by 12 gives 0.3 and meets the
            // default threshold, while one included by 11 gives 0.275 and does not.
            const float ratio = float(files.size()) / float(total);
            if (ratio >= threshold) {
                suggestions.push_back(diagnosticWithFile(header, suggestionText(header, files, total, ratio, context),
                                                         std::nullopt, XADiagnosticImpactMaintainability,
                                                         XADiagnosticSeverityConcern, XADiagnosticConfidenceHigh));
            }
        }
        return suggestions;
    }

private:
    // Only directives written in the translation unit's own file count, not those in the headers it includes.
    static bool isInMainFile(const std::string &file, CXCursor directive) {
        const XALibclangFunctions &clang = XALibclang::fn();
        // The translation unit cursor's file is the unit's main file. The directive counts only if
        // its own normalized path is equal to that path.
        return XANormalizedFilePathOfCursor(
                   clang.clang_getTranslationUnitCursor(clang.clang_Cursor_getTranslationUnit(directive))) == file;
    }

    // The option's percentage, at most 100.
    static std::int64_t thresholdPercent(const XARuleContext &context) {
        const std::optional<XAOptionValue> value = valueForOption(kWarningThresholdPercent, context);
        // A missing or non-integer option gives 0, which reports every recorded header. Negative
        // values also become 0. Values above 100 become 100, so only a header included by every
        // source file qualifies.
        return std::clamp<std::int64_t>(value && value->integer() ? *value->integer() : 0, 0, 100);
    }

    static XAXMLString suggestionText(const std::string &header, const std::set<std::string> &files, std::size_t total,
                                      float ratio, const XARuleContext &context) {
        char percentage[32];
        // The ratio is printed as a whole percentage. Example: 12 of 40 gives 0.3, printed as
        // "30", and the text reads "12/40 source files (30%)".
        std::snprintf(percentage, sizeof percentage, "%.0f", double(ratio * 100.0f));
        XAXMLString text = "<p>The <string>" + XAXMLString::text(xa_lastPathComponent(header)) +
                           "</string> header is included in " + XAXMLString::text(files.size()) + "/" +
                           XAXMLString::text(total) + " source files (" + XAXMLString::text(percentage) +
                           "%). Suggest moving this inclusion into the prefix header to improve compilation time.</p>";
        // When the option is on, the including files are listed in the set's sorted order, one
        // list item each.
        if (boolForOption(kShowFiles, context)) {
            std::vector<XAXMLString> items;
            for (const std::string &file : files) {
                items.push_back("<li><filepath>" + XAXMLString::text(file) + "</filepath></li>");
            }
            text += "<p>The files containing this inclusion are:</p><ul>" + XAXMLString::joined(items, " ") + "</ul>";
        }
        return text;
    }
};

TESSARY_REGISTER_RULE(XARulePrefixHeaderIncludeSuggestion)
