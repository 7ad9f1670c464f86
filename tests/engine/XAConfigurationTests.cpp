/*
 * Tests XAConfiguration: the static app option table, the defaults of a fresh configuration, how
 * typed accessors convert stored option values, equality, applying a dictionary of values, the
 * text dump and file exclusion. Every test builds its own configuration and stores values through
 * the local set helper. That helper looks each option up by long name in the static table, so a
 * renamed option fails here rather than being set silently. Expected job counts come from the
 * process's CPU affinity mask, so the concurrency expectations hold under any CPU limit. The
 * exclusion cases run as a parameterized suite, and each case first clears the default Xcode group
 * list.
 */
#include "config/XAConfiguration.h"

#include <gtest/gtest.h>

#include <sched.h>

namespace {

using Array = XAOptionValue::Array;

// The processors this test may run on: a CPU set or a container allows fewer than the machine has.
std::uint64_t processorCount() {
    // The set is zeroed first so that the mask holds no stray bits; if the call fails, the
    // function falls back to 1 anyway.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // A pid of 0 asks about the calling thread. std::max keeps the result at least 1, so the tests
    // never expect zero jobs.
    return sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? std::max(1, CPU_COUNT(&allowed)) : 1;
}

void set(XAConfiguration &configuration, const char *name, const XAOptionValue &value) {
    // The option is looked up in the static app option table, not in the configuration's stored
    // values.
    const XAConfigurationOption *option = XAConfiguration::appOptionWithLongName(name);
    // ASSERT_NE returns only from this helper, so an unknown name fails the test and skips the
    // store, but the calling test keeps running.
    ASSERT_NE(option, nullptr) << name;
    configuration.setValue(value, *option);
}

TEST(XAConfigurationTest, AppOptionTableHasEveryOptionInItsOrder) {
    struct Row {
        const char *longName;
        const char *shortName;
        XAOptionValueType type;
        XAOptionDomain domain;
    };
    // The rows follow the table's order. Type and domain are compared as raw numbers against what
    // the table reports.
    const Row rows[] = {
        {"target", "t", 2, 5},
        {"buildConfig", "b", 2, 5},
        {"rules", "r", 7, 5},
        {"onlyRules", nullptr, 7, 5},
        {"ruleTags", "g", 7, 5},
        {"excludedRules", nullptr, 7, 5},
        {"configFile", "c", 1, 1},
        {"fileExclusionPrefixes", "x", 7, 7},
        {"fileExclusionXcodeGroups", nullptr, 7, 7},
        {"fileExclusionRegexes", nullptr, 9, 7},
        {"minErrorStatusSeverity", nullptr, 2, 5},
        {"workspace", nullptr, 1, 7},
        {"scheme", nullptr, 2, 7},
        {"numConcurrentJobs", nullptr, 5, 7},
        {"extraCompilerArgs", nullptr, 8, 7},
        {"extraXcodebuildArgs", nullptr, 8, 7},
        {"fullBuild", "f", 4, 7},
        {"cacheBuildLog", nullptr, 4, 7},
        {"useOwnModulesCache", nullptr, 4, 7},
        {"processOnlyTargetPCHs", nullptr, 4, 7},
        {"verbose", "v", 4, 7},
        {"outputFormat", "o", 2, 5},
    };
    const std::vector<XAConfigurationOption> &options = XAConfiguration::appOptions();
    // Asserting the size first keeps the indexed loop from reading past rows when the table grows
    // or shrinks.
    ASSERT_EQ(options.size(), std::size(rows));
    for (size_t i = 0; i < options.size(); ++i) {
        const XAConfigurationOption &option = options[i];
        EXPECT_EQ(option.longName(), rows[i].longName);
        // A null row pointer stands for no short name, so it must compare equal to nullopt and not
        // to an empty string.
        EXPECT_EQ(option.shortName(), rows[i].shortName ? std::optional<std::string>(rows[i].shortName) : std::nullopt)
            << rows[i].longName;
        EXPECT_EQ(option.valueType(), rows[i].type) << rows[i].longName;
        EXPECT_EQ(option.optionDomain(), rows[i].domain) << rows[i].longName;
        EXPECT_TRUE(option.isPublic());
        // Each option except verbose applies only to the check command; verbose lists no commands
        // at all.
        EXPECT_EQ(option.appliesToCommands(),
                  option.longName() == "verbose" ? std::vector<std::string>{} : std::vector<std::string>{"check"});
        EXPECT_FALSE(option.optionDescription().empty());
    }
    EXPECT_EQ(XAConfiguration::descriptionForAppOption("configFile"), "Tessary configuration file to use");
    EXPECT_EQ(XAConfiguration::appOptionWithLongName("numConcurrentJobs")->optionInfo(),
              "If the value is omitted (or 0), Tessary decides an appropriate number.");
    EXPECT_EQ(XAConfiguration::appOptionWithLongName("scheme")->optionInfo(),
              "Specify this (along with the `workspace` option) if the project cannot be built independently.");
    // Enumerated values are shown as quoted names joined by " / ".
    EXPECT_EQ(XAConfiguration::appOptionWithLongName("minErrorStatusSeverity")->valueTypeDisplayName(),
              "\"Concern\" / \"Warning\" / \"Error\" / \"Fatal\" / \"None\"");
    EXPECT_EQ(XAConfiguration::appOptionWithLongName("outputFormat")->allowedValuesDisplayFormat(),
              "\"human\" / \"json\" / \"plist\" / \"xcode\"");
}

TEST(XAConfigurationTest, FreshConfigurationHoldsTheDefaults) {
    XAConfiguration configuration;
    // Options without a default are absent: target, buildConfig, configFile, workspace, scheme, numConcurrentJobs.
    EXPECT_EQ(configuration.mainOptionValuesDictionary().size(), 16u);
    EXPECT_FALSE(configuration.valueOfOptionWithName("target"));
    EXPECT_EQ(configuration.valueOfOptionWithName("ruleTags"), XAOptionValue(Array{"Recommended"}));
    EXPECT_EQ(configuration.valueOfOptionWithName("minErrorStatusSeverity"), XAOptionValue("Error"));
    EXPECT_EQ(configuration.valueOfOptionWithName("outputFormat"), XAOptionValue("human"));

    EXPECT_FALSE(configuration.targetName());
    EXPECT_FALSE(configuration.buildConfigName());
    EXPECT_FALSE(configuration.associatedWorkspacePath());
    EXPECT_FALSE(configuration.associatedWorkspaceSchemeName());
    EXPECT_FALSE(configuration.originalLoadFilePath());
    EXPECT_EQ(configuration.ruleTags(), std::vector<std::string>{"Recommended"});
    // The default excludes the Vendor Xcode group, which is why the exclusion tests clear this
    // option first.
    EXPECT_EQ(configuration.fileExclusionXcodeGroups(), std::vector<std::string>{"Vendor"});
    EXPECT_TRUE(configuration.extraCompilerArgs().empty());
    EXPECT_TRUE(configuration.extraXcodebuildArgs().empty());
    // With no numConcurrentJobs stored, the job count equals the usable processors.
    EXPECT_EQ(configuration.numberOfConcurrentFileCheckingJobs(), processorCount());
    // The default "Error" maps to severity 9, matching the table in the severity test below.
    EXPECT_EQ(configuration.minimumErrorStatusSeverity(), 9);
    EXPECT_EQ(configuration.outputFormat(), "human");
    EXPECT_FALSE(configuration.verbose());
    EXPECT_FALSE(configuration.performFullBuild());
    EXPECT_TRUE(configuration.useDiskCachedBuildLog());
    // Both the read flag and the save flag follow the single cacheBuildLog option, which defaults
    // to true.
    EXPECT_TRUE(configuration.saveBuildLogIntoDiskCache());
    EXPECT_TRUE(configuration.useOwnModulesCachePath());
    EXPECT_TRUE(configuration.processOnlyTargetPCHs());
    // These two accessors have no row in the option table, yet they read true on a fresh
    // configuration.
    EXPECT_TRUE(configuration.usePrecompiledHeader());
    EXPECT_TRUE(configuration.useOwnSymrootPathForXcodebuild());
}

TEST(XAConfigurationTest, AccessorsReadTheStoredValues) {
    // Values are given as "yes"/"no" strings, bools, the integer 0, comma-separated strings and
    // arrays, so each must be converted to its option's type when stored.
    XAConfiguration configuration;
    set(configuration, "target", "App");
    set(configuration, "workspace", "/p/App.xcworkspace");
    set(configuration, "scheme", "App Scheme");
    set(configuration, "verbose", "yes");
    set(configuration, "fullBuild", true);
    set(configuration, "cacheBuildLog", "no");
    set(configuration, "useOwnModulesCache", false);
    set(configuration, "processOnlyTargetPCHs", 0);
    set(configuration, "extraCompilerArgs", "-DB=1,-DA=1");
    set(configuration, "extraXcodebuildArgs", Array{"-sdk", "iphonesimulator"});
    set(configuration, "rules", "B,A");

    EXPECT_EQ(configuration.targetName(), "App");
    EXPECT_EQ(configuration.associatedWorkspacePath(), "/p/App.xcworkspace");
    EXPECT_EQ(configuration.associatedWorkspaceSchemeName(), "App Scheme");
    EXPECT_TRUE(configuration.verbose());
    EXPECT_TRUE(configuration.performFullBuild());
    // Setting cacheBuildLog to "no" turns off reading and saving the disk cached build log
    // together.
    EXPECT_FALSE(configuration.useDiskCachedBuildLog());
    EXPECT_FALSE(configuration.saveBuildLogIntoDiskCache());
    EXPECT_FALSE(configuration.useOwnModulesCachePath());
    EXPECT_FALSE(configuration.processOnlyTargetPCHs());
    // Compiler and xcodebuild arguments keep their order; rule names are kept sorted.
    EXPECT_EQ(configuration.extraCompilerArgs(), (std::vector<std::string>{"-DB=1", "-DA=1"}));
    EXPECT_EQ(configuration.extraXcodebuildArgs(), (std::vector<std::string>{"-sdk", "iphonesimulator"}));
    // "B,A" is split at the comma and then sorted.
    EXPECT_EQ(configuration.ruleShortNames(), (std::vector<std::string>{"A", "B"}));
}

// Without a number of its own the check runs as many jobs as the process may use processors, and never more: a
// request beyond that is bounded (and kept, so that the check can say so).
TEST(XAConfigurationTest, ConcurrentJobsFallBackToAndAreBoundedByTheUsableProcessors) {
    struct Case {
        XAOptionValue value;
        std::uint64_t requested;
    };
    const std::uint64_t usable = processorCount();
    // Traces: 0, "-2" and "x" all request 0, which falls back to all usable processors. 1000000 is
    // kept as requested but capped at usable. 1e308 saturates at INT64_MAX.
    const Case cases[] = {{0, 0},
                          {1, 1},
                          {3, 3},
                          {"5", 5},
                          {"-2", 0},
                          {"x", 0},
                          {std::int64_t(1000000), 1000000},
                          {1e308, std::uint64_t(INT64_MAX)}};
    for (const Case &c : cases) {
        XAConfiguration configuration;
        set(configuration, "numConcurrentJobs", c.value);
        EXPECT_EQ(configuration.requestedNumberOfConcurrentFileCheckingJobs(), c.requested) << c.value.description();
        // A zero request means "use every usable processor"; any other request is capped at that
        // count.
        EXPECT_EQ(configuration.numberOfConcurrentFileCheckingJobs(),
                  c.requested ? std::min(c.requested, usable) : usable)
            << c.value.description();
    }
}

TEST(XAConfigurationTest, MinimumErrorStatusSeverityIgnoresLetterCase) {
    // Matching ignores letter case ("error" gives 9, "FATAL" gives 10). An unknown name such as
    // "Errors" gives 0, the same as "None".
    const std::pair<const char *, int> cases[] = {{"Concern", 3}, {"Warning", 5}, {"Error", 9},  {"Fatal", 10},
                                                  {"None", 0},    {"error", 9},   {"FATAL", 10}, {"Errors", 0}};
    for (const auto &[name, severity] : cases) {
        XAConfiguration configuration;
        set(configuration, "minErrorStatusSeverity", name);
        EXPECT_EQ(configuration.minimumErrorStatusSeverity(), severity) << name;
    }
}

TEST(XAConfigurationTest, OutputFormatChoosesThePrinterIgnoringLetterCase) {
    // An unknown name such as "plain" falls back to the human printer, and so does a configuration
    // with no value set.
    const std::pair<const char *, XAOutputFormat> cases[] = {{"human", XAOutputFormat::Human},
                                                             {"JSON", XAOutputFormat::JSON},
                                                             {"plist", XAOutputFormat::Plist},
                                                             {"Xcode", XAOutputFormat::Xcode},
                                                             {"plain", XAOutputFormat::Human}};
    for (const auto &[name, format] : cases) {
        XAConfiguration configuration;
        set(configuration, "outputFormat", name);
        EXPECT_EQ(configuration.cliOutputFormat(), format) << name;
    }
    EXPECT_EQ(XAConfiguration().cliOutputFormat(), XAOutputFormat::Human);
}

TEST(XAConfigurationTest, NamesAreCaseSensitive) {
    XAConfiguration configuration;
    set(configuration, "target", "App");
    // Option names are matched exactly, so "Target" neither reads the stored target nor exists in
    // the table.
    EXPECT_FALSE(configuration.valueOfOptionWithName("Target"));
    EXPECT_EQ(XAConfiguration::appOptionWithLongName("Target"), nullptr);
    EXPECT_FALSE(configuration.valueOfOptionWithName("unknown"));
}

TEST(XAConfigurationTest, NullLeavesThePreviousValue) {
    XAConfiguration configuration;
    set(configuration, "target", "App");
    set(configuration, "target", XAOptionValue());
    EXPECT_EQ(configuration.targetName(), "App");
    // A value that converts to null is stored as null and reads as no value.
    set(configuration, "workspace", "/w.xcworkspace");
    set(configuration, "workspace", "");
    EXPECT_EQ(configuration.valueOfOptionWithName("workspace"), XAOptionValue());
    EXPECT_FALSE(configuration.associatedWorkspacePath());
    // An empty scheme name names no scheme.
    set(configuration, "scheme", "");
    // The scheme keeps the empty string as stored; only the accessor treats it as no scheme.
    EXPECT_EQ(configuration.valueOfOptionWithName("scheme"), XAOptionValue(""));
    EXPECT_FALSE(configuration.associatedWorkspaceSchemeName());
}

TEST(XAConfigurationTest, EqualityIgnoresWhereTheValuesCameFrom) {
    XAConfiguration a, b;
    set(a, "verbose", true);
    set(b, "verbose", "yes");
    // The load path is not part of equality, and true and "yes" compare equal once converted.
    b.setOriginalLoadFilePath("/p/TessaryConfig/main.tessary.json");
    EXPECT_EQ(a, b);
    set(b, "scheme", "S");
    // Any differing option value makes the configurations unequal.
    EXPECT_FALSE(a == b);
}

TEST(XAConfigurationTest, ApplyingConvertedValuesStartsFromTheDefaults) {
    XAConfiguration configuration;
    set(configuration, "target", "Old");
    // Applying a dictionary resets every option to its default first, so the earlier target is
    // dropped and ruleTags returns to its default.
    configuration.applyMainOptionValuesFromDictionary({{"scheme", "S"}, {"verbose", true}});
    EXPECT_FALSE(configuration.targetName());
    EXPECT_EQ(configuration.associatedWorkspaceSchemeName(), "S");
    EXPECT_TRUE(configuration.verbose());
    EXPECT_EQ(configuration.ruleTags(), std::vector<std::string>{"Recommended"});
}

TEST(XAConfigurationTest, DumpListsStoredValuesInTableOrder) {
    XAConfiguration configuration;
    set(configuration, "target", "App");
    // The dump writes one "name: value" line per stored option in table order. Strings are quoted,
    // booleans print as yes/no and arrays in brackets, with no trailing newline.
    std::string dump = configuration.dump();
    EXPECT_TRUE(dump.starts_with("target: \"App\"\nrules: []\nonlyRules: []\nruleTags: [\"Recommended\"]\n")) << dump;
    EXPECT_NE(dump.find("\nfullBuild: no\ncacheBuildLog: yes\n"), std::string::npos) << dump;
    EXPECT_TRUE(dump.ends_with("\noutputFormat: \"human\"")) << dump;
    // Options with no stored value, like workspace here, are left out of the dump.
    EXPECT_EQ(dump.find("workspace"), std::string::npos);
}

// One exclusion case: which option to set and to what value, the file's path on disk and in Xcode,
// and whether the file should be excluded.
struct ExclusionCase {
    const char *option;
    XAOptionValue value;
    const char *pathOnDisk;
    const char *pathInXcode;
    bool excluded;
};

// Lets gtest print a failing parameter readably instead of as raw bytes.
void PrintTo(const ExclusionCase &c, std::ostream *out) {
    *out << c.option << " " << c.value.description() << ": " << c.pathOnDisk << " (" << c.pathInXcode << ")";
}

class XAConfigurationFileExclusionTest : public testing::TestWithParam<ExclusionCase> {};

TEST_P(XAConfigurationFileExclusionTest, ExcludesByPrefixGroupOrPattern) {
    const ExclusionCase &c = GetParam();
    XAConfiguration configuration;
    set(configuration, "fileExclusionXcodeGroups", Array{}); // only the option under test excludes
    set(configuration, c.option, c.value);
    EXPECT_EQ(configuration.isFileExcluded(c.pathOnDisk, c.pathInXcode), c.excluded)
        << c.option << " " << c.pathOnDisk << " " << c.pathInXcode;
}

INSTANTIATE_TEST_SUITE_P(
    Options, XAConfigurationFileExclusionTest,
    testing::Values(ExclusionCase{"fileExclusionPrefixes", "HG", "/p/HGObject.m", "App/HGObject.m", true},
                    ExclusionCase{"fileExclusionPrefixes", "HG", "/p/NSString+HGExtensions.m", "App/x.m", true},
                    ExclusionCase{"fileExclusionPrefixes", "HG", "/p/MyHGView.m", "App/MyHGView.m", false},
                    ExclusionCase{"fileExclusionPrefixes", "HG", "/p/NSString+Extras+HGThing.m", "App/x.m", false},
                    ExclusionCase{"fileExclusionPrefixes", "HG", "/p/hgObject.m", "App/hgObject.m", false},
                    // An empty element (from "a,,b") is no prefix and must not exclude every file.
                    ExclusionCase{"fileExclusionPrefixes", "XY,,ZZ", "/p/Main.m", "App/Main.m", false},
                    ExclusionCase{"fileExclusionXcodeGroups", "Vendor", "/p/File.m", "App/Vendor/Lib/File.m", true},
                    ExclusionCase{"fileExclusionXcodeGroups", "Vendor", "/p/File.m", "App/Vendors/File.m", false},
                    ExclusionCase{"fileExclusionXcodeGroups", "Vendor", "/p/Vendor", "App/Vendor", false},
                    ExclusionCase{"fileExclusionXcodeGroups", "Vendor", "/p/File.m", "App/vendor/File.m", false},
                    ExclusionCase{"fileExclusionRegexes", "Pods/", "/p/Pods/AF/AF.m", "Pods/AF.m", true},
                    ExclusionCase{"fileExclusionRegexes", "Pods/", "/p/App/./../Pods/x.m", "x.m", true},
                    ExclusionCase{"fileExclusionRegexes", "Pods/", "/p/App/x.m", "Pods/x.m", false},
                    ExclusionCase{"fileExclusionRegexes", "^/p/Gen", "/p/Generated/x.m", "x.m", true}));

TEST(XAConfigurationTest, NoExclusionOptionsExcludeNothing) {
    XAConfiguration configuration;
    set(configuration, "fileExclusionXcodeGroups", Array{});
    // With the group list empty and nothing else set, even a file in a Vendor folder stays
    // included.
    EXPECT_FALSE(configuration.isFileExcluded("/p/Vendor/x.m", "Vendor/x.m"));
}

} // namespace
