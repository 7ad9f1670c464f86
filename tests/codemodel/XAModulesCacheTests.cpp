/*
 * Tests the modules cache: counting built module files, deciding whether a module file is whole,
 * and repairing a cache by removing what cannot be read back. Module files are built with
 * XAModuleFileForTesting, so cutting one at every byte shows that damage is found at every length.
 */
#include "codemodel/XAModulesCache.h"

#include "codemodel/XAModuleFileTestSupport.h"
#include "codemodel/XAModulesCacheRepair.h"
#include "core/XAPathsTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

TEST(XANumberOfBuiltModulesTest, CountsTheModulesOfEveryContextFolderAndNothingElse) {
    XAScratchFolder cache;
    // Only .pcm files inside a context folder are counted; the lock file and the top-level
    // timestamp file are not.
    cache.write("3J6RDPEPD2M6I/Foundation-25WH5BC7RAA8I.pcm", "");
    cache.write("3J6RDPEPD2M6I/UIKit-P2VKSE495T7R.pcm", "");
    cache.write("3LW6N5VXPKR3B/Foundation-25WH5BC7RAA8I.pcm", "");
    cache.write("3LW6N5VXPKR3B/Foundation-25WH5BC7RAA8I.pcm.lock", "");
    cache.write("modules.timestamp", "");
    EXPECT_EQ(XANumberOfBuiltModules(cache.path()), 3u);
    // A missing cache counts as zero rather than failing.
    EXPECT_EQ(XANumberOfBuiltModules(cache / "missing"), 0u);
}

TEST(XAModuleFileDamageTest, AModuleFileIsWholeOnlyWhenEveryTopLevelBlockEndsInIt) {
    XAScratchFolder folder;
    for (const std::string magic : {"CPCH", "BCGI"}) {
        // The block lengths include an empty block, so a word count of 0 must also be walked
        // correctly.
        const std::string whole = XAModuleFileForTesting(magic, {3, 0, 40, 5});
        EXPECT_EQ(XAModuleFileDamage(folder.write("whole.pcm", whole)), std::nullopt) << magic;
        // Each prefix, from empty up to one byte short of the whole file, must be reported as cut
        // short.
        for (std::size_t size = 0; size < whole.size(); ++size) {
            const std::optional<std::string> damage =
                XAModuleFileDamage(folder.write("cut.pcm", whole.substr(0, size)));
            ASSERT_TRUE(damage) << magic << " cut to " << size;
            EXPECT_TRUE(damage->starts_with("it is cut short")) << *damage;
        }
    }
    // Words that open no block, and a file of another kind, are no module file.
    EXPECT_EQ(XAModuleFileDamage(folder.write("x.pcm", "CPCH" + std::string(16, '\xff'))),
              "its contents do not read as a module file");
    EXPECT_EQ(XAModuleFileDamage(folder.write("y.pcm", "<?xml version=\"1.0\"?>")),
              "its contents do not read as a module file");
}

// Before a check, what cannot be read back leaves the cache: module files cut short, named pipes, links (a folder of
// the cache replaced by a link leads nowhere then); whole modules, Clang's lock links and its other files stay.
TEST(XARepairModulesCacheTest, RemovesWhatCannotBeReadBackAndNothingElse) {
    // The cache below holds one case of each kind. There is a whole module, a half-length one and
    // a timestamp. There are lock links to a lock file by relative and by absolute path, and a
    // lock link to a file outside the cache. There is a cut-short global index, a named pipe, and
    // a context folder replaced by a link to an outside folder.
    XAScratchFolder scratch;
    const std::string cache = scratch / "cache";
    const std::string whole = XAModuleFileForTesting("CPCH", {6, 2});
    scratch.write("cache/A1/Foundation-1.pcm", whole);
    scratch.write("cache/A1/CoreFoundation-2.pcm", whole.substr(0, whole.size() / 2));
    scratch.write("cache/A1/Foundation-1.pcm.timestamp", "");
    scratch.write("cache/A1/UIKit-3.pcm.lock-host-123", "host 123");
    std::filesystem::create_symlink("UIKit-3.pcm.lock-host-123", cache + "/A1/UIKit-3.pcm.lock");
    scratch.write("cache/A1/Darwin-5.pcm.lock-x", "host 5");
    std::filesystem::create_symlink(cache + "/A1/Darwin-5.pcm.lock-x", cache + "/A1/Darwin-5.pcm.lock");
    std::filesystem::create_symlink(scratch / "outside/kept.pcm", cache + "/A1/Metal-6.pcm.lock");
    scratch.write("cache/A1/modules.idx", XAModuleFileForTesting("BCGI", {4}).substr(0, 10));
    ASSERT_EQ(::mkfifo((cache + "/A1/Darwin-4.pcm").c_str(), 0600), 0);
    const std::string outside = scratch.write("outside/kept.pcm", whole.substr(0, 8));
    std::filesystem::create_directory_symlink(scratch / "outside", cache + "/B2");

    const std::vector<XAModulesCacheRemoval> removals = XARepairModulesCache(cache);
    std::vector<std::pair<std::string, std::string>> removed;
    for (const XAModulesCacheRemoval &removal : removals) {
        // Paths are made relative to the cache, and only the first 15 characters of each reason
        // are compared, so the wording after them may vary.
        removed.emplace_back(removal.path.substr(cache.size() + 1), removal.reason.substr(0, 15));
        // symlink_status checks the entry itself, so a removed link whose target still exists does
        // not count as present.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(removal.path))) << removal.path;
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"A1/CoreFoundation-2.pcm", "it is cut short"},
        {"A1/Darwin-4.pcm", "a named pipe"},
        {"A1/Metal-6.pcm.lock", "a link"},
        {"A1/modules.idx", "it is cut short"},
        {"B2", "a link"},
    };
    EXPECT_EQ(removed, expected);
    for (const char *kept : {"Foundation-1.pcm", "Foundation-1.pcm.timestamp", "UIKit-3.pcm.lock",
                             "UIKit-3.pcm.lock-host-123", "Darwin-5.pcm.lock"}) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(cache + "/A1/" + kept))) << kept;
    }
    // The cut-short file outside the cache stays; only the link to its folder was removed.
    EXPECT_TRUE(std::filesystem::exists(outside));
    // A second repair finds nothing, since the first one left only entries that read back.
    EXPECT_TRUE(XARepairModulesCache(cache).empty());
    EXPECT_EQ(XAModulesCacheRemovalWarning(removals.front()),
              "Warning: Removed the module cache entry '" + cache + "/A1/CoreFoundation-2.pcm' (" +
                  removals.front().reason + "); its module is built again");
}
