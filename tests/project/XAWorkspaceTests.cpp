/*
 * Checks workspace reading and scheme listing: how FileRef locations in workspace XML become
 * paths, what name a workspace shows, how reading fails, and how scheme names are taken from
 * xcodebuild's listing. Most listing tests swap the xcodebuild runner for a lambda returning fixed
 * results, so parsing and error handling are checked without running the tool. The last test runs
 * a staged developer tools folder and is skipped when the process's developer directory was
 * already fixed.
 */
#include "project/XAWorkspace.h"

#include "core/XAPaths.h"
#include "project/XADevEnvironment.h"
#include "project/XAProjectModelTestSupport.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Wraps the given elements in the XML declaration and the Workspace root element.
std::string workspaceData(const std::string &elements) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Workspace version = \"1.0\">\n" + elements + "</Workspace>\n";
}

// Builds the results of a listing run with a status, standard output and standard error, the error
// text being empty unless given.
XATaskResults listResults(int status, const std::string &output, const std::string &error = "") {
    XATaskResults results;
    results.exitStatus = status;
    results.standardOutput = output;
    results.standardError = error;
    return results;
}

} // namespace

// Group locations nest: group:A, then group:B, then group:c.xcodeproj give A/B/c.xcodeproj, and a
// group: ref inside a container: group gives the workspace's own folder. The developer: and self:
// refs give neither a path nor an error, and the Other element is skipped.
TEST(XAWorkspace, FileReferencesResolveByLocationKind) {
    XAScratchFolder folder;
    const std::string root = xa_stringByStandardizingPath(folder.path());
    for (const char *file : {"A/B/c.xcodeproj/project.pbxproj", "d.xcodeproj/project.pbxproj", "Notes.txt",
                             "abs/e.xcodeproj/project.pbxproj"}) {
        folder.write(file, "");
    }
    // The kind prefix is matched regardless of case and surrounding spaces, so " GROUP
    // :Missing.xcodeproj" resolves; the absolute: ref splices in the real scratch path.
    folder.write("Shop.xcworkspace/contents.xcworkspacedata",
                 workspaceData(R"(<Group location = "group:A"><Group location = "group:B">
                                      <FileRef location = "group:c.xcodeproj"/></Group></Group>
                                  <Group location = "container:"><FileRef location = "group:"/></Group>
                                  <FileRef location = "container:d.xcodeproj"/>
                                  <FileRef location = "developer:Applications/Instruments.app"/>
                                  <FileRef location = "self:"/>
                                  <FileRef location = "Notes.txt"/>
                                  <FileRef location = "group:a:b.xcodeproj"/>
                                  <FileRef/>
                                  <Other location = "group:Notes.txt"/>
                                  <FileRef location = " GROUP :Missing.xcodeproj"/>
                                  <FileRef location = "absolute:)" +
                               root + R"(/abs/e.xcodeproj"/>
                                  <FileRef location = "group:Notes.txt"/>)"));
    XAWorkspace workspace(folder / "Shop.xcworkspace");
    XAProgressRecorder recorder;
    ASSERT_TRUE(workspace.readWorkspaceDataWithProgress(recorder.handler()));
    EXPECT_EQ(workspace.workspaceName(), "Shop");
    // Paths follow document order. Notes.txt is accepted only through "group:"; without a kind it
    // is an error, as are a location with two colons and a FileRef with no location, which reports
    // an empty text.
    EXPECT_THAT(workspace.fileReferencePaths(), ElementsAre(root + "/A/B/c.xcodeproj", root, root + "/d.xcodeproj",
                                                            root + "/abs/e.xcodeproj", root + "/Notes.txt"));
    EXPECT_THAT(recorder.texts(XAProgressMessageKindError),
                ElementsAre("Unknown workspace FileRef location format: Notes.txt",
                            "Unknown workspace FileRef location format: group:a:b.xcodeproj",
                            "Unknown workspace FileRef location format: "));
    // A member not on disk yet (a CocoaPods project before `pod install`) is a note, not an error.
    EXPECT_THAT(recorder.texts(XAProgressMessageKindInfo),
                ElementsAre("Workspace FileRef not found on disk: " + root + "/Missing.xcodeproj"));
}

TEST(XAWorkspace, DisplayNameAndReadingFailures) {
    XAScratchFolder folder;
    // A workspace inside an .xcodeproj package is named after the project, with "(Project
    // workspace)" added.
    folder.write("App.xcodeproj/project.xcworkspace/contents.xcworkspacedata", workspaceData(""));
    folder.write("Broken.xcworkspace/contents.xcworkspacedata", "<Workspace><FileRef");
    std::string deep; // groups 200,000 deep, which a recursive walk of them would not survive
    for (int level = 0; level < 200000; ++level) {
        deep += "<Group location = \"group:g\">";
    }
    for (int level = 0; level < 200000; ++level) {
        deep += "</Group>";
    }
    folder.write("Deep.xcworkspace/contents.xcworkspacedata", workspaceData(deep));
    XAWorkspace projectWorkspace(folder / "App.xcodeproj/project.xcworkspace");
    EXPECT_TRUE(projectWorkspace.readWorkspaceDataWithProgress(nullptr));
    EXPECT_EQ(projectWorkspace.workspaceName(), "App (Project workspace)");
    EXPECT_THAT(projectWorkspace.fileReferencePaths(), IsEmpty());

    struct Case {
        std::string path;
        std::string error;
    } cases[] = {{"", "No path to xcworkspace given"},
                 {folder / "Missing.xcworkspace", "Could not read workspace data: "},
                 {folder / "Broken.xcworkspace", "Could not parse workspace data XML: "},
                 {folder / "Deep.xcworkspace",
                  "Could not read workspace data XML: The document nests elements more than 1000 levels deep."}};
    for (const Case &c : cases) {
        XAProgressRecorder recorder;
        XAWorkspace workspace(c.path);
        EXPECT_FALSE(workspace.readWorkspaceDataWithProgress(recorder.handler())) << c.path;
        const auto errors = recorder.texts(XAProgressMessageKindError);
        ASSERT_EQ(errors.size(), 1u) << c.path;
        EXPECT_TRUE(errors[0].starts_with(c.error)) << errors[0];
    }
}

// Names are the lines indented deeper than a "Schemes:" heading. A duplicate Shop is kept once,
// and the less-indented line ends the list, so Late is dropped, as are the Targets lines.
TEST(XAWorkspace, SchemeNamesAreTheIndentedLinesAfterTheSchemesHeading) {
    XAWorkspace workspace("/work/Shop.xcworkspace");
    std::vector<std::pair<std::optional<std::string>, std::vector<std::string>>> calls;
    std::string output = "Information about workspace \"Shop\":\n    Targets:\n        App\n        Lib\n\n"
                         "    Schemes:\n        Shop\n        Lib\n        Shop\n      Indented less\n        Late\n";
    workspace.setXcodebuildRunnerForTesting([&](const auto &directory, const auto &arguments) {
        calls.emplace_back(directory, arguments);
        return listResults(0, output);
    });
    ASSERT_TRUE(workspace.gatherSchemeNamesWithProgress(nullptr));
    EXPECT_THAT(workspace.schemeNames(), ElementsAre("Shop", "Lib"));
    ASSERT_EQ(calls.size(), 1u);
    // The runner is started once, in the workspace's folder, with the workspace's file name rather
    // than its full path.
    EXPECT_EQ(calls[0].first, "/work");
    EXPECT_THAT(calls[0].second, ElementsAre("-workspace", "Shop.xcworkspace", "-list"));

    // The heading is matched regardless of case, and a blank line also ends the list.
    output = "    schemes:\n        First\n\n        After a blank line\n";
    ASSERT_TRUE(workspace.gatherSchemeNamesWithProgress(nullptr));
    EXPECT_THAT(workspace.schemeNames(), ElementsAre("First"));

    XAProgressRecorder recorder;
    // A failing run passes on its standard error as the one error message.
    workspace.setXcodebuildRunnerForTesting(
        [](const auto &, const auto &) { return listResults(66, "", "xcodebuild: error: no workspace"); });
    EXPECT_FALSE(workspace.gatherSchemeNamesWithProgress(recorder.handler()));
    EXPECT_THAT(recorder.texts(XAProgressMessageKindError), ElementsAre("xcodebuild: error: no workspace"));
    EXPECT_THAT(workspace.schemeNames(), ElementsAre("First")) << "a failed run leaves the names as they were";
}

// A listing that ends by a signal says so (a crash wrote nothing to explain itself); what a listing that succeeds
// warns of (a scheme file it did not read) is passed on.
TEST(XAWorkspace, AListingEndedByASignalOrWarningIsNamed) {
    XAWorkspace workspace("/work/Shop.xcworkspace");
    workspace.setXcodebuildRunnerForTesting([](const auto &, const auto &) {
        // The shell turns off core files and kills itself with SIGSEGV, so the result carries a
        // signal but no output.
        return XATask::xa_execute("/bin/sh", {"-c", "ulimit -c 0; kill -SEGV $$"});
    });
    XAProgressRecorder crashed;
    EXPECT_FALSE(workspace.gatherSchemeNamesWithProgress(crashed.handler()));
    EXPECT_THAT(crashed.texts(XAProgressMessageKindError), ElementsAre("xcodebuild was ended by signal 11 (SIGSEGV)"));

    // A successful run's warning is passed on with its trailing blank lines removed, and the names
    // are still read.
    workspace.setXcodebuildRunnerForTesting([](const auto &, const auto &) {
        return listResults(0, "    Schemes:\n        Shop\n",
                           "xcodebuild: warning: The scheme file 'Big.xcscheme' is not read\n\n");
    });
    XAProgressRecorder warned;
    EXPECT_TRUE(workspace.gatherSchemeNamesWithProgress(warned.handler()));
    EXPECT_THAT(workspace.schemeNames(), ElementsAre("Shop"));
    EXPECT_THAT(warned.texts(XAProgressMessageKindWarning),
                ElementsAre("xcodebuild: warning: The scheme file 'Big.xcscheme' is not read"));
}

TEST(XAWorkspace, SchemesThroughTheStandInXcodebuild) {
    XAStagedDeveloperToolsScope tools;
    if (!tools.usable()) {
        GTEST_SKIP() << "the developer directory of this process was fixed before this test";
    }
    XADevEnvironment &environment = XADevEnvironment::sharedEnvironment();
    // The shared environment must be set up before the listing, which runs the real fixture
    // workspace through the staged tools.
    ASSERT_TRUE(environment.setUp());
    XAWorkspace workspace(XATestFixturePath("workspaces/Shop.xcworkspace"));
    XAProgressRecorder recorder;
    ASSERT_TRUE(workspace.gatherSchemeNamesWithProgress(recorder.handler()))
        << testing::PrintToString(recorder.texts(XAProgressMessageKindError));
    EXPECT_THAT(workspace.schemeNames(), ElementsAre("Ghost", "Library", "Shop", "iOSApp", "iOSAppTests"));
}
