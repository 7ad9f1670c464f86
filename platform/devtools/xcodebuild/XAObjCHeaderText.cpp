/*
 * Scans Objective-C header text for what declarations name, using plain text search rather than
 * parsing: classes with their superclasses and members, protocols, enumerations, block types,
 * other typedefs and function results. XAReadObjCHeaderDeclarations first blanks comments and `#if
 * 0` blocks, keeping every position and line break, then runs each collector over that same text.
 * The collectors add into the caller's XAObjCHeaderDeclarations, so many headers can be read into
 * one. Map entries are added with emplace, so the first declaration of a name wins, while a
 * class's member lists grow with each interface and category. XAReadHeaderImports reads the
 * #import and #include lines of the text as given.
 */
#include "platform/devtools/xcodebuild/XAObjCHeaderText.h"

#include "core/XAString.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace {

bool isIdentifierCharacter(char character) {
    // ASCII letters, digits and underscore only, whatever the locale.
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_';
}

std::size_t skipBlanks(const std::string &text, std::size_t position) {
    while (position < text.size() && std::isspace(static_cast<unsigned char>(text[position]))) {
        ++position;
    }
    // Returns the first non-blank position, or the text's size when only blanks remain.
    return position;
}

std::size_t skipParentheses(const std::string &text, std::size_t position) {
    if (position >= text.size() || text[position] != '(') {
        // A position not at '(' comes back unchanged, so callers may call this on optional
        // parentheses.
        return position;
    }
    for (int depth = 0; position < text.size(); ++position) {
        depth += text[position] == '(' ? 1 : text[position] == ')' ? -1 : 0;
        if (depth == 0) {
            // Returns the position past the matching ')'; for "(a(b))c" from 0 that is 6.
            // Unbalanced parentheses run to the text's size.
            return position + 1;
        }
    }
    return position;
}

std::size_t identifierEnd(const std::string &text, std::size_t position) {
    while (position < text.size() && isIdentifierCharacter(text[position])) {
        ++position;
    }
    return position;
}

// The selector of the method declaration that starts after its `-` or `+` (`webView:didFinishNavigation:`).
std::string declaredSelector(const std::string &text, std::size_t position) {
    // The return type's parentheses are skipped first.
    position = skipParentheses(text, skipBlanks(text, position));
    std::string selector;
    while (true) {
        position = skipBlanks(text, position);
        const std::size_t end = identifierEnd(text, position);
        if (end == position) {
            return selector;
        }
        const std::string word = text.substr(position, end - position);
        position = skipBlanks(text, end);
        if (position >= text.size() || text[position] != ':') {
            // A first word without a colon is a unary selector, as in "reload". A later word
            // without one, such as a trailing macro, ends the selector.
            return selector.empty() ? word : selector;
        }
        selector += word + ":";
        // Skips the parameter's type and then its name. In `webView:(WKWebView *)webView
        // didFinishNavigation:...` this moves to didFinishNavigation.
        position = skipParentheses(text, skipBlanks(text, position + 1));
        position = identifierEnd(text, skipBlanks(text, position));
    }
}

// The name of the property a declaration after `@property` declares: the last identifier that is no macro, outside
// parentheses.
std::string declaredProperty(const std::string &text, std::size_t position, std::size_t end) {
    std::string name;
    for (position = skipParentheses(text, skipBlanks(text, position)); position < end;) {
        if (text[position] == '(') {
            // The arguments of macros such as NS_SWIFT_NAME(heading) are skipped, so "heading" is
            // never taken.
            position = skipParentheses(text, position);
        } else if (const std::size_t wordEnd = identifierEnd(text, position); wordEnd > position) {
            const std::string word = text.substr(position, wordEnd - position);
            // Only words with a lowercase letter count, which passes over all-capital macros; an
            // all-capital name such as URL is passed over too.
            if (std::any_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
                name = word;
            }
            position = wordEnd;
        } else {
            ++position;
        }
    }
    return name;
}

// The enumerations that NS_ENUM(Type, Name), NS_OPTIONS(Type, Name), NS_CLOSED_ENUM(Type, Name) and their CF_ kin
// declare in a header's text, with their integer type.
void collectEnumerations(const std::string &text, std::map<std::string, std::string> &enumerations) {
    for (const std::string_view macro :
         {"NS_ENUM(", "NS_OPTIONS(", "NS_CLOSED_ENUM(", "CF_ENUM(", "CF_OPTIONS(", "CF_CLOSED_ENUM("}) {
        // Each search restarts one past the last hit, so every use of the macro is seen.
        for (std::size_t found = text.find(macro); found != std::string::npos; found = text.find(macro, found + 1)) {
            // The first ')' after the macro closes it; NS_ENUM(NSInteger, Mode) gives Mode →
            // NSInteger.
            const std::size_t close = text.find(')', found);
            const std::size_t comma = text.find(',', found);
            if (close == std::string::npos || comma == std::string::npos || comma > close) {
                continue;
            }
            const std::string type =
                xa_trimmed(std::string_view(text).substr(found + macro.size(), comma - found - macro.size()));
            const std::string name = xa_trimmed(std::string_view(text).substr(comma + 1, close - comma - 1));
            if (!type.empty() && !name.empty() && std::all_of(name.begin(), name.end(), isIdentifierCharacter) &&
                std::all_of(type.begin(), type.end(), [](char c) { return isIdentifierCharacter(c) || c == ' '; })) {
                enumerations.emplace(name, type);
            }
        }
    }
}

// The integer types that `typedef NSInteger Name NS_TYPED_EXTENSIBLE_ENUM;` (or NS_TYPED_ENUM) declares in a header's
// text, which Swift sees as structures nested in a class (NSControl.StateValue is NSControlStateValue).
void collectTypedEnumerations(const std::string &text, std::map<std::string, std::string> &enumerations) {
    for (const std::string_view macro : {"NS_TYPED_EXTENSIBLE_ENUM", "NS_TYPED_ENUM"}) {
        for (std::size_t found = text.find(macro); found != std::string::npos; found = text.find(macro, found + 1)) {
            // The nearest "typedef" before the macro counts only if no ';', '{' or '}' lies
            // between them.
            const std::size_t typedefAt = text.rfind("typedef", found);
            const std::size_t statement = text.find_last_of(";{}", found);
            if (typedefAt == std::string::npos || (statement != std::string::npos && statement > typedefAt)) {
                continue;
            }
            const std::string declaration =
                xa_trimmed(std::string_view(text).substr(typedefAt + 7, found - typedefAt - 7));
            const std::size_t space = declaration.find_last_of(" \t\n");
            if (space == std::string::npos || declaration.find_first_of("*^()") != std::string::npos) {
                continue; // a string or object type, no integer
            }
            const std::string name = declaration.substr(space + 1);
            const std::string type = xa_trimmed(std::string_view(declaration).substr(0, space));
            if (!name.empty() && std::all_of(name.begin(), name.end(), isIdentifierCharacter)) {
                // This shares its map with collectEnumerations, which runs first, so an NS_ENUM of
                // the same name is kept.
                enumerations.emplace(name, type);
            }
        }
    }
}

// The names of block types that `typedef Result (^Name)(Parameters)` declares in a header's text.
void collectBlockTypes(const std::string &text, std::set<std::string> &blockTypes) {
    constexpr std::string_view kCaret = "(^";
    for (std::size_t found = text.find(kCaret); found != std::string::npos; found = text.find(kCaret, found + 1)) {
        const std::size_t statement = text.find_last_of(";{}", found);
        const std::size_t typedefAt = text.rfind("typedef", found);
        // A "(^" not inside a typedef statement, such as a block parameter, is passed over.
        if (typedefAt == std::string::npos || (statement != std::string::npos && statement > typedefAt)) {
            continue;
        }
        std::size_t start = text.find_first_not_of(" \t", found + kCaret.size());
        std::size_t end = start;
        while (end < text.size() && isIdentifierCharacter(text[end])) {
            ++end;
        }
        // The name must be followed, after blanks, by ')'. `typedef void (^Handler)(NSError
        // *error)` gives Handler.
        if (start != std::string::npos && end > start && text.find_first_not_of(" \t", end) < text.size() &&
            text[text.find_first_not_of(" \t", end)] == ')') {
            blockTypes.insert(text.substr(start, end - start));
        }
    }
}

// The selectors of the methods and the names of the properties declared between two positions of a header's text.
std::vector<std::string> membersBetween(const std::string &text, std::size_t start, std::size_t end) {
    std::vector<std::string> members;
    // Each line starting after a newline within the range is checked, so a declaration on the same
    // line as its @interface or @protocol is not seen.
    for (std::size_t line = text.find('\n', start); line != std::string::npos && line < end;
         line = text.find('\n', line + 1)) {
        const std::size_t first = text.find_first_not_of(" \t", line + 1);
        if (first == std::string::npos || first >= end) {
            continue;
        }
        if (text[first] == '-' || text[first] == '+') {
            // Swift sees no method marked unavailable, so no Swift member overrides or implements it.
            const std::string_view declaration =
                std::string_view(text).substr(first, std::min(text.find(';', first), end) - first);
            if (declaration.find("NS_UNAVAILABLE") == std::string_view::npos &&
                declaration.find("NS_SWIFT_UNAVAILABLE") == std::string_view::npos) {
                members.push_back(declaredSelector(text, first + 1));
            }
        } else if (text.compare(first, 9, "@property") == 0) {
            members.push_back(declaredProperty(text, first + 9, std::min(text.find(';', first), end)));
        }
    }
    // Declarations in which no name was found leave empty strings, removed here.
    std::erase(members, std::string());
    return members;
}

// Whether a word is a macro a declaration ends with (NS_SWIFT_NAME, API_AVAILABLE, NS_TYPED_ENUM).
bool isMacroName(const std::string &word) {
    // NS_SWIFT_NAME counts as a macro; URL (no underscore) and CGFloat (lowercase letters) do not.
    return word.find('_') != std::string::npos &&
           std::none_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The class of the object a type written in a declaration is (`nullable NSURL *`, `NSArray<NSString *> *`,
// `instancetype`, which is `owner`), and whether it may be nil; none for any other type.
std::optional<std::pair<std::string, bool>> objectType(std::string type, const std::string &owner) {
    static const std::set<std::string> kQualifiers = {"nullable",
                                                      "nonnull",
                                                      "_Nullable",
                                                      "_Nonnull",
                                                      "null_unspecified",
                                                      "_Null_unspecified",
                                                      "null_resettable",
                                                      "__kindof",
                                                      "const",
                                                      "__nullable",
                                                      "__nonnull",
                                                      "__strong",
                                                      "__weak",
                                                      "__unsafe_unretained",
                                                      "__autoreleasing"};
    // Generic arguments are erased, so "NSArray<NSString *> *" becomes "NSArray  *" and the inner
    // '*' is not counted.
    for (std::size_t open = type.find('<'); open != std::string::npos; open = type.find('<')) {
        const std::size_t close = type.find('>', open);
        type.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
    }
    std::vector<std::string> names;
    bool nullable = false;
    for (std::size_t position = 0; position < type.size();) {
        const std::size_t end = identifierEnd(type, position);
        if (end == position) {
            ++position;
            continue;
        }
        const std::string word = type.substr(position, end - position);
        nullable =
            nullable || word == "nullable" || word == "_Nullable" || word == "__nullable" || word == "null_resettable";
        if (!kQualifiers.contains(word) && !isMacroName(word)) {
            names.push_back(word);
        }
        position = end;
    }
    if (names.size() == 1 && names[0] == "instancetype") {
        return std::pair(owner, nullable);
    }
    // Exactly one name and one '*' are required, so "NSString **", "id", "void *" and "char *"
    // give none. "nullable NSURL *" gives ("NSURL", true).
    if (names.size() != 1 || std::count(type.begin(), type.end(), '*') != 1 || names[0] == "id" || names[0] == "void" ||
        names[0] == "char") {
        return std::nullopt;
    }
    return std::pair(names[0], nullable);
}

// The name a property declaration declares between its attributes and its end: the last identifier that is no macro
// (of capitals and underscores, or followed by its arguments), an acronym included (`NSURL *URL`).
std::string propertyName(const std::string &text, std::size_t position, std::size_t end) {
    std::string name;
    while (position < end) {
        const std::size_t wordEnd = identifierEnd(text, position);
        if (wordEnd == position) {
            // Parentheses met between words, such as attributes, are skipped whole.
            position = text[position] == '(' ? skipParentheses(text, position) : position + 1;
            continue;
        }
        const std::string word = text.substr(position, wordEnd - position);
        const std::size_t next = skipBlanks(text, wordEnd);
        // A word followed by '(' is a macro call and its arguments are skipped. Unlike
        // declaredProperty this keeps all-capital names, so "NSURL *URL" gives URL.
        if (!isMacroName(word) && (next >= end || text[next] != '(')) {
            name = word;
        }
        position = next < end && text[next] == '(' ? skipParentheses(text, next) : wordEnd;
    }
    return name;
}

// What NS_SWIFT_NAME(...) in a declaration names, blanks removed; empty for none.
std::string swiftNameIn(std::string_view declaration) {
    constexpr std::string_view kMacro = "NS_SWIFT_NAME(";
    const std::size_t found = declaration.find(kMacro);
    if (found == std::string_view::npos) {
        return {};
    }
    // The text starts at the macro's '(' so skipParentheses can find its match.
    const std::string text(declaration.substr(found + kMacro.size() - 1));
    const std::size_t end = skipParentheses(text, 0);
    // The text between the parentheses: for NS_SWIFT_NAME(open(url:)) it is "open(url:)".
    std::string name = text.substr(1, end >= 2 ? end - 2 : 0);
    std::erase_if(name, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    return name;
}

// The methods and properties declared between two positions of a header's text whose values are objects of a class.
std::vector<XAObjCTypedMember> typedMembersBetween(const std::string &text, std::size_t start, std::size_t end,
                                                   const std::string &owner) {
    std::vector<XAObjCTypedMember> members;
    for (std::size_t line = text.find('\n', start); line != std::string::npos && line < end;
         line = text.find('\n', line + 1)) {
        const std::size_t first = text.find_first_not_of(" \t", line + 1);
        if (first == std::string::npos || first >= end) {
            continue;
        }
        // A declaration runs to its ';' or to the end of the range, whichever comes first.
        const std::size_t close = std::min(text.find(';', first), end);
        const std::string_view declaration = std::string_view(text).substr(first, close - first);
        if (declaration.find("NS_UNAVAILABLE") != std::string_view::npos ||
            declaration.find("NS_SWIFT_UNAVAILABLE") != std::string_view::npos) {
            continue;
        }
        XAObjCTypedMember member;
        member.swiftName = swiftNameIn(declaration);
        std::optional<std::pair<std::string, bool>> type;
        if (text[first] == '-' || text[first] == '+') {
            const std::size_t open = skipBlanks(text, first + 1);
            const std::size_t after = skipParentheses(text, open);
            // A method without a parenthesised return type is passed over.
            if (after <= open + 1) {
                continue;
            }
            // The text inside the return type's parentheses.
            type = objectType(text.substr(open + 1, after - open - 2), owner);
            member.selector = declaredSelector(text, first + 1);
            member.isClass = text[first] == '+';
        } else if (text.compare(first, 9, "@property") == 0) {
            std::size_t position = skipBlanks(text, first + 9);
            const std::size_t after = skipParentheses(text, position);
            const std::string attributes = text.substr(position, after - position);
            member.selector = propertyName(text, after, close);
            member.isProperty = true;
            // A `class` attribute marks a class property.
            member.isClass = attributes.find("class") != std::string::npos;
            // The type is the text between the attributes and the last occurrence of the name
            // before the end. For `@property (nonatomic, nullable) NSURL *URL;` that text is "
            // NSURL *".
            const std::size_t name = text.rfind(member.selector, close);
            if (member.selector.empty() || name == std::string::npos || name < after) {
                continue;
            }
            type = objectType(text.substr(after, name - after), owner);
            // A nullable attribute makes the type nullable even when the type text says nothing.
            if (type && attributes.find("nullable") != std::string::npos) {
                type->second = true;
            }
        }
        // Lines that are neither methods nor properties, and members whose type is no single
        // class, leave type empty and are dropped.
        if (type && !member.selector.empty()) {
            member.type = type->first;
            member.nullable = type->second;
            members.push_back(std::move(member));
        }
    }
    return members;
}

// The protocols a header's text declares, with the selectors of their methods and the names of their properties.
void collectProtocols(const std::string &text, std::map<std::string, std::vector<std::string>> &protocols) {
    constexpr std::string_view kKeyword = "@protocol";
    for (std::size_t found = text.find(kKeyword); found != std::string::npos; found = text.find(kKeyword, found + 1)) {
        const std::size_t start = skipBlanks(text, found + kKeyword.size());
        const std::size_t nameEnd = identifierEnd(text, start);
        const std::size_t next = skipBlanks(text, nameEnd);
        const std::size_t end = text.find("@end", nameEnd);
        // `@protocol Foo;` and `@protocol A, B;` are passed over. So is the expression
        // `@protocol(Foo)`, where no name follows the keyword directly.
        if (nameEnd == start || next >= text.size() || text[next] == ';' || text[next] == ',' ||
            end == std::string::npos) {
            continue; // a forward declaration
        }
        protocols.emplace(text.substr(start, nameEnd - start), membersBetween(text, nameEnd, end));
        // The search resumes after the body's @end.
        found = end;
    }
}

// The classes of `@interface Name : Superclass` and `@interface Name (Category)` in a header's text: their
// superclasses, and the selectors and property names each declares.
void collectInterfaces(const std::string &text, XAObjCHeaderDeclarations &declarations) {
    constexpr std::string_view kKeyword = "@interface";
    for (std::size_t found = text.find(kKeyword); found != std::string::npos; found = text.find(kKeyword, found + 1)) {
        const std::size_t start = skipBlanks(text, found + kKeyword.size());
        const std::size_t nameEnd = identifierEnd(text, start);
        std::size_t next = skipBlanks(text, nameEnd);
        // The type parameters are passed over so the ':' or '(' after them is found.
        if (next < text.size() && text[next] == '<') { // the type parameters of a generic class (iTermPromise<T>)
            const std::size_t close = text.find('>', next);
            next = close == std::string::npos ? text.size() : skipBlanks(text, close + 1);
        }
        const std::size_t end = text.find("@end", nameEnd);
        if (nameEnd == start || next >= text.size() || end == std::string::npos ||
            (text[next] != ':' && text[next] != '(')) {
            continue;
        }
        const std::string name = text.substr(start, nameEnd - start);
        // Only the superclass form records the class and its superclass; a category adds members
        // alone.
        if (text[next] == ':') {
            declarations.classes.insert(name);
            const std::size_t superStart = skipBlanks(text, next + 1);
            const std::size_t superEnd = identifierEnd(text, superStart);
            if (superEnd > superStart) {
                declarations.superclasses.emplace(name, text.substr(superStart, superEnd - superStart));
            }
        }
        std::vector<std::string> members = membersBetween(text, nameEnd, end);
        std::vector<std::string> &known = declarations.classMembers[name];
        // Members are appended, so a class's list gathers its interface and all its categories,
        // duplicates included.
        known.insert(known.end(), members.begin(), members.end());
        // The class's name is passed as the owner, so an instancetype result becomes that class.
        std::vector<XAObjCTypedMember> typed = typedMembersBetween(text, nameEnd, end, name);
        std::vector<XAObjCTypedMember> &knownTyped = declarations.typedMembers[name];
        knownTyped.insert(knownTyped.end(), std::make_move_iterator(typed.begin()),
                          std::make_move_iterator(typed.end()));
        found = end;
    }
}

// The typedefs of a header's text other than of enumerations and blocks: `typedef struct { ... } Name;`,
// `typedef UInt32 UTF32Char;`, `typedef NSString *Key NS_TYPED_ENUM;`.
void collectTypedefs(const std::string &text, std::map<std::string, std::string> &typedefs) {
    constexpr std::string_view kKeyword = "typedef";
    for (std::size_t found = text.find(kKeyword); found != std::string::npos; found = text.find(kKeyword, found + 1)) {
        const std::size_t after = found + kKeyword.size();
        // "typedef" must be a whole word, so names such as my_typedef are passed over.
        if ((found > 0 && isIdentifierCharacter(text[found - 1])) || after >= text.size() ||
            isIdentifierCharacter(text[after])) {
            continue;
        }
        // The words of the statement outside braces and parentheses (a structure's body, a macro's arguments).
        std::vector<std::string> words;
        bool pointer = false;
        bool parenthesised = false;
        std::size_t position = after;
        bool statement = true;
        // The statement ends at the first ';' outside braces, so a structure's body is crossed
        // whole.
        for (int braces = 0; position < text.size() && !(braces == 0 && text[position] == ';');) {
            const char character = text[position];
            if ((character == '@' || character == '#') && braces == 0) {
                statement = false; // the word in a macro, not a declaration: a directive comes first
                break;
            } else if (character == '{' || character == '}') {
                braces += character == '{' ? 1 : -1;
                ++position;
            } else if (character == '(' && braces == 0) {
                // A parenthesis that does not follow a macro name, such as the one in `typedef
                // void (*Fn)(int);`, marks a function or block typedef.
                parenthesised = parenthesised || words.empty() || !isMacroName(words.back());
                position = skipParentheses(text, position);
            } else if (const std::size_t end = identifierEnd(text, position); end > position) {
                if (braces == 0) {
                    words.push_back(text.substr(position, end - position));
                }
                position = end;
            } else {
                // A '*' outside braces makes the typedef a pointer.
                pointer = pointer || (braces == 0 && character == '*');
                ++position;
            }
        }
        // Trailing macros are dropped: `typedef NSString *Key NS_TYPED_ENUM;` leaves the words
        // NSString and Key.
        while (!words.empty() && isMacroName(words.back())) {
            words.pop_back();
        }
        // Enumerations, blocks and functions are read elsewhere or have no name here.
        if (!statement || words.size() < 2 || parenthesised || words[0] == "NS_ENUM" || words[0] == "NS_OPTIONS" ||
            !std::all_of(words.back().begin(), words.back().end(), isIdentifierCharacter)) {
            // The search resumes after the statement either way.
            found = position;
            continue;
        }
        const std::string &base =
            words[0] == "struct" || words[0] == "union" || words[0] == "const" ? words[1] : words[0];
        typedefs.emplace(words.back(), pointer ? base : std::string());
        found = position;
    }
}

// Whether the line at `position` is `#if 0`, maybe with a comment after it.
bool disabledBlockStartsAt(const std::string &text, std::size_t position) {
    const std::size_t end =
        std::min({text.find('\n', position), text.find("//", position), text.find("/*", position), text.size()});
    std::string line = text.substr(position + 1, end - position - 1);
    std::erase_if(line, [](char character) { return character == ' ' || character == '\t' || character == '\r'; });
    // Blanks are removed, so "#  if 0" matches while "#if 00" and "#ifdef X" do not.
    return line == "if0";
}

// Where the block under the `#if 0` at `position` ends: at its `#else` or `#elif` (whose branch a build may take), or
// after its `#endif`; nested conditionals are passed over.
std::size_t endOfDisabledBlock(const std::string &text, std::size_t position) {
    // The #if 0 line itself raises the depth to 1.
    int depth = 0;
    for (std::size_t lineStart = position; lineStart < text.size();) {
        const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        const std::size_t hash = text.find_first_not_of(" \t", lineStart);
        if (hash < lineEnd && text[hash] == '#') {
            const std::size_t word = text.find_first_not_of(" \t", hash + 1);
            const std::string_view directive =
                word < lineEnd ? std::string_view(text).substr(word, lineEnd - word) : std::string_view();
            // The "if" prefix also counts #ifdef and #ifndef as nested openings.
            if (directive.starts_with("if")) {
                ++depth;
            } else if (directive.starts_with("endif") && --depth == 0) {
                // The block ends at the newline of its #endif, which is kept.
                return lineEnd;
            } else if (depth == 1 && (directive.starts_with("else") || directive.starts_with("elif"))) {
                // The #else or #elif line is kept, so "#if 0\nA\n#else\nB\n#endif" blanks only
                // "#if 0" and A.
                return lineStart;
            }
        }
        lineStart = lineEnd + 1;
    }
    // A block without an #endif runs to the end of the text.
    return text.size();
}

// The text with its comments and the blocks under `#if 0` blanked (their line breaks kept): a declaration a comment
// shows as an example, or one switched off, is none. String and character literals are kept as they are.
std::string withCommentsAndDisabledBlocksBlanked(const std::string &text) {
    std::string result = text;
    // Line breaks are kept, so positions in the blanked text match the original.
    const auto blank = [&result](std::size_t start, std::size_t end) {
        for (std::size_t position = start; position < end && position < result.size(); ++position) {
            result[position] = result[position] == '\n' ? '\n' : ' ';
        }
    };
    for (std::size_t position = 0; position < text.size();) {
        const char character = text[position];
        if (text.compare(position, 2, "//") == 0 || text.compare(position, 2, "/*") == 0) {
            const bool line = text[position + 1] == '/';
            const std::size_t close = text.find(line ? "\n" : "*/", position + 2);
            const std::size_t end = close == std::string::npos ? text.size() : close + (line ? 0 : 2);
            blank(position, end);
            position = end;
        } else if (character == '"' || character == '\'') {
            std::size_t end = position + 1;
            while (end < text.size() && text[end] != character && text[end] != '\n') {
                // A backslash skips the character after it, so an escaped quote does not end the
                // literal.
                end += text[end] == '\\' ? 2 : 1;
            }
            // The literal is skipped, so "//" inside a string is not taken as a comment.
            position = end + 1;
        } else if (character == '#' && disabledBlockStartsAt(text, position)) {
            const std::size_t end = endOfDisabledBlock(text, position);
            blank(position, end);
            position = end;
        } else {
            ++position;
        }
    }
    return result;
}

} // namespace

void XAReadHeaderImports(const std::string &text, std::set<std::string> &modules, std::set<std::string> &headers) {
    for (std::size_t found = text.find('#'); found != std::string::npos; found = text.find('#', found + 1)) {
        std::size_t position = text.find_first_not_of(" \t", found + 1);
        const bool directive = position != std::string::npos &&
                               (text.compare(position, 6, "import") == 0 || text.compare(position, 7, "include") == 0);
        if (!directive) {
            continue;
        }
        // Moves past the directive word and any blanks to the opening '<' or '"'.
        position = text.find_first_not_of(" \t", text.find_first_of(" \t<\"", position));
        if (position == std::string::npos || (text[position] != '<' && text[position] != '"')) {
            continue;
        }
        // A name ends at its closing bracket or quote, or at the line's end.
        const std::size_t end = text.find_first_of(text[position] == '<' ? ">\n" : "\"\n", position + 1);
        if (end == std::string::npos) {
            continue;
        }
        const std::string named = text.substr(position + 1, end - position - 1);
        const std::size_t slash = named.find('/');
        if (slash != std::string::npos && text[position] == '<') {
            // An angle-bracket name with a folder names a framework's module:
            // <Foundation/NSString.h> gives the module Foundation.
            modules.insert(named.substr(0, slash));
        }
        // rfind's npos plus one is 0, so a name without '/' is kept whole as the header.
        headers.insert(named.substr(named.rfind('/') + 1));
    }
}

// The functions a header's text declares or defines, one a line, whose result is a type of one name: the line is
// `[qualifiers] Result Name(`, the qualifiers being static, inline, extern and macros (NS_INLINE).
void collectFunctionResults(const std::string &text, std::map<std::string, std::string> &results) {
    static const std::set<std::string> kQualifiers = {"static", "inline", "extern", "__inline__", "const"};
    static const std::set<std::string> kNoResults = {"return", "else", "case",  "typedef", "struct", "enum",
                                                     "union",  "if",   "while", "for",     "sizeof", "goto"};
    for (std::size_t line = 0; line < text.size();) {
        const std::size_t lineEnd = std::min(text.find('\n', line), text.size());
        std::vector<std::string> words;
        std::size_t position = skipBlanks(text, line);
        while (position < lineEnd) {
            const std::size_t end = identifierEnd(text, position);
            if (end == position) {
                break;
            }
            std::string word = text.substr(position, end - position);
            position = skipBlanks(text, end);
            // Qualifiers and macros are dropped only before the first kept word.
            if (words.empty() && (kQualifiers.contains(word) || isMacroName(word))) {
                continue;
            }
            words.push_back(std::move(word));
        }
        // A line counts only if exactly two words come right before a '('. `static inline CGFloat
        // Width(` gives Width → CGFloat, while `NSString *Name(` stops at '*' and is passed over.
        if (words.size() == 2 && position < lineEnd && text[position] == '(' && !kNoResults.contains(words[0]) &&
            !kQualifiers.contains(words[0])) {
            results.emplace(words[1], words[0]);
        }
        line = lineEnd + 1;
    }
}

void XAReadObjCHeaderDeclarations(const std::string &headerText, XAObjCHeaderDeclarations &declarations) {
    // Every collector reads this blanked copy, so commented-out or switched-off declarations are
    // not collected.
    const std::string text = withCommentsAndDisabledBlocksBlanked(headerText);
    collectInterfaces(text, declarations);
    collectProtocols(text, declarations.protocols);
    // Enumerations from the macros come before typed enumerations, so an entry from a macro wins
    // on a shared name.
    collectEnumerations(text, declarations.enumerations);
    collectTypedEnumerations(text, declarations.enumerations);
    collectBlockTypes(text, declarations.blockTypes);
    collectTypedefs(text, declarations.typedefs);
    collectFunctionResults(text, declarations.functionResults);
}
