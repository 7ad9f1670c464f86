/*
 * Checks how a diff tool is picked from the ordered list that xa_diffTools() returns, and how it
 * is run on two texts. A locator built from a map stands in for the search of installed commands,
 * so each test decides which tools exist. fakeTool writes shell scripts that record the arguments
 * they were given. XAInstalledDiffToolPath and XAFirstInstalledDiffTool take the first list entry
 * the locator finds. XARunDiffTool writes the texts to files under TMPDIR, runs that tool, and
 * returns an error only on failure. The two xa_show functions do the same work in the background
 * and report through success and failure blocks.
 */
#include "core/XADiffTools.h"

#include "core/XAPaths.h"
#include "core/XAPathsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <map>

namespace {

// A stand-in tool that records the texts of the files it is given and ends with `status`.
std::string fakeTool(const XAScratchFolder &folder, const std::string &name, int status) {
    // The script writes its argument count, the first file, a line holding |, and the second file
    // into a file named after itself plus .ran, so a test can read back exactly what the tool was
    // given; it then exits with `status`.
    const std::string path = folder.write(
        "bin/" + name, "#!/bin/sh\n{ echo \"$#\"; cat \"$1\"; echo '|'; cat \"$2\"; } > \"$0.ran\"\nexit " +
                           std::to_string(status) + "\n");
    // owner_all makes the script readable, writable and executable by its owner; without the
    // execute bit it could not be run as a tool.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

XAExecutableLocator locatorFor(std::map<std::string, std::string> installed) {
    // The map is captured by value, so the locator stays valid after the argument is gone; a
    // command missing from it yields nullopt, which counts as not installed.
    return [installed](const std::string &command) -> std::optional<std::string> {
        const auto found = installed.find(command);
        return found == installed.end() ? std::nullopt : std::optional(found->second);
    };
}

} // namespace

TEST(XADiffTools, WithoutAnyToolTheErrorListsEveryCommand) {
    XAError error;
    // With nothing installed, every entry is tried and missed, so the message names each command
    // in list order, absolute fallback paths included.
    EXPECT_EQ(XAInstalledDiffToolPath(xa_diffTools(), locatorFor({}), &error), std::nullopt);
    EXPECT_EQ(error.message,
              "Cannot find any of the following diff tools: `meld`, `kdiff3`, `kompare`, `code`, `ksdiff`, "
              "`/Applications/Kaleidoscope.app/Contents/Resources/bin/ksdiff`, `bcompare`, "
              "`/usr/local/bin/bcompare`, `chdiff`, `/Applications/Changes.app/Contents/Resources/chdiff`, "
              "`/Applications/DeltaWalker.app/Contents/MacOS/dw`, `opendiff`, `twdiff`, "
              "`/usr/local/bin/twdiff`, `diff`");
    // XARunDiffTool reports the same lookup failure as its returned error rather than through an
    // out parameter.
    EXPECT_EQ(XARunDiffTool("a", "b", xa_diffTools(), locatorFor({}))->message, error.message);
}

TEST(XADiffTools, LinuxToolsComeFirstAndTheTerminalDiffIsTheLastResort) {
    XAScratchFolder folder;
    const std::string meld = fakeTool(folder, "meld", 0);
    const std::string code = fakeTool(folder, "code", 0);
    const std::string diff = fakeTool(folder, "diff", 0);
    // Meld is first in the list, so it wins although code, diff and ksdiff are found too.
    const auto everything = locatorFor({{"meld", meld}, {"code", code}, {"diff", diff}, {"ksdiff", meld}});
    EXPECT_EQ(XAFirstInstalledDiffTool(xa_diffTools(), everything, nullptr)->tool.name, "Meld");
    const auto installed =
        XAFirstInstalledDiffTool(xa_diffTools(), locatorFor({{"code", code}, {"diff", diff}}), nullptr);
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed->tool.name, "Visual Studio Code");
    EXPECT_EQ(installed->tool.arguments, std::vector<std::string>{"--diff"});
    // With only diff found, the last entry is chosen: it runs with -u and is marked as printing
    // the difference.
    const auto lastResort = XAFirstInstalledDiffTool(xa_diffTools(), locatorFor({{"diff", diff}}), nullptr);
    ASSERT_TRUE(lastResort);
    EXPECT_EQ(lastResort->tool.arguments, std::vector<std::string>{"-u"});
    EXPECT_TRUE(lastResort->tool.printsDifference);
}

TEST(XADiffTools, ThePrintedDifferenceOfTheTerminalDiffGoesToTheCaller) {
    XAScratchFolder folder;
    // The texts' files go into the scratch folder, which lets the test check below that they are
    // deleted.
    const XAScopedEnvironmentVariable temporaryFolder("TMPDIR", folder.path());
    const auto locator = [](const std::string &command) -> std::optional<std::string> {
        return command == "diff" ? std::optional<std::string>("/usr/bin/diff") : std::nullopt; // diffutils
    };
    // Only the last entry, the terminal diff, is offered, and the locator points it at the
    // system's own diff, so a real unified diff is printed.
    const std::vector<XADiffTool> terminal{xa_diffTools().back()};
    std::optional<std::string> printed;
    // Texts that differ end the tool with status 1, which is no failure for it.
    EXPECT_EQ(XARunDiffTool("one\ntwo\n", "one\nthree\n", terminal, locator, &printed), std::nullopt);
    ASSERT_TRUE(printed);
    // Unified diff output marks the removed line with - and the added one with +.
    EXPECT_NE(printed->find("-two\n+three\n"), std::string::npos) << *printed;
    EXPECT_EQ(XARunDiffTool("same\n", "same\n", terminal, locator, &printed), std::nullopt);
    // Equal texts give an empty string rather than nullopt: the tool ran and printed nothing.
    EXPECT_EQ(printed, std::optional<std::string>(""));
    // The texts' files are gone once the terminal diff has printed.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    // A graphical tool prints nothing for the caller.
    const std::string meld = fakeTool(folder, "meld", 0);
    // The tool list is built inline from a name and its commands; the earlier printed value is
    // replaced by nullopt because Meld does not print.
    EXPECT_EQ(XARunDiffTool("a", "b", {{"Meld", {"meld"}}}, locatorFor({{"meld", meld}}), &printed), std::nullopt);
    EXPECT_EQ(printed, std::nullopt);
    // Status 2 is trouble even for the terminal diff.
    const std::string failing = fakeTool(folder, "diff", 2);
    // The error names the located path and the exit status.
    EXPECT_EQ(XARunDiffTool("a", "b", terminal, locatorFor({{"diff", failing}}))->message,
              failing + " returned status 2");
}

TEST(XADiffTools, TheFirstInstalledToolIsRunOnBothTexts) {
    XAScratchFolder folder;
    const XAScopedEnvironmentVariable temporaryFolder("TMPDIR", folder.path()); // the texts' files stay
    const std::string ksdiff = fakeTool(folder, "ksdiff", 0);
    const std::string opendiff = fakeTool(folder, "opendiff", 0);
    // ksdiff comes before opendiff in the list, so its path is the one returned.
    const auto locator = locatorFor({{"ksdiff", ksdiff}, {"opendiff", opendiff}, {"bcompare", folder / "gone"}});
    EXPECT_EQ(XAInstalledDiffToolPath(xa_diffTools(), locator, nullptr), ksdiff);

    // The .ran record shows that the tool got exactly two arguments and that quotes in the texts
    // reach the files unchanged.
    EXPECT_EQ(XARunDiffTool("same 'text' \"here\"\n", "same 'text' \"here\"\n", xa_diffTools(), locator), std::nullopt);
    EXPECT_EQ(XAContentsOfFile(ksdiff + ".ran", nullptr), "2\nsame 'text' \"here\"\n|\nsame 'text' \"here\"\n");
    // Only the first installed tool runs; opendiff leaves no record.
    EXPECT_FALSE(std::filesystem::exists(opendiff + ".ran"));
}

TEST(XADiffTools, AFailingToolIsReportedWithItsStatus) {
    XAScratchFolder folder;
    const XAScopedEnvironmentVariable temporaryFolder("TMPDIR", folder.path()); // the texts' files stay
    // The script's file name holds a space while it is located under the command twdiff; the error
    // quotes that path and exit status 3.
    const std::string twdiff = fakeTool(folder, "tw diff", 3);
    const std::optional<XAError> error =
        XARunDiffTool("left", "right", xa_diffTools(), locatorFor({{"twdiff", twdiff}}));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, twdiff + " returned status 3");
}

TEST(XADiffTools, TheBackgroundRunReportsThroughItsBlocks) {
    XAScratchFolder folder;
    const XAScopedEnvironmentVariable temporaryFolder("TMPDIR", folder.path()); // the texts' files stay
    const std::string ksdiff = fakeTool(folder, "ksdiff", 0);
    std::promise<std::string> outcome;
    // The run happens in the background: either block sets the promise, and get() waits until one
    // of them has fired.
    xa_showDiffInExternalToolWithString(
        "a", "b", locatorFor({{"ksdiff", ksdiff}}), [&](const auto &) { outcome.set_value("success"); },
        [&](const XAError &error) { outcome.set_value(error.message); });
    EXPECT_EQ(outcome.get_future().get(), "success");

    std::promise<std::string> failure;
    // xa_showDiffUsingTools takes the tool list between the two texts; with a list of one unknown
    // command, the failure block receives a message naming only that command.
    xa_showDiffUsingTools(
        "a", {{"Nothing", {"nothing"}}}, "b", locatorFor({}), [&](const auto &) { failure.set_value("success"); },
        [&](const XAError &error) { failure.set_value(error.message); });
    EXPECT_EQ(failure.get_future().get(), "Cannot find any of the following diff tools: `nothing`");
}
