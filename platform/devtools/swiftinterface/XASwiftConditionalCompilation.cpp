/*
 * Blanks the lines of Swift #if branches that a build would not compile, so a parser with no
 * notion of conditional compilation sees one consistent source.
 * XAResolveSwiftConditionalCompilation walks the text line by line, keeps a stack of open blocks,
 * and asks XAConditionReader to evaluate a condition only when its branch could still be kept.
 * forPlatform turns a platform name and a flag list into the conditions the reader tests. The
 * output keeps the input's length and every line break.
 */
#include "platform/devtools/swiftinterface/XASwiftConditionalCompilation.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace {

// A condition of a directive, read by recursive descent: || of && of ! of names, calls (os(iOS)) and parentheses.
class XAConditionReader {
public:
    XAConditionReader(std::string_view text, const XASwiftBuildConditions &conditions)
        : text_(text), conditions_(conditions) {}

    bool holds() {
        const bool value = disjunction();
        skipBlanks();
        // Any failure, or text left over after a whole condition, makes the condition hold, so a
        // branch is kept rather than lost: `A B` holds whatever A is.
        return failed_ || position_ < text_.size() ? true : value;
    }

private:
    void skipBlanks() {
        while (position_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[position_]))) {
            ++position_;
        }
    }

    bool take(std::string_view token) {
        skipBlanks();
        if (text_.substr(position_, token.size()) == token) {
            position_ += token.size();
            return true;
        }
        return false;
    }

    bool disjunction() {
        bool value = conjunction();
        while (take("||")) {
            // The operand is parsed before `value` is tested, so it is always consumed; with the
            // order swapped, short-circuiting would leave the operand unread, and the leftover
            // text would make the whole condition hold.
            value = conjunction() || value;
        }
        return value;
    }

    bool conjunction() {
        bool value = negation();
        while (take("&&")) {
            // Same order as in disjunction(), for the same reason.
            value = negation() && value;
        }
        return value;
    }

    bool negation() {
        if (take("!")) {
            // `!` binds to a single negation: `!!A` is A, and `!A && B` negates only A.
            return !negation();
        }
        if (take("(")) {
            const bool value = disjunction();
            // A missing `)` marks failure, which holds() turns into true.
            failed_ = failed_ || !take(")");
            return value;
        }
        return term();
    }

    bool term() {
        skipBlanks();
        const std::size_t start = position_;
        while (position_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[position_])) || text_[position_] == '_')) {
            ++position_;
        }
        const std::string name(text_.substr(start, position_ - start));
        // A name is made of letters, digits and underscores; none at all, as in `#if ||`, marks
        // failure.
        if (name.empty()) {
            failed_ = true;
            return true;
        }
        if (!take("(")) {
            // A bare name holds when it is `true`; any other name holds only when it is an active
            // flag.
            return name == "true" || conditions_.flags.contains(name);
        }
        const std::size_t close = text_.find(')', position_);
        if (close == std::string_view::npos) {
            failed_ = true;
            return true;
        }
        // The argument runs to the first `)` with its blanks removed: `os( iOS )` gives "iOS".
        std::string argument(text_.substr(position_, close - position_));
        std::erase_if(argument, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
        position_ = close + 1;
        if (name == "os") {
            // With os "iOS", `os(iOS)` holds and `os(macOS)` does not; an empty `os` makes every
            // os() test hold.
            return conditions_.os.empty() || argument == conditions_.os ||
                   (argument == "OSX" && conditions_.os == "macOS");
        }
        if (name == "targetEnvironment") {
            // Any other environment holds.
            return argument == "simulator"     ? conditions_.simulator
                   : argument == "macCatalyst" ? conditions_.macCatalyst
                                               : true;
        }
        return true; // canImport, swift, compiler, arch, hasFeature...: what the build cannot tell
    }

    std::string_view text_;
    const XASwiftBuildConditions &conditions_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

// One open #if block: whether the enclosing text is kept, whether a branch was taken, whether the current one is kept.
struct XAOpenBlock {
    bool outerKept;
    // Stays true once any branch has been kept, so every later #elseif or #else of the block is
    // dropped.
    bool taken;
    bool kept;
};

// The directive a line holds ("if", "elseif", "else", "endif") and where its condition starts; empty for none.
std::string_view directiveOf(std::string_view line, std::size_t &conditionStart) {
    const std::size_t start = line.find_first_not_of(" \t");
    // Only a `#` as the line's first non-blank counts, and only the four listed words are
    // directives: `#ifdef` reads as "ifdef" and is none.
    if (start == std::string_view::npos || line[start] != '#') {
        return {};
    }
    std::size_t end = start + 1;
    while (end < line.size() && std::isalpha(static_cast<unsigned char>(line[end]))) {
        ++end;
    }
    const std::string_view word = line.substr(start + 1, end - start - 1);
    conditionStart = end;
    return word == "if" || word == "elseif" || word == "else" || word == "endif" ? word : std::string_view();
}

} // namespace

XASwiftBuildConditions XASwiftBuildConditions::forPlatform(const std::string &platformName,
                                                           const std::string &activeConditions) {
    XASwiftBuildConditions conditions;
    const auto starts = [&](std::string_view prefix) { return platformName.starts_with(prefix); };
    // Matched by prefix, so a device and its simulator share an OS: "watchsimulator" gives watchOS
    // and "xros" gives visionOS, and any other name leaves `os` empty; macCatalyst is never set
    // here.
    conditions.os = starts("iphone")    ? "iOS"
                    : starts("macosx")  ? "macOS"
                    : starts("appletv") ? "tvOS"
                    : starts("watch")   ? "watchOS"
                    : starts("xr")      ? "visionOS"
                                        : "";
    conditions.simulator = platformName.ends_with("simulator");
    std::size_t position = 0;
    while ((position = activeConditions.find_first_not_of(" \t", position)) != std::string::npos) {
        // Words are split on spaces and tabs, so "DEBUG  BETA" gives DEBUG and BETA; the last word
        // has no separator after it, hence the cap at the size.
        const std::size_t end = std::min(activeConditions.find_first_of(" \t", position), activeConditions.size());
        conditions.flags.insert(activeConditions.substr(position, end - position));
        position = end;
    }
    return conditions;
}

std::string XAResolveSwiftConditionalCompilation(const std::string &text, const XASwiftBuildConditions &conditions) {
    std::string result = text;
    std::vector<XAOpenBlock> blocks;
    for (std::size_t lineStart = 0; lineStart < text.size();) {
        const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        const std::string_view line = std::string_view(text).substr(lineStart, lineEnd - lineStart);
        // This is read before the directive on this line changes the stack.
        const bool outerKept = blocks.empty() || blocks.back().kept;
        std::size_t conditionStart = 0;
        const std::string_view directive = directiveOf(line, conditionStart);
        // Called only where needed, so the conditions of blocks nested under a dropped branch are
        // never parsed.
        const auto condition = [&] { return XAConditionReader(line.substr(conditionStart), conditions).holds(); };
        if (directive == "if") {
            const bool holds = outerKept && condition();
            blocks.push_back({outerKept, holds, holds});
        } else if (!blocks.empty() && (directive == "elseif" || directive == "else")) {
            XAOpenBlock &block = blocks.back();
            // With os "iOS", `#if os(macOS)` keeps nothing and the following `#else` is kept; an
            // `#elseif` after a kept branch is dropped without its condition being read.
            block.kept = block.outerKept && !block.taken && (directive == "else" || condition());
            block.taken = block.taken || block.kept;
        } else if (!blocks.empty() && directive == "endif") {
            blocks.pop_back();
        }
        // Every directive line is blanked, and so is each line inside a dropped branch at any
        // depth; an #if never closed keeps blanking to the end of the text.
        if (!directive.empty() || !outerKept || (!blocks.empty() && !blocks.back().kept)) {
            for (std::size_t index = lineStart; index < lineEnd; ++index) {
                // Tabs and carriage returns are kept so columns and line endings stay; the loop
                // stops before the newline, so line breaks are never touched.
                result[index] = text[index] == '\t' || text[index] == '\r' ? text[index] : ' ';
            }
        }
        // This steps past the newline; on a last line without one it passes the size and ends the
        // loop.
        lineStart = lineEnd + 1;
    }
    return result;
}
