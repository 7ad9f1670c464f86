/*
 * Runs the developer commands against a scratch project whose names carry line breaks and control
 * characters, and checks that each command keeps its output on whole lines and shows those names
 * escaped. XADevCommandsProject builds the project once, in its constructor. Its run method starts
 * a staged program under a time limit, with a home, cache and temporary folder of the project's
 * own. Each DevCommandCase pairs one command with its expected exit status and the escaped texts
 * its output must hold, and the test runs every case against the same project. A separate test
 * checks how spell-check word lists are filtered.
 */
#include "cli/XACLIDevCommands.h"

#include "cli/XACLIHostileNames.h"
#include "core/XAJSON.h"
#include "core/XAPathsTestSupport.h"
#include "platform/XAStagedProgramSupport.h"
#include "project/XAProjectModelTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace XAStagedPrograms;
using ::testing::HasSubstr;

TEST(XACLIDevCommandsTest, SpellCheckWordsAreFilteredLowerCasedAndSorted) {
    const std::string wordLists = "Zebra\n  Apple \nPrefetch\nab\nwell-known\nzebra\nsubclass\nqwzx\n\u00C9clair\n";
    // Traced from the expectation: "Zebra" and "zebra" become one "zebra" after lower-casing, and
    // "  Apple " loses its spaces. "ab", "well-known", "Prefetch" and "subclass" are dropped.
    // "éclair" comes after "zebra", as in a byte-wise order, where a UTF-8 letter sorts above
    // every ASCII one.
    EXPECT_EQ(XACLISpellCheckCandidateWords(wordLists),
              (std::vector<std::string>{"apple", "qwzx", "zebra", "\u00E9clair"}));
}

namespace {

const std::string kHostileTarget = "App\n::error file=x::forged\x1b]52;c;ZXZpbA==\x07\u202E";
const std::string kHostileProject = "Hostile\nfake.m:1:1: error: project\x1b[2J";
const std::string kHostileGroup = "group\n##vso[task.complete]\u009b2J";
const std::string kHostileOrganization = "org\n::warning::forged\u2028";
// An include names no line break: the line ends the directive.
const std::string kHostileHeader = "header\x1b[2J\u202E\x07";
const std::string kHostileOption = "option\n::error file=x::config\x1b[2J";
const std::string kHostileSource = "x\n::error file=x::source\u202E";

// A project whose name, target, group, organization and files carry names that would forge lines or command a
// terminal, a source so named whose code names a header so named, a configuration file with an option so named, and a
// home, caches and temporary folder of its own.
class XADevCommandsProject {
public:
    XADevCommandsProject() {
        XATestProjectBuilder builder;
        std::vector<std::string> children, sources;
        // Each hostile name gets its own source file, defining a function numbered by the index so
        // the files differ, with a file reference F<n> and a build file B<n> in the sources phase.
        for (std::size_t index = 0; index < XAHostileNames().size(); ++index) {
            const std::string file = XAHostileNames()[index].name + ".m";
            scratch_.write(file, "int f" + std::to_string(index) + "(void) { return 0; }\n");
            const std::string number = std::to_string(index);
            children.push_back(builder.fileReference("F" + number, file, "sourcecode.c.objc"));
            sources.push_back(builder.buildFile("B" + number, "F" + number));
        }
        // This group has no children; only its name is under test.
        children.push_back(builder.group("G_SUB", {}, kHostileGroup));
        builder.group("G_MAIN", children);
        builder.phase("P_SRC", "PBXSourcesBuildPhase", sources);
        const XADictionary settings{{"SDKROOT", "macosx"}};
        builder.configurationList("L_APP", {builder.configuration("C_APP_D", "Debug", settings)});
        builder.target("T_APP", kHostileTarget, "com.apple.product-type.application", {"P_SRC"}, "L_APP");
        builder.configurationList("L_PROJ", {builder.configuration("C_D", "Debug", settings)});
        builder.project("G_MAIN", {"T_APP"}, "L_PROJ",
                        {{"attributes", XAValue(XADictionary{{"ORGANIZATIONNAME", kHostileOrganization}})}});
        // The project's name is itself hostile, so the returned .xcodeproj path carries it too.
        xcodeproj_ = builder.write(scratch_, kHostileProject);
        // The header is written, empty, so that the source's include can be found by dev_dump.
        scratch_.write(kHostileHeader + ".h", "");
        // The configuration holds one option, named by kHostileOption, which validateconfig
        // reports as unknown.
        configurationFile_ =
            scratch_.write(".tessary.json", XAJSONString(XAValue(XADictionary{{kHostileOption, 1}}), false));
        source_ = scratch_.write(kHostileSource + ".osx.m", "#include \"" + kHostileHeader + ".h\"\n");
        // run points the home, cache and temporary variables into these folders, so they must
        // exist before any command runs.
        for (const char *folder : {"home", "caches", "tmp"}) {
            std::filesystem::create_directories(scratch_ / folder);
        }
    }

    // Runs the program under /usr/bin/timeout with a limit of 300 seconds, so a hung command ends
    // its own case and not the whole run. Anything the command caches or writes under home stays
    // in the scratch folder.
    XATaskResults run(const std::string &program, const std::vector<std::string> &arguments) const {
        Environment environment = cleanEnvironment();
        environment["HOME"] = scratch_ / "home";
        environment["XDG_CACHE_HOME"] = scratch_ / "caches";
        environment["TMPDIR"] = scratch_ / "tmp";
        std::vector<std::string> command = {"300", program};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return XAStagedPrograms::run("/usr/bin/timeout", command, environment);
    }

    const std::string &xcodeproj() const { return xcodeproj_; }
    const std::string &source() const { return source_; }
    const std::string &configurationFile() const { return configurationFile_; }

private:
    XAScratchFolder scratch_;
    std::string xcodeproj_;
    std::string source_;
    std::string configurationFile_;
};

// The escaped form the commands are expected to print for a text; it builds the expectations and
// also shows output in failure messages.
std::string shown(const std::string &text) { return xa_stringByEscapingControlCharacters(text); }

// One command under test: a label for traces, how to run it against the project, and its expected
// exit status.
struct DevCommandCase {
    const char *what;
    std::function<XATaskResults(const XADevCommandsProject &)> run;
    int exitStatus;
    // Texts of the project that the output shows, escaped.
    std::function<std::vector<std::string>(const XADevCommandsProject &)> shownTexts;
};

} // namespace

// The developer commands print names and values of a project or its code on lines of their own: each shows its
// control characters escaped, so that none starts a line or reaches the terminal.
TEST(XACLIDevCommandsTest, ProjectTextsStayOnTheirLinesWithTheirControlCharactersEscaped) {
    const XADevCommandsProject project;
    const std::vector<DevCommandCase> cases = {
        {"the project dump",
         [](const XADevCommandsProject &p) {
             return p.run(stageDir() + "/libexec/tessary-project-dump", {p.xcodeproj()});
         },
         0,
         [](const XADevCommandsProject &p) {
             std::vector<std::string> texts = {"Project " + shown(p.xcodeproj()),
                                               "organization \"" + shown(kHostileOrganization) + "\"",
                                               "Target " + shown(kHostileTarget) + " (", shown(kHostileGroup) + "  ["};
             // Each file name must be followed by a line break, so the listing ends the line right
             // after the escaped name.
             for (const XAHostileName &hostile : XAHostileNames()) {
                 texts.push_back("    " + shown(hostile.name + ".m") + "\n");
             }
             return texts;
         }},
        {"dev_dump of a source",
         [](const XADevCommandsProject &p) {
             return p.run(launcherPath(), {"dev_dump", p.source()});
         },
         0,
         [](const XADevCommandsProject &p) {
             return std::vector<std::string>{"TranslationUnit " + shown(p.source()),
                                             "inclusion directive " + shown(kHostileHeader + ".h")};
         }},
        {"clearcaches",
         [](const XADevCommandsProject &p) {
             return p.run(launcherPath(), {"clearcaches", p.xcodeproj()});
         },
         0,
         [](const XADevCommandsProject &) {
             return std::vector<std::string>{"Clearing the caches for project " + shown(kHostileProject)};
         }},
        {"validateconfig of the project's configuration file",
         [](const XADevCommandsProject &p) {
             // -v also prints the configuration, and the unknown option makes the status 1.
             return p.run(launcherPath(), {"validateconfig", p.configurationFile(), "-v"});
         },
         1,
         [](const XADevCommandsProject &) {
             return std::vector<std::string>{"ERROR: Unknown config file option: " + shown(kHostileOption) + "\n"};
         }},
        {"check with its configuration shown",
         [](const XADevCommandsProject &p) {
             // -v shows the configuration, hostile target name included; this case expects status
             // 2.
             return p.run(launcherPath(), {"check", p.xcodeproj(), "-v", "-t", kHostileTarget});
         },
         2,
         [](const XADevCommandsProject &) {
             return std::vector<std::string>{"          target: " + shown(kHostileTarget) + "\n"};
         }},
    };
    for (const DevCommandCase &testCase : cases) {
        SCOPED_TRACE(testCase.what);
        const XATaskResults results = testCase.run(project);
        // Both streams are checked together, since a forged line in either would reach the same
        // log.
        const std::string output = standardOutput(results) + standardError(results);
        EXPECT_EQ(results.exitStatus, testCase.exitStatus) << output;
        XAExpectLineOriented(output, testCase.what);
        for (const std::string &text : testCase.shownTexts(project)) {
            // The output is shown escaped, so that the log of a failing case does not itself break
            // lines or reach the terminal.
            EXPECT_THAT(output, HasSubstr(text)) << shown(output);
        }
    }
}
