#pragma once

// The work of the code rules on one source file: the file is parsed as its compilation info says, its compiler
// diagnostics are reported, and, when it has no errors, the translation unit is handed to every code rule and then
// every cursor to the rules that asked for its kind, while the in-code suppressions met on the way are collected. The
// per-file phase of a checking run (XACursorRulePhase.h) does this for each file on its workers.
//
// A rule is called only for the kinds it asked for (and for the translation unit, whether it asked for that kind or
// not); the rules of one kind are called in the run's order, so that a cursor's findings keep their order. Cursors in
// system headers and cursors outside any file (built-in and command-line material) are skipped with their children.
// Suppressions are looked for on every visited cursor, whatever the rules asked for.

#include "codemodel/XACompilationInfo.h"
#include "codemodel/XATranslationUnit.h"
#include "engine/XADiagnosticSuppression.h"
#include "engine/XARuleContext.h"
#include "engine/XARuleDescriptor.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class XARuleSetProfiler;

// The code rules of a run by cursor kind, built once per run: for each kind, the indices of the rules that asked for
// it, in the run's order, so that each cursor costs one lookup and calls only its own rules. A rule that lists a
// kind twice is called once per cursor; negative kinds are never looked up.
class XACursorKindRuleTable {
public:
    explicit XACursorKindRuleTable(const std::vector<const XARuleDescriptor *> &rules);
    // The indices of the rules that asked for the kind; empty when none did.
    std::span<const std::uint32_t> rulesOfKind(int kind) const {
        if (kind < 0 || static_cast<std::size_t>(kind) + 1 >= offsets_.size()) {
            return {};
        }
        return {ruleIndices_.data() + offsets_[kind], ruleIndices_.data() + offsets_[kind + 1]};
    }

private:
    // The rules of kind k are ruleIndices_[offsets_[k]] up to ruleIndices_[offsets_[k + 1]].
    std::vector<std::uint32_t> offsets_;
    std::vector<std::uint32_t> ruleIndices_;
};

// What checking one file gave.
struct XAFileCheckResult {
    bool parsed = false; // libclang made a translation unit
    bool hasCompilerErrors = false;
    bool cancelled = false;    // the walk was broken off; the rules did not see the whole file
    // The parse showed gaps of the SDK stand-in (XASDKCompletionCriterion.h) and was put aside, unreported, to be
    // parsed again once they are completed.
    bool heldBack = false;
    // Of a held-back parse that failed or has compiler errors: what reporting it would have sent, in order. Should
    // the completion leave the file's arguments as they are, that report is the whole of checking the file again.
    std::optional<std::vector<XAProgressMessage>> heldBackReport;
    XADiagnostics diagnostics; // of the rules; empty when the rules did not see the file
    std::vector<XADiagnosticSuppression> suppressions;
    std::uint64_t checkedStatements = 0; // statement cursors whose kind some rule asked for
};

// A parsed file waiting for the rules: its translation unit, null when the parse failed, was cancelled or gave
// compiler errors, and what checking it has given so far.
struct XAParsedFile {
    XATranslationUnitOwner unit;
    XAFileCheckResult result;
    std::uint64_t unitOwnMemoryBytes = 0;  // measured before a unit with compiler errors is let go
    std::uint64_t unitMappedFileBytes = 0; // likewise
};

// Checks files with the code rules of one run. The checker is shared by the run's workers; everything it holds is
// only read.
class XACursorRuleDispatch {
public:
    XACursorRuleDispatch(std::vector<const XARuleDescriptor *> rules, XARuleContext &context);

    // Tested before the file is parsed and at every cursor of the walk; may be null.
    void setCancellationFlag(const std::atomic<bool> *cancelled) { cancelled_ = cancelled; }
    // Adds the compiler arguments to the message about a file that libclang cannot parse.
    void setVerbose(bool verbose) { verbose_ = verbose; }
    // The registry whose public rules in-code suppressions may name; the shared one unless set.
    void setRuleRegistry(const XARuleRegistry &registry) { registry_ = &registry; }

    const std::vector<const XARuleDescriptor *> &rules() const { return rules_; }

    // Parses the file with the index (which says whether declarations from precompiled headers are left out) and
    // reports each compiler diagnostic to `progress`, warnings as kind 12 and everything else as kind 13, with the
    // file's path in Xcode as "file". A file that cannot be parsed is reported as an error (kind 3). Only a file
    // without compiler errors is shown to the rules. With a profiler, each rule call is timed for the rule's index.
    XAFileCheckResult checkFile(CXIndex index, const XACompilationInfo &compilationInfo,
                                const XAProgressHandler &progress, XARuleSetProfiler *profiler = nullptr) const;
    // checkFile in two steps, so that the rules can run on another worker than the parse: the parse with its
    // reports, and then the rules on a file that parsed without errors. The translation unit stays in `parsed`, so
    // that the caller chooses where it is disposed of.
    // With `holdBackSDKGaps`, a parse that calls for the SDK completion is neither reported nor kept: it comes back
    // held back, without its unit, with its report kept aside where that report is all it would give.
    XAParsedFile parseFile(CXIndex index, const XACompilationInfo &compilationInfo, const XAProgressHandler &progress,
                           bool holdBackSDKGaps = false) const;
    XAFileCheckResult checkParsedFile(XAParsedFile &parsed, const XACompilationInfo &compilationInfo,
                                      const XAProgressHandler &progress, XARuleSetProfiler *profiler = nullptr) const;

    // Hands the translation unit (kind CXCursor_TranslationUnit) and then its cursors to the rules, as checkFile does
    // after a successful parse.
    XAFileCheckResult applyToTranslationUnit(CXTranslationUnit translationUnit,
                                             const XACompilationInfo &compilationInfo,
                                             const XAProgressHandler &progress,
                                             XARuleSetProfiler *profiler = nullptr) const;

    // The suppression that the cursor makes: a suppression macro's expansion, or a declaration with annotations.
    static std::optional<XADiagnosticSuppression>
    suppressionForCursor(CXCursor cursor, int kind, const XAProgressHandler &progress, const XARuleRegistry &registry);

private:
    // Reports the parse's outcome and compiler diagnostics, and lets go of a unit with compiler errors.
    void reportParse(XAParsedFile &parsed, const XACompilationInfo &compilationInfo, bool parsedWithoutRecord,
                     const XAError &error, const XAProgressHandler &progress) const;
    bool isCancelled() const { return cancelled_ && cancelled_->load(std::memory_order_relaxed); }
    // Calls the rules of those indices, in their order, with the cursor.
    void callRules(std::span<const std::uint32_t> ruleIndices, CXCursor cursor, int kind,
                   const XACompilationInfo &compilationInfo, XADiagnostics &diagnostics,
                   XARuleSetProfiler *profiler) const;

    std::vector<const XARuleDescriptor *> rules_;
    std::vector<std::uint32_t> allRuleIndices_; // 0 to n - 1: the rules the translation unit is handed to
    XACursorKindRuleTable rulesByKind_;
    XARuleContext &context_;
    const std::atomic<bool> *cancelled_ = nullptr;
    bool verbose_ = false;
    const XARuleRegistry *registry_ = &XARuleRegistry::shared();
};

// The file's path in the Xcode project, or its path on disk when the project has no such file.
std::string XAPathInXcodeOfCompilation(const XACompilationInfo &compilationInfo);
