#include "platform/devtools/completion/XACompletionFileAnalysis.h"

#include "platform/devtools/completion/XACompletionArguments.h"
#include "platform/devtools/completion/XACompletionSDKSignatures.h"
#include "platform/devtools/completion/XACompletionValueTypes.h"
#include "platform/devtools/completion/XASDKHeaderNames.h"
#include "platform/devtools/support/XACompletionProjectNames.h"
#include "project/XASDKCompletionCriterion.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

namespace {

constexpr auto toString = XAStringOfCXString;
constexpr auto withoutQualifiers = XAWithoutQualifiers;
constexpr auto declarableType = XADeclarableType;

// The warning option that enables the diagnostic ("-Wobjc-method-access"); empty for one without.
std::string diagnosticOption(CXDiagnostic diagnostic) {
    return toString(clang_getDiagnosticOption(diagnostic, nullptr));
}

// The n-th text in single quotes of a diagnostic's message, and the type its "(aka '...')" gives, if one follows;
// that is part of it.
std::optional<std::pair<std::string, std::optional<std::string>>> quotedWithAka(const std::string &message, int n) {
    std::size_t position = 0;
    for (int index = 0;; ++index) {
        const std::size_t open = message.find('\'', position);
        const std::size_t close = open == std::string::npos ? open : message.find('\'', open + 1);
        if (close == std::string::npos) {
            return std::nullopt;
        }
        position = close + 1;
        std::optional<std::string> aka;
        if (message.compare(position, 7, " (aka '") == 0) {
            const std::size_t akaEnd = message.find("')", position + 7);
            aka = message.substr(position + 7, akaEnd == std::string::npos ? std::string::npos : akaEnd - position - 7);
            position = akaEnd == std::string::npos ? message.size() : akaEnd + 2;
        }
        if (index == n) {
            return std::make_pair(message.substr(open + 1, close - open - 1), aka);
        }
    }
}

// The n-th text in single quotes of a diagnostic's message; a type's "(aka '...')" that follows it is part of it.
std::optional<std::string> quoted(const std::string &message, int n) {
    const auto found = quotedWithAka(message, n);
    return found ? std::optional(found->first) : std::nullopt;
}

// The type that the "(aka '...')" after the n-th text in single quotes gives.
std::optional<std::string> quotedAka(const std::string &message, int n) {
    const auto found = quotedWithAka(message, n);
    return found ? found->second : std::nullopt;
}

bool startsWith(const std::string &text, const std::string &prefix) { return text.rfind(prefix, 0) == 0; }

bool endsWith(const std::string &text, const std::string &suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool isIdentifier(const std::string &text) {
    return !text.empty() && (std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_') &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// A keyword or built-in type of C, C++ or Objective-C (`void`, `int`, `class`): a diagnostic can quote one as a type
// (`member reference base type 'void'`), but no SDK declares it, and a declaration of it breaks every file. (`bool`,
// `true` and `false` are left out: a C file without <stdbool.h> may need them completed.)
bool isKeyword(const std::string &text) {
    static const std::set<std::string> keywords = {
        "_Bool",    "auto",     "break",    "case",    "char",      "char16_t", "char32_t", "char8_t",  "class",
        "const",    "continue", "default",  "delete",  "do",        "double",   "else",     "enum",     "extern",
        "float",    "for",      "goto",     "id",      "if",        "inline",   "int",      "long",     "namespace",
        "new",      "nullptr",  "operator", "private", "protected", "public",   "register", "restrict", "return",
        "short",    "signed",   "sizeof",   "static",  "struct",    "switch",   "template", "this",     "typedef",
        "typename", "union",    "unsigned", "using",   "virtual",   "void",     "volatile", "wchar_t",  "while"};
    return keywords.count(text) > 0;
}

// A name as the SDK spells its constants and types: an upper-case start, or "k" and an upper-case letter.
bool looksLikeSDKName(const std::string &name) {
    if (name.size() < 3) {
        return false;
    }
    const auto upper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
    return upper(name[0]) || (name[0] == 'k' && upper(name[1])) || (startsWith(name, "err") && upper(name[3]));
}

// The SDK's naming of string constants (keys, notification names, error domains, ...).
bool looksLikeStringConstant(const std::string &name) {
    for (const char *suffix : {"Key", "Notification", "Domain", "Identifier", "AttributeName", "Name", "Option", "Mode",
                               "Scheme", "Attribute", "Type"}) {
        if (endsWith(name, suffix)) {
            return true;
        }
    }
    return false;
}

// The class of an object pointer type as declared (`NSArray *` and `NSArray<NSString *> *` give "NSArray"); empty
// for any other type.
std::string classOfObjectPointer(const std::string &type) {
    if (!type.ends_with(" *")) {
        return "";
    }
    const std::string name = type.substr(0, type.size() - 2);
    return name.substr(0, name.find('<'));
}

struct XAToken {
    CXTokenKind kind;
    std::string text;
    unsigned offset;
};

// The tokens of one file of the parse, found by offset.
class XAFileTokens {
public:
    XAFileTokens(CXTranslationUnit unit, CXFile file) : unit_(unit), file_(file) {
        std::size_t size = 0;
        const char *contents = clang_getFileContents(unit, file, &size);
        if (contents) {
            text_.assign(contents, size);
        }
        CXSourceRange range = clang_getRange(clang_getLocationForOffset(unit, file, 0),
                                             clang_getLocationForOffset(unit, file, static_cast<unsigned>(size)));
        CXToken *tokens = nullptr;
        unsigned count = 0;
        clang_tokenize(unit, range, &tokens, &count);
        tokens_.reserve(count);
        for (unsigned index = 0; index < count; ++index) {
            unsigned offset = 0;
            clang_getSpellingLocation(clang_getTokenLocation(unit, tokens[index]), nullptr, nullptr, nullptr, &offset);
            tokens_.push_back(
                {clang_getTokenKind(tokens[index]), toString(clang_getTokenSpelling(unit, tokens[index])), offset});
        }
        clang_disposeTokens(unit, tokens, count);
    }

    // The index of the token at the offset (the one starting at or before it).
    std::optional<std::size_t> indexAt(unsigned offset) const {
        auto after = std::upper_bound(tokens_.begin(), tokens_.end(), offset,
                                      [](unsigned value, const XAToken &token) { return value < token.offset; });
        if (after == tokens_.begin()) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(after - tokens_.begin() - 1);
    }
    std::string text(std::size_t index) const { return index < tokens_.size() ? tokens_[index].text : ""; }
    // The type of the variable declared or named at the token (`CGFloat width = ...`, `width = ...`, an instance
    // variable `_width`); invalid when it names none.
    CXType typeOfVariableAt(std::size_t index) const {
        if (index >= tokens_.size()) {
            return {CXType_Invalid, {nullptr, nullptr}};
        }
        CXCursor cursor = clang_getCursor(unit_, clang_getLocationForOffset(unit_, file_, tokens_[index].offset));
        const CXCursorKind kind = clang_getCursorKind(cursor);
        if (kind != CXCursor_VarDecl && kind != CXCursor_DeclRefExpr && kind != CXCursor_MemberRefExpr) {
            return {CXType_Invalid, {nullptr, nullptr}};
        }
        return clang_getCursorType(cursor);
    }
    // The offset of the token.
    unsigned offset(std::size_t index) const { return index < tokens_.size() ? tokens_[index].offset : 0; }
    CXFile file() const { return file_; }

    // The type of the expression that starts at the token, as the parse sees it; empty when it has none.
    std::string typeOfExpressionAt(std::size_t index) const {
        if (index >= tokens_.size()) {
            return "";
        }
        CXCursor cursor = clang_getCursor(unit_, clang_getLocationForOffset(unit_, file_, tokens_[index].offset));
        if (!clang_isExpression(clang_getCursorKind(cursor))) {
            return "";
        }
        return toString(clang_getTypeSpelling(clang_getCursorType(cursor)));
    }
    std::size_t size() const { return tokens_.size(); }
    // The line of the file around the offset.
    std::string lineAt(unsigned offset) const {
        const std::size_t start = text_.rfind('\n', offset == 0 ? 0 : offset - 1);
        const std::size_t end = text_.find('\n', offset);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        return text_.substr(from, end == std::string::npos ? std::string::npos : end - from);
    }

private:
    CXTranslationUnit unit_;
    CXFile file_;
    std::string text_;
    std::vector<XAToken> tokens_;
};

// The result type of a completed method or property whose value is used with dot syntax: dot syntax finds nothing on
// `id`, and on this type what NSObject and its categories declare.
constexpr const char *kAnyObjectType = "__kindof NSObject *";

XACompletionUse newUse(XACompletionUse::Kind kind, const std::string &name, const std::string &type, bool objectiveC) {
    XACompletionUse use;
    use.kind = kind;
    use.name = name;
    use.type = type;
    use.objectiveC = objectiveC;
    return use;
}

// Whether a pointer variable's use at the token reaches a member of what it points to: `list->count`,
// `list[i].count`. An object pointer does neither: its subscript gives an object, on which dot syntax finds nothing.
bool reachesMemberThroughPointer(const XAFileTokens &tokens, std::size_t at) {
    if (tokens.text(at + 1) == "->") {
        return true;
    }
    if (tokens.text(at + 1) != "[") {
        return false;
    }
    int depth = 0;
    for (std::size_t index = at + 1; index < tokens.size() && index < at + 64; ++index) {
        depth += tokens.text(index) == "[" ? 1 : tokens.text(index) == "]" ? -1 : 0;
        if (depth == 0) {
            return tokens.text(index + 1) == "." || tokens.text(index + 1) == "->";
        }
    }
    return false;
}

// Whether the file shows a name to be a C type, never an Objective-C class: `sizeof(Name)` measures it, a variable
// holds one by value (`Name item;`), or a variable declared `Name *list` reaches members of what it points to.
bool showsCType(const std::string &name, const XAFileTokens &tokens) {
    std::set<std::string> pointers;
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        if (tokens.text(at) != name || (at > 0 && (tokens.text(at - 1) == "." || tokens.text(at - 1) == "->"))) {
            continue;
        }
        const std::string after = tokens.text(at + 2);
        if (at > 1 && tokens.text(at - 2) == "sizeof" && tokens.text(at - 1) == "(" && tokens.text(at + 1) == ")") {
            return true;
        }
        if (isIdentifier(tokens.text(at + 1)) && (after == ";" || after == "=" || after == "," || after == "[")) {
            return true;
        }
        const std::string third = tokens.text(at + 3);
        if (tokens.text(at + 1) == "*" && isIdentifier(after) &&
            (third == ";" || third == "=" || third == "," || third == ")")) {
            pointers.insert(after);
        }
    }
    for (std::size_t at = 0; !pointers.empty() && at < tokens.size(); ++at) {
        if (pointers.count(tokens.text(at)) && reachesMemberThroughPointer(tokens, at)) {
            return true;
        }
    }
    return false;
}

bool isExpressionEnd(const std::string &token) {
    return token == "]" || token == ")" || isIdentifier(token) ||
           (!token.empty() && (std::isdigit(token[0]) || token[0] == '"'));
}

// A message send read from tokens: its selector and where each argument starts.
struct XAMessageTokens {
    std::size_t open = 0;  // the `[`
    std::size_t close = 0; // the `]`
    std::string selector;
    std::vector<std::size_t> argumentStarts;
    std::string receiver; // the receiver when it is one identifier
};

std::optional<XAMessageTokens> messageStartingAt(const XAFileTokens &tokens, std::size_t open) {
    if (tokens.text(open) != "[") {
        return std::nullopt;
    }
    XAMessageTokens message;
    message.open = open;
    int depth = 0;
    bool pastReceiver = false;
    for (std::size_t index = open + 1; index < tokens.size(); ++index) {
        const std::string token = tokens.text(index);
        if (token == "[" || token == "(" || token == "{") {
            ++depth;
        } else if (token == ")" || token == "}") {
            --depth;
        } else if (token == "]") {
            if (depth == 0) {
                if (message.selector.empty() && pastReceiver) {
                    message.selector = tokens.text(index - 1);
                }
                message.close = index;
                return message.selector.empty() ? std::nullopt : std::optional(message);
            }
            --depth;
        } else if (depth == 0 && isIdentifier(token) && index > open + 1 && isExpressionEnd(tokens.text(index - 1)) &&
                   (tokens.text(index + 1) == ":" || tokens.text(index + 1) == "]")) {
            if (!pastReceiver && index == open + 2 && isIdentifier(tokens.text(open + 1))) {
                message.receiver = tokens.text(open + 1);
            }
            pastReceiver = true;
            if (tokens.text(index + 1) == ":") {
                message.selector += token + ":";
                message.argumentStarts.push_back(index + 2);
            }
        } else if (depth == 0 && token == ":" && pastReceiver && index > 0 && tokens.text(index - 1) != "?" &&
                   !isIdentifier(tokens.text(index - 1))) {
            message.selector += ":"; // an unnamed piece
            message.argumentStarts.push_back(index + 1);
        }
    }
    return std::nullopt;
}

// The message send whose argument starts at the token, and the argument's index.
std::optional<std::pair<XAMessageTokens, std::size_t>> messageAroundArgument(const XAFileTokens &tokens,
                                                                             std::size_t argument) {
    int depth = 0;
    for (std::size_t index = argument; index-- > 0;) {
        const std::string token = tokens.text(index);
        if (token == "]" || token == ")" || token == "}") {
            ++depth;
        } else if (token == "(" || token == "{") {
            if (depth-- == 0) {
                return std::nullopt;
            }
        } else if (token == "[") {
            if (depth-- == 0) {
                std::optional<XAMessageTokens> message = messageStartingAt(tokens, index);
                if (!message) {
                    return std::nullopt;
                }
                for (std::size_t piece = message->argumentStarts.size(); piece-- > 0;) {
                    if (message->argumentStarts[piece] <= argument) {
                        return std::make_pair(*message, piece);
                    }
                }
                return std::nullopt;
            }
        } else if (token == ";" && depth == 0) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The type an argument or assigned value shows by its tokens alone; "id" where they show nothing.
std::string typeShownByTokens(const XAFileTokens &tokens, std::size_t start) {
    const std::string token = tokens.text(start);
    const std::string next = tokens.text(start + 1);
    const bool alone = next == "]" || next == ";" || next == ")" || isIdentifier(next);
    if (token == "YES" || token == "NO" || token == "true" || token == "false") {
        return "BOOL";
    }
    if (!token.empty() && std::isdigit(static_cast<unsigned char>(token[0])) && alone) {
        return token.find_first_of(".eE") != std::string::npos && token.find("0x") != 0 ? "double" : "long";
    }
    if (token == "NULL") {
        return "void *";
    }
    if (token == "@" && next == "selector") {
        return "SEL";
    }
    return "id";
}

// A function or method definition of the parse: where its body lies and its result type.
struct XABody {
    CXCursor cursor;
    CXFile file;
    unsigned start;
    unsigned end;
    CXType resultType;
};

class XAAnalysis {
public:
    XAAnalysis(CXTranslationUnit unit, const XAFileAnalysisContext &context) : unit_(unit), context_(context) {}

    XAFileFindings run() {
        if (!context_.readsParseWithoutGaps && !showsGaps()) {
            findings_.namesRead = false;
            return std::move(findings_);
        }
        if (context_.preamble) {
            classes_ = context_.preamble->classes;
        }
        collectDeclaredNames();
        const unsigned count = clang_getNumDiagnostics(unit_);
        for (unsigned index = 0; index < count; ++index) {
            CXDiagnostic diagnostic = clang_getDiagnostic(unit_, index);
            const CXDiagnosticSeverity severity = clang_getDiagnosticSeverity(diagnostic);
            if (XADiagnosticCallsForSDKCompletion(severity >= CXDiagnostic_Error, diagnosticOption(diagnostic))) {
                findings_.hasErrors = true;
                read(diagnostic);
            }
            afterFatalError_ = afterFatalError_ || severity == CXDiagnostic_Fatal;
            clang_disposeDiagnostic(diagnostic);
        }
        typeNSObjectMethodsAsTheSDK();
        if (context_.sdkHeaders && !findings_.needsEveryDeclaration) {
            recordSDKHeaders();
        }
        findings_.classes = std::move(classes_);
        return std::move(findings_);
    }

private:
    // Whether a diagnostic of the parse calls for completion, which is what makes the reading set hasErrors.
    bool showsGaps() const {
        bool gaps = false;
        for (unsigned index = 0, count = clang_getNumDiagnostics(unit_); index < count && !gaps; ++index) {
            CXDiagnostic diagnostic = clang_getDiagnostic(unit_, index);
            gaps = XADiagnosticCallsForSDKCompletion(clang_getDiagnosticSeverity(diagnostic) >= CXDiagnostic_Error,
                                                     diagnosticOption(diagnostic));
            clang_disposeDiagnostic(diagnostic);
        }
        return gaps;
    }

    // ---- declared names ----

    std::string importSpelling(const std::string &path) const {
        const std::string frameworks = context_.sdkRoot + "/System/Library/Frameworks/";
        if (startsWith(path, frameworks)) {
            const std::string rest = path.substr(frameworks.size());
            const std::size_t framework = rest.find(".framework/Headers/");
            const std::size_t umbrella = rest.find(".framework/Frameworks/");
            if (umbrella != std::string::npos && umbrella < framework) {
                // A framework inside an umbrella framework (Carbon's HIToolbox) is reached through the umbrella.
                const std::string name = rest.substr(0, umbrella);
                return name + "/" + name + ".h";
            }
            if (framework != std::string::npos) {
                return rest.substr(0, framework) + "/" + rest.substr(framework + 19);
            }
        }
        const std::string include = context_.sdkRoot + "/usr/include/";
        if (startsWith(path, include)) {
            return path.substr(include.size());
        }
        // The compiler's own headers (stdint.h, stddef.h, stdbool.h) are included by name, as the SDK's are.
        const std::string &resources = XALinkedClangResourceDirectory();
        const std::string builtin = resources + "/include/";
        return !resources.empty() && startsWith(path, builtin) ? path.substr(builtin.size()) : "";
    }

    static bool hasChildren(CXCursor cursor) {
        bool found = false;
        clang_visitChildren(
            cursor,
            [](CXCursor, CXCursor, CXClientData data) {
                *static_cast<bool *>(data) = true;
                return CXChildVisit_Break;
            },
            &found);
        return found;
    }

    // The declarations at file scope, also those a C++ parse reads inside `extern "C" { … }` (every C header of the
    // SDK wraps its own so).
    void collectDeclaredNames() {
        clang_visitChildren(
            clang_getTranslationUnitCursor(unit_),
            [](CXCursor cursor, CXCursor, CXClientData data) {
                if (clang_getCursorKind(cursor) == CXCursor_LinkageSpec) {
                    return CXChildVisit_Recurse;
                }
                static_cast<XAAnalysis *>(data)->declared(cursor);
                return CXChildVisit_Continue;
            },
            this);
    }

    // What the declarations of one file of the parse count as, found once per file.
    struct XADeclaringFile {
        bool skipped = false; // the generated header, a file of the preamble or an SDK header read before
        bool sdk = false;
        std::string spelling;
        XASDKHeaderDeclarations::XAHeader *recorded = nullptr; // an SDK header first read here: what it declares
    };

    const XADeclaringFile &declaringFile(CXFile file, CXCursor cursor) {
        auto [known, inserted] = declaringFiles_.try_emplace(file);
        if (inserted) {
            const std::string name = toString(clang_getFileName(file));
            XADeclaringFile &entry = known->second;
            entry.skipped = name == context_.completionHeaderPath ||
                            (context_.preamble && context_.preamble->declaringFiles.count(name));
            entry.sdk = declaredInSDK(cursor, name);
            entry.spelling = entry.sdk ? importSpelling(name) : "";
            findings_.declaringFiles.insert(name);
            if (entry.sdk && !entry.skipped && context_.sdkHeaders) {
                sdkHeaderOf(entry, name);
            }
        }
        return known->second;
    }

    // A header of the SDK that a project's header search path reaches (libxml2's, through
    // $(SDKROOT)/usr/include/libxml2) is the SDK's too, though clang reads it as a user header.
    bool declaredInSDK(CXCursor declaration, const std::string &path) const {
        return clang_Location_isInSystemHeader(clang_getCursorLocation(declaration)) != 0 ||
               (!context_.sdkRoot.empty() && startsWith(path, context_.sdkRoot + "/"));
    }

    // An SDK header that an earlier parse read is passed over, its classes known; one read first is recorded.
    void sdkHeaderOf(XADeclaringFile &entry, const std::string &path) {
        if (auto header = context_.sdkHeaders->find(path, context_.objectiveC)) {
            entry.skipped = true;
            classes_.insert(header->classes.begin(), header->classes.end());
        } else {
            entry.recorded = &recordedHeaders_[path];
        }
    }

    void recordSDKHeaders() {
        for (auto &[path, header] : recordedHeaders_) {
            for (auto &[name, known] : header.classes) {
                known = classes_[name];
            }
            context_.sdkHeaders->add(path, context_.objectiveC, std::move(header));
        }
    }

    void declared(CXCursor cursor) {
        const CXCursorKind kind = clang_getCursorKind(cursor);
        if (!clang_isDeclaration(kind)) {
            return;
        }
        CXFile declaringFile = nullptr;
        clang_getSpellingLocation(clang_getCursorLocation(cursor), &declaringFile, nullptr, nullptr, nullptr);
        if (!declaringFile) {
            return;
        }
        const XADeclaringFile &origin = this->declaringFile(declaringFile, cursor);
        if (origin.skipped) {
            return;
        }
        const std::string name = toString(clang_getCursorSpelling(cursor));
        // An invalid declaration is clang's recovery from an error (`static Unknown x;` declares a variable
        // `Unknown`), not a name the code declares.
        if (name.empty() || clang_isInvalidDeclaration(cursor)) {
            return;
        }
        // `@class X;` and `@protocol X;` declare nothing: unlike an @interface or a @protocol definition, they have
        // no superclass, protocols or members.
        if ((kind == CXCursor_ObjCInterfaceDecl || kind == CXCursor_ObjCProtocolDecl) && !hasChildren(cursor)) {
            return;
        }
        // Nor does `struct tag;`: a struct the SDK stand-in only declares is one the completion may define.
        if ((kind == CXCursor_StructDecl || kind == CXCursor_UnionDecl) && !clang_isCursorDefinition(cursor)) {
            return;
        }
        const bool sdk = origin.sdk;
        const std::string &spelling = origin.spelling;
        auto record = [&](const std::string &declared) {
            if (origin.recorded) {
                origin.recorded->names.emplace(declared, spelling);
            }
            if (sdk) {
                findings_.sdkNames.emplace(declared, spelling);
            } else {
                findings_.projectNames.insert(declared);
            }
        };
        if (kind == CXCursor_ObjCInterfaceDecl) {
            XAClassInParse &known = classes_[name];
            clang_visitChildren(
                cursor,
                [](CXCursor child, CXCursor, CXClientData data) {
                    if (clang_getCursorKind(child) == CXCursor_ObjCSuperClassRef) {
                        static_cast<XAClassInParse *>(data)->superclass = toString(clang_getCursorSpelling(child));
                        return CXChildVisit_Break;
                    }
                    return CXChildVisit_Continue;
                },
                &known);
            known.sdk = sdk;
            known.importSpelling = spelling;
            if (origin.recorded) {
                origin.recorded->classes.emplace(name, XAClassInParse{}); // filled in when the reading ends
            }
        }
        if (!sdk && (kind == CXCursor_ObjCInterfaceDecl || kind == CXCursor_ObjCCategoryDecl)) {
            projectMethodsOf(cursor, kind == CXCursor_ObjCInterfaceDecl ? name : categoryClassName(cursor));
        }
        if (kind == CXCursor_EnumDecl) {
            std::vector<std::string> constants;
            clang_visitChildren(
                cursor,
                [](CXCursor child, CXCursor, CXClientData data) {
                    static_cast<std::vector<std::string> *>(data)->push_back(toString(clang_getCursorSpelling(child)));
                    return CXChildVisit_Continue;
                },
                &constants);
            std::for_each(constants.begin(), constants.end(), record);
        }
        if (kind != CXCursor_ObjCCategoryDecl && kind != CXCursor_ObjCImplementationDecl &&
            kind != CXCursor_ObjCCategoryImplDecl) {
            record(name);
        }
    }

    // The class a category extends.
    static std::string categoryClassName(CXCursor category) {
        std::string className;
        clang_visitChildren(
            category,
            [](CXCursor child, CXCursor, CXClientData data) {
                if (clang_getCursorKind(child) == CXCursor_ObjCClassRef) {
                    *static_cast<std::string *>(data) = toString(clang_getCursorSpelling(child));
                    return CXChildVisit_Break;
                }
                return CXChildVisit_Continue;
            },
            &className);
        return className;
    }

    // The selectors that a class of the project declares, in its interface or a category, as class ("+sel") and as
    // instance methods ("-sel").
    void projectMethodsOf(CXCursor container, const std::string &className) {
        if (className.empty()) {
            return;
        }
        clang_visitChildren(
            container,
            [](CXCursor child, CXCursor, CXClientData data) {
                const CXCursorKind childKind = clang_getCursorKind(child);
                if (childKind == CXCursor_ObjCClassMethodDecl || childKind == CXCursor_ObjCInstanceMethodDecl) {
                    static_cast<std::set<std::string> *>(data)->insert(
                        (childKind == CXCursor_ObjCClassMethodDecl ? "+" : "-") +
                        toString(clang_getCursorSpelling(child)));
                }
                return CXChildVisit_Continue;
            },
            &projectMethods_[className]);
    }

    // Whether a class of the project, or a superclass of it in the project, declares the selector as a method of the
    // other kind than the message asks for (`[[self onMainThread] showSheet:]` in a class method, where the class
    // declares +showSheet:): the message misses a method of the project, which the SDK has no part in.
    bool projectDeclaresOtherKind(const std::string &receiverClass, const std::string &selector, bool classMethod) {
        const std::string other = (classMethod ? "-" : "+") + selector;
        std::string owner = receiverClass;
        for (int depth = 0; !owner.empty() && depth < 32; ++depth) {
            auto known = classes_.find(owner);
            if (known == classes_.end() || known->second.sdk) {
                return false;
            }
            auto methods = projectMethods_.find(owner);
            if (methods != projectMethods_.end() && methods->second.count(other)) {
                return true;
            }
            owner = known->second.superclass;
        }
        return false;
    }

    // ---- diagnostics ----

    // Whether the file is read through an -include of the compile line (the prefix header, or a header it includes),
    // not through the source file.
    bool readThroughCompileLine(CXFile file) {
        if (!compileLineFiles_) {
            compileLineFiles_.emplace();
            clang_getInclusions(
                unit_,
                [](CXFile included, CXSourceLocation *stack, unsigned length, CXClientData data) {
                    if (length > 0 && !clang_Location_isFromMainFile(stack[length - 1])) {
                        static_cast<std::set<CXFile> *>(data)->insert(included);
                    }
                },
                &*compileLineFiles_);
        }
        return std::any_of(compileLineFiles_->begin(), compileLineFiles_->end(),
                           [file](CXFile known) { return clang_File_isEqual(known, file); });
    }

    // A declaration of an SDK module that was loaded but not imported: its note shows the SDK header that declares
    // it.
    void unreachableDeclaration(CXDiagnostic diagnostic) {
        CXDiagnosticSet notes = clang_getChildDiagnostics(diagnostic);
        for (unsigned index = 0; notes && index < clang_getNumDiagnosticsInSet(notes); ++index) {
            CXDiagnostic note = clang_getDiagnosticInSet(notes, index);
            CXFile noteFile = nullptr;
            clang_getSpellingLocation(clang_getDiagnosticLocation(note), &noteFile, nullptr, nullptr, nullptr);
            const std::string spelling = noteFile ? importSpelling(toString(clang_getFileName(noteFile))) : "";
            clang_disposeDiagnostic(note);
            if (!spelling.empty()) {
                findings_.unreachableHeaders.insert(spelling);
                return;
            }
        }
    }

    const XAFileTokens &tokensOf(CXFile file) {
        std::unique_ptr<XAFileTokens> &tokens = tokens_[file];
        if (!tokens) {
            tokens = std::make_unique<XAFileTokens>(unit_, file);
        }
        return *tokens;
    }

    void read(CXDiagnostic diagnostic) {
        CXFile file = nullptr;
        unsigned offset = 0;
        clang_getSpellingLocation(clang_getDiagnosticLocation(diagnostic), &file, nullptr, nullptr, &offset);
        const std::string message = toString(clang_getDiagnosticSpelling(diagnostic));
        if (!file) {
            return;
        }
        // The expansion's place, not the spelling's: a completed name that an SDK header defines as a macro
        // (`typedef long ZEXTERN;` after <zlib.h>) fails where the macro's text is spelt, in that header.
        CXFile expansionFile = nullptr;
        unsigned expansionLine = 0;
        clang_getExpansionLocation(clang_getDiagnosticLocation(diagnostic), &expansionFile, &expansionLine, nullptr,
                                   nullptr);
        if (expansionFile && toString(clang_getFileName(expansionFile)) == context_.completionHeaderPath) {
            clashAtLine(expansionLine);
            return;
        }
        // A declaration that the SDK or the project makes after a completed one of the same name (`typedef
        // redefinition with different types`): the completed one, which its note shows, is dropped.
        CXDiagnosticSet notes = clang_getChildDiagnostics(diagnostic);
        for (unsigned index = 0; notes && index < clang_getNumDiagnosticsInSet(notes); ++index) {
            CXDiagnostic note = clang_getDiagnosticInSet(notes, index);
            CXFile noteFile = nullptr;
            unsigned noteLine = 0;
            clang_getExpansionLocation(clang_getDiagnosticLocation(note), &noteFile, &noteLine, nullptr, nullptr);
            if (noteFile && startsWith(toString(clang_getDiagnosticSpelling(note)), "previous ") &&
                toString(clang_getFileName(noteFile)) == context_.completionHeaderPath) {
                clashAtLine(noteLine);
            }
            clang_disposeDiagnostic(note);
        }
        findings_.prefixHeaderErrors = findings_.prefixHeaderErrors || readThroughCompileLine(file);
        // A completed name that a header of the project declares too, where the first parse could not see it (in a
        // module that failed to build): the project's declaration wins.
        for (const char *clash : {"conflicting types for '", "redefinition of '", "redefinition of enumerator '",
                                  "redeclaration of '", "duplicate interface definition for class '"}) {
            if (startsWith(message, clash)) {
                findings_.clashes.insert(*quoted(message, 0));
            }
        }
        const XAFileTokens &tokens = tokensOf(file);
        const std::optional<std::size_t> token = tokens.indexAt(offset);
        if (endsWith(message, "' file not found")) {
            missingHeader(*quoted(message, 0), tokens.lineAt(offset));
        } else if (startsWith(message, "module '") && endsWith(message, "' not found")) {
            missingModule(*quoted(message, 0));
        } else if (startsWith(message, "could not build module '")) {
            findings_.unbuiltModules.insert(*quoted(message, 0));
        } else if ((startsWith(message, "definition of '") || startsWith(message, "declaration of '")) &&
                   message.find("' must be imported from module '") != std::string::npos) {
            unreachableDeclaration(diagnostic);
        } else if (!token || afterFatalError_) {
            // After a fatal error clang skips every #include and #import: the names of the headers it skipped are
            // undeclared, though the SDK stand-in declares them. Only the missing headers are read then; the next
            // parse, with the headers provided, shows what is missing indeed.
            return;
        } else if (startsWith(message, "cannot find protocol declaration for '")) {
            add(XACompletionUse::Kind::Protocol, *quoted(message, 0));
        } else if (startsWith(message, "no type or protocol named '")) {
            unknownType(*quoted(message, 0), tokens, *token, true, true);
        } else if (startsWith(message, "unknown type name '")) {
            unknownType(*quoted(message, 0), tokens, *token, true, false);
        } else if (startsWith(message, "use of undeclared identifier '")) {
            unknownType(*quoted(message, 0), tokens, *token, false, false);
        } else if (startsWith(message, "unknown receiver '")) {
            completedClass(*quoted(message, 0));
        } else if (startsWith(message, "call to undeclared function '")) {
            function(*quoted(message, 0));
        } else if (startsWith(message, "call to function '") &&
                   message.find("' that is neither visible in the template definition") != std::string::npos) {
            function(*quoted(message, 0)); // a call in a template, whose arguments depend on its parameters
        } else if (startsWith(message, "call to undeclared library function '")) {
            libraryFunction(message);
        } else if (startsWith(message, "no visible @interface for '")) {
            method(*quoted(message, 0), *quoted(message, 1), false, tokens, *token);
        } else if (startsWith(message, "no known instance method for selector '")) {
            method("", *quoted(message, 0), false, tokens, *token);
        } else if (startsWith(message, "no known class method for selector '")) {
            classMethod(*quoted(message, 0), tokens, *token);
        } else if (startsWith(message, "instance method '-") && message.find("' not found") != std::string::npos) {
            // Without ARC: the receiver's class is the one a note shows declared; none for a message to id.
            method(receiverClassOfNote(diagnostic), quoted(message, 0)->substr(1), false, tokens, *token);
        } else if (startsWith(message, "class method '+") && message.find("' not found") != std::string::npos) {
            classMethod(quoted(message, 0)->substr(1), tokens, *token);
        } else if (startsWith(message, "property '") &&
                   message.find("' not found on object of type '") != std::string::npos) {
            property(*quoted(message, 0), *quoted(message, 1), tokens, *token);
        } else if (startsWith(message, "expected method to ") &&
                   message.find(" element not found on object of type '") != std::string::npos) {
            subscript(message, *quoted(message, 0));
        } else if (startsWith(message, "receiver type '") && endsWith(message, "is a forward declaration")) {
            completedClass(*quoted(message, 0));
        } else if (startsWith(message, "cannot find interface declaration for '")) {
            completedClass(*quoted(message, 0)); // a superclass, or the class of a category
        } else if (startsWith(message, "property '") &&
                   message.find("' cannot be found in forward class object '") != std::string::npos) {
            completedClass(*quoted(message, 1));
        } else if (message == "expected a type" && isIdentifier(tokens.text(*token))) {
            unknownType(tokens.text(*token), tokens, *token, true, false);
        } else if (startsWith(message, "unexpected type name '") && endsWith(message, "': expected expression")) {
            value(*quoted(message, 0), tokens, *token);
        } else if (message == "expected ';' after expression" && *token > 0 && isIdentifier(tokens.text(*token - 1)) &&
                   isIdentifier(tokens.text(*token))) {
            // `Name variable;` where Name was completed as a value: it is a type.
            const std::string name = tokens.text(*token - 1);
            if (looksLikeSDKName(name) || (XAIsSDKFunctionName(name) && declaresVariable(tokens, *token - 1))) {
                add(XACompletionUse::Kind::Typedef, name, "long");
            }
        } else if (startsWith(message, "member reference base type '") &&
                   endsWith(message, " is not a structure or union")) {
            if (!functionResultUsedAsStruct(tokens, *token)) {
                structure(*quoted(message, 0), tokens);
            }
        } else if (startsWith(message, "variable has incomplete type 'struct ") ||
                   startsWith(message, "incomplete definition of type 'struct ")) {
            structure(*quoted(message, 0), tokens);
        } else if (startsWith(message, "no member named '") && quoted(message, 1)) {
            structure(*quoted(message, 1), tokens);
        } else {
            typeNeed(message, tokens, *token);
        }
    }

    // The class that a note "receiver is instance of class declared here" of a diagnostic points at; empty without one.
    std::string receiverClassOfNote(CXDiagnostic diagnostic) {
        std::string receiverClass;
        CXDiagnosticSet notes = clang_getChildDiagnostics(diagnostic);
        for (unsigned index = 0; notes && index < clang_getNumDiagnosticsInSet(notes); ++index) {
            CXDiagnostic note = clang_getDiagnosticInSet(notes, index);
            if (receiverClass.empty() &&
                startsWith(toString(clang_getDiagnosticSpelling(note)), "receiver is instance of class")) {
                const CXCursor declaration = clang_getCursor(unit_, clang_getDiagnosticLocation(note));
                if (clang_getCursorKind(declaration) == CXCursor_ObjCInterfaceDecl) {
                    receiverClass = toString(clang_getCursorSpelling(declaration));
                }
            }
            clang_disposeDiagnostic(note);
        }
        return receiverClass;
    }

    void add(XACompletionUse::Kind kind, const std::string &name, const std::string &type = "") {
        if (!isIdentifier(name) || isKeyword(name) || startsWith(name, kCompletedStructTagPrefix)) {
            return;
        }
        XACompletionUse use = newUse(kind, name, type, context_.objectiveC);
        findings_.uses.push_back(std::move(use));
    }

    // `@import Framework;` of an SDK framework the stand-in lacks, or has without a module map: a module map of an
    // umbrella header, and the umbrella header itself when it is missing too.
    void missingModule(const std::string &name) {
        if (!XAIsAppleFrameworkName(name)) {
            findings_.hasErrors = true;
            if (!findings_.blockingHeader) {
                findings_.blockingHeader = name;
                findings_.blockedByDependency = true;
            }
            return;
        }
        const std::string framework = "System/Library/Frameworks/" + name + ".framework/";
        findings_.uses.push_back(
            newUse(XACompletionUse::Kind::Header, framework + "Modules/module.modulemap", "", false));
        std::error_code error;
        if (!std::filesystem::exists(context_.sdkRoot + "/" + framework + "Headers/" + name + ".h", error)) {
            findings_.uses.push_back(
                newUse(XACompletionUse::Kind::Header, framework + "Headers/" + name + ".h", "", false));
        }
    }

    void missingHeader(const std::string &spelling, const std::string &line) {
        const std::size_t at = line.find(spelling);
        const bool angled = at != std::string::npos && at > 0 && line[at - 1] == '<';
        if (std::optional<std::string> path = XASDKPathOfMissingHeader(spelling, angled)) {
            findings_.uses.push_back(newUse(XACompletionUse::Kind::Header, *path, "", false));
            return;
        }
        // <Webkit/WebScriptObject.h>: an SDK framework's header spelt with another letter case, which macOS finds.
        const std::size_t slash = spelling.find('/');
        if (angled && slash != std::string::npos && spelling.find("..") == std::string::npos &&
            !XASDKFrameworkNameIgnoringCase(spelling.substr(0, slash), context_.sdkRoot).empty()) {
            findings_.uses.push_back(newUse(XACompletionUse::Kind::Header,
                                            "System/Library/Frameworks/" + spelling.substr(0, slash) +
                                                ".framework/Headers/" + spelling.substr(slash + 1),
                                            "", false));
            return;
        }
        // <Libproc.h>: a header of the SDK's usr/include spelt with another letter case, which macOS finds.
        if (angled && XASDKSystemHeaderIgnoringCase(spelling, context_.sdkRoot)) {
            findings_.uses.push_back(newUse(XACompletionUse::Kind::Header, "usr/include/" + spelling, "", false));
            return;
        }
        // <CocoaLUmberjack/DDLog.h> of the project's CocoaLumberjack.framework: a header of that spelling, laid into
        // the SDK's frameworks, imports the framework's header.
        if (angled && context_.projectFrameworkFolders &&
            XAProjectFrameworkHeaderIgnoringCase(spelling, *context_.projectFrameworkFolders)) {
            findings_.uses.push_back(newUse(XACompletionUse::Kind::Header,
                                            "System/Library/Frameworks/" + spelling.substr(0, slash) +
                                                ".framework/Headers/" + spelling.substr(slash + 1),
                                            "", false));
            return;
        }
        if (!findings_.blockingHeader) {
            findings_.blockingHeader = spelling;
            findings_.blockedByDependency = (angled && spelling.find('/') != std::string::npos) ||
                                            spelling.find("Pods/") != std::string::npos ||
                                            spelling.find("Carthage/") != std::string::npos;
        }
    }

    // A name used as a type (`typeContext`: where only a type can stand; `protocolContext`: in `<...>` after id or a
    // class, where only a type or a protocol can stand).
    void unknownType(const std::string &name, const XAFileTokens &tokens, std::size_t at, bool typeContext,
                     bool protocolContext) {
        const std::string next = tokens.text(at + 1);
        const std::string previous = at > 0 ? tokens.text(at - 1) : "";
        const bool sdkLike = looksLikeSDKName(name);
        if (!protocolContext && precedesType(tokens, at)) {
            return; // `EXPORT_MACRO BOOL f(void);`: a macro (of the project, as a rule), which no typedef stands for
        }
        const bool pointerDeclaration = next == "*" && (typeContext || isIdentifier(tokens.text(at + 2)) ||
                                                        tokens.text(at + 2) == "*" || tokens.text(at + 2) == ")");
        if (protocolContext && next != "*") {
            add(XACompletionUse::Kind::Protocol, name);
        } else if (pointerDeclaration && context_.objectiveC && showsCType(name, tokens)) {
            cType(name, tokens);
        } else if ((pointerDeclaration || (next == "<" && context_.objectiveC)) && (typeContext || sdkLike)) {
            if (context_.objectiveC) {
                completedClass(name, next == "<" ? typeArguments(tokens, at + 1) : 0);
            } else {
                add(XACompletionUse::Kind::Typedef, name, "struct " + name);
            }
        } else if (previous == "[" && isIdentifier(next) && context_.objectiveC && sdkLike) {
            completedClass(name);
        } else if (typeContext || (sdkLike && isIdentifier(next) && previous != "[" && tokens.text(at + 2) != ":") ||
                   (XAIsSDKFunctionName(name) && declaresVariable(tokens, at)) ||
                   (previous == "(" && next == ")" && at > 1 && tokens.text(at - 2) == "sizeof") ||
                   (sdkLike && previous == "(" && next == ")" && startsExpression(tokens.text(at + 2)))) {
            if (context_.objectiveC && showsCType(name, tokens)) {
                cType(name, tokens);
            } else {
                add(XACompletionUse::Kind::Typedef, name, endsWith(name, "Ref") ? "struct __" + name + " *" : "long");
            }
        } else if (next == "(" && (!context_.objectiveC || context_.cPlusPlus)) {
            function(name); // C and Objective-C say "call to undeclared function" instead
        } else if ((sdkLike || (name.find('_') != std::string::npos && XAIsSDKFunctionName(name))) && next != "(") {
            constant(name, tokens, at); // a value of the SDK: `_objc_msgForward`, `errSSLClosedGraceful`
        }
    }

    // A name the file shows to be a C type (showsCType), which no class another file suggests replaces: a struct with
    // the members that the file reaches, or an integer type where it reaches none.
    void cType(const std::string &name, const XAFileTokens &tokens) {
        if (!isIdentifier(name) || isKeyword(name) || startsWith(name, kCompletedStructTagPrefix)) {
            return;
        }
        XACompletionUse use = newUse(XACompletionUse::Kind::Typedef, name,
                                     endsWith(name, "Ref") ? "struct __" + name + " *" : "long", context_.objectiveC);
        if (std::optional<XACompletionUse> structure = structureUseOfType(name, tokens);
            structure && !structure->fields.empty()) {
            use = std::move(*structure);
        }
        use.cType = true;
        findings_.uses.push_back(std::move(use));
    }

    // Whether the name at the token is spelt as a macro (`PROJECT_EXPORT`) and comes before a type that a declarator
    // follows (`NAME Type name`, `NAME Type *`): such a name is no type itself but an attribute's macro.
    static bool precedesType(const XAFileTokens &tokens, std::size_t at) {
        const std::string name = tokens.text(at);
        const bool macroSpelling =
            name.find('_') != std::string::npos &&
            std::none_of(name.begin(), name.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); });
        if (!macroSpelling) {
            return false;
        }
        static const std::set<std::string> qualifiers = {
            "const",           "volatile", "restrict",  "__strong",          "__weak",  "__unsafe_unretained",
            "__autoreleasing", "_Nonnull", "_Nullable", "_Null_unspecified", "__block", "__unused"};
        const std::string type = tokens.text(at + 1);
        const std::string after = tokens.text(at + 2);
        return isIdentifier(type) && !qualifiers.count(type) && (isIdentifier(after) || after == "*") &&
               !qualifiers.count(after);
    }

    // Whether the name at the token can only be a type: it declares a variable (`task_info_data_t info;`), which no
    // value followed by a name does.
    static bool declaresVariable(const XAFileTokens &tokens, std::size_t at) {
        const std::string after = tokens.text(at + 2);
        return isIdentifier(tokens.text(at + 1)) && (after == ";" || after == "=" || after == "," || after == "[");
    }

    // A class the SDK stand-in lacks: it derives from the SDK class its name ends with (NSTabViewController from
    // NSViewController, NSPathControl from NSControl, NSGridView from NSView), else NSObject, so that what its
    // superclass declares is never completed for it. `typeParameters`: a generic class's number of them.
    void completedClass(const std::string &name, int typeParameters = 0) {
        if (!isIdentifier(name) || startsWith(name, kCompletedStructTagPrefix)) {
            return;
        }
        XACompletionUse use = newUse(XACompletionUse::Kind::Class, name, "", context_.objectiveC);
        use.typeParameters = typeParameters;
        std::size_t prefix = 0;
        while (prefix < name.size() && std::isupper(static_cast<unsigned char>(name[prefix]))) {
            ++prefix;
        }
        for (std::size_t at = prefix; at < name.size(); ++at) {
            if (!std::isupper(static_cast<unsigned char>(name[at]))) {
                continue;
            }
            auto known = classes_.find(name.substr(0, prefix - 1) + name.substr(at));
            if (known != classes_.end() && known->second.sdk) {
                use.receiverClass = known->first;
                use.receiverImport = known->second.importSpelling;
                break;
            }
        }
        findings_.uses.push_back(std::move(use));
    }

    // The type of a field that the value at the token is assigned to: the value's own type where a declaration can
    // name it, a pointer for functions, blocks and null pointers, else long.
    static std::string fieldTypeOfValue(const XAFileTokens &tokens, std::size_t at) {
        const std::string value = tokens.text(at);
        if ((value == "NULL" || value == "nil" || value == "nullptr") && tokens.text(at + 1) == ";") {
            return "void *";
        }
        const std::string shown = tokens.typeOfExpressionAt(at);
        if (shown.find('(') != std::string::npos) {
            return "void *";
        }
        const std::string type = declarableType(shown);
        return type.empty() || type == "int" ? "long" : type;
    }

    // A name that a use shows to be a value where a completed typedef made it a type.
    void value(const std::string &name, const XAFileTokens &tokens, std::size_t at) {
        if (isIdentifier(name)) {
            findings_.values.insert(name);
            constant(name, tokens, at);
        }
    }

    // A struct the SDK stand-in lacks or holds only declared ("struct tag" or a completed typedef's name): its fields
    // are those that the file's member accesses on variables of that type show, `x.origin.y` making `origin` a
    // struct of its own.
    void structure(const std::string &type, const XAFileTokens &tokens) {
        std::optional<XACompletionUse> use = structureUseOfType(type, tokens);
        if (use) {
            findings_.uses.push_back(std::move(*use));
        }
    }

    // The struct of a type as a diagnostic quotes it ("struct tag", a typedef's name, "Name *"); none for a keyword.
    std::optional<XACompletionUse> structureUseOfType(const std::string &type, const XAFileTokens &tokens) {
        std::string name = declarableType(type);
        bool tag = startsWith(name, "struct ");
        name = tag ? name.substr(7) : name;
        // The tag of a struct the completion declared itself: its typedef's name, which the completion has.
        if (tag && startsWith(name, kCompletedStructTagPrefix)) {
            name = name.substr(std::char_traits<char>::length(kCompletedStructTagPrefix));
            tag = false;
        }
        if (!isIdentifier(name) || isKeyword(name)) {
            return std::nullopt;
        }
        XACompletionUse use = newUse(XACompletionUse::Kind::Struct, name, tag ? "struct" : "", context_.objectiveC);
        std::set<std::string> variables;
        for (std::size_t index = 0; index + 1 < tokens.size(); ++index) {
            const bool named =
                tokens.text(index) == name && (!tag || (index > 0 && tokens.text(index - 1) == "struct"));
            if (!named) {
                continue;
            }
            std::size_t at = index + 1;
            while (tokens.text(at) == "*") {
                ++at;
            }
            const std::string after = tokens.text(at + 1);
            if (isIdentifier(tokens.text(at)) &&
                (after == ";" || after == "=" || after == "," || after == ")" || after == "[")) {
                variables.insert(tokens.text(at));
            }
        }
        for (std::size_t index = 0; index + 2 < tokens.size(); ++index) {
            if (!variables.count(tokens.text(index)) ||
                (index > 0 && (tokens.text(index - 1) == "." || tokens.text(index - 1) == "->"))) {
                continue;
            }
            std::size_t at = index;
            const std::string path = memberPathAfter(tokens, at);
            if (!path.empty()) {
                use.fields.emplace_back(path, tokens.text(at) == "=" ? fieldTypeOfValue(tokens, at + 1) : "long");
            }
        }
        return use;
    }

    // The members that a variable's use at the token reaches (`settings[i].origin.x`: "origin.x", `node->next->value`:
    // "next->value"); `at` becomes the token after them.
    static std::string memberPathAfter(const XAFileTokens &tokens, std::size_t &at) {
        std::string path;
        ++at;
        for (int depth = 0; tokens.text(at) == "[" || depth > 0; ++at) { // `settings[i].field`
            depth += tokens.text(at) == "[" ? 1 : tokens.text(at) == "]" ? -1 : 0;
            if (depth == 0) {
                ++at;
                break;
            }
        }
        while ((tokens.text(at) == "." || tokens.text(at) == "->") && isIdentifier(tokens.text(at + 1))) {
            path += (path.empty() ? "" : tokens.text(at)) + tokens.text(at + 1);
            at += 2;
        }
        return path;
    }

    // A field of a completed struct read where a value of another type is needed (`AudioStreamBasicDescription
    // format = list[i].mFormat;`): the field has that type. False when the expression at the token is no such read.
    bool fieldOfCompletedStructNeeds(const XAFileTokens &tokens, std::size_t start, const std::string &type) {
        std::size_t end = start;
        const std::string path = memberPathAfter(tokens, end);
        if (path.empty() || tokens.text(end) != ";") {
            return false;
        }
        CXType variable = clang_getCanonicalType(typeOfVariable(tokens, start));
        while (variable.kind == CXType_Pointer || variable.kind == CXType_ConstantArray) {
            variable = clang_getCanonicalType(variable.kind == CXType_Pointer ? clang_getPointeeType(variable)
                                                                              : clang_getArrayElementType(variable));
        }
        const std::string tag = std::string("struct ") + kCompletedStructTagPrefix;
        const std::string spelling = declarableType(toString(clang_getTypeSpelling(variable)));
        if (!startsWith(spelling, tag)) {
            return false;
        }
        XACompletionUse use =
            newUse(XACompletionUse::Kind::Struct, spelling.substr(tag.size()), "", context_.objectiveC);
        use.fields.emplace_back(path, type);
        findings_.uses.push_back(std::move(use));
        return true;
    }

    // Whether a token can begin the operand of a cast: `(Type)operand`.
    static bool startsExpression(const std::string &token) {
        return isIdentifier(token) || token == "(" || token == "[" || token == "@" || token == "&" || token == "*" ||
               token == "^" ||
               (!token.empty() &&
                (std::isdigit(static_cast<unsigned char>(token[0])) || token[0] == '"' || token[0] == '\''));
    }

    // The number of type arguments in `<...>` when they are types (`NSFoo<NSString *>`); 0 for protocols.
    static int typeArguments(const XAFileTokens &tokens, std::size_t open) {
        int depth = 0;
        int arguments = 1;
        bool pointer = false;
        for (std::size_t index = open; index < tokens.size(); ++index) {
            const std::string token = tokens.text(index);
            if (token == "<") {
                ++depth;
            } else if (token == ">" && --depth == 0) {
                break;
            } else if (token == "," && depth == 1) {
                ++arguments;
            } else if (token == "*") {
                pointer = true;
            } else if (token == ";" || token == "{") {
                break;
            }
        }
        return pointer ? arguments : 0;
    }

    // Whether the name at the token stands where C requires an integer constant expression: a `case` label, an
    // array's bound, an enumerator's value, a bit-field's width. Only an enumeration constant can stand there.
    static bool requiresConstantExpression(const XAFileTokens &tokens, std::size_t at) {
        const std::string previous = at > 0 ? tokens.text(at - 1) : "";
        const std::string next = tokens.text(at + 1);
        if (previous == "case" || isBitFieldWidth(tokens, at)) {
            return true;
        }
        // `char buffer[SIZE]`: a bound after a declared name that follows its type (not `dictionary[Key]`).
        if (previous == "[" && next == "]" && at >= 3 && isIdentifier(tokens.text(at - 2)) &&
            (isIdentifier(tokens.text(at - 3)) || tokens.text(at - 3) == "*") && tokens.text(at - 3) != "return") {
            return true;
        }
        return insideEnumerationBody(tokens, at);
    }

    static bool isBitFieldWidth(const XAFileTokens &tokens, std::size_t at) {
        return at > 0 && tokens.text(at - 1) == ":" && tokens.text(at + 1) == ";" && !afterQuestionMark(tokens, at);
    }

    // Whether a `?` comes before the token in its statement: `flag ? a : NAME;` is no bit-field's width.
    static bool afterQuestionMark(const XAFileTokens &tokens, std::size_t at) {
        for (std::size_t index = at; index-- > 0 && at - index < 64;) {
            const std::string token = tokens.text(index);
            if (token == "?") {
                return true;
            }
            if (token == ";" || token == "{" || token == "}") {
                return false;
            }
        }
        return false;
    }

    // Whether the token is inside the braces of an enumeration (`enum {`, `typedef NS_ENUM(NSInteger, X) {`).
    static bool insideEnumerationBody(const XAFileTokens &tokens, std::size_t at) {
        int depth = 0;
        for (std::size_t index = at; index-- > 0 && at - index < 512;) {
            const std::string token = tokens.text(index);
            if (token == "}" || token == ")") {
                ++depth;
            } else if ((token == "(" || token == "{") && depth > 0) {
                --depth;
            } else if (token == "{") {
                for (std::size_t before = index; before-- > 0 && index - before <= 8;) {
                    const std::string word = tokens.text(before);
                    if (word == "enum" || word.ends_with("_ENUM") || word.ends_with("_OPTIONS")) {
                        return true;
                    }
                    if (word == ";" || word == "{" || word == "}") {
                        break;
                    }
                }
                return false;
            } else if (token == ";" && depth == 0) {
                return false;
            }
        }
        return false;
    }

    // Whether the name at the token is boxed alone, `@(Name)`: a number, for a string is never boxed.
    static bool isBoxed(const XAFileTokens &tokens, std::size_t at) {
        return at >= 2 && tokens.text(at - 2) == "@" && tokens.text(at - 1) == "(" && tokens.text(at + 1) == ")";
    }

    // Whether the name at the token is a whole element of an array or dictionary literal (`@[Name, ...]`,
    // `@{Name: value}`, `@{key: Name}`): an object, never an integer.
    static bool isCollectionLiteralElement(const XAFileTokens &tokens, std::size_t at) {
        static const std::set<std::string> before = {"[", "{", ",", ":"};
        static const std::set<std::string> after = {"]", "}", ",", ":"};
        if (at == 0 || !before.count(tokens.text(at - 1)) || !after.count(tokens.text(at + 1))) {
            return false;
        }
        int depth = 0;
        for (std::size_t index = at; index-- > 0 && at - index < 512;) {
            const std::string token = tokens.text(index);
            if (token == ")" || token == "]" || token == "}") {
                ++depth;
            } else if ((token == "(" || token == "[" || token == "{") && depth > 0) {
                --depth;
            } else if (token == "[" || token == "{") {
                return index > 0 && tokens.text(index - 1) == "@";
            } else if (token == "(" || token == ";") {
                return false;
            }
        }
        return false;
    }

    void constant(const std::string &name, const XAFileTokens &tokens, std::size_t at) {
        const std::string previous = at > 0 ? tokens.text(at - 1) : "";
        const std::string next = tokens.text(at + 1);
        if (requiresConstantExpression(tokens, at)) {
            findings_.constantExpressions[name] = findings_.constantExpressions[name] || isBitFieldWidth(tokens, at);
            add(XACompletionUse::Kind::EnumConstant, name);
            return;
        }
        const bool integral = previous == "|" || next == "|" || previous == "&" || next == "&" || previous == "==" ||
                              next == "==" || isBoxed(tokens, at);
        if (context_.objectiveC && isCollectionLiteralElement(tokens, at)) {
            add(XACompletionUse::Kind::Constant, name, looksLikeStringConstant(name) ? "NSString *" : "id");
        } else if (!integral && context_.objectiveC && startsWith(name, "kUTType")) {
            add(XACompletionUse::Kind::Constant, name, "CFStringRef");
        } else if (!integral && context_.objectiveC && looksLikeStringConstant(name)) {
            add(XACompletionUse::Kind::Constant, name, "NSString *");
        } else {
            add(XACompletionUse::Kind::EnumConstant, name);
        }
    }

    // A function called without a declaration: only one the SDK would declare, never one of the project's own.
    void function(const std::string &name) {
        if (XAIsSDKFunctionName(name)) {
            add(XACompletionUse::Kind::Function, name);
        }
    }

    void libraryFunction(const std::string &message) {
        const std::optional<std::string> name = quoted(message, 0);
        const std::string type = declarableTypeOfFunction(quoted(message, 1).value_or(""));
        if (name) {
            add(XACompletionUse::Kind::Function, *name, type);
        }
    }

    static std::string declarableTypeOfFunction(const std::string &type) {
        const std::size_t aka = type.find(" (aka ");
        std::string clean = aka == std::string::npos ? type : type.substr(0, aka);
        return clean.find('(') == std::string::npos ? "" : clean;
    }

    // The class the method is completed in: the class itself when it is an SDK class or one completed; else its
    // nearest SDK superclass.
    void method(const std::string &receiverClass, const std::string &selector, bool classMethod,
                const XAFileTokens &tokens, std::size_t at) {
        if (projectDeclaresOtherKind(receiverClass, selector, classMethod)) {
            return;
        }
        XACompletedMethod completed{selector, classMethod, "id", {}};
        // A setter (`setFoo:`) returns nothing.
        if (startsWith(selector, "set") && selector.size() > 4 &&
            std::isupper(static_cast<unsigned char>(selector[3])) &&
            std::count(selector.begin(), selector.end(), ':') == 1) {
            completed.returnType = "void";
        }
        // The diagnostic points at the selector's first piece: the message starts at the `[` before it.
        std::optional<XAMessageTokens> message;
        for (std::size_t index = at; index-- > 0 && !message;) {
            if (tokens.text(index) == "[") {
                message = messageStartingAt(tokens, index);
                if (message && message->selector != selector) {
                    message.reset();
                }
            }
            if (at - index > 64) {
                break;
            }
        }
        if (message && completed.returnType == "id") {
            completed.returnType = typeExpectedOf(*message, tokens);
        }
        const std::size_t pieces = static_cast<std::size_t>(std::count(selector.begin(), selector.end(), ':'));
        for (std::size_t piece = 0; piece < pieces; ++piece) {
            completed.parameterTypes.push_back(message && piece < message->argumentStarts.size()
                                                   ? typeOfArgument(tokens, message->argumentStarts[piece])
                                                   : "id");
        }
        addMethod(receiverClass, completed);
    }

    // The type that the place of a message shows for its result: the variable's in `T x = [...];` and `x = [...];`,
    // the function's or method's result in `return [...];`; "id" where it shows none. A later parse refines it where
    // it is wrong (a `return` inside a block).
    std::string typeExpectedOf(const XAMessageTokens &message, const XAFileTokens &tokens) {
        if (tokens.text(message.close + 1) != ";" || message.open < 2) {
            return "id";
        }
        std::string type;
        if (tokens.text(message.open - 1) == "=" && tokens.text(message.open - 3) != "." &&
            tokens.text(message.open - 3) != "->") {
            type = spellingOfValueType(typeOfVariable(tokens, message.open - 2));
        } else if (tokens.text(message.open - 1) == "return") {
            type = resultTypeAround(tokens.file(), tokens.offset(message.open));
        }
        type = declarableType(type);
        return type.empty() || type == "void" || type.find("__") != std::string::npos ? "id" : type;
    }

    // Whether the value that starts at the token ends after it: at the end of a message (`]`), before the next piece
    // of a selector (`inMode:`), or at the end of an assignment (`;`).
    static bool endsValue(const XAFileTokens &tokens, std::size_t after) {
        const std::string token = tokens.text(after);
        return token == "]" || token == ";" || (isIdentifier(token) && tokens.text(after + 1) == ":");
    }

    // The type a value passed to a completed method or property shows: an integer for a completed enumeration
    // constant alone, a pointer to the variable's type for `&variable` (`rectCount:&count`), the variable's type for
    // a variable alone, else what its tokens show.
    std::string typeOfArgument(const XAFileTokens &tokens, std::size_t start) {
        const std::string token = tokens.text(start);
        const bool alone = endsValue(tokens, start + 1);
        if (alone && context_.completedEnumerationConstants && context_.completedEnumerationConstants->count(token)) {
            return "long";
        }
        const bool address = token == "&" && isIdentifier(tokens.text(start + 1)) && endsValue(tokens, start + 2);
        const std::string access = tokens.text(start + 1);
        const bool ofSelf = token == "self" && (access == "." || access == "->") &&
                            isIdentifier(tokens.text(start + 2)) && endsValue(tokens, start + 3);
        if (address || ofSelf || (alone && isIdentifier(token))) {
            const CXType value = ofSelf    ? typeOfMemberOfSelf(tokens, start + 2, access == ".")
                                 : address ? typeOfVariable(tokens, start + 1)
                                           : typeOfVariable(tokens, start);
            const std::string type = declarableType(spellingOfValueType(value, address));
            if (!type.empty() && type.find("__") == std::string::npos) {
                return type;
            }
        }
        return typeShownByTokens(tokens, start);
    }

    // The type of the variable named at the token. A statement with an error is dropped from the parse, so that a
    // variable it names may have no cursor there: its declaration before the token, in the same body, tells, else
    // an instance variable of the class whose method the body is.
    CXType typeOfVariable(const XAFileTokens &tokens, std::size_t index) {
        const CXType type = tokens.typeOfVariableAt(index);
        const XABody *body = type.kind == CXType_Invalid ? bodyAround(tokens.file(), tokens.offset(index)) : nullptr;
        if (!body) {
            return type;
        }
        struct XASearch {
            std::string name;
            unsigned before;
            CXType type;
        } search{tokens.text(index), tokens.offset(index), type};
        clang_visitChildren(
            body->cursor,
            [](CXCursor cursor, CXCursor, CXClientData data) {
                auto *search = static_cast<XASearch *>(data);
                const CXCursorKind kind = clang_getCursorKind(cursor);
                unsigned offset = 0;
                clang_getSpellingLocation(clang_getCursorLocation(cursor), nullptr, nullptr, nullptr, &offset);
                if (offset >= search->before) {
                    return CXChildVisit_Break;
                }
                if ((kind == CXCursor_VarDecl || kind == CXCursor_ParmDecl) &&
                    toString(clang_getCursorSpelling(cursor)) == search->name) {
                    search->type = clang_getCursorType(cursor);
                }
                return CXChildVisit_Recurse;
            },
            &search);
        return search.type.kind == CXType_Invalid ? typeOfMemberOfClass(*body, search.name, CXCursor_ObjCIvarDecl)
                                                  : search.type;
    }

    // The type of `self.name` (a property) or `self->name` (an instance variable), the member named at the token.
    CXType typeOfMemberOfSelf(const XAFileTokens &tokens, std::size_t index, bool property) {
        const CXType type = tokens.typeOfVariableAt(index);
        const XABody *body = type.kind == CXType_Invalid ? bodyAround(tokens.file(), tokens.offset(index)) : nullptr;
        return body ? typeOfMemberOfClass(*body, tokens.text(index),
                                          property ? CXCursor_ObjCPropertyDecl : CXCursor_ObjCIvarDecl)
                    : type;
    }

    // The type of an instance variable or property (`kind`) of the class whose method the body is, as its
    // @interface, class extensions and @implementation declare them; invalid when none is named so.
    CXType typeOfMemberOfClass(const XABody &body, const std::string &name, CXCursorKind kind) {
        if (!membersOfImplementedClasses_) {
            collectMembersOfImplementedClasses();
        }
        auto found = membersOfImplementedClasses_->find({classOfBody(body), kind, name});
        return found == membersOfImplementedClasses_->end() ? CXType{CXType_Invalid, {nullptr, nullptr}}
                                                            : found->second;
    }

    // The class whose @implementation (or a category's) holds the body; empty for a function.
    static std::string classOfBody(const XABody &body) {
        const CXCursor container = clang_getCursorSemanticParent(body.cursor);
        const CXCursorKind kind = clang_getCursorKind(container);
        return kind == CXCursor_ObjCImplementationDecl ? toString(clang_getCursorSpelling(container))
               : kind == CXCursor_ObjCCategoryImplDecl ? categoryClassName(container)
                                                       : "";
    }

    // The instance variables and properties of the classes whose methods the file defines, read in one pass over
    // the parse's top-level declarations: a file asks for them once per value given to a completed member.
    void collectMembersOfImplementedClasses() {
        membersOfImplementedClasses_.emplace();
        // The interfaces and categories of a class may lie in the preamble or a module.
        findings_.needsEveryDeclaration = findings_.needsEveryDeclaration || context_.localDeclarationsOnly;
        if (!bodies_) {
            return; // asked only for a body's class, once the bodies are found
        }
        struct XACollection {
            std::set<std::string> classes;
            std::map<std::tuple<std::string, CXCursorKind, std::string>, CXType> *members;
            std::string className;
        } collection{{}, &*membersOfImplementedClasses_, ""};
        for (const XABody &body : *bodies_) {
            collection.classes.insert(classOfBody(body));
        }
        collection.classes.erase("");
        if (collection.classes.empty()) {
            return;
        }
        clang_visitChildren(
            clang_getTranslationUnitCursor(unit_),
            [](CXCursor cursor, CXCursor, CXClientData data) {
                auto *collection = static_cast<XACollection *>(data);
                const CXCursorKind kind = clang_getCursorKind(cursor);
                if (kind == CXCursor_ObjCInterfaceDecl || kind == CXCursor_ObjCImplementationDecl) {
                    collection->className = toString(clang_getCursorSpelling(cursor));
                } else if (kind == CXCursor_ObjCCategoryDecl) {
                    collection->className = categoryClassName(cursor);
                } else {
                    return CXChildVisit_Continue;
                }
                if (!collection->classes.count(collection->className)) {
                    return CXChildVisit_Continue;
                }
                clang_visitChildren(
                    cursor,
                    [](CXCursor child, CXCursor, CXClientData data) {
                        auto *collection = static_cast<XACollection *>(data);
                        const CXCursorKind kind = clang_getCursorKind(child);
                        if (kind == CXCursor_ObjCIvarDecl || kind == CXCursor_ObjCPropertyDecl) {
                            collection->members->try_emplace(
                                {collection->className, kind, toString(clang_getCursorSpelling(child))},
                                clang_getCursorType(child));
                        }
                        return CXChildVisit_Continue;
                    },
                    collection);
                return CXChildVisit_Continue;
            },
            &collection);
    }

    // The spelling of a value's type (or with `address`, of a pointer to the value) for a completed member: the
    // generated header cannot name what the project declares (XACompletionValueTypes.h).
    std::string spellingOfValueType(CXType type, bool address = false) const {
        return XASpellingOfValueType(
            type,
            [this](CXCursor declaration) {
                CXFile file = nullptr;
                clang_getSpellingLocation(clang_getCursorLocation(declaration), &file, nullptr, nullptr, nullptr);
                return declaredInSDK(declaration, file ? toString(clang_getFileName(file)) : "");
            },
            address);
    }

    // The result type of the function or method whose body holds the offset.
    std::string resultTypeAround(CXFile file, unsigned offset) {
        const XABody *body = bodyAround(file, offset);
        return body ? spellingOfValueType(body->resultType) : "";
    }

    // The function or method definition that holds the offset; null outside them.
    const XABody *bodyAround(CXFile file, unsigned offset) {
        if (!bodies_) {
            bodies_.emplace();
            collectBodies(clang_getTranslationUnitCursor(unit_));
        }
        for (const XABody &body : *bodies_) {
            if (clang_File_isEqual(body.file, file) && body.start <= offset && offset < body.end) {
                return &body;
            }
        }
        return nullptr;
    }

    void collectBodies(CXCursor parent) {
        clang_visitChildren(
            parent,
            [](CXCursor cursor, CXCursor, CXClientData data) {
                auto *analysis = static_cast<XAAnalysis *>(data);
                const CXCursorKind kind = clang_getCursorKind(cursor);
                if (kind == CXCursor_ObjCImplementationDecl || kind == CXCursor_ObjCCategoryImplDecl) {
                    analysis->collectBodies(cursor);
                } else if ((kind == CXCursor_FunctionDecl || kind == CXCursor_ObjCInstanceMethodDecl ||
                            kind == CXCursor_ObjCClassMethodDecl) &&
                           clang_isCursorDefinition(cursor)) {
                    const CXSourceRange extent = clang_getCursorExtent(cursor);
                    XABody body{cursor, nullptr, 0, 0, clang_getCursorResultType(cursor)};
                    clang_getSpellingLocation(clang_getRangeStart(extent), &body.file, nullptr, nullptr, &body.start);
                    clang_getSpellingLocation(clang_getRangeEnd(extent), nullptr, nullptr, nullptr, &body.end);
                    analysis->bodies_->push_back(std::move(body));
                }
                return CXChildVisit_Continue;
            },
            this);
    }

    void addMethod(const std::string &receiverClass, const XACompletedMethod &completed) {
        XACompletionUse use = newUse(XACompletionUse::Kind::Method, completed.selector, "", context_.objectiveC);
        use.method = completed;
        std::string owner = receiverClass;
        for (int depth = 0; !owner.empty() && depth < 32; ++depth) {
            auto known = classes_.find(owner);
            if (known == classes_.end()) {
                break; // an unknown class: a completed one, or none
            }
            if (known->second.sdk) {
                use.receiverIsSDKClass = true;
                use.receiverImport = known->second.importSpelling;
                break;
            }
            owner = known->second.superclass;
        }
        if (!receiverClass.empty() && owner.empty()) {
            return; // a project root class: not the SDK's to complete
        }
        if (owner != receiverClass) {
            use.projectReceiverClass = receiverClass;
        }
        use.receiverClass = owner;
        findings_.uses.push_back(std::move(use));
    }

    void classMethod(const std::string &selector, const XAFileTokens &tokens, std::size_t at) {
        for (std::size_t index = at; index-- > 0 && at - index < 64;) {
            if (tokens.text(index) != "[") {
                continue;
            }
            std::optional<XAMessageTokens> message = messageStartingAt(tokens, index);
            if (message && message->selector == selector && !message->receiver.empty()) {
                if (!classes_.count(message->receiver) && looksLikeSDKName(message->receiver)) {
                    completedClass(message->receiver); // a class the SDK stand-in only declares with @class
                }
                method(message->receiver, selector, true, tokens, at);
                return;
            }
        }
    }

    void property(const std::string &name, const std::string &objectType, const XAFileTokens &tokens, std::size_t at) {
        std::string receiverClass = declarableType(objectType);
        if (receiverClass == "id" && !geometryTypeOfMember(name).empty()) {
            // `[view fancyFrame].size.width`: the result of a completed method is the struct its member names.
            const std::string selector = resultSelectorBefore(tokens, at);
            if (!selector.empty() && tokens.text(at - 2) == "]") {
                findings_.typeNeeds.push_back(
                    {XACompletionTypeNeed::Target::MethodReturn, selector, 0, geometryTypeOfMember(name)});
                return;
            }
        }
        if (receiverClass == "id") {
            // The object, the result of a completed method, becomes a `__kindof NSObject *`, on which dot syntax finds
            // what NSObject and its categories declare: the property goes there at once.
            receiverClass = objectOfDotSyntax(tokens, at) ? "NSObject" : "";
        } else if (startsWith(receiverClass, "id<")) {
            receiverClass.clear();
        } else if (endsWith(receiverClass, " *")) {
            receiverClass = classOfObjectPointer(receiverClass);
        } else if (isIdentifier(receiverClass) && at >= 2 && tokens.text(at - 1) == "." &&
                   tokens.text(at - 2) == receiverClass) {
            // `NSFancySession.defaultSession`: dot syntax on a class finds a class method.
            const bool chained = tokens.text(at + 1) == "." && isIdentifier(tokens.text(at + 2));
            addMethod(receiverClass, {name, true, chained ? kAnyObjectType : "id", {}});
            return;
        } else {
            return;
        }
        // A property whose value is used with dot syntax in turn (`a.b.c`) gives an object of a class as well.
        const bool chained = tokens.text(at + 1) == "." && isIdentifier(tokens.text(at + 2));
        addMethod(receiverClass, {name, false, chained ? kAnyObjectType : "id", {}});
        if (tokens.text(at + 1) == "=") {
            std::string setter = "set" + name + ":";
            setter[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(setter[3])));
            addMethod(receiverClass, {setter, false, "void", {typeOfArgument(tokens, at + 2)}});
        }
    }

    // `object[index]`, `object[key]` on an object of a class that lacks the subscript's methods: they are completed
    // in it, as NSArray and NSDictionary declare them.
    void subscript(const std::string &message, const std::string &objectType) {
        const std::string receiverClass = classOfObjectPointer(declarableType(objectType));
        if (receiverClass.empty()) {
            return;
        }
        const bool write = startsWith(message, "expected method to write ");
        const bool array = message.find(" array element ") != std::string::npos;
        if (write) {
            addMethod(receiverClass,
                      array ? XACompletedMethod{"setObject:atIndexedSubscript:", false, "void", {"id", "NSUInteger"}}
                            : XACompletedMethod{"setObject:forKeyedSubscript:", false, "void", {"id", "id"}});
        } else {
            addMethod(receiverClass, array ? XACompletedMethod{"objectAtIndexedSubscript:", false, "id", {"NSUInteger"}}
                                           : XACompletedMethod{"objectForKeyedSubscript:", false, "id", {"id"}});
        }
    }

    // Dot syntax never finds a property on `id`: where the object is the result of a completed method or getter
    // (`[UIFoo sharedFoo].bar`, `view.fancyLayer.bar`), the method returns an object of a class instead; false when
    // the object is no such result.
    bool objectOfDotSyntax(const XAFileTokens &tokens, std::size_t at) {
        const std::string selector = resultSelectorBefore(tokens, at);
        if (selector.empty()) {
            return false;
        }
        findings_.typeNeeds.push_back({XACompletionTypeNeed::Target::MethodReturn, selector, 0, kAnyObjectType});
        return true;
    }

    // The message whose closing bracket is the token at `close`.
    static std::optional<XAMessageTokens> messageEndingAt(const XAFileTokens &tokens, std::size_t close) {
        int depth = 0;
        for (std::size_t index = close; index-- > 0 && close - index < 256;) {
            const std::string token = tokens.text(index);
            depth += token == "]" ? 1 : token == "[" ? -1 : 0;
            if (depth < 0) {
                std::optional<XAMessageTokens> message = messageStartingAt(tokens, index);
                return message && message->close == close ? message : std::nullopt;
            }
        }
        return std::nullopt;
    }

    // An operand of an arithmetic operator (the token at `at`) that is a completed `id` result: a number, a double
    // beside a floating-point operand, else an integer. The operand is the message or name before the operator
    // (`left`), or the one after it.
    void numericOperand(const XAFileTokens &tokens, std::size_t at, bool left, bool floating) {
        const std::string type = floating ? "double" : "long";
        if (!left) {
            needAt(tokens, at + 1, type);
            return;
        }
        if (at < 2) {
            return;
        }
        const std::string before = tokens.text(at - 1);
        if (before == "]") {
            if (const std::optional<XAMessageTokens> message = messageEndingAt(tokens, at - 1)) {
                findings_.typeNeeds.push_back({XACompletionTypeNeed::Target::MethodReturn, message->selector, 0, type});
            }
        } else if (isIdentifier(before) && tokens.text(at - 2) == ".") {
            findings_.typeNeeds.push_back({XACompletionTypeNeed::Target::MethodReturn, before, 0, type}); // a getter
        } else if (isIdentifier(before) && tokens.text(at - 2) != "->") {
            findings_.typeNeeds.push_back({XACompletionTypeNeed::Target::NameAtUse, before, 0, type});
        }
    }

    // The selector of the message or getter whose result the member at the token is read from, `[a b].member` or
    // `a.b.member`; empty when the object is no such result.
    static std::string resultSelectorBefore(const XAFileTokens &tokens, std::size_t at) {
        if (at < 3 || tokens.text(at - 1) != ".") {
            return "";
        }
        std::string selector;
        if (tokens.text(at - 2) == "]") {
            if (const std::optional<XAMessageTokens> message = messageEndingAt(tokens, at - 2)) {
                selector = message->selector;
            }
        } else if (isIdentifier(tokens.text(at - 2)) && tokens.text(at - 3) == ".") {
            selector = tokens.text(at - 2);
        }
        return selector;
    }

    // The geometry struct of the SDK that a member's name shows a value to be (`.origin` of a CGRect, `.location` of
    // an NSRange); empty for any other member.
    static std::string geometryTypeOfMember(const std::string &member) {
        static const std::map<std::string, std::string> types = {
            {"origin", "CGRect"}, {"size", "CGRect"},   {"x", "CGPoint"},        {"y", "CGPoint"},
            {"width", "CGSize"},  {"height", "CGSize"}, {"location", "NSRange"}, {"length", "NSRange"}};
        const auto known = types.find(member);
        return known == types.end() ? "" : known->second;
    }

    // `GetFancyRect(x).origin.y`, where `.` or `->` at the token follows the call of a function declared by its use:
    // the function returns a struct. In Objective-C that is the geometry struct its first member names, if any; else a
    // struct of its own (kCompletedResultPrefix and the function's name), with the members the use shows. False when
    // the member's object is no call.
    bool functionResultUsedAsStruct(const XAFileTokens &tokens, std::size_t at) {
        if (at < 3 || (tokens.text(at) != "." && tokens.text(at) != "->") || tokens.text(at - 1) != ")") {
            return false;
        }
        std::size_t open = at - 1;
        for (int depth = 0;; --open) {
            const std::string token = tokens.text(open);
            depth += token == ")" ? 1 : token == "(" ? -1 : 0;
            if (depth == 0) {
                break;
            }
            if (open == 0 || at - open > 256) {
                return false;
            }
        }
        const std::string name = open > 0 ? tokens.text(open - 1) : "";
        if (!isIdentifier(name) || !XAIsSDKFunctionName(name)) {
            return false;
        }
        std::string path;
        std::size_t member = at;
        while ((tokens.text(member) == "." || tokens.text(member) == "->") && isIdentifier(tokens.text(member + 1))) {
            path += (path.empty() ? "" : tokens.text(member)) + tokens.text(member + 1);
            member += 2;
        }
        if (path.empty()) {
            return false;
        }
        std::string type = context_.objectiveC ? geometryTypeOfMember(tokens.text(at + 1)) : "";
        if (type.empty()) {
            type = kCompletedResultPrefix + name;
            XACompletionUse use = newUse(XACompletionUse::Kind::Struct, type, "", context_.objectiveC);
            use.fields.emplace_back(path, "long");
            findings_.uses.push_back(std::move(use));
        }
        findings_.typeNeeds.push_back({XACompletionTypeNeed::Target::NameAtUse, name, 0, type});
        return true;
    }

    // ---- types that uses need ----

    // The token where the expression of a conversion diagnostic starts: after `=` when the diagnostic points at a
    // declared name or the operator.
    static std::size_t expressionStart(const XAFileTokens &tokens, std::size_t at) {
        if (tokens.text(at) == "=") {
            return at + 1;
        }
        if (isIdentifier(tokens.text(at)) && tokens.text(at + 1) == "=") {
            return at + 2;
        }
        if (tokens.text(at) == "return") {
            return at + 1;
        }
        const std::string keyword = tokens.text(at);
        if ((keyword == "switch" || keyword == "if" || keyword == "while") && tokens.text(at + 1) == "(") {
            return at + 2;
        }
        return at;
    }

    void needAt(const XAFileTokens &tokens, std::size_t at, const std::string &type) {
        const std::string declarable = declarableType(type);
        if (declarable.empty() || declarable == "id") {
            return;
        }
        std::size_t start = expressionStart(tokens, at);
        while (tokens.text(start) == "(" && tokens.text(start + 1) == "(") {
            ++start;
        }
        const std::string token = tokens.text(start);
        if (token == "[") {
            if (std::optional<XAMessageTokens> message = messageStartingAt(tokens, start)) {
                findings_.typeNeeds.push_back(
                    {XACompletionTypeNeed::Target::MethodReturn, message->selector, 0, declarable});
            }
        } else if (isIdentifier(token) && fieldOfCompletedStructNeeds(tokens, start, declarable)) {
            return;
        } else if (isIdentifier(token) && tokens.text(start + 1) != "." && tokens.text(start + 1) != "->") {
            findings_.typeNeeds.push_back({XACompletionTypeNeed::Target::NameAtUse, token, 0, declarable});
        }
    }

    void needOfParameter(const std::string &selector, std::size_t index, const std::string &type) {
        const std::string declarable = declarableType(type);
        if (!declarable.empty() && declarable != "id") {
            findings_.typeNeeds.push_back({XACompletionTypeNeed::Target::MethodParameter, selector, index, declarable});
        }
    }

    // `object.property = value` where a completed property is `id`: its setter takes, and its getter gives, the
    // value's type.
    void propertyAssignment(const XAFileTokens &tokens, std::size_t at, const std::string &type) {
        std::size_t equals = at;
        while (equals < at + 4 && tokens.text(equals) != "=") {
            ++equals;
        }
        const std::string name = equals >= 2 ? tokens.text(equals - 1) : "";
        const std::string declarable = declarableType(type);
        if (tokens.text(equals) != "=" || tokens.text(equals - 2) != "." || !isIdentifier(name) || declarable.empty() ||
            declarable == "id") {
            return;
        }
        std::string setter = "set" + name + ":";
        setter[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(setter[3])));
        findings_.typeNeeds.push_back({XACompletionTypeNeed::Target::MethodParameter, setter, 0, declarable});
        findings_.typeNeeds.push_back({XACompletionTypeNeed::Target::MethodReturn, name, 0, declarable});
    }

    // `(__bridge NSString *)value` where a completed constant, function or method gives no Core Foundation object:
    // it gives the one the cast's type is bridged to.
    void bridgedValue(const XAFileTokens &tokens, std::size_t at, const std::string &objectType) {
        std::size_t bridge = at + 1;
        for (std::size_t index = at + 1; index-- > 0 && at - index < 8;) {
            if (startsWith(tokens.text(index), "__bridge")) {
                bridge = index;
                break;
            }
        }
        for (std::size_t index = at; bridge > at && index < at + 8; ++index) {
            if (startsWith(tokens.text(index), "__bridge")) {
                bridge = index;
            }
        }
        std::size_t close = bridge;
        while (close < bridge + 8 && tokens.text(close) != ")") {
            ++close;
        }
        if (tokens.text(close) != ")") {
            return;
        }
        needAt(tokens, close + 1, coreFoundationTypeOf(objectType));
    }

    // The Core Foundation type an object type is toll-free bridged to; CFTypeRef for any other.
    static std::string coreFoundationTypeOf(const std::string &objectType) {
        static const std::map<std::string, std::string> bridged = {{"NSString *", "CFStringRef"},
                                                                   {"NSMutableString *", "CFMutableStringRef"},
                                                                   {"NSArray *", "CFArrayRef"},
                                                                   {"NSMutableArray *", "CFMutableArrayRef"},
                                                                   {"NSDictionary *", "CFDictionaryRef"},
                                                                   {"NSMutableDictionary *", "CFMutableDictionaryRef"},
                                                                   {"NSData *", "CFDataRef"},
                                                                   {"NSNumber *", "CFNumberRef"},
                                                                   {"NSURL *", "CFURLRef"},
                                                                   {"NSDate *", "CFDateRef"}};
        const auto known = bridged.find(declarableType(objectType));
        return known == bridged.end() ? "CFTypeRef" : known->second;
    }

    // A block (or function pointer) given where a completed typedef, an integer by default, stands (`sending 'void
    // (^)(double)' to parameter of incompatible type 'PHProgressHandler' (aka 'long')`): the typedef is that block's
    // type. False when the message shows no such pair.
    bool callableTypedef(const std::string &message, const std::string &first, const std::string &second) {
        for (const auto &[typedefName, callable] : {std::pair(first, second), std::pair(second, first)}) {
            if (!isIdentifier(typedefName) || message.find("'" + typedefName + "' (aka 'long')") == std::string::npos) {
                continue;
            }
            std::string type = callable;
            // Another typedef of a block (`'PHImageHandler' (aka 'void (^)(double)')`): the block's type.
            const std::string aka = "'" + callable + "' (aka '";
            if (const std::size_t at = message.find(aka); at != std::string::npos) {
                const std::size_t start = at + aka.size();
                type = message.substr(start, message.find("')", start) - start);
            }
            type = withoutQualifiers(std::move(type));
            for (std::size_t found; (found = type.find(" ,")) != std::string::npos;) {
                type.erase(found, 1);
            }
            for (std::size_t found; (found = type.find(" )")) != std::string::npos;) {
                type.erase(found, 1);
            }
            if (type.find("(^)") == std::string::npos && type.find("(*)") == std::string::npos) {
                continue;
            }
            findings_.typeNeeds.push_back({XACompletionTypeNeed::Target::NameAtUse, typedefName, 0, type});
            return true;
        }
        return false;
    }

    // The n-th type a conversion diagnostic quotes, as a completed member can take or give it: a C pointer that the
    // project's typedef names (`AEChannelGroupRef`) is the type it stands for ("struct _channel_group_t *"), since
    // the generated header comes before the project's headers.
    std::string neededType(const std::string &message, int n, const std::string &type) const {
        const std::optional<std::string> aka = quotedAka(message, n);
        if (!aka || !aka->ends_with('*') || !findings_.projectNames.count(type)) {
            return type;
        }
        return *aka;
    }

    void typeNeed(const std::string &message, const XAFileTokens &tokens, std::size_t at) {
        const std::optional<std::string> quotedFirst = quoted(message, 0);
        const std::optional<std::string> quotedSecond = quoted(message, 1);
        if (!quotedFirst) {
            return;
        }
        const std::optional<std::string> first = neededType(message, 0, *quotedFirst);
        const std::optional<std::string> second =
            quotedSecond ? std::optional(neededType(message, 1, *quotedSecond)) : std::nullopt;
        if (second && callableTypedef(message, *first, *second)) {
            return;
        }
        const bool sending = message.find("to parameter of") != std::string::npos;
        if (startsWith(message, "cast of '") && endsWith(message, "' is disallowed with ARC") && second &&
            (*second == "id" || endsWith(*second, "*"))) {
            // `(id)value`, `(NSString *)value` of a completed value that is no Core Foundation object: it becomes the
            // one the object type is bridged to, which ARC lets a constant be cast from.
            std::size_t operand = at;
            for (std::size_t close = at; tokens.text(at) == "(" && close < at + 6; ++close) {
                operand = tokens.text(close) == ")" && operand == at ? close + 1 : operand;
            }
            needAt(tokens, operand, coreFoundationTypeOf(*second));
            return;
        }
        if (startsWith(message, "implicit conversion of Objective-C pointer type 'id' to C pointer type '") && second) {
            needAt(tokens, at, *second); // `NSRectArray rects = [completed ...]`: the result is that pointer
            return;
        }
        if (startsWith(message, "illegal type '") && endsWith(message, "' used in a boxed expression")) {
            // `@(value)` of a completed value that is no number: it becomes one.
            std::size_t value = at;
            while (value < at + 2 && (tokens.text(value) == "@" || tokens.text(value) == "(")) {
                ++value;
            }
            needAt(tokens, value, "long");
            return;
        }
        if (startsWith(message, "invalid operands to binary expression (") && second &&
            (*first == "id") != (*second == "id")) {
            // `[view level] * 2`, `2.0 / object.ratio`: the completed `id` operand is a number.
            const std::string other = message.substr(message.find(*first == "id" ? *second : *first));
            numericOperand(tokens, at, *first == "id",
                           other.find("double") != std::string::npos || other.find("float") != std::string::npos ||
                               other.find("Float") != std::string::npos);
            return;
        }
        if (startsWith(message, "arithmetic on pointer to interface 'id'")) {
            // `[view count] - 1`, `1 + [view count]`
            numericOperand(tokens, at, at > 0 && (tokens.text(at - 1) == "]" || isIdentifier(tokens.text(at - 1))),
                           false);
            return;
        }
        if (message.find("with a __bridge") != std::string::npos && second) {
            bridgedValue(tokens, at, *second);
            return;
        }
        if (startsWith(message, "implicit conversion of ") && second && declarableType(*second) == "id") {
            // A value given to a completed `id` parameter or setter (`x.level = 3`): it takes the value's type.
            if (auto around = messageAroundArgument(tokens, at)) {
                needOfParameter(around->first.selector, around->second, *first);
            } else if (at > 0 && tokens.text(at - 1) == "=") {
                propertyAssignment(tokens, at - 1, *first);
            }
            return;
        }
        if (message.find("assigning to '") != std::string::npos && second && declarableType(*first) == "id") {
            propertyAssignment(tokens, at, *second);
            return;
        }
        // A struct sent to a completed method's parameter that a use showed an integer for: the struct's type.
        const bool structToInteger = second && declarableType(*second) == "long" &&
                                     message.find("'" + *quotedFirst + "' (aka 'struct ") != std::string::npos;
        if (sending && second && (declarableType(*second) == "id" || structToInteger)) {
            // A value sent to a completed method's `id` parameter: the parameter takes the value's type.
            if (auto around = messageAroundArgument(tokens, at)) {
                const std::string type = declarableType(*first);
                if (!type.empty()) {
                    findings_.typeNeeds.push_back(
                        {XACompletionTypeNeed::Target::MethodParameter, around->first.selector, around->second, type});
                }
            }
            return;
        }
        if (message.find("initializing '") != std::string::npos && second) {
            needAt(tokens, at, *first); // initializing 'T' with an expression of ... type 'S'
        } else if (message.find("assigning to '") != std::string::npos && second) {
            needAt(tokens, at, *first);
        } else if (sending && second) {
            needAt(tokens, at, *second); // sending/passing 'S' to parameter of ... type 'T'
        } else if (message.find("returning '") != std::string::npos && second) {
            needAt(tokens, at, *second);
        } else if (startsWith(message, "statement requires expression of integer type")) {
            needAt(tokens, at, "long");
        } else if (startsWith(message, "bad receiver type '")) {
            needAt(tokens, at, "id");
        }
    }

    // ---- methods completed in NSObject ----

    // A method completed in NSObject (a property read on the result of a completed method, a message to a class of
    // the project that stands on NSObject alone) is one of every object: where the SDK declares its selector, it takes
    // the SDK's types rather than what the use suggests, and the header that declares them is imported, so that it
    // never shadows them (XACompletionSDKSignatures.h).
    void typeNSObjectMethodsAsTheSDK() {
        std::set<std::string> keys;
        for (const XACompletionUse &use : findings_.uses) {
            if (use.kind == XACompletionUse::Kind::Method && use.method && use.receiverClass == "NSObject") {
                keys.insert(use.method->key());
            }
        }
        if (keys.empty()) {
            return;
        }
        if (context_.localDeclarationsOnly) {
            findings_.needsEveryDeclaration = true; // the SDK's classes lie in the preamble or its modules
            return;
        }
        const std::map<std::string, XASDKMethodSignature> signatures =
            XASDKSignaturesOf(unit_, keys, [this](CXCursor declaration) {
                CXFile file = nullptr;
                clang_getSpellingLocation(clang_getCursorLocation(declaration), &file, nullptr, nullptr, nullptr);
                const std::string path = file ? toString(clang_getFileName(file)) : "";
                return !path.empty() && path != context_.completionHeaderPath && declaredInSDK(declaration, path)
                           ? importSpelling(path)
                           : "";
            });
        for (XACompletionUse &use : findings_.uses) {
            if (use.kind != XACompletionUse::Kind::Method || !use.method || use.receiverClass != "NSObject") {
                continue;
            }
            if (auto found = signatures.find(use.method->key()); found != signatures.end()) {
                use.method->returnType = found->second.returnType;
                use.method->parameterTypes = found->second.parameterTypes;
                findings_.unreachableHeaders.insert(found->second.importSpelling);
            }
        }
    }

    // ---- clashes in the generated header ----

    void clashAtLine(unsigned line) {
        const std::string &text = context_.completionHeaderText;
        std::size_t start = 0;
        for (unsigned index = 1; index < line && start != std::string::npos; ++index) {
            start = text.find('\n', start);
            start = start == std::string::npos ? start : start + 1;
        }
        if (start == std::string::npos) {
            return;
        }
        std::string content = text.substr(start, text.find('\n', start) - start);
        std::string name;
        if (startsWith(content, "@interface ") || startsWith(content, "@protocol ") || startsWith(content, "@class ")) {
            const std::size_t begin = content.find(' ') + 1;
            name = content.substr(begin, content.find_first_of(" <;(", begin) - begin);
        } else if (startsWith(content, "- (") || startsWith(content, "+ (")) {
            const std::size_t begin = content.find(')') + 1;
            name = content.substr(begin, content.find_first_of(":;", begin) - begin);
        } else {
            // `typedef T name;`, `extern T const name;`, `T name(...);`, `    name = 123,`
            const std::size_t end = content.find_first_of("(;=");
            std::string head = content.substr(0, end);
            while (!head.empty() && head.back() == ' ') {
                head.pop_back();
            }
            const std::size_t begin = head.find_last_of(" *");
            name = begin == std::string::npos ? head : head.substr(begin + 1);
        }
        if (isIdentifier(name)) {
            findings_.clashes.insert(name);
        }
    }

    CXTranslationUnit unit_;
    const XAFileAnalysisContext &context_;
    XAFileFindings findings_;
    std::map<std::string, XAClassInParse> classes_;
    std::map<std::string, std::set<std::string>> projectMethods_; // per class of the project: "+sel" and "-sel"
    std::map<CXFile, std::unique_ptr<XAFileTokens>> tokens_;
    std::map<CXFile, XADeclaringFile> declaringFiles_;
    std::map<std::string, XASDKHeaderDeclarations::XAHeader> recordedHeaders_; // SDK headers first read here
    std::optional<std::vector<XABody>> bodies_; // the function and method definitions, found on first need
    // The instance variables and properties of the classes the file implements, by class, kind and name; found on
    // first need.
    std::optional<std::map<std::tuple<std::string, CXCursorKind, std::string>, CXType>> membersOfImplementedClasses_;
    std::optional<std::set<CXFile>> compileLineFiles_; // the files -include options read, found on first need
    bool afterFatalError_ = false;
};

} // namespace

XAFileFindings XAAnalyseTranslationUnit(CXTranslationUnit unit, const XAFileAnalysisContext &context) {
    return XAAnalysis(unit, context).run();
}
