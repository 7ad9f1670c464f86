/*
 * Builds rule options, which carry only names, texts, default, type and allowed values, and finds
 * an option in a group by its long name.
 */
#include "config/XARuleOption.h"

XARuleOption XARuleOption::ruleOptionWithName(std::string name, std::string description,
                                              std::optional<std::string> info,
                                              std::optional<XAOptionValue> defaultValue, XAOptionValueType valueType,
                                              std::vector<XAOptionValue> allowedValues) {
    // Domain 0 sets none of the command-line, GUI or configuration-file bits.
    return XARuleOption(std::nullopt, std::move(name), std::move(description), std::move(info), std::move(defaultValue),
                        valueType, 0, true, {}, std::move(allowedValues));
}

// Linear search returning the first match; the pointer is good only while `options` is unchanged.
const XARuleOption *XARuleOptionGroup::optionWithLongName(std::string_view longName) const {
    for (const XARuleOption &option : options) {
        if (option.longName() == longName) {
            return &option;
        }
    }
    return nullptr;
}
