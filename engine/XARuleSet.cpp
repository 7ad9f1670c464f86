/*
 * Chooses the rules of a run from tags, names and exclusions against a registry, and lists the
 * names and tags of a configuration's selection that match nothing. Tag matching lowercases both
 * the requested tags and each rule's tags. Names go through the registry's short-name lookup,
 * while exclusions compare short names exactly. An unknown name is offered the closest public
 * short name, and only when it is a close match.
 */
#include "engine/XARuleSet.h"

#include "config/XAConfiguration.h"
#include "core/XAString.h"
#include "core/XAStringMatching.h"
#include "engine/XARuleTags.h"

#include <algorithm>

namespace {

std::string joined(const std::vector<std::string> &parts) {
    std::string text;
    for (const std::string &part : parts) {
        // The separator goes in only once text is non-empty, so {"A", "B"} gives "A, B" and an
        // empty list gives "".
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

bool hasAnyTag(const XARuleDescriptor &rule, const std::vector<std::string> &lowerTags) {
    // lowerTags must already be lowercased; each rule tag is lowercased per comparison, and an
    // empty lowerTags matches nothing.
    return std::any_of(rule.tags.begin(), rule.tags.end(), [&lowerTags](const std::string &tag) {
        return std::find(lowerTags.begin(), lowerTags.end(), xa_lowercased(tag)) != lowerTags.end();
    });
}

// "Did you mean 'NSLogUsed'?" for the closest public short name when it is close enough to be what was meant; empty
// otherwise, since an unrelated name only misleads.
std::string suggestionForUnknownRule(const std::string &name, const XARuleRegistry &registry) {
    // Candidates come ordered by distance, so the first one that passes the closeness test is the
    // closest acceptable one.
    for (const std::string &candidate : xa_stringsOrderedByMatchDistance(name, registry.allPublicRuleShortNames())) {
        if (xa_isCloseMatch(name, candidate)) {
            return "Did you mean '" + candidate + "'?";
        }
    }
    return "";
}

void reportUnknownRule(const std::string &name, const XARuleRegistry &registry, const XAProgressHandler &progress) {
    progress(XAProgressMessage(XAProgressMessageKindError, "Cannot find rule with name '" + name + "'. " +
                                                               suggestionForUnknownRule(name, registry)));
}

bool isKnownTag(const std::string &tag, const XARuleRegistry &registry) {
    const std::string lowerTag = xa_lowercased(tag);
    // A tag counts as known when a description exists for it or when any registry rule, public or
    // not, carries it in any letter case.
    return XARuleDescriptionForTag(tag) ||
           std::any_of(registry.allRules().begin(), registry.allRules().end(),
                       [&](const XARuleDescriptor *rule) { return hasAnyTag(*rule, {lowerTag}); });
}

} // namespace

XARuleSet XARuleSet::ruleSetWithRulesWithTags(const std::vector<std::string> &tags,
                                              const std::vector<std::string> &ruleShortNames,
                                              const std::vector<std::string> &excludedRuleShortNames,
                                              const XAProgressHandler &progress, const XARuleRegistry &registry) {
    XARuleSet set;
    // A linear search keeps a rule from being added twice when both a tag and a name select it.
    auto contains = [&set](const XARuleDescriptor *rule) {
        return std::find(set.rules_.begin(), set.rules_.end(), rule) != set.rules_.end();
    };
    std::vector<std::string> lowerTags;
    for (const std::string &tag : tags) {
        lowerTags.push_back(xa_lowercased(tag));
    }
    for (const XARuleDescriptor *rule : registry.allRules()) {
        if (rule->isPublic && !contains(rule) && hasAnyTag(*rule, lowerTags)) {
            set.rules_.push_back(rule);
        }
    }
    for (const std::string &name : ruleShortNames) {
        // Named rules may be non-public. Without a progress handler an unknown name is skipped
        // with no report.
        if (const XARuleDescriptor *rule = registry.ruleWithShortName(name)) {
            if (!contains(rule)) {
                set.rules_.push_back(rule);
            }
        } else if (progress) {
            reportUnknownRule(name, registry, progress);
        }
    }
    // Exclusion runs after both selections, so it also removes rules chosen by name. It compares
    // short names exactly, so "nslogused" excludes nothing.
    std::erase_if(set.rules_, [&excludedRuleShortNames](const XARuleDescriptor *rule) {
        return std::find(excludedRuleShortNames.begin(), excludedRuleShortNames.end(), rule->shortName) !=
               excludedRuleShortNames.end();
    });

    std::vector<std::string> shortNames;
    for (const XARuleDescriptor *rule : set.rules_) {
        shortNames.push_back(rule->shortName);
    }
    const std::string count = std::to_string(set.rules_.size());
    // The count is taken after exclusion. With tags {"Style"} and one remaining rule NSLogUsed
    // this gives "1 Rules tagged [Style]: NSLogUsed". Once any names are given, the tags are left
    // out of the name.
    set.givenName_ = ruleShortNames.empty() ? count + " Rules tagged [" + joined(tags) + "]: " + joined(shortNames)
                                            : count + " Rules: " + joined(shortNames);
    return set;
}

std::vector<XAUnknownRuleSelectionName> XARuleSet::unknownNamesInRuleSelection(const XAConfiguration &configuration,
                                                                               const XARuleRegistry &registry) {
    std::vector<XAUnknownRuleSelectionName> unknown;
    const auto checkRuleNames = [&](const char *option, const std::vector<std::string> &names, bool exactSpelling) {
        for (const std::string &name : names) {
            const XARuleDescriptor *rule = registry.ruleWithShortName(name);
            // The registry lookup can return a rule whose short name is spelt differently; for
            // exclusions that difference is reported, because such a name would never match.
            if (!rule || (exactSpelling && rule->shortName != name)) {
                const std::string suggestion = suggestionForUnknownRule(name, registry);
                unknown.push_back(
                    {option, "Unknown rule name: " + name + (suggestion.empty() ? "" : ". " + suggestion)});
            }
        }
    };
    // Results keep this order: rules, onlyRules, excludedRules, then tags.
    checkRuleNames(XAConfiguration::kRules, configuration.ruleShortNames(), false);
    checkRuleNames(XAConfiguration::kOnlyRules, configuration.ruleShortNamesToApplyOnly(), false);
    checkRuleNames(XAConfiguration::kExcludedRules, configuration.excludedRuleShortNames(), true);
    for (const std::string &tag : configuration.ruleTags()) {
        if (!isKnownTag(tag, registry)) {
            unknown.push_back({XAConfiguration::kRuleTags, "Unknown tag name: " + tag});
        }
    }
    return unknown;
}

std::string XARuleSet::name() const {
    // Sets built by ruleSetWithRulesWithTags always have a given name, so the joined fallback
    // serves only sets built otherwise.
    if (givenName_) {
        return *givenName_;
    }
    std::vector<std::string> shortNames;
    for (const XARuleDescriptor *rule : rules_) {
        shortNames.push_back(rule->shortName);
    }
    return joined(shortNames);
}

bool XARuleSet::requiresClang() const {
    // An empty set needs no clang.
    return std::any_of(rules_.begin(), rules_.end(), [](const XARuleDescriptor *rule) { return rule->isCursorRule; });
}
