/*
 * Wraps ICU regular expressions compiled from UTF-8 patterns and runs them over UTF-8 text, with
 * each search made here bounded by XARegexMatchTimeLimit. matches, firstMatch and allMatches build
 * a matcher through matcherOver, which refuses a pattern already recorded as out of time, and step
 * it with advance, which turns an ICU time-out into a one-time warning and a failed match.
 * currentMatch converts ICU's native indexes into byte ranges and captured strings. The time
 * records are one process-wide table guarded by a mutex, with an atomic flag that lets lookups
 * skip the lock until the first time-out. The text-pattern helpers at the end share one bounded
 * cache of compiled expressions.
 */
#include "core/XARegex.h"

#include "core/XALog.h"
#include "core/XARegexTimeLimit.h"

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace {

// Turns an ICU compile error into a readable reason for XARegex::compile's message; a code without
// its own text falls back to ICU's own error name.
const char *describeCompileError(UErrorCode code) {
    switch (code) {
    case U_REGEX_RULE_SYNTAX:
        return "syntax error";
    case U_REGEX_BAD_ESCAPE_SEQUENCE:
        return "unrecognised backslash escape sequence";
    case U_REGEX_PROPERTY_SYNTAX:
        return "incorrect Unicode property";
    case U_REGEX_UNIMPLEMENTED:
        return "use of a regular-expression feature that is not implemented";
    case U_REGEX_MISMATCHED_PAREN:
        return "unbalanced parentheses";
    case U_REGEX_NUMBER_TOO_BIG:
        return "decimal number is too large";
    case U_REGEX_BAD_INTERVAL:
        return "error in a {min,max} interval";
    case U_REGEX_MAX_LT_MIN:
        return "in {min,max}, max is less than min";
    case U_REGEX_INVALID_BACK_REF:
        return "back-reference to a capture group that does not exist";
    case U_REGEX_INVALID_FLAG:
        return "invalid match mode flags";
    case U_REGEX_LOOK_BEHIND_LIMIT:
        return "look-behind must have a bounded maximum length";
    case U_REGEX_MISSING_CLOSE_BRACKET:
        return "missing closing bracket in a bracket expression";
    case U_REGEX_INVALID_RANGE:
        return "in a character range [x-y], x is greater than y";
    case U_REGEX_PATTERN_TOO_BIG:
        return "pattern is too large";
    case U_REGEX_INVALID_CAPTURE_GROUP_NAME:
        return "invalid capture group name";
    default:
        return u_errorName(code);
    }
}

// What is known of patterns that run out of matching time: where each came from, and which have run out.
struct XARegexTimeRecords {
    // Guards origins and outOfTime; anyOutOfTime is read without it.
    std::mutex mutex;
    // Pattern text to where it came from, filled by XARegisterRegexOrigin and read only when a
    // time-out is first reported.
    std::map<std::string, std::string, std::less<>> origins;
    // Patterns whose search has timed out. Nothing here removes an entry, so a pattern stays out
    // of use for the rest of the process; std::less<> lets XARegexRanOutOfTime look up a
    // string_view without building a string.
    std::set<std::string, std::less<>> outOfTime;
    std::atomic<bool> anyOutOfTime{false}; // spares every search the lock while no pattern has run out
};

// A function-local static, so the records are built on first use by whichever caller comes first.
XARegexTimeRecords &timeRecords() {
    static XARegexTimeRecords records;
    return records;
}

// The start of a text for a report: a path or a line, not a whole file.
std::string excerpt(std::string_view text) {
    constexpr std::size_t kMostBytes = 200;
    if (text.size() <= kMostBytes) {
        return std::string(text);
    }
    // Example: a 300-byte text is cut at byte 200, then moved back while that byte is a UTF-8
    // continuation byte (top bits 10), so a character straddling the limit is left out whole
    // before "..." is appended.
    std::size_t end = kMostBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end; // never cut a character in two
    }
    return std::string(text.substr(0, end)) + "...";
}

// The insert into outOfTime under the lock decides which of several concurrent time-outs of one
// pattern reports it; the origin is copied out while the lock is held and the log is written after
// it is released.
void reportRunningOutOfTime(const std::string &pattern, std::string_view text) {
    XARegexTimeRecords &records = timeRecords();
    std::string origin;
    {
        std::lock_guard lock(records.mutex);
        if (!records.outOfTime.insert(pattern).second) {
            return; // another search of the same pattern has reported it
        }
        // Set while the lock is still held, so a reader that sees it true and then takes the lock
        // finds the pattern in the set.
        records.anyOutOfTime = true;
        if (auto found = records.origins.find(pattern); found != records.origins.end()) {
            origin = " of " + found->second;
        }
    }
    XALog(XALogLevelWarning, "The regular expression '" + pattern + "'" + origin + " took too long to match '" +
                                 excerpt(text) +
                                 "' (it backtracks without end); it matches nothing for the rest of this run.");
}

// A matcher over `text` (already reset to it) with the time limit set, or null when ICU refuses or the pattern has run
// out of time before.
std::unique_ptr<icu::RegexMatcher> matcherOver(const icu::RegexPattern &pattern, const std::string &patternText,
                                               UText *text) {
    // Checked before any matcher is built, so a pattern out of time costs nothing on later
    // searches; a null UText means the text could not be wrapped.
    if (!text || XARegexRanOutOfTime(patternText)) {
        return nullptr;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(status));
    if (U_FAILURE(status) || !matcher) {
        return nullptr;
    }
    // Resetting to the UTF-8 UText makes the matcher's native indexes byte offsets into the text,
    // which currentMatch relies on. The limit is set on each new matcher, and a failure to set it
    // yields no matcher, so no search here runs unbounded.
    matcher->reset(text);
    matcher->setTimeLimit(XARegexMatchTimeLimit, status);
    return U_SUCCESS(status) ? std::move(matcher) : nullptr;
}

// Reads the current match of `matcher`; native indexes of a UTF-8 text are byte offsets.
XARegexMatch currentMatch(icu::RegexMatcher &matcher, std::string_view text) {
    XARegexMatch match;
    // Group 0 is the whole match, so the loop runs groupCount()+1 times and entry i of ranges and
    // groups is capture group i.
    const int32_t groupCount = matcher.groupCount();
    for (int32_t group = 0; group <= groupCount; ++group) {
        UErrorCode status = U_ZERO_ERROR;
        const int64_t start = matcher.start64(group, status);
        const int64_t end = matcher.end64(group, status);
        // A group that took no part in the match (ICU gives -1) or whose offsets fall outside the
        // text gets a default range and an empty optional, keeping both vectors aligned with group
        // numbers.
        if (U_FAILURE(status) || start < 0 || end < start || static_cast<uint64_t>(end) > text.size()) {
            match.ranges.emplace_back();
            match.groups.emplace_back();
            continue;
        }
        const XAStringRange range{static_cast<size_t>(start), static_cast<size_t>(end - start)};
        match.ranges.emplace_back(range);
        match.groups.emplace_back(std::string(text.substr(range.location, range.length)));
    }
    return match;
}

// Advances to the next match (or the one at the start, when anchored); a search that runs out of time is reported
// and finds nothing.
bool advance(icu::RegexMatcher &matcher, XAMatchingOptions options, const std::string &pattern, std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    // Anchored uses lookingAt, which must match at the start but need not cover the whole text;
    // otherwise find resumes after the previous match, which is what allMatches loops on.
    const bool found = options == XAMatchingOptions::Anchored ? matcher.lookingAt(status) : matcher.find(status);
    // A time-out makes the search fail; reporting it here is what puts the pattern out of use for
    // every later call.
    if (status == U_REGEX_TIME_OUT) {
        reportRunningOutOfTime(pattern, text);
    }
    return found && U_SUCCESS(status);
}

} // namespace

// Overwrites any earlier origin of the same pattern; only the origin present when the first
// time-out is reported appears in the warning.
void XARegisterRegexOrigin(std::string_view pattern, std::string origin) {
    XARegexTimeRecords &records = timeRecords();
    std::lock_guard lock(records.mutex);
    records.origins.insert_or_assign(std::string(pattern), std::move(origin));
}

// The atomic check spares every search the mutex until some pattern has timed out; after that each
// call takes the lock.
bool XARegexRanOutOfTime(std::string_view pattern) {
    XARegexTimeRecords &records = timeRecords();
    if (!records.anyOutOfTime) {
        return false;
    }
    std::lock_guard lock(records.mutex);
    return records.outOfTime.contains(pattern);
}

// Returns a reference to a static empty optional for an index past the last group, so callers get
// the same kind of reference in both cases.
const std::optional<std::string> &XARegexMatch::group(size_t index) const {
    static const std::optional<std::string> none;
    return index < groups.size() ? groups[index] : none;
}

XARegex::XARegex(std::string pattern, uint32_t flags, std::shared_ptr<const icu::RegexPattern> compiled)
    : pattern_(std::move(pattern)), flags_(flags), compiled_(std::move(compiled)) {}

// Patterns over INT32_MAX bytes are refused before ICU sees them, since ICU lengths are int32_t.
// The message names the pattern and, when ICU gives one, the offset where parsing failed, counted
// in ICU's UTF-16 units of the converted pattern.
std::optional<XARegex> XARegex::compile(std::string_view pattern, uint32_t flags, XAError *error) {
    UParseError parseError{};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> compiled;
    if (pattern.size() > static_cast<size_t>(INT32_MAX)) {
        status = U_REGEX_PATTERN_TOO_BIG;
    } else {
        compiled.reset(icu::RegexPattern::compile(XAUnicodeStringFromUTF8(pattern), flags, parseError, status));
    }
    if (U_FAILURE(status) || !compiled) {
        std::string reason = describeCompileError(status);
        // No parse ran for a too-big pattern, so its zero-initialised offset is left out of the
        // reason.
        if (parseError.offset >= 0 && status != U_REGEX_PATTERN_TOO_BIG) {
            reason += " at offset " + std::to_string(parseError.offset);
        }
        XASetError(error, "Invalid regular expression '" + std::string(pattern) + "': " + reason);
        return std::nullopt;
    }
    // The compiled pattern is shared, so copies of XARegex, such as those the cache hands out,
    // reuse one ICU pattern while each search builds its own matcher.
    return XARegex(std::string(pattern), flags, std::shared_ptr<const icu::RegexPattern>(std::move(compiled)));
}

// Builds a throwaway matcher because ICU reports the group count on a matcher; 0 when one cannot
// be made.
size_t XARegex::captureGroupCount() const {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->matcher(status));
    return U_SUCCESS(status) && matcher ? static_cast<size_t>(matcher->groupCount()) : 0;
}

// utext wraps text without copying and must outlive the matcher, which is why both are locals of
// the same call.
bool XARegex::matches(std::string_view text, XAMatchingOptions options) const {
    const XAUTF8UText utext(text);
    std::unique_ptr<icu::RegexMatcher> matcher = matcherOver(*compiled_, pattern_, utext.get());
    return matcher && advance(*matcher, options, pattern_, text);
}

std::optional<XARegexMatch> XARegex::firstMatch(std::string_view text, XAMatchingOptions options) const {
    const XAUTF8UText utext(text);
    std::unique_ptr<icu::RegexMatcher> matcher = matcherOver(*compiled_, pattern_, utext.get());
    if (!matcher || !advance(*matcher, options, pattern_, text)) {
        return std::nullopt;
    }
    return currentMatch(*matcher, text);
}

// Stops at the first failed search, so a time-out part-way returns the matches found before it.
std::vector<XARegexMatch> XARegex::allMatches(std::string_view text) const {
    std::vector<XARegexMatch> matches;
    const XAUTF8UText utext(text);
    std::unique_ptr<icu::RegexMatcher> matcher = matcherOver(*compiled_, pattern_, utext.get());
    while (matcher && advance(*matcher, XAMatchingOptions::None, pattern_, text)) {
        matches.push_back(currentMatch(*matcher, text));
    }
    return matches;
}

// Works on a UTF-16 copy rather than a UText and converts the result back to UTF-8; replacement
// syntax such as $1 is ICU's. The text comes back unchanged when no matcher can be made, the text
// is too long for ICU, the pattern is out of time, or replacing fails or times out.
std::string XARegex::replacingMatches(std::string_view text, std::string_view replacement) const {
    const icu::UnicodeString input = XAUnicodeStringFromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->matcher(input, status));
    if (U_FAILURE(status) || !matcher || text.size() > static_cast<size_t>(INT32_MAX) ||
        XARegexRanOutOfTime(pattern_)) {
        return std::string(text);
    }
    matcher->setTimeLimit(XARegexMatchTimeLimit, status);
    const icu::UnicodeString replaced = matcher->replaceAll(XAUnicodeStringFromUTF8(replacement), status);
    if (status == U_REGEX_TIME_OUT) {
        reportRunningOutOfTime(pattern_, text);
    }
    if (U_FAILURE(status)) {
        return std::string(text);
    }
    std::string result;
    replaced.toUTF8String(result);
    return result;
}

namespace {

// Compiled expressions of patterns given as text, shared by every thread. Invalid patterns are
// remembered too. The table is emptied when it grows large, which only costs recompilation.
std::optional<XARegex> cachedRegex(std::string_view pattern) {
    // Holds the lock across compilation, so one slow compile delays other lookups; the returned
    // optional is a copy sharing the compiled pattern.
    constexpr size_t maximumEntries = 512;
    static std::mutex mutex;
    static std::unordered_map<std::string, std::optional<XARegex>> cache;
    std::lock_guard<std::mutex> lock(mutex);
    std::string key(pattern);
    auto found = cache.find(key);
    if (found != cache.end()) {
        return found->second;
    }
    // Example: with 512 entries, the next new pattern clears the table and becomes its only entry;
    // a failed compile is stored as nullopt, so it is not retried.
    if (cache.size() >= maximumEntries) {
        cache.clear();
    }
    std::optional<XARegex> compiled = XARegex::compile(pattern);
    cache.emplace(std::move(key), compiled);
    return compiled;
}

} // namespace

// An invalid pattern gives false, the same as no match.
bool xa_matchesRegex(std::string_view s, std::string_view pattern, XAMatchingOptions options) {
    const std::optional<XARegex> regex = cachedRegex(pattern);
    return regex && regex->matches(s, options);
}

bool xa_matchesRegex(std::string_view s, std::string_view pattern) {
    return xa_matchesRegex(s, pattern, XAMatchingOptions::None);
}

bool xa_matchesAnchoredRegex(std::string_view s, std::string_view pattern) {
    return xa_matchesRegex(s, pattern, XAMatchingOptions::Anchored);
}

// An invalid pattern, no match, a group index past the last group and a group that took no part
// all give nullopt.
std::optional<std::string> xa_substringUsingRegex(std::string_view s, std::string_view pattern, size_t groupIndex) {
    const std::optional<XARegex> regex = cachedRegex(pattern);
    if (!regex) {
        return std::nullopt;
    }
    const std::optional<XARegexMatch> match = regex->firstMatch(s);
    return match ? match->group(groupIndex) : std::nullopt;
}

// Absent text never matches.
bool xa_matchesString(const XARegex &regex, const std::optional<std::string_view> &text, XAMatchingOptions options) {
    return text && regex.matches(*text, options);
}
