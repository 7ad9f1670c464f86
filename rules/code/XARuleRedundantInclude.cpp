// An inclusion of a header that the project's prefix header already brings into every file: the directive only
// costs reading time.

#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XAPrecompiledHeaderInclusions.h"
#include "codemodel/clang/XATranslationUnitMemo.h"
#include "core/XAPaths.h"
#include "engine/XAClangFilePaths.h"
#include "engine/XAInclusionRuleSupport.h"
#include "engine/XAPCHInclusionsState.h"
#include "engine/XARule.h"

#include <mutex>
#include <set>

namespace {
constexpr const char *kIgnoreSystemHeaders = "ignoreSystemHeaders";
constexpr const char *kIgnoreIndirectInclusions = "ignoreIndirectInclusions";
// Followed by a precompiled header's path: included file path -> whether it is a system header.
constexpr const char *kSystemHeadersOfPCHStateKey = "systemHeadersOfPCH--";
} // namespace

struct XARuleRedundantInclude : XACursorRule<XARuleRedundantInclude> {
    static XAXMLString ruleName() { return XAXMLString("Redundant inclusion directive"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("<p>If a header is included in the project’s prefix header, it needn’t be included anywhere "
                           "else.</p> <p>This rule does not check header files that are themselves included in the "
                           "precompiled prefix header.</p>");
    }
    static std::vector<std::string> tags() { return {"Recommended", "BestPractice"}; }
    static std::vector<XARuleOption> options() {
        return {XARuleOption::ruleOptionWithName(kIgnoreSystemHeaders, "Ignore system headers",
                                                 "Allow redundant system header inclusions.", XAOptionValue(true),
                                                 XAOptionValueTypeBool),
                XARuleOption::ruleOptionWithName(
                    kIgnoreIndirectInclusions, "Ignore indirect inclusions",
                    "Warn only about inclusions redundant with the prefix header’s direct inclusions.",
                    XAOptionValue(false), XAOptionValueTypeBool)};
    }
    static std::vector<int> cursorKinds() { return {CXCursor_InclusionDirective}; }

    static bool appliesToContext(XARuleContext &context) { return XATargetUsesPrefixHeader(context); }
    static std::string applicationConditionDescription() { return "Applies to projects using a prefix header."; }

    static XADiagnostics applyBeforeCodeWithContext(XARuleContext &context) {
        pchInclusionsForTarget(context, context.stateStore());
        return {};
    }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &context,
                                       const XACompilationInfo &compilationInfo) {
        if (kind != CXCursor_InclusionDirective) {
            return {};
        }
        const std::optional<std::string> file = XANormalizedFilePathOfCursor(cursor);
        const std::optional<std::string> included = XANormalizedIncludedFilePath(cursor);
        const std::optional<std::string> pchFolder = XAPCHInclusionsFolderOfCompilation(compilationInfo);
        if (!file || compilationInfo.pathIsPCHFilePath(*file) || !included || !pchFolder ||
            isOwnHeader(*file, *included)) {
            return {};
        }
        const std::string key = boolForOption(kIgnoreIndirectInclusions, context)
                                    ? XADirectPCHInclusionsStateKey(*pchFolder)
                                    : XAAllPCHInclusionsStateKey(*pchFolder);
        const auto *inclusions =
            context.stateStore().dangerousNonCopyingReferenceToObjectFromStateKey<std::set<std::string>>(key);
        if (!inclusions || inclusions->contains(*file) || !inclusions->contains(*included)) {
            return {};
        }
        // Swift reads the bridging header without the prefix header: what it imports is needed there. A header the
        // build generated is no one's to change.
        if (XABridgingHeaderPathOfTarget(context) == *file || XAFileIsMadeByBuild(*file, context)) {
            return {};
        }
        if (boolForOption(kIgnoreSystemHeaders, context) && isSystemHeader(cursor, context, compilationInfo)) {
            return {};
        }
        return {diagnosticWithCursor(cursor,
                                     "<string>" + XAXMLString::text(*included) +
                                         "</string> is already included in the prefix header. Including it here "
                                         "again is redundant.",
                                     std::nullopt, XADiagnosticImpactMaintainability, XADiagnosticSeverityConcern,
                                     XADiagnosticConfidenceHigh)};
    }

private:
    // Foo.m including Foo.h.
    static bool isOwnHeader(const std::string &file, const std::string &included) {
        return xa_stringByDeletingPathExtension(xa_lastPathComponent(file)) ==
               xa_stringByDeletingPathExtension(xa_lastPathComponent(included));
    }

    // The included file's first line lies in a system header of the directive's translation unit. Finding that line
    // makes libclang read every source entry of the precompiled header, tens of milliseconds for each file checked,
    // so the answer is kept per file while the unit is checked, and per precompiled header for the run: a file that
    // the unit's own preprocessing never entered is found among the precompiled header's entries, which come first
    // among those read from saved files, so every unit built on that header gives the same answer.
    static bool isSystemHeader(CXCursor directive, XARuleContext &context, const XACompilationInfo &compilationInfo) {
        const XALibclangFunctions &clang = XALibclang::fn();
        const CXTranslationUnit unit = clang.clang_Cursor_getTranslationUnit(directive);
        const CXFile included = clang.clang_getIncludedFile(directive);
        const auto firstLineIsInSystemHeader = [&] {
            return clang.clang_Location_isInSystemHeader(clang.clang_getLocation(unit, included, 1, 1)) != 0;
        };
        return XAMemoisedFileAnswer<bool>("file is a system header", unit, included, [&] {
            const std::optional<std::string> path = XANormalizedFilePathOfClangFile(included);
            if (!compilationInfo.pchPath() || !path || XAFileIsEnteredByUnitItself(unit, included)) {
                return firstLineIsInSystemHeader();
            }
            // The workers start together and ask about the same headers: one finds the answer while the others wait
            // for it rather than each reading the precompiled header's entries too.
            static std::mutex finding;
            const std::lock_guard lock(finding);
            const std::string key = kSystemHeadersOfPCHStateKey + *compilationInfo.pchPath();
            const auto known = context.stateStore().copyOfStateDict<std::string, bool>(key);
            if (known && known->contains(*path)) {
                return known->at(*path);
            }
            const bool answer = firstLineIsInSystemHeader();
            context.stateStore().addValueForKeyToStateDict(answer, path, key);
            return answer;
        });
    }
};

TESSARY_REGISTER_RULE(XARuleRedundantInclude)
