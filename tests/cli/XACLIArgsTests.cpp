/*
 * Tests the command-line parser and the environment check built on it. `parse` puts a program path
 * before the given entries and runs the parse with the app's own options. It collects every
 * message the parse reports, expecting each to be an error, so a test can compare them with the
 * errors the parsed arguments keep. The environment tests set Xcode build-phase variables for one
 * scope and check which projects and commands count as valid.
 */
#include "cli/XACLIArgs.h"

#include "core/XAPathsTestSupport.h"
#include "config/XAConfiguration.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// The parsed arguments, together with the errors they reported through the callback; test cases
// compare both lists with the same expected errors.
struct Parsed {
    XACLIArgs args;
    Strings errors;
};

// The first entry stands for the program path. rawArgs() is expected to leave it out, since test
// cases compare it with the entries alone.
Parsed parse(const Strings &entries) {
    Strings arguments = {"/usr/local/bin/tessary"};
    arguments.insert(arguments.end(), entries.begin(), entries.end());
    Strings errors;
    XACLIArgs args =
        XACLIArgs::argsWithArguments(arguments, XAConfiguration::appOptions(), [&](const XAProgressMessage &message) {
            EXPECT_EQ(message.kind(), XAProgressMessageKindError);
            errors.push_back(message.message());
        });
    return {std::move(args), std::move(errors)};
}

// Gives the value's text, "<true>" for a boolean given without text (a bare "--verbose"), or
// "<absent>" when the name was not parsed.
std::string namedText(const XACLIArgs &args, const std::string &name) {
    const XAValue *value = args.namedArgs().get(name);
    return value && value->string() ? *value->string() : value && value->boolean() ? "<true>" : "<absent>";
}

} // namespace

TEST(XACLIArgsTest, SplitsPositionalsNamedValuesAndReportsProblems) {
    struct Case {
        const char *name;
        Strings entries;
        Strings positionals;
        std::vector<std::pair<std::string, std::string>> named;
        Strings errors;
    };
    // Example: in "--target -2", the text option does not take "-2", so it reports a missing value
    // and "-2" becomes an unknown argument. In "--numConcurrentJobs -2", the numeric option takes
    // "-2" and leaves any range check to a later step.
    const std::vector<Case> cases = {
        {"long and short names",
         {"check", "--target", "App", "-b", "Release", "A.xcodeproj"},
         {"check", "A.xcodeproj"},
         {{"target", "App"}, {"buildConfig", "Release"}},
         {}},
        {"a boolean before a path leaves the path positional",
         {"check", "--verbose", "A.xcodeproj"},
         {"check", "A.xcodeproj"},
         {{"verbose", "<true>"}},
         {}},
        {"a boolean takes a valid boolean",
         {"check", "-v", "no", "A.xcodeproj"},
         {"check", "A.xcodeproj"},
         {{"verbose", "no"}},
         {}},
        {"a value option at the end", {"check", "--target"}, {"check"}, {}, {"Argument --target needs a value"}},
        {"a negative number is the value of a numeric option, which the option judges",
         {"check", "--numConcurrentJobs", "-2", "A.xcodeproj"},
         {"check", "A.xcodeproj"},
         {{"numConcurrentJobs", "-2"}},
         {}},
        {"a negative number is no value of a text option",
         {"check", "--target", "-2"},
         {"check"},
         {},
         {"Argument --target needs a value", "Unknown argument: -2"}},
        {"everything after -- is positional", {"a", "--", "-b", "--", "c"}, {"a", "-b", "c"}, {}, {}},
        {"names are case-sensitive", {"--Target", "x"}, {"x"}, {}, {"Unknown argument: --Target"}},
        {"a repeated option keeps its last value", {"-t", "One", "-t", "Two"}, {}, {{"target", "Two"}}, {}},
        {"compiler and xcodebuild arguments may begin with a dash",
         {"check", "--extraCompilerArgs", "-DFOO", "--extraXcodebuildArgs", "-quiet", "A.xcodeproj"},
         {"check", "A.xcodeproj"},
         {{"extraCompilerArgs", "-DFOO"}, {"extraXcodebuildArgs", "-quiet"}},
         {}},
        {"a value after =",
         {"check", "--extraCompilerArgs=-DFOO=1", "-t=App", "--verbose=no", "--target=", "A.xcodeproj"},
         {"check", "A.xcodeproj"},
         {{"extraCompilerArgs", "-DFOO=1"}, {"target", ""}, {"verbose", "no"}},
         {}},
        {"= after an unknown name or with an invalid boolean",
         {"--bogus=1", "--verbose=maybe"},
         {},
         {},
         {"Unknown argument: --bogus=1", "Argument --verbose needs a boolean value: maybe"}},
    };
    for (const Case &testCase : cases) {
        // Labels each failure with the case name, because all cases share one test.
        SCOPED_TRACE(testCase.name);
        const Parsed parsed = parse(testCase.entries);
        EXPECT_EQ(parsed.args.positionalArgs(), testCase.positionals);
        // Comparing the count catches names that were parsed but are not listed in the case.
        EXPECT_EQ(parsed.args.namedArgs().size(), testCase.named.size());
        for (const auto &[name, value] : testCase.named) {
            EXPECT_EQ(namedText(parsed.args, name), value) << name;
        }
        EXPECT_EQ(parsed.errors, testCase.errors);
        EXPECT_EQ(parsed.args.errors(), testCase.errors) << "the parse keeps the errors it reported";
        // Raw arguments include the ones that failed, such as "--bogus=1".
        EXPECT_EQ(parsed.args.rawArgs(), testCase.entries) << "raw arguments keep every entry";
    }
}

TEST(XACLIArgsTest, CommandAndProjectPathComeFromThePositionals) {
    // The command is lower-cased. The project path is the last positional after the command:
    // {"check", "a", "b"} gives "b", and "check" alone gives none.
    EXPECT_EQ(parse({"CHECK", "a", "b"}).args.command(), "check");
    EXPECT_EQ(parse({"check", "a", "b"}).args.projectPath(), "b");
    EXPECT_EQ(parse({"check", "a", "b"}).args.positionalArgsAfterCommand(), (Strings{"a", "b"}));
    EXPECT_EQ(parse({"check"}).args.projectPath(), std::nullopt);
    EXPECT_EQ(parse({}).args.command(), std::nullopt);
    // "-c" is a short name whose value becomes the configuration file path, even when it comes
    // before the command.
    EXPECT_EQ(parse({"-c", "my.tessary.json", "check"}).args.configFilePath(), "my.tessary.json");
}

TEST(XACLIArgsTest, CommandsAreValidFromTheTableInAnyCaseOrAsDeveloperCommands) {
    // Table commands match in any case, and any name starting with "dev_" is accepted.
    EXPECT_TRUE(XACLIArgs::commandIsValid("Check-Xcode"));
    EXPECT_TRUE(XACLIArgs::commandIsValid("dev_anything"));
    EXPECT_FALSE(XACLIArgs::commandIsValid("frobnicate"));
    EXPECT_FALSE(XACLIArgs::commandIsValid(std::nullopt));
    // The table holds 11 commands; entry 6 is the cache-clearing command.
    ASSERT_EQ(XACLIArgs::appCommands().size(), 11u);
    EXPECT_EQ(XACLIArgs::appCommands()[6].description,
              "Clears all Tessary internal caches for the specified Xcode project.");
}

TEST(XACLIEnvironmentTest, AnXcodeBuildPhaseSuppliesProjectTargetAndConfiguration) {
    // Each variable is set or unset for this scope only. CONFIGURATION is unset, so the build
    // configuration name stays empty.
    XAScopedEnvironmentVariable projectPath("PROJECT_FILE_PATH", "/p/App.xcodeproj");
    XAScopedEnvironmentVariable productsDir("BUILT_PRODUCTS_DIR", "/p/build");
    XAScopedEnvironmentVariable targetName("TARGETNAME", "App");
    XAScopedEnvironmentVariable configurationName("CONFIGURATION", std::nullopt);
    const XACLIEnvironment environment(parse({"check"}).args);
    EXPECT_TRUE(environment.isValid()) << "the build phase names the project";
    EXPECT_EQ(environment.projectPath(), "/p/App.xcodeproj");
    EXPECT_TRUE(environment.isRunningWithinAnXcodeBuildPhase());

    XAConfiguration configuration;
    environment.modifyConfigurationFromXcodeEnvironmentVariables(configuration);
    EXPECT_EQ(configuration.targetName(), "App");
    EXPECT_EQ(configuration.buildConfigName(), std::nullopt);
    // Inside a build phase, output switches to the Xcode format.
    EXPECT_EQ(configuration.cliOutputFormat(), XAOutputFormat::Xcode);
}

TEST(XACLIEnvironmentTest, OutsideABuildPhaseCheckNeedsAProjectPath) {
    // An empty project path and no products folder mean no build phase, so "check" needs a project
    // among the positionals.
    XAScopedEnvironmentVariable projectPath("PROJECT_FILE_PATH", "");
    XAScopedEnvironmentVariable productsDir("BUILT_PRODUCTS_DIR", std::nullopt);
    EXPECT_FALSE(XACLIEnvironment(parse({"check"}).args).isValid());
    EXPECT_TRUE(XACLIEnvironment(parse({"check", "App.xcodeproj"}).args).isValid());
    EXPECT_FALSE(XACLIEnvironment(parse({"check"}).args).isRunningWithinAnXcodeBuildPhase());
    // "rules" needs no project; options without any command are not valid.
    EXPECT_TRUE(XACLIEnvironment(parse({"rules"}).args).isValid());
    EXPECT_FALSE(XACLIEnvironment(parse({"--verbose"}).args).isValid()) << "options without a command";
}
