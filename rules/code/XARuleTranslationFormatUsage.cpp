// The pattern [NSString stringWithFormat:NSLocalizedString(key, comment), arguments...]: every translation of the
// key must have format specifiers that fit the types of the arguments the call passes, and no more specifiers than
// arguments. The pass before the code reads the target's `.strings` tables once into the run's state; each call
// reads them from there.

#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XALocalizedStringLookups.h"
#include "codemodel/clang/XAMessageSends.h"
#include "codemodel/clang/XASymbolIdentity.h"
#include "codemodel/clang/XATypeQueries.h"
#include "core/XACollections.h"
#include "core/XAString.h"
#include "engine/XALocalizationRuleSupport.h"
#include "engine/XAResourceRuleSupport.h"
#include "engine/XARule.h"
#include "project/XABuildSettingValues.h"
#include "project/XAProjectTarget.h"

#include <map>
#include <memory>

namespace {

// Locale identifier -> key-value table, in the order read (development region first).
using LocaleTables = std::vector<std::pair<std::string, XADictionary>>;
// Table name -> its localisations.
using StringTables = std::map<std::string, LocaleTables>;

using Endings = std::vector<std::string>;

// Each base ending with each length modifier in front of it, base endings outermost.
Endings withModifiers(const Endings &modifiers, const Endings &bases) {
    // Example: modifiers {"ll", "q"} and bases {"i", "d"} give "lli", "qi", "lld", "qd", in that
    // order.
    Endings endings;
    for (const std::string &base : bases) {
        for (const std::string &modifier : modifiers) {
            endings.push_back(modifier + base);
        }
    }
    return endings;
}

// "c" and "C" appear in both the signed and the unsigned lists, so a character specifier is
// accepted for either signedness.
const Endings kSigned = {"i", "d", "D", "c", "C"};
const Endings kUnsigned = {"u", "U", "x", "X", "o", "O", "c", "C"};
const Endings kFloating = {"f", "F", "e", "E", "g", "G", "a", "A"};

// The conversion endings a format argument of the type may use; none for a type without a row (enumerations,
// records, BOOL, and typedefs, which libclang reports as elaborated types), which leaves the call unchecked.
std::optional<Endings> acceptedEndingsOfType(CXType type) {
    const std::string spelling = XATypeSpelling(type).value_or("");
    // The spelling is checked before the kind, so that these two typedefs get their "j" endings;
    // any other typedef falls through to the default case.
    if (spelling == "intmax_t") {
        return withModifiers({"j"}, kSigned);
    }
    if (spelling == "uintmax_t") {
        return withModifiers({"j"}, kUnsigned);
    }
    switch (type.kind) {
    case CXType_Char_S:
        return withModifiers({"hh"}, kSigned);
    case CXType_Short:
        return withModifiers({"h"}, kSigned);
    case CXType_Int:
        return kSigned;
    case CXType_Long:
        return withModifiers({"l"}, kSigned);
    case CXType_LongLong:
        // Both "ll" and "q" are accepted, so "%lld" and "%qd" both fit a long long.
        return withModifiers({"ll", "q"}, kSigned);
    case CXType_Char_U:
    case CXType_UChar:
        return withModifiers({"hh"}, kUnsigned);
    case CXType_UShort:
        return withModifiers({"h"}, kUnsigned);
    case CXType_UInt:
        return kUnsigned;
    case CXType_ULong:
        return withModifiers({"l"}, kUnsigned);
    case CXType_ULongLong:
        return withModifiers({"ll", "q"}, kUnsigned);
    case CXType_Float:
    // A float argument is promoted to double in a variadic call, so float and double accept the
    // same endings.
    case CXType_Double:
        return kFloating;
    case CXType_LongDouble:
        return withModifiers({"L"}, kFloating);
    default:
        break;
    }
    // Object types accept "%@", and also "%p" for printing the pointer.
    if (XAIsObjCRetainableTypeKind(type.kind)) {
        return Endings{"@", "p"};
    }
    if (XAIsPointerTypeKind(type.kind)) {
        // Only the exact spelling "char *" accepts "%s" and "%S"; a "const char *" argument
        // accepts only "%p".
        return spelling == "char *" ? Endings{"s", "S", "p"} : Endings{"p"};
    }
    // No row means the whole call goes unchecked, because formatArguments gives up on the first
    // such argument.
    return std::nullopt;
}

// The endings accepted for one argument, and its type spelling for the message.
struct FormatArgument {
    Endings acceptedEndings;
    std::string typeName;
};

// The arguments after the format, or none when one of them has a type the rule cannot check.
std::optional<std::vector<FormatArgument>> formatArguments(CXCursor message) {
    std::vector<FormatArgument> arguments;
    const unsigned count = XAChildCount(message);
    // Counting starts at child 2, which skips the two children that come before the first argument
    // after the format.
    for (unsigned i = 2; i < count; ++i) {
        const CXType type = XACursorType(XAChildAtIndex(message, i));
        std::optional<Endings> endings = acceptedEndingsOfType(type);
        // One argument with an unknown type abandons the whole list, so no argument of the call is
        // checked against a specifier.
        if (!endings) {
            return std::nullopt;
        }
        arguments.push_back({std::move(*endings), XATypeSpelling(type).value_or("")});
    }
    return arguments;
}

// The match is on the suffix: "%lld" ends with "lld", which a long long accepts, while "%d" for a
// long fails, because every long ending is "l" followed by a base.
bool endsWithAny(const std::string &specifier, const Endings &endings) {
    return std::any_of(endings.begin(), endings.end(),
                       [&](const std::string &ending) { return specifier.ends_with(ending); });
}

// What is wrong with the translation's specifiers for these arguments, as list-item texts.
std::vector<XAXMLString> formatProblems(const std::string &translation, const std::vector<FormatArgument> &arguments) {
    std::vector<XAXMLString> problems;
    // Specifier i is compared against argument i, in the order the helper returns the specifiers.
    const std::vector<std::string> specifiers = xa_formatSpecifiersInStringInLogicalOrder(translation, true);
    for (std::size_t i = 0; i < specifiers.size(); ++i) {
        const std::string &specifier = specifiers[i];
        // A specifier containing '*' is skipped entirely, so no problem is ever reported for it.
        if (specifier.find('*') != std::string::npos) {
            continue; // the width or precision takes an argument of its own
        }
        const XAXMLString ordinal = XAXMLString::text(xa_wordForIndexedPosition(i));
        // Extra specifiers are reported: with 2 arguments and 3 specifiers, the third is listed as
        // having no value. Extra arguments are not reported.
        if (i >= arguments.size()) {
            problems.push_back("No value is given for the " + ordinal + " format specifier <string>" +
                               XAXMLString::text(specifier) + "</string>");
        } else if (!endsWithAny(specifier, arguments[i].acceptedEndings)) {
            // The accepted forms are listed with a '%' added in front, such as "%ld".
            std::vector<XAXMLString> accepted;
            for (const std::string &ending : arguments[i].acceptedEndings) {
                accepted.push_back("<string>%" + XAXMLString::text(ending) + "</string>");
            }
            problems.push_back(
                "The " + ordinal + " format argument type is <codesymbol>" + XAXMLString::text(arguments[i].typeName) +
                "</codesymbol>, but the format specifier is <string>" + XAXMLString::text(specifier) +
                "</string> (the format specifier should be one of: " + XAXMLString::joined(accepted, ", ") + ")");
        }
    }
    return problems;
}

// The key includes the rule's short name, so the before-code pass and each cursor of this rule
// find the same tables.
std::string stateKey(const std::string &ruleShortName) { return "StringTables_" + ruleShortName; }

} // namespace

struct XARuleTranslationFormatUsage : XACursorRule<XARuleTranslationFormatUsage> {
    static XAXMLString ruleName() { return XAXMLString("Translation format usage"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("Warns when the types of format arguments used in code do not match the format specifiers "
                           "in translated versions of a localized string.");
    }
    static bool appliesToContext(XARuleContext &context) { return XAAppliesToLocalizedProject(context); }
    static std::string applicationConditionDescription() { return kXALocalizedProjectsCondition; }
    static std::vector<std::string> tags() { return {"Experimental", "Localization"}; }
    static std::vector<XARuleOptionGroup> optionGroups() {
        std::vector<XARuleOptionGroup> groups = XACursorRule<XARuleTranslationFormatUsage>::optionGroups();
        groups.push_back(XALocalizationRulesOptionGroup());
        return groups;
    }

    // Reads the tables once; later calls share them read-only.
    static XADiagnostics applyBeforeCodeWithContext(XARuleContext &context) {
        // Only the target's resource files that are strings files are read.
        std::vector<std::shared_ptr<XAProjectFile>> stringsFiles;
        for (const auto &file : context.projectTarget()->resourceFiles()) {
            if (file->isStringsFile()) {
                stringsFiles.push_back(file);
            }
        }
        auto tables = std::make_shared<StringTables>();
        // Files come development region first, which sets the locale order of each table; files
        // without a locale identifier are skipped.
        for (const auto &file : context.project()->resourceFilesSortedWithDevRegionFilesFirst(stringsFiles)) {
            if (!file->localeIdentifier()) {
                continue;
            }
            // A table that cannot be read yields no value and is left out of the tables.
            std::optional<XADictionary> table = XAReadStringsTableReportingErrors(*file, context);
            if (table) {
                storeTable(*tables, XAStringsTableNameOfFile(*file), *file->localeIdentifier(), std::move(*table));
            }
        }
        // The tables are stored as a pointer to const, so every cursor shares this one copy and
        // none can change it.
        context.stateStore().setObject(std::shared_ptr<const StringTables>(std::move(tables)),
                                       stateKey(ruleShortName()));
        return {};
    }

    static std::vector<int> cursorKinds() { return {CXCursor_ObjCMessageExpr}; }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &context, const XACompilationInfo &) {
        // Only the NSString message stringWithFormat: is checked.
        if (kind != CXCursor_ObjCMessageExpr || !XAMessageCallsMethod("NSString", "stringWithFormat:", false, cursor)) {
            return {};
        }
        const std::vector<XALocalizationKeyUsage> usages =
            XALocalizationKeyUsagesOfCursor(XAStripParensCastsAndUnexposed(XAMessageReceiver(cursor, 0)),
                                            stringsForOption(kXALocalizedStringRoutinesOption, context));
        // A format that is not a lookup through one of the configured localized-string routines is
        // not checked.
        if (usages.empty()) {
            return {};
        }
        const std::optional<std::vector<FormatArgument>> arguments = formatArguments(cursor);
        const auto tables = context.stateStore().copyOfObjectFromStateKey<std::shared_ptr<const StringTables>>(
            stateKey(ruleShortName()));
        // Nothing is reported when an argument type is unknown, or when the before-code pass
        // stored no tables or a null pointer.
        if (!arguments || !tables || !*tables) {
            return {};
        }
        XADiagnostics diagnostics;
        for (const XALocalizationKeyUsage &usage : usages) {
            // A key whose table was never read is skipped.
            const auto table = (*tables)->find(usage.table);
            if (table == (*tables)->end()) {
                continue;
            }
            // Each locale is checked separately, so a key that is wrong in two translations gives
            // two diagnostics.
            for (const auto &[localeIdentifier, translations] : table->second) {
                const XAValue *translation = translations.get(usage.key);
                // Missing, non-string or empty translations are skipped, since they have no
                // specifiers to compare.
                if (!translation || !translation->string() || translation->string()->empty()) {
                    continue;
                }
                const std::vector<XAXMLString> problems = formatProblems(*translation->string(), *arguments);
                if (!problems.empty()) {
                    diagnostics.push_back(mismatch(cursor, usage, localeIdentifier, *translation->string(), problems));
                }
            }
        }
        return diagnostics;
    }

private:
    // A later file of the same table and locale replaces an earlier one.
    static void storeTable(StringTables &tables, const std::string &tableName, const std::string &localeIdentifier,
                           XADictionary table) {
        // operator[] creates an empty locale list the first time a table name is seen.
        LocaleTables &localisations = tables[tableName];
        // The scan keeps the read order: a replaced locale keeps the place of its first file.
        for (auto &[identifier, existing] : localisations) {
            if (identifier == localeIdentifier) {
                existing = std::move(table);
                return;
            }
        }
        localisations.emplace_back(localeIdentifier, std::move(table));
    }

    static XADiagnostic mismatch(CXCursor message, const XALocalizationKeyUsage &usage,
                                 const std::string &localeIdentifier, const std::string &translation,
                                 const std::vector<XAXMLString> &problems) {
        XAXMLString info = "<p>The format specifiers in the " +
                           XAXMLString::text(XALanguageDisplayName(localeIdentifier)) +
                           " translation for key <string>" + XAXMLString::text(usage.key) + "</string> (<string>" +
                           XAXMLString::text(translation) + "</string>) do not match the usage here:</p><ul>";
        for (const XAXMLString &problem : problems) {
            info += "<li>" + problem + "</li>";
        }
        info += "</ul>";
        // The table and key, joined by a dot, are passed along with the diagnostic.
        return diagnosticWithCursor(message, info, usage.table + "." + usage.key, XADiagnosticImpactFunctionality,
                                    XADiagnosticSeverityWarning, XADiagnosticConfidenceLow);
    }
};

TESSARY_REGISTER_RULE(XARuleTranslationFormatUsage)
