/*
 * Blanks the bodies of a Swift text's declaring keywords in one forward scan. At each func, init,
 * deinit, get, set, willSet or didSet that is not a member access or an attribute, it looks ahead
 * for the brace block the signature opens and overwrites what lies between the braces.
 * XABodyBlanker reads the untouched text_ and writes into its copy result_, so every search
 * decides by the original while positions in both agree. Comment and string skipping is shared by
 * the main scan and by the interpolation, signature and brace searches, so a brace or parenthesis
 * inside a literal never counts.
 */
#include "platform/devtools/swiftinterface/XASwiftFunctionBodies.h"

#include "project/XASwiftStringLiterals.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// Only ASCII letters, digits and the underscore count; any other byte ends a word.
bool isWordCharacter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_';
}

class XABodyBlanker {
public:
    // text_ only refers to the caller's string, which must outlive the blanker; result_ starts as
    // a full copy, so everything not blanked passes through unchanged.
    explicit XABodyBlanker(const std::string &text) : text_(text), result_(text) {}

    std::string blanked() {
        constexpr std::array<std::string_view, 7> kKeywords = {"func", "init",    "deinit", "get",
                                                               "set",  "willSet", "didSet"};
        // Once a body is blanked, the scan resumes past its closing brace, so keywords inside it
        // (nested functions, accessors of local variables) are not looked at; the outer blanking
        // already covers them.
        for (std::size_t position = 0; position < text_.size();) {
            // Comments and literals are passed over first, so a `func` inside a string or a
            // comment starts no search.
            if (const std::size_t skipped = endOfCommentOrString(position); skipped != position) {
                position = skipped;
                continue;
            }
            if (!isWordCharacter(text_[position])) {
                ++position;
                continue;
            }
            std::size_t end = position;
            while (end < text_.size() && isWordCharacter(text_[end])) {
                ++end;
            }
            const std::string_view word = std::string_view(text_).substr(position, end - position);
            // `Type.init(…)`, `#selector(…)` and `@objc` attributes name, they declare nothing.
            const bool member = position > 0 && (text_[position - 1] == '.' || text_[position - 1] == '#' ||
                                                 text_[position - 1] == '@' || text_[position - 1] == '$');
            position = end;
            if (member || std::find(kKeywords.begin(), kKeywords.end(), word) == kKeywords.end()) {
                continue;
            }
            // A keyword without a body leaves position just after the word, and the scan goes on.
            // The braces themselves stay and only their inside is blanked: in `get { 1 }` the
            // braces are at 4 and 8, so positions 5 to 7 are blanked and the grammar still sees an
            // empty body.
            if (const auto body = bodyAfter(end)) {
                blank(body->first + 1, body->second);
                position = body->second + 1;
            }
        }
        return std::move(result_);
    }

private:
    // Where the comment or string literal starting at `position` ends; `position` when none starts there.
    std::size_t endOfCommentOrString(std::size_t position) const {
        const std::string_view rest = std::string_view(text_).substr(position);
        if (rest.starts_with("//")) {
            // A line comment stops before its line break, which the scan then reads as an ordinary
            // character.
            const std::size_t lineEnd = text_.find('\n', position);
            return lineEnd == std::string::npos ? text_.size() : lineEnd;
        }
        if (rest.starts_with("/*")) {
            return XASwiftBlockCommentEnd(text_, position);
        }
        // Number signs open a raw string only when a quote follows them; otherwise (`#selector`,
        // `#if`) nothing starts here and the caller handles the `#` itself.
        std::size_t quote = position;
        while (quote < text_.size() && text_[quote] == '#') {
            ++quote;
        }
        if (quote >= text_.size() || text_[quote] != '"') {
            return position;
        }
        // The hash count is the distance from position to the quote. For `##"a\##(x)"##` it is 2,
        // the closer is `"##` and the escape is `\##`.
        return endOfString(quote, quote - position);
    }

    // A string literal opened at `quote` after `hashes` number signs (a raw string), one line or multi-line.
    std::size_t endOfString(std::size_t quote, std::size_t hashes) const {
        const bool multiLine = text_.compare(quote, 3, "\"\"\"") == 0;
        const std::string close = std::string(multiLine ? 3 : 1, '"') + std::string(hashes, '#');
        const std::string escape = "\\" + std::string(hashes, '#');
        for (std::size_t position = quote + (multiLine ? 3 : 1); position < text_.size();) {
            // In a raw string only a backslash followed by its hashes escapes; a plain backslash
            // is an ordinary character there.
            if (text_.compare(position, escape.size(), escape) == 0) {
                position += escape.size();
                if (position < text_.size() && text_[position] == '(') {
                    position = endOfInterpolation(position);
                } else {
                    ++position; // the escaped character
                }
            } else if (text_.compare(position, close.size(), close) == 0) {
                return position + close.size();
            } else if (!multiLine && text_[position] == '\n') {
                return position; // an unterminated literal ends with its line
            } else {
                ++position;
            }
        }
        // A literal still open at the end of the text takes the rest of it.
        return text_.size();
    }

    // `\( … )` inside a string: its parentheses balance, and it may hold strings of its own.
    std::size_t endOfInterpolation(std::size_t open) const {
        // It is called at the `(` of an interpolation, so depth becomes 1 at the first character
        // and the result is the position just past the balancing `)`. Literals inside are skipped
        // through endOfCommentOrString, which may come back here for their own interpolations.
        int depth = 0;
        for (std::size_t position = open; position < text_.size();) {
            if (const std::size_t skipped = endOfCommentOrString(position); skipped != position) {
                position = skipped;
                continue;
            }
            depth += text_[position] == '(' ? 1 : text_[position] == ')' ? -1 : 0;
            ++position;
            if (depth == 0) {
                return position;
            }
        }
        return text_.size();
    }

    // The braces of the body that follows a declaring keyword's signature at `position`: the first `{` outside
    // parentheses and brackets, unless the signature ends first (a `}` or `;`, or a line whose next line does not go on
    // with it: a requirement of a protocol, a function that @_silgen_name binds, `{ get set }`).
    std::optional<std::pair<std::size_t, std::size_t>> bodyAfter(std::size_t position) const {
        int nesting = 0;
        bool parametersSeen = false;
        while (position < text_.size()) {
            if (const std::size_t skipped = endOfCommentOrString(position); skipped != position) {
                position = skipped;
                continue;
            }
            const char character = text_[position];
            if (character == '(' || character == '[') {
                ++nesting;
            } else if (character == ')' || character == ']') {
                // parametersSeen turns true when a `)` closes back to the signature's own level,
                // that is, after the parameter list. Only then can a line break end the signature,
                // so a parameter list spread over several lines is followed to its end.
                parametersSeen = parametersSeen || (character == ')' && nesting == 1);
                if (--nesting < 0) {
                    return std::nullopt; // the word stood inside parentheses: `private(set)`, a parameter's label
                }
            } else if (nesting == 0 && character == '{') {
                return matchingBrace(position);
            } else if (nesting == 0 && (character == '}' || character == ';')) {
                return std::nullopt;
            } else if (nesting == 0 && character == '\n' && parametersSeen && !signatureGoesOnAfter(position)) {
                return std::nullopt;
            }
            ++position;
        }
        return std::nullopt;
    }

    bool signatureGoesOnAfter(std::size_t lineEnd) const {
        // Blank lines and indentation between the break and the next text are skipped; a signature
        // at the very end of the text does not go on.
        const std::size_t next = text_.find_first_not_of(" \t\r\n", lineEnd);
        if (next == std::string::npos) {
            return false;
        }
        constexpr std::array<std::string_view, 6> kContinuations = {"{", "->", "throws", "rethrows", "async", "where"};
        const std::string_view rest = std::string_view(text_).substr(next);
        return std::any_of(kContinuations.begin(), kContinuations.end(),
                           [&rest](std::string_view continuation) { return rest.starts_with(continuation); });
    }

    // Braces are counted from the opening one. The result is the opening and closing positions, or
    // nothing when the braces never balance, in which case the caller blanks nothing.
    std::optional<std::pair<std::size_t, std::size_t>> matchingBrace(std::size_t open) const {
        int depth = 0;
        for (std::size_t position = open; position < text_.size();) {
            if (const std::size_t skipped = endOfCommentOrString(position); skipped != position) {
                position = skipped;
                continue;
            }
            depth += text_[position] == '{' ? 1 : text_[position] == '}' ? -1 : 0;
            if (depth == 0) {
                return std::make_pair(open, position);
            }
            ++position;
        }
        return std::nullopt;
    }

    // Positions from start up to, but not including, end are blanked; carriage returns are kept
    // along with line feeds.
    void blank(std::size_t start, std::size_t end) {
        for (std::size_t position = start; position < end; ++position) {
            if (result_[position] != '\n' && result_[position] != '\r') {
                result_[position] = ' ';
            }
        }
    }

    const std::string &text_;
    std::string result_;
};

} // namespace

std::string XABlankSwiftFunctionBodies(const std::string &text) { return XABodyBlanker(text).blanked(); }
