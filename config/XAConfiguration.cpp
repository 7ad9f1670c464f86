/*
 * Holds the option values of one check and derives every setting the checker reads from them. The
 * application option table is built once by makeAppOptions and read through appOptions. The rule
 * option groups come from a process-wide provider function installed with
 * setRuleOptionGroupsProvider. Construction and the reset methods fill mainOptions_ and
 * ruleOptions_ with defaults, and setValue and the apply methods lay values over them. The derived
 * getters read through valueOfOptionWithName, which falls back to the table's default for a name
 * that is not stored. isFileExcluded joins the three file-exclusion options into one test per
 * file.
 */
#include "config/XAConfiguration.h"

#include "core/XAAppVersion.h"
#include "core/XAControlCharacterEscaping.h"
#include "core/XAPaths.h"
#include "core/XAProcessInfo.h"
#include "core/XAString.h"

#include <algorithm>
#include <utility>

namespace {

// Domains are bit flags, so these masks are their unions. Options marked kCommandLineAndFile are
// absent from the GUI, while the config file option further down is command-line only.
constexpr XAOptionDomain kCommandLineAndFile = XAOptionDomainCommandLine | XAOptionDomainConfigFile;
constexpr XAOptionDomain kEverywhere = XAOptionDomainCommandLine | XAOptionDomainGUI | XAOptionDomainConfigFile;

// A value in the dump, which shows one option a line: values come from the project's configuration files.
std::string shownValue(const XAConfigurationOption &option, const XAOptionValue &value) {
    // The option decides how its value reads as text, and the control characters are escaped
    // afterwards. This keeps every dump entry on one line even when a string holds a newline.
    return xa_stringByEscapingControlCharacters(option.displayFormatForValue(value));
}

// A function-local static is built on first use and is shared by every configuration. It stays an
// empty std::function until setRuleOptionGroupsProvider assigns one, and ruleOptionGroups tests
// for that.
XAConfiguration::RuleOptionGroupsProvider &ruleOptionGroupsProvider() {
    static XAConfiguration::RuleOptionGroupsProvider provider;
    return provider;
}

// Every application option is marked for the "check" command except verbose, whose command list
// stays empty. The remaining arguments are passed through to XAConfigurationOption in its own
// parameter order.
XAConfigurationOption appOption(std::optional<std::string> shortName, std::string longName, XAOptionValueType type,
                                XAOptionDomain domain, std::optional<XAOptionValue> defaultValue,
                                std::string description, std::optional<std::string> info = std::nullopt,
                                std::vector<XAOptionValue> allowedValues = {}) {
    std::vector<std::string> commands;
    if (longName != XAConfiguration::kVerbose) {
        commands.push_back("check");
    }
    return XAConfigurationOption(std::move(shortName), std::move(longName), std::move(description), std::move(info),
                                 std::move(defaultValue), type, domain, true, std::move(commands),
                                 std::move(allowedValues));
}

// The order of push_back calls here is the table order that appOptions,
// resetAndFillInDefaultsToMainOptions and dump all follow. A new option is appended by adding
// another push_back.
std::vector<XAConfigurationOption> makeAppOptions() {
    using C = XAConfiguration;
    const std::string app = XAApplicationName;
    // A default of `null` is present but null, and setValue skips it, so such options start
    // unstored. Workspace and scheme pass std::nullopt instead and have no default at all.
    const XAOptionValue null;
    const XAOptionValue emptyArray = XAOptionValue::Array();
    // Workspace and scheme each name the other in their help text, so the two are documented as a
    // pair.
    auto workspaceInfo = [](const char *otherOption) {
        return "Specify this (along with the `" + std::string(otherOption) +
               "` option) if the project cannot be built independently.";
    };
    std::vector<XAConfigurationOption> options;
    options.push_back(
        appOption("t", C::kTarget, XAOptionValueTypeString, kCommandLineAndFile, null, "Xcode target to check"));
    options.push_back(appOption("b", C::kBuildConfig, XAOptionValueTypeString, kCommandLineAndFile, null,
                                "Xcode build configuration to check"));
    options.push_back(appOption("r", C::kRules, XAOptionValueTypeStringArray, kCommandLineAndFile, emptyArray,
                                "Rules to apply", "The values should be short names of rules."));
    options.push_back(appOption(std::nullopt, C::kOnlyRules, XAOptionValueTypeStringArray, kCommandLineAndFile,
                                emptyArray, "Rules to apply only",
                                "The values should be short names of rules. Using this option overrides all other "
                                "rule selection options."));
    options.push_back(appOption("g", C::kRuleTags, XAOptionValueTypeStringArray, kCommandLineAndFile,
                                XAOptionValue(XAOptionValue::Array{"Recommended"}), "Rule tags to apply",
                                "Selects rules that have the specified tags."));
    options.push_back(appOption(std::nullopt, C::kExcludedRules, XAOptionValueTypeStringArray, kCommandLineAndFile,
                                emptyArray, "Rules to exclude",
                                "Excludes specific rules, even if their tags are selected."));
    options.push_back(appOption("c", C::kConfigFile, XAOptionValueTypeFilePath, XAOptionDomainCommandLine, null,
                                app + " configuration file to use",
                                "If the project already has a config file, this overrides it."));
    options.push_back(appOption("x", C::kFileExclusionPrefixes, XAOptionValueTypeStringArray, kEverywhere, emptyArray,
                                "Prefixes of files to exclude",
                                "E.g. \"HG\" will exclude both \"HGObject.m\" and \"NSString+HGExtensions.m\"."));
    options.push_back(appOption(std::nullopt, C::kFileExclusionXcodeGroups, XAOptionValueTypeStringArray, kEverywhere,
                                XAOptionValue(XAOptionValue::Array{"Vendor"}), "Xcode groups to exclude",
                                "Excludes files that reside under Xcode groups with the given names."));
    options.push_back(appOption(std::nullopt, C::kFileExclusionRegexes, XAOptionValueTypeRegexArray, kEverywhere,
                                emptyArray, "Regexes for files to exclude",
                                "Excludes files whose absolute paths match the given ICU regular expressions."));
    options.push_back(appOption(std::nullopt, C::kMinErrorStatusSeverity, XAOptionValueTypeString, kCommandLineAndFile,
                                XAOptionValue("Error"), "Minimum diagnostic severity to return nonzero exit status",
                                "Makes us return a nonzero exit status if at least one diagnostic is emitted with the "
                                "given severity (or higher). If 'None', always return zero (success).",
                                {"Concern", "Warning", "Error", "Fatal", "None"}));
    options.push_back(appOption(std::nullopt, C::kWorkspace, XAOptionValueTypeFilePath, kEverywhere, std::nullopt,
                                "Xcode workspace to build project with", workspaceInfo(C::kScheme)));
    options.push_back(appOption(std::nullopt, C::kScheme, XAOptionValueTypeString, kEverywhere, std::nullopt,
                                "Xcode scheme to build project with", workspaceInfo(C::kWorkspace)));
    // Its default is null, so nothing is stored until a file or argument sets it. Without a stored
    // value, requestedNumberOfConcurrentFileCheckingJobs reads 0.
    options.push_back(appOption(std::nullopt, C::kNumConcurrentJobs, XAOptionValueTypePositiveInteger, kEverywhere,
                                null, "Number of concurrent file checking jobs",
                                "If the value is omitted (or 0), " + app + " decides an appropriate number."));
    options.push_back(appOption(std::nullopt, C::kExtraCompilerArgs, XAOptionValueTypeOrderedStringArray, kEverywhere,
                                emptyArray, "Additional compiler arguments to use",
                                "Extra compiler arguments to use while parsing source code files."));
    options.push_back(appOption(std::nullopt, C::kExtraXcodebuildArgs, XAOptionValueTypeOrderedStringArray, kEverywhere,
                                emptyArray, "Additional xcodebuild arguments to use",
                                "Extra arguments to use when running xcodebuild."));
    options.push_back(appOption("f", C::kFullBuild, XAOptionValueTypeBool, kEverywhere, false,
                                "Build project before checking",
                                "Enable if the project generates source files during builds or if the successful "
                                "interpretation of the project's source code otherwise depends on full builds "
                                "occurring. Takes longer but reduces the number of false positives in some cases."));
    options.push_back(appOption(std::nullopt, C::kCacheBuildLog, XAOptionValueTypeBool, kEverywhere, true,
                                "Cache project build logs", "Improves launch times for checking operations."));
    options.push_back(appOption(std::nullopt, C::kUseOwnModulesCache, XAOptionValueTypeBool, kEverywhere, true,
                                "Use our own modules cache",
                                "To avoid conflicts with the system compiler module caches."));
    options.push_back(appOption(std::nullopt, C::kProcessOnlyTargetPCHs, XAOptionValueTypeBool, kEverywhere, true,
                                "Process only target precompiled headers",
                                "Disabling this option will make checking slower, but may be necessary in some cases "
                                "where precompiled headers are shared."));
    options.push_back(appOption("v", C::kVerbose, XAOptionValueTypeBool, kEverywhere, false, "Verbose output",
                                "Print more detailed information into the checking log."));
    options.push_back(appOption("o", C::kOutputFormat, XAOptionValueTypeString, kCommandLineAndFile,
                                XAOptionValue("human"), "Output format", std::nullopt,
                                {"human", "json", "plist", "xcode"}));
    return options;
}

// The part of a file name between its first "+" and the next one (or the end); none without a "+".
std::optional<std::string_view> secondPlusSeparatedPart(std::string_view fileName) {
    // Worked example: "NSString+HGExtensions.m" gives "HGExtensions.m" and "A+B+C.m" gives "B". A
    // name with a plus at its end gives an empty view, which is still a value and not none.
    size_t plus = fileName.find('+');
    if (plus == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = fileName.substr(plus + 1);
    return rest.substr(0, rest.find('+'));
}

} // namespace

// Main options are filled first, then the rule options of whatever groups the provider gives at
// construction time. A configuration made before the provider is installed therefore has no rule
// option defaults.
XAConfiguration::XAConfiguration() {
    resetAndFillInDefaultsToMainOptions();
    resetAndFillInDefaultsToRuleOptions();
}

// ---- The application option table ----

const std::vector<XAConfigurationOption> &XAConfiguration::appOptions() {
    // A function-local static, so the table is built once, on the first call from any path, and is
    // shared by every caller.
    static const std::vector<XAConfigurationOption> options = makeAppOptions();
    return options;
}

// Linear search in table order. The first option whose long name matches is returned, and the
// pointer stays valid for the life of the process because it points into the static table.
const XAConfigurationOption *XAConfiguration::appOptionWithLongName(std::string_view longName) {
    for (const XAConfigurationOption &option : appOptions()) {
        if (option.longName() == longName) {
            return &option;
        }
    }
    return nullptr;
}

std::string XAConfiguration::descriptionForAppOption(std::string_view longName) {
    const XAConfigurationOption *option = appOptionWithLongName(longName);
    return option ? option->optionDescription() : std::string();
}

// ---- Rule option groups ----

XAConfiguration::RuleOptionGroupsProvider
XAConfiguration::setRuleOptionGroupsProvider(RuleOptionGroupsProvider provider) {
    // std::exchange returns the previous provider, so a caller can restore it later, for example
    // after a test.
    return std::exchange(ruleOptionGroupsProvider(), std::move(provider));
}

XARuleOptionGroups XAConfiguration::ruleOptionGroups() {
    const RuleOptionGroupsProvider &provider = ruleOptionGroupsProvider();
    // With no provider installed, both group lists are empty, so the configuration holds no rule
    // options.
    return provider ? provider() : XARuleOptionGroups();
}

std::vector<XARuleOptionGroup> XAConfiguration::allRuleOptionGroups() {
    XARuleOptionGroups groups = ruleOptionGroups();
    // Moving publicGroups out of the local copy avoids copying it. The other groups are then
    // copied onto its end.
    std::vector<XARuleOptionGroup> all = std::move(groups.publicGroups);
    all.insert(all.end(), groups.otherGroups.begin(), groups.otherGroups.end());
    return all;
}

// ---- Storage ----

void XAConfiguration::resetAndFillInDefaultsToMainOptions() {
    // Clearing first also drops values that the table does not name, such as those added by
    // applyMainOptionValuesFromDictionary.
    mainOptions_.clear();
    for (const XAConfigurationOption &option : appOptions()) {
        // The contains check makes the first option of a long name win if the table ever repeats
        // one. Options without a default, or with a null default, are left unstored.
        if (!mainOptions_.contains(option.longName()) && option.defaultValue()) {
            setValue(*option.defaultValue(), option);
        }
    }
}

void XAConfiguration::resetAndFillInDefaultsToRuleOptions() {
    ruleOptions_.clear();
    // Only public groups get defaults. Options of the other groups are stored only when a file or
    // caller sets them.
    for (const XARuleOptionGroup &group : ruleOptionGroups().publicGroups) {
        // Skipping option-less groups avoids creating an empty entry for them, which would take
        // part in operator==.
        if (group.options.empty()) {
            continue;
        }
        // This creates the group's entry even if none of its options has a default. The reference
        // stays valid while setValue inserts into the same std::map.
        OptionValues &values = ruleOptions_[group.shortName];
        for (const XAConfigurationOption &option : group.options) {
            if (!values.contains(option.longName()) && option.defaultValue()) {
                setValue(*option.defaultValue(), option, group.shortName);
            }
        }
    }
}

void XAConfiguration::setValue(const XAOptionValue &value, const XAConfigurationOption &option) {
    // A null value never removes or replaces a stored value. A value that converts to null is
    // still stored.
    if (!value.isNull()) {
        mainOptions_[option.longName()] = option.convertValueIfNeeded(value);
    }
}

void XAConfiguration::setValue(const XAOptionValue &value, const XAConfigurationOption &option,
                               const std::string &groupShortName) {
    if (!value.isNull()) {
        // operator[] creates the group's entry when it is missing, so any group short name may be
        // written here.
        ruleOptions_[groupShortName][option.longName()] = option.convertValueIfNeeded(value);
    }
}

void XAConfiguration::applyMainOptionValuesFromDictionary(const OptionValues &values) {
    // The reset comes first, so names absent from `values` return to their defaults instead of
    // keeping earlier settings. The entries are stored without conversion.
    resetAndFillInDefaultsToMainOptions();
    for (const auto &[name, value] : values) {
        mainOptions_[name] = value;
    }
}

void XAConfiguration::applyRuleOptionValuesFromDictionary(const RuleOptionValues &values) {
    // Each listed group replaces the group's whole map, including its defaults, while groups not
    // listed keep only their defaults.
    resetAndFillInDefaultsToRuleOptions();
    for (const auto &[group, groupValues] : values) {
        ruleOptions_[group] = groupValues;
    }
}

std::optional<XAOptionValue> XAConfiguration::valueOfOptionWithName(std::string_view longName) const {
    // A stored value wins even when it is null. The table's default is consulted only when the
    // name is absent from mainOptions_.
    if (auto stored = mainOptions_.find(std::string(longName)); stored != mainOptions_.end()) {
        return stored->second;
    }
    const XAConfigurationOption *option = appOptionWithLongName(longName);
    // A missing option, a missing default and a null default are all reported as no value.
    if (!option || !option->defaultValue() || option->defaultValue()->isNull()) {
        return std::nullopt;
    }
    return option->defaultValue();
}

std::optional<XAOptionValue> XAConfiguration::valueOfRuleOption(std::string_view groupShortName,
                                                                std::string_view longName) const {
    // Unlike valueOfOptionWithName, this never falls back to a default. A rule option that was not
    // stored reads as no value.
    auto group = ruleOptions_.find(std::string(groupShortName));
    if (group == ruleOptions_.end()) {
        return std::nullopt;
    }
    auto stored = group->second.find(std::string(longName));
    return stored == group->second.end() ? std::nullopt : std::optional(stored->second);
}

bool XAConfiguration::operator==(const XAConfiguration &other) const {
    return mainOptions_ == other.mainOptions_ && ruleOptions_ == other.ruleOptions_;
}

std::string XAConfiguration::dump() const {
    std::vector<std::string> lines;
    // Entries in mainOptions_ whose names are not in the table are not printed.
    for (const XAConfigurationOption &option : appOptions()) {
        if (auto stored = mainOptions_.find(option.longName()); stored != mainOptions_.end()) {
            lines.push_back(option.longName() + ": " + shownValue(option, stored->second));
        }
    }
    // Groups of rules that are not public hold values only when a file set them.
    for (const XARuleOptionGroup &group : allRuleOptionGroups()) {
        for (const XAConfigurationOption &option : group.options) {
            if (std::optional<XAOptionValue> value = valueOfRuleOption(group.shortName, option.longName())) {
                lines.push_back(group.shortName + "." + option.longName() + ": " + shownValue(option, *value));
            }
        }
    }
    std::string text;
    // The lines are joined with "\n" and no trailing newline, and an empty configuration dumps as
    // "".
    for (size_t i = 0; i < lines.size(); ++i) {
        text += (i ? "\n" : "") + lines[i];
    }
    return text;
}

// ---- Derived values ----

std::optional<std::string> XAConfiguration::stringValue(std::string_view longName) const {
    std::optional<XAOptionValue> value = valueOfOptionWithName(longName);
    // A value of another type, for example an array stored under a string option, reads as no
    // value.
    if (value && value->isString()) {
        return *value->string();
    }
    return std::nullopt;
}

std::vector<std::string> XAConfiguration::stringArrayValue(std::string_view longName) const {
    std::vector<std::string> strings;
    std::optional<XAOptionValue> value = valueOfOptionWithName(longName);
    // A value that is not an array gives an empty list. Elements that are not strings are dropped
    // and the order of the rest is kept.
    if (value && value->isArray()) {
        for (const XAOptionValue &element : *value->array()) {
            if (element.isString()) {
                strings.push_back(*element.string());
            }
        }
    }
    return strings;
}

bool XAConfiguration::truthValue(std::string_view longName) const {
    std::optional<XAOptionValue> value = valueOfOptionWithName(longName);
    // An absent option reads as false. Otherwise the value decides its own truth through
    // truthValue.
    return value && value->truthValue();
}

std::optional<std::string> XAConfiguration::targetName() const { return stringValue(kTarget); }

std::optional<std::string> XAConfiguration::buildConfigName() const { return stringValue(kBuildConfig); }

std::vector<std::string> XAConfiguration::ruleShortNames() const { return stringArrayValue(kRules); }

std::vector<std::string> XAConfiguration::ruleShortNamesToApplyOnly() const { return stringArrayValue(kOnlyRules); }

std::vector<std::string> XAConfiguration::ruleTags() const { return stringArrayValue(kRuleTags); }

std::vector<std::string> XAConfiguration::excludedRuleShortNames() const { return stringArrayValue(kExcludedRules); }

// An empty workspace or scheme name names nothing; handing it to xcodebuild would only make it fail.
std::optional<std::string> XAConfiguration::associatedWorkspacePath() const {
    std::optional<std::string> path = stringValue(kWorkspace);
    // Worked example: a stored "" gives none, while "App.xcworkspace" is passed through as it is.
    return path && !path->empty() ? path : std::nullopt;
}

std::optional<std::string> XAConfiguration::associatedWorkspaceSchemeName() const {
    std::optional<std::string> scheme = stringValue(kScheme);
    return scheme && !scheme->empty() ? scheme : std::nullopt;
}

std::vector<std::string> XAConfiguration::extraCompilerArgs() const { return stringArrayValue(kExtraCompilerArgs); }

std::vector<std::string> XAConfiguration::extraXcodebuildArgs() const { return stringArrayValue(kExtraXcodebuildArgs); }

std::vector<std::string> XAConfiguration::fileExclusionPrefixes() const {
    return stringArrayValue(kFileExclusionPrefixes);
}

std::vector<std::string> XAConfiguration::fileExclusionXcodeGroups() const {
    return stringArrayValue(kFileExclusionXcodeGroups);
}

std::vector<XARegex> XAConfiguration::fileExclusionRegexes() const {
    std::vector<XARegex> regexes;
    std::optional<XAOptionValue> value = valueOfOptionWithName(kFileExclusionRegexes);
    if (value && value->isArray()) {
        // Elements that are not regexes are skipped, so only values already converted to XARegex
        // count.
        for (const XAOptionValue &element : *value->array()) {
            if (element.isRegex()) {
                regexes.push_back(*element.regex());
            }
        }
    }
    return regexes;
}

// The "human" fallback applies when no string is stored, for example when a non-string value was
// laid over the default.
std::string XAConfiguration::outputFormat() const { return stringValue(kOutputFormat).value_or("human"); }

bool XAConfiguration::verbose() const { return truthValue(kVerbose); }

bool XAConfiguration::performFullBuild() const { return truthValue(kFullBuild); }

bool XAConfiguration::processOnlyTargetPCHs() const { return truthValue(kProcessOnlyTargetPCHs); }

bool XAConfiguration::useOwnModulesCachePath() const { return truthValue(kUseOwnModulesCache); }

bool XAConfiguration::useDiskCachedBuildLog() const { return truthValue(kCacheBuildLog); }

// Reading and saving the cached build log are both driven by the single cacheBuildLog option.
bool XAConfiguration::saveBuildLogIntoDiskCache() const { return truthValue(kCacheBuildLog); }

std::uint64_t XAConfiguration::requestedNumberOfConcurrentFileCheckingJobs() const {
    std::optional<XAOptionValue> value = valueOfOptionWithName(kNumConcurrentJobs);
    // An absent value, a non-integer value and a negative value all end up as 0. For example, -3
    // gives 0.
    const std::int64_t jobs = value ? value->integer().value_or(0) : 0;
    return jobs > 0 ? static_cast<std::uint64_t>(jobs) : 0;
}

std::uint64_t XAConfiguration::numberOfConcurrentFileCheckingJobs() const {
    const std::uint64_t usable = xa_numberOfUsableProcessors();
    const std::uint64_t requested = requestedNumberOfConcurrentFileCheckingJobs();
    // Worked example: with 8 usable processors, a request of 16 gives 8, a request of 4 gives 4
    // and a request of 0 gives 8.
    return requested > 0 ? std::min(requested, usable) : usable;
}

int XAConfiguration::minimumErrorStatusSeverity() const {
    // The keys are lowercase because the name is lowercased before lookup. The std::less<>
    // comparator allows lookup without building a second key.
    static const std::map<std::string, int, std::less<>> severities = {
        {"concern", 3}, {"warning", 5}, {"error", 9}, {"fatal", 10}};
    std::optional<std::string> name = stringValue(kMinErrorStatusSeverity);
    auto found = name ? severities.find(xa_lowercased(*name)) : severities.end();
    // Worked example: the default "Error" gives 9, while "None", an unknown name and an absent
    // value each give 0.
    return found == severities.end() ? 0 : found->second;
}

XAOutputFormat XAConfiguration::cliOutputFormat() const {
    static const std::map<std::string, XAOutputFormat, std::less<>> formats = {
        {"json", XAOutputFormat::JSON}, {"plist", XAOutputFormat::Plist}, {"xcode", XAOutputFormat::Xcode}};
    // Lowercasing makes "JSON" select the JSON printer. "human", like any unlisted text, falls
    // through to Human.
    auto found = formats.find(xa_lowercased(outputFormat()));
    return found == formats.end() ? XAOutputFormat::Human : found->second;
}

// ---- File exclusion ----

bool XAConfiguration::isFileExcluded(std::string_view pathOnDisk, std::string_view pathInXcode) const {
    std::vector<XARegex> regexes = fileExclusionRegexes();
    std::vector<std::string> prefixes = fileExclusionPrefixes();
    std::vector<std::string> groups = fileExclusionXcodeGroups();
    // When no exclusion option holds anything, the file is kept without touching either path.
    if (regexes.empty() && prefixes.empty() && groups.empty()) {
        return false;
    }
    // Regexes are matched against the standardized on-disk path, while prefixes below are tested
    // against the raw path's last component.
    std::string standardizedPath = xa_stringByStandardizingPath(pathOnDisk);
    for (const XARegex &regex : regexes) {
        if (regex.matches(standardizedPath)) {
            return true;
        }
    }
    // A prefix excludes a class's files and the category files that carry it after the "+" (NSString+HGExtras.m).
    // An empty prefix is no prefix at all; it excludes nothing.
    std::string fileName = xa_lastPathComponent(pathOnDisk);
    // Worked example: for "NSString+HGExtensions.m" the category part is "HGExtensions.m", so
    // prefix "HG" matches it even though the file name starts with "NS".
    std::optional<std::string_view> categoryPart = secondPlusSeparatedPart(fileName);
    for (const std::string &prefix : prefixes) {
        if (!prefix.empty() && (fileName.starts_with(prefix) || (categoryPart && categoryPart->starts_with(prefix)))) {
            return true;
        }
    }
    // The file's own name is dropped, so only enclosing groups count. "App/Vendor/Lib.m" yields
    // "App" and "Vendor", and the default "Vendor" excludes it.
    std::vector<std::string> groupPath = xa_pathComponents(xa_stringByDeletingLastPathComponent(pathInXcode));
    for (const std::string &group : groups) {
        // Each group is compared against every component, matching exact names only. Under that
        // rule a group named "Vend" does not match "Vendor".
        if (std::find(groupPath.begin(), groupPath.end(), group) != groupPath.end()) {
            return true;
        }
    }
    return false;
}
