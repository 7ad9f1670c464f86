// `.stringsdict` resources without a `.strings` file of the same name and language beside them: the platform reads
// the plural rules of a `.stringsdict` file only when the `.strings` file of that name is a resource too.

#include "core/XAPaths.h"
#include "engine/XAResourceRuleSupport.h"
#include "engine/XARule.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"

#include <algorithm>

struct XARuleStringsdictWithoutStrings : XAProjectRule<XARuleStringsdictWithoutStrings> {
    static XAXMLString ruleName() { return XAXMLString("Stringsdict file without matching string resource file"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("When a <code>.stringsdict</code> file is included as a resource, a <code>.strings</code> "
                           "file of the same name must be included too, even if it is empty: otherwise no "
                           "translations are read from the <code>.stringsdict</code> file.");
    }
    // The rule applies only to projects that the shared resource support counts as localized. The
    // condition text shown to users comes from the same place, so the two stay consistent.
    static bool appliesToContext(XARuleContext &context) { return XAAppliesToLocalizedProject(context); }
    static std::string applicationConditionDescription() { return kXALocalizedProjectsCondition; }
    static std::vector<std::string> tags() { return {"Recommended", "Localization"}; }
    static std::vector<XAExternalLink> externalLinks() {
        return {XAExternalLink::linkWithTitle(
            "Foundation Release Notes for OS X v10.9",
            "https://developer.apple.com/library/archive/releasenotes/Foundation/RN-FoundationOlderNotes/")};
    }

    static XADiagnostics applyWithContext(XARuleContext &context) {
        XADiagnostics diagnostics;
        if (!context.projectTarget()) {
            return diagnostics;
        }
        // Resource files are sorted once into two lists. The stringsdict test runs first, so a
        // file that passes it never also lands in the strings list.
        std::vector<std::shared_ptr<XAProjectFile>> stringsFiles;
        std::vector<std::shared_ptr<XAProjectFile>> stringsdictFiles;
        for (const std::shared_ptr<XAProjectFile> &file : context.projectTarget()->resourceFiles()) {
            if (file->isStringsDictFile()) {
                stringsdictFiles.push_back(file);
            } else if (file->isStringsFile()) {
                stringsFiles.push_back(file);
            }
        }
        // Each stringsdict file is matched against every strings file, so the work grows with the
        // product of the two counts.
        for (const std::shared_ptr<XAProjectFile> &stringsdict : stringsdictFiles) {
            // A match needs the same table name and the same locale identifier, with a missing
            // locale counting as the empty string. For example, "Localizable.stringsdict" with
            // locale "de" is matched by "Localizable.strings" with locale "de", but not by one
            // with locale "en" or one with no locale. Two unlocalized files with the same table
            // name do match.
            const bool matched = std::any_of(stringsFiles.begin(), stringsFiles.end(), [&](const auto &strings) {
                return tableName(*strings) == tableName(*stringsdict) &&
                       strings->localeIdentifier().value_or("") == stringsdict->localeIdentifier().value_or("");
            });
            if (!matched) {
                // The finding is placed at the stringsdict file's path and rated an error with
                // functionality impact. The message names the expected strings file, built from
                // the table name.
                diagnostics.push_back(diagnosticWithFile(stringsdict->pathOnDisk(),
                                                         "The corresponding string resource file <filename>" +
                                                             XAXMLString::text(tableName(*stringsdict)) +
                                                             ".strings</filename> was not found.",
                                                         std::nullopt, XADiagnosticImpactFunctionality,
                                                         XADiagnosticSeverityError, XADiagnosticConfidenceHigh));
            }
        }
        return diagnostics;
    }

private:
    // The file name without its extension, compared with its letter case.
    static std::string tableName(const XAProjectFile &file) {
        // For example, "Localizable.stringsdict" gives "Localizable". Because the comparison uses
        // ==, a "localizable.strings" file does not match it.
        return xa_stringByDeletingPathExtension(file.basename());
    }
};

TESSARY_REGISTER_RULE(XARuleStringsdictWithoutStrings)
