// Absolute paths in path-like build settings, in the project file and in the `.xcconfig` files its configurations are
// based on: such a path breaks as soon as the project moves to another computer.

#include "core/XAPaths.h"
#include "core/XARegex.h"
#include "core/XAString.h"
#include "engine/XADiagnosticPosition.h"
#include "engine/XARule.h"
#include "project/XAProject.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"

#include <algorithm>
#include <set>

namespace {

// Option keys; the same strings name the options in options() and are looked up again in
// shouldWarnAboutPath and allowedPathRegexes.
constexpr const char *kAllowSystemPaths = "allowSystemPaths";
constexpr const char *kAllowedPathRegexes = "allowedPathRegexes";

// Compiles each pattern in order, so the result's index matches the pattern's position in the
// list; every caller passes fixed literals.
std::vector<XARegex> compiledPatterns(std::initializer_list<const char *> patterns) {
    std::vector<XARegex> regexes;
    for (const char *pattern : patterns) {
        regexes.push_back(*XARegex::compile(pattern));
    }
    return regexes;
}

// Installation and runpath search paths name folders of the machine the product runs on, not of the developer's:
// /Developer/Library/Frameworks is where a test runner finds XCTest on a device.
const std::vector<XARegex> &neverCheckedSettingPatterns() {
    // Compiled once, on the first call, and shared by every later call. The second pattern drops
    // every name that starts with SYSTEM_, APPLE_INTERNAL_, DEVELOPER_ or USER_, so DEVELOPER_DIR
    // is never checked although it ends in _DIR.
    static const std::vector<XARegex> patterns =
        compiledPatterns({"^(INSTALL_PATH|LD_RUNPATH_SEARCH_PATHS)$", "^(SYSTEM|APPLE_INTERNAL|DEVELOPER|USER)_"});
    return patterns;
}

// A name is checked when it is one of the three exact names or ends in _DIR, _PATH or _PATHS.
// HEADER_SEARCH_PATHS qualifies through the suffix, but the never-checked patterns win over these.
const std::vector<XARegex> &checkedSettingPatterns() {
    static const std::vector<XARegex> patterns =
        compiledPatterns({"^(INFOPLIST_FILE|INFOPLIST_PREFIX_HEADER|GCC_PREFIX_HEADER)$", "_(DIR|PATH|PATHS)$"});
    return patterns;
}

// Paths under /tmp/ or /var/folders/ are never reported, whatever the options say;
// allowedPathRegexes puts these first.
const std::vector<XARegex> &alwaysAllowedPathPatterns() {
    static const std::vector<XARegex> patterns = compiledPatterns({"^/tmp/", "^/var/folders/"});
    return patterns;
}

// False for an empty list, so an empty allow list allows nothing.
bool anyMatches(const std::vector<XARegex> &regexes, const std::string &text) {
    return std::any_of(regexes.begin(), regexes.end(),
                       [&](const XARegex &regex) { return xa_matchesString(regex, text); });
}

// The words of a raw setting's value: an array's strings, or the string split as a command line.
std::vector<std::string> rawSettingWords(const XAValue &value) {
    // An array element that is not a string is skipped; a value that is neither array nor string
    // gives no words.
    std::vector<std::string> words;
    if (value.isArray()) {
        for (const XAValue &element : *value.array()) {
            if (element.isString()) {
                words.push_back(*element.string());
            }
        }
    } else if (value.isString()) {
        // Splitting as a command line lets one string hold several paths, each checked on its own.
        words = xa_argumentLineColumns(*value.string());
    }
    return words;
}

std::string withoutSurroundingDoubleQuotes(const std::string &word) {
    // Needs at least two characters, so a lone quote stays as it is, while a word of just two
    // quotes becomes empty and is then not absolute.
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') {
        return word.substr(1, word.size() - 2);
    }
    return word;
}

} // namespace

// A project rule: applyWithContext runs over the whole project rather than over source cursors.
struct XARuleAbsPathInBuildSetting : XAProjectRule<XARuleAbsPathInBuildSetting> {
    static XAXMLString ruleName() { return XAXMLString("Absolute path in build setting value"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("The project's build configurations should not contain absolute path references: such a "
                           "reference breaks as soon as the project is moved to another developer's computer.");
    }
    static std::vector<std::string> tags() { return {"Recommended", "Config"}; }
    // Both options default to allowing nothing beyond /tmp/ and /var/folders/; the regex option
    // has no default value.
    static std::vector<XARuleOption> options() {
        return {XARuleOption::ruleOptionWithName(kAllowSystemPaths, "Allow system paths",
                                                 "Do not warn about absolute references to system paths.",
                                                 XAOptionValue(false), XAOptionValueTypeBool),
                XARuleOption::ruleOptionWithName(kAllowedPathRegexes, "Regexes for allowed paths",
                                                 "Do not warn about absolute references to paths that match any of "
                                                 "these ICU regular expressions.",
                                                 std::nullopt, XAOptionValueTypeRegexArray)};
    }

    // Whether the path in the setting's value is to be reported.
    static bool shouldWarnAboutPath(const std::string &path, const std::string &buildSetting,
                                    const std::vector<XARegex> &whitelistPathRegexes, const XARuleContext &context) {
        // starts_with also catches conditional forms such as a name followed by a bracketed
        // condition, so every variant of the library search path setting is skipped.
        if (!xa_isAbsolutePath(path) || buildSetting.starts_with("LIBRARY_SEARCH_PATHS")) {
            return false;
        }
        // Header search paths may always name the system's headers.
        if (boolForOption(kAllowSystemPaths, context) || buildSetting.starts_with("HEADER_SEARCH_PATHS")) {
            // The system-path check runs when the option is on or, whatever the option, for header
            // search paths.
            XASystemPathContext systemPathContext;
            if (context.project()) {
                // Without a project the system-path test gets no project folder.
                systemPathContext.projectFolder = context.project()->projectDiskRootPath();
            }
            if (xa_isSystemPath(path, systemPathContext)) {
                return false;
            }
        }
        // A path that survives the other tests is reported unless it matches an allowed pattern;
        // for example /Users/me/lib in FOO_PATH is reported, /tmp/lib is not.
        return !anyMatches(whitelistPathRegexes, path);
    }

    static XAXMLString diagInfoWithKey(const std::string &key, const std::string &value,
                                       const std::optional<XAXMLString> &infoText) {
        // The second paragraph is added only for non-empty infoText; the configuration-file
        // diagnostics pass none.
        return "<p>The value of the build setting <code>" + XAXMLString::text(key) +
               "</code> contains the absolute path <filepath>" + XAXMLString::text(value) +
               "</filepath>. Make this path relative instead by using an appropriate build setting "
               "variable (e.g. <code>$(SRCROOT)</code>, <code>$(CONFIGURATION_BUILD_DIR)</code> or "
               "<code>$(SDKROOT)</code>).</p>" +
               (infoText && !infoText->xmlString().empty() ? "<p>" + *infoText + "</p>" : XAXMLString());
    }

    // The settings stored in the project file: no file, the configuration named in a second paragraph.
    static XADiagnostics diagsForGUIBuildSettings(const XADictionary &settings,
                                                  const std::set<std::string> &keysToCheck,
                                                  const std::vector<XARegex> &whitelistPathRegexes,
                                                  const XAXMLString &infoText, const XARuleContext &context) {
        XADiagnostics diagnostics;
        // Only keys in keysToCheck are looked at, so a setting of this configuration that the
        // checked target's resolved settings lack is skipped.
        for (const auto &[key, value] : settings) {
            if (!keysToCheck.count(key)) {
                continue;
            }
            for (const std::string &word : rawSettingWords(value)) {
                const std::string path = withoutSurroundingDoubleQuotes(word);
                if (shouldWarnAboutPath(path, key, whitelistPathRegexes, context)) {
                    // One diagnostic per offending word, with no file and the setting's key as the
                    // fourth argument.
                    diagnostics.push_back(diagnosticWithFile(std::nullopt, diagInfoWithKey(key, path, infoText), key,
                                                             XADiagnosticImpactMaintainability,
                                                             XADiagnosticSeverityError, XADiagnosticConfidenceMedium));
                }
            }
        }
        return diagnostics;
    }

    // The statements of a configuration file (and of the files it includes), each on its own line.
    static XADiagnostics diagsForXcconfigBuildSettingsInFile(const XAProjectFile &file,
                                                             const std::set<std::string> &keysToCheck,
                                                             const std::vector<XARegex> &whitelistPathRegexes,
                                                             const XARuleContext &context) {
        XADiagnostics diagnostics;
        // A file with no statements contributes nothing.
        for (const XCConfigFileStatement &statement :
             file.xcConfigFileStatements().value_or(std::vector<XCConfigFileStatement>{})) {
            // A statement with no value is skipped.
            if (!keysToCheck.count(statement.xcKey) || !statement.xcValue) {
                continue;
            }
            // Here each word is tested as split, without the quote stripping used for the project
            // file's settings.
            for (const std::string &word : xa_argumentLineColumns(*statement.xcValue)) {
                if (!shouldWarnAboutPath(word, statement.xcKey, whitelistPathRegexes, context)) {
                    continue;
                }
                // Locates the statement's line in its own file, which may be an included file
                // rather than the configuration file itself.
                const auto positions =
                    XADiagnosticPosition::startAndEndPositionsForLine(statement.xcLineNumber, statement.xcFilePath);
                // When the line cannot be located the diagnostic keeps the file but has no start
                // or end position.
                diagnostics.push_back(diagnosticWithFile(
                    statement.xcFilePath, positions ? std::optional(positions->first()) : std::nullopt,
                    positions ? std::optional(positions->second()) : std::nullopt, std::nullopt,
                    diagInfoWithKey(statement.xcKey, word, std::nullopt), statement.xcKey,
                    XADiagnosticImpactMaintainability, XADiagnosticSeverityError, XADiagnosticConfidenceMedium));
            }
        }
        return diagnostics;
    }

    static XADiagnostics applyWithContext(XARuleContext &context) {
        XADiagnostics diagnostics;
        // No project means no diagnostics, and settingNamesToCheck below relies on project() being
        // present.
        if (!context.project()) {
            return diagnostics;
        }
        // Names come from the checked target and configuration only, yet are applied to every
        // configuration below; with no checked target or configuration the set is empty and
        // nothing is reported.
        const std::set<std::string> keysToCheck = settingNamesToCheck(context);
        const std::vector<XARegex> allowedPaths = allowedPathRegexes(context);
        // Checks a configuration's own settings first, then the settings of the configuration file
        // it is based on, if any.
        const auto checkConfiguration = [&](const XAProjectBuildConfiguration &configuration,
                                            const XAXMLString &infoText) {
            append(diagnostics, diagsForGUIBuildSettings(configuration.buildSettings(), keysToCheck, allowedPaths,
                                                         infoText, context));
            if (const std::shared_ptr<XAProjectFile> configFile = configuration.configFile()) {
                append(diagnostics,
                       diagsForXcconfigBuildSettingsInFile(*configFile, keysToCheck, allowedPaths, context));
            }
        };
        // Project-level configurations come first, then each target's, so their diagnostics keep
        // that order.
        for (const auto &configuration : context.project()->buildConfigurations()) {
            checkConfiguration(*configuration, "Project build settings, build configuration <buildconfig>" +
                                                   XAXMLString::text(configuration->name()) + "</buildconfig>");
        }
        for (const auto &target : context.project()->targets()) {
            for (const auto &configuration : target->buildConfigurations()) {
                checkConfiguration(*configuration, "Target <target>" + XAXMLString::text(target->name()) +
                                                       "</target> build settings, build configuration <buildconfig>" +
                                                       XAXMLString::text(configuration->name()) + "</buildconfig>");
            }
        }
        return diagnostics;
    }

private:
    // Moves the found diagnostics onto the end of all, keeping their order.
    static void append(XADiagnostics &all, XADiagnostics found) {
        all.insert(all.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }

    // The path-like names among the resolved settings of the checked target and configuration.
    static std::set<std::string> settingNamesToCheck(const XARuleContext &context) {
        std::set<std::string> names;
        if (!context.projectTarget() || !context.projectBuildConfig()) {
            return names;
        }
        // The resolved settings merge all levels, so a name set at any level of the checked target
        // shows up here.
        const std::shared_ptr<const XABuildSettings> settings = context.project()->resolvedBuildSettingsForTarget(
            *context.projectTarget(), context.projectBuildConfig()->name());
        if (!settings) {
            return names;
        }
        // Only the names matter here; the resolved values are not examined.
        for (const auto &[name, value] : *settings) {
            if (!anyMatches(neverCheckedSettingPatterns(), name) && anyMatches(checkedSettingPatterns(), name)) {
                names.insert(name);
            }
        }
        return names;
    }

    static std::vector<XARegex> allowedPathRegexes(const XARuleContext &context) {
        // Starts from a copy of the always-allowed patterns, so configured regexes only add to
        // them.
        std::vector<XARegex> regexes = alwaysAllowedPathPatterns();
        const std::optional<XAOptionValue> configured = valueForOption(kAllowedPathRegexes, context);
        if (configured && configured->isArray()) {
            for (const XAOptionValue &element : *configured->array()) {
                // Elements that are not regexes are skipped.
                if (element.isRegex()) {
                    regexes.push_back(*element.regex());
                }
            }
        }
        return regexes;
    }
};

// Registers the rule type so that it can run like the other rules.
TESSARY_REGISTER_RULE(XARuleAbsPathInBuildSetting)
