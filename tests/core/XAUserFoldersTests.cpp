/*
 * Tests where user folders and resource files are found and how they are made. The XDG variables,
 * when absolute, choose the cache, data and configuration roots; otherwise the roots fall back
 * under HOME. Directory-path helpers create their folder on first use, file-path helpers create
 * only the parent, and cache helpers replace links, files and pipes that stand where a folder or a
 * regular file belongs. Resource lookups stay inside TESSARY_RESOURCES_DIR, or share/tessary
 * beside the executable's folder, and reading failures are logged through the notification
 * handler.
 */
#include "core/XAUserFolders.h"

#include "XAPathsTestSupport.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAProcessInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(XAUserFoldersRootsTest, FollowTheXDGVariablesAndIgnoreEmptyOrRelativeOnes) {
    const XAScopedEnvironmentVariable home("HOME", "/home/tester");
    struct Root {
        const char *variable;
        std::string (*root)();
        std::string defaultPath;
    };
    // Each root is paired with the XDG variable that controls it and with the path it falls back
    // to when HOME is /home/tester.
    const std::vector<Root> roots = {
        {"XDG_CACHE_HOME", XACachesRootPath, "/home/tester/.cache/tessary"},
        {"XDG_DATA_HOME", XAApplicationSupportRootPath, "/home/tester/.local/share/tessary"},
        {"XDG_CONFIG_HOME", XAConfigurationRootPath, "/home/tester/.config/tessary"},
    };
    for (const Root &root : roots) {
        SCOPED_TRACE(root.variable);
        // Only an absolute value is used: "/srv/xdg/" gives "/srv/xdg/tessary" with no doubled
        // slash, while an empty, relative or unset value gives the default path.
        const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
            {"/srv/xdg/", "/srv/xdg/tessary"},
            {"", root.defaultPath},
            {"relative/xdg", root.defaultPath},
            {std::nullopt, root.defaultPath},
        };
        for (const auto &[value, expected] : cases) {
            // std::nullopt unsets the variable; each scoped variable restores the old value when
            // the iteration ends, so no case leaks into the next.
            const XAScopedEnvironmentVariable variable(root.variable, value);
            EXPECT_EQ(root.root(), expected) << value.value_or("(unset)");
        }
    }
}

// Members are built in declaration order, so scratch exists before the two variables point into
// it, and they are restored before scratch is destroyed.
class XAUserFoldersTest : public ::testing::Test {
protected:
    XAScratchFolder scratch;
    XAScopedEnvironmentVariable data{"XDG_DATA_HOME", scratch / "data"};
    XAScopedEnvironmentVariable cache{"XDG_CACHE_HOME", scratch / "cache"};
};

TEST_F(XAUserFoldersTest, DirectoryPathsAreCreatedOnFirstUseAndStayTheSame) {
    const std::string icons = XAApplicationSupportDirectoryPath("ProjectIcons");
    EXPECT_EQ(icons, scratch / "data/tessary/ProjectIcons");
    EXPECT_TRUE(fs::is_directory(icons));
    // A file placed inside the folder checks that a second lookup returns the same path without
    // emptying or recreating the folder.
    fs::create_directory(icons + "/kept");
    EXPECT_EQ(XAApplicationSupportDirectoryPath("ProjectIcons"), icons);
    EXPECT_TRUE(fs::is_directory(icons + "/kept"));

    // A nested relative path is created in full, not only its last component.
    const std::string caches = XACachesDirectoryPath("ModuleCaches/x86");
    EXPECT_EQ(caches, scratch / "cache/tessary/ModuleCaches/x86");
    EXPECT_TRUE(fs::is_directory(caches));
}

TEST_F(XAUserFoldersTest, FilePathsGetTheirFolderButNotTheFile) {
    const std::string list = XAApplicationSupportFilePath("NewRuleNotificationOrderNumbers.plist");
    EXPECT_EQ(list, scratch / "data/tessary/NewRuleNotificationOrderNumbers.plist");
    EXPECT_TRUE(fs::is_directory(scratch / "data/tessary"));
    // Only the folder is made; the file itself is left for its writer.
    EXPECT_FALSE(fs::exists(list));

    const std::string log = XACachesFilePath("BuildLogs/App.log");
    EXPECT_TRUE(fs::is_directory(scratch / "cache/tessary/BuildLogs"));
    EXPECT_FALSE(fs::exists(log));
}

TEST_F(XAUserFoldersTest, EnsuringFoldersIgnoresEmptyPathsAndFailures) {
    EXPECT_EQ(XAEnsureDirectory(""), "");
    // A bare name has no parent to create, so nothing is made in the working directory.
    EXPECT_EQ(XAEnsureParentDirectory("name-only"), "name-only");
    EXPECT_FALSE(fs::exists("name-only"));
    const std::string file = scratch.write("file", "x");
    // A folder cannot be made under a regular file; the path is still returned, and the file is
    // left as it was.
    EXPECT_EQ(XAEnsureDirectory(file + "/below"), file + "/below"); // cannot be made under a file: silently not made
    EXPECT_EQ(XAEnsureParentDirectory(file + "/below/f"), file + "/below/f");
    EXPECT_TRUE(fs::is_regular_file(file));
}

// What stands in the place of a cache folder (a link to a folder outside, a file, a named pipe) is replaced by a
// folder of its own, on the way to a folder and at the folder itself: nothing is made through the link. A caches root
// that is a link (the user's choice of where the caches lie) is followed.
TEST_F(XAUserFoldersTest, CacheFoldersThatAreNoFoldersOfTheirOwnAreReplaced) {
    const std::string root = scratch / "elsewhere/tessary";
    fs::create_directories(root);
    fs::create_directories(scratch / "cache");
    // The caches root itself is a link to a folder elsewhere; it must be followed, not replaced.
    fs::create_directory_symlink(root, scratch / "cache/tessary");
    fs::create_directories(scratch / "outside");
    fs::create_directories(root + "/A");
    fs::create_directory_symlink(scratch / "outside", root + "/A/Linked");
    // A relative link that also leads to the outside folder.
    fs::create_symlink("../../outside", root + "/Relative");
    scratch.write("elsewhere/tessary/File", "x");
    ASSERT_EQ(::mkfifo((root + "/Pipe").c_str(), 0600), 0);
    // Each case puts something other than a real folder either on the way to the target (A/Linked,
    // File) or at the target itself (Relative, Pipe).
    for (const char *relative : {"A/Linked/inner", "Relative", "File/inner", "Pipe"}) {
        SCOPED_TRACE(relative);
        const std::string path = XACachesRootPath() + "/" + relative;
        EXPECT_EQ(XAEnsureCacheFolder(path), path);
        // symlink_status does not follow links, so this passes only if the entry was replaced by a
        // real folder, and the next check does the same for its parent.
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(root + "/" + relative)));
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(xa_stringByDeletingLastPathComponent(root + "/" + relative))));
    }
    // Nothing was created through the links, so the outside folder stays empty.
    EXPECT_TRUE(fs::is_empty(scratch / "outside"));
    EXPECT_TRUE(fs::is_symlink(scratch / "cache/tessary"));
    EXPECT_TRUE(fs::is_directory(XACachesDirectoryPath("A/Linked")));
}

// A cache file about to be read is read only as a regular file of its own; a folder about to be read only as a folder.
TEST_F(XAUserFoldersTest, CacheEntriesOfAnotherKindAreRemovedBeforeTheyAreRead) {
    const std::string root = XACachesRootPath();
    const std::string target = scratch.write("outside/secret", "outside");
    const std::string kept = scratch.write("cache/tessary/P/kept.plist", "kept");
    // A link in place of a cache file, and a folder in place of one beside it.
    fs::create_symlink(target, root + "/P/linked.plist");
    fs::create_directories(root + "/P/folder.plist");
    fs::create_directory_symlink(scratch / "outside", root + "/P/Products");
    EXPECT_EQ(XACacheFileOrNothing(kept), kept);
    EXPECT_TRUE(fs::is_regular_file(kept));
    for (const char *name : {"linked.plist", "folder.plist"}) {
        // The path is still returned, but whatever was not a regular file is gone.
        EXPECT_EQ(XACacheFileOrNothing(root + "/P/" + name), root + "/P/" + name);
        EXPECT_FALSE(fs::exists(fs::symlink_status(root + "/P/" + name))) << name;
    }
    XACacheFolderOrNothing(root + "/P/Products");
    EXPECT_FALSE(fs::exists(fs::symlink_status(root + "/P/Products")));
    // A real folder is kept along with what it holds.
    XACacheFolderOrNothing(root + "/P");
    EXPECT_TRUE(fs::is_regular_file(kept));
    // Removing the link must not touch the file it pointed to.
    EXPECT_EQ(XAContentsOfFile(target, nullptr), "outside");
}

// ---- Resources ----

class XAResourcesTest : public ::testing::Test {
protected:
    XAScratchFolder scratch;
    // The trailing slash is given on purpose: the folder the lookups report has none.
    XAScopedEnvironmentVariable resources{"TESSARY_RESOURCES_DIR", scratch / "share/tessary/"};
    std::string folder = scratch / "share/tessary";
};

TEST_F(XAResourcesTest, FindsResourcesInsideTheResourceFolderOnly) {
    scratch.write("share/tessary/SpellCheckDictionaries/whitelist.txt", "word\n");
    // A real file just outside the resource folder, so the ".." cases fail because of the folder
    // bound, not because the file is missing.
    scratch.write("share/outside.txt", "secret");
    EXPECT_EQ(XAResourcesDirectoryPath(), folder);
    EXPECT_EQ(xa_pathForResourcePath("SpellCheckDictionaries/whitelist.txt"),
              folder + "/SpellCheckDictionaries/whitelist.txt");
    EXPECT_EQ(xa_pathForResourcePath("SpellCheckDictionaries"), folder + "/SpellCheckDictionaries");
    // An empty or whitespace-only resource path names the resource folder itself.
    EXPECT_EQ(xa_pathForResourcePath(""), folder);
    EXPECT_EQ(xa_pathForResourcePath(" \t"), folder);
    EXPECT_EQ(xa_pathForResourcePath("SpellCheckDictionaries/missing.dic"), std::nullopt);
    EXPECT_EQ(xa_pathForResourcePath("../outside.txt"), std::nullopt);
    EXPECT_EQ(xa_pathForResourcePath("SpellCheckDictionaries/../../outside.txt"), std::nullopt);
}

TEST_F(XAResourcesTest, ReadsResourcesAsUTF8AndLogsFailures) {
    scratch.write("share/tessary/appversion.json", "{\"version\": \"1.0 \xE2\x80\x93 b\"}");
    scratch.write("share/tessary/latin1.txt", "caf\xE9");
    EXPECT_EQ(xa_contentsOfResource("appversion.json"), "{\"version\": \"1.0 \xE2\x80\x93 b\"}");

    // The logging setup is saved here and restored before any assertion, so a failing check cannot
    // leave log lines routed into this test's vector.
    const int savedTargets = XALogTargets();
    const int savedLevel = XAMinimumLogLevel();
    std::vector<std::string> lines;
    XASetLogTargets(XALogTargetNotification);
    // Level 0 lets every log line reach the handler.
    XASetMinimumLogLevel(0);
    XASetLogNotificationHandler(
        [&](int level, const std::string &line) { lines.push_back(std::to_string(level) + " " + line); });
    EXPECT_EQ(xa_contentsOfResource("missing.md"), std::nullopt);
    // The file exists but is not valid UTF-8, so reading it fails as a missing file does.
    EXPECT_EQ(xa_contentsOfResource("latin1.txt"), std::nullopt);
    EXPECT_EQ(xa_contentsOfResource(""), std::nullopt); // the folder itself is no text
    XASetLogNotificationHandler(nullptr);
    XASetLogTargets(savedTargets);
    XASetMinimumLogLevel(savedLevel);

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0], ::testing::StartsWith("1 Error reading resource file missing.md: "));
    EXPECT_THAT(lines[1], ::testing::StartsWith("1 Error reading resource file latin1.txt: "));
    // An empty resource name shows up as nothing between "file" and the colon.
    EXPECT_THAT(lines[2], ::testing::StartsWith("1 Error reading resource file : "));
}

TEST(XAResourcesDefaultTest, LieInShareBesideTheExecutablesFolder) {
    const XAScopedEnvironmentVariable resources("TESSARY_RESOURCES_DIR", std::nullopt);
    const std::optional<std::string> executable = xa_executablePath();
    ASSERT_TRUE(executable);
    // Two parent steps lead from the executable to its prefix, so /usr/bin/app gives
    // /usr/share/tessary.
    const fs::path prefix = fs::path(*executable).parent_path().parent_path();
    EXPECT_EQ(XAResourcesDirectoryPath(), (prefix / "share/tessary").string());
}

} // namespace
