// `tessary check` of a small project whose file and target names would forge lines or command a terminal: line breaks
// that start a line of their own (a forged compiler line, a CI system's "::error" and "##vso[" commands), terminal
// escapes (clearing the screen, an OSC 8 link, OSC 52 that sets the clipboard), bidi overrides, tabs and C1 controls.
// Every line-oriented output (the Xcode and human-readable formats, the progress lines on standard error) shows one
// finding on one line and each such character escaped; the property list stays XML that reads back.

#include "cli/XACLIHostileNames.h"
#include "core/XAControlCharacterEscaping.h"
#include "core/XAJSON.h"
#include "core/XAPathsTestSupport.h"
#include "core/XAPropertyList.h"
#include "core/XAString.h"
#include "platform/XAStagedProgramSupport.h"
#include "project/XAProjectModelTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

using namespace XAStagedPrograms;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// A source file of the project: its name and its text.
struct XAProjectSource {
    std::string name;
    std::string text;
};

// The lines of the Xcode format that report a finding of a rule: "<path>:<line>:<column>: warning: ... (<Rule>)".
std::vector<std::string> findingLines(const std::string &xcodeOutput) {
    static const std::regex finding(R"(: (warning|error): .* \([A-Za-z]+\)$)");
    std::vector<std::string> lines;
    for (const std::string &line : xa_componentsSeparatedByString(xcodeOutput, "\n")) {
        if (std::regex_search(line, finding)) {
            lines.push_back(line);
        }
    }
    return lines;
}

// The rules whose findings the tests read: one that quotes the file's name in its message and one on code.
const std::vector<std::string> kRules = {"--onlyRules", "SourceFileHeaderComment,NSLogUsed"};

// The source of a hostile file: a header comment that names another file (a finding that quotes both names) and a
// logging call (a finding whose code snippet holds a terminal escape and a bidi override of its own).
const char *kHostileSource = "//\n//  Other.m\n//  App\n//\n\n#import <Foundation/Foundation.h>\n\n"
                             "void f(void) { NSLog(@\"\x1b[2J\u202Ex\"); }\n";

// One source per hostile name, each with the hostile source's text.
std::vector<XAProjectSource> sourcesOfHostileNames() {
    std::vector<XAProjectSource> sources;
    for (const XAHostileName &hostile : XAHostileNames()) {
        sources.push_back({hostile.name + ".m", kHostileSource});
    }
    return sources;
}

// A project with one application target named `targetName`: main.m and the given sources, and a home, caches folder
// and temporary folder of its own, so that the checks share their module cache.
class XAHostileNamesProject {
public:
    explicit XAHostileNamesProject(const std::string &targetName = "App",
                                   const std::vector<XAProjectSource> &projectSources = sourcesOfHostileNames()) {
        scratch_.write("main.m", "int main(void) { return 0; }\n");
        XATestProjectBuilder builder;
        std::vector<std::string> children = {builder.fileReference("F_MAIN", "main.m", "sourcecode.c.objc")};
        std::vector<std::string> sources = {builder.buildFile("B_MAIN", "F_MAIN")};
        for (std::size_t index = 0; index < projectSources.size(); ++index) {
            const std::string &file = projectSources[index].name;
            scratch_.write(file, projectSources[index].text);
            const std::string number = std::to_string(index);
            children.push_back(builder.fileReference("F" + number, file, "sourcecode.c.objc"));
            sources.push_back(builder.buildFile("B" + number, "F" + number));
        }
        builder.group("G_MAIN", children);
        builder.phase("P_SRC", "PBXSourcesBuildPhase", sources);
        const XADictionary settings{{"SDKROOT", "macosx"}, {"PRODUCT_BUNDLE_IDENTIFIER", "org.example.app"}};
        builder.configurationList("L_APP", {builder.configuration("C_APP_D", "Debug", settings),
                                            builder.configuration("C_APP_R", "Release", settings)});
        builder.target("T_APP", targetName, "com.apple.product-type.application", {"P_SRC"}, "L_APP");
        builder.configurationList("L_PROJ", {builder.configuration("C_D", "Debug", settings),
                                             builder.configuration("C_R", "Release", settings)});
        builder.project("G_MAIN", {"T_APP"}, "L_PROJ");
        xcodeproj_ = builder.write(scratch_, "App");
        for (const char *folder : {"home", "caches", "tmp"}) {
            std::filesystem::create_directories(scratch_ / folder);
        }
    }

    XATaskResults check(const std::vector<std::string> &arguments) const {
        Environment environment = cleanEnvironment();
        environment["HOME"] = scratch_ / "home";
        environment["XDG_CACHE_HOME"] = scratch_ / "caches";
        environment["TMPDIR"] = scratch_ / "tmp";
        std::vector<std::string> command = {"300", launcherPath(), "check", xcodeproj_};
        command.insert(command.end(), kRules.begin(), kRules.end());
        command.insert(command.end(), arguments.begin(), arguments.end());
        return run("/usr/bin/timeout", command, environment);
    }

    std::string pathOf(const std::string &file) const { return scratch_.path() + "/" + file; }

private:
    XAScratchFolder scratch_;
    std::string xcodeproj_;
};

// The findings of the JSON output: the file of each, as written.
std::vector<std::string> filesOfFindings(const XATaskResults &results) {
    XAError error;
    const std::optional<XAValue> root = XAValueFromJSON(standardOutput(results), false, "output", &error);
    EXPECT_TRUE(root) << error.message << "\n" << standardError(results);
    std::vector<std::string> files;
    const XAValue *diagnostics = root && root->dictionary() ? root->dictionary()->get("diagnostics") : nullptr;
    for (const XAValue &diagnostic : diagnostics && diagnostics->array() ? *diagnostics->array() : XAValue::Array()) {
        const XAValue *file = diagnostic.dictionary()->get("file");
        files.push_back(file && file->string() ? *file->string() : "");
    }
    return files;
}

} // namespace

TEST(XACLIHostileNamesTest, EachFindingIsOneLineAndNamesShowTheirControlCharactersEscaped) {
    const XAHostileNamesProject project;
    const XATaskResults json = project.check({"-o", "json"});
    ASSERT_TRUE(json.exitStatus == 0 || json.exitStatus == 1) << standardError(json);
    const std::vector<std::string> files = filesOfFindings(json);
    for (const XAHostileName &hostile : XAHostileNames()) {
        EXPECT_EQ(std::count(files.begin(), files.end(), project.pathOf(hostile.name + ".m")), 2)
            << hostile.what << ": a header comment and a code finding, the file exact in JSON";
    }

    const XATaskResults xcode = project.check({"-o", "xcode"});
    XAExpectLineOriented(standardOutput(xcode), "Xcode format");
    XAExpectLineOriented(standardError(xcode), "progress of the Xcode format");
    const std::vector<std::string> lines = findingLines(standardOutput(xcode));
    EXPECT_EQ(lines.size(), files.size()) << standardOutput(xcode);
    for (const XAHostileName &hostile : XAHostileNames()) {
        const std::string shown = xa_stringByEscapingControlCharacters(project.pathOf(hostile.name + ".m"));
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string &line) { return line.starts_with(shown + ":"); }),
                  2)
            << hostile.what << " in\n"
            << standardOutput(xcode);
        // The header comment's finding quotes the name in its message, escaped as well.
        EXPECT_THAT(standardOutput(xcode), HasSubstr("(\u201C" + xa_lastPathComponent(shown) + "\u201D)"))
            << hostile.what;
    }

    const XATaskResults human = project.check({});
    XAExpectLineOriented(standardOutput(human), "human-readable format");
    XAExpectLineOriented(standardError(human), "progress of the human-readable format");
    for (const XAHostileName &hostile : XAHostileNames()) {
        const std::string shown = xa_stringByEscapingControlCharacters(hostile.name + ".m");
        EXPECT_THAT(standardOutput(human), HasSubstr(shown + " [2:0 - 2:11]\n")) << hostile.what << ": the location";
        EXPECT_THAT(standardError(human), HasSubstr("remaining): " + shown + "\n"))
            << hostile.what << ": the progress line";
    }
    // The snippet shows the code's own escape and override escaped, underlined to the end of what it shows.
    EXPECT_THAT(standardOutput(human), HasSubstr("void f(void) { NSLog(@\"\\x1b[2J\\u202ex\"); }\n"
                                                 "                        ~~~~~~~~~~~~~~~~~~~~~~~~\n"));
}

// A target named with line breaks and escapes, whose build therefore fails: the lines that name it (the one that
// introduces the check, the failure of its build, the error for a target that does not exist) stay one line each.
TEST(XACLIHostileNamesTest, ATargetsNameStaysOnItsLineInFailureMessages) {
    const std::string name = "App\n::error file=x::forged\x1b]52;c;ZXZpbA==\x07\u202E";
    const std::string shown = xa_stringByEscapingControlCharacters(name);
    const XAHostileNamesProject project(name);

    const XATaskResults failed = project.check({"-t", name, "-o", "xcode"});
    const std::string failure = standardOutput(failed) + standardError(failed);
    EXPECT_EQ(failed.exitStatus, 2) << failure;
    XAExpectLineOriented(failure, "a failed build");
    EXPECT_THAT(failure, HasSubstr("\n          target: " + shown + "\n"));
    EXPECT_THAT(failure, HasSubstr("error: Initialization: Could not determine build steps for specified target '" +
                                   shown + "'\n"));

    const std::string missing = name + "\nfake.m:1:1: error: missing";
    const XATaskResults notFound = project.check({"-t", missing, "-o", "xcode"});
    const std::string notFoundOutput = standardOutput(notFound) + standardError(notFound);
    EXPECT_EQ(notFound.exitStatus, 2) << notFoundOutput;
    XAExpectLineOriented(notFoundOutput, "a missing target");
    EXPECT_THAT(notFoundOutput, HasSubstr("error: Error: Cannot find specified target '" +
                                          xa_stringByEscapingControlCharacters(missing) + "'\n"));
}

// XML 1.0 holds no ESC or BEL, not even as a character reference: a text with them is written as data, as one with
// bytes that are no part of UTF-8 is, and the property list reads back with the exact name.
TEST(XACLIHostileNamesTest, ThePropertyListOfNamesWithTerminalEscapesReadsBack) {
    const XAHostileNamesProject project;
    const XATaskResults results = project.check({"-o", "plist"});
    const std::string plist = standardOutput(results);
    EXPECT_THAT(plist, Not(HasSubstr("&#x1B;")));
    EXPECT_THAT(plist, Not(HasSubstr("&#x7;")));
    XAError error;
    const std::optional<XAValue> root = XAPropertyListFromData(plist, "output", &error);
    ASSERT_TRUE(root) << error.message << "\n" << plist.substr(0, 2000);
    std::set<std::string> files;
    for (const XAValue &diagnostic : *root->dictionary()->get("diagnostics")->array()) {
        const XAValue *file = diagnostic.dictionary()->get("file");
        if (file && file->data()) {
            files.emplace(file->data()->begin(), file->data()->end());
        } else if (file && file->string()) {
            files.insert(*file->string());
        }
    }
    for (const std::string &name : {std::string("clip\x1b]52;c;ZXZpbA==\x07"), std::string("clear\x1b[2Jscreen")}) {
        EXPECT_TRUE(files.contains(project.pathOf(name + ".m"))) << xa_stringByEscapingControlCharacters(name);
    }
}

// Code nested deeper than the parser's stack makes libclang print its crash report on standard error itself
// ("libclang: crash detected during parsing: { 'source_filename' : '...'"), with the file's name as it is. What
// libclang prints is passed on line by line behind "[libclang] " with its control characters escaped, so the name
// starts no line of its own there, and the check goes on and ends with the status of its findings.
TEST(XACLIHostileNamesTest, LibclangsCrashReportOnAHostileNameIsRelayedEscapedBehindItsPrefix) {
    const std::string name = "deep\n::error file=x::forged\n##vso[task.setvariable variable=x]1\x1b[2J.m";
    std::string sum = "1";
    for (int term = 1; term < 100000; ++term) {
        sum += "+1";
    }
    const XAHostileNamesProject plain("App", {{"plain.m", kHostileSource}});
    const XATaskResults plainResults = plain.check({"-o", "json"});
    const XAHostileNamesProject project(
        "App", {{name, "int deepSum(void) { return " + sum + "; }\n"}, {"plain.m", kHostileSource}});
    const XATaskResults results = project.check({"-o", "json"});
    const std::string errors = standardError(results);
    EXPECT_EQ(results.exitStatus, plainResults.exitStatus) << errors;
    const std::vector<std::string> files = filesOfFindings(results);
    EXPECT_EQ(std::count(files.begin(), files.end(), project.pathOf("plain.m")), 2) << "the other file is checked";
    XAExpectLineOriented(errors, "standard error with libclang's crash report");
    for (const std::string &line : xa_componentsSeparatedByString(errors, "\n")) {
        EXPECT_FALSE(line.starts_with("::") || line.starts_with("##")) << line;
    }
    EXPECT_THAT(errors, HasSubstr("\n[libclang] libclang: crash detected during parsing: {\n"));
    EXPECT_THAT(errors, HasSubstr("\n[libclang] ::error file=x::forged\n[libclang] ##vso[task.setvariable "
                                  "variable=x]1\\x1b[2J.m"));
    for (const std::string &line : xa_componentsSeparatedByString(errors, "\n")) {
        if (line.find("crash detected") != std::string::npos || line.find("source_filename") != std::string::npos) {
            EXPECT_THAT(line, testing::StartsWith("[libclang] "));
        }
    }
}
