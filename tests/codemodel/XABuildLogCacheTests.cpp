/*
 * Tests for XABuildLogCache, which stores one build log per project, target and configuration as a
 * property-list record and decides whether a stored log may still be reused. The fixture points
 * XDG_CACHE_HOME at a scratch folder, and each test builds caches through the cache() and state()
 * helpers. writeCacheFile then produces a file matching a default write, with one key changed.
 * Most tests follow the same order: write a file, read it with readFromDiskWithProgress, make sure
 * the products folder exists, then call isValidForProject and compare its reason text. Because the
 * environment variable is process-wide, SetUp and TearDown must pair up.
 */
#include "codemodel/XABuildLogCache.h"
#include "codemodel/XAProjectBuildLogCache.h"

#include "core/XAHashing.h"
#include "core/XAPaths.h"
#include "core/XAPropertyList.h"
#include "core/XATemporaryFiles.h"
#include "project/XAProject.h"
#include "support/XATestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// CacheDate values are stored on a different origin from Unix time; writeCacheFile subtracts this
// offset from Unix seconds to build the XADate it stores.
constexpr double kReferenceDateOffset = 978307200.0;
constexpr const char *kClang = "Clang version 19.1.0";
// Developer tools state, compared as an opaque string against
// XABuildLogCacheProjectState::developerToolsState.
constexpr const char *kTools = "1700000000000000000 412";

// Creates missing parent folders first, so tests can write into nested project or cache paths that
// do not exist yet; any existing content is truncated.
void writeText(const std::string &path, const std::string &text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Sets both the access and the modification time to a whole second with zero nanoseconds, so the
// tests control which second a file falls in when compared against the cache date.
void setModificationTime(const std::string &path, long long unixSeconds) {
    struct timespec times[2] = {{static_cast<time_t>(unixSeconds), 0}, {static_cast<time_t>(unixSeconds), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// Every test gets caches root of its own ($XDG_CACHE_HOME) and a project folder with a header, both removed after.
class XABuildLogCacheTest : public ::testing::Test {
protected:
    // Runs before each test; the project's two files are dated before the cache time so that a
    // fresh cache treats them as unchanged.
    void SetUp() override {
        // An empty path means no temporary folder could be made, and the assertion stops the test
        // before anything is written.
        scratch_ = XATemporaryDirectoryPath("TessaryBuildLogCache-XXXXXXXX").value_or("");
        ASSERT_FALSE(scratch_.empty());
        // The pointer from getenv is copied into a string before setenv runs, because setenv may
        // replace the storage it points to, and TearDown needs the old value.
        const char *previous = std::getenv("XDG_CACHE_HOME");
        previousCacheHome_ = previous ? std::optional<std::string>(previous) : std::nullopt;
        ::setenv("XDG_CACHE_HOME", (scratch_ + "/caches").c_str(), 1);
        projectFolder_ = scratch_ + "/Project";
        writeText(projectFolder_ + "/App/App.h", "@interface App\n@end\n");
        writeText(projectFolder_ + "/App/App.m", "#import \"App.h\"\n");
        // 100 seconds before kCacheUnixSeconds, so the header check in isValidForProject treats
        // these files as older than any cache file from writeCacheFile.
        setModificationTime(projectFolder_ + "/App/App.h", kCacheUnixSeconds - 100);
        setModificationTime(projectFolder_ + "/App/App.m", kCacheUnixSeconds - 100);
    }

    // Restores or unsets XDG_CACHE_HOME, so the next test or another suite does not inherit this
    // test's caches root.
    void TearDown() override {
        if (previousCacheHome_) {
            ::setenv("XDG_CACHE_HOME", previousCacheHome_->c_str(), 1);
        } else {
            ::unsetenv("XDG_CACHE_HOME");
        }
        // Uses the error_code overload so a failed removal does not throw out of TearDown.
        std::error_code ignored;
        fs::remove_all(scratch_, ignored);
    }

    // Builds a cache for project App, target AppTarget and configuration Debug; passing
    // std::nullopt as clang models a process with no libclang loaded.
    XABuildLogCache cache(XABuildLogCacheOptions options = {}, std::optional<std::string> clang = kClang) const {
        return XABuildLogCache("App", projectFolder_, "AppTarget", "Debug", std::move(options), std::move(clang));
    }

    // The defaults, hash abc123 and kTools, match what writeCacheFile stores, so a default state
    // validates against an unchanged file.
    XABuildLogCacheProjectState state(std::optional<std::string> hash = std::string("abc123")) const {
        return {std::move(hash), projectFolder_, kTools};
    }

    // A cache file as a matching write would have made it at kCacheUnixSeconds (plus a fraction), with one key
    // replaced or removed (a null value removes it).
    void writeCacheFile(const XABuildLogCache &target, const std::string &changedKey = "",
                        const XAValue &changedValue = XAValue()) const {
        XADictionary record;
        record.set("BuildLog", XAValue("CompileC a.o a.m\n"));
        record.set("WasDryRun", XAValue(false));
        record.set("PbxprojHash", XAValue("abc123"));
        // Taken from the target cache itself, so the spec matches unless a reader is built with
        // different options.
        record.set("xcodebuildSpec", XAValue(target.xcodebuildSpec()));
        // The 0.7 fraction puts the cache date inside second 1700000000, so a header dated exactly
        // kCacheUnixSeconds stays valid while one dated a second later does not.
        record.set("CacheDate", XAValue(XADate{kCacheUnixSeconds + 0.7 - kReferenceDateOffset}));
        // Version 2 is what a current write stores; the tests read 1, or a missing key, as too
        // old.
        record.set("CacheVersion", XAValue("2"));
        record.set("ClangVersion", XAValue(kClang));
        record.set("DeveloperToolsState", XAValue(kTools));
        if (!changedKey.empty()) {
            // A null XAValue means the key is removed, which is how tests model older or partial
            // files.
            changedValue.isNull() ? (void)record.remove(changedKey) : record.set(changedKey, changedValue);
        }
        XAError error;
        std::optional<std::string> data = XAXMLPropertyListData(XAValue(std::move(record)), &error);
        ASSERT_TRUE(data) << error.message;
        writeText(target.diskCachePath(), *data);
        // Validation reports a cleared products folder when the symroot folder is missing, so a
        // matching write must leave it in place.
        fs::create_directories(target.symrootPath());
    }

    static constexpr long long kCacheUnixSeconds = 1700000000;

    std::string scratch_;
    std::string projectFolder_;
    std::optional<std::string> previousCacheHome_;
};

// Starts from default options and applies one change, so each invalidation case differs from the
// written file in one field only.
XABuildLogCacheOptions optionsWith(const std::function<void(XABuildLogCacheOptions &)> &change) {
    XABuildLogCacheOptions options;
    change(options);
    return options;
}

// Also checks that every message is of the error kind, so the returned texts show only errors.
std::vector<std::string> errorsOf(const std::vector<XAProgressMessage> &messages) {
    std::vector<std::string> texts;
    for (const XAProgressMessage &message : messages) {
        EXPECT_EQ(message.kind(), XAProgressMessageKindError);
        texts.push_back(message.message());
    }
    return texts;
}

} // namespace

// The project folder part is the SHA-1 of the folder path: the cache file goes under App__<hash>
// with a double underscore, and products go under BuildSymroots/App_<hash> with a single one.
TEST_F(XABuildLogCacheTest, LocationsLieUnderTheCachesRootAndNameProjectTargetAndConfiguration) {
    const std::string root = scratch_ + "/caches/tessary";
    const std::string hash = xa_SHA1Hash(projectFolder_);
    XABuildLogCache logCache = cache();
    EXPECT_EQ(logCache.projectDiskCachePath(), root + "/App__" + hash);
    EXPECT_EQ(logCache.diskCachePath(), root + "/App__" + hash + "/AppTarget_Debug/BuildLogCache.plist");
    EXPECT_EQ(logCache.symrootPathsProjectRoot(), root + "/BuildSymroots/App_" + hash);
    EXPECT_EQ(logCache.symrootPath(), root + "/BuildSymroots/App_" + hash + "/AppTarget_Debug");
    EXPECT_FALSE(fs::exists(root)) << "naming the locations creates nothing";
}

// Target and configuration names are the project's text: whatever they say, the cache file and the products folder
// of each pair stay inside the project's folders, one folder each, and the write lands there.
TEST_F(XABuildLogCacheTest, TargetAndConfigurationNamesStayInsideTheProjectsFolders) {
    // Each expected folder is target_configuration after escaping. A slash becomes %2F and a
    // percent sign becomes %25, a leading dot or dash is escaped (".." gives "%2E."), and NUL
    // becomes %00. Spaces, inner dots and dashes are kept.
    struct Case {
        std::string target;
        std::string configuration;
        std::string folder; // the pair's folder name
    };
    const std::vector<Case> cases = {
        {"../../../escaped/target", "Debug", "..%2F..%2F..%2Fescaped%2Ftarget_Debug"},
        {"App", "/../../../x", "App_%2F..%2F..%2F..%2Fx"},
        {"..", ".", "%2E._%2E"},
        {"-rf", std::string("a\0b", 3), "%2Drf_a%00b"},
        {"50%", "Debug", "50%25_Debug"},
        {"AppTarget", "Debug", "AppTarget_Debug"},
        {"App Target.x", "Release-Beta", "App Target.x_Release-Beta"},
    };
    const std::string root = scratch_ + "/caches/tessary";
    const std::string hash = xa_SHA1Hash(projectFolder_);
    std::set<std::string> folders;
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.target + " " + testCase.configuration);
        // Built directly with empty options and kClang, the same as the helper but with this
        // case's target and configuration.
        XABuildLogCache logCache("App", projectFolder_, testCase.target, testCase.configuration, {}, kClang);
        EXPECT_EQ(logCache.diskCachePath(), root + "/App__" + hash + "/" + testCase.folder + "/BuildLogCache.plist");
        EXPECT_EQ(logCache.symrootPath(), root + "/BuildSymroots/App_" + hash + "/" + testCase.folder);
        ASSERT_TRUE(logCache.writeBuildLogToDisk("log", state(), true, nullptr));
        EXPECT_TRUE(fs::is_regular_file(logCache.diskCachePath()));
        folders.insert(testCase.folder);
    }
    // A set equal in size to the case list shows that no two pairs share a folder.
    EXPECT_EQ(folders.size(), cases.size());
    // Names too long for a folder of their own still get one.
    std::string climbing;
    // Each name ends up over 300 characters before escaping.
    for (int level = 0; level < 100; ++level) {
        climbing += "../";
    }
    XABuildLogCache longNames("App", projectFolder_, climbing + "escaped/target", "/" + climbing + "x", {}, kClang);
    ASSERT_TRUE(longNames.writeBuildLogToDisk("log", state(), true, nullptr));
    EXPECT_TRUE(fs::is_regular_file(longNames.diskCachePath()));
    std::size_t entries = 0;
    // Every entry anywhere under the scratch folder must lie inside the caches root, be an
    // ancestor of it, or lie inside the project folder; an escaped name would create an entry
    // elsewhere.
    for (const auto &entry : fs::recursive_directory_iterator(scratch_)) {
        entries += entry.path().filename() == "BuildLogCache.plist";
        EXPECT_TRUE(XAPathIsInsideOrEqual(entry.path().string(), root) ||
                    XAPathIsInsideOrEqual(root, entry.path().string()) ||
                    XAPathIsInsideOrEqual(entry.path().string(), projectFolder_))
            << entry.path();
    }
    // Seven case files plus the long-name file; a long-name write that reused a case folder would
    // leave one fewer.
    EXPECT_EQ(entries, cases.size() + 1);
}

// The spec joins parts with "---": first the extra arguments joined by ";;" (left out when there
// are none), then fullBuild or noFullBuild, then workspace: and scheme:, each with (null) when
// unset.
TEST_F(XABuildLogCacheTest, SpecNamesTheOptionsThatShapeTheBuild) {
    struct Case {
        XABuildLogCacheOptions options;
        std::string expected;
    };
    // Positional order of the options aggregate: extra xcodebuild arguments, full build flag,
    // workspace path, scheme name.
    const std::vector<Case> cases = {
        {{}, "noFullBuild---workspace:(null)---scheme:(null)"},
        {{std::vector<std::string>{}, false, std::nullopt, std::nullopt},
         "noFullBuild---workspace:(null)---scheme:(null)"},
        {{std::vector<std::string>{"-arch", "arm64"}, true, "/w/W.xcworkspace", "App"},
         "-arch;;arm64---fullBuild---workspace:/w/W.xcworkspace---scheme:App"},
        {{std::vector<std::string>{"ONLY_ACTIVE_ARCH=YES"}, false, std::nullopt, "S"},
         "ONLY_ACTIVE_ARCH=YES---noFullBuild---workspace:(null)---scheme:S"},
    };
    for (const Case &testCase : cases) {
        EXPECT_EQ(cache(testCase.options).xcodebuildSpec(), testCase.expected);
    }
}

TEST_F(XABuildLogCacheTest, WrittenLogIsReadBackWithWhatValidationCompares) {
    // Writer and reader get the same options, so the stored spec matches the reader's spec when
    // validating.
    XABuildLogCache writer = cache({std::vector<std::string>{"-quiet"}, true, std::nullopt, std::nullopt});
    std::vector<XAProgressMessage> messages;
    auto progress = [&messages](const XAProgressMessage &message) { messages.push_back(message); };
    // One second of slack covers the clock's resolution between this moment and the date the write
    // stores.
    const auto before = std::chrono::system_clock::now() - std::chrono::seconds(1);
    const std::string log = "=== BUILD TARGET App ===\n\nCompileC \"a b.o\" a.m\n    clang -c a.m\n";
    ASSERT_TRUE(writer.writeBuildLogToDisk(log, state(), false, progress));
    EXPECT_TRUE(messages.empty());
    // Writing leaves cachedData empty; only readFromDiskWithProgress fills it.
    EXPECT_FALSE(writer.cachedData()) << "writing does not fill what was read";

    XABuildLogCache reader = cache({std::vector<std::string>{"-quiet"}, true, std::nullopt, std::nullopt});
    ASSERT_TRUE(reader.readFromDiskWithProgress(progress));
    const XABuildLogCacheData &data = *reader.cachedData();
    EXPECT_EQ(data.buildLog, log);
    EXPECT_FALSE(data.wasDryRun);
    EXPECT_EQ(data.projectHash, "abc123");
    EXPECT_EQ(data.xcodebuildSpec, "-quiet---fullBuild---workspace:(null)---scheme:(null)");
    EXPECT_EQ(data.cacheVersion, "2");
    EXPECT_EQ(data.clangVersion, kClang);
    ASSERT_TRUE(data.cacheDate);
    EXPECT_GE(XATimePointFromDate(*data.cacheDate), before);

    // The products folder must exist for validation to pass, and writeBuildLogToDisk does not
    // create it here.
    fs::create_directories(reader.symrootPath());
    // A passing validation leaves the reason string as it was.
    std::string reason = "untouched";
    EXPECT_TRUE(reader.isValidForProject(state(), &reason));
    EXPECT_EQ(reason, "untouched");
}

TEST_F(XABuildLogCacheTest, WritingNeedsATargetAndAConfiguration) {
    std::vector<XAProgressMessage> messages;
    // A cache made from only the project name and folder has no target or configuration, so
    // writing is refused with one error message.
    XABuildLogCache projectWide = XABuildCacheForProject("App", projectFolder_);
    EXPECT_FALSE(projectWide.writeBuildLogToDisk("log", state(), true,
                                                 [&messages](const XAProgressMessage &m) { messages.push_back(m); }));
    EXPECT_EQ(errorsOf(messages), std::vector<std::string>{"targetName and buildConfigurationName must be set for the "
                                                           "cache!"});
}

// A missing file returns false without messages, while a present but unparsable file, or one whose
// top level is not a dictionary, returns false with one error naming its path.
TEST_F(XABuildLogCacheTest, ReadingAMissingFileIsQuietAndAnUnreadableOneIsReported) {
    std::vector<XAProgressMessage> messages;
    auto progress = [&messages](const XAProgressMessage &message) { messages.push_back(message); };
    XABuildLogCache logCache = cache();
    EXPECT_FALSE(logCache.readFromDiskWithProgress(progress));
    EXPECT_TRUE(messages.empty());

    // A truncated XML plist and an old-style array plist, each written over the same cache path.
    for (const char *contents : {"<?xml version=\"1.0\"?><plist><dict><key>BuildLog</key>", "( \"an\", \"array\" )"}) {
        messages.clear();
        writeText(logCache.diskCachePath(), contents);
        EXPECT_FALSE(logCache.readFromDiskWithProgress(progress)) << contents;
        EXPECT_EQ(errorsOf(messages),
                  std::vector<std::string>{"Error reading build log cache at: " + logCache.diskCachePath()});
        // A failed read leaves no cached data behind.
        EXPECT_FALSE(logCache.cachedData());
    }
}

// With the WasDryRun key removed, reading sets wasDryRun to true, and the cache still validates.
TEST_F(XABuildLogCacheTest, AFileWithoutTheDryRunFlagHoldsADryRunLog) {
    XABuildLogCache logCache = cache();
    writeCacheFile(logCache, "WasDryRun");
    ASSERT_TRUE(logCache.readFromDiskWithProgress(nullptr));
    EXPECT_TRUE(logCache.cachedData()->wasDryRun);
    EXPECT_TRUE(logCache.isValidForProject(state(), nullptr));
}

// Validation checks version, project hash, spec, Clang version and tools state. A missing value
// counts as a change, and a newer cache version hides any other difference.
TEST_F(XABuildLogCacheTest, EachChangeThatShapesTheBuildInvalidatesTheCacheWithItsReason) {
    struct Case {
        std::string label;
        std::string changedKey;
        XAValue changedValue;
        XABuildLogCacheOptions options;
        std::optional<std::string> clang;
        std::optional<std::string> projectHash;
        std::string reason;
        std::string developerTools = kTools;
    };
    const std::string tooOld = "The build cache data model version is too old";
    const std::string projectChanged = "The Xcode project has been modified since the last build cache";
    const std::string optionsChanged =
        "Tessary configuration options affecting builds have changed since the last build cache";
    const std::string clangChanged = "The used Clang version has changed since the last build cache";
    const std::string toolsChanged = "The developer tools have changed since the last build cache";
    const std::vector<Case> cases = {
        {"older cache version", "CacheVersion", XAValue("1"), {}, kClang, "abc123", tooOld},
        {"no cache version", "CacheVersion", XAValue(), {}, kClang, "abc123", tooOld},
        // The version is tested first, whatever else differs.
        {"older version and other project", "CacheVersion", XAValue("1"), {}, kClang, "other", tooOld},
        {"project file changed", "", XAValue(), {}, kClang, "def456", projectChanged},
        {"project hash unknown now", "", XAValue(), {}, kClang, std::nullopt, projectChanged},
        {"no hash in the file", "PbxprojHash", XAValue(), {}, kClang, "abc123", projectChanged},
        {"extra arguments", "", XAValue(),
         optionsWith([](auto &o) { o.extraXcodebuildArgs = std::vector<std::string>{"-quiet"}; }), kClang, "abc123",
         optionsChanged},
        {"full build", "", XAValue(), optionsWith([](auto &o) { o.performFullBuild = true; }), kClang, "abc123",
         optionsChanged},
        {"workspace", "", XAValue(), optionsWith([](auto &o) { o.associatedWorkspacePath = "/W.xcworkspace"; }), kClang,
         "abc123", optionsChanged},
        {"scheme", "", XAValue(), optionsWith([](auto &o) { o.associatedWorkspaceSchemeName = "App"; }), kClang,
         "abc123", optionsChanged},
        {"other libclang", "", XAValue(), {}, "Clang version 18.1.8", "abc123", clangChanged},
        {"no libclang loaded", "", XAValue(), {}, std::nullopt, "abc123", clangChanged},
        // Another version of the developer tools (or of Tessary's stand-ins) made the log's compile lines.
        {"tools updated", "", XAValue(), {}, kClang, "abc123", toolsChanged, "1800000000000000000 415"},
        {"no tools state in the file", "DeveloperToolsState", XAValue(), {}, kClang, "abc123", toolsChanged},
    };
    // Each case writes a fresh default file, then reads it with the case's options and Clang
    // version and validates against the case's hash and tools state.
    for (const Case &testCase : cases) {
        XABuildLogCache written = cache();
        writeCacheFile(written, testCase.changedKey, testCase.changedValue);
        XABuildLogCache current = cache(testCase.options, testCase.clang);
        ASSERT_TRUE(current.readFromDiskWithProgress(nullptr)) << testCase.label;
        std::string reason;
        XABuildLogCacheProjectState now = state(testCase.projectHash);
        // Assigned after state() because that helper always fills in kTools.
        now.developerToolsState = testCase.developerTools;
        EXPECT_FALSE(current.isValidForProject(now, &reason)) << testCase.label;
        EXPECT_EQ(reason, testCase.reason) << testCase.label;
    }
}

// Only files of certain kinds are compared against the cache date. Each is compared by whole
// second, so a file dated in the cache's own second still counts as older.
TEST_F(XABuildLogCacheTest, HeadersChangedInLaterSecondsInvalidateTheCacheOtherFilesDoNot) {
    struct Case {
        std::string label;
        std::string file;
        long long modificationTime;
        std::string reason; // empty: still valid
    };
    // One second after the cache's second, the earliest time that invalidates.
    const long long later = kCacheUnixSeconds + 1;
    const std::vector<Case> cases = {
        {"header in a later second", "App/App.h", later, "The App.h file has been modified"},
        {"header in the second of the cache date", "App/App.h", kCacheUnixSeconds, ""},
        {"source file", "App/App.m", later + 100, ""},
        {"prefix header", "App/App-Prefix.pch", later, "The App-Prefix.pch file has been modified"},
        {"configuration file", "Config/Base.xcconfig", later, "The Base.xcconfig file has been modified"},
        {"project file inside the project package", "App.xcodeproj/project.pbxproj", later,
         "The project.pbxproj file has been modified"},
        {"Swift file, whose Objective-C interface the build writes", "App/Note.swift", later,
         "The Note.swift file has been modified"},
        {"Core Data model, whose classes the build generates", "App/Shop.xcdatamodeld/Shop 2.xcdatamodel/contents",
         later, "The Shop 2.xcdatamodel file has been modified"},
        {"a contents file of another folder", "App/Other/contents", later, ""},
        {"extensions are matched exactly", "App/LOUD.H", later, ""},
        {"hidden folders are skipped", ".git/objects/x.h", later, ""},
        {"hidden files are skipped", "App/.hidden.h", later, ""},
    };
    // All cases share one project folder, so files from earlier cases stay on disk, dated back to
    // before the cache.
    for (const Case &testCase : cases) {
        const std::string path = projectFolder_ + "/" + testCase.file;
        writeText(path, "// changed\n");
        setModificationTime(path, testCase.modificationTime);
        XABuildLogCache logCache = cache();
        // Rewriting the file each case resets the cache date and the symroot folder.
        writeCacheFile(logCache);
        ASSERT_TRUE(logCache.readFromDiskWithProgress(nullptr));
        std::string reason;
        // Validity is expected exactly when the case gives no reason; for a Core Data model the
        // reason names the .xcdatamodel folder, not its contents file.
        EXPECT_EQ(logCache.isValidForProject(state(), &reason), testCase.reason.empty()) << testCase.label;
        EXPECT_EQ(reason, testCase.reason) << testCase.label;
        // Without this, a later case would be invalidated by this case's file.
        setModificationTime(path, kCacheUnixSeconds - 100); // the next case starts from a valid cache
    }
}

// A missing products folder gives a reason, a record without BuildLog is invalid with no reason,
// and a cache never read is invalid too.
TEST_F(XABuildLogCacheTest, ClearedProductsFolderOrMissingLogMakesTheCacheUnusable) {
    XABuildLogCache logCache = cache();
    writeCacheFile(logCache);
    fs::remove_all(logCache.symrootPath());
    ASSERT_TRUE(logCache.readFromDiskWithProgress(nullptr));
    std::string reason;
    EXPECT_FALSE(logCache.isValidForProject(state(), &reason));
    EXPECT_EQ(reason, "The build products temporary folder has been cleared");

    // writeCacheFile recreates the symroot, so only the missing log makes this read invalid.
    writeCacheFile(logCache, "BuildLog");
    ASSERT_TRUE(logCache.readFromDiskWithProgress(nullptr));
    reason = "untouched";
    EXPECT_FALSE(logCache.isValidForProject(state(), &reason));
    EXPECT_EQ(reason, "untouched") << "a cache without a log gives no reason";

    XABuildLogCache neverRead = cache();
    EXPECT_FALSE(neverRead.isValidForProject(state(), nullptr));
}

TEST_F(XABuildLogCacheTest, ProjectWideOperationsSeeAndRemoveEverythingOfTheProject) {
    std::vector<XAProgressMessage> messages;
    auto progress = [&messages](const XAProgressMessage &message) { messages.push_back(message); };
    // Clearing returns true even when no cached data exists for the project.
    EXPECT_FALSE(XAHasAnyCachedBuildLogInfo("App", projectFolder_));
    EXPECT_TRUE(XAClearAllCachedBuildLogInfo("App", projectFolder_, progress)) << "nothing to remove is no error";

    XABuildLogCache logCache = cache();
    // A project of the same name in another folder hashes to other folders, so clearing this
    // project must leave it alone.
    XABuildLogCache otherProject("App", scratch_ + "/Elsewhere/App", "AppTarget", "Debug");
    writeCacheFile(logCache);
    writeCacheFile(otherProject);
    EXPECT_TRUE(XAHasAnyCachedBuildLogInfo("App", projectFolder_));
    EXPECT_TRUE(XAClearAllCachedBuildLogInfo("App", projectFolder_, progress));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(fs::exists(logCache.diskCachePath()));
    // Clearing removes the project's whole symroot root, not just one target's folder.
    EXPECT_FALSE(fs::exists(logCache.symrootPathsProjectRoot()));
    EXPECT_FALSE(XAHasAnyCachedBuildLogInfo("App", projectFolder_));
    EXPECT_TRUE(fs::exists(otherProject.diskCachePath())) << "another folder's project of the same name stays";
    EXPECT_TRUE(fs::exists(otherProject.symrootPath()));
}

// XABuildCacheForProject takes the name and root folder from an XAProject, and the XAProject write
// and validate overloads take the project hash from its project file.
TEST_F(XABuildLogCacheTest, ProjectsAreComparedByTheHashOfTheirProjectFile) {
    const std::string xcodeproj = projectFolder_ + "/App.xcodeproj";
    fs::copy(XATestFixturePath("projects/iOSApp/iOSApp.xcodeproj"), xcodeproj, fs::copy_options::recursive);
    // Dated before the cache, so the copied files alone do not invalidate it.
    setModificationTime(xcodeproj + "/project.pbxproj", kCacheUnixSeconds - 100);
    XAProject project(xcodeproj);
    XABuildLogCache logCache = XABuildCacheForProject(project);
    EXPECT_EQ(logCache.projectName(), "App");
    EXPECT_EQ(logCache.projectDiskRootPath(), projectFolder_);

    XABuildLogCache writer("App", projectFolder_, "App", "Debug", {}, kClang);
    ASSERT_TRUE(writer.writeBuildLogToDisk("log", project, true, nullptr));
    fs::create_directories(writer.symrootPath());
    XABuildLogCache reader("App", projectFolder_, "App", "Debug", {}, kClang);
    ASSERT_TRUE(reader.readFromDiskWithProgress(nullptr));
    // Files changed before the write (the copies above) are older than the cache date.
    std::string reason;
    EXPECT_TRUE(reader.isValidForProject(project, &reason)) << reason;

    // Appending a newline changes the file's hash, and resetting its date keeps the header check
    // quiet. The reason therefore comes from the hash comparison, not from a modified-file check.
    std::ofstream(xcodeproj + "/project.pbxproj", std::ios::app) << "\n";
    setModificationTime(xcodeproj + "/project.pbxproj", kCacheUnixSeconds - 100);
    EXPECT_FALSE(reader.isValidForProject(project, &reason));
    EXPECT_EQ(reason, "The Xcode project has been modified since the last build cache");
}

// The .git folder makes the repository the project's effective root, so files beside the project
// folder but inside the repository are checked and files outside it are not.
TEST_F(XABuildLogCacheTest, AHeaderBesideTheProjectFolderInsideItsWorkingCopyInvalidatesTheCache) {
    const std::string repository = scratch_ + "/Repository";
    fs::create_directories(repository + "/.git");
    const std::string xcodeproj = repository + "/App/App.xcodeproj";
    fs::create_directories(xcodeproj);
    // Only project.pbxproj is copied, into the xcodeproj folder created just above.
    fs::copy(XATestFixturePath("projects/iOSApp/iOSApp.xcodeproj/project.pbxproj"), xcodeproj);
    const std::string sharedHeader = repository + "/Shared/Shared.h";
    const std::string outsideHeader = scratch_ + "/Outside/Outside.h";
    writeText(sharedHeader, "// shared\n");
    writeText(outsideHeader, "// outside\n");
    for (const std::string &path : {xcodeproj + "/project.pbxproj", sharedHeader, outsideHeader}) {
        setModificationTime(path, kCacheUnixSeconds - 100);
    }
    XAProject project(xcodeproj);
    XABuildLogCache writer("App", repository + "/App", "App", "Debug", {}, kClang);
    ASSERT_TRUE(writer.writeBuildLogToDisk("log", project, true, nullptr));
    fs::create_directories(writer.symrootPath());
    XABuildLogCache reader("App", repository + "/App", "App", "Debug", {}, kClang);
    ASSERT_TRUE(reader.readFromDiskWithProgress(nullptr));
    std::string reason;
    ASSERT_TRUE(reader.isValidForProject(project, &reason)) << reason;

    // The cache was written now; the headers change an hour later.
    const long long later = static_cast<long long>(std::time(nullptr)) + 3600;
    setModificationTime(outsideHeader, later);
    EXPECT_TRUE(reader.isValidForProject(project, &reason)) << "a header outside the working copy: " << reason;
    setModificationTime(sharedHeader, later);
    EXPECT_FALSE(reader.isValidForProject(project, &reason));
    EXPECT_EQ(reason, "The Shared.h file has been modified");
    EXPECT_EQ(project.effectiveRootPath(), repository);
}

// A plain test without the fixture, so the symroot path depends on the process's own caches
// location. The cases rely only on the path the cache reports.
TEST(XABuildLogCachePathsTest, TellsBuildProductPathsApart) {
    const std::string symroots = XABuildLogCache("P", "/p", "T", "C").symrootPath();
    struct Case {
        std::string path;
        bool underBuildDir;
        bool underAppBundle;
    };
    // Under a build dir means one of: a relative path starting with "build/", a path with both a
    // DerivedData and a Build component, or a path under the cache's symroots. An app bundle needs
    // one of these plus a .app component.
    const std::vector<Case> cases = {
        {"build/Debug/App.app", true, true},
        {"build/Debug/App.app/Info.plist", true, true},
        {"build/Debug/libA.a", true, false},
        {"/Users/me/Library/Developer/Xcode/DerivedData/App-abc/Build/Products/Debug/App.app", true, true},
        {"DerivedData/x/Build", true, false},
        {symroots + "/Debug-iphoneos/App.app/App", true, true},
        {symroots, true, false},
        {"/src/App/Build/Products/App.app", false, false}, // a Build component without DerivedData
        {"/src/build/Debug/App.app", false, false},        // "build/" counts only at the start of a relative path
        {"src/DerivedData/App.app", false, false},
        {"", false, false},
    };
    for (const Case &testCase : cases) {
        EXPECT_EQ(XABuildLogCache::pathIsUnderBuildDir(testCase.path), testCase.underBuildDir) << testCase.path;
        EXPECT_EQ(XABuildLogCache::pathIsUnderAppBundleBuildDir(testCase.path), testCase.underAppBundle)
            << testCase.path;
    }
}
