/*
 * Finds shared text between strings and ranks candidates by how closely they match a string. The
 * longest common substring is found over UTF-16 units with a table of common-suffix lengths, then
 * widened to whole user-perceived characters through ICU character boundaries. Alphanumeric
 * components are split on any code point that is not a letter, mark or number, and compared either
 * literally or case-folded. Ranking builds a four-part closeness for each candidate and
 * stable-sorts it in descending order, while a separate edit-distance check with a length-scaled
 * threshold decides whether two strings are close.
 */
#include "core/XAStringMatching.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <memory>
#include <unordered_set>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace {

// Whether each UTF-16 index of `text` (its length included) lies on a user-perceived character
// boundary.
std::vector<bool> characterBoundaries(const icu::UnicodeString &text) {
    // One slot for each index from 0 to the length inclusive, so the end of the text can be marked
    // as a boundary too.
    std::vector<bool> boundaries(static_cast<size_t>(text.length()) + 1, false);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Without an ICU iterator, each index that is not the low half of a surrogate pair counts as a
    // boundary, and so does the end, so combining sequences are not kept together.
    if (U_FAILURE(status) || !iterator) {
        for (int32_t i = 0; i <= text.length(); ++i) {
            boundaries[static_cast<size_t>(i)] = !U16_IS_TRAIL(text.charAt(i)) || i == text.length();
        }
        return boundaries;
    }
    iterator->setText(text);
    // The iterator starts at 0 and its last boundary is the text length, so both ends get marked.
    for (int32_t b = iterator->first(); b != icu::BreakIterator::DONE; b = iterator->next()) {
        boundaries[static_cast<size_t>(b)] = true;
    }
    return boundaries;
}

struct CommonSubstring {
    int32_t start = 0; // in the first string's UTF-16 units
    int32_t length = 0;
};

// Longest common substring of two UTF-16 texts over a table of common-suffix lengths, filled row by
// row over `a` and column by column over `b`. Only two rows are kept. Every entry that reaches the
// best length is a candidate; `widen` turns a candidate into the range actually taken, and a later
// candidate replaces the chosen one only when its range is strictly longer.
template <typename Widen>
std::optional<CommonSubstring> longestCommonSubstring(const icu::UnicodeString &a, const icu::UnicodeString &b,
                                                      Widen widen) {
    const int32_t n = a.length();
    const int32_t m = b.length();
    if (n == 0 || m == 0) {
        return std::nullopt;
    }
    std::vector<int32_t> previous(static_cast<size_t>(m) + 1, 0);
    std::vector<int32_t> current(static_cast<size_t>(m) + 1, 0);
    int32_t best = 0;
    std::optional<CommonSubstring> chosen;
    const char16_t *aUnits = a.getBuffer();
    const char16_t *bUnits = b.getBuffer();
    for (int32_t i = 0; i < n; ++i) {
        const char16_t unit = aUnits[i];
        for (int32_t j = 0; j < m; ++j) {
            // The entry is the length of the common suffix ending at a[i] and b[j]; previous[j]
            // holds the entry for a[i-1] and b[j-1]. For a="xab" and b="ab", i=2 and j=1 give
            // previous[1]+1 = 2.
            const int32_t entry = unit == bUnits[j] ? previous[static_cast<size_t>(j)] + 1 : 0;
            // current[0] is never written and stays 0, which acts as the column before b's first
            // unit.
            current[static_cast<size_t>(j) + 1] = entry;
            if (entry == 0 || entry < best) {
                continue;
            }
            // A strictly longer raw match drops every earlier candidate, even one whose widened
            // range was longer, so widened lengths are compared only among equal raw lengths.
            if (entry > best) {
                best = entry;
                chosen.reset();
            }
            // i is the inclusive end of the match, so i=2 and entry=2 give start 1, which is "ab"
            // in "xab".
            const CommonSubstring candidate = widen(CommonSubstring{i + 1 - entry, entry});
            if (!chosen || candidate.length > chosen->length) {
                chosen = candidate;
            }
        }
        // Stale values in the swapped-in row are harmless because every column from 1 to m is
        // rewritten in the next row.
        std::swap(previous, current);
    }
    return chosen;
}

// The candidate widened to whole user-perceived characters of `boundaries`' text.
CommonSubstring widened(CommonSubstring candidate, const std::vector<bool> &boundaries) {
    auto start = static_cast<size_t>(candidate.start);
    auto end = static_cast<size_t>(candidate.start + candidate.length);
    // Moves start back and end forward to the nearest boundaries. For "e", U+0301, "x", the
    // boundaries are [T,F,T,T], so {1,2} becomes {0,3}.
    while (start > 0 && !boundaries[start]) {
        --start;
    }
    while (end < boundaries.size() - 1 && !boundaries[end]) {
        ++end;
    }
    return {static_cast<int32_t>(start), static_cast<int32_t>(end - start)};
}

// UTF-16 length of the widened longest common substring, as xa_longestCommonSubstringWith gives it.
int32_t longestCommonSubstringLength(const icu::UnicodeString &a, const icu::UnicodeString &b) {
    std::vector<bool> boundaries;
    // When every unit is below U+0300 and none is CR, each unit is its own character, so widening
    // could change nothing and ICU is skipped.
    const bool allBoundaries = std::none_of(a.getBuffer(), a.getBuffer() + a.length(), [](char16_t unit) {
        // Below U+0300 only CR LF joins two code points into one character.
        return unit >= 0x300 || unit == u'\r';
    });
    if (!allBoundaries) {
        boundaries = characterBoundaries(a);
    }
    const std::optional<CommonSubstring> found = longestCommonSubstring(
        a, b, [&](CommonSubstring candidate) { return allBoundaries ? candidate : widened(candidate, boundaries); });
    // This is 0 when either text is empty or no unit is shared.
    return found ? found->length : 0;
}

bool isAlphanumeric(char32_t c) {
    // Letters, marks and numbers belong to a component; any other code point separates components.
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

std::vector<std::string_view> alphanumericComponents(std::string_view s) {
    std::vector<std::string_view> components;
    size_t start = 0;
    // i reaches s.size() exactly once, so the trailing component is pushed before the loop breaks.
    for (size_t i = 0; i <= s.size();) {
        const XAUTF8Char ch = XADecodeUTF8(s, i);
        // An invalid sequence also separates, so "ab-cd" gives "ab" and "cd".
        if (i == s.size() || !ch.valid || !isAlphanumeric(ch.codePoint)) {
            if (i > start) {
                components.push_back(s.substr(start, i - start));
            }
            if (i == s.size()) {
                break;
            }
            // The next component starts past the separator's decoded length.
            start = i + ch.length;
        }
        i += ch.length;
    }
    return components;
}

std::string caseFolded(std::string_view s) {
    icu::UnicodeString u = XAUnicodeStringFromUTF8(s);
    return XAUTF8FromUnicodeString(u.foldCase(U_FOLD_CASE_DEFAULT));
}

std::string lowerCased(std::string_view s) {
    icu::UnicodeString u = XAUnicodeStringFromUTF8(s);
    // The root locale keeps lowercasing free of language-specific rules.
    return XAUTF8FromUnicodeString(u.toLower(icu::Locale::getRoot()));
}

} // namespace

std::optional<std::string> xa_longestCommonSubstringWith(std::string_view s, std::string_view other) {
    const icu::UnicodeString a = XAUnicodeStringFromUTF8(s);
    const icu::UnicodeString b = XAUnicodeStringFromUTF8(other);
    // Empty input gives nullopt, as does a pair of strings with no unit in common.
    if (a.isEmpty() || b.isEmpty()) {
        return std::nullopt;
    }
    // The widened range is taken from a, so the result is always a substring of s. It may include
    // a combining mark that other lacks.
    const std::vector<bool> boundaries = characterBoundaries(a);
    const std::optional<CommonSubstring> found =
        longestCommonSubstring(a, b, [&](CommonSubstring candidate) { return widened(candidate, boundaries); });
    if (!found) {
        return std::nullopt;
    }
    return XAUTF8FromUnicodeString(a.tempSubString(found->start, found->length));
}

std::vector<std::string> xa_matchingAlphanumericComponentsWithString(std::string_view s, std::string_view other,
                                                                     XAStringComparison comparison) {
    const bool caseInsensitive = comparison == XAStringComparison::CaseInsensitive;
    // The set drops duplicates from other, while each occurrence in s is tested and kept in s's
    // order and spelling.
    std::unordered_set<std::string> others;
    for (std::string_view component : alphanumericComponents(other)) {
        others.insert(caseInsensitive ? caseFolded(component) : std::string(component));
    }
    std::vector<std::string> matching;
    for (std::string_view component : alphanumericComponents(s)) {
        if (others.count(caseInsensitive ? caseFolded(component) : std::string(component))) {
            matching.emplace_back(component);
        }
    }
    return matching;
}

std::vector<std::string> xa_stringsOrderedByMatchDistance(std::string_view s,
                                                          const std::vector<std::string> &candidates) {
    using Closeness = std::array<size_t, 4>;
    const icu::UnicodeString receiver = XAUnicodeStringFromUTF8(s);
    // The receiver is lowercased once, outside the loop.
    const icu::UnicodeString lowerReceiver = XAUnicodeStringFromUTF8(lowerCased(s));
    std::vector<Closeness> closeness;
    closeness.reserve(candidates.size());
    for (const std::string &candidate : candidates) {
        // The fields are ordered by priority: literal component matches, case-insensitive
        // component matches, raw common-substring length, then lowercased common-substring length.
        // std::array compares them lexicographically.
        closeness.push_back({
            xa_matchingAlphanumericComponentsWithString(candidate, s, XAStringComparison::Literal).size(),
            xa_matchingAlphanumericComponentsWithString(candidate, s, XAStringComparison::CaseInsensitive).size(),
            static_cast<size_t>(longestCommonSubstringLength(XAUnicodeStringFromUTF8(candidate), receiver)),
            static_cast<size_t>(
                longestCommonSubstringLength(XAUnicodeStringFromUTF8(lowerCased(candidate)), lowerReceiver)),
        });
    }
    std::vector<size_t> order(candidates.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // The > comparison sorts in descending order, and stable_sort keeps equal closeness in input
    // order.
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return closeness[x] > closeness[y]; });
    std::vector<std::string> ordered;
    ordered.reserve(order.size());
    for (size_t i : order) {
        ordered.push_back(candidates[i]);
    }
    return ordered;
}

std::optional<std::string> xa_closestMatchInArray(std::string_view s, const std::vector<std::string> &candidates) {
    if (candidates.empty()) {
        return std::nullopt;
    }
    // The first candidate among those tied for best closeness is returned.
    return xa_stringsOrderedByMatchDistance(s, candidates).front();
}

bool xa_isCloseMatch(std::string_view s, std::string_view candidate) {
    // Only ASCII letters are lowercased before the comparison.
    const std::string a = xa_asciiLowercased(s);
    const std::string b = xa_asciiLowercased(candidate);
    // Optimal string alignment distance, row by row.
    std::vector<std::vector<std::size_t>> distance(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        for (std::size_t j = 0; j <= b.size(); ++j) {
            if (i == 0 || j == 0) {
                // When one prefix is empty, the distance is the other prefix's length.
                distance[i][j] = i + j;
                continue;
            }
            const std::size_t replace = distance[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            distance[i][j] = std::min({distance[i - 1][j] + 1, distance[i][j - 1] + 1, replace});
            // An adjacent swap counts as one edit, so "teh" and "the" are at distance 1.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                distance[i][j] = std::min(distance[i][j], distance[i - 2][j - 2] + 1);
            }
        }
    }
    // The allowed distance is a third of the shorter length, but at least 1: two 8-character
    // strings allow 2, and lengths 4 and 5 allow 1.
    const std::size_t allowed = std::max<std::size_t>(1, std::min(a.size(), b.size()) / 3);
    return distance[a.size()][b.size()] <= allowed;
}
