#include "codemodel/XAHeaderMapStandIns.h"
#include "core/XAHeaderMap.h"

#include "codemodel/XABuildTestSupport.h"
#include "codemodel/XAFrameworkAppVariants.h"
#include "codemodel/XATranslationUnit.h"
#include "support/XATestPaths.h"

#include <strings.h>
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using ::testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

[[maybe_unused]] ::testing::Environment *const kStagedDeveloperTools =
    ::testing::AddGlobalTestEnvironment(new XAStagedDeveloperToolsEnvironment);

// The error texts of a C parse of the source with the map as the only search path.
std::vector<std::string> parseErrorsThroughMap(const XAScratchFolder &folder, const std::string &source,
                                               const std::string &searchOption) {
    const std::string sourcePath = folder.write("src/main.c", source);
    const XALibclangFunctions &clang = XALibclang::fn();
    XAClangIndexOwner index(clang.clang_createIndex(0, 0));
    XAError error;
    XATranslationUnitOwner unit(XAParseTranslationUnit(
        index.get(), sourcePath,
        {"-x", "c", searchOption, folder / "map.hmap", "-Werror=implicit-function-declaration"}, 0, &error));
    if (!unit) {
        return {"no unit: " + error.message};
    }
    std::vector<std::string> errors;
    for (const std::string &text : XAFormattedDiagnostics(unit.get())) {
        if (text.find("error") != std::string::npos) {
            errors.push_back(text);
        }
    }
    return errors;
}

} // namespace

// Maps written by the writer and read back by libclang: an #include through the map finds the file the entry names,
// in folders no other search path reaches.
TEST(XAHeaderMapTest, LibclangFindsHeadersThroughTheWrittenMap) {
    ASSERT_TRUE(XALoadStagedLibclang());
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, std::string>> entries; // key, file below the scratch folder
        std::string searchOption;
        std::string source;
        bool parses;
    };
    std::vector<std::pair<std::string, std::string>> many;
    for (int number = 0; number < 300; ++number) {
        many.emplace_back("Generated" + std::to_string(number) + ".h", "deep/one/Header.h");
    }
    const std::vector<Case> cases = {
        {"a quoted include by file name",
         {{"Header.h", "deep/one/Header.h"}},
         "-iquote",
         "#include \"Header.h\"\nint f(void) { return headerValue(); }\n",
         true},
        {"a framework-style include",
         {{"Product/Header.h", "deep/one/Header.h"}},
         "-I",
         "#include <Product/Header.h>\nint f(void) { return headerValue(); }\n",
         true},
        {"keys compare without regard to case",
         {{"Product/Header.h", "deep/one/Header.h"}},
         "-I",
         "#include <product/HEADER.h>\nint f(void) { return headerValue(); }\n",
         true},
        {"keys of one hash each find their own file",
         {{"ab.h", "deep/two/ab.h"}, {"ba.h", "deep/three/ba.h"}},
         "-I",
         "#include <ab.h>\n#include <ba.h>\nint f(void) { return ab() + ba(); }\n",
         true},
        {"many entries",
         [&many] {
             auto entries = many;
             entries.emplace_back("Last.h", "deep/one/Header.h");
             return entries;
         }(),
         "-I", "#include <Last.h>\n#include <Generated299.h>\nint f(void) { return headerValue(); }\n", true},
        {"a key the map lacks", {{"Header.h", "deep/one/Header.h"}}, "-I", "#include <Other.h>\n", false},
        {"an empty map", {}, "-iquote", "#include \"Header.h\"\n", false},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        XAScratchFolder folder;
        folder.write("deep/one/Header.h", "int headerValue(void);\n");
        folder.write("deep/two/ab.h", "int ab(void);\n");
        folder.write("deep/three/ba.h", "int ba(void);\n");
        XAHeaderMapEntries entries;
        for (const auto &[key, file] : testCase.entries) {
            entries.emplace(key, folder / file);
        }
        XAError error;
        ASSERT_TRUE(XAWriteHeaderMapFile(folder / "map.hmap", entries, &error)) << error.message;
        const std::vector<std::string> errors = parseErrorsThroughMap(folder, testCase.source, testCase.searchOption);
        EXPECT_EQ(errors.empty(), testCase.parses) << testing::PrintToString(errors);
    }
}

TEST(XAHeaderMapTest, AMapIsRewrittenOnlyWhenItsEntriesChange) {
    XAScratchFolder folder;
    const std::string path = folder / "maps/map.hmap";
    XAHeaderMapEntries entries{{"Header.h", "/first/Header.h"}};
    XAError error;
    ASSERT_TRUE(XAWriteHeaderMapFile(path, entries, &error)) << error.message;
    const auto inode = [&path] {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    const ino_t first = inode();
    ASSERT_NE(first, 0u);
    ASSERT_TRUE(XAWriteHeaderMapFile(path, entries, &error)) << error.message;
    EXPECT_EQ(inode(), first); // an atomic write replaces the file, so the same file means no write
    entries.emplace("Other.h", "/second/Other.h");
    ASSERT_TRUE(XAWriteHeaderMapFile(path, entries, &error)) << error.message;
    EXPECT_EQ(XAContentsOfFile(path, nullptr), XAHeaderMapFileContents(entries));
}

TEST(XAHeaderMapTest, OfKeysThatDifferOnlyInCaseTheFirstStays) {
    XAHeaderMapEntries entries;
    entries.emplace("Kit/Header.h", "/first/Header.h");
    entries.emplace("kit/header.h", "/second/header.h");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.begin()->second, "/first/Header.h");
}

TEST(XAHeaderMapTest, AMapReadsBackAsItsEntriesInEitherByteOrder) {
    XAHeaderMapEntries entries{{"Header.h", "/first/Header.h"}, {"Kit/Header.h", "/first/Header.h"}};
    for (int index = 0; index < 20; ++index) { // more entries than the smallest table has buckets
        entries.emplace("Kit/H" + std::to_string(index) + ".h", "/kit/H" + std::to_string(index) + ".h");
    }
    const std::string contents = XAHeaderMapFileContents(entries);
    EXPECT_EQ(XAHeaderMapEntriesOfFileContents(contents), entries);
    // The same map written on a machine of the other byte order: each number of the header and buckets swapped.
    const std::size_t stringsOffset = 24 + 12 * 64;
    std::string swapped = contents;
    for (std::size_t offset = 0; offset < stringsOffset; offset += 4) {
        if (offset == 4) { // version and reserved: two 16-bit numbers
            std::swap(swapped[4], swapped[5]);
            std::swap(swapped[6], swapped[7]);
            continue;
        }
        std::reverse(swapped.begin() + static_cast<std::ptrdiff_t>(offset),
                     swapped.begin() + static_cast<std::ptrdiff_t>(offset + 4));
    }
    EXPECT_EQ(XAHeaderMapEntriesOfFileContents(swapped), entries);
    for (const std::string &notAMap :
         {std::string(), std::string("hmap"), std::string("#import <Kit/Kit.h>\n"), contents.substr(0, 40)}) {
        EXPECT_THAT(XAHeaderMapEntriesOfFileContents(notAMap), IsEmpty()) << notAMap.size();
    }
}

namespace {

// Header names alike in length and letters, whose hashes (sums of their characters) crowd into a few hundred
// buckets, as a large project's generated headers do.
XAHeaderMapEntries numberedHeaders(int count) {
    XAHeaderMapEntries entries;
    for (int number = 0; number < count; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "Header%06d.h", number);
        entries.emplace(name, std::string("/project/Generated/") + name);
    }
    return entries;
}

// The value clang finds for a key in a map's bytes, probing as clang's reader does: from the bucket of the key's hash
// on to the key or an empty bucket. Written for the host's byte order.
std::optional<std::string> lookUp(const std::string &map, const std::string &key) {
    const auto number = [&map](std::size_t offset) {
        std::uint32_t value = 0;
        std::memcpy(&value, map.data() + offset, sizeof value);
        return value;
    };
    const auto string = [&](std::uint32_t offset) { return std::string(map.c_str() + number(8) + offset); };
    const std::uint32_t buckets = number(16);
    std::uint32_t hash = 0;
    for (char c : key) {
        hash += static_cast<std::uint32_t>(std::tolower(static_cast<unsigned char>(c))) * 13;
    }
    for (std::uint32_t probes = 0, index = hash & (buckets - 1); probes < buckets;
         ++probes, index = (index + 1) & (buckets - 1)) {
        const std::size_t bucket = 24 + 12 * static_cast<std::size_t>(index);
        if (number(bucket) == 0) {
            return std::nullopt;
        }
        if (strcasecmp(string(number(bucket)).c_str(), key.c_str()) == 0) {
            return string(number(bucket + 4)) + string(number(bucket + 8));
        }
    }
    return std::nullopt;
}

// The shortest of several times of writing the map's bytes, in seconds.
double shortestWritingTime(const XAHeaderMapEntries &entries) {
    double shortest = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const std::string contents = XAHeaderMapFileContents(entries);
        shortest = std::min(shortest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        EXPECT_FALSE(contents.empty());
    }
    return shortest;
}

} // namespace

// Keys that crowd into one run of taken buckets are each found where a probe from their hash reaches them, and those
// missing from the map are not found.
TEST(XAHeaderMapTest, EveryKeyIsFoundByAProbeFromItsHash) {
    XAHeaderMapEntries entries = numberedHeaders(4000);
    entries.emplace("Kit/Kit.h", "/project/Kit/Kit.h");
    entries.emplace("ab.h", "/project/ab.h");
    entries.emplace("ba.h", "/project/other/ba.h"); // the same hash as ab.h
    const std::string map = XAHeaderMapFileContents(entries);
    for (const auto &[key, path] : entries) {
        EXPECT_EQ(lookUp(map, key), path) << key;
    }
    EXPECT_EQ(lookUp(map, "HEADER000042.H"), "/project/Generated/Header000042.h");
    for (const std::string missing : {"Header004000.h", "Kit/Missing.h", "c.h"}) {
        EXPECT_EQ(lookUp(map, missing), std::nullopt) << missing;
    }
}

// Writing a map takes time in proportion to its keys, also where their hashes crowd together: ten times the keys take
// about ten times as long (a probe through every taken bucket took a hundred times as long).
TEST(XAHeaderMapTest, WritingAMapGrowsLinearlyWithItsKeys) {
    const double small = shortestWritingTime(numberedHeaders(4000));
    const double large = shortestWritingTime(numberedHeaders(40000));
    EXPECT_LT(large, 35 * std::max(small, 1e-4)) << small << " s for 4,000 keys, " << large << " s for 40,000";
}

// ---- The stand-ins of a project's maps ----

namespace {

const std::string kFrameworkAppFolder = XATestFixturePath("projects/FrameworkApp");

class XAHeaderMapStandInsTest : public XABuildEndToEndTest {
protected:
    // A map's logged path as the stand-in xcodebuild names it: in the target's folder, named after its product.
    static std::string logged(const std::string &targetName, const std::string &fileName) {
        return "/DD/FrameworkApp.build/Debug-iphoneos/" + targetName + ".build/" + fileName;
    }

    static void expectEveryFileParses(XABuild &build) {
        XAProgressRecorder recorder;
        ASSERT_TRUE(build.processBuildWithPermissionToProcessPCHs(true, recorder.handler()))
            << testing::PrintToString(recorder.texts(XAProgressMessageKindError));
        ASSERT_FALSE(build.compilationInfosByFilePath().empty());
        for (const auto &[path, info] : build.compilationInfosByFilePath()) {
            XAClangIndexOwner index(XALibclang::fn().clang_createIndex(0, 0));
            XAError error;
            XATranslationUnitOwner unit(
                XAParseTranslationUnit(index.get(), info->filePath(), info->parsingCompilerArgs(), 0, &error));
            ASSERT_TRUE(unit) << error.message;
            EXPECT_THAT(XAFormattedDiagnosticsWithChildren(unit.get()), IsEmpty()) << path;
        }
    }

    static XAHeaderMapEntries entries(std::initializer_list<std::pair<const char *, const char *>> keysAndFiles) {
        XAHeaderMapEntries result;
        for (const auto &[key, file] : keysAndFiles) {
            result.emplace(key, kFrameworkAppFolder + "/" + file);
        }
        return result;
    }
};

} // namespace

TEST_F(XAHeaderMapStandInsTest, EachKindOfMapHoldsWhatXcodeGivesIt) {
    auto project = loadedProject(kFrameworkAppFolder + "/FrameworkApp.xcodeproj");
    XAHeaderMapStandIns standIns(*project, "Debug", "App");
    // The framework's own sources reach every header of it as <Kit/Header.h> too. The framework defines a module, and
    // <Kit/Header.h> is the built framework's, inside the module: other targets' maps send the names of its public
    // and private headers on to that framework include (a relative value, which clang looks up again), and only its
    // project header to the source file.
    const XAHeaderMapEntries kitExported = {{"Kit.h", "Kit/Kit.h"},
                                            {"KitWidget.h", "Kit/KitWidget.h"},
                                            {"KitInternal.h", "Kit/KitInternal.h"},
                                            {"KitProject.h", kFrameworkAppFolder + "/Kit/KitProject.h"}};
    XAHeaderMapEntries kit = entries({{"Kit.h", "Kit/Kit.h"},
                                      {"KitWidget.h", "Kit/KitWidget.h"},
                                      {"KitInternal.h", "Kit/KitInternal.h"},
                                      {"KitProject.h", "Kit/KitProject.h"},
                                      {"Kit/Kit.h", "Kit/Kit.h"},
                                      {"Kit/KitWidget.h", "Kit/KitWidget.h"},
                                      {"Kit/KitInternal.h", "Kit/KitInternal.h"},
                                      {"Kit/KitProject.h", "Kit/KitProject.h"}});
    XAHeaderMapEntries projectHeaders = kitExported;
    projectHeaders.emplace("AppDelegate.h", kFrameworkAppFolder + "/App/AppDelegate.h");
    struct Case {
        std::string loggedPath;
        std::optional<XAHeaderMapEntries> expected;
    };
    const std::vector<Case> cases = {
        {logged("Kit", "Kit-own-target-headers.hmap"), kit},
        {logged("App", "App-own-target-headers.hmap"), XAHeaderMapEntries()},
        {logged("App", "App-all-target-headers.hmap"), kitExported},
        {logged("App", "App-project-headers.hmap"), projectHeaders},
        {logged("Kit", "Kit-generated-files.hmap"), std::nullopt},
        {logged("App", "App.hmap"), projectHeaders},
        // A map outside a target's folder belongs to the target of its product name, else to the default target.
        {"/elsewhere/Kit-own-target-headers.hmap", kit},
        {"/elsewhere/Unknown-own-target-headers.hmap", XAHeaderMapEntries()},
    };
    for (const Case &testCase : cases) {
        EXPECT_EQ(standIns.entriesForHeaderMap(testCase.loggedPath), testCase.expected) << testCase.loggedPath;
    }
}

// A framework that defines no module is reached from other targets as <Kit/Header.h> through their all-target map, its
// public and private headers (not its project headers); a static framework that defines one is not, unless it is built
// with another SDK than the target whose map it is (its product is then not beside the target's).
TEST_F(XAHeaderMapStandInsTest, OtherTargetsReachAFrameworkWithoutAModuleThroughTheirMap) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::string>> replacements;
        bool reachedThroughMap;
    };
    const std::vector<Case> cases = {
        {"without a module", {{"DEFINES_MODULE = YES;", ""}}, true},
        {"a static framework with a module",
         {{"com.apple.product-type.framework", "com.apple.product-type.framework.static"}},
         false},
        {"a module map of its own", {{"DEFINES_MODULE = YES;", "MODULEMAP_FILE = Kit/module.modulemap;"}}, false},
        {"a module built with another SDK",
         {{"DEFINES_MODULE = YES;", "DEFINES_MODULE = YES; SDKROOT = macosx;"}},
         true},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const std::string folder = copiedFixture("FrameworkApp");
        const std::string pbxproj = folder + "/FrameworkApp.xcodeproj/project.pbxproj";
        XAError error;
        std::optional<std::string> contents = XAContentsOfFile(pbxproj, &error);
        ASSERT_TRUE(contents) << error.message;
        for (const auto &[from, to] : testCase.replacements) {
            ASSERT_NE(contents->find(from), std::string::npos) << from;
            for (std::size_t at = contents->find(from); at != std::string::npos; at = contents->find(from, at)) {
                contents->replace(at, from.size(), to);
                at += to.size();
            }
        }
        std::ofstream(pbxproj) << *contents;
        auto project = loadedProject(folder + "/FrameworkApp.xcodeproj");
        XAHeaderMapStandIns standIns(*project, "Debug", "App");
        const std::optional<XAHeaderMapEntries> all =
            standIns.entriesForHeaderMap(logged("App", "App-all-target-headers.hmap"));
        ASSERT_TRUE(all);
        EXPECT_EQ(all->contains("Kit/KitWidget.h"), testCase.reachedThroughMap);
        EXPECT_EQ(all->contains("Kit/KitInternal.h"), testCase.reachedThroughMap);
        EXPECT_FALSE(all->contains("Kit/KitProject.h"));
        EXPECT_TRUE(all->contains("KitWidget.h"));
        fs::remove_all(folder);
    }
}

// A framework that defines a module but that the build did not build (the application no longer depends on it, and
// Xcode builds it afterwards) has no product to reach its headers in: the all-target map sends both names of its public
// and private headers to the source files, so that the application's imports of them by name parse.
TEST_F(XAHeaderMapStandInsTest, AFrameworkTheBuildDidNotBuildIsReachedAtItsSources) {
    auto fixture = loadedProject(kFrameworkAppFolder + "/FrameworkApp.xcodeproj");
    struct Case {
        std::set<std::string> built;
        bool reachedAtSources;
    };
    for (const Case &testCase : {Case{{"App", "Kit"}, false}, Case{{"App"}, true}}) {
        SCOPED_TRACE(testCase.built.size());
        XAHeaderMapStandIns standIns(*fixture, "Debug", "App", testCase.built);
        const std::optional<XAHeaderMapEntries> all =
            standIns.entriesForHeaderMap(logged("App", "App-all-target-headers.hmap"));
        ASSERT_TRUE(all);
        for (const char *header : {"KitWidget.h", "KitInternal.h"}) {
            const auto found = all->find(std::string("Kit/") + header);
            ASSERT_EQ(found != all->end(), testCase.reachedAtSources) << header;
            if (found != all->end()) {
                EXPECT_EQ(found->second, kFrameworkAppFolder + "/Kit/" + header);
            }
            EXPECT_EQ(all->at(header), testCase.reachedAtSources ? kFrameworkAppFolder + "/Kit/" + header
                                                                 : std::string("Kit/") + header);
        }
        EXPECT_FALSE(all->contains("Kit/KitProject.h"));
    }

    const std::string folder = copiedFixture("FrameworkApp");
    const std::string dependency = "\t\t\t\t16000000000000000000001D,\n";
    ASSERT_NO_FATAL_FAILURE(XARewriteFrameworkAppProject(folder, {dependency}, "", [&](std::string &contents) {
        contents.erase(contents.find(dependency), dependency.size());
    }));
    std::ofstream(folder + "/App/AppDelegate.m") << "#import \"AppDelegate.h\"\n#import \"KitWidget.h\"\n\n"
                                                    "@implementation AppDelegate\n"
                                                    "- (NSInteger)widgetSize { return [[KitWidget new] size]; }\n"
                                                    "@end\n";
    std::ofstream(folder + "/App/main.m") << "#import \"AppDelegate.h\"\n#import \"KitInternal.h\"\n\n"
                                             "int main(void) { return (int)([[AppDelegate new] widgetSize] + "
                                             "KitInternalSize()); }\n";
    auto project = loadedProject(folder + "/FrameworkApp.xcodeproj");
    expectEveryFileParses(*build(project, "App", "Debug"));
    fs::remove_all(folder);
}

// A project that builds its framework once per platform (one target for iOS, one for macOS, of one product name and
// over the same headers): for the application built for iOS, the iOS framework is built, and the macOS one is not. The
// names of the shared headers still lead into the built framework, inside its module, whichever target the project
// lists first: a header of the module that the map sent to its source file after the module was loaded (here by a
// public header that the umbrella header leaves out) would be the module's header, imported but not visible.
TEST_F(XAHeaderMapStandInsTest, AFrameworkOfTheSameNameForAnotherSDKLeavesTheBuiltOneInItsModule) {
    for (const XAFrameworkTwinOrder order :
         {XAFrameworkTwinOrder::MacFrameworkLast, XAFrameworkTwinOrder::MacFrameworkFirst}) {
        SCOPED_TRACE(order == XAFrameworkTwinOrder::MacFrameworkLast ? "the macOS framework listed last"
                                                                     : "the macOS framework listed first");
        const std::string folder = copiedFixture("FrameworkApp");
        XAAddMacFrameworkTwin(folder, order);
        ASSERT_FALSE(HasFatalFailure());
        std::ofstream(folder + "/App/main.m")
            << "#pragma clang diagnostic ignored \"-Wincomplete-umbrella\" // the umbrella header leaves it out\n"
               "#import \"KitInternal.h\"\n#import \"KitWidget.h\"\n\n"
               "int main(void) { return (int)([[KitWidget new] size] + KitInternalSize()); }\n";
        auto project = loadedProject(folder + "/FrameworkApp.xcodeproj");
        XAHeaderMapStandIns standIns(*project, "Debug", "App", std::set<std::string>{"Kit", "App"});
        const std::optional<XAHeaderMapEntries> all =
            standIns.entriesForHeaderMap(logged("App", "App-all-target-headers.hmap"));
        ASSERT_TRUE(all);
        for (const char *header : {"KitWidget.h", "KitInternal.h"}) {
            EXPECT_EQ(all->at(header), std::string("Kit/") + header);
            EXPECT_FALSE(all->contains(std::string("Kit/") + header)) << header;
        }
        expectEveryFileParses(*build(project, "App", "Debug"));
        fs::remove_all(folder);
    }
}

// Two headers of one file name, each beside the sources of its own target (a project of several applications, each
// with its AppDelegate.h): each target's project map sends the name to its own, though the project lists the
// framework's first.
TEST_F(XAHeaderMapStandInsTest, OfHeadersOfOneNameEachTargetsProjectMapTakesTheOneNearestItsSources) {
    const std::string folder = copiedFixture("FrameworkApp");
    XAAddFrameworkAppDelegateHeader(folder);
    ASSERT_FALSE(HasFatalFailure());
    auto project = loadedProject(folder + "/FrameworkApp.xcodeproj");
    XAHeaderMapStandIns standIns(*project, "Debug", "App");
    for (const std::string target : {"App", "Kit"}) {
        SCOPED_TRACE(target);
        for (const std::string map : {"-project-headers.hmap", ".hmap"}) {
            const std::optional<XAHeaderMapEntries> entries =
                standIns.entriesForHeaderMap(logged(target, target + map));
            ASSERT_TRUE(entries) << map;
            EXPECT_THAT(entries->at("AppDelegate.h"), ::testing::EndsWith("/" + target + "/AppDelegate.h")) << map;
        }
    }
    fs::remove_all(folder);
}

// A prefix header is of a header type as well: an old prefix header imports another one by its name alone, through
// the project's map, from whatever folder it lies in.
TEST_F(XAHeaderMapStandInsTest, ProjectMapHoldsThePrefixHeadersToo) {
    const std::string folder = XATestFixturePath("projects/prefix-header");
    auto project = loadedProject(folder + "/PrefixHeader.xcodeproj");
    XAHeaderMapStandIns standIns(*project, "Debug", "PrefixHeader");
    const std::optional<XAHeaderMapEntries> projectHeaders =
        standIns.entriesForHeaderMap("/DD/PrefixHeader.build/Debug-iphoneos/PrefixHeader.build/"
                                     "PrefixHeader-project-headers.hmap");
    ASSERT_TRUE(projectHeaders);
    const auto prefixHeader = projectHeaders->find("App-Prefix.pch");
    ASSERT_NE(prefixHeader, projectHeaders->end());
    EXPECT_EQ(prefixHeader->second, folder + "/App/App-Prefix.pch");
    EXPECT_TRUE(projectHeaders->contains("Common.h"));
}

TEST_F(XAHeaderMapStandInsTest, EachLoggedMapIsWrittenOnceIntoTheCachesFolder) {
    auto project = loadedProject(kFrameworkAppFolder + "/FrameworkApp.xcodeproj");
    XAHeaderMapStandIns standIns(*project, "Debug", "App");
    const std::string own = logged("Kit", "Kit-own-target-headers.hmap");
    const std::optional<std::string> written = standIns.standInForHeaderMap(own);
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->starts_with(XAHeaderMapStandIns::folderForProject(*project) + "/"));
    EXPECT_TRUE(written->ends_with("-Kit-own-target-headers.hmap"));
    EXPECT_TRUE(XAPathIsInsideOrEqual(*written, scratch_.path()));
    XAError error;
    EXPECT_EQ(XAContentsOfFile(*written, &error), XAHeaderMapFileContents(*standIns.entriesForHeaderMap(own)));

    fs::remove(*written);
    EXPECT_EQ(standIns.standInForHeaderMap(own), written) << "handed out again";
    EXPECT_FALSE(fs::exists(*written)) << "not written twice";
    const std::optional<std::string> other = standIns.standInForHeaderMap(logged("App", "App-own-target-headers.hmap"));
    ASSERT_TRUE(other);
    EXPECT_NE(*other, *written);
    EXPECT_EQ(standIns.standInForHeaderMap(logged("App", "App-generated-files.hmap")), std::nullopt);
}

// A project opened through a relative path, also by its bare name from its own folder: the maps name its headers by
// absolute paths, and every file of the framework and the application parses.
TEST_F(XAHeaderMapStandInsTest, ARelativeProjectPathGivesAbsoluteHeaderPaths) {
    const fs::path previous = fs::current_path();
    const std::vector<std::pair<std::string, std::string>> openings = {
        {previous.string(),
         xa_relativePathFromPath(kFrameworkAppFolder + "/FrameworkApp.xcodeproj", previous.string())},
        {kFrameworkAppFolder, "FrameworkApp.xcodeproj"}};
    for (const auto &[currentFolder, relative] : openings) {
        SCOPED_TRACE(relative);
        ASSERT_FALSE(xa_isAbsolutePath(relative));
        fs::current_path(currentFolder);
        auto project = loadedProject(relative);
        XAHeaderMapStandIns standIns(*project, "Debug", "App");
        const std::optional<XAHeaderMapEntries> all =
            standIns.entriesForHeaderMap(logged("App", "App-all-target-headers.hmap"));
        ASSERT_TRUE(all && !all->empty());
        for (const auto &[key, path] : *all) {
            if (xa_isAbsolutePath(path)) {
                EXPECT_TRUE(fs::is_regular_file(path)) << path;
            } else {
                EXPECT_EQ(path, "Kit/" + key) << "the framework include of a header of the module framework";
            }
        }
        for (const char *target : {"Kit", "App"}) {
            expectEveryFileParses(*this->build(project, target, "Debug"));
        }
        fs::current_path(previous);
    }
}
