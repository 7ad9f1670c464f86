/*
 * Parses DTrace provider definitions and writes the C header of their probe macros.
 * XAReadDTraceProviders first blanks comments and preprocessor lines, then gives the text to an
 * XADTraceReader, which walks it with a single cursor. Provider declarations are parsed into
 * providers and probes, and anything else is skipped up to its semicolon. The first problem found
 * is kept with its line number and ends the read. XADTraceProviderHeader then emits the macros for
 * each provider and probe, named by XADTraceProbeMacroName, inside an include guard derived from
 * the header's name.
 */
#include "platform/devtools/xcodebuild/XADTraceProvider.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <utility>

namespace {

bool isNameStart(char character) { return std::isalpha(static_cast<unsigned char>(character)) || character == '_'; }

bool isNameCharacter(char character) { return std::isalnum(static_cast<unsigned char>(character)) || character == '_'; }

// The text with its comments and preprocessor lines (`#pragma D attributes ...`, `#include`) made blank, keeping
// every line break so that positions keep their lines.
std::string withoutCommentsAndDirectives(const std::string &text) {
    std::string result;
    result.reserve(text.size());
    bool lineStart = true;
    for (std::size_t position = 0; position < text.size();) {
        // A '#' counts as a directive only when just spaces or tabs come before it on its line.
        // The line is dropped up to its newline but not including it, so the next pass copies that
        // newline and starts a new line.
        const bool directive = lineStart && text[position] == '#';
        if (directive || text.compare(position, 2, "//") == 0) {
            position = std::min(text.find('\n', position), text.size());
        } else if (text.compare(position, 2, "/*") == 0) {
            const std::size_t end = std::min(text.find("*/", position + 2), text.size());
            const std::size_t lines =
                static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(position),
                                                    text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
            result += lines ? std::string(lines, '\n') : std::string(" ");
            position = std::min(end + 2, text.size());
        } else {
            const char character = text[position++];
            lineStart = character == '\n' || (lineStart && (character == ' ' || character == '\t'));
            result += character;
        }
    }
    return result;
}

// Reads providers from a definition's text without comments, declaration by declaration.
class XADTraceReader {
public:
    explicit XADTraceReader(std::string text) : text_(std::move(text)) {}

    std::optional<std::vector<XADTraceProvider>> read(std::string *error) {
        std::vector<XADTraceProvider> providers;
        while (skipBlanks()) {
            const std::size_t start = position_;
            // The first name of a declaration decides its kind. Anything other than "provider",
            // including text that starts with no name, is rewound and skipped as a whole
            // declaration.
            if (name() == "provider") {
                std::optional<XADTraceProvider> provider = readProvider();
                if (!provider) {
                    break;
                }
                providers.push_back(std::move(*provider));
            } else {
                position_ = start;
                if (!skipDeclaration()) {
                    break;
                }
            }
        }
        // An empty or comment-only text fails with no line number. A problem already noted takes
        // precedence over this one.
        if (problem_.empty() && providers.empty()) {
            problem_ = "it declares no provider";
        }
        if (!problem_.empty()) {
            if (error) {
                *error = problem_;
            }
            return std::nullopt;
        }
        return providers;
    }

private:
    // Moves past blanks; false at the end of the text.
    bool skipBlanks() {
        while (position_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[position_]))) {
            ++position_;
        }
        return position_ < text_.size();
    }

    bool skip(char expected) {
        // The blanks are passed even when the character does not match, so the cursor stays after
        // them.
        if (skipBlanks() && text_[position_] == expected) {
            ++position_;
            return true;
        }
        return false;
    }

    // The name at the position, moved past; empty when none starts there.
    std::string name() {
        skipBlanks();
        const std::size_t start = position_;
        if (position_ < text_.size() && isNameStart(text_[position_])) {
            while (position_ < text_.size() && isNameCharacter(text_[position_])) {
                ++position_;
            }
        }
        return text_.substr(start, position_ - start);
    }

    std::size_t lineAt(std::size_t position) const {
        // Because comments were blanked line for line, this count of newlines plus one matches the
        // line in the original file.
        return 1 + static_cast<std::size_t>(
                       std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(position), '\n'));
    }

    // Notes the first problem, at the line of `position`; always false, for returning.
    bool fail(std::size_t position, const std::string &what) {
        // Only the first problem is kept, so failures met while unwinding cannot replace the real
        // cause.
        if (problem_.empty()) {
            problem_ = "line " + std::to_string(lineAt(position)) + ": " + what;
        }
        return false;
    }

    // What the position shows, for a message: the word there, or its character, or the end.
    std::string shown() {
        if (!skipBlanks()) {
            return "the end of the file";
        }
        const std::size_t start = position_;
        // The cursor is read ahead and then rewound, so shown() leaves the cursor where it was.
        const std::string word = name();
        position_ = start;
        return "'" + (word.empty() ? std::string(1, text_[position_]) : word) + "'";
    }

    // A declaration that is no provider (a type, a translator, an inline constant): up to its ';' outside braces.
    bool skipDeclaration() {
        // In "typedef struct { int a; } t;" the inner ';' is at depth 1, so the skip stops only at
        // the final ';'.
        const std::size_t start = position_;
        int depth = 0;
        for (; position_ < text_.size(); ++position_) {
            const char character = text_[position_];
            if (character == '{') {
                ++depth;
            } else if (character == '}' && --depth < 0) {
                return fail(position_, "'}' without its '{'");
            } else if (character == ';' && depth == 0) {
                ++position_;
                return true;
            }
        }
        return fail(start, depth > 0 ? "a declaration whose '{' is not closed" : "a declaration without its ';'");
    }

    std::optional<XADTraceProvider> readProvider() {
        const std::size_t start = position_;
        XADTraceProvider provider;
        provider.name = name();
        if (provider.name.empty()) {
            fail(start, "a provider without a name");
            return std::nullopt;
        }
        if (!skip('{')) {
            fail(position_, "'{' expected after provider " + provider.name + ", found " + shown());
            return std::nullopt;
        }
        // Stray semicolons between probes are ignored, and any declaration other than a probe
        // fails.
        while (!skip('}')) {
            if (!skipBlanks()) {
                fail(start, "provider " + provider.name + " does not end: its '}' is missing");
                return std::nullopt;
            }
            if (skip(';')) {
                continue;
            }
            const std::size_t declaration = position_;
            if (name() != "probe") {
                // The cursor is rewound so that shown() reports the word that was found there.
                position_ = declaration;
                fail(declaration, "a probe expected in provider " + provider.name + ", found " + shown());
                return std::nullopt;
            }
            std::optional<XADTraceProbe> probe = readProbe();
            if (!probe) {
                return std::nullopt;
            }
            provider.probes.push_back(std::move(*probe));
        }
        skip(';'); // dtrace wants it; a header can be made without
        return provider;
    }

    std::optional<XADTraceProbe> readProbe() {
        XADTraceProbe probe;
        probe.name = name();
        if (probe.name.empty()) {
            fail(position_, "a probe without a name");
            return std::nullopt;
        }
        std::optional<std::string> arguments = parenthesized(probe.name);
        if (!arguments) {
            return std::nullopt;
        }
        // A translated list after ':' is checked for balance and then dropped; only the native
        // argument types are kept.
        if (skip(':') && !parenthesized(probe.name)) { // the arguments translated for D programs
            return std::nullopt;
        }
        if (!skip(';')) {
            fail(position_, "';' expected after probe " + probe.name + ", found " + shown());
            return std::nullopt;
        }
        if (!splitArguments(*arguments, probe)) {
            return std::nullopt;
        }
        return probe;
    }

    // The text between the parentheses at the position, moved past.
    std::optional<std::string> parenthesized(const std::string &probe) {
        // The scan stops at ';', '{' or '}' before the list closes, so an unbalanced list cannot
        // swallow the declarations that follow. On success the cursor is left just past ')'.
        if (!skip('(')) {
            fail(position_, "'(' expected after probe " + probe + ", found " + shown());
            return std::nullopt;
        }
        const std::size_t start = position_;
        // Depth starts at 1 for the '(' that skip already consumed.
        int depth = 1;
        for (; position_ < text_.size(); ++position_) {
            const char character = text_[position_];
            depth += character == '(' ? 1 : character == ')' ? -1 : 0;
            if (depth == 0) {
                return text_.substr(start, position_++ - start);
            }
            if (character == ';' || character == '{' || character == '}') {
                break;
            }
        }
        fail(start, "the arguments of probe " + probe + " do not end: ')' is missing");
        return std::nullopt;
    }

    // The argument types of a list, split at the commas outside parentheses and brackets.
    bool splitArguments(const std::string &list, XADTraceProbe &probe) {
        std::vector<std::string> arguments;
        std::string current;
        int depth = 0;
        // The appended comma flushes the last argument. Depth keeps commas inside parentheses or
        // brackets from splitting: "int, char *" gives two arguments, and "int (*)(int, int)"
        // gives one.
        for (const char character : list + ",") {
            depth += (character == '(' || character == '[') ? 1 : (character == ')' || character == ']') ? -1 : 0;
            if (character == ',' && depth == 0) {
                arguments.push_back(collapsedBlanks(current));
                current.clear();
            } else {
                current += character;
            }
        }
        // "()" and "(void)" each give a single empty or "void" entry, which means no arguments.
        // "(int, )" leaves an empty one and fails.
        if (arguments.size() == 1 && (arguments[0].empty() || arguments[0] == "void")) {
            return true;
        }
        if (std::find(arguments.begin(), arguments.end(), std::string()) != arguments.end()) {
            return fail(position_, "probe " + probe.name + " has an empty argument");
        }
        probe.arguments = std::move(arguments);
        return true;
    }

    // Runs of blanks become one space, and leading and trailing blanks are dropped: "  char   *  "
    // gives "char *".
    static std::string collapsedBlanks(const std::string &text) {
        std::string result;
        for (const char character : text) {
            if (!std::isspace(static_cast<unsigned char>(character))) {
                result += character;
            } else if (!result.empty() && result.back() != ' ') {
                result += ' ';
            }
        }
        if (!result.empty() && result.back() == ' ') {
            result.pop_back();
        }
        return result;
    }

    std::string text_;
    std::size_t position_ = 0;
    std::string problem_;
};

std::string asciiUppercased(std::string text) {
    for (char &character : text) {
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    }
    return text;
}

// The header's include guard, as dtrace makes it from the file name: "_XYZSIGNALPROVIDER_H".
std::string includeGuard(const std::string &headerName) {
    // Each letter or digit is uppercased, and any other character, such as '.', becomes '_'.
    std::string guard = "_";
    for (const char character : headerName) {
        guard += std::isalnum(static_cast<unsigned char>(character))
                     ? static_cast<char>(std::toupper(static_cast<unsigned char>(character)))
                     : '_';
    }
    return guard;
}

std::string probeMacros(const std::string &provider, const XADTraceProbe &probe) {
    const std::string macro = XADTraceProbeMacroName(provider, probe.name);
    std::string signature;
    std::string parameters;
    std::string uses;
    for (std::size_t index = 0; index < probe.arguments.size(); ++index) {
        const std::string separator = index ? ", " : "";
        const std::string parameter = "arg" + std::to_string(index);
        signature += separator + probe.arguments[index];
        parameters += separator + parameter;
        uses += " (void)(" + parameter + ");";
    }
    return "/* " + probe.name + "(" + signature + ") */\n#define\t" + macro + "(" + parameters + ") \\\ndo {" + uses +
           " } while (0)\n#define\t" + macro + "_ENABLED() (0)\n";
}

} // namespace

std::optional<std::vector<XADTraceProvider>> XAReadDTraceProviders(const std::string &text, std::string *error) {
    return XADTraceReader(withoutCommentsAndDirectives(text)).read(error);
}

std::string XADTraceProbeMacroName(const std::string &provider, const std::string &probe) {
    // The provider's name is only uppercased, so its underscores are kept as written.
    std::string macro = asciiUppercased(provider) + "_";
    // At a double underscore the second one is skipped, so "queue__drained" gives "QUEUE_DRAINED"
    // and "a___b" gives "A__B".
    for (std::size_t index = 0; index < probe.size(); ++index) {
        macro += asciiUppercased(probe.substr(index, 1));
        if (probe.compare(index, 2, "__") == 0) {
            ++index; // dtrace names the probe "a-b" for "a__b", and the macro A_B
        }
    }
    return macro;
}

std::string XADTraceProviderHeader(const std::vector<XADTraceProvider> &providers, const std::string &headerName) {
    const std::string guard = includeGuard(headerName);
    // The guard's #ifndef and #define come first, and the matching #endif is appended after the
    // last provider.
    std::string header = "/*\n * " + headerName +
                         ": the probes of its DTrace providers, generated like `dtrace -h`. The probes fire\n"
                         " * nothing: a probe's macro evaluates its arguments, and none is enabled.\n */\n\n#ifndef\t" +
                         guard + "\n#define\t" + guard + "\n";
    for (const XADTraceProvider &provider : providers) {
        header += "\n/* Provider " + provider.name + " */\n\n";
        for (const XADTraceProbe &probe : provider.probes) {
            header += probeMacros(provider.name, probe);
        }
    }
    return header + "\n#endif\t/* " + guard + " */\n";
}
