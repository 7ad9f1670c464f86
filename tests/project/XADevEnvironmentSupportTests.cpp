/*
 * Checks the helpers that prepare a run of `xcodebuild`, read its output and decide on terminal
 * colors. `XAEnvironmentForXcodebuild` takes a variable table and returns it with some session
 * variables removed. It also sets four variables, and removes the injection variables only when
 * `XAIsUnitTestHarnessEnvironment` detects a test harness. The help helpers split the help text
 * into lines and then ask whether an option is listed. The version helper joins output lines into
 * one line. The terminal helpers decide on colors from the colors answer and the terminal names.
 */
#include "project/XADevEnvironmentSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Both builds the harness environments and checks, name by name, what was removed.
const std::vector<std::string> kHarnessInjectionVariables = {
    "XCInjectBundle",      "XCInjectBundleInto",           "DYLD_LIBRARY_PATH", "DYLD_INSERT_LIBRARIES",
    "DYLD_FRAMEWORK_PATH", "DYLD_FALLBACK_FRAMEWORK_PATH", "OBJC_DISABLE_GC"};

// "HOME" should pass through untouched, and the non-UTF-8 "LANG" and "LC_ALL" should be
// overwritten. Each injection variable gets a value containing its own name, so a wrong survivor
// is easy to spot.
XAEnvironmentVariables environmentWithInjectionVariables() {
    XAEnvironmentVariables environment = {{"HOME", "/home/someone"}, {"LANG", "de_DE.ISO-8859-1"}, {"LC_ALL", "C"}};
    for (const std::string &name : kHarnessInjectionVariables) {
        environment[name] = "/injected/" + name;
    }
    return environment;
}

// "LC_CTYPE" is absent from every input, so this also shows that it is added, not just rewritten.
void expectPreparedForXcodebuild(const XAEnvironmentVariables &environment) {
    EXPECT_EQ(environment.at("TESSARY_APP_ACTIVE"), "yep");
    for (const char *name : {"LANG", "LC_ALL", "LC_CTYPE"}) {
        EXPECT_EQ(environment.at(name), "en_US.UTF-8") << name;
    }
    EXPECT_EQ(environment.at("HOME"), "/home/someone");
}

} // namespace

// Two harness forms are covered. One has "XCInjectBundleInto" set. The other has only
// "XCInjectBundle", pointing at an ".octest" bundle.
TEST(XcodebuildEnvironmentTest, UnderATestHarnessTheInjectionVariablesAreRemoved) {
    XAEnvironmentVariables intoHarness = environmentWithInjectionVariables();
    XAEnvironmentVariables octestBundle = environmentWithInjectionVariables();
    octestBundle.erase("XCInjectBundleInto");
    octestBundle["XCInjectBundle"] = "/build/MyTests.octest";

    for (const XAEnvironmentVariables &harness : {intoHarness, octestBundle}) {
        ASSERT_TRUE(XAIsUnitTestHarnessEnvironment(harness));
        XAEnvironmentVariables prepared = XAEnvironmentForXcodebuild(harness);
        for (const std::string &name : kHarnessInjectionVariables) {
            EXPECT_EQ(prepared.count(name), 0u) << name;
        }
        expectPreparedForXcodebuild(prepared);
    }
}

// Without "XCInjectBundleInto", and with an ".xctest" bundle, the harness check fails. The
// injection variables then reach the build unchanged.
TEST(XcodebuildEnvironmentTest, OutsideATestHarnessTheInjectionVariablesStay) {
    XAEnvironmentVariables environment = environmentWithInjectionVariables();
    environment.erase("XCInjectBundleInto");
    environment["XCInjectBundle"] = "/build/MyTests.xctest"; // not an .octest bundle
    ASSERT_FALSE(XAIsUnitTestHarnessEnvironment(environment));

    XAEnvironmentVariables prepared = XAEnvironmentForXcodebuild(environment);
    EXPECT_EQ(prepared.at("DYLD_INSERT_LIBRARIES"), "/injected/DYLD_INSERT_LIBRARIES");
    EXPECT_EQ(prepared.at("XCInjectBundle"), "/build/MyTests.xctest");
    expectPreparedForXcodebuild(prepared);
}

// Each case passes an environment holding only its own variable. Names are matched whole and
// case-sensitively, so "PWD_OF_BUILD", "pwd" and "__" stay, while "PWD" and "_" go.
TEST(XcodebuildEnvironmentTest, VariablesOfTheShellSessionAreRemovedAndEveryOtherStays) {
    struct Case {
        const char *name;
        bool reachesXcodebuild;
    };
    const std::vector<Case> cases = {
        {"_", false},
        {"PWD", false},
        {"OLDPWD", false},
        {"SHLVL", false},
        {"TERM_SESSION_ID", false},
        {"ITERM_SESSION_ID", false},
        {"SHELL_SESSION_ID", false},
        {"SECURITYSESSIONID", false},
        {"WINDOWID", false},
        {"TMUX_PANE", false},
        {"STY", false},
        {"WINDOW", false},
        {"XDG_SESSION_ID", false},
        // What a build may read: the tools' search path, the user, the terminal's type, any variable of the build's
        // own, and names that only resemble the session's.
        {"PATH", true},
        {"HOME", true},
        {"USER", true},
        {"TERM", true},
        {"SDKROOT", true},
        {"MY_SETTING", true},
        {"PWD_OF_BUILD", true},
        {"__", true},
        {"pwd", true},
    };
    for (const Case &testCase : cases) {
        XAEnvironmentVariables prepared = XAEnvironmentForXcodebuild({{testCase.name, "value"}});
        EXPECT_EQ(prepared.count(testCase.name), testCase.reachesXcodebuild ? 1u : 0u) << testCase.name;
    }
}

// Exact equality shows that an empty input gains the four variables and nothing else.
TEST(XcodebuildEnvironmentTest, AnEmptyEnvironmentGetsTheFourVariables) {
    XAEnvironmentVariables prepared = XAEnvironmentForXcodebuild({});
    EXPECT_EQ(prepared, (XAEnvironmentVariables{{"TESSARY_APP_ACTIVE", "yep"},
                                                {"LANG", "en_US.UTF-8"},
                                                {"LC_ALL", "en_US.UTF-8"},
                                                {"LC_CTYPE", "en_US.UTF-8"}}));
}

// A query without a leading dash is matched as if it had one, so "usage" finds "-usage". "Usage:"
// is not found, though the first line begins with it and a blank. Lines indented by a tab count
// too.
TEST(XcodebuildHelpTest, OptionIsListedOnlyWhenALineBeginsWithItAndABlank) {
    const std::vector<std::string> lines = XAXcodebuildHelpLines("Usage: xcodebuild [-project <name>]\n"
                                                                 "\n"
                                                                 "Options:\n"
                                                                 "    -usage                print brief usage\n"
                                                                 "\t-project NAME          build the project NAME\n"
                                                                 "    -showBuildSettingsForIndex  show settings\n"
                                                                 "    -dry-run\n");
    struct Case {
        std::string option;
        bool listed;
    };
    const std::vector<Case> cases = {
        {"-usage", true},
        {"usage", true},
        {"project", true},
        {"-showBuildSettings", false}, // only a longer option begins with it
        {"showBuildSettingsForIndex", true},
        {"-dry-run", false}, // the line ends after the option: no blank follows it
        {"Usage:", false},
        {"-version", false},
        {"", false},
    };
    for (const Case &testCase : cases) {
        EXPECT_EQ(XAXcodebuildHelpListsOption(lines, testCase.option), testCase.listed) << testCase.option;
    }
}

// Blank lines and "\r" are dropped, and the remaining lines are joined with ", ". A text of only
// whitespace is treated like no output at all.
TEST(XcodebuildVersionTest, OutputLinesBecomeOneLine) {
    EXPECT_EQ(XAXcodebuildVersionDescription(std::string("Xcode 15.0\nBuild version 15A240d")),
              "Xcode 15.0, Build version 15A240d");
    EXPECT_EQ(XAXcodebuildVersionDescription(std::string("Xcode 15.0\r\n\r\nBuild version 15A240d\n")),
              "Xcode 15.0, Build version 15A240d");
    EXPECT_EQ(XAXcodebuildVersionDescription(std::string("  \n")), "Xcode version unknown");
    EXPECT_EQ(XAXcodebuildVersionDescription(std::nullopt), "Xcode version unknown");
}

// A numeric colors answer decides alone, with 8 or more meaning colors; "7" and "-1" mean none,
// whatever the names. With no answer, "xterm-256color" or the terminal program "Apple_Terminal"
// means colors, but "dumb" does not. A non-numeric answer gives no colors, even with a terminal
// program named.
TEST(TerminalColorsTest, DecidesFromTheColorsCapabilityAndTheTerminalNames) {
    using Text = std::optional<std::string>;
    struct Case {
        const char *name;
        Text colors;
        Text termProgram;
        Text term;
        bool supportsColors;
    };
    const std::vector<Case> cases = {
        {"256 colours", "256\n", std::nullopt, "xterm", true},
        {"8 colours", "8", std::nullopt, "xterm", true},
        {"7 colours", "7\n", std::nullopt, "vt100", false},
        {"tput failed, colour terminal", std::nullopt, std::nullopt, "xterm-256color", true},
        {"tput failed, plain terminal", std::nullopt, std::nullopt, "dumb", false},
        {"Apple Terminal", std::nullopt, "Apple_Terminal", "dumb", true},
        {"negative answer", "-1", std::nullopt, "vt100", false},
        {"nothing known", std::nullopt, std::nullopt, std::nullopt, false},
        {"non-numeric answer", "many", "iTerm.app", std::nullopt, false},
    };
    for (const Case &testCase : cases) {
        EXPECT_EQ(XATerminalSupportsColors(testCase.colors, testCase.termProgram, testCase.term),
                  testCase.supportsColors)
            << testCase.name;
    }
}

// The terminal program's name wins over TERM, and TERM is used only when there is no program name.
TEST(TerminalColorsTest, TheTerminalProgramNamesTheTerminalBeforeTERM) {
    EXPECT_EQ(XATerminalName(std::string("iTerm.app"), std::string("xterm")), "iTerm.app");
    EXPECT_EQ(XATerminalName(std::nullopt, std::string("xterm")), "xterm");
    EXPECT_EQ(XATerminalName(std::nullopt, std::nullopt), std::nullopt);
}
