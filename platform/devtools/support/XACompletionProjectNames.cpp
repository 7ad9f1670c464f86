#include "platform/devtools/support/XACompletionProjectNames.h"

#include "core/XAFileKind.h"
#include "core/XAHeaderMap.h"
#include "core/XAPaths.h"
#include "core/XAPathsIgnoringCase.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace {

bool isIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isIdentifierCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool isIdentifier(const std::string &token) { return !token.empty() && isIdentifierStart(token[0]); }

// A macro's name as headers spell them: upper case, digits and underscores only (API_AVAILABLE, FOUNDATION_EXPORT).
bool looksLikeMacro(const std::string &token) {
    return isIdentifier(token) &&
           std::none_of(token.begin(), token.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); });
}

// The tokens of a header's text without comments, literals and preprocessor lines; the names of the macros that its
// #define lines define go to `macros`. Literals become one token "0".
class XAHeaderTokenizer {
public:
    XAHeaderTokenizer(const std::string &text, std::set<std::string> &macros) : text_(text), macros_(macros) {}

    std::vector<std::string> tokens() {
        std::vector<std::string> tokens;
        bool lineStart = true;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '\n') {
                lineStart = true;
                ++at_;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++at_;
            } else if (text_.compare(at_, 2, "//") == 0) {
                at_ = std::min(text_.find('\n', at_), text_.size());
            } else if (text_.compare(at_, 2, "/*") == 0) {
                const std::size_t end = text_.find("*/", at_ + 2);
                at_ = end == std::string::npos ? text_.size() : end + 2;
            } else if (c == '#' && lineStart) {
                directive();
            } else {
                lineStart = false;
                tokens.push_back(token());
            }
        }
        return tokens;
    }

private:
    void directive() {
        const std::size_t lineEnd = endOfDirective();
        std::size_t at = at_ + 1;
        auto skipBlanks = [&] {
            while (at < lineEnd && (text_[at] == ' ' || text_[at] == '\t')) {
                ++at;
            }
        };
        skipBlanks();
        if (text_.compare(at, 6, "define") == 0) {
            at += 6;
            skipBlanks();
            const std::size_t start = at;
            while (at < lineEnd && isIdentifierCharacter(text_[at])) {
                ++at;
            }
            if (at > start && isIdentifierStart(text_[start])) {
                macros_.insert(text_.substr(start, at - start));
            }
        }
        at_ = lineEnd;
    }

    // The end of a preprocessor line, its continuations included.
    std::size_t endOfDirective() const {
        std::size_t at = at_;
        for (;;) {
            const std::size_t end = text_.find('\n', at);
            if (end == std::string::npos) {
                return text_.size();
            }
            std::size_t last = end;
            while (last > at && (text_[last - 1] == '\r' || text_[last - 1] == ' ')) {
                --last;
            }
            if (last == at || text_[last - 1] != '\\') {
                return end;
            }
            at = end + 1;
        }
    }

    std::string token() {
        const char c = text_[at_];
        if (isIdentifierStart(c) || (c == '@' && at_ + 1 < text_.size() && isIdentifierStart(text_[at_ + 1]))) {
            const std::size_t start = at_++;
            while (at_ < text_.size() && isIdentifierCharacter(text_[at_])) {
                ++at_;
            }
            return text_.substr(start, at_ - start);
        }
        if (c == '"' || c == '\'' || (c == '@' && at_ + 1 < text_.size() && text_[at_ + 1] == '"')) {
            at_ += c == '@' ? 1 : 0;
            const char quote = text_[at_++];
            while (at_ < text_.size() && text_[at_] != quote && text_[at_] != '\n') {
                at_ += text_[at_] == '\\' ? 2 : 1;
            }
            ++at_;
            return "0";
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            while (at_ < text_.size() && (isIdentifierCharacter(text_[at_]) || text_[at_] == '.')) {
                ++at_;
            }
            return "0";
        }
        ++at_;
        return std::string(1, c);
    }

    const std::string &text_;
    std::set<std::string> &macros_;
    std::size_t at_ = 0;
};

// Reads the declarations of a header's tokens.
class XAHeaderDeclarations {
public:
    XAHeaderDeclarations(std::vector<std::string> tokens, std::set<std::string> &names)
        : tokens_(std::move(tokens)), names_(names) {}

    void read() {
        std::size_t statement = 0; // where the current top-level statement starts
        for (std::size_t at = 0; at < tokens_.size(); ++at) {
            const std::string &token = tokens_[at];
            if (token == "@interface" || token == "@protocol") {
                at = objectiveCContainer(at);
                statement = at + 1;
            } else if (token == "{") {
                const std::size_t close = body(at);
                if (text(at - 1) == ")" && text(statement) != "typedef") {
                    topLevelStatement(statement, at); // a function's definition: its head declares it
                    statement = close + 1;
                }
                at = close;
            } else if (token == ";") {
                topLevelStatement(statement, at);
                statement = at + 1;
            } else if (token == "}" || token == "@end") {
                statement = at + 1;
            }
        }
    }

private:
    const std::string &text(std::size_t at) const {
        static const std::string none;
        return at < tokens_.size() ? tokens_[at] : none;
    }

    // A declared name; never a keyword, which a declaration the reader takes for another kind can put in its place
    // (`extern void FREE(char *);` read as a variable with an attribute macro).
    void name(const std::string &token) {
        static const std::set<std::string> keywords = {
            "auto",    "char",  "const",    "double",   "enum",     "extern", "float",  "inline",
            "int",     "long",  "register", "restrict", "short",    "signed", "static", "struct",
            "typedef", "union", "unsigned", "void",     "volatile", "_Bool"};
        if (isIdentifier(token) && !keywords.contains(token)) {
            names_.insert(token);
        }
    }

    // `@interface Name ... @end` or `@protocol Name ... @end`: the name of a definition; returns the `@end` (or the
    // `;` of a forward declaration).
    std::size_t objectiveCContainer(std::size_t at) {
        const bool protocol = text(at) == "@protocol";
        // A generic class's category names its type parameters first: `@interface NSArray<T> (Mine)`.
        const std::string &next = text(protocol ? at + 2 : afterAngleBrackets(at + 2));
        const bool forward = protocol && (next == ";" || next == ",");
        addsToOtherClasses_ = protocol || next == "(";
        if (!forward && !(next == "(" && !protocol)) {
            name(text(at + 1));
        }
        bool statementStart = true;
        for (std::size_t index = at + 1; index < tokens_.size(); ++index) {
            const std::string &token = tokens_[index];
            if (token == "@end" || (forward && token == ";")) {
                return index;
            }
            if (forward) {
                continue;
            }
            if (statementStart && (token == "-" || token == "+")) {
                index = method(index);
                statementStart = true;
                continue;
            }
            if (token == "@property") {
                index = property(index);
                statementStart = true;
                continue;
            }
            statementStart = token == ";" || token == "}" || token == "{" || token == ">" || token == ")" ||
                             token == "@optional" || token == "@required" || isIdentifier(token);
        }
        return tokens_.size();
    }

    // `- (T)piece:(T)argument piece:(T)argument ...;` in a container: its selector, "-piece:piece:" ("+" for a class
    // method), a name no identifier can clash with. Returns the token the declaration ends at.
    std::size_t method(std::size_t at) {
        const std::string kind = text(at);
        std::size_t index = afterParentheses(at + 1);
        std::string selector;
        while (index < tokens_.size()) {
            const std::string &token = text(index);
            if (isIdentifier(token) && text(index + 1) == ":") {
                selector += token + ":";
                index = afterParentheses(index + 2) + 1; // the argument's type and name
            } else if (token == ":") {
                selector += ":";
                index = afterParentheses(index + 1) + 1;
            } else {
                if (selector.empty() && isIdentifier(token)) {
                    selector = token;
                }
                break;
            }
        }
        if (!selector.empty()) {
            addMethod(kind + selector);
        }
        return endOfDeclaration(index);
    }

    void addMethod(const std::string &key) {
        names_.insert(key);
        if (addsToOtherClasses_) {
            names_.insert(XACategoryMethodName(key));
        }
    }

    // `@property (attributes) T *name;`: its getter and setter, as methods' selectors.
    std::size_t property(std::size_t at) {
        std::string getter;
        std::string setter;
        std::size_t index = at + 1;
        if (text(index) == "(") {
            for (; index < tokens_.size() && text(index) != ")"; ++index) {
                if (text(index) == "getter" && text(index + 1) == "=") {
                    getter = text(index + 2);
                } else if (text(index) == "setter" && text(index + 1) == "=") {
                    setter = text(index + 2) + ":";
                }
            }
            ++index;
        }
        std::string name;
        for (; index < tokens_.size() && text(index) != ";" && text(index) != "@end"; ++index) {
            if (text(index) == "(" && (text(index + 1) == "^" || text(index + 1) == "*") &&
                isIdentifier(text(index + 2)) && text(index + 3) == ")") {
                name = text(index + 2); // a block's or function pointer's: `void (^name)(T argument)`
                break;
            }
            if (looksLikeMacro(text(index)) && text(index + 1) == "(") {
                index = afterParentheses(index + 1) - 1; // API_AVAILABLE(...)
            } else if (isIdentifier(text(index)) && !looksLikeMacro(text(index))) {
                name = text(index);
            }
        }
        // The accessors' names the attributes give, and the default ones, which dot syntax on the property asks for.
        if (isIdentifier(name)) {
            const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            addMethod("-" + name);
            addMethod("-set" + std::string(1, first) + name.substr(1) + ":");
            for (const std::string &accessor : {getter, setter}) {
                if (!accessor.empty()) {
                    addMethod("-" + accessor);
                }
            }
        }
        return endOfDeclaration(index);
    }

    // The `;` that ends the declaration the token is in; the token before `@end` when a declaration lacks its `;`.
    std::size_t endOfDeclaration(std::size_t index) const {
        while (index < tokens_.size() && text(index) != ";" && text(index) != "@end") {
            ++index;
        }
        return text(index) == "@end" ? index - 1 : index;
    }

    // The token after the `(...)` that starts at `at`, or `at` when none starts there.
    std::size_t afterParentheses(std::size_t at) const { return afterBracketed(at, "(", ")"); }

    // The token after the `<...>` that starts at `at` (type parameters, type arguments or a protocol list), or `at`
    // when none starts there.
    std::size_t afterAngleBrackets(std::size_t at) const { return afterBracketed(at, "<", ">"); }

    // The token after the nested brackets that start at `at` (or after a `;` that cuts them short), or `at` when no
    // opening bracket stands there.
    std::size_t afterBracketed(std::size_t at, std::string_view open, std::string_view close) const {
        if (text(at) != open) {
            return at;
        }
        int depth = 0;
        for (; at < tokens_.size(); ++at) {
            depth += text(at) == open ? 1 : text(at) == close ? -1 : 0;
            if (depth == 0 || text(at) == ";") {
                return at + 1;
            }
        }
        return at;
    }

    // A `{ ... }` outside a container: an enumeration's body gives its constants, a tag's its name; returns the `}`.
    std::size_t body(std::size_t open) {
        const bool enumeration = isEnumerationBody(open);
        if (open >= 2 && (text(open - 2) == "struct" || text(open - 2) == "union" || text(open - 2) == "enum")) {
            name(text(open - 1));
        }
        int depth = 0;
        for (std::size_t at = open; at < tokens_.size(); ++at) {
            const std::string &token = tokens_[at];
            depth += token == "{" ? 1 : token == "}" ? -1 : 0;
            if (depth == 0) {
                return at;
            }
            if (enumeration && depth == 1 && (text(at - 1) == "{" || text(at - 1) == ",") && token != "}") {
                name(token);
            }
        }
        return tokens_.size();
    }

    // `enum {`, `enum Tag {`, `enum : T {`, `NS_ENUM(T, Name) {`, `typedef CF_OPTIONS(T, Name) {`.
    bool isEnumerationBody(std::size_t open) const {
        for (std::size_t at = open; at-- > 0 && open - at <= 8;) {
            const std::string &token = tokens_[at];
            if (token == "enum" || token.ends_with("_ENUM") || token.ends_with("_OPTIONS")) {
                return true;
            }
            if (token == ";" || token == "}" || token == "{") {
                return false;
            }
        }
        return false;
    }

    void topLevelStatement(std::size_t start, std::size_t end) {
        if (start >= end) {
            return;
        }
        if (text(start) == "typedef") {
            typedefNames(start, end);
            return;
        }
        int depth = 0;
        for (std::size_t index = start; index < end; index = afterBody(index, end)) {
            const std::string &token = tokens_[index];
            depth += token == "(" ? 1 : token == ")" ? -1 : 0;
            if (token == "(" && depth == 1) {
                if ((text(index + 1) == "*" || text(index + 1) == "^") && text(index + 3) == ")") {
                    name(text(index + 2)); // `extern int (*Name)(T argument);`: a variable of a function pointer
                    return;
                }
                // `T *Name(...)`: a function; macros called around declarations are no functions.
                const std::string &before = text(index - 1);
                if (index >= start + 2 && isIdentifier(before) && !looksLikeMacro(before) &&
                    (isIdentifier(text(index - 2)) || text(index - 2) == "*")) {
                    name(before);
                }
                return;
            }
            if (depth == 0 && isIdentifier(token) && index > start && isDeclaratorEnd(index + 1) &&
                (isIdentifier(text(index - 1)) || text(index - 1) == "*")) {
                name(token); // `extern T *const Name;`, `extern T Name[4];`, `T Name API_AVAILABLE(...);`
            }
        }
    }

    // The token after the one at `at`, or after the `}` that closes a body starting there.
    std::size_t afterBody(std::size_t at, std::size_t end) const {
        if (text(at) != "{") {
            return at + 1;
        }
        int depth = 0;
        for (; at < end; ++at) {
            depth += text(at) == "{" ? 1 : text(at) == "}" ? -1 : 0;
            if (depth == 0) {
                return at + 1;
            }
        }
        return end;
    }

    // Whether a declared name ends at the token: `;`, `=`, `[`, `,`, or a macro's attributes.
    bool isDeclaratorEnd(std::size_t at) const {
        const std::string &token = text(at);
        return token == ";" || token == "=" || token == "[" || token == "," ||
               (looksLikeMacro(token) && text(at + 1) == "(");
    }

    // `typedef T Name;`, `typedef struct {...} Name, *NamePtr;` (the body was passed over), `typedef void
    // (*Name)(...)`, `typedef NS_ENUM(T, Name) {...};`, `typedef GPB_ENUM(Name) {...};`.
    void typedefNames(std::size_t start, std::size_t end) {
        // The names in `<...>` are used, never declared: `typedef id<NSObject, NSCopying> Name;`.
        for (std::size_t at = start + 1; at < end; at = afterAngleBrackets(afterBody(at, end))) {
            const std::string &token = tokens_[at];
            if ((token.ends_with("_ENUM") || token.ends_with("_OPTIONS")) && text(at + 1) == "(") {
                // The name follows the type (`NS_ENUM(NSInteger, Name)`), or is the one argument of a macro that
                // chooses the type itself (protocol buffers' `GPB_ENUM(Name)`).
                if (text(at + 3) == ")") {
                    name(text(at + 2));
                    return;
                }
                for (std::size_t inside = at + 2; inside < end && text(inside) != ")"; ++inside) {
                    if (text(inside) == ",") {
                        name(text(inside + 1));
                    }
                }
                return;
            }
            if (token == "(" && (text(at + 1) == "*" || text(at + 1) == "^") && text(at + 3) == ")") {
                name(text(at + 2));
                return;
            }
            if (isIdentifier(token) && at > start + 1 && (text(at + 1) == ";" || text(at + 1) == ",")) {
                name(token);
            }
        }
    }

    std::vector<std::string> tokens_;
    std::set<std::string> &names_;
    bool addsToOtherClasses_ = false; // the container is a category, an extension or a protocol
};

// The headers of a search path: of a folder, or those a header map (a ".hmap" file) finds.
void addHeadersOfFolder(const std::filesystem::path &folder, std::set<std::string> &headers) {
    std::error_code error;
    if (folder.extension() == ".hmap" && std::filesystem::is_regular_file(folder, error)) {
        for (const auto &[key, path] :
             XAHeaderMapEntriesOfFileContents(XAContentsOfFile(folder.string(), nullptr).value_or(""))) {
            if (std::filesystem::path(path).extension() == ".h") {
                headers.insert(path);
            }
        }
        return;
    }
    for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".h") {
            headers.insert(entry.path().string());
        }
    }
}

// The header an `#import` or `#include` line names between `open` and `close`; no value for any other line.
std::optional<std::string> includeSpelling(std::string_view line, char open, char close) {
    auto skipBlanks = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            line.remove_prefix(1);
        }
    };
    skipBlanks();
    if (!line.starts_with("#")) {
        return std::nullopt;
    }
    line.remove_prefix(1);
    skipBlanks();
    for (std::string_view directive : {"import", "include"}) {
        if (line.starts_with(directive)) {
            line.remove_prefix(directive.size());
            skipBlanks();
            if (!line.starts_with(open)) {
                return std::nullopt;
            }
            const std::size_t end = line.find(close, 1);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            return std::string(line.substr(1, end - 1));
        }
    }
    return std::nullopt;
}

// The header an `#import <...>` or `#include <...>` line names; no value for any other line.
std::optional<std::string> angledIncludeSpelling(std::string_view line) { return includeSpelling(line, '<', '>'); }

// The header an `#import "..."` or `#include "..."` line names; no value for any other line.
std::optional<std::string> quotedIncludeSpelling(std::string_view line) { return includeSpelling(line, '"', '"'); }

// The headers a file's text names with quotes, in the order of their lines.
std::vector<std::string> quotedIncludesOfText(const std::string &text) {
    std::vector<std::string> spellings;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (std::optional<std::string> spelling =
                quotedIncludeSpelling(std::string_view(text).substr(start, end - start))) {
            spellings.push_back(std::move(*spelling));
        }
        start = end + 1;
    }
    return spellings;
}

// The public and private headers of the frameworks in the folders.
void addHeadersOfFrameworks(const std::vector<std::string> &frameworkFolders, std::set<std::string> &headers) {
    for (const std::string &folder : frameworkFolders) {
        std::error_code error;
        for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.path().extension() == ".framework") {
                addHeadersOfFolder(entry.path() / "Headers", headers);
                addHeadersOfFolder(entry.path() / "PrivateHeaders", headers);
            }
        }
    }
}

// The headers of the frameworks in the folders whose module Swift sources make in part (which have a
// Modules/<Name>.swiftmodule). The classes they name with @class are mostly the framework's Swift classes, whose
// interface the Swift compiler generates: they are the framework's, never the SDK's to complete.
std::set<std::string> headersOfSwiftFrameworks(const std::vector<std::string> &frameworkFolders) {
    std::set<std::string> headers;
    for (const std::string &folder : frameworkFolders) {
        std::error_code error;
        for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
            const std::filesystem::path &framework = entry.path();
            if (framework.extension() == ".framework" &&
                std::filesystem::is_directory(framework / "Modules" / (framework.stem().string() + ".swiftmodule"),
                                              error)) {
                addHeadersOfFolder(framework / "Headers", headers);
                addHeadersOfFolder(framework / "PrivateHeaders", headers);
            }
        }
    }
    return headers;
}

bool outsideDeveloperRoot(const std::string &path, const std::string &developerRoot) {
    return !path.empty() && (developerRoot.empty() || !path.starts_with(developerRoot));
}

// The folder an option names, for -I, -iquote, -idirafter and -F in either spelling.
std::string folderOfOption(const std::vector<std::string> &arguments, std::size_t index, const std::string &option) {
    const std::string &argument = arguments[index];
    if (argument == option) {
        return index + 1 < arguments.size() ? arguments[index + 1] : "";
    }
    return option.size() == 2 && argument.starts_with(option) ? argument.substr(2) : "";
}

} // namespace

std::string XACategoryMethodName(const std::string &methodKey) { return "category " + methodKey; }

std::string XAFirstSelectorKeyword(const std::string &methodKey) {
    const std::size_t colon = methodKey.find(':');
    return methodKey.substr(1, colon == std::string::npos ? std::string::npos : colon);
}

std::set<std::string> XANamesDeclaredInHeaderText(const std::string &text) {
    std::set<std::string> names;
    XAHeaderDeclarations(XAHeaderTokenizer(text, names).tokens(), names).read();
    return names;
}

std::set<std::string> XAClassesForwardDeclaredInHeaderText(const std::string &text) {
    std::set<std::string> macros;
    const std::vector<std::string> tokens = XAHeaderTokenizer(text, macros).tokens();
    std::set<std::string> names;
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        if (tokens[at] != "@class") {
            continue;
        }
        int depth = 0; // inside a generic class's type parameters: `@class Box<T>;`
        for (++at; at < tokens.size() && tokens[at] != ";"; ++at) {
            depth += tokens[at] == "<" ? 1 : tokens[at] == ">" ? -1 : 0;
            if (depth == 0 && isIdentifier(tokens[at])) {
                names.insert(tokens[at]);
            }
        }
    }
    return names;
}

std::vector<std::string> XAProjectFrameworkFolders(const std::vector<XACompletionCompilation> &compilations,
                                                   const std::string &developerRoot) {
    std::set<std::string> folders;
    for (const XACompletionCompilation &compilation : compilations) {
        for (std::size_t index = 0; index < compilation.arguments.size(); ++index) {
            if (const std::string folder = folderOfOption(compilation.arguments, index, "-F");
                outsideDeveloperRoot(folder, developerRoot)) {
                folders.insert(std::filesystem::path(compilation.workingDirectory) / folder);
            }
        }
    }
    return {folders.begin(), folders.end()};
}

std::optional<std::string> XAProjectFrameworkHeaderIgnoringCase(const std::string &spelling,
                                                                const std::vector<std::string> &frameworkFolders) {
    const std::size_t slash = spelling.find('/');
    if (slash == std::string::npos || slash == 0 || spelling.find("..") != std::string::npos) {
        return std::nullopt;
    }
    const std::string name = spelling.substr(0, slash);
    for (const std::string &folder : frameworkFolders) {
        const std::optional<std::string> header = xa_existingPathIgnoringCase(
            (std::filesystem::path(folder) / (name + ".framework") / "Headers" / spelling.substr(slash + 1)).string());
        if (!header) {
            continue;
        }
        // .../Found.framework/Headers/Header.h: the framework's name as its folder spells it
        const std::filesystem::path found(*header);
        std::string framework;
        for (const std::filesystem::path &component : found) {
            framework = component.extension() == ".framework" ? component.stem().string() : framework;
        }
        if (framework.empty() || framework == name) {
            return std::nullopt;
        }
        return framework + "/" + found.filename().string();
    }
    return std::nullopt;
}

std::set<std::string> XAProjectHeaderNames(const std::vector<XACompletionCompilation> &compilations,
                                           const std::string &developerRoot) {
    std::set<std::string> folders;
    std::set<std::string> headers;
    for (const XACompletionCompilation &compilation : compilations) {
        const std::vector<std::string> &arguments = compilation.arguments;
        for (std::size_t index = 0; index < arguments.size(); ++index) {
            for (const char *option : {"-I", "-iquote", "-idirafter"}) {
                const std::string folder = folderOfOption(arguments, index, option);
                if (outsideDeveloperRoot(folder, developerRoot)) {
                    folders.insert(std::filesystem::path(compilation.workingDirectory) / folder);
                }
            }
            if (const std::string prefix = folderOfOption(arguments, index, "-include");
                outsideDeveloperRoot(prefix, developerRoot)) {
                headers.insert(std::filesystem::path(compilation.workingDirectory) / prefix);
            }
        }
    }
    for (const std::string &folder : folders) {
        addHeadersOfFolder(folder, headers);
    }
    const std::vector<std::string> frameworkFolders = XAProjectFrameworkFolders(compilations, developerRoot);
    addHeadersOfFrameworks(frameworkFolders, headers);
    const std::set<std::string> swiftFrameworkHeaders = headersOfSwiftFrameworks(frameworkFolders);
    std::set<std::string> names;
    for (const std::string &header : headers) {
        if (std::optional<std::string> text = XAContentsOfFile(header, nullptr, XAFileKindSourceFile)) {
            const std::set<std::string> declared = XANamesDeclaredInHeaderText(*text);
            names.insert(declared.begin(), declared.end());
            if (swiftFrameworkHeaders.contains(header)) {
                const std::set<std::string> named = XAClassesForwardDeclaredInHeaderText(*text);
                names.insert(named.begin(), named.end());
            }
        }
    }
    return names;
}

namespace {

// The angled imports and includes of the headers of the frameworks in those folders and of the other files
// ("Name/Header.h").
std::set<std::string> angledImportsOfFrameworkHeadersAnd(const std::vector<std::string> &frameworkFolders,
                                                         const std::vector<std::string> &otherFiles) {
    std::set<std::string> files(otherFiles.begin(), otherFiles.end());
    addHeadersOfFrameworks(frameworkFolders, files);
    std::set<std::string> spellings;
    for (const std::string &file : files) {
        const std::string text = XAContentsOfFile(file, nullptr, XAFileKindSourceFile).value_or("");
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            if (std::optional<std::string> spelling =
                    angledIncludeSpelling(std::string_view(text).substr(start, end - start))) {
                spellings.insert(std::move(*spelling));
            }
            start = end + 1;
        }
    }
    return spellings;
}

} // namespace

namespace {

// The file a framework header spelt with another letter case of its name means, when the framework's name is spelt as
// it is: looked for in the first folder that has the framework, where the compiler looks.
std::optional<std::pair<std::string, std::string>>
headerFileIgnoringCase(const std::string &spelling, const std::vector<std::string> &frameworkFolders) {
    const std::size_t slash = spelling.find('/');
    if (slash == std::string::npos || slash == 0 || spelling.find("..") != std::string::npos) {
        return std::nullopt;
    }
    for (const std::string &folder : frameworkFolders) {
        const std::filesystem::path framework =
            std::filesystem::path(folder) / (spelling.substr(0, slash) + ".framework");
        std::error_code error;
        if (!std::filesystem::is_directory(framework, error)) {
            continue;
        }
        const std::string spelt = (framework / "Headers" / spelling.substr(slash + 1)).string();
        if (std::filesystem::exists(spelt, error)) {
            return std::nullopt;
        }
        const std::optional<std::string> meant = xa_existingPathIgnoringCase(spelt);
        return meant ? std::optional(std::pair(spelt, *meant)) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

XAMiscasedFrameworkImports XAProjectFrameworkImportsIgnoringCase(const std::vector<std::string> &frameworkFolders,
                                                                 const std::vector<std::string> &sourceFiles) {
    XAMiscasedFrameworkImports imports;
    for (const std::string &spelling : angledImportsOfFrameworkHeadersAnd(frameworkFolders, sourceFiles)) {
        if (const std::optional<std::string> correct =
                XAProjectFrameworkHeaderIgnoringCase(spelling, frameworkFolders)) {
            imports.spellings.emplace(spelling, *correct);
        } else if (auto file = headerFileIgnoringCase(spelling, frameworkFolders)) {
            imports.headerFiles.insert(std::move(*file));
        }
    }
    return imports;
}

std::map<std::string, std::string> XAQuotedImportsIgnoringCase(const std::vector<std::string> &files,
                                                               const std::vector<std::string> &frameworkFolders,
                                                               std::set<std::string> *filesRead) {
    std::map<std::string, std::string> miscased;
    std::set<std::string> read;
    std::set<std::string> frameworkHeaders;
    addHeadersOfFrameworks(frameworkFolders, frameworkHeaders);
    std::vector<std::string> pending(files.begin(), files.end());
    pending.insert(pending.end(), frameworkHeaders.begin(), frameworkHeaders.end());
    XAPathsIgnoringCase paths; // the files' folders, each listed once
    while (!pending.empty()) {
        const std::string file = std::move(pending.back());
        pending.pop_back();
        if (!read.insert(file).second) {
            continue;
        }
        const std::filesystem::path folder = std::filesystem::path(file).parent_path();
        for (const std::string &spelling :
             quotedIncludesOfText(XAContentsOfFile(file, nullptr, XAFileKindSourceFile).value_or(""))) {
            if (spelling.empty() || spelling.front() == '/') {
                continue;
            }
            const std::string spelt = xa_stringByStandardizingPath((folder / spelling).string());
            std::error_code error;
            if (std::filesystem::is_regular_file(spelt, error)) {
                pending.push_back(spelt);
            } else if (const std::optional<std::string> meant = paths.existingPath(spelt);
                       meant && std::filesystem::is_regular_file(*meant, error)) {
                miscased.emplace(spelt, *meant);
                pending.push_back(*meant);
            }
        }
    }
    if (filesRead) {
        filesRead->insert(read.begin(), read.end());
    }
    return miscased;
}
