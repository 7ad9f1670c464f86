/*
 * Exercises reading configuration files with XAConfiguration::configFromFile, and laying argument
 * values over a configuration with applyValuesFromArgs and applyValuesFromDictionary. A fixture
 * makes a temporary folder before each test. It writes JSON text there and reads it back,
 * collecting each reported message in messages_ so tests can compare the exact texts and their
 * order. The tests check several behaviours: comments in JSON are accepted, keys match in any
 * letter case, and bad entries are reported while the rest still apply. A file that cannot be read
 * leaves the defaults. Rule options are read group by group against the groups installed by
 * XAScopedRuleOptionGroups.
 */
#include "config/XAConfiguration.h"

#include "core/XATemporaryFiles.h"
#include "engine/XARuleOptionGroupsTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Fixture that gives each test its own temporary folder; write and read both build paths from
// folder_, so SetUp must have succeeded before either is used.
class XAConfigurationFileTest : public testing::Test {
protected:
    void SetUp() override {
        // An empty result means no folder was made. ASSERT_TRUE then ends SetUp with a fatal
        // failure, and gtest does not run the test body.
        std::optional<std::string> folder = XATemporaryDirectoryPath("XAConfigurationFileTest-XXXXXXXX");
        ASSERT_TRUE(folder);
        folder_ = *folder;
    }
    void TearDown() override {
        // The error_code overload of remove_all reports failure through ignored instead of
        // throwing, so a folder that cannot be removed does not raise an exception during
        // teardown.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string write(const std::string &name, const std::string &contents) {
        std::string path = folder_ + "/" + name;
        // Binary mode writes the contents byte for byte with no newline translation. The temporary
        // ofstream is flushed and closed at the end of this statement, before the path is returned
        // and read.
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    // Reads a file, collecting the messages; every message must be an error.
    XAConfiguration read(const std::optional<std::string> &path) {
        // Cleared on every read, so a test that reads twice sees only the messages of its latest
        // read.
        messages_.clear();
        // The callback runs once per progress message; a message that is not an error fails the
        // test but is still recorded.
        return XAConfiguration::configFromFile(path, [this](const XAProgressMessage &message) {
            EXPECT_EQ(message.kind(), XAProgressMessageKindError);
            messages_.push_back(message.message());
        });
    }

    // Every JSON-string test uses the same file name, so a second readJSON in one test overwrites
    // the first file.
    XAConfiguration readJSON(const std::string &json) { return read(write("main.tessary.json", json)); }

    std::string folder_;
    std::vector<std::string> messages_;
};

TEST_F(XAConfigurationFileTest, ReadsAFileWithComments) {
    // The text mixes line and block comments, a commented-out key, a comma-separated string where
    // an array is expected, and "yes" where a boolean is expected, so the checks below cover each
    // of these forms.
    std::string path = write("main.tessary.json", R"(// Example JSON configuration file for Tessary
{
    // Xcode target to check (String)
    "target": "App",
    /* a block comment
       over two lines */
    "buildConfig": "Debug",
    // "scheme": "commented out",
    "ruleTags": ["Style", "Recommended"],
    "fileExclusionRegexes": "Pods/,\\.generated\\.m$",
    "numConcurrentJobs": 4,
    "extraCompilerArgs": ["-DZ", "-DA"],
    "fullBuild": "yes",
    "cacheBuildLog": false,
    "outputFormat": "json"
}
)");
    // The file has no errors, so the read must report nothing and must record where it was loaded
    // from.
    XAConfiguration configuration = read(path);
    EXPECT_THAT(messages_, testing::IsEmpty());
    EXPECT_EQ(configuration.originalLoadFilePath(), path);
    EXPECT_EQ(configuration.targetName(), "App");
    EXPECT_EQ(configuration.buildConfigName(), "Debug");
    // The scheme line sits inside a // comment, so it is never read and the scheme name stays
    // unset.
    EXPECT_FALSE(configuration.associatedWorkspaceSchemeName());
    // Tags come back sorted, although the file lists Style before Recommended.
    EXPECT_THAT(configuration.ruleTags(), ElementsAre("Recommended", "Style"));
    ASSERT_EQ(configuration.fileExclusionRegexes().size(), 2u);
    // The string is split on its comma into two patterns; Pods/ comes first because 'P' orders
    // before the backslash that starts the other pattern.
    EXPECT_EQ(configuration.fileExclusionRegexes()[0].pattern(), "Pods/"); // sorted by pattern
    EXPECT_EQ(configuration.requestedNumberOfConcurrentFileCheckingJobs(), 4u);
    // Compiler arguments keep the file's order, unlike tags, so -DZ stays ahead of -DA.
    EXPECT_THAT(configuration.extraCompilerArgs(), ElementsAre("-DZ", "-DA"));
    // The string "yes" converts to true.
    EXPECT_TRUE(configuration.performFullBuild());
    EXPECT_FALSE(configuration.useDiskCachedBuildLog());
    EXPECT_EQ(configuration.outputFormat(), "json");
    // Options the file leaves out keep their defaults.
    EXPECT_TRUE(configuration.processOnlyTargetPCHs());
    // The file names no Xcode groups, so the default list holding Vendor remains.
    EXPECT_THAT(configuration.fileExclusionXcodeGroups(), ElementsAre("Vendor"));
}

TEST_F(XAConfigurationFileTest, OptionKeysIgnoreLetterCase) {
    // All-caps TARGET and lower-case fullbuild still match the options target and fullBuild.
    XAConfiguration configuration = readJSON(R"({"TARGET": "App", "fullbuild": true})");
    EXPECT_THAT(messages_, testing::IsEmpty());
    EXPECT_EQ(configuration.targetName(), "App");
    EXPECT_TRUE(configuration.performFullBuild());
}

TEST_F(XAConfigurationFileTest, ReportsBadEntriesAndAppliesTheRest) {
    // Every entry except scheme is wrong in a different way; scheme is valid and must still be
    // applied after the bad ones.
    XAConfiguration configuration = readJSON(R"({
        "configFile": "other.json",
        "colour": "blue",
        "numConcurrentJobs": "many",
        "fullBuild": "maybe",
        "outputFormat": "pdf",
        "rules": 5,
        "target": null,
        "scheme": "App"
    })");
    // The messages appear in the same order as the entries, so reading goes on past each bad entry
    // instead of stopping at the first. configFile is reported as unknown here, although an
    // argument dictionary accepts it (see ArgumentsMayNameCommandLineOptionsButNotRuleOptions).
    EXPECT_THAT(messages_,
                ElementsAre("Unknown config file option: configFile", "Unknown config file option: colour",
                            "Option 'numConcurrentJobs' in config file: Value must be a number (value given: many)",
                            "Option 'fullBuild' in config file: Value must be a boolean ('yes' or 'no') (value given: "
                            "maybe)",
                            "Option 'outputFormat' in config file: Value must be one of: \"human\" / \"json\" / "
                            "\"plist\" / \"xcode\" (value given: pdf)",
                            "Option 'rules' in config file: Value must be an array that contains strings (value "
                            "given: 5)"));
    // Invalid values are stored as their conversion; null leaves the target unset without a message.
    EXPECT_EQ(configuration.valueOfOptionWithName("numConcurrentJobs"), XAOptionValue(0));
    // "many" converts to 0, so the requested job count reads back as 0.
    EXPECT_EQ(configuration.requestedNumberOfConcurrentFileCheckingJobs(), 0u);
    // "maybe" converts to false.
    EXPECT_FALSE(configuration.performFullBuild());
    // "pdf" is kept even though it failed the allowed-values check.
    EXPECT_EQ(configuration.outputFormat(), "pdf");
    // The number 5 cannot become a string array, so the rule list ends up empty.
    EXPECT_TRUE(configuration.ruleShortNames().empty());
    EXPECT_FALSE(configuration.targetName());
    EXPECT_EQ(configuration.associatedWorkspaceSchemeName(), "App");
}

TEST_F(XAConfigurationFileTest, MinimumErrorSeverityIgnoresCaseAndKeepsItsValueWhenInvalid) {
    // The lower-case "warning" is accepted and stored with the capitalisation of the allowed
    // value, "Warning".
    XAConfiguration configuration = readJSON(R"({"minErrorStatusSeverity": "warning"})");
    EXPECT_THAT(messages_, testing::IsEmpty());
    EXPECT_EQ(configuration.valueOfOptionWithName("minErrorStatusSeverity"), XAOptionValue("Warning"));
    // minimumErrorStatusSeverity turns the stored name into a number; "Warning" gives 5.
    EXPECT_EQ(configuration.minimumErrorStatusSeverity(), 5);

    // "Severe" is not one of the allowed names, so it is reported, and the severity this test
    // expects afterwards is 9.
    configuration = readJSON(R"({"minErrorStatusSeverity": "Severe"})");
    EXPECT_THAT(messages_, ElementsAre("Option 'minErrorStatusSeverity' in config file: Value must be one of: "
                                       "\"Concern\" / \"Warning\" / \"Error\" / \"Fatal\" / \"None\" (value given: "
                                       "Severe)"));
    EXPECT_EQ(configuration.minimumErrorStatusSeverity(), 9);

    // Arguments laid over a file's value keep it when they are invalid.
    std::vector<std::string> messages;
    // A null callback is enough here, because the valid lower-case "concern" is expected to report
    // nothing.
    configuration.applyValuesFromArgs({{"minErrorStatusSeverity", "concern"}}, nullptr);
    // The lower-case key still matches the option. The integer 5 is not an allowed name, so one
    // message is reported and the severity stays at the value set by "concern", which is 3.
    configuration.applyValuesFromArgs({{"minerrorstatusseverity", 5}},
                                      [&](const XAProgressMessage &message) { messages.push_back(message.message()); });
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(configuration.minimumErrorStatusSeverity(), 3);
}

// A workspace path given as an argument is relative to the folder the command runs in, and xcodebuild later runs in
// the project's folder: the argument is made absolute. A file's path, and an empty argument, stay as written.
TEST_F(XAConfigurationFileTest, RelativeFilePathArgumentsAreMadeAbsolute) {
    // Read once, because every expected absolute path below is built by prefixing it.
    const std::string here = std::filesystem::current_path().string();
    struct Case {
        std::string given;
        std::optional<std::string> stored;
    };
    // Relative paths are joined to the current folder and a leading "./" is dropped. An absolute
    // path is kept as written, and an empty argument leaves the workspace unset.
    const Case cases[] = {
        {"Shop/Shop.xcworkspace", here + "/Shop/Shop.xcworkspace"},
        {"./Shop.xcworkspace", here + "/Shop.xcworkspace"},
        {"/abs/Shop.xcworkspace", "/abs/Shop.xcworkspace"},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        XAConfiguration configuration;
        configuration.applyValuesFromArgs({{"workspace", c.given}}, nullptr);
        // The given string is streamed into the failure output, so a failing check names its case.
        EXPECT_EQ(configuration.associatedWorkspacePath(), c.stored) << c.given;
    }
    // The same relative path read from a file is stored exactly as written.
    XAConfiguration fromFile = readJSON(R"({"workspace": "Shop/Shop.xcworkspace"})");
    EXPECT_EQ(fromFile.associatedWorkspacePath(), "Shop/Shop.xcworkspace");
}

TEST_F(XAConfigurationFileTest, ReportsFilesThatCannotBeRead) {
    struct Case {
        std::optional<std::string> path;
        std::string message; // a prefix
    };
    // missing.json is never created. folder.json is a directory whose name passes the extension
    // check but cannot be read as a file.
    std::string missing = folder_ + "/missing.json";
    std::string folderNamedJSON = folder_ + "/folder.json";
    std::filesystem::create_directory(folderNamedJSON);
    // The cases run from an absent path, through checks on the name (existence, extension), to
    // checks on the contents (JSON syntax, a top-level object rather than an array, empty text).
    // The last two cases, latin1.json and the directory, are reported as read failures rather than
    // as JSON that cannot be interpreted.
    const Case cases[] = {
        {std::nullopt, "Supplied configuration file path is empty"},
        {"", "Cannot find configuration file: "},
        {missing, "Cannot find configuration file: " + missing},
        {write("config.txt", "{}"), "Unknown file extension 'txt' for configuration file (must be .json)"},
        {write("config", "{}"), "Unknown file extension '' for configuration file (must be .json)"},
        {write("broken.json", "{\"target\": \"App\""), "Cannot interpret JSON configuration file: "},
        {write("list.json", "[\"target\"]"), "Cannot interpret JSON configuration file: "},
        {write("empty.json", ""), "Cannot interpret JSON configuration file: "},
        {write("latin1.json", "{\"target\": \"Caf\xe9\"}"), "Cannot read JSON configuration file: "},
        {folderNamedJSON, "Cannot read JSON configuration file: "},
    };
    for (const Case &c : cases) {
        XAConfiguration configuration = read(c.path);
        // ASSERT stops at the first case that does not give exactly one message, so messages_[0]
        // below is always present.
        ASSERT_EQ(messages_.size(), 1u) << c.path.value_or("<none>");
        EXPECT_THAT(messages_[0], StartsWith(c.message));
        // A message ending in ": " must be followed by a reason. The empty path is exempt: its
        // message ends with the path itself, which adds nothing.
        if (c.message.ends_with(": ") && c.path != "") {
            EXPECT_GT(messages_[0].size(), c.message.size()) << "the reason is missing: " << messages_[0];
        }
        // The defaults are what remains, and the configuration was not loaded from anywhere.
        EXPECT_EQ(configuration, XAConfiguration());
        EXPECT_FALSE(configuration.originalLoadFilePath());
    }
}

TEST_F(XAConfigurationFileTest, AcceptsTheExtensionInAnyCase) {
    // The extension check ignores letter case, so ".JSON" is accepted like ".json".
    XAConfiguration configuration = read(write("Main.Tessary.JSON", R"({"verbose": true})"));
    EXPECT_THAT(messages_, testing::IsEmpty());
    EXPECT_TRUE(configuration.verbose());
}

TEST_F(XAConfigurationFileTest, ArgumentsMayNameCommandLineOptionsButNotRuleOptions) {
    XAConfiguration configuration;
    std::vector<std::string> messages;
    // Passed with true as the second argument of applyValuesFromDictionary. In that mode
    // configFile and the lower-cased numconcurrentjobs are accepted, only nonsense is reported,
    // and ruleOptions produces no message.
    XADictionary arguments{{"configFile", "/p/other.json"},
                           {"verbose", true},
                           {"numconcurrentjobs", "3"},
                           {"nonsense", "x"},
                           {"ruleOptions", XADictionary{}}};
    configuration.applyValuesFromDictionary(
        arguments, true, [&](const XAProgressMessage &message) { messages.push_back(message.message()); });
    EXPECT_THAT(messages, ElementsAre("Unknown argument option: nonsense"));
    // configFile is stored here, although a file that names it gets an unknown-option message.
    EXPECT_EQ(configuration.valueOfOptionWithName("configFile"), XAOptionValue("/p/other.json"));
    EXPECT_TRUE(configuration.verbose());
    // The string "3" converts to 3.
    EXPECT_EQ(configuration.requestedNumberOfConcurrentFileCheckingJobs(), 3u);
}

// Two lists of groups. Tests below treat LongName, from the first list, as public and Hidden, from
// the second, as not public; NoOptions has no options at all.
XARuleOptionGroups exampleRuleGroups() {
    using Option = XARuleOption;
    return {
        {{"Options for rule: Long name",
          "LongName",
          {Option::ruleOptionWithName("maxLength", "Maximum length", std::nullopt, 40,
                                      XAOptionValueTypePositiveInteger),
           Option::ruleOptionWithName("allowedNames", "Allowed names", std::nullopt, XAOptionValue::Array{},
                                      XAOptionValueTypeStringArray)}},
         {"No options", "NoOptions", {}}},
        {{"Options for rule: Hidden",
          "Hidden",
          {Option::ruleOptionWithName("threshold", "Threshold", std::nullopt, 10, XAOptionValueTypePositiveInteger)}}}};
}

TEST_F(XAConfigurationFileTest, PublicRuleOptionsStartFromTheirDefaults) {
    XAScopedRuleOptionGroups groups(exampleRuleGroups());
    XAConfiguration configuration;
    EXPECT_EQ(configuration.valueOfRuleOption("LongName", "maxLength"), XAOptionValue(40));
    // A group without options gets no entry, and neither does a group that is not public until
    // something configures it.
    EXPECT_EQ(configuration.ruleOptionValuesDictionary().count("NoOptions"), 0u);
    EXPECT_EQ(configuration.ruleOptionValuesDictionary().count("Hidden"), 0u);
    // The leading newline anchors the match to the start of a dump line; a group that is not
    // public and unconfigured is absent from the dump.
    EXPECT_NE(configuration.dump().find("\nLongName.maxLength: 40"), std::string::npos);
    EXPECT_EQ(configuration.dump().find("Hidden"), std::string::npos);
}

TEST_F(XAConfigurationFileTest, ReadsAndValidatesRuleOptionsByGroup) {
    XAScopedRuleOptionGroups groups(exampleRuleGroups());
    // Option names ignore letter case (MAXLENGTH matches maxLength), but group names do not:
    // "longname" is reported as unknown although LongName exists.
    XAConfiguration configuration = readJSON(R"({
        "verbose": true,
        "ruleOptions": {
            "LongName": {"MAXLENGTH": "-5", "allowedNames": "b,a", "other": 1},
            "longname": {"maxLength": 3},
            "Unknown": {},
            "NoOptions": 7,
            "Hidden": {"threshold": "abc"}
        }
    })");
    // The messages follow the order of the entries, and reading continues after each bad entry, so
    // verbose is still applied.
    EXPECT_THAT(messages_,
                ElementsAre("Option 'LongName.maxLength' in config file: Value must be an _unsigned_ "
                            "integer: greater or equal to zero (value given: -5)",
                            "Unknown rule option for LongName: other", "Unknown rule option group: 'longname'",
                            "Unknown rule option group: 'Unknown'", "'ruleOptions.NoOptions' must be a dictionary",
                            "Option 'Hidden.threshold' in config file: Value must be a number (value given: "
                            "abc)"));
    EXPECT_TRUE(configuration.verbose());
    // Invalid values are stored as their conversion, as main options are.
    EXPECT_EQ(configuration.valueOfRuleOption("LongName", "maxLength"), XAOptionValue(0));
    // The comma-separated "b,a" becomes the sorted array a, b.
    EXPECT_EQ(configuration.valueOfRuleOption("LongName", "allowedNames"),
              XAOptionValue(XAOptionValue::Array{"a", "b"}));
    // A rule that is not public can be configured; its values then show in the dump.
    EXPECT_EQ(configuration.valueOfRuleOption("Hidden", "threshold"), XAOptionValue(0));
    EXPECT_NE(configuration.dump().find("\nHidden.threshold: 0"), std::string::npos);
}

TEST_F(XAConfigurationFileTest, RuleOptionsMustBeAnObject) {
    XAScopedRuleOptionGroups groups(exampleRuleGroups());
    // The two keys differ only in letter case, yet the read produces a single message, the one
    // about an array given for ruleOptions.
    XAConfiguration configuration = readJSON(R"({"target": "App", "ruleOptions": ["LongName"], "RULEOPTIONS": 1})");
    EXPECT_THAT(messages_, ElementsAre("'ruleOptions' must be a dictionary where the keys are rule names and values "
                                       "are dictionaries of options for the rules"));
    EXPECT_EQ(configuration.targetName(), "App");
    // A bad ruleOptions value leaves the rule options at their defaults, while the other options
    // are still applied.
    EXPECT_EQ(configuration.valueOfRuleOption("LongName", "maxLength"), XAOptionValue(40));
}

} // namespace
