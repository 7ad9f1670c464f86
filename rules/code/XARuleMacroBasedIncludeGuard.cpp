// Headers guarded by "#ifndef NAME_H" and "#define NAME_H", which the once pragma says in one line.

#include "codemodel/clang/XACursorText.h"
#include "core/XAFileKind.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "engine/XARule.h"

#include <algorithm>

#include <map>
#include <memory>
#include <mutex>

namespace {

constexpr const char *kGuardedNamesKey = "MacroBasedIncludeGuard_namesAfterIfndefByHeaderPath";
constexpr std::string_view kIfndef = "#ifndef ";

// What follows each "#ifndef " of a header, to the end of its line: the text contains "#ifndef NAME" exactly when
// one of these begins with NAME. Each header is read once per run, by the first thread that asks.
class HeaderIfndefTexts {
public:
    // The test is a prefix match and not a whole-word one, so for a macro FOO_H a line "#ifndef
    // FOO_H_EXTRA" also counts as guarding it.
    bool containsIfndefOf(const std::string &path, const std::string &name) {
        const std::vector<std::string> &texts = textsOfHeader(path);
        return std::any_of(texts.begin(), texts.end(), [&](const std::string &text) { return text.starts_with(name); });
    }

private:
    // The lookup and the insert run under one lock, so two threads asking for the same header
    // never both read it. The header is read while the lock is held, so other threads wait for it.
    // The returned reference stays valid after the lock is released because std::map never moves
    // its nodes when later entries are inserted.
    const std::vector<std::string> &textsOfHeader(const std::string &path) {
        std::lock_guard lock(mutex_);
        const auto found = textsByPath_.find(path);
        if (found != textsByPath_.end()) {
            return found->second;
        }
        // A header that yields no texts is stored too, with an empty list, so it is not read
        // again.
        return textsByPath_.emplace(path, readTexts(path)).first->second;
    }

    // An unreadable header, or one that is not UTF-8, has none.
    static std::vector<std::string> readTexts(const std::string &path) {
        std::vector<std::string> texts;
        const std::optional<std::string> contents = XAContentsOfFile(path, nullptr, XAFileKindSourceFile);
        std::string storage;
        // The contents count as UTF-8 only when the view that XAValidUTF8 returns still points
        // into the original string and not into storage.
        if (!contents || XAValidUTF8(*contents, storage).data() != contents->data()) {
            return texts;
        }
        // Each search restarts one character after the previous hit, so every occurrence is
        // collected, including ones inside comments or string literals.
        for (std::size_t found = contents->find(kIfndef); found != std::string::npos;
             found = contents->find(kIfndef, found + 1)) {
            // The space in kIfndef is part of the match, so "#ifndef\tNAME" and "#  ifndef NAME"
            // produce no text.
            const std::size_t start = found + kIfndef.size();
            const std::size_t end = contents->find('\n', start);
            // On the last line, where there is no newline, the text runs to the end of the file.
            // On CRLF files the text keeps its trailing '\r', which does not affect the prefix
            // test.
            texts.push_back(contents->substr(start, end == std::string::npos ? std::string::npos : end - start));
        }
        return texts;
    }

    std::mutex mutex_;
    std::map<std::string, std::vector<std::string>> textsByPath_;
};

} // namespace

struct XARuleMacroBasedIncludeGuard : XACursorRule<XARuleMacroBasedIncludeGuard> {
    static XAXMLString ruleName() { return XAXMLString("Macro-based include guard"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("Simplify the header by replacing the macro definition check -based include guard with the "
                           "‘once’ pragma.");
    }
    static std::vector<std::string> tags() { return {"Recommended", "BestPractice"}; }
    static std::vector<XAExternalLink> externalLinks() {
        return {XAExternalLink::linkWithTitle("Wikipedia: Pragma once", "https://en.wikipedia.org/wiki/Pragma_once")};
    }
    static std::vector<int> cursorKinds() { return {CXCursor_MacroDefinition}; }

    static XADiagnostics applyBeforeCodeWithContext(XARuleContext &context) {
        // A fresh cache is stored at the start of each run and replaces any earlier one, so
        // headers edited between runs are read again.
        context.stateStore().setObject(std::make_shared<HeaderIfndefTexts>(), kGuardedNamesKey);
        return {};
    }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &context, const XACompilationInfo &) {
        if (kind != CXCursor_MacroDefinition || !XACursorIsInHeaderFile(cursor)) {
            return {};
        }
        const std::string name = XACursorSpelling(cursor).value_or("");
        const std::optional<std::string> path = XACursorFilePath(cursor);
        // The name is uppercased only for the suffix test, so "foo_h" and "Foo_H" qualify. The
        // #ifndef search still uses the name exactly as spelled.
        if (!xa_uppercased(name).ends_with("_H") || !path) {
            return {};
        }
        // The store hands back a copy of the shared pointer, so every thread uses the one cache.
        // The copy is absent if the before-code step has not stored it.
        const std::optional<std::shared_ptr<HeaderIfndefTexts>> texts =
            context.stateStore().copyOfObjectFromStateKey<std::shared_ptr<HeaderIfndefTexts>>(kGuardedNamesKey);
        if (!texts || !(*texts)->containsIfndefOf(*path, name)) {
            return {};
        }
        // The finding is placed at the #define, not at the #ifndef that goes with it.
        return {diagnosticWithCursor(cursor, std::nullopt, std::nullopt, XADiagnosticImpactStyle,
                                     XADiagnosticSeverityConcern, XADiagnosticConfidenceMedium)};
    }
};

TESSARY_REGISTER_RULE(XARuleMacroBasedIncludeGuard)
