/*
 * Pulls the fixed values of Swift string literals out of source text with a hand-written lexical
 * scan. The code scanner walks the text, skipping comments and number-sign directives, and hands
 * each opening quote, with its count of leading number signs, to the string reader. The string
 * reader decodes escapes and, on an interpolation, calls back into the code scanner, which returns
 * at the matching close parenthesis; this way literals nested in interpolations are collected too.
 * Only literals without interpolation keep a value. The target-level function merges the values of
 * every readable Swift file into a sorted set.
 */
#include "project/XASwiftStringLiterals.h"

#include "core/XAFileKind.h"
#include "core/XAString.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"

#include <unicode/unistr.h>

#include <cstdint>
#include <optional>

namespace {

// Holds a view of the text, which must outlive the scanner, and the values found. values() moves
// them out, so it gives them once per scanner.
class XASwiftLiteralScanner {
public:
    explicit XASwiftLiteralScanner(std::string_view text) : text_(text) {}

    std::vector<std::string> values() {
        scanCode(0, false);
        return std::move(values_);
    }

private:
    // Scans code from `position` to the end of the text, or, inside an interpolation, to the `)` that closes it;
    // returns where the scan stopped (just past that `)`).
    std::size_t scanCode(std::size_t position, bool interpolation) {
        // Counts parentheses opened in this run of code, so that inside an interpolation the `)`
        // of a nested call does not end it. In `\(f(x))` the first `)` brings depth back to 0 and
        // the second takes it to -1, ending the interpolation.
        int depth = 0;
        while (position < text_.size()) {
            const std::string_view rest = text_.substr(position);
            if (rest.starts_with("//")) {
                const std::size_t lineEnd = text_.find('\n', position);
                position = lineEnd == std::string_view::npos ? text_.size() : lineEnd;
            } else if (rest.starts_with("/*")) {
                position = XASwiftBlockCommentEnd(text_, position);
            } else if (const std::size_t quote = text_.find_first_not_of('#', position);
                       quote != std::string_view::npos && text_[quote] == '"') {
                // The literal starts after any number signs. For `##"a"##` the quote lies two past
                // position, so two signs are passed as the raw delimiter count.
                position = scanString(quote, quote - position);
            } else if (text_[position] == '#') {
                // Number signs not followed by a quote are skipped as one run, and the text after
                // them is scanned as code.
                position = quote == std::string_view::npos ? text_.size() : quote; // `#if`, `#selector`
            } else {
                // Any other character is stepped over. depth matters only inside an interpolation,
                // where an unbalanced `)` ends the scan.
                const char character = text_[position++];
                depth += character == '(' ? 1 : 0;
                if (character == ')' && interpolation && --depth < 0) {
                    return position;
                }
            }
        }
        // Reaching the end inside an interpolation returns the text's end, which also ends the
        // enclosing literal's scan without a value.
        return position;
    }

    // Where a source line of a multi-line literal starts in its value, and whether a line break (rather than a line
    // continuation, `\` at the end of the line) ends the line before.
    struct LineStart {
        std::size_t index;
        bool afterBreak;
    };

    // Reads the literal whose quote is at `quote` after `hashes` number signs; returns the position after it.
    std::size_t scanString(std::size_t quote, std::size_t hashes) {
        const bool multiLine = text_.compare(quote, 3, "\"\"\"") == 0;
        // A raw literal closes only on quotes followed by the same number of signs, and its
        // escapes need them too. With one sign the close is `"#` and an escape is `\#n`, so a
        // plain backslash is ordinary text.
        const std::string close = std::string(multiLine ? 3 : 1, '"') + std::string(hashes, '#');
        const std::string escape = "\\" + std::string(hashes, '#');
        std::string value;
        std::vector<LineStart> lineStarts;
        // Cleared by any interpolation. The literal's value is then dropped, but the scan still
        // runs on to its close.
        bool fixed = true;
        std::size_t position = quote + (multiLine ? 3 : 1);
        while (position < text_.size()) {
            if (text_.compare(position, escape.size(), escape) == 0) {
                position += escape.size();
                if (position < text_.size() && text_[position] == '(') {
                    fixed = false;
                    // The interpolated code is scanned for its own literals, and the string scan
                    // resumes just past its closing `)`.
                    position = scanCode(position + 1, true);
                } else if (multiLine && position < text_.size() && text_[position] == '\n') {
                    // A backslash before a line break joins the two lines: their start is recorded
                    // with afterBreak false, and no break is added to the value.
                    lineStarts.push_back({value.size(), false});
                    ++position;
                } else {
                    position = readEscape(position, value);
                }
            } else if (text_.compare(position, close.size(), close) == 0) {
                if (fixed) {
                    values_.push_back(multiLine ? withoutIndentation(value, lineStarts) : value);
                }
                return position + close.size();
            } else if (text_[position] == '\n') {
                if (!multiLine) {
                    // A single-line literal cut by a line break gives nothing, and the code scan
                    // resumes at the break.
                    return position; // an unterminated literal ends with its line
                }
                // The break is kept in the raw value and the next line's start is recorded after
                // it, so withoutIndentation can strip the break and the indentation again.
                value += text_[position++];
                lineStarts.push_back({value.size(), true});
            } else {
                value += text_[position++];
            }
        }
        // A literal never closed runs to the end of the text and gives no value.
        return text_.size();
    }

    // Decodes the escaped character at `position` (just after the backslash) into `value`.
    std::size_t readEscape(std::size_t position, std::string &value) const {
        // A backslash at the very end of the text adds nothing.
        if (position >= text_.size()) {
            return position;
        }
        const char character = text_[position];
        switch (character) {
        case '0':
            value += '\0';
            return position + 1;
        case 't':
            value += '\t';
            return position + 1;
        case 'n':
            value += '\n';
            return position + 1;
        case 'r':
            value += '\r';
            return position + 1;
        case 'u':
            return readUnicodeScalar(position + 1, value);
        default:
            // Any other escaped character stands for itself, which covers the backslash and both
            // quotes.
            value += character; // \\ \" \'
            return position + 1;
        }
    }

    // `\u{1F600}`: one to eight hexadecimal digits in braces.
    std::size_t readUnicodeScalar(std::size_t position, std::string &value) const {
        // If the brace or its closing brace is missing, the position after `u` is returned, and
        // what follows is read as plain text.
        const std::size_t closing = text_.find('}', position);
        if (position >= text_.size() || text_[position] != '{' || closing == std::string_view::npos) {
            return position;
        }
        const std::string digits(text_.substr(position + 1, closing - position - 1));
        // Digits that are empty, longer than eight or not hexadecimal give no character, but the
        // whole braced group is still skipped.
        if (!digits.empty() && digits.size() <= 8 &&
            digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
            const auto scalar = static_cast<UChar32>(std::stoul(digits, nullptr, 16));
            value += XAUTF8FromUnicodeString(icu::UnicodeString(scalar));
        }
        return closing + 1;
    }

    // A multi-line literal's text is the source lines between its delimiters' lines, each without the indentation of
    // the closing delimiter.
    static std::string withoutIndentation(const std::string &raw, const std::vector<LineStart> &lineStarts) {
        // A multi-line literal with no recorded line start (no break inside it) is returned as
        // read.
        if (lineStarts.empty()) {
            return raw;
        }
        // The last recorded start is the closing delimiter's line, whose text before the quotes is
        // the indentation to strip. The first start follows the opening delimiter's break, so the
        // text before it is dropped.
        const std::string indentation = raw.substr(lineStarts.back().index);
        std::string result;
        // Each line runs from its start to the next start, less the break character when a break
        // ends it. The last line is the indentation itself and is not emitted.
        for (std::size_t line = 0; line + 1 < lineStarts.size(); ++line) {
            const LineStart &next = lineStarts[line + 1];
            const std::size_t start = lineStarts[line].index;
            std::string_view text = std::string_view(raw).substr(start, next.index - start - (next.afterBreak ? 1 : 0));
            if (text.starts_with(indentation)) {
                text.remove_prefix(indentation.size());
            }
            result.append(text);
            // The break before the closing delimiter's line is left out. For lines `  a` and `  b`
            // closed by `  """`, the raw value is "\n  a\n  b\n  " and the result is "a\nb".
            if (next.afterBreak && line + 2 < lineStarts.size()) {
                result += '\n';
            }
        }
        return result;
    }

    std::string_view text_;
    std::vector<std::string> values_;
};

} // namespace

std::size_t XASwiftBlockCommentEnd(std::string_view text, std::size_t position) {
    int depth = 0;
    while (position < text.size()) {
        if (text.compare(position, 2, "/*") == 0) {
            ++depth;
            position += 2;
        } else if (text.compare(position, 2, "*/") == 0) {
            position += 2;
            if (--depth == 0) {
                return position;
            }
        } else {
            ++position;
        }
    }
    return text.size();
}

std::vector<std::string> XASwiftStringLiteralValues(std::string_view text) {
    return XASwiftLiteralScanner(text).values();
}

std::set<std::string> XASwiftStringLiteralValuesOfTarget(const XAProjectTarget &target) {
    std::set<std::string> values;
    for (const std::shared_ptr<XAProjectFile> &file : target.sourceFiles()) {
        // Only Swift files with a path on disk are read. The set removes duplicates across files
        // and sorts the values.
        if (!file->isSwiftSourceCodeFile() || !file->pathOnDisk()) {
            continue;
        }
        // A file whose text cannot be read is skipped without an error.
        if (const std::optional<std::string> text = XATextOfFile(*file->pathOnDisk(), nullptr, XAFileKindSourceFile)) {
            for (std::string &value : XASwiftStringLiteralValues(*text)) {
                values.insert(std::move(value));
            }
        }
    }
    return values;
}
