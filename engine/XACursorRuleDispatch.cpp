/*
 * Parses one source file with libclang and runs the code rules over its translation unit.
 * parseFile turns away unreadable kinds of file, parses with a detailed preprocessing record, and
 * passes the outcome to reportParse, which forwards compiler diagnostics and lets go of a unit
 * with errors. With holdBackSDKGaps, a parse that calls for the SDK completion is instead set
 * aside with its report captured. checkParsedFile walks a surviving unit: the root goes to every
 * rule, each cursor in checked code only to the rules the kind table lists for its kind, and
 * suppressions are collected on the way.
 */
#include "engine/XACursorRuleDispatch.h"

#include "codemodel/XAConstantLiterals.h"
#include "codemodel/XATranslationUnit.h"
#include "codemodel/clang/XAAnnotations.h"
#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XATranslationUnitMemo.h"
#include "core/XAFileKind.h"
#include "core/XAMachTime.h"
#include "engine/XARuleSetProfiler.h"
#include "project/XAProjectFile.h"
#include "project/XASDKCompletionCriterion.h"

#include <numeric>

namespace {

// `found` is taken by value so that a rule's returned diagnostics are moved, not copied, onto the
// end of `all`, keeping their order.
void appendDiagnostics(XADiagnostics &all, XADiagnostics found) {
    all.insert(all.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
}

// Reports the unit's compiler diagnostics but those Xcode's compiler does not make; true when none is an error.
bool reportCompilerDiagnostics(CXTranslationUnit unit, const std::vector<std::string> &arguments,
                               const std::string &fileInXcode, const XAProgressHandler &progress) {
    const XALibclangFunctions &clang = XALibclang::fn();
    bool hasErrors = false;
    const unsigned count = clang.clang_getNumDiagnostics(unit);
    for (unsigned i = 0; i < count; ++i) {
        XADiagnosticOwner diagnostic(clang.clang_getDiagnostic(unit, i));
        // A diagnostic skipped here is neither reported nor counted toward hasErrors.
        if (XAIsErrorOnConstantLiteral(unit, diagnostic.get())) {
            continue;
        }
        const CXDiagnosticSeverity severity = clang.clang_getDiagnosticSeverity(diagnostic.get());
        // Only Error and Fatal make the result false; warnings and notes are reported but leave it
        // true.
        hasErrors = hasErrors || severity == CXDiagnostic_Error || severity == CXDiagnostic_Fatal;
        if (progress) {
            // Every severity but Warning, notes included, is sent with the compiler-error message
            // kind.
            const XAProgressMessageKind kind = severity == CXDiagnostic_Warning ? XAProgressMessageKindCompilerWarning
                                                                                : XAProgressMessageKindCompilerError;
            progress(XAProgressMessage(kind,
                                       XAFormattedDiagnosticWithChildren(diagnostic.get(), arguments).value_or(""),
                                       XADictionary{{"file", XAValue(fileInXcode)}}));
        }
    }
    return !hasErrors;
}

// Whether the parse calls for the SDK completion: a diagnostic says so, or the arguments may hide one that would.
bool callsForSDKCompletion(CXTranslationUnit unit, const XACompilationInfo &compilationInfo) {
    const XALibclangFunctions &clang = XALibclang::fn();
    const unsigned count = clang.clang_getNumDiagnostics(unit);
    for (unsigned i = 0; i < count; ++i) {
        XADiagnosticOwner diagnostic(clang.clang_getDiagnostic(unit, i));
        const CXDiagnosticSeverity severity = clang.clang_getDiagnosticSeverity(diagnostic.get());
        // The option is the flag named with the diagnostic; when there is none, an empty text is
        // passed.
        const std::string option =
            XAStringFromCXString(clang.clang_getDiagnosticOption(diagnostic.get(), nullptr)).value_or("");
        // The first diagnostic that qualifies ends the scan; only a severity of Error or above is
        // passed as an error.
        if (XADiagnosticCallsForSDKCompletion(severity >= CXDiagnostic_Error, option)) {
            return true;
        }
    }
    // An explicit language argument wins over the file's extension; "objective-c++" also contains
    // "objective-c", so Objective-C++ counts. Without that argument, only .m and .mm are
    // Objective-C.
    const std::optional<std::string> language = compilationInfo.languageCompilerArgument();
    const bool objectiveC =
        language ? language->find("objective-c") != std::string::npos
                 : compilationInfo.filePath().ends_with(".m") || compilationInfo.filePath().ends_with(".mm");
    return XAArgumentsHideSDKCompletionDiagnostics(compilationInfo.parsingCompilerArgs(), objectiveC);
}

// Whether the walk goes into the cursor: its extent starts in a named file that is no system header. One extent and
// one location per cursor, since this runs for every cursor of every file.
bool cursorIsInCheckedCode(const XALibclangFunctions &clang, CXCursor cursor) {
    // Only the start of the extent is tested, so a cursor that begins in a user file is walked
    // even if it ends elsewhere.
    const CXSourceLocation start = clang.clang_getRangeStart(clang.clang_getCursorExtent(cursor));
    if (clang.clang_Location_isInSystemHeader(start)) {
        return false;
    }
    CXFile file = nullptr;
    // The expansion location puts a cursor that comes from a macro at the place where the macro is
    // used; a null file means built-in or command-line material.
    clang.clang_getExpansionLocation(start, &file, nullptr, nullptr, nullptr);
    return file != nullptr;
}

// Joins with single spaces: {"-x", "c"} gives "-x c", and an empty list gives an empty text.
std::string argumentsText(const std::vector<std::string> &arguments) {
    std::string text;
    for (const std::string &argument : arguments) {
        text += (text.empty() ? "" : " ") + argument;
    }
    return text;
}

} // namespace

// Builds a flattened table. For example, rule 0 naming kinds {3, 5} and rule 1 naming {5, 5} give
// offsets_ {0,0,0,0,1,1,3} and ruleIndices_ {0,0,1}, so rulesOfKind(5) is {0, 1} and rule 1
// appears once.
XACursorKindRuleTable::XACursorKindRuleTable(const std::vector<const XARuleDescriptor *> &rules) {
    std::vector<std::vector<std::uint32_t>> rulesByKind;
    for (std::size_t index = 0; index < rules.size(); ++index) {
        for (int kind : rules[index]->cursorKinds) {
            if (kind < 0) {
                continue;
            }
            // The table reaches only the highest kind any rule names; rulesOfKind returns empty
            // for larger kinds.
            if (static_cast<std::size_t>(kind) >= rulesByKind.size()) {
                rulesByKind.resize(static_cast<std::size_t>(kind) + 1);
            }
            std::vector<std::uint32_t> &ofKind = rulesByKind[kind];
            // The rules come in order: a rule that names the kind again is already the last one of the kind.
            if (ofKind.empty() || ofKind.back() != index) {
                ofKind.push_back(static_cast<std::uint32_t>(index));
            }
        }
    }
    // One more offset than kinds, so that offsets_[k + 1] exists for the last kind k.
    offsets_.reserve(rulesByKind.size() + 1);
    offsets_.push_back(0);
    for (const std::vector<std::uint32_t> &ofKind : rulesByKind) {
        ruleIndices_.insert(ruleIndices_.end(), ofKind.begin(), ofKind.end());
        offsets_.push_back(static_cast<std::uint32_t>(ruleIndices_.size()));
    }
}

std::string XAPathInXcodeOfCompilation(const XACompilationInfo &compilationInfo) {
    const std::shared_ptr<XAProjectFile> &file = compilationInfo.file();
    // Falls back to the disk path when there is no project file or when it has no path in Xcode.
    return file ? file->pathInXcode().value_or(compilationInfo.filePath()) : compilationInfo.filePath();
}

XACursorRuleDispatch::XACursorRuleDispatch(std::vector<const XARuleDescriptor *> rules, XARuleContext &context)
    : rules_(std::move(rules)), allRuleIndices_(rules_.size()), rulesByKind_(rules_), context_(context) {
    // 0 to n - 1, so that the root can go through callRules like any cursor.
    std::iota(allRuleIndices_.begin(), allRuleIndices_.end(), 0u);
}

void XACursorRuleDispatch::callRules(std::span<const std::uint32_t> ruleIndices, CXCursor cursor, int kind,
                                     const XACompilationInfo &compilationInfo, XADiagnostics &diagnostics,
                                     XARuleSetProfiler *profiler) const {
    for (std::uint32_t index : ruleIndices) {
        const XARuleDescriptor *rule = rules_[index];
        // A rule without a cursor callback is passed over, even for the root.
        if (!rule->applyToCursor) {
            continue;
        }
        // The clock is read only when profiling; the duration is credited to the rule's index in
        // rules_.
        const std::uint64_t start = profiler ? XAMachAbsoluteTime() : 0;
        appendDiagnostics(diagnostics, rule->applyToCursor(cursor, kind, context_, compilationInfo));
        if (profiler) {
            profiler->addMachTimeDuration(XAMachAbsoluteTime() - start, index);
        }
    }
}

std::optional<XADiagnosticSuppression> XACursorRuleDispatch::suppressionForCursor(CXCursor cursor, int kind,
                                                                                  const XAProgressHandler &progress,
                                                                                  const XARuleRegistry &registry) {
    // A suppression macro is tested first, so a cursor yields at most one suppression.
    if (kind == CXCursor_MacroExpansion && XADiagnosticSuppression::cursorIsSuppressionMacroExpansion(cursor)) {
        return XADiagnosticSuppression::suppressionFromSuppressionMacroCursor(cursor, progress, registry);
    }
    if (XACursorHasAnnotations(cursor)) {
        return XADiagnosticSuppression::suppressionFromAnnotatedCursor(cursor, progress, registry);
    }
    return std::nullopt;
}

XAFileCheckResult XACursorRuleDispatch::applyToTranslationUnit(CXTranslationUnit translationUnit,
                                                               const XACompilationInfo &compilationInfo,
                                                               const XAProgressHandler &progress,
                                                               XARuleSetProfiler *profiler) const {
    const XALibclangFunctions &clang = XALibclang::fn();
    const XATranslationUnitMemo memo(translationUnit);
    XAFileCheckResult result;
    // Set at once, since a unit was given; a cancelled walk keeps it true along with the findings
    // so far.
    result.parsed = true;
    const CXCursor root = clang.clang_getTranslationUnitCursor(translationUnit);
    // The root reaches every rule, whatever kinds it named, before any child cursor.
    callRules(allRuleIndices_, root, CXCursor_TranslationUnit, compilationInfo, result.diagnostics, profiler);
    XAVisitChildren(root, [&](CXCursor cursor) {
        if (isCancelled()) {
            result.cancelled = true;
            // Break ends the whole walk, not just this branch.
            return CXChildVisit_Break;
        }
        if (!cursorIsInCheckedCode(clang, cursor)) {
            // Continue skips the cursor together with all its children.
            return CXChildVisit_Continue;
        }
        const int kind = clang.clang_getCursorKind(cursor);
        // Tested before the rule lookup, so cursors of kinds no rule asked for still give their
        // suppressions.
        if (std::optional<XADiagnosticSuppression> suppression =
                suppressionForCursor(cursor, kind, progress, *registry_)) {
            result.suppressions.push_back(std::move(*suppression));
        }
        if (const std::span<const std::uint32_t> ruleIndices = rulesByKind_.rulesOfKind(kind); !ruleIndices.empty()) {
            callRules(ruleIndices, cursor, kind, compilationInfo, result.diagnostics, profiler);
            // Counts only statement cursors that some rule was handed.
            if (clang.clang_isStatement(static_cast<CXCursorKind>(kind))) {
                ++result.checkedStatements;
            }
        }
        return CXChildVisit_Recurse;
    });
    return result;
}

XAParsedFile XACursorRuleDispatch::parseFile(CXIndex index, const XACompilationInfo &compilationInfo,
                                             const XAProgressHandler &progress, bool holdBackSDKGaps) const {
    XAParsedFile parsed;
    // Nothing is parsed; the result shows cancelled with parsed false.
    if (isCancelled()) {
        parsed.result.cancelled = true;
        return parsed;
    }
    // libclang is never handed a file that would make it wait (a named pipe) or read without end (a device).
    if (std::optional<XAError> refusal = XAFileKindReadingError(compilationInfo.filePath(), XAFileKindSourceFile)) {
        // The file comes back with no unit and parsed false, reported only by this message and not
        // as a compiler failure.
        if (progress) {
            progress(XAProgressMessage(XAProgressMessageKindError, refusal->message + "; it is left out of the check"));
        }
        return parsed;
    }
    XAError error;
    XAParseAttempt attempt = XAParseAttempt::asAsked;
    parsed.unit.reset(XAParseTranslationUnit(index, compilationInfo.filePath(), compilationInfo.parsingCompilerArgs(),
                                             CXTranslationUnit_DetailedPreprocessingRecord, &error, &attempt,
                                             progress));
    // attempt comes back as withoutPreprocessingRecord when the unit was made without the record;
    // reportParse warns about that.
    const bool parsedWithoutRecord = attempt == XAParseAttempt::withoutPreprocessingRecord;
    // With no unit, the short-circuit skips callsForSDKCompletion.
    if (holdBackSDKGaps && (!parsed.unit || callsForSDKCompletion(parsed.unit.get(), compilationInfo))) {
        // A file that does not parse is one the completion reads as nothing it declares can mend; it is held back
        // all the same.
        std::vector<XAProgressMessage> report;
        // The report goes into a local list rather than to progress; reportParse may still let go
        // of a unit with errors.
        reportParse(parsed, compilationInfo, parsedWithoutRecord, error,
                    [&report](const XAProgressMessage &message) { report.push_back(message); });
        // A clean parse's report is dropped, since the file is parsed again after the completion
        // and reports then.
        if (!parsed.result.parsed || parsed.result.hasCompilerErrors) {
            parsed.result.heldBackReport = std::move(report);
        }
        parsed.result.heldBack = true;
        // Released even when clean, so a held-back file holds no memory until it is parsed again.
        parsed.unit.reset();
        return parsed;
    }
    reportParse(parsed, compilationInfo, parsedWithoutRecord, error, progress);
    return parsed;
}

void XACursorRuleDispatch::reportParse(XAParsedFile &parsed, const XACompilationInfo &compilationInfo,
                                       bool parsedWithoutRecord, const XAError &error,
                                       const XAProgressHandler &progress) const {
    // The warning needs a unit, since a failed parse has its own error below.
    if (parsed.unit && parsedWithoutRecord && progress) {
        progress(XAProgressMessage(XAProgressMessageKindWarning,
                                   "Warning: libclang could not read back the modules it built for this file with "
                                   "macro expansions and inclusion directives; it was parsed without them, so rules "
                                   "that look at macros and #import lines do not check it: " +
                                       compilationInfo.filePath()));
    }
    if (!parsed.unit) {
        if (progress) {
            const std::string arguments =
                verbose_ ? "\nUsed compiler arguments: " + argumentsText(compilationInfo.parsingCompilerArgs()) : "";
            // Named by its file, as a file with compiler errors is, so that it counts among the files not parsed.
            progress(XAProgressMessage(XAProgressMessageKindError,
                                       "FATAL: Unrecoverable compiler error: " + error.message + ": " +
                                           compilationInfo.filePath() + arguments,
                                       XADictionary{{"file", XAValue(XAPathInXcodeOfCompilation(compilationInfo))}}));
        }
        return;
    }
    // parsed is set only here, after a unit exists; sizes are read before the diagnostics can let
    // the unit go.
    parsed.result.parsed = true;
    parsed.unitOwnMemoryBytes = XAUnitOwnMemoryBytes(parsed.unit.get());
    parsed.unitMappedFileBytes = XAUnitMappedFileBytes(parsed.unit.get());
    if (!reportCompilerDiagnostics(parsed.unit.get(), compilationInfo.parsingCompilerArgs(),
                                   XAPathInXcodeOfCompilation(compilationInfo), progress)) {
        parsed.result.hasCompilerErrors = true;
        // Without a unit, checkParsedFile returns this result and the rules never run.
        parsed.unit.reset();
    }
}

XAFileCheckResult XACursorRuleDispatch::checkParsedFile(XAParsedFile &parsed, const XACompilationInfo &compilationInfo,
                                                        const XAProgressHandler &progress,
                                                        XARuleSetProfiler *profiler) const {
    if (!parsed.unit) {
        // The result of the parse alone: failed, held back, or with compiler errors, and no rule
        // diagnostics.
        return std::move(parsed.result);
    }
    // A fresh result replaces parsed.result; applyToTranslationUnit sets parsed itself.
    return applyToTranslationUnit(parsed.unit.get(), compilationInfo, progress, profiler);
}

XAFileCheckResult XACursorRuleDispatch::checkFile(CXIndex index, const XACompilationInfo &compilationInfo,
                                                  const XAProgressHandler &progress,
                                                  XARuleSetProfiler *profiler) const {
    // Without holding back, a file with SDK gaps is reported and checked as it is; the unit goes
    // away with `parsed` when this returns.
    XAParsedFile parsed = parseFile(index, compilationInfo, progress);
    return checkParsedFile(parsed, compilationInfo, progress, profiler);
}
