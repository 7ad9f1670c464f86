/*
 * Shared helpers for the localisation rules. The cursor helper turns the localized-string finder's
 * lookups into (key, table) usages. A rule stores these in the context's state store under a key
 * made from its short name, and reads them back under the same key. Table reading picks a
 * strings-file reader or a property-list reader by file kind, and reports any failure through the
 * context.
 */
#include "engine/XALocalizationRuleSupport.h"

#include "core/XAFileKind.h"

#include "codemodel/clang/XALocalizedStringLookups.h"
#include "core/XALocales.h"
#include "core/XAPaths.h"
#include "core/XAPropertyList.h"

XARuleOptionGroup XALocalizationRulesOptionGroup() {
    return XARuleOptionGroup::ruleOptionGroupWithName(
        "Options for localization rules", "_LocalizationRules",
        {XARuleOption::ruleOptionWithName(kXALocalizedStringRoutinesOption,
                                          "Functions used in place of NSLocalizedString",
                                          "The first argument is assumed to be the string key.",
                                          XAOptionValue::stringArray({}), XAOptionValueTypeStringArray)},
        true);
}

std::vector<XALocalizationKeyUsage> XALocalizationKeyUsagesOfCursor(CXCursor cursor,
                                                                    const std::vector<std::string> &routines) {
    std::vector<XALocalizationKeyUsage> usages;
    // No value from the finder means the cursor is no lookup, so the result is empty.
    const std::optional<XALocalizedStringLookups> lookups = findLocalizedStringCalls(routines, cursor);
    if (!lookups) {
        return usages;
    }
    for (const XALocalizedStringLookup &lookup : *lookups) {
        // A usage pairs a key with a table, so a lookup lacking either has nothing to record.
        if (lookup.key && lookup.table) {
            usages.push_back({*lookup.key, *lookup.table});
        }
    }
    return usages;
}

std::string XALocalizationKeyUsagesStateKey(const std::string &ruleShortName) {
    // Writers and readers must both derive the key here to meet. For example, rule "unusedKey"
    // gives "usedL10NKeys_unusedKey".
    return "usedL10NKeys_" + ruleShortName;
}

std::vector<XALocalizationKeyUsage> XARecordedLocalizationKeyUsages(const XARuleContext &context,
                                                                    const std::string &ruleShortName) {
    return context.stateStore()
        .copyOfStateList<XALocalizationKeyUsage>(XALocalizationKeyUsagesStateKey(ruleShortName))
        .value_or(std::vector<XALocalizationKeyUsage>{});
}

std::string XAStringsTableNameOfFile(const XAProjectFile &file) {
    return xa_stringByDeletingPathExtension(file.basename());
}

std::set<std::string> XATablesOfTargetResourcesWithExtension(const XAProjectTarget &target,
                                                             const std::string &extension) {
    std::set<std::string> tables;
    for (const std::shared_ptr<XAProjectFile> &file : target.resourceFiles()) {
        // The extension is compared exactly, case included. Localisations of one table collapse in
        // the set: "fr/Localizable.strings" and "de/Localizable.strings" both give "Localizable".
        if (xa_pathExtension(file->basename()) == extension) {
            tables.insert(XAStringsTableNameOfFile(*file));
        }
    }
    return tables;
}

namespace {

// A `.stringsdict` file is a property list; everything else is read as `.strings` text.
std::optional<XAValue> readStringsTable(const XAProjectFile &file, XAError *error) {
    if (!file.isStringsDictFile()) {
        return file.stringsFileDictionary(error);
    }
    // A `.stringsdict` file is read as a property list from disk, so without a disk path it fails
    // with its own error.
    if (!file.pathOnDisk()) {
        XASetError(error, "The strings file " + file.basename() + " has no path on disk");
        return std::nullopt;
    }
    return XAPropertyListFromFile(*file.pathOnDisk(), error, nullptr, XAFileKindStringsTable);
}

} // namespace

std::optional<XADictionary> XAReadStringsTableReportingErrors(const XAProjectFile &file, const XARuleContext &context) {
    XAError error;
    std::optional<XAValue> table = readStringsTable(file, &error);
    // A file that parses to something other than a dictionary, such as an array, goes down the
    // same reporting path as an unreadable one.
    if (table && !table->dictionary()) {
        table.reset();
        error = XAError("The file holds no dictionary");
    }
    if (!table) {
        // The log line of an error begins with "ERROR: " already.
        const std::string path = file.pathOnDisk().value_or(file.basename());
        context.reportUnreadableFile(path, "Cannot read strings file " + path + " : " + error.message);
        return std::nullopt;
    }
    return *table->dictionary();
}

std::string XALanguageDisplayName(const std::string &localeIdentifier) {
    // The name is given in the default ICU locale.
    return xa_displayNameForBundleLocaleIdentifier(icu::Locale::getDefault(), localeIdentifier);
}
