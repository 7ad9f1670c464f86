/*
 * Checks the JSON text that XAConfigurationFileWriter produces from a configuration. The tests
 * cover which entries are active or commented out, where commas fall, how rule option groups are
 * laid out, whether the text reads back into an equal configuration, whether text that does not
 * parse back is logged, and whether the example file matches a stored golden copy. The fixture
 * installs example rule groups and gives each test a temporary folder; readBack writes text there
 * and reads it through XAConfiguration::configFromFile. The helpers entryLine and isCommentedOut
 * find the line that holds a key and tell whether it is commented out, so tests can inspect the
 * text line by line.
 */
#include "engine/XAConfigurationFileWriter.h"

#include "core/XALogTestSupport.h"
#include "core/XATemporaryFiles.h"
#include "engine/XARuleOptionGroupsTestSupport.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using testing::IsEmpty;

// Shortens calls to ruleOptionWithName by always passing std::nullopt as its third argument and an
// empty list of allowed values unless one is given.
XARuleOption option(std::string name, std::string description, std::optional<XAOptionValue> defaultValue,
                    XAOptionValueType type, std::vector<XAOptionValue> allowedValues = {}) {
    return XARuleOption::ruleOptionWithName(std::move(name), std::move(description), std::nullopt,
                                            std::move(defaultValue), type, std::move(allowedValues));
}

// Groups shaped like those of real rules: a rule's own options followed by the option every rule has.
XARuleOptionGroups exampleGroups() {
    // One option value reused in every group, so each rule carries the same ignoredFileRegexes
    // entry.
    XARuleOption ignoredFiles =
        option("ignoredFileRegexes", "Regexes for ignored file paths", std::nullopt, XAOptionValueTypeRegexArray);
    // The second list holds Experimental, which the tests treat as a rule that is not public: its
    // group is written only when the configuration holds values for it.
    return {
        {{"Options for rule: High cyclomatic complexity",
          "CyclomaticComplexity",
          {option("warningThresholdCCN", "Cyclomatic complexity number warning threshold", 10,
                  XAOptionValueTypePositiveInteger),
           ignoredFiles}},
         {"Options for rule: Dot syntax usage",
          "DotSyntax",
          {option("onlyForProperties", "Enforce dot syntax only for properties", true, XAOptionValueTypeBool),
           option("allowedMethods", "Square bracket syntax method whitelist",
                  XAOptionValue::stringArray({"new", "alloc", "release", "autorelease"}), XAOptionValueTypeStringArray),
           option("receiverStyle",
                  "How receivers of messages that could use dot syntax are written when the rule reports them",
                  "unchanged", XAOptionValueTypeString,
                  {"unchanged", "parenthesised", "plain", "self-qualified", "explicit"}),
           ignoredFiles}},
         {"Options for rule: Without options", "NoOptions", {}}},
        {{"Options for rule: Not ready",
          "Experimental",
          {option("limit", "Limit", 3, XAOptionValueTypePositiveInteger), ignoredFiles}}}};
}

class XAConfigurationFileWriterTest : public testing::Test {
protected:
    void SetUp() override {
        std::optional<std::string> folder = XATemporaryDirectoryPath("XAConfigurationFileWriterTest-XXXXXXXX");
        ASSERT_TRUE(folder);
        folder_ = *folder;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Writes the text and reads it back as a configuration file, collecting the reader's messages.
    XAConfiguration readBack(const std::string &text) {
        // Every read uses the same path and overwrites the previous text; the name ends in .json,
        // which the reader requires.
        std::string path = folder_ + "/main.tessary.json";
        std::ofstream(path, std::ios::binary) << text;
        messages_.clear();
        // Messages of every kind are collected, so a test expecting none also catches warnings.
        return XAConfiguration::configFromFile(
            path, [this](const XAProgressMessage &message) { messages_.push_back(message.message()); });
    }

    // A member initialiser runs when the fixture is constructed, so the example groups exist
    // before SetUp and before any configuration in a test is made.
    XAScopedRuleOptionGroups groups_{exampleGroups()};
    std::string folder_;
    std::vector<std::string> messages_;
};

void set(XAConfiguration &configuration, const char *name, const XAOptionValue &value) {
    // The lookup result is dereferenced without a check, so name must be the long name of an
    // existing app option.
    configuration.setValue(value, *XAConfiguration::appOptionWithLongName(name));
}

// The line that holds an entry's key; empty when there is none.
std::string entryLine(const std::string &text, const std::string &key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The key must be quoted and followed by ": ", so a key that is a prefix of a longer one
        // does not match; the first matching line wins.
        if (line.find("\"" + key + "\": ") != std::string::npos) {
            return line;
        }
    }
    return {};
}

// True when the first non-space character begins "//". An empty or all-space line also counts,
// because both finds then return npos.
bool isCommentedOut(const std::string &line) { return line.find_first_not_of(' ') == line.find("//"); }

std::vector<std::string> activeMainKeys(const std::string &text) {
    std::vector<std::string> keys;
    // Options are walked in appOptions order, so the keys come back in that order whatever the
    // text's layout.
    for (const XAConfigurationOption &option : XAConfiguration::appOptions()) {
        std::string line = entryLine(text, option.longName());
        if (!line.empty() && !isCommentedOut(line)) {
            keys.push_back(option.longName());
        }
    }
    return keys;
}

TEST_F(XAConfigurationFileWriterTest, CommentingOutDefaultsLeavesOnlyNullDefaultsActive) {
    // Passing true comments out every entry whose value equals its default.
    std::string text = XAConfigurationFileWriter::jsonConfigFileRepresentation(XAConfiguration(), "Header", true);
    // Only these three app options stay active, in appOptions order.
    EXPECT_THAT(activeMainKeys(text), testing::ElementsAre("target", "buildConfig", "numConcurrentJobs"));
    EXPECT_EQ(entryLine(text, "target"), "    \"target\": null,");
    // An unset workspace has no default at all, so it equals its default and is commented out.
    EXPECT_EQ(entryLine(text, "workspace"), "    //\"workspace\": null,");
    // Rule options at their defaults are commented out as well.
    EXPECT_TRUE(isCommentedOut(entryLine(text, "warningThresholdCCN")));
    EXPECT_TRUE(isCommentedOut(entryLine(text, "ignoredFileRegexes")));
}

TEST_F(XAConfigurationFileWriterTest, WithoutCommentingOutEveryValidEntryIsActive) {
    XAConfiguration configuration;
    set(configuration, "outputFormat", "pdf"); // reading a file can store a value outside the allowed ones
    // Passing false keeps entries active even at their defaults; only an entry with an invalid
    // value, here outputFormat, is commented out.
    std::string text = XAConfigurationFileWriter::jsonConfigFileRepresentation(configuration, "Header", false);
    std::vector<std::string> expected;
    for (const XAConfigurationOption &option : XAConfiguration::appOptions()) {
        // configFile is never written, and outputFormat holds an invalid value, so neither is
        // active.
        if (option.longName() != "configFile" && option.longName() != "outputFormat") {
            expected.push_back(option.longName());
        }
    }
    EXPECT_EQ(activeMainKeys(text), expected);
    EXPECT_EQ(entryLine(text, "configFile"), "");
    EXPECT_EQ(entryLine(text, "outputFormat"), "    //\"outputFormat\": \"pdf\",");
    // The last active entry carries a comma because "ruleOptions" follows; the last group has none.
    EXPECT_EQ(entryLine(text, "processOnlyTargetPCHs"), "    \"processOnlyTargetPCHs\": true,");
    EXPECT_EQ(entryLine(text, "verbose"), "    \"verbose\": false,");
    // Group keys are indented eight spaces because they sit inside ruleOptions.
    EXPECT_EQ(entryLine(text, "DotSyntax"), "        \"DotSyntax\": {");
    // The text ends by closing the last group, then ruleOptions, then the top object, with no
    // trailing comma before any closing brace.
    EXPECT_NE(text.find("\n        }\n    }\n}\n"), std::string::npos) << text;
}

TEST_F(XAConfigurationFileWriterTest, ASingleDefaultTagIsADefaultAndTwoTagsAreSorted) {
    XAConfiguration configuration;
    std::string text = XAConfigurationFileWriter::jsonConfigFileRepresentation(configuration, "Header", true);
    // The default tag list is just Recommended, so it is commented out.
    EXPECT_EQ(entryLine(text, "ruleTags"), "    //\"ruleTags\": [\"Recommended\"],");
    set(configuration, "ruleTags", XAOptionValue::stringArray({"Style", "Recommended"}));
    text = XAConfigurationFileWriter::jsonConfigFileRepresentation(configuration, "Header", true);
    // Two tags differ from the default, so the entry is active and the tags are written sorted
    // with no space after the comma.
    EXPECT_EQ(entryLine(text, "ruleTags"), "    \"ruleTags\": [\"Recommended\",\"Style\"],");
}

TEST_F(XAConfigurationFileWriterTest, GroupsWithoutOptionsAreLeftOutAndDefaultOnlyGroupsHoldOnlyComments) {
    std::string text = XAConfigurationFileWriter::jsonConfigFileRepresentation(XAConfiguration(), "Header", true);
    // NoOptions has no options, so it gets no group line.
    EXPECT_EQ(entryLine(text, "NoOptions"), "");
    // Each description is followed by the type's display name in parentheses and wrapped onto a
    // second comment line. Option lines at their defaults are commented out and carry no comma.
    EXPECT_NE(text.find("        // Options for rule: High cyclomatic complexity\n"
                        "        \"CyclomaticComplexity\": {\n"
                        "            // Cyclomatic complexity number warning threshold (Positive\n"
                        "            // integer)\n"
                        "            //\"warningThresholdCCN\": 10\n"
                        "            // Regexes for ignored file paths (Array of regular expression\n"
                        "            // strings)\n"
                        "            //\"ignoredFileRegexes\": null\n"
                        "        },\n"),
              std::string::npos)
        << text;
    // A group of a rule that is not public is written only when the configuration holds values for it.
    EXPECT_EQ(entryLine(text, "Experimental"), "");
}

TEST_F(XAConfigurationFileWriterTest, AWrittenConfigurationReadsBackUnchanged) {
    // The input uses a comma-separated tag string, an escaped regex, a compiler argument with
    // quotes, a severity name, and options in both kinds of group, including the non-public
    // Experimental.
    XAConfiguration configuration = readBack(R"({
        "target": "App",
        "ruleTags": "Style,Recommended",
        "fileExclusionRegexes": ["Pods/", "\\.generated\\.m$"],
        "extraCompilerArgs": ["-DZ=1", "-DA=\"two words\""],
        "numConcurrentJobs": 3,
        "minErrorStatusSeverity": "Warning",
        "fullBuild": true,
        "ruleOptions": {
            "DotSyntax": {"allowedMethods": ["retain"], "receiverStyle": "plain"},
            "CyclomaticComplexity": {"ignoredFileRegexes": ["/Vendor/"]},
            "Experimental": {"limit": 7}
        }
    })");
    ASSERT_THAT(messages_, IsEmpty());
    // Both writing modes must produce text that reads back unchanged.
    for (bool commentOutDefaultValues : {false, true}) {
        // Captures the log during the writer call; the writer logs a warning when its own output
        // does not parse.
        XALogCapture log;
        std::string text =
            XAConfigurationFileWriter::jsonConfigFileRepresentation(configuration, "Header", commentOutDefaultValues);
        EXPECT_THAT(log.lines(), IsEmpty()) << "the written text did not parse back";
        XAConfiguration readAgain = readBack(text);
        EXPECT_THAT(messages_, IsEmpty()) << text;
        // Both dumps are printed on failure so the changed value can be found.
        EXPECT_EQ(readAgain, configuration) << readAgain.dump() << "\n---\n" << configuration.dump();
    }
}

TEST_F(XAConfigurationFileWriterTest, TextThatDoesNotParseBackIsLoggedAndStillReturned) {
    // Keys are written unescaped, so a double quote in one breaks the file.
    XARuleOptionGroups groups;
    // The option name contains a double quote, which ends up in the written key as is.
    groups.publicGroups.push_back({"Options", "Quoted", {option("say\"what", "Text", "x", XAOptionValueTypeString)}});
    XAScopedRuleOptionGroups broken(groups);
    XALogCapture log;
    std::string text = XAConfigurationFileWriter::jsonConfigFileRepresentation(XAConfiguration(), "Header", false);
    // The broken text is still returned to the caller.
    EXPECT_NE(text.find("\"say\"what\": \"x\""), std::string::npos);
    // Exactly one line is logged, a warning.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].first, XALogLevelWarning);
    EXPECT_THAT(log.lines()[0].second,
                testing::StartsWith("Oh snap, we seem to have created invalid config file JSON. -- "));
}

TEST_F(XAConfigurationFileWriterTest, ExampleConfigurationMatchesTheGoldenFile) {
    // Binary mode keeps the stored line endings, so the comparison is exact.
    std::ifstream golden(XATestFixturePath("config/example.tessary.json"), std::ios::binary);
    ASSERT_TRUE(golden) << "missing golden file";
    // The extra parentheses make this a variable definition rather than a function declaration.
    std::string expected((std::istreambuf_iterator<char>(golden)), std::istreambuf_iterator<char>());
    EXPECT_EQ(XAConfigurationFileWriter::exampleJSONConfigFile(), expected);
}

TEST_F(XAConfigurationFileWriterTest, ExampleConfigurationReadsBackAsTheDefaults) {
    // Read back, the example text must report nothing and give exactly the defaults.
    XAConfiguration configuration = readBack(XAConfigurationFileWriter::exampleJSONConfigFile());
    EXPECT_THAT(messages_, IsEmpty());
    EXPECT_EQ(configuration, XAConfiguration());
}

} // namespace
