/*
 * Parses conditional build-setting keys, matches `*` patterns and decides whether a key's
 * conditions hold in a context. XAParseBuildSettingKey takes the name before the first "[" and
 * hands each bracket group to parseConditionList, which appends to the key's conditions.
 * XABuildSettingConditionsHold then tests every condition with XAWildcardMatches against the
 * context value its parameter selects.
 */
#include "platform/devtools/buildsettings/XABuildSettingConditions.h"

#include "core/XAString.h"

#include <algorithm>

namespace {

// Splits a comma-separated "parameter=pattern" list, appending each condition. It returns false on
// the first part without "=" or with a blank parameter, so "" (from "KEY[]") and "sdk=a," both
// fail. Conditions appended before the failure remain in the vector.
bool parseConditionList(std::string_view text, std::vector<XABuildSettingCondition> &conditions) {
    std::size_t start = 0;
    // Using <= instead of < lets the empty part after a trailing comma be examined and rejected.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        std::string_view part = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) {
            return false;
        }
        std::string parameter = xa_trimmed(part.substr(0, equals));
        if (parameter.empty()) {
            return false;
        }
        // Only the parameter must be non-empty; a blank pattern is kept and matches only an empty
        // value.
        conditions.push_back({parameter, xa_trimmed(part.substr(equals + 1))});
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return true;
}

} // namespace

XABuildSettingKey XAParseBuildSettingKey(std::string_view keyText) {
    XABuildSettingKey key;
    std::size_t bracket = keyText.find('[');
    // With no "[" bracket is npos, so substr takes the whole text and the key has no conditions.
    key.name = xa_trimmed(keyText.substr(0, bracket));
    key.wellFormed = !key.name.empty();
    while (key.wellFormed && bracket != std::string_view::npos) {
        std::size_t close = keyText.find(']', bracket);
        if (close == std::string_view::npos ||
            !parseConditionList(keyText.substr(bracket + 1, close - bracket - 1), key.conditions)) {
            key.wellFormed = false;
            break;
        }
        // After a closing bracket only blanks or another group may follow: "KEY[sdk=a][arch=b]"
        // parses, while "KEY[sdk=a] x" is not well formed.
        std::string rest = xa_trimmed(keyText.substr(close + 1));
        if (rest.empty()) {
            break;
        }
        if (rest.front() != '[') {
            key.wellFormed = false;
            break;
        }
        // rest began with "[", so this finds the next group's opening bracket.
        bracket = keyText.find('[', close);
    }
    return key;
}

// Trace of "a*c" against "abcc": the "a" matches, and "*" records starAt 1 and matchedAt 1. "b"
// fails against "c", so the star absorbs "b" and "c" matches at t 2. At t 3 the pattern is used
// up, so the star absorbs one more and "c" matches the last character. The result is true.
bool XAWildcardMatches(std::string_view pattern, std::string_view text) {
    // Greedy matching with one back-tracking point, linear in practice and never exponential.
    std::size_t p = 0, t = 0;
    // starAt npos means no star has been seen yet; matchedAt is the text position from which the
    // latest star's match would restart.
    std::size_t starAt = std::string_view::npos, matchedAt = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            matchedAt = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (starAt != std::string_view::npos) {
            // Back-tracking retries the pattern after the star, with the star taking one more text
            // character.
            p = starAt + 1;
            t = ++matchedAt;
        } else {
            return false;
        }
    }
    // Trailing stars match nothing, so "abc*" matches "abc" and "*" matches "".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

bool XABuildSettingConditionsHold(const std::vector<XABuildSettingCondition> &conditions,
                                  const XABuildSettingConditionContext &context) {
    // std::all_of on an empty list is true, so a key without conditions always holds.
    return std::all_of(conditions.begin(), conditions.end(), [&context](const XABuildSettingCondition &condition) {
        if (condition.parameter == "sdk") {
            // With no SDK names in the context no sdk condition can hold.
            return std::any_of(context.sdkNames.begin(), context.sdkNames.end(),
                               [&](const std::string &name) { return XAWildcardMatches(condition.pattern, name); });
        }
        if (condition.parameter == "arch") {
            return XAWildcardMatches(condition.pattern, context.arch);
        }
        if (condition.parameter == "config") {
            return XAWildcardMatches(condition.pattern, context.configuration);
        }
        if (condition.parameter == "variant") {
            return XAWildcardMatches(condition.pattern, context.variant);
        }
        return false;
    });
}
