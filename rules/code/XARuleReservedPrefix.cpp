// Names declared in the project's own code whose prefix a system framework already uses, and classes with a
// two-character prefix, the length Apple keeps for its own frameworks.

#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XAKnownSymbolPrefixes.h"
#include "codemodel/clang/XASymbolIdentity.h"
#include "codemodel/clang/XASymbolPrefixes.h"
#include "core/XAFileKind.h"
#include "core/XAPaths.h"
#include "engine/XARule.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace {

constexpr const char *kAllowNonOverlappingTwoCharPrefix = "allowNonOverlappingTwoCharPrefix";
constexpr XAMarkupLiteral kThreeCharacterAdvice =
    "The prefixes in your own (or third-party) code should be at least three characters long.";
constexpr const char *kIncludeGuardsKey = "ReservedPrefix_includeGuardsByHeaderPath";

// The line at or after `at` that is neither blank nor a comment, without its trailing comment and with single spaces
// between its words ("# define" as "#define"); `at` moves past it. Empty at the end of the text.
std::string nextLine(const std::string &text, std::size_t &at) {
    while (at < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        } else if (text.compare(at, 2, "//") == 0) {
            at = std::min(text.find('\n', at), text.size());
        } else if (text.compare(at, 2, "/*") == 0) {
            const std::size_t close = text.find("*/", at + 2);
            at = close == std::string::npos ? text.size() : close + 2;
        } else {
            break;
        }
    }
    if (at >= text.size()) {
        return {};
    }
    const std::size_t lineEnd = std::min(text.find('\n', at), text.size());
    std::string_view line(text.data() + at, lineEnd - at);
    at = lineEnd;
    for (const char *opener : {"//", "/*"}) {
        line = line.substr(0, line.find(opener));
    }
    std::string words;
    for (std::size_t index = 0; index < line.size();) {
        if (std::isspace(static_cast<unsigned char>(line[index]))) {
            ++index;
            continue;
        }
        std::size_t end = index;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) {
            ++end;
        }
        words += (words.empty() ? "" : " ");
        words.append(line, index, end - index);
        index = end;
    }
    return words.starts_with("# ") ? "#" + words.substr(2) : words;
}

// The names that a header defines as nothing on the line after the one that tests them with #ifndef, comments
// aside: its include guards. Each header is read once per run, by the first thread that asks, however many of its
// macros (and however many files including it) are looked at.
class HeaderIncludeGuards {
public:
    bool isIncludeGuard(const std::string &path, const std::string &name) {
        return guardsOfHeader(path).contains(name);
    }

private:
    const std::set<std::string> &guardsOfHeader(const std::string &path) {
        std::lock_guard lock(mutex_);
        const auto found = guardsByPath_.find(path);
        if (found != guardsByPath_.end()) {
            return found->second;
        }
        return guardsByPath_.emplace(path, readGuards(path)).first->second;
    }

    static std::set<std::string> readGuards(const std::string &path) {
        std::set<std::string> guards;
        const std::optional<std::string> contents = XAContentsOfFile(path, nullptr, XAFileKindSourceFile);
        if (!contents) {
            return guards;
        }
        constexpr std::string_view ifndef = "#ifndef ";
        constexpr std::string_view define = "#define ";
        std::size_t at = 0;
        for (std::string previous, line = nextLine(*contents, at); !line.empty();
             previous = std::move(line), line = nextLine(*contents, at)) {
            if (previous.starts_with(ifndef) && line.starts_with(define) &&
                std::string_view(previous).substr(ifndef.size()) == std::string_view(line).substr(define.size())) {
                guards.insert(line.substr(define.size()));
            }
        }
        return guards;
    }

    std::mutex mutex_;
    std::map<std::string, std::set<std::string>> guardsByPath_;
};

} // namespace

struct XARuleReservedPrefix : XACursorRule<XARuleReservedPrefix> {
    static XAXMLString ruleName() { return XAXMLString("Reserved symbol prefix"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("Two-character prefixes (such as <code>NS</code>) are reserved for Apple’s system "
                           "frameworks. Your own code should use prefixes that are three characters long.");
    }
    static std::vector<std::string> tags() { return {"Recommended", "Pedantic"}; }
    static std::vector<XAExternalLink> externalLinks() {
        return {XAExternalLink::linkWithTitle("Programming with Objective-C: Conventions",
                                              "https://developer.apple.com/library/archive/documentation/Cocoa/"
                                              "Conceptual/ProgrammingWithObjectiveC/Conventions/Conventions.html")};
    }
    static std::vector<XARuleOption> options() {
        return {XARuleOption::ruleOptionWithName(kAllowNonOverlappingTwoCharPrefix,
                                                 "Allow two-character prefixes that don’t overlap system frameworks",
                                                 "Don’t warn if there are no known system frameworks using the prefix.",
                                                 XAOptionValue(false), XAOptionValueTypeBool)};
    }
    static std::vector<int> cursorKinds() {
        return {CXCursor_ObjCInterfaceDecl, CXCursor_FunctionDecl, CXCursor_MacroDefinition, CXCursor_TypedefDecl,
                CXCursor_ObjCProtocolDecl};
    }

    static XADiagnostics applyBeforeCodeWithContext(XARuleContext &context) {
        context.stateStore().setObject(std::make_shared<HeaderIncludeGuards>(), kIncludeGuardsKey);
        return {};
    }

    // The name's prefix first: most names have none, and only a known prefix makes a macro a finding.
    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &context, const XACompilationInfo &) {
        if (kind != CXCursor_ObjCInterfaceDecl && kind != CXCursor_FunctionDecl && kind != CXCursor_MacroDefinition &&
            kind != CXCursor_TypedefDecl && kind != CXCursor_ObjCProtocolDecl) {
            return {};
        }
        const std::optional<std::string> prefix = xa_objCClassNamePrefix(XACursorSpelling(cursor).value_or(""));
        if (!prefix) {
            return {};
        }
        const XAPrefixInfo *info = knownPrefixInfo(*prefix, context);
        if ((kind == CXCursor_MacroDefinition && (!info || isIncludeGuard(cursor, context))) ||
            isInsideNamespace(cursor)) {
            return {};
        }
        if (info) {
            return knownPrefixFindings(cursor, *prefix, *info);
        }
        return twoCharacterPrefixFindings(cursor, kind, *prefix, context);
    }

private:
    // A C++ namespace keeps its functions and typedefs apart from the frameworks' names.
    static bool isInsideNamespace(CXCursor cursor) {
        for (CXCursor parent = XALibclang::fn().clang_getCursorSemanticParent(cursor);
             !XAIsNullCursor(parent) && parent.kind != CXCursor_TranslationUnit;
             parent = XALibclang::fn().clang_getCursorSemanticParent(parent)) {
            if (parent.kind == CXCursor_Namespace) {
                return true;
            }
        }
        return false;
    }

    // The guard macro of a header (#ifndef NSView_Visibility_h / #define NSView_Visibility_h around all of
    // NSView+Visibility.h) is named after the header's file, as Xcode's template writes it; a category of a framework
    // class keeps the class's name in its file name, so the guard is no name of the project's own under that prefix.
    static bool isIncludeGuard(CXCursor macro, const XARuleContext &context) {
        if (!XACursorIsInHeaderFile(macro)) {
            return false;
        }
        const std::optional<std::string> path = XACursorFilePath(macro);
        const std::string name = XACursorSpelling(macro).value_or("");
        if (!path || name.empty()) {
            return false;
        }
        const auto guards =
            context.stateStore().copyOfObjectFromStateKey<std::shared_ptr<HeaderIncludeGuards>>(kIncludeGuardsKey);
        return guards ? (*guards)->isIncludeGuard(*path, name) : false;
    }

    static const XAPrefixInfo *knownPrefixInfo(const std::string &prefix, const XARuleContext &context) {
        const std::map<std::string, XAPrefixInfo> *table = XAKnownSymbolPrefixesForPlatform(context.targetPlatform());
        if (!table) {
            return nullptr;
        }
        const auto entry = table->find(prefix);
        return entry == table->end() ? nullptr : &entry->second;
    }

    // Forward declarations and root classes (such as a project's own proxy root class) are not declarations of the
    // project's own names under that prefix.
    static XADiagnostics knownPrefixFindings(CXCursor cursor, const std::string &prefix, const XAPrefixInfo &info) {
        if (XAIsClassRefOrRootInterface(cursor) || XAIsProtocolRefOrForwardProtocolDecl(cursor)) {
            return {};
        }
        XAXMLString text = "The <string>" + XAXMLString::text(prefix) +
                           "</string> prefix is used. This prefix is "
                           "already used in " +
                           XAXMLString::text(info.ownerAndDescription()) + ".";
        if (info.ownerIsApple()) {
            text += " ";
            text += kThreeCharacterAdvice;
        }
        return {diagnosticWithCursor(cursor, text, prefix, XADiagnosticImpactMaintainability,
                                     info.ownerIsApple() ? XADiagnosticSeverityWarning : XADiagnosticSeverityConcern,
                                     XADiagnosticConfidenceAbsolute)};
    }

    static XADiagnostics twoCharacterPrefixFindings(CXCursor cursor, int kind, const std::string &prefix,
                                                    const XARuleContext &context) {
        if (kind != CXCursor_ObjCInterfaceDecl || prefix.size() != 2 ||
            boolForOption(kAllowNonOverlappingTwoCharPrefix, context) || XAIsClassRefOrRootInterface(cursor)) {
            return {};
        }
        const XAXMLString text = "The <string>" + XAXMLString::text(prefix) +
                                 "</string> prefix is used. Two-character prefixes are reserved for Apple’s system "
                                 "frameworks. " +
                                 kThreeCharacterAdvice;
        return {diagnosticWithCursor(cursor, text, prefix, XADiagnosticImpactMaintainability,
                                     XADiagnosticSeverityConcern, XADiagnosticConfidenceAbsolute)};
    }
};

TESSARY_REGISTER_RULE(XARuleReservedPrefix)
