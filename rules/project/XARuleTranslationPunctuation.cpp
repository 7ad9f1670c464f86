// Translations whose punctuation at the start or end differs from the reference translation of the same key: a
// label that ends in a colon in one language and not in another, a question without its question mark.

#include "engine/XAResourceRuleSupport.h"
#include "engine/XARule.h"
#include "project/XAProjectFile.h"

namespace {
// This names the option whose string holds the characters that count as border punctuation:
// options() declares it and stringForOption reads it.
constexpr const char *kPunctuationChars = "punctuationChars";
}

struct XARuleTranslationPunctuation : XAProjectRule<XARuleTranslationPunctuation> {
    static XAXMLString ruleName() { return XAXMLString("Translation border punctuation mismatch"); }
    static XAXMLString ruleDescription() {
        return XAXMLString(
            "Warns if the punctuation at the start or end of translation strings differs between languages.");
    }
    static bool appliesToContext(XARuleContext &context) { return XAAppliesToLocalizedProject(context); }
    static std::string applicationConditionDescription() { return kXALocalizedProjectsCondition; }
    static std::vector<std::string> tags() { return {"Recommended", "Localization"}; }
    // There is one string option, and its default holds the period, comma, colon, semicolon,
    // exclamation mark, question mark, ellipsis and ideographic full stop.
    static std::vector<XARuleOption> options() {
        return {XARuleOption::ruleOptionWithName(kPunctuationChars, "Punctuation characters that should match", "",
                                                 XAOptionValue(std::string(".,:;!?\u2026\u3002")),
                                                 XAOptionValueTypeString)};
    }

    // For each translation beside its key's reference, both strings are split into a leading and a
    // trailing punctuation part, and the translation is reported when either part differs from the
    // reference's.
    static XADiagnostics applyWithContext(XARuleContext &context) {
        XADiagnostics diagnostics;
        if (!context.project() || !context.projectTarget()) {
            return diagnostics;
        }
        // The set is read once before the loop, so every pair is checked against the same
        // characters; an option without a string value gives an empty set.
        const std::string punctuationChars = stringForOption(context);
        XAForEachTranslationBesideReference(
            *context.projectTarget(), *context.project(),
            [&](const XATranslationGroup &group, const XATranslation &reference, const XATranslation &translation) {
                const auto &[referenceFile, referenceValue] = reference;
                const auto &[file, value] = translation;
                // A file without a locale identifier is compared under an empty locale;
                // XABorderPunctuationEquals receives each side's locale together with its
                // punctuation.
                const std::string referenceLocale = referenceFile->localeIdentifier().value_or("");
                const std::string locale = file->localeIdentifier().value_or("");
                // XATranslationBorderPunctuation gives a (prefix, suffix) pair for each string,
                // and prefixes are compared with prefixes and suffixes with suffixes.
                const auto [referencePrefix, referenceSuffix] =
                    XATranslationBorderPunctuation(referenceValue, punctuationChars);
                const auto [prefix, suffix] = XATranslationBorderPunctuation(value, punctuationChars);
                const bool prefixesDiffer =
                    !XABorderPunctuationEquals(prefix, locale, referencePrefix, referenceLocale);
                const bool suffixesDiffer =
                    !XABorderPunctuationEquals(suffix, locale, referenceSuffix, referenceLocale);
                // When both borders match there is nothing to report for this translation.
                if (!prefixesDiffer && !suffixesDiffer) {
                    return;
                }
                // Only the borders that differ are passed on, each as (reference's,
                // translation's), so the sentence mentions just those.
                const XAXMLString info =
                    mismatchInfo(group.key, *file, value, *referenceFile, referenceValue,
                                 prefixesDiffer ? std::optional(std::pair(referencePrefix, prefix)) : std::nullopt,
                                 suffixesDiffer ? std::optional(std::pair(referenceSuffix, suffix)) : std::nullopt);
                // The translation's file gets a concern with high confidence, one diagnostic per
                // translation even when both borders differ.
                diagnostics.push_back(diagnosticWithFile(file->pathOnDisk(), info, group.key,
                                                         XADiagnosticImpactFunctionality, XADiagnosticSeverityConcern,
                                                         XADiagnosticConfidenceHigh));
            });
        return diagnostics;
    }

private:
    // This falls back to an empty string when the option has no value or when string() gives null
    // for it.
    static std::string stringForOption(const XARuleContext &context) {
        const std::optional<XAOptionValue> value = valueForOption(kPunctuationChars, context);
        const std::string *text = value ? value->string() : nullptr;
        return text ? *text : std::string();
    }

    // Wraps escaped text in the string markup that the messages use for literal values.
    static XAXMLString quoted(const std::string &text) { return "<string>" + XAXMLString::text(text) + "</string>"; }


    // The borders that differ are given as (reference's, translation's).
    using Borders = std::optional<std::pair<std::string, std::string>>;
    // Beginnings come before endings, with one clause for each that is set; the list that follows
    // shows the translation's value before the reference's.
    static XAXMLString mismatchInfo(const std::string &key, const XAProjectFile &file, const std::string &value,
                                    const XAProjectFile &referenceFile, const std::string &referenceValue,
                                    const Borders &beginnings, const Borders &endings) {
        const XAXMLString region = XAXMLString::text(XATranslationRegionName(file));
        const XAXMLString referenceRegion = XAXMLString::text(XATranslationRegionName(referenceFile));
        XAXMLString sentence = "The " + region + " translation for " + XATranslationKeyMarkup(key) +
                               " differs in border punctuation from the " + referenceRegion + " translation:";
        if (beginnings) {
            sentence += " The beginnings are " + quoted(beginnings->first) + " and " + quoted(beginnings->second) + ".";
        }
        if (endings) {
            sentence += " The endings are " + quoted(endings->first) + " and " + quoted(endings->second) + ".";
        }
        return "<p>" + sentence + "</p><ul><li>" + region + ": " + quoted(value) + "</li><li>" + referenceRegion +
               ": " + quoted(referenceValue) + "</li></ul>";
    }
};

TESSARY_REGISTER_RULE(XARuleTranslationPunctuation)
