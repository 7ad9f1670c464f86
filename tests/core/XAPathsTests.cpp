/*
 * Tests of the path-string helpers and of the file-system queries built on them. The string tests
 * run tables of cases, each under SCOPED_TRACE or with the input streamed into the failure, so one
 * bad row names itself and the rest still run. Tests that read HOME set it with
 * XAScopedEnvironmentVariable, which restores it at the end of the scope. The file-system tests
 * derive from XAFileSystemTest, so each gets a fresh scratch folder that is removed afterwards.
 * The walk and symlink fixtures build their trees in SetUp, before each test body runs.
 */
#include "core/XAPaths.h"
#include "core/XAPathsIgnoringCase.h"

#include "XAPathsTestSupport.h"
#include "core/XAString.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

// ---- Components and extensions ----

TEST(XAPathComponentsTest, SplitsJoinsAndTrimsLikeThePlatformPathFunctions) {
    struct Case {
        std::string path;
        Strings components;
        std::string last;
        std::string parent;
    };
    // Repeated and trailing slashes are dropped: "/a//b/" splits into "/", "a", "b", with parent
    // "/a". The root keeps "/" as its own last component and parent. The empty path gives no
    // components and empty strings for the other two.
    const std::vector<Case> cases = {
        {"/a/b", {"/", "a", "b"}, "b", "/a"},
        {"/a//b/", {"/", "a", "b"}, "b", "/a"},
        {"/a", {"/", "a"}, "a", "/"},
        {"/", {"/"}, "/", "/"},
        {"a/b.m", {"a", "b.m"}, "b.m", "a"},
        {"b.m", {"b.m"}, "b.m", ""},
        {"", {}, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(xa_pathComponents(c.path), c.components);
        EXPECT_EQ(xa_lastPathComponent(c.path), c.last);
        EXPECT_EQ(xa_stringByDeletingLastPathComponent(c.path), c.parent);
    }

    EXPECT_EQ(xa_stringByAppendingPathComponent("/a", "b"), "/a/b");
    // The slashes at the seam merge into one and the trailing slash is trimmed, so "/a/" and "/b/"
    // join to "/a/b".
    EXPECT_EQ(xa_stringByAppendingPathComponent("/a/", "/b/"), "/a/b");
    EXPECT_EQ(xa_stringByAppendingPathComponent("/", "b"), "/b");
    EXPECT_EQ(xa_stringByAppendingPathComponent("", "b"), "b");
    // Appending an empty component leaves the path unchanged, without adding a slash.
    EXPECT_EQ(xa_stringByAppendingPathComponent("/a", ""), "/a");

    // The root's "/" component is dropped, so the absolute and the relative path give the same
    // list.
    EXPECT_THAT(xa_pathComponentsWithoutSlashes("/a/b"), ElementsAre("a", "b"));
    EXPECT_THAT(xa_pathComponentsWithoutSlashes("a/b"), ElementsAre("a", "b"));
    EXPECT_EQ(xa_pathWithoutLeadingSlash("/a/b"), "a/b");
    // Only one leading slash goes: "//a" keeps the second and becomes "/a".
    EXPECT_EQ(xa_pathWithoutLeadingSlash("//a"), "/a");
    EXPECT_EQ(xa_pathWithoutLeadingSlash("a"), "a");
    // Components are compared after dropping the root: "/a/b/c" and "/a/b/d/e" share "a" and "b".
    // Paths that differ in their first component share nothing, so the list is empty.
    EXPECT_THAT(xa_commonPathComponentPrefixWithPath("/a/b/c", "/a/b/d/e"), ElementsAre("a", "b"));
    EXPECT_THAT(xa_commonPathComponentPrefixWithPath("/a/b", "/x/b"), ElementsAre());
}

TEST(XAPathComponentsTest, ExtensionsStartAtTheLastDotThatDoesNotBeginTheName) {
    struct Case {
        std::string path;
        std::string extension;
        std::string withoutExtension;
    };
    // A dot that begins the last component is not an extension (".profile"), and a dot in a folder
    // name is never one ("/x.d/file"). A trailing dot gives an empty extension, yet deleting the
    // extension still removes that dot ("a." becomes "a").
    const std::vector<Case> cases = {
        {"/p/a.tar.gz", "gz", "/p/a.tar"},
        {"a.m", "m", "a"},
        {".profile", "", ".profile"},
        {"/p/.profile", "", "/p/.profile"},
        {"/x.d/file", "", "/x.d/file"},
        {"a.", "", "a"},
        {"..", "", ".."},
        {"/", "", "/"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(xa_pathExtension(c.path), c.extension);
        EXPECT_EQ(xa_stringByDeletingPathExtension(c.path), c.withoutExtension);
    }
    // The trailing slash is trimmed before the dot is added, and an empty extension adds no dot.
    EXPECT_EQ(xa_stringByAppendingPathExtension("/p/a/", "m"), "/p/a.m");
    EXPECT_EQ(xa_stringByAppendingPathExtension("/p/a", ""), "/p/a");
}

TEST(XAPathComponentsTest, DeletingAllExtensionsRemovesATrailingDotAndAtMostElevenExtensions) {
    // The trailing dot goes first, then "gz" and "tar", leaving "archive".
    EXPECT_EQ(xa_stringByDeletingAllPathExtensions("archive.tar.gz."), "archive");
    EXPECT_EQ(xa_stringByDeletingAllPathExtensions("/p/Icon@2x.png"), "/p/Icon@2x");
    // Only ".bak" is removed: the dot of ".profile" begins the name, so it does not start an
    // extension.
    EXPECT_EQ(xa_stringByDeletingAllPathExtensions(".profile.bak"), ".profile");
    EXPECT_EQ(xa_stringByDeletingAllPathExtensions("/x.d/file"), "/x.d/file");
    // The name carries twelve extensions, ".1" to ".12". Removing eleven of them, from ".12" back
    // to ".2", leaves "a.1".
    EXPECT_EQ(xa_stringByDeletingAllPathExtensions("a.1.2.3.4.5.6.7.8.9.10.11.12"), "a.1");
}

// ---- Tilde, standardising, absolute paths ----

TEST(XAPathStandardizingTest, ExpandsTheTildeFromHomeAndThePasswordDatabase) {
    // HOME is given with a trailing slash to show that XAHomeDirectoryPath trims it.
    const XAScopedEnvironmentVariable home("HOME", "/home/tester/");
    EXPECT_EQ(XAHomeDirectoryPath(), "/home/tester");
    EXPECT_EQ(xa_stringByExpandingTildeInPath("~"), "/home/tester");
    EXPECT_EQ(xa_stringByExpandingTildeInPath("~/a/b"), "/home/tester/a/b");
    EXPECT_EQ(xa_stringByExpandingTildeInPath("~root/x"), "/root/x"); // root's entry, whatever HOME says
    // An unknown user name leaves the whole string as given.
    EXPECT_EQ(xa_stringByExpandingTildeInPath("~no-such-user-here/x"), "~no-such-user-here/x");
    // A tilde is expanded only at the start of the path.
    EXPECT_EQ(xa_stringByExpandingTildeInPath("a/~"), "a/~");
}

TEST(XAPathStandardizingTest, ResolvesDotsAndSlashesLexically) {
    const XAScopedEnvironmentVariable home("HOME", "/home/tester");
    // ".." at the root stays at the root ("/a/../../b" gives "/b"). A relative path keeps its ".."
    // ("a/../b" is unchanged), while "." components are dropped. A lone "./" becomes ".". The
    // tilde is expanded before the dots are resolved.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/a/./b//c/", "/a/b/c"},       {"/a/b/../c", "/a/c"}, {"/a/../../b", "/b"}, {"/..", "/"},
        {"a/../b", "a/../b"},           {"./a/./b", "a/b"},    {"./", "."},          {"", ""},
        {"~/x/../y", "/home/tester/y"},
    };
    for (const auto &[path, standardized] : cases) {
        EXPECT_EQ(xa_stringByStandardizingPath(path), standardized) << path;
    }
}

TEST(XAPathStandardizingTest, AbsolutePathsComeFromTheCurrentFolderAndTheTilde) {
    const XAScopedEnvironmentVariable home("HOME", "/home/tester");
    const std::string current = std::filesystem::current_path().string();
    EXPECT_TRUE(xa_isAbsolutePath("/x"));
    // A path that starts with a tilde counts as absolute; the empty path does not.
    EXPECT_TRUE(xa_isAbsolutePath("~/x"));
    EXPECT_FALSE(xa_isAbsolutePath("x/y"));
    EXPECT_FALSE(xa_isAbsolutePath(""));

    // A relative path is joined to the current folder and then standardised, so "sub/../f.m"
    // becomes the current folder plus "/f.m".
    EXPECT_EQ(xa_absoluteCLIPath("sub/../f.m"), xa_stringByStandardizingPath(current + "/f.m"));
    EXPECT_EQ(xa_absoluteCLIPath(""), xa_stringByStandardizingPath(current));
    EXPECT_EQ(xa_absoluteCLIPath("/a//b/../c/"), "/a/c");
    EXPECT_EQ(xa_absoluteCLIPath("~/p.xcodeproj"), "/home/tester/p.xcodeproj");
}

// ---- System paths ----

TEST(XASystemPathTest, KeepsTheMacLocationsOfTheTable) {
    // There is no developer folder here, so only the built-in locations apply. The expected values
    // show how they are matched. "/USR/include" counts because letter case is ignored.
    // "/usr/lib/../local/include" does not count because it resolves to "/usr/local". Any
    // "Xcode*.app/Contents" counts, even outside /Applications, while other apps do not.
    const XASystemPathContext context{.developerDirectory = std::nullopt, .homeDirectory = "/home/tester"};
    const std::vector<std::pair<std::string, bool>> cases = {
        {"/usr/include/stdio.h", true},
        {"/usr/local/include/x.h", false},
        {"/Users/me/x.h", false},
        {"/Volumes/Disk/x.h", false},
        {"/Applications/Xcode.app/Contents/Developer/usr/include/x.h", true},
        {"/", true},
        {"include/x.h", false},
        {"/usr/local", false},
        {"/USR/include/x.h", true},
        {"/usr/lib/../local/include/x.h", false},
        {"/System/Library/Frameworks/UIKit.framework/Headers/UIKit.h", true},
        {"/Library/Developer/CommandLineTools/usr/include/x.h", true},
        {"/Applications/Xcode-beta.app/Contents/x.h", true},
        {"/Applications/Safari.app/Contents/x.h", false},
        {"/opt/Xcode.app/Contents/Developer/Toolchains/x.h", true},
        {"/opt/include/x.h", false},
        {"/home/other/x.h", false},
    };
    for (const auto &[path, isSystem] : cases) {
        EXPECT_EQ(xa_isSystemPath(path, context), isSystem) << path;
    }
}

TEST(XASystemPathTest, DeveloperFolderAndSDKsAreSystemPaths) {
    // The developer folder is given with a trailing slash. It matches only at a component
    // boundary, so "/opt/tessary/DeveloperTools" stays outside. A component ending in ".sdk" with
    // a non-empty stem marks an SDK; ".sdk" alone and "notes.sdkx" do not. A platform's
    // "Developer/SDKs" counts even under a lower-case "platforms" folder, but its
    // "Developer/Library" does not.
    const XASystemPathContext context{.developerDirectory = "/opt/tessary/Developer/", .homeDirectory = "/home/tester"};
    const std::vector<std::pair<std::string, bool>> cases = {
        {"/opt/tessary/Developer/usr/bin/xcrun", true},
        {"/opt/tessary/Developer", true},
        {"/opt/tessary/DeveloperTools/x.h", false},
        {"/opt/sdks/Platforms/iPhoneOS.platform/Developer/SDKs/iPhoneOS.sdk/usr/include/x.h", true},
        {"/opt/sdks/platforms/MacOSX.platform/Developer/SDKs/Shared/x.h", true},
        {"/opt/sdks/Platforms/MacOSX.platform/Developer/Library/x.h", false},
        {"/opt/MacOSX.sdk", true},
        {"/opt/MacOSX.sdk/System/Library/Frameworks/AppKit.framework/Headers/AppKit.h", true},
        {"/opt/.sdk/x.h", false},
        {"/opt/notes.sdkx/x.h", false},
    };
    for (const auto &[path, isSystem] : cases) {
        EXPECT_EQ(xa_isSystemPath(path, context), isSystem) << path;
    }
}

TEST(XASystemPathTest, TheProcessWideDeveloperFolderIsUsedWhenTheContextHasNone) {
    // The developer folder is process-wide state, so it is saved and restored here to keep other
    // tests unaffected. Only EXPECT checks come between the set and the restore, so a failing
    // check does not skip the restore.
    const std::optional<std::string> saved = XASystemPathDeveloperDirectory();
    const XASystemPathContext context{.homeDirectory = "/home/tester"};
    XASetSystemPathDeveloperDirectory("/srv/Developer");
    EXPECT_TRUE(xa_isSystemPath("/srv/Developer/Platforms/x.h", context));
    XASetSystemPathDeveloperDirectory(std::nullopt);
    EXPECT_FALSE(xa_isSystemPath("/srv/Developer/Platforms/x.h", context));
    XASetSystemPathDeveloperDirectory(saved);
}

TEST(XASystemPathTest, HomeProjectAndVersionControlFoldersAreNeverSystemPaths) {
    // Each exempt folder sits below a location that would otherwise be a system one ("/usr",
    // "/Library"). This shows that the exemption takes precedence over the table.
    XASystemPathContext context{
        .developerDirectory = "/home/tester/Developer",
        .homeDirectory = "/usr/home/tester",
        .projectFolder = "/usr/src/App",
        .versionControlRoot = "/Library/Work",
    };
    EXPECT_FALSE(xa_isSystemPath("/usr/home/tester/x.h", context));
    EXPECT_FALSE(xa_isSystemPath("/usr/src/App/Sources/x.h", context));
    EXPECT_FALSE(xa_isSystemPath("/Library/Work/App/x.h", context));
    // Inside the project folder, even a ".sdk" component does not make a path a system path.
    EXPECT_FALSE(xa_isSystemPath("/usr/src/App/iPhoneOS.sdk/x.h", context));
    // "/usr/src/AppKit" shares a string prefix with the project folder "/usr/src/App" but not a
    // whole component, so it stays a system path.
    EXPECT_TRUE(xa_isSystemPath("/usr/src/AppKit/x.h", context));

    // The developer folder inside the home folder: the home folder wins.
    const XAScopedEnvironmentVariable home("HOME", "/home/tester");
    // Without a home folder in the context, the one from HOME is used. That folder contains the
    // developer folder, and paths below it are exempt.
    context.homeDirectory = std::nullopt;
    EXPECT_FALSE(xa_isSystemPath("/home/tester/Developer/usr/include/x.h", context));
    // The tilde is expanded with HOME before matching, so this Xcode bundle lies in the exempt
    // home folder.
    EXPECT_FALSE(xa_isSystemPath("~/Xcode.app/Contents/Developer/x.h", context));

    // A home folder that is the root would exempt everything and is ignored.
    context.homeDirectory = "/";
    // With the root ignored as the home folder, "/usr/include" is judged by the table again.
    EXPECT_TRUE(xa_isSystemPath("/usr/include/x.h", context));
}

// ---- Relative paths and labels ----

TEST(XARelativePathTest, ClimbsToTheCommonFolderAndDescends) {
    struct Case {
        std::string path;
        std::string base;
        std::string relative;
    };
    // Paths are compared component by component, not as strings: "/a/bc" is not below "/a/b", so
    // the result climbs out with "..". A path equal to its base gives "../b". With base "/" or an
    // empty base, the path comes back exactly as given, without even being standardised.
    const std::vector<Case> cases = {
        {"/a/b/c/f.m", "/a/b", "c/f.m"},     {"/a/x/f.m", "/a/b", "../x/f.m"},
        {"/a/bc/f.m", "/a/b", "../bc/f.m"},  {"/a/b/f.m", "/a/b/", "f.m"},
        {"/a/b/c/d/f.m", "/a/b", "c/d/f.m"}, {"/x/y/f.m", "/a/b", "../../x/y/f.m"},
        {"/a/f.m", "/a/b/c", "../../f.m"},   {"/a/b", "/a/b", "../b"},
        {"/a//b/./f.m", "/", "/a//b/./f.m"}, {"/a/f.m", "", "/a/f.m"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(xa_relativePathFromPath(c.path, c.base), c.relative) << c.path << " from " << c.base;
    }
}

TEST(XABasenameConflictTest, NamesTheShortestEndOfTheFolderThatTellsThePathsApart) {
    struct Case {
        std::string path;
        Strings others;
        std::optional<std::string> label;
    };
    // A label is the shortest ending of the path's folder that ends none of the other folders
    // sharing its file name. Against "/q/A", "A" is shared, so the label grows to "p/A". Against
    // "/q/p/A", even "p/A" is shared, so the whole folder "/p/A" is used, with its leading slash.
    // Others with a different file name, and the path itself written another way, cause no
    // conflict.
    const std::vector<Case> cases = {
        {"/p/A/x.m", {"/p/B/x.m"}, "A"},
        {"/p/A/s/x.m", {"/p/B/s/x.m"}, "A/s"},
        {"/p/A/x.m", {"/p/B/y.m"}, std::nullopt},
        {"/p/A/x.m", {}, std::nullopt},
        {"/p/A/x.m", {"/q/A/x.m"}, "p/A"},
        {"/p/A/x.m", {"/q/p/A/x.m"}, "/p/A"},                   // the whole folder ends the other one
        {"/p/A/x.m", {"/p/A/x.m", "/p/A/./x.m"}, std::nullopt}, // the path itself is no conflict
        {"/p/A/x.m", {"/p/A/x.m", "/p/B/x.m"}, "A"},
        // "s" is shared with /p/B/s, "A/s" with none.
        {"/p/A/s/x.m", {"/p/B/s/x.m", "/q/A/t/x.m"}, "A/s"},
        {"/a/TessaryDemo/x.m", {"/b/TessaryDemo/x.m", "/a/Other/TessaryDemo/x.m"}, "a/TessaryDemo"},
        {"/b/TessaryDemo/x.m", {"/a/TessaryDemo/x.m", "/a/Other/TessaryDemo/x.m"}, "b/TessaryDemo"},
        {"/a/Other/TessaryDemo/x.m", {"/a/TessaryDemo/x.m", "/b/TessaryDemo/x.m"}, "Other/TessaryDemo"},
        {"x.m", {"A/x.m"}, std::nullopt},
        {"B/x.m", {"A/B/x.m"}, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(xa_basenameConflictResolutionTextForPath(c.path, c.others), c.label) << c.path;
    }
}

TEST(XAPathsTest, FilesystemSafeStringKeepsLettersDigitsDashesAndBlanks) {
    // The blanks at both ends are trimmed, the slash becomes an underscore, and the inner blank is
    // kept.
    EXPECT_EQ(xa_filesystemSafeString(" a/b c "), "a_b c");
}

// ---- File-system queries ----

class XAFileSystemTest : public ::testing::Test {
protected:
    // Each test gets its own folder, which is deleted with its contents when the fixture is
    // destroyed.
    XAScratchFolder scratch;
};

TEST_F(XAFileSystemTest, TellsFoldersAndLinksApart) {
    scratch.write("dir/file.txt", "x");
    std::filesystem::create_directory_symlink(scratch / "dir", scratch / "dirlink");
    std::filesystem::create_symlink(scratch / "dir/file.txt", scratch / "filelink");

    EXPECT_TRUE(xa_pathIsDirectory(scratch / "dir"));
    // The directory check follows the link to its folder, while the symlink check below looks at
    // the link itself.
    EXPECT_TRUE(xa_pathIsDirectory(scratch / "dirlink"));
    EXPECT_FALSE(xa_pathIsDirectory(scratch / "dir/file.txt"));
    EXPECT_FALSE(xa_pathIsDirectory(scratch / "missing"));

    EXPECT_TRUE(xa_pathIsSymlink(scratch / "dirlink"));
    EXPECT_TRUE(xa_pathIsSymlink(scratch / "filelink"));
    EXPECT_FALSE(xa_pathIsSymlink(scratch / "dir"));
    EXPECT_FALSE(xa_pathIsSymlink(scratch / "missing"));
}

TEST_F(XAFileSystemTest, TextFilesAreThoseInARecognisedEncoding) {
    using namespace std::string_literals;
    // After a UTF-16 byte-order mark, the length must be even and the surrogates paired. FF FE 00
    // 00 is the UTF-32 little-endian mark, though it begins with the UTF-16 one. An empty file
    // counts as text. A NUL byte without any mark, or a lone Latin-1 byte that is not valid UTF-8,
    // makes the file binary.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"plain ASCII\n", true},
        {"caf\xC3\xA9 \xE2\x80\xA6\n", true},
        {"\xEF\xBB\xBFwith a byte-order mark", true},
        {"\xFF\xFEh\0i\0"s, true},      // UTF-16 little-endian
        {"\xFE\xFF\0h\0i"s, true},      // UTF-16 big-endian
        {"\xFF\xFE\0\0h\0\0\0"s, true}, // UTF-32 little-endian
        {"\xFF\xFEh\0i"s, false},       // UTF-16 of odd length
        {"\xFF\xFE\x00\xDC"s, false},   // a lone low surrogate
        {"", true},
        {"binary\0data"s, false},
        {"Latin-1 caf\xE9", false},
        {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Each case is written under its own index, so no file overwrites another.
        const std::string path = scratch.write("file" + std::to_string(i), cases[i].first);
        EXPECT_EQ(xa_fileIsTextFile(path), cases[i].second) << "case " << i;
    }
    EXPECT_FALSE(xa_fileIsTextFile(scratch.path()));
    EXPECT_FALSE(xa_fileIsTextFile(scratch / "missing"));
    // A folder, a missing file and a device that yields only zero bytes are all rejected.
    EXPECT_FALSE(xa_fileIsTextFile("/dev/zero"));
}

TEST_F(XAFileSystemTest, ReadsAndReplacesWholeFiles) {
    const std::string path = scratch / "data.bin";
    XAError error;
    // The length 7 is given so that the embedded NUL is kept rather than ending the string.
    ASSERT_TRUE(XAWriteFileAtomically(path, std::string("one\0two", 7), &error)) << error.message;
    EXPECT_EQ(XAContentsOfFile(path, &error), std::string("one\0two", 7));
    ASSERT_TRUE(XAWriteFileAtomically(path, "replaced", &error));
    EXPECT_EQ(XAContentsOfFile(path, &error), "replaced");
    // The replaced file ends with mode 0644, the owner's bits included.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all, std::filesystem::perms(0644));

    EXPECT_FALSE(XAContentsOfFile(scratch / "missing", &error));
    // The error message names the path that failed.
    EXPECT_THAT(error.message, ::testing::HasSubstr(scratch / "missing"));
    EXPECT_FALSE(XAContentsOfFile(scratch.path(), &error));

    EXPECT_FALSE(XAWriteFileAtomically(scratch / "no/such/folder/f", "x", &error));
    EXPECT_THAT(error.message, ::testing::HasSubstr("no/such/folder/f"));
    EXPECT_FALSE(XAWriteFileAtomically(scratch.path(), "x", &error)); // a folder cannot be replaced by a file
    // Listing the scratch folder after the failed writes shows that only the real file is left
    // there.
    std::vector<std::string> left;
    for (const auto &entry : std::filesystem::directory_iterator(scratch.path())) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(left, ElementsAre("data.bin")); // no temporary file stays behind
}

// ---- Directory walking ----

class XADirectoryWalkTest : public XAFileSystemTest {
protected:
    void SetUp() override {
        // The tree holds a hidden folder, a ".app" package, two levels of subfolders and, below, a
        // link to "sub".
        for (const char *file : {"a.txt", ".hidden/x", "sub/b.txt", "sub/deep/c.txt", "App.app/inner.txt", "z.txt"}) {
            scratch.write(file, "x");
        }
        std::filesystem::create_directory_symlink(scratch / "sub", scratch / "link");
    }

    // The root is passed with a trailing slash. Each visited path is cut after the scratch path
    // and one slash, so the visitor must not see a doubled slash. The stop flag is set right after
    // the item named by stopAt.
    Strings walk(unsigned options, bool includingDirs, const std::string &stopAt = "") {
        Strings visited;
        xa_visitFilesAtRoot(scratch.path() + "/", options, includingDirs, [&](const std::string &path, bool &stop) {
            visited.push_back(path.substr(scratch.path().size() + 1));
            stop = visited.back() == stopAt;
        });
        return visited;
    }
};

TEST_F(XADirectoryWalkTest, VisitsInPreOrderWithNamesSortedAndLinksAsFiles) {
    // Names are sorted bytewise, so ".hidden" and "App.app" come before "a.txt". "link" points to
    // a folder but is visited as a single item, not entered. With folders included, each folder
    // comes before its contents.
    EXPECT_THAT(walk(0, false),
                ElementsAre(".hidden/x", "App.app/inner.txt", "a.txt", "link", "sub/b.txt", "sub/deep/c.txt", "z.txt"));
    EXPECT_THAT(walk(0, true), ElementsAre(".hidden", ".hidden/x", "App.app", "App.app/inner.txt", "a.txt", "link",
                                           "sub", "sub/b.txt", "sub/deep", "sub/deep/c.txt", "z.txt"));
}

TEST_F(XADirectoryWalkTest, OptionsSkipHiddenItemsPackagesAndSubfolders) {
    // Skipping hidden items drops ".hidden" and everything inside it.
    EXPECT_THAT(walk(XADirectoryEnumerationSkipsHiddenFiles, true),
                ElementsAre("App.app", "App.app/inner.txt", "a.txt", "link", "sub", "sub/b.txt", "sub/deep",
                            "sub/deep/c.txt", "z.txt"));
    // Skipping package contents removes "inner.txt" from "App.app"; the package folder itself is
    // not listed here because folders are left out.
    EXPECT_THAT(walk(XADirectoryEnumerationSkipsPackageDescendants | XADirectoryEnumerationSkipsHiddenFiles, false),
                ElementsAre("a.txt", "link", "sub/b.txt", "sub/deep/c.txt", "z.txt"));
    // Only the top-level items are visited, and folders are still listed.
    EXPECT_THAT(walk(XADirectoryEnumerationSkipsSubdirectoryDescendants, true),
                ElementsAre(".hidden", "App.app", "a.txt", "link", "sub", "z.txt"));
}

TEST_F(XADirectoryWalkTest, StopsWhenTheVisitorSaysSo) {
    // Nothing after "a.txt" is visited once the visitor sets the stop flag.
    EXPECT_THAT(walk(0, false, "a.txt"), ElementsAre(".hidden/x", "App.app/inner.txt", "a.txt"));
}

TEST_F(XADirectoryWalkTest, ReportsFoldersThatCannotBeReadAndGoesOnWhenTheHandlerAgrees) {
    for (const bool goOn : {true, false}) {
        SCOPED_TRACE(goOn);
        // The previous round removed "deep", so its file is written again.
        scratch.write("sub/deep/c.txt", "x");
        Strings visited;
        Strings failed;
        // The folder "deep" disappears after "sub" was listed and before it is entered.
        xa_visitFilesAtRoot(
            scratch.path(), XADirectoryEnumerationSkipsHiddenFiles, false,
            [&](const std::string &path, bool &) {
                // The root is passed without a trailing slash here, so only the last component is
                // kept.
                visited.push_back(xa_lastPathComponent(path));
                if (visited.back() == "b.txt") {
                    // "b.txt" sorts before "deep", so "deep" is removed after "sub" was listed but
                    // before it is entered.
                    std::filesystem::remove_all(scratch / "sub/deep");
                }
            },
            [&](const std::string &path, const XAError &error) {
                failed.push_back(path);
                EXPECT_FALSE(error.message.empty());
                // True goes on with the rest of the walk; false ends the whole walk, so "z.txt" is
                // then never reached.
                return goOn;
            });
        EXPECT_THAT(failed, ElementsAre(scratch / "sub/deep"));
        if (goOn) {
            EXPECT_THAT(visited, ElementsAre("inner.txt", "a.txt", "link", "b.txt", "z.txt"));
        } else {
            EXPECT_THAT(visited, ElementsAre("inner.txt", "a.txt", "link", "b.txt"));
        }
    }
}

TEST_F(XADirectoryWalkTest, AMissingRootIsAnErrorAndWithoutAHandlerNothingHappens) {
    Strings failed;
    bool visited = false;
    const auto visitor = [&](const std::string &, bool &) { visited = true; };
    xa_visitFilesAtRoot(scratch / "missing", 0, true, visitor, [&](const std::string &path, const XAError &) {
        failed.push_back(path);
        return true;
    });
    // A root that is a plain file, with no error handler given, visits nothing.
    xa_visitFilesAtRoot(scratch / "a.txt", 0, true, visitor);
    EXPECT_THAT(failed, ElementsAre(scratch / "missing"));
    EXPECT_FALSE(visited);
}

// ---- Symbolic links ----

class XASymlinkTest : public XAFileSystemTest {
protected:
    // The links are: relative, absolute, a link to another link, a pair pointing at each other,
    // one to a missing target, one to a folder, and "real/up", which points back at its own folder
    // through "../real/.".
    void SetUp() override {
        scratch.write("real/target.txt", "x");
        std::filesystem::create_symlink("real/target.txt", scratch / "relative");
        std::filesystem::create_symlink(scratch / "real/target.txt", scratch / "absolute");
        std::filesystem::create_symlink("relative", scratch / "chain");
        std::filesystem::create_symlink("loopB", scratch / "loopA");
        std::filesystem::create_symlink("loopA", scratch / "loopB");
        std::filesystem::create_symlink("nowhere", scratch / "dangling");
        std::filesystem::create_directory_symlink("real", scratch / "folderlink");
        std::filesystem::create_directory_symlink("../real/.", scratch / "real/up");
    }
};

TEST_F(XASymlinkTest, ResolvesOneLinkAgainstItsFolder) {
    // A relative target is resolved against the link's folder.
    EXPECT_EQ(stringByConditionallyResolvingSymlink(scratch / "relative"), scratch / "real/target.txt");
    EXPECT_EQ(stringByConditionallyResolvingSymlink(scratch / "absolute"), scratch / "real/target.txt");
    // Only one step is taken: the link to a link gives the inner link.
    EXPECT_EQ(stringByConditionallyResolvingSymlink(scratch / "chain"), scratch / "relative");
    // The target "../real/." is standardised to the folder itself.
    EXPECT_EQ(stringByConditionallyResolvingSymlink(scratch / "real/up"), scratch / "real");
    // A missing target is still returned as a path; only a path that is not a link gives no value.
    EXPECT_EQ(stringByConditionallyResolvingSymlink(scratch / "dangling"), scratch / "nowhere");
    EXPECT_EQ(stringByConditionallyResolvingSymlink(scratch / "real/target.txt"), std::nullopt);
    EXPECT_EQ(stringByConditionallyResolvingSymlink(scratch / "missing"), std::nullopt);
    // Unlike the conditional form, the plain form returns a path that is not a link unchanged.
    EXPECT_EQ(stringByResolvingSymlink(scratch / "real/target.txt"), scratch / "real/target.txt");
    EXPECT_EQ(stringByResolvingSymlink(scratch / "chain"), scratch / "relative");
}

TEST_F(XASymlinkTest, FollowsChainsAndGivesUpOnCyclesAndMissingTargets) {
    // Links are followed until the result is not a link. Cycles, dangling links and missing paths
    // give no value.
    EXPECT_EQ(stringByIterativelyResolvingSymlinkOrAlias(scratch / "chain"), scratch / "real/target.txt");
    EXPECT_EQ(stringByIterativelyResolvingSymlinkOrAlias(scratch / "folderlink"), scratch / "real");
    EXPECT_EQ(stringByIterativelyResolvingSymlinkOrAlias(scratch / "real"), scratch / "real");
    EXPECT_EQ(stringByIterativelyResolvingSymlinkOrAlias(scratch / "loopA"), std::nullopt);
    EXPECT_EQ(stringByIterativelyResolvingSymlinkOrAlias(scratch / "dangling"), std::nullopt);
    EXPECT_EQ(stringByIterativelyResolvingSymlinkOrAlias(scratch / "missing"), std::nullopt);
}

TEST_F(XASymlinkTest, ResolvesEveryComponentOfAnAbsolutePath) {
    // canonical also resolves any links in the scratch folder's own path, so the expected value is
    // fully resolved too.
    const std::string canonical = std::filesystem::canonical(scratch / "real/target.txt").string();
    // "folderlink" leads to "real", "up" leads back to "real", and "." drops out, leaving the
    // target file.
    EXPECT_EQ(stringByResolvingSymlinksAndAliases(scratch / "folderlink/up/./target.txt"), canonical);
    EXPECT_EQ(stringByResolvingSymlinksAndAliases(scratch / "chain"), canonical);
    EXPECT_EQ(stringByResolvingSymlinksAndAliases("/"), "/");
    EXPECT_EQ(stringByResolvingSymlinksAndAliases(scratch / "folderlink/missing.txt"), std::nullopt);
    EXPECT_EQ(stringByResolvingSymlinksAndAliases(scratch / "loopA/x"), std::nullopt);
    // Only absolute paths are resolved; a relative one gives no value.
    EXPECT_EQ(stringByResolvingSymlinksAndAliases("relative/path"), std::nullopt);
}

TEST(XAPathIgnoringCaseTest, FindsTheItemThatDiffersInLetterCaseOnly) {
    XAScratchFolder scratch;
    scratch.write("Shared/Consts.h", "");
    scratch.write("Shared/Utilities.m", "");
    scratch.write("Twice/x.h", "");
    scratch.write("Twice/X.h", "");
    using Path = std::optional<std::string>;
    const struct {
        std::string given;
        Path found;
    } cases[] = {
        {scratch / "Shared/Consts.h", scratch / "Shared/Consts.h"},
        {scratch / "shared/consts.h", scratch / "Shared/Consts.h"},
        {scratch / "SHARED/./utilities.M", scratch / "Shared/Utilities.m"},
        {scratch / "Other/../shared/consts.h", scratch / "Shared/Consts.h"},
        {scratch / "Shared/Absent.h", std::nullopt},
        {scratch / "nowhere/consts.h", std::nullopt},
        // Two items that differ in case only: a case-insensitive volume could not hold them, so neither is meant.
        {scratch / "twice/X.h", scratch / "Twice/X.h"},
        {scratch / "Twice/Y.h", std::nullopt},
        {scratch / "Twice/x.H", std::nullopt},
        {"", std::nullopt},
    };
    // The lookups of many paths list each folder once and answer as the single lookup does, asked in any order.
    XAPathsIgnoringCase paths;
    // The second round answers from the folder listings kept from the first, so the result must
    // not depend on what was listed before.
    for (int round = 0; round < 2; ++round) {
        for (const auto &c : cases) {
            // The single lookup and the object that keeps listings must agree on every case.
            EXPECT_EQ(xa_existingPathIgnoringCase(c.given), c.found) << c.given;
            EXPECT_EQ(paths.existingPath(c.given), c.found) << c.given << " (round " << round << ")";
        }
    }
    // A folder is listed on its first lookup and not again: an item made later with another case is not found,
    // though the single lookup finds it.
    scratch.write("Shared/Later.h", "");
    EXPECT_EQ(paths.existingPath(scratch / "shared/later.h"), std::nullopt);
    EXPECT_EQ(xa_existingPathIgnoringCase(scratch / "shared/later.h"), Path(scratch / "Shared/Later.h"));
}

} // namespace
