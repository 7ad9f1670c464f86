#pragma once

// Rule descriptors made directly, for tests that need rules of given names, tags and options in a registry of their
// own, without a class per rule.

#include "engine/XARuleRegistry.h"
#include "engine/XARuleSupport.h"

#include <deque>
#include <string>
#include <vector>

struct XATestRuleDefinition {
    XATestRuleDefinition(std::string shortName, std::vector<std::string> tags = {},
                         std::vector<XARuleOption> options = {})
        : shortName(std::move(shortName)), tags(std::move(tags)), options(std::move(options)) {}

    std::string shortName;
    std::vector<std::string> tags; // "Experimental" makes the rule not public
    std::vector<XARuleOption> options;
    bool isCursorRule = true;
    // Markup of the test's own, so that tests can give the renderers what they need.
    std::string ruleName;        // the short name when empty
    std::string ruleDescription; // "Checks <short name>." when empty
};

// Keeps the descriptors and a registry of them; the descriptors live as long as this object.
class XATestRules {
public:
    explicit XATestRules(const std::vector<XATestRuleDefinition> &definitions) {
        for (const XATestRuleDefinition &definition : definitions) {
            XARuleDescriptor &rule = descriptors_.emplace_back();
            rule.className = "XARule" + definition.shortName;
            rule.shortName = definition.shortName;
            rule.ruleName = definition.ruleName.empty() ? XAXMLString::text(definition.shortName)
                                                        : XAXMLString::withStoredMarkup(definition.ruleName);
            rule.ruleDescription = definition.ruleDescription.empty()
                                       ? "Checks " + XAXMLString::text(definition.shortName) + "."
                                       : XAXMLString::withStoredMarkup(definition.ruleDescription);
            rule.tags = definition.tags;
            rule.isPublic =
                std::find(definition.tags.begin(), definition.tags.end(), "Experimental") == definition.tags.end();
            rule.isCursorRule = definition.isCursorRule;
            rule.options = definition.options;
            rule.optionGroups = {XARuleDefaultOptionGroup(rule.shortName, rule.ruleName, rule.options)};
            registry_.registerRule(rule);
        }
    }
    XATestRules(const XATestRules &) = delete;
    XATestRules &operator=(const XATestRules &) = delete;

    const XARuleRegistry &registry() const { return registry_; }
    const XARuleDescriptor &rule(const std::string &shortName) const { return *registry_.ruleWithShortName(shortName); }

private:
    std::deque<XARuleDescriptor> descriptors_;
    XARuleRegistry registry_;
};
