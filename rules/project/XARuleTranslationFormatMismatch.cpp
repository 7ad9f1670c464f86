// Translations whose format specifiers differ from the reference translation of the same key: a "%d" where the
// reference has "%@" reads the wrong argument, and the formatted string misbehaves or crashes in that language.

#include "engine/XAResourceRuleSupport.h"
#include "engine/XARule.h"
#include "project/XABuildSettingValues.h"
#include "project/XAProjectFile.h"

// Reports a translation when the format arguments read from its value differ from those read from
// its key's reference value; the check runs only on localized projects.
struct XARuleTranslationFormatMismatch : XAProjectRule<XARuleTranslationFormatMismatch> {
    static XAXMLString ruleName() { return XAXMLString("Translation format mismatch"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("Warns when different language translations for the same key contain mismatched format "
                           "specifiers.");
    }
    // The rule runs only where XAAppliesToLocalizedProject holds, and
    // applicationConditionDescription gives the shared text for that same condition.
    static bool appliesToContext(XARuleContext &context) { return XAAppliesToLocalizedProject(context); }
    static std::string applicationConditionDescription() { return kXALocalizedProjectsCondition; }
    static std::vector<std::string> tags() { return {"Recommended", "Localization"}; }

    // XAForEachTranslationBesideReference hands over each translation together with its key's
    // reference translation, and each mismatching pair adds one error to the list.
    static XADiagnostics applyWithContext(XARuleContext &context) {
        XADiagnostics diagnostics;
        // Translations are listed from both the target and the project, so if either is missing
        // the rule reports nothing.
        if (!context.project() || !context.projectTarget()) {
            return diagnostics;
        }
        XAForEachTranslationBesideReference(
            *context.projectTarget(), *context.project(),
            [&](const XATranslationGroup &group, const XATranslation &reference, const XATranslation &translation) {
                // A translation is a pair: the file it comes from and its string value.
                const auto &[referenceFile, referenceValue] = reference;
                const auto &[file, value] = translation;
                // Positional specifiers that a translation reorders or reads twice read the same arguments as the
                // reference's.
                if (xa_formatArgumentsInString(value) == xa_formatArgumentsInString(referenceValue)) {
                    return;
                }
                // The diagnostic is placed at the translated file, not at the reference, and
                // carries the key as well as the message.
                diagnostics.push_back(diagnosticWithFile(
                    file->pathOnDisk(), mismatchInfo(group.key, *file, value, *referenceFile, referenceValue),
                    group.key, XADiagnosticImpactFunctionality, XADiagnosticSeverityError,
                    XADiagnosticConfidenceMedium));
            });
        return diagnostics;
    }

private:
    // The message is a paragraph that names both regions and the key, then a list that shows the
    // translated value first and the reference value second, each escaped through
    // XAXMLString::text.
    static XAXMLString mismatchInfo(const std::string &key, const XAProjectFile &file, const std::string &value,
                                    const XAProjectFile &referenceFile, const std::string &referenceValue) {
        // Region names come from the two files, so the message names the two languages that were
        // compared.
        const XAXMLString region = XAXMLString::text(XATranslationRegionName(file));
        const XAXMLString referenceRegion = XAXMLString::text(XATranslationRegionName(referenceFile));
        return "<p>The " + region + " translation for " + XATranslationKeyMarkup(key) +
               " has different format specifiers than the " + referenceRegion + " translation.</p><ul><li>" + region +
               ": <string>" + XAXMLString::text(value) + "</string></li><li>" + referenceRegion + ": <string>" +
               XAXMLString::text(referenceValue) + "</string></li></ul>";
    }

};

TESSARY_REGISTER_RULE(XARuleTranslationFormatMismatch)
