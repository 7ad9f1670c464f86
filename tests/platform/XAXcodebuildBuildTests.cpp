#include "codemodel/XAFrameworkAppVariants.h"
#include "platform/XASDKStandInParsing.h"
#include "platform/XAStagedProgramSupport.h"

#include "codemodel/XABuildLogParser.h"
#include "core/XAHeaderMap.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "platform/devtools/support/XAStandInProject.h"
#include "platform/devtools/xcodebuild/XAProjectHeaderMap.h"
#include "platform/devtools/xcodebuild/XAXcodebuildArguments.h"
#include "platform/devtools/xcodebuild/XAXcodebuildBuild.h"
#include "platform/devtools/xcodebuild/XAXcodebuildBuildCompiler.h"
#include "platform/devtools/xcodebuild/XAXcodebuildBuildLog.h"
#include "platform/devtools/xcodebuild/XAXcodebuildBuildProducts.h"
#include "platform/devtools/xcodebuild/XAXcodebuildList.h"
#include "project/XAProjectTarget.h"
#include "support/XATestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace XAStagedPrograms;

namespace {

namespace fs = std::filesystem;

// Resolves a fixture path to an absolute path with its links resolved, so it matches the paths the
// log prints character for character; fs::canonical throws if the path does not exist, which fails
// the calling test at once.
std::string sourceFolder(const std::string &relativePath) {
    return fs::canonical(XATestSourcePath(relativePath)).string();
}

std::string clangPath() { return developerDir() + "/Toolchains/XcodeDefault.xctoolchain/usr/bin/clang"; }

// For example, sdkPath("iPhoneOS") gives developerDir() +
// "/Platforms/iPhoneOS.platform/Developer/SDKs/iPhoneOS.sdk", the value the -isysroot checks
// expect.
std::string sdkPath(const std::string &platform) {
    return developerDir() + "/Platforms/" + platform + ".platform/Developer/SDKs/" + platform + ".sdk";
}

// The products, intermediates and precompiled headers of one build, in a temporary folder of the test, named on the
// command line as the checker names them.
class ProductsFolder {
public:
    // All three build roots lie below the temporary folder, with OBJROOT and the precompiled
    // headers nested inside SYMROOT. One recursive walk of path() therefore sees everything a
    // build wrote, and so does the emptiness check of the error tests.
    std::string symroot() const { return folder_.path() + "/Products"; }
    std::string objroot() const { return symroot() + "/Tessary-ObjRoot"; }
    std::string precomps() const { return symroot() + "/Tessary-PCH"; }
    const std::string &path() const { return folder_.path(); }

    // runBuild appends these as command-line settings, and so do the tests that call the staged
    // program themselves. Signing is turned off and optimisation is fixed at 0, which the
    // compile-line checks for -O0 rely on.
    std::vector<std::pair<std::string, std::string>> settings() const {
        return {{"CODE_SIGNING_ALLOWED", "NO"},
                {"GCC_OPTIMIZATION_LEVEL", "0"},
                {"SHARED_PRECOMPS_DIR", precomps()},
                {"SYMROOT", symroot()},
                {"OBJROOT", objroot()}};
    }

private:
    // Each ProductsFolder has a folder of its own. Separate objects keep separate runs apart,
    // while tests that pass one object to two runs deliberately build into the same folders.
    TemporaryFolder folder_;
};

// A build's output with its log read back by the checker's own log parser.
struct BuildRun {
    // The run's exit status and its standard output and error; tests print standardError when a
    // status check fails.
    XAToolOutput output;
    // Steps parsed from standard output, looked up through
    // XABuildLogParser::keyForProjectName(project, target).
    XABuildStepsByTargetKey steps;
    std::vector<std::string> banners; // in log order

    // Returns a function-local static empty vector when the log has no steps for that project and
    // target, so callers can iterate or count without checking first. Otherwise the reference
    // points into steps and lives only as long as this BuildRun.
    const std::vector<XABuildStep> &stepsOf(const std::string &project, const std::string &target) const {
        static const std::vector<XABuildStep> none;
        auto found = steps.find(XABuildLogParser::keyForProjectName(project, target));
        return found == steps.end() ? none : found->second;
    }
};

// The request is taken by value, so the products settings are appended to a copy: the caller's
// request keeps its own settings and can be reused, as the loops of several tests do. The products
// settings come after any settings the request already holds.
BuildRun runBuild(XABuildSettingsRequest request, const ProductsFolder &products, const std::string &workingDirectory) {
    for (auto &setting : products.settings()) {
        request.commandLineSettings.push_back(setting);
    }
    BuildRun run;
    run.output = XARunXcodebuildBuild(request, developerDir(), workingDirectory);
    // Parses the whole standard output with no project names to map and an empty third argument;
    // the steps keep log order within each target, which indexOf comparisons depend on.
    run.steps = XABuildLogParser::buildStepsByTargetKeyFromLog(run.output.standardOutput, XABuildLogProjectNames{}, {});
    std::istringstream lines(run.output.standardOutput);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("=== BUILD")) {
            run.banners.push_back(line);
        }
    }
    return run;
}

// dryRun defaults to true, so only tests that pass false get a full build that lays out bundles.
XABuildSettingsRequest projectRequest(const std::string &xcodeprojPath, std::vector<std::string> targets,
                                      const std::string &configuration, bool dryRun = true) {
    XABuildSettingsRequest request;
    request.projectPath = xcodeprojPath;
    request.targetNames = std::move(targets);
    request.configuration = configuration;
    request.dryRun = dryRun;
    return request;
}

// Replaces in the file the first occurrence of each text by its replacement, in order; a text that is not there fails
// the test.
void editFile(const std::string &path, const std::vector<std::pair<std::string, std::string>> &edits) {
    // Reads the whole file into memory; every edit works on this one string, and the file is
    // rewritten only once at the end.
    std::string text = *XAContentsOfFile(path, nullptr);
    for (const auto &[from, to] : edits) {
        // Only the first occurrence is replaced. Because the edits run in order on the same text,
        // a later edit can match text an earlier one inserted.
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    // Truncates and rewrites the file with the edited text.
    std::ofstream(path, std::ios::trunc) << text;
}

// Pointers into steps in log order; they stay valid only while that vector lives, so the BuildRun
// must outlive them.
std::vector<const XABuildStep *> stepsNamed(const std::vector<XABuildStep> &steps, const std::string &name) {
    std::vector<const XABuildStep *> named;
    for (const XABuildStep &step : steps) {
        if (step.name() == name) {
            named.push_back(&step);
        }
    }
    return named;
}

// The first step with that name whose input path equals inputPath exactly, or nullptr. Paths must
// therefore be spelt as the log spells them, which is why the tests build them from sourceFolder's
// canonical folders.
const XABuildStep *stepWithInput(const std::vector<XABuildStep> &steps, const std::string &name,
                                 const std::string &inputPath) {
    for (const XABuildStep *step : stepsNamed(steps, name)) {
        if (step->inputPath() == inputPath) {
            return step;
        }
    }
    return nullptr;
}

// The columns of the step's command that runs a tool whose path ends in `/tool` (or is `tool`).
std::vector<std::string> toolLine(const XABuildStep &step, const std::string &tool) {
    // Tries each command of the step in order and splits it into columns. The first command whose
    // first column is the tool, or ends in "/" plus the tool, wins: "/usr/bin/clang" matches
    // "clang" but "/usr/bin/clang++" does not. An empty vector means no command ran the tool.
    for (const std::string &command : step.commands()) {
        std::vector<std::string> columns = xa_argumentLineColumns(command);
        if (!columns.empty() && (columns.front() == tool || columns.front().ends_with("/" + tool))) {
            return columns;
        }
    }
    return {};
}

// True when the sequence appears as a contiguous run in columns. An empty sequence is found in any
// non-empty line.
bool containsSequence(const std::vector<std::string> &columns, const std::vector<std::string> &sequence) {
    return std::search(columns.begin(), columns.end(), sequence.begin(), sequence.end()) != columns.end();
}

// Brackets each column so that failure messages show where one argument ends, which matters for
// arguments with blanks: {"a b", "c"} prints "[a b] [c] ".
std::string joined(const std::vector<std::string> &columns) {
    std::string text;
    for (const std::string &column : columns) {
        text += "[" + column + "] ";
    }
    return text;
}

// The position of a step in the target's log, found by pointer difference. step must point into
// this very vector, as the pointers from stepsNamed or stepWithInput over the same vector do.
// Tests compare two positions to check log order.
std::size_t indexOf(const std::vector<XABuildStep> &steps, const XABuildStep *step) {
    return static_cast<std::size_t>(step - steps.data());
}

// ---- Fixture projects ----

struct FixtureTarget {
    std::string folder; // relative to the source folder
    // The project's file name without .xcodeproj; BuildRun::stepsOf and the log's keys use it.
    std::string project;
    std::string target;
    // Where the product bundle lies; a test builds the bundle path as symroot + "/" +
    // productFolder.
    std::string productFolder;        // relative to SYMROOT
    // Compared index by index with the CompileC steps, so the order here must be the log's order.
    std::vector<std::string> sources; // relative to the project folder, in phase order
    // One entry per source, in the same order: the value expected after -x and at argument 4 of
    // the CompileC step.
    std::vector<std::string> languages;
    // Expected both at argument 3 of each CompileC step and after -arch on its clang line.
    std::string architecture;
    bool precompiledPrefixHeader;
};

// Built once on first use. Tests pick entries by index (0 TessaryDemo, 1 iOSApp, 2 MacApp), so
// reordering the table changes which fixture those tests check.
const std::vector<FixtureTarget> &fixtureTargets() {
    static const std::vector<FixtureTarget> targets = {
        {"examples/TessaryDemo",
         "TessaryDemo",
         "TessaryDemo",
         "Debug-iphoneos/TessaryDemo.app",
         {"TessaryDemo/AppDelegate.m", "TessaryDemo/ViewController.m", "TessaryDemo/main.m"},
         {"objective-c", "objective-c", "objective-c"},
         "arm64",
         true},
        {"tests/fixtures/projects/iOSApp",
         "iOSApp",
         "iOSApp",
         "Debug-iphoneos/iOSApp.app",
         {"iOSApp/AppDelegate.m", "iOSApp/main.m", "iOSApp/Helpers.c"},
         {"objective-c", "objective-c", "c"},
         "arm64",
         true},
        {"tests/fixtures/projects/MacApp",
         "MacApp",
         "MacApp",
         "Debug/MacApp.app",
         {"MacApp/AppDelegate.m", "MacApp/main.m"},
         {"objective-c", "objective-c"},
         "arm64",
         false},
    };
    return targets;
}

// A Debug dry run of the fixture's one target, run from the project's folder, which the compile
// lines' "cd" command is then expected to name.
BuildRun dryRunOf(const FixtureTarget &fixture, const ProductsFolder &products) {
    const std::string folder = sourceFolder(fixture.folder);
    return runBuild(projectRequest(folder + "/" + fixture.project + ".xcodeproj", {fixture.target}, "Debug"), products,
                    folder);
}

} // namespace

// ---- The log of a dry run ----

TEST(XcodebuildBuildLogTest, CompilesEverySourceOfTheSourcesPhaseOnceForOneArchitecture) {
    // A fresh ProductsFolder per fixture, so the OBJROOT checks see only that fixture's
    // intermediates.
    for (const FixtureTarget &fixture : fixtureTargets()) {
        SCOPED_TRACE(fixture.project);
        ProductsFolder products;
        BuildRun run = dryRunOf(fixture, products);
        // Asserts success first; later lookups on a failed run would only report empty step lists.
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        const std::vector<XABuildStep> &steps = run.stepsOf(fixture.project, fixture.target);
        const std::vector<const XABuildStep *> compiles = stepsNamed(steps, "CompileC");
        // Guards the index loop below: with equal counts, fixture.sources and fixture.languages
        // are read within range.
        ASSERT_EQ(compiles.size(), fixture.sources.size()) << run.output.standardOutput;
        const std::string folder = sourceFolder(fixture.folder);
        for (std::size_t index = 0; index < compiles.size(); ++index) {
            const XABuildStep &step = *compiles[index];
            const std::string source = folder + "/" + fixture.sources[index];
            EXPECT_EQ(step.inputPath(), source);
            // The step's header names the architecture at index 3 and the language at index 4; the
            // clang line is then checked to agree with both.
            EXPECT_EQ(step.argumentAtIndex(3), fixture.architecture);
            EXPECT_EQ(step.argumentAtIndex(4), fixture.languages[index]);
            ASSERT_TRUE(step.outputPath());
            // Every object file lies under OBJROOT/<project>.build/, e.g.
            // ".../Products/Tessary-ObjRoot/iOSApp.build/...".
            EXPECT_TRUE(step.outputPath()->starts_with(products.objroot() + "/" + fixture.project + ".build/"))
                << *step.outputPath();
            const std::vector<std::string> clang = toolLine(step, "clang");
            ASSERT_FALSE(clang.empty()) << joined(step.commands());
            EXPECT_EQ(clang.front(), clangPath());
            EXPECT_TRUE(containsSequence(clang, {"-x", fixture.languages[index]}));
            // "-c", the source, "-o" and the step's own output must be neighbours, in that order,
            // on the line.
            EXPECT_TRUE(containsSequence(clang, {"-c", source, "-o", *step.outputPath()})) << joined(clang);
            EXPECT_TRUE(containsSequence(clang, {"-arch", fixture.architecture}));
            // The first command of each compile changes to the project's folder, as one "cd"
            // column and one path column.
            EXPECT_EQ(xa_argumentLineColumns(step.commands().front()), (std::vector<std::string>{"cd", folder}));
        }
    }
}

TEST(XcodebuildBuildLogTest, CompilerLinesFollowTheResolvedSettings) {
    // present holds runs that must appear contiguously, so {"-isysroot", sdk} checks that the
    // value follows its option; absent names single arguments that must not appear anywhere on the
    // line.
    struct Case {
        std::string fixture;
        std::string source;
        std::vector<std::vector<std::string>> present; // each a run of neighbouring arguments
        std::vector<std::string> absent;
    };
    const std::string iOSSDK = sdkPath("iPhoneOS");
    const std::string iOSApp = sourceFolder("tests/fixtures/projects/iOSApp");
    // The iOSApp cases check settings with conditions: OTHER_CFLAGS keeps only the device, arm64
    // and Debug values, so -DRUNS_IN_SIMULATOR=1 must be missing. Helpers.c's per-file flags come
    // after all shared arguments, just before -MMD.
    const std::vector<Case> cases = {
        {"iOSApp",
         "iOSApp/AppDelegate.m",
         {{"-target", "arm64-apple-ios12.0"},
          {"-fobjc-arc"},
          {"-O0"},
          {"-DDEBUG=1"},
          {"-DSHARED=1"},
          {"-isysroot", iOSSDK},
          {"-I" + iOSApp + "/Vendor/include"},
          {"-Wall"},                                // WARNING_CFLAGS
          {"-DRUNS_ON_DEVICE=1", "-DAPP_DEBUG=1"}}, // OTHER_CFLAGS with sdk, arch and config conditions
         {"-fmodules", "-DRUNS_IN_SIMULATOR=1", "-fno-objc-arc"}},
        {"iOSApp",
         "iOSApp/Helpers.c",
         {{"-x", "c"}, {"-fno-objc-arc", "-DHELPERS=1", "-MMD"}}, // per-file flags after every shared argument
         {"-fobjc-arc"}},
        {"TessaryDemo",
         "TessaryDemo/ViewController.m",
         {{"-target", "arm64-apple-ios15.0"},
          {"-fobjc-arc"},
          {"-fmodules"},
          {"-Wunreachable-code"},
          {"-Wunused-variable"},
          {"-Wimplicit-retain-self"},
          {"-Wundeclared-selector"},
          {"-DDEBUG=1"},
          {"-DTESSARY_DEMO=1"},
          {"-Wno-unused-parameter"}},
         {}},
        {"MacApp",
         "MacApp/main.m",
         {{"-target", "arm64-apple-macos10.13"}, {"-isysroot", sdkPath("MacOSX")}, {"-fobjc-arc"}},
         {"-include", "-fmodules"}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.source);
        // Dereferences the search result directly, so every case must name a project that
        // fixtureTargets() holds.
        const FixtureTarget &fixture =
            *std::find_if(fixtureTargets().begin(), fixtureTargets().end(),
                          [&](const auto &target) { return target.project == testCase.fixture; });
        ProductsFolder products;
        BuildRun run = dryRunOf(fixture, products);
        // Looks the compile up by the absolute path of the case's source.
        const XABuildStep *step = stepWithInput(run.stepsOf(fixture.project, fixture.target), "CompileC",
                                                sourceFolder(fixture.folder) + "/" + testCase.source);
        ASSERT_TRUE(step) << run.output.standardOutput;
        const std::vector<std::string> clang = toolLine(*step, "clang");
        for (const std::vector<std::string> &arguments : testCase.present) {
            EXPECT_TRUE(containsSequence(clang, arguments)) << arguments.front() << " in " << joined(clang);
        }
        for (const std::string &argument : testCase.absent) {
            // Counts exact matches over the whole line; a value that is only the tail of a longer
            // argument is not counted.
            EXPECT_EQ(std::count(clang.begin(), clang.end(), argument), 0) << argument << " in " << joined(clang);
        }
    }
}

// Xcode names its four header maps in the target's temporary folder, before every other search path.
TEST(XcodebuildBuildLogTest, HeaderMapsComeFirstAmongTheSearchPaths) {
    const FixtureTarget &fixture = *std::find_if(fixtureTargets().begin(), fixtureTargets().end(),
                                                 [](const auto &target) { return target.project == "TessaryDemo"; });
    ProductsFolder products;
    BuildRun run = dryRunOf(fixture, products);
    const XABuildStep *step = stepWithInput(run.stepsOf(fixture.project, fixture.target), "CompileC",
                                            sourceFolder(fixture.folder) + "/TessaryDemo/ViewController.m");
    ASSERT_TRUE(step) << run.output.standardOutput;
    const std::vector<std::string> clang = toolLine(*step, "clang");
    // Finds the DerivedSources include, whose folder is the target's temporary folder: the header
    // maps are named from that folder's parent.
    const auto derived = std::find_if(clang.begin(), clang.end(), [](const std::string &argument) {
        return argument.starts_with("-I") && argument.ends_with("/DerivedSources");
    });
    ASSERT_NE(derived, clang.end()) << joined(clang);
    // For example, "-I/o/TessaryDemo.build/Debug-iphoneos/TessaryDemo.build/DerivedSources" gives
    // "/o/TessaryDemo.build/Debug-iphoneos/TessaryDemo.build/TessaryDemo", to which each map's
    // suffix is appended.
    const std::string prefix = xa_stringByDeletingLastPathComponent(derived->substr(2)) + "/" + fixture.target;
    // The six columns in Xcode's order: generated files and project headers behind -iquote,
    // own-target and all-target headers as -I arguments.
    const std::vector<std::string> maps = {"-iquote",
                                           prefix + "-generated-files.hmap",
                                           "-I" + prefix + "-own-target-headers.hmap",
                                           "-I" + prefix + "-all-target-headers.hmap",
                                           "-iquote",
                                           prefix + "-project-headers.hmap"};
    EXPECT_TRUE(containsSequence(clang, maps)) << joined(clang);
    // Where the run of maps starts, and where the first search path that is not a header map
    // appears; the maps must come first.
    const auto firstMap = std::search(clang.begin(), clang.end(), maps.begin(), maps.end());
    const auto firstInclude = std::find_if(clang.begin(), clang.end(), [](const std::string &argument) {
        return argument.starts_with("-I") && !argument.ends_with(".hmap");
    });
    // If the line has no plain -I argument, firstInclude is the end and the check still holds,
    // since the maps were found.
    EXPECT_LT(firstMap, firstInclude) << joined(clang);
}

// Without header maps (USE_HEADERMAP = NO) nothing takes their place: a quoted include then finds only the headers
// beside the including file and in the search paths the target sets, as in Xcode, where a project whose headers lie
// in other folders does not build that way either.
TEST(XcodebuildBuildLogTest, WithoutHeaderMapsNoOtherFolderTakesTheirPlace) {
    const FixtureTarget &fixture = *std::find_if(fixtureTargets().begin(), fixtureTargets().end(),
                                                 [](const auto &target) { return target.project == "TessaryDemo"; });
    const std::string folder = sourceFolder(fixture.folder);
    ProductsFolder products;
    // Dry-runs the demo target with the given settings into the same ProductsFolder each time, and
    // returns the ViewController.m compile line with every -include operand cut to its last path
    // component.
    const auto compilerLine = [&](std::vector<std::pair<std::string, std::string>> settings) {
        XABuildSettingsRequest request =
            projectRequest(folder + "/" + fixture.project + ".xcodeproj", {fixture.target}, "Debug");
        // Replaces the request's command-line settings before runBuild appends the products
        // settings, so both calls differ only in USE_HEADERMAP.
        request.commandLineSettings = std::move(settings);
        BuildRun run = runBuild(request, products, folder);
        const XABuildStep *step = stepWithInput(run.stepsOf(fixture.project, fixture.target), "CompileC",
                                                folder + "/TessaryDemo/ViewController.m");
        // A missing step gives an empty line; the later equality checks then fail rather than
        // dereference null.
        std::vector<std::string> line = step ? toolLine(*step, "clang") : std::vector<std::string>{};
        // The precompiled prefix header's folder is named after the flags; its name is the same.
        for (std::size_t index = 1; index < line.size(); ++index) {
            if (line[index - 1] == "-include") {
                line[index] = xa_lastPathComponent(line[index]);
            }
        }
        return line;
    };
    const std::vector<std::string> withMaps = compilerLine({});
    std::vector<std::string> expected;
    // Derives the expected line by dropping header maps: an "-iquote" followed by a .hmap path
    // drops both columns, and an "-I...hmap" column drops alone. Everything else keeps its order.
    for (std::size_t index = 0; index < withMaps.size(); ++index) {
        if (withMaps[index] == "-iquote" && index + 1 < withMaps.size() && withMaps[index + 1].ends_with(".hmap")) {
            ++index;
        } else if (!withMaps[index].ends_with(".hmap")) {
            expected.push_back(withMaps[index]);
        }
    }
    // Six columns must have been dropped: two -iquote pairs (four columns) and two -I maps, which
    // matches the run checked in the previous test.
    ASSERT_EQ(expected.size() + 6, withMaps.size()) << joined(withMaps);
    // Without header maps the line must be exactly the same line minus the maps, with nothing
    // inserted in their place.
    EXPECT_EQ(compilerLine({{"USE_HEADERMAP", "NO"}}), expected);
}

TEST(XcodebuildBuildLogTest, PrefixHeaderIsPrecompiledOncePerLanguageBeforeItsFirstUse) {
    ProductsFolder products;
    // iOSApp compiles Objective-C and C, so its prefix header is precompiled twice.
    const FixtureTarget &fixture = fixtureTargets()[1]; // iOSApp: Objective-C and C sources
    BuildRun run = dryRunOf(fixture, products);
    const std::vector<XABuildStep> &steps = run.stepsOf("iOSApp", "iOSApp");
    const std::vector<const XABuildStep *> headers = stepsNamed(steps, "ProcessPCH");
    // One ProcessPCH for each language the target compiles.
    ASSERT_EQ(headers.size(), 2u) << run.output.standardOutput;
    const std::string prefix = sourceFolder(fixture.folder) + "/iOSApp/iOSApp-Prefix.pch";
    std::set<std::string> outputs;
    for (const XABuildStep *header : headers) {
        EXPECT_EQ(header->inputPath(), prefix);
        ASSERT_TRUE(header->outputPath());
        const std::string output = *header->outputPath();
        outputs.insert(output);
        EXPECT_TRUE(output.starts_with(products.precomps() + "/iOSApp-Prefix-")) << output;
        EXPECT_TRUE(output.ends_with("/iOSApp-Prefix.pch.pch")) << output;
        // The language is the step's fifth header argument; an empty value would make the -x check
        // below fail.
        const std::string language = header->argumentAtIndex(4).value_or("");
        const std::vector<std::string> clang = toolLine(*header, "clang");
        // The header is compiled as "<language>-header", e.g. "objective-c-header" or "c-header".
        EXPECT_TRUE(containsSequence(clang, {"-x", language + "-header"})) << joined(clang);
        EXPECT_TRUE(containsSequence(clang, {"-c", prefix, "-o", output})) << joined(clang);
        // Every compile of the language includes the header by its path without the last extension, after it.
        for (const XABuildStep *compile : stepsNamed(steps, "CompileC")) {
            if (compile->argumentAtIndex(4) == language) {
                EXPECT_LT(indexOf(steps, header), indexOf(steps, compile));
                const std::vector<std::string> compileLine = toolLine(*compile, "clang");
                // A compile includes the precompiled header by its output path minus the last
                // extension: ".../iOSApp-Prefix.pch.pch" is included as ".../iOSApp-Prefix.pch",
                // which clang resolves to the precompiled file.
                EXPECT_TRUE(containsSequence(compileLine, {"-include", xa_stringByDeletingPathExtension(output)}))
                    << joined(compileLine);
            }
        }
    }
    EXPECT_EQ(outputs.size(), 2u) << "one header per language";
    EXPECT_TRUE(stepsNamed(run.stepsOf("MacApp", "MacApp"), "ProcessPCH").empty());
}

// A prefix header set with other letter cases than the disk's is the header on disk, as on a Mac's case-insensitive
// volume: it is precompiled from, and included by, its path as the disk spells it.
TEST(XcodebuildBuildLogTest, PrefixHeaderSpeltInOtherLetterCasesIsTheOneOnDisk) {
    ProductsFolder products;
    const FixtureTarget &fixture = fixtureTargets()[1]; // iOSApp: Objective-C and C sources
    const std::string folder = sourceFolder(fixture.folder);
    XABuildSettingsRequest request =
        projectRequest(folder + "/" + fixture.project + ".xcodeproj", {fixture.target}, "Debug");
    // Runs twice into the same ProductsFolder, once with precompilation on and once with it off.
    // The same prefix spelling is used each time, and it differs from the disk's only in letter
    // case.
    for (const bool precompiled : {true, false}) {
        // Each pass replaces the whole settings list, so the second pass does not keep the first
        // pass's values.
        request.commandLineSettings = {{"GCC_PREFIX_HEADER", "IOSAPP/iosapp-prefix.PCH"},
                                       {"GCC_PRECOMPILE_PREFIX_HEADER", precompiled ? "YES" : "NO"}};
        BuildRun run = runBuild(request, products, folder);
        const std::vector<XABuildStep> &steps = run.stepsOf("iOSApp", "iOSApp");
        const std::string prefix = sourceFolder(fixture.folder) + "/iOSApp/iOSApp-Prefix.pch";
        const std::vector<const XABuildStep *> headers = stepsNamed(steps, "ProcessPCH");
        // Two headers when precompiled (Objective-C and C), none otherwise.
        ASSERT_EQ(headers.size(), precompiled ? 2u : 0u) << run.output.standardOutput;
        for (const XABuildStep *header : headers) {
            EXPECT_EQ(header->inputPath(), prefix);
        }
        // When not precompiled, each compile includes the header directly, by its path as the disk
        // spells it rather than as the setting does.
        if (!precompiled) {
            for (const XABuildStep *compile : stepsNamed(steps, "CompileC")) {
                const std::vector<std::string> compileLine = toolLine(*compile, "clang");
                EXPECT_TRUE(containsSequence(compileLine, {"-include", prefix})) << joined(compileLine);
            }
        }
    }
}

// A file with flags of its own gets a prefix header compiled with those flags, at a path of its own: the file without
// ARC in an ARC target includes a header made without ARC.
TEST(XcodebuildBuildLogTest, PrefixHeaderIsPrecompiledOncePerSetOfFileFlags) {
    const std::string folder = sourceFolder("tests/fixtures/projects/CompilerFlags");
    ProductsFolder products;
    BuildRun run = runBuild(projectRequest(folder + "/CompilerFlags.xcodeproj", {"Flags"}, "Debug"), products, folder);
    const std::vector<XABuildStep> &steps = run.stepsOf("CompilerFlags", "Flags");
    // Keyed by output path, so headers built with the same flags would collapse into one entry;
    // three entries mean three distinct sets of flags.
    std::map<std::string, std::vector<std::string>> headerLines; // output path -> compile line
    for (const XABuildStep *header : stepsNamed(steps, "ProcessPCH")) {
        // A step without an output would be keyed by the empty string.
        headerLines[header->outputPath().value_or("")] = toolLine(*header, "clang");
    }
    ASSERT_EQ(headerLines.size(), 3u) << run.output.standardOutput;
    const std::vector<std::pair<std::string, std::string>> fileFlags = {
        {"ManualCounter.m", "-fno-objc-arc"}, {"Counter.m", "-analyzer-tidy-checker=deadcode.DeadStores"}};
    for (const XABuildStep *compile : stepsNamed(steps, "CompileC")) {
        const std::vector<std::string> line = toolLine(*compile, "clang");
        // Asserts that the line has an -include before reading the operand after it.
        const auto include = std::find(line.begin(), line.end(), "-include");
        ASSERT_NE(include, line.end()) << joined(line);
        // The compile names the header without its last extension, so ".pch" is appended to find
        // the ProcessPCH output that built it.
        const auto header = headerLines.find(*(include + 1) + ".pch");
        ASSERT_NE(header, headerLines.end()) << *(include + 1);
        const std::string file = xa_lastPathComponent(compile->inputPath().value_or(""));
        // For each flagged file, hasFlag must equal whether the compiled file is that one. For
        // example, Counter.m's header has the analyzer flag but not -fno-objc-arc, and
        // ManualCounter.m's header the reverse.
        for (const auto &[flagged, flag] : fileFlags) {
            const bool hasFlag = std::find(header->second.begin(), header->second.end(), flag) != header->second.end();
            EXPECT_EQ(hasFlag, file == flagged) << file << " includes " << header->first;
        }
    }
}

// A framework's public and private headers are laid out in its Headers and PrivateHeaders folders as links to the
// project's files, each with a step in the log, by full builds and dry runs alike (the checker parses the framework's
// users after a dry run); project headers stay where they are. A framework that defines a module gets the module map
// Xcode writes over its umbrella header.
TEST(XcodebuildBuildLogTest, FrameworkHeadersAreLinkedIntoTheProduct) {
    const std::string folder = sourceFolder("tests/fixtures/projects/FrameworkApp");
    // The same checks for a dry run and a full build, each with its own products folder.
    for (const bool dryRun : {true, false}) {
        SCOPED_TRACE(dryRun ? "dry run" : "full build");
        ProductsFolder products;
        BuildRun run =
            runBuild(projectRequest(folder + "/FrameworkApp.xcodeproj", {"App"}, "Debug", dryRun), products, folder);
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        const std::string framework = products.symroot() + "/Debug-iphoneos/Kit.framework";
        std::vector<std::pair<std::string, std::string>> copies; // destination, source
        // Each CpHeader step of Kit names the destination at argument 0 and the source at argument
        // 1, and runs builtin-copy.
        for (const XABuildStep *step : stepsNamed(run.stepsOf("FrameworkApp", "Kit"), "CpHeader")) {
            copies.emplace_back(step->argumentAtIndex(0).value_or(""), step->argumentAtIndex(1).value_or(""));
            EXPECT_FALSE(toolLine(*step, "builtin-copy").empty());
        }
        const std::vector<std::pair<std::string, std::string>> expected = {
            {framework + "/Headers/Kit.h", folder + "/Kit/Kit.h"},
            {framework + "/Headers/KitWidget.h", folder + "/Kit/KitWidget.h"},
            {framework + "/PrivateHeaders/KitInternal.h", folder + "/Kit/KitInternal.h"}};
        // The comparison is ordered: public headers first, in the order the log gives them, then
        // the private one.
        EXPECT_EQ(copies, expected);
        // The app itself has no header to lay out.
        EXPECT_TRUE(stepsNamed(run.stepsOf("FrameworkApp", "App"), "CpHeader").empty());
        for (const auto &[destination, source] : expected) {
            // Each laid-out header is a link whose target is the project's source path, not a
            // copy.
            EXPECT_TRUE(fs::is_symlink(destination)) << destination;
            EXPECT_EQ(fs::read_symlink(destination).string(), source);
        }
        // A project-visibility header stays in the project and is not laid out.
        EXPECT_FALSE(fs::exists(framework + "/Headers/KitProject.h"));
        std::ifstream moduleMap(framework + "/Modules/module.modulemap");
        std::stringstream text;
        text << moduleMap.rdbuf();
        // The exact text of the module map written over the umbrella header, including blank line
        // and indentation.
        EXPECT_EQ(text.str(),
                  "framework module Kit {\n  umbrella header \"Kit.h\"\n\n  export *\n  module * { export * }\n}\n");
        // Without MODULEMAP_PRIVATE_FILE no private module map is laid out.
        EXPECT_FALSE(fs::exists(framework + "/Modules/module.private.modulemap"));
    }
}

// A Copy Files phase copies a folder of a vendored library's headers into the framework's Headers (and once more into
// a folder below it), where the framework's module map names them: every build lays out each header as a link, in
// folders of the product's own, so the second copy writes nothing into the project's folder. In a versioned (macOS)
// framework they go into the current version, which the top-level Headers link shows.
TEST(XcodebuildBuildLogTest, FoldersOfHeadersThatCopyFilesPhasesCopyAreLinkedHeaderByHeader) {
    struct Platform {
        const char *sdk;
        const char *productsFolder;
        bool versioned;
    };
    for (const Platform &platform :
         {Platform{"iphoneos", "Debug-iphoneos", false}, Platform{"macosx", "Debug", true}}) {
        SCOPED_TRACE(platform.sdk);
        TemporaryFolder copy;
        const std::string folder = copy.path() + "/FrameworkApp";
        // Works on a copy, because the project file and the vendored folder are both changed
        // below.
        fs::copy(sourceFolder("tests/fixtures/projects/FrameworkApp"), folder, fs::copy_options::recursive);
        writeFile(folder + "/Vendor/include/vend/vend.h", "int vend(void);\n");
        writeFile(folder + "/Vendor/include/vend/sys/extra.h", "int extra(void);\n");
        // A file that is not a header must not be laid out.
        writeFile(folder + "/Vendor/include/vend/README", "not a header\n");
        const std::string pbxproj = folder + "/FrameworkApp.xcodeproj/project.pbxproj";
        std::string text = *XAContentsOfFile(pbxproj, nullptr);
        // Inserts after the first occurrence of anchor in text. The ASSERT returns from the lambda
        // only, so a missing anchor fails the test while the remaining edits still run.
        const auto insertAfter = [&text](const std::string &anchor, const std::string &addition) {
            const std::size_t at = text.find(anchor);
            ASSERT_NE(at, std::string::npos) << anchor;
            text.insert(at + anchor.size(), addition);
        };
        // Adds a folder reference to Vendor/include/vend, two build files for it, and two Copy
        // Files phases that copy it into Headers and into Headers/vend/sys of the product.
        insertAfter("objects = {\n",
                    "\t\t2F0000000000000000000001 = {isa = PBXFileReference; lastKnownFileType = folder; name = vend; "
                    "path = Vendor/include/vend; sourceTree = SOURCE_ROOT; };\n"
                    "\t\t2D0000000000000000000001 = {isa = PBXBuildFile; fileRef = 2F0000000000000000000001; };\n"
                    "\t\t2D0000000000000000000002 = {isa = PBXBuildFile; fileRef = 2F0000000000000000000001; };\n"
                    "\t\t2B0000000000000000000001 = {isa = PBXCopyFilesBuildPhase; buildActionMask = 2147483647; "
                    "dstPath = Headers; dstSubfolderSpec = 1; files = (2D0000000000000000000001,); "
                    "runOnlyForDeploymentPostprocessing = 0; };\n"
                    "\t\t2B0000000000000000000002 = {isa = PBXCopyFilesBuildPhase; buildActionMask = 2147483647; "
                    "dstPath = Headers/vend/sys; dstSubfolderSpec = 1; files = (2D0000000000000000000002,); "
                    "runOnlyForDeploymentPostprocessing = 0; };\n");
        // Lists the new folder reference right after the fixture's entry 1F0000000000000000000006
        // in the list that holds it.
        insertAfter("\t\t\t\t1F0000000000000000000006,\n", "\t\t\t\t2F0000000000000000000001,\n");
        // Lists the two new Copy Files phases after the fixture's phase 1B0000000000000000000013.
        insertAfter("\t\t\t\t1B0000000000000000000013,\n",
                    "\t\t\t\t2B0000000000000000000001,\n\t\t\t\t2B0000000000000000000002,\n");
        const std::string iOS = "SDKROOT = iphoneos;";
        const std::string chosen = std::string("SDKROOT = ") + platform.sdk + ";";
        // Replaces every "SDKROOT = iphoneos;". The search resumes after the replacement's length,
        // so when chosen equals the original text (the iphoneos pass) it does not find the same
        // spot again forever.
        for (std::size_t at = text.find(iOS); at != std::string::npos; at = text.find(iOS, at + chosen.size())) {
            text.replace(at, iOS.size(), chosen);
        }
        std::ofstream(pbxproj, std::ios::trunc) << text;
        ProductsFolder products;
        BuildRun run =
            runBuild(projectRequest(folder + "/FrameworkApp.xcodeproj", {"Kit"}, "Debug", true), products, folder);
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        const std::string framework = products.symroot() + "/" + platform.productsFolder + "/Kit.framework";
        const std::string headers = framework + "/Headers";
        // The second phase puts the folder's own name below Headers/vend/sys, so vend.h appears a
        // second time at vend/sys/vend/vend.h, linking to the same source.
        const std::vector<std::pair<std::string, std::string>> links = {
            {headers + "/vend/vend.h", folder + "/Vendor/include/vend/vend.h"},
            {headers + "/vend/sys/extra.h", folder + "/Vendor/include/vend/sys/extra.h"},
            {headers + "/vend/sys/vend/vend.h", folder + "/Vendor/include/vend/vend.h"}};
        for (const auto &[path, source] : links) {
            ASSERT_TRUE(fs::is_symlink(path)) << path;
            EXPECT_EQ(fs::read_symlink(path).string(), source);
        }
        // In a versioned framework the top-level Headers is a link into the current version; in a
        // flat one it is a real folder.
        EXPECT_EQ(fs::is_symlink(headers), platform.versioned);
        // The copied folder is rebuilt as real folders holding links to headers, never as a link
        // to the vendored folder.
        EXPECT_FALSE(fs::is_symlink(headers + "/vend"));
        EXPECT_FALSE(fs::exists(headers + "/vend/README"));
        // Had vend been a link, the second copy would have written sys/vend into the project's own
        // vendored folder.
        EXPECT_FALSE(fs::exists(folder + "/Vendor/include/vend/sys/vend"));
        // One PBXCp step for each Copy Files phase, not one for each header.
        EXPECT_EQ(stepsNamed(run.stepsOf("FrameworkApp", "Kit"), "PBXCp").size(), 2u) << run.output.standardOutput;
    }
}

namespace {

// The FrameworkApp fixture as the stand-in reads it, from a copy in `copy` that `vary` rewrote first, if given, with
// its targets by name.
struct FrameworkAppProject {
    // Empty when reading failed or when vary stopped with a fatal failure.
    std::optional<XAStandInProject> project;
    // Pointers to the targets that project holds, valid as long as project keeps them.
    std::map<std::string, const XAProjectTarget *> targets;
};

FrameworkAppProject readFrameworkApp(const TemporaryFolder &copy,
                                     const std::function<void(const std::string &)> &vary = nullptr) {
    // Without vary, the fixture is read where it lies, and copy is left unused.
    FrameworkAppProject read;
    std::string folder = sourceFolder("tests/fixtures/projects/FrameworkApp");
    if (vary) {
        fs::copy(folder, copy.path() + "/FrameworkApp", fs::copy_options::recursive);
        folder = copy.path() + "/FrameworkApp";
        vary(folder);
        // vary may stop on a failed ASSERT, e.g. inside editFile; the project is then not read,
        // and the caller's ASSERT_TRUE(read.project) ends the test.
        if (::testing::Test::HasFatalFailure()) {
            return read;
        }
    }
    std::string error;
    read.project = XAStandInProject::read(folder + "/FrameworkApp.xcodeproj", folder, &error);
    // EXPECT rather than ASSERT, so the caller decides whether to stop; the error text is printed
    // when reading fails.
    EXPECT_TRUE(read.project) << error;
    if (read.project) {
        for (const auto &target : read.project->targets()) {
            read.targets[target->name()] = target.get();
        }
    }
    return read;
}

// The settings input for a plain "build" of the Debug configuration, shared by the completion-map
// tests.
XATargetBuildSettingsInput debugBuild() {
    XATargetBuildSettingsInput input;
    input.action = "build";
    input.configurationName = "Debug";
    return input;
}

} // namespace

// The map the SDK completion parses with offers another target's headers as <Kit/Header.h> only where the checker's
// maps do: a framework that defines a module and that the build builds is left to the framework search path (inside
// its module, where an import in another letter case is completed as such); one the build does not build is reached
// at its sources.
TEST(XcodebuildBuildLogTest, TheCompletionsMapLeavesABuiltModuleFrameworkToTheFrameworkSearchPath) {
    TemporaryFolder copy;
    FrameworkAppProject read = readFrameworkApp(copy);
    ASSERT_TRUE(read.project);
    ASSERT_TRUE(read.targets.contains("App") && read.targets.contains("Kit"));
    const XAStandInProject &project = *read.project;
    // The same map is computed with Kit in the built set and without it, and the framework-style
    // names are expected exactly in the second case.
    for (const bool kitBuilt : {true, false}) {
        SCOPED_TRACE(kitBuilt ? "Kit built" : "Kit not built");
        std::set<const XAProjectTarget *> built = {read.targets["App"]};
        if (kitBuilt) {
            built.insert(read.targets["Kit"]);
        }
        // The map for the App target, given the set of targets this build builds.
        const XAHeaderMapEntries app = XAProjectHeaderMapEntries(project, *read.targets["App"], debugBuild(), built);
        // "Kit/KitWidget.h" must be in the map exactly when Kit is not built; a built Kit is
        // reached through the framework search path instead.
        EXPECT_EQ(app.contains("Kit/KitWidget.h"), !kitBuilt);
        EXPECT_EQ(app.contains("Kit/KitInternal.h"), !kitBuilt);
        // A project-visibility header is never offered as <Kit/...> to another target.
        EXPECT_FALSE(app.contains("Kit/KitProject.h"));
        // The plain name stays in the map either way.
        EXPECT_TRUE(app.contains("KitWidget.h"));
        // The framework's own sources reach all of its headers so.
        const XAHeaderMapEntries kit = XAProjectHeaderMapEntries(project, *read.targets["Kit"], debugBuild(), built);
        // Kit's own map keeps the framework-style names for its public and its project headers
        // alike.
        EXPECT_TRUE(kit.contains("Kit/KitWidget.h") && kit.contains("Kit/KitProject.h"));
    }
}

// One framework target per platform over the same headers and under one product name: the map of the iOS application
// leaves the names of the built iOS framework's headers to the framework search path, whichever target the project
// lists first; the macOS twin, not built, does not send them to their source files either.
TEST(XcodebuildBuildLogTest, TheCompletionsMapLeavesTheOtherPlatformsTwinOfABuiltFrameworkToTheSearchPathToo) {
    for (const XAFrameworkTwinOrder order :
         {XAFrameworkTwinOrder::MacFrameworkLast, XAFrameworkTwinOrder::MacFrameworkFirst}) {
        SCOPED_TRACE(order == XAFrameworkTwinOrder::MacFrameworkLast ? "macOS framework last"
                                                                     : "macOS framework first");
        TemporaryFolder copy;
        // The twin is added to a copy before reading, in each of the two orders.
        FrameworkAppProject read =
            readFrameworkApp(copy, [order](const std::string &folder) { XAAddMacFrameworkTwin(folder, order); });
        ASSERT_TRUE(read.project);
        ASSERT_TRUE(read.targets.contains("App") && read.targets.contains("Kit") && read.targets.contains("KitMac"));
        // Only App and the iOS Kit are built; KitMac is not, yet its headers must not be offered
        // under Kit/ either.
        const XAHeaderMapEntries app = XAProjectHeaderMapEntries(*read.project, *read.targets["App"], debugBuild(),
                                                                 {read.targets["App"], read.targets["Kit"]});
        for (const std::string header : {"KitWidget.h", "KitInternal.h"}) {
            EXPECT_FALSE(app.contains("Kit/" + header)) << header;
            EXPECT_TRUE(app.contains(header)) << header;
        }
    }
}

// Of two headers of one file name, each target's map for the completion takes the one beside its own sources.
TEST(XcodebuildBuildLogTest, TheCompletionsMapTakesOfHeadersOfOneNameTheOneNearestTheTargetsSources) {
    TemporaryFolder copy;
    // The copy gets a second AppDelegate.h, so two targets each have a header of that name.
    FrameworkAppProject read = readFrameworkApp(copy, XAAddFrameworkAppDelegateHeader);
    ASSERT_TRUE(read.project);
    for (const auto &[name, target] : read.targets) {
        SCOPED_TRACE(name);
        // Each target is built alone, so only the choice between the two same-named headers
        // differs.
        const XAHeaderMapEntries entries = XAProjectHeaderMapEntries(*read.project, *target, debugBuild(), {target});
        ASSERT_TRUE(entries.contains("AppDelegate.h"));
        // The path must end in the target's own folder, e.g. ".../App/AppDelegate.h" for App.
        EXPECT_TRUE(entries.at("AppDelegate.h").ends_with("/" + name + "/AppDelegate.h"))
            << entries.at("AppDelegate.h");
    }
}

// A framework's own private module map (MODULEMAP_PRIVATE_FILE) lands beside its module map, where the compiler finds
// the Name_Private module.
TEST(XcodebuildBuildLogTest, AFrameworksPrivateModuleMapIsLinkedIntoItsModules) {
    const std::string folder = sourceFolder("tests/fixtures/projects/FrameworkApp");
    ProductsFolder products;
    XABuildSettingsRequest request = projectRequest(folder + "/FrameworkApp.xcodeproj", {"Kit"}, "Debug");
    // The setting's path is relative to the project folder, as the expected link target shows.
    request.commandLineSettings = {{"MODULEMAP_PRIVATE_FILE", "Kit/Kit_Private.modulemap"}};
    BuildRun run = runBuild(request, products, folder);
    ASSERT_EQ(run.output.status, 0) << run.output.standardError;
    const std::string privateMap =
        products.symroot() + "/Debug-iphoneos/Kit.framework/Modules/module.private.modulemap";
    // The private map is a link in Modules, pointing at the project's file.
    EXPECT_TRUE(fs::is_symlink(privateMap)) << run.output.standardOutput;
    EXPECT_EQ(fs::read_symlink(privateMap).string(), folder + "/Kit/Kit_Private.modulemap");
}

TEST(XcodebuildBuildLogTest, InterfaceFilesResourcesInfoPlistAndProductHaveTheirSteps) {
    struct Case {
        // An index into fixtureTargets().
        std::size_t fixture;
        // The relative path may appear in a step's arguments either absolute (folder + input) or
        // as written here.
        std::vector<std::pair<std::string, std::string>> inputs; // step name, source relative to the project folder
        std::string infoPlist;
        std::string compiledInterface; // the ibtool output relative to the bundle
    };
    // One case per fixture, listing the resource steps its log must contain, its Info.plist, and
    // where ibtool writes the compiled interface.
    const std::vector<Case> cases = {
        {0,
         {{"CompileXIB", "TessaryDemo/MainView.xib"},
          {"CopyStringsFile", "TessaryDemo/en.lproj/Localizable.strings"},
          {"CopyStringsFile", "TessaryDemo/de.lproj/Localizable.strings"},
          {"CompileAssetCatalog", "TessaryDemo/Assets.xcassets"}},
         "TessaryDemo/Info.plist",
         "MainView.nib"},
        {1,
         {{"CompileStoryboard", "iOSApp/Base.lproj/Main.storyboard"},
          {"CopyStringsFile", "iOSApp/en.lproj/Localizable.strings"},
          {"CpResource", "iOSApp/icon.png"}},
         "iOSApp/iOSApp-Info.plist",
         "Base.lproj/Main.storyboardc"},
        {2,
         {{"CompileXIB", "MacApp/Base.lproj/MainMenu.xib"}, {"CopyStringsFile", "MacApp/de.lproj/MainMenu.strings"}},
         "MacApp/MacApp-Info.plist",
         "Contents/Resources/Base.lproj/MainMenu.nib"},
    };
    for (const Case &testCase : cases) {
        const FixtureTarget &fixture = fixtureTargets()[testCase.fixture];
        SCOPED_TRACE(fixture.project);
        ProductsFolder products;
        BuildRun run = dryRunOf(fixture, products);
        const std::vector<XABuildStep> &steps = run.stepsOf(fixture.project, fixture.target);
        const std::string folder = sourceFolder(fixture.folder);
        const std::string bundle = products.symroot() + "/" + fixture.productFolder;
        for (const auto &[name, input] : testCase.inputs) {
            // Compiling steps name their source; copying steps the source and the destination in the bundle.
            const std::string source = folder + "/" + input;
            bool found = false;
            for (const XABuildStep *step : stepsNamed(steps, name)) {
                const auto &arguments = step->arguments();
                auto names = [&](const std::string &path) {
                    return std::find(arguments.begin(), arguments.end(), path) != arguments.end();
                };
                // Steps that name neither the absolute nor the relative source belong to other
                // inputs and are skipped.
                if (!names(source) && !names(input)) {
                    continue;
                }
                found = true;
                // Only copying steps are checked for a destination; compiling steps name just
                // their source.
                if (name == "CpResource" || name == "CopyStringsFile") {
                    // The destination lies in the bundle, under the localisation folder the source lies in.
                    const std::string folderName = xa_lastPathComponent(xa_stringByDeletingLastPathComponent(input));
                    const std::string tail = (folderName.ends_with(".lproj") ? "/" + folderName : std::string()) + "/" +
                                             xa_lastPathComponent(input);
                    // Some argument must lie in the bundle and end with that tail.
                    EXPECT_TRUE(std::any_of(arguments.begin(), arguments.end(), [&](const std::string &argument) {
                        return argument.starts_with(bundle + "/") && argument.ends_with(tail);
                    })) << joined(arguments);
                }
            }
            EXPECT_TRUE(found) << name << " " << input << "\n" << run.output.standardOutput;
        }
        const XABuildStep *interface = nullptr;
        // Picks the first interface step of the log, trying CompileXIB before CompileStoryboard.
        for (const char *name : {"CompileXIB", "CompileStoryboard"}) {
            for (const XABuildStep *step : stepsNamed(steps, name)) {
                // Keeps the first step found, so later steps of either kind do not replace it.
                interface = interface ? interface : step;
            }
        }
        ASSERT_TRUE(interface);
        const std::vector<std::string> ibtool = toolLine(*interface, "ibtool");
        // The output follows --compile directly, e.g. bundle + "/Base.lproj/Main.storyboardc" for
        // iOSApp.
        EXPECT_TRUE(containsSequence(ibtool, {"--compile", bundle + "/" + testCase.compiledInterface}))
            << joined(ibtool);
        // ibtool's last column is the input file.
        EXPECT_EQ(ibtool.back(), *interface->inputPath());

        const std::vector<const XABuildStep *> infoPlists = stepsNamed(steps, "ProcessInfoPlistFile");
        // Exactly one Info.plist step, whose input is the case's plist.
        ASSERT_EQ(infoPlists.size(), 1u);
        EXPECT_EQ(infoPlists.front()->inputPath(), folder + "/" + testCase.infoPlist);
        const std::vector<const XABuildStep *> touches = stepsNamed(steps, "Touch");
        ASSERT_EQ(touches.size(), 1u);
        EXPECT_EQ(touches.front()->inputPath(), bundle);
        // Compares addresses: the one Touch step must be the last element of the target's steps.
        EXPECT_EQ(&steps.back(), touches.front()) << "the product is touched last";
    }
}

// The resources of a folder synchronized with the file system are built in the target's Resources phase, each by its
// kind; what the build compiles or only reads (sources, the data model, the entitlements, Info.plist) is not copied.
TEST(XcodebuildBuildLogTest, SynchronizedFolderResourcesAreCopiedIntoTheBundle) {
    // Built inline because this fixture is not in fixtureTargets(). dryRunOf reads only folder,
    // project and target, so the empty sources and languages lists are never used.
    const FixtureTarget fixture{"tests/fixtures/projects/SyncFolders",
                                "SyncFolders",
                                "Sync",
                                "Debug-iphoneos/Sync.app",
                                {},
                                {},
                                "arm64",
                                false};
    ProductsFolder products;
    BuildRun run = dryRunOf(fixture, products);
    const std::vector<XABuildStep> &steps = run.stepsOf(fixture.project, fixture.target);
    const std::string folder = sourceFolder(fixture.folder) + "/";
    // A multiset, so a resource built twice by the same step kind would show up as a duplicate
    // entry.
    std::multiset<std::pair<std::string, std::string>> resourceSteps; // step name, source relative to the project
    for (const XABuildStep &step : steps) {
        // Only the three resource step kinds count.
        if (step.name() != "CpResource" && step.name() != "CopyStringsFile" && step.name() != "CompileAssetCatalog") {
            continue;
        }
        for (const std::string &argument : step.arguments()) {
            // Arguments under the project folder are made relative, so sources show as "Sync/..."
            // while destinations under SYMROOT are left absolute and filtered out below.
            const std::string relative = argument.starts_with(folder) ? argument.substr(folder.size()) : argument;
            if (relative.starts_with("Sync/")) {
                resourceSteps.insert({step.name(), relative});
            }
        }
    }
    // The asset catalog is compiled, the Markdown file copied and both strings files copied.
    // Sources, the data model, entitlements and Info.plist appear in none of these steps.
    EXPECT_EQ(resourceSteps, (std::multiset<std::pair<std::string, std::string>>{
                                 {"CompileAssetCatalog", "Sync/Assets.xcassets"},
                                 {"CpResource", "Sync/Notes.md"},
                                 {"CopyStringsFile", "Sync/de.lproj/Localizable.strings"},
                                 {"CopyStringsFile", "Sync/en.lproj/Localizable.strings"}}))
        << run.output.standardOutput;
}

// A target's exception set gives a synchronized file its own compiler flags, and a header its visibility: public and
// private headers are copied where the product's users find them.
TEST(XcodebuildBuildLogTest, SynchronizedFilesTakeTheirTargetsFlagsAndHeaderVisibility) {
    const std::string folder = sourceFolder("tests/fixtures/projects/SyncFolders");
    ProductsFolder products;
    // Builds both targets in one dry run: Sync for the flags, Kit for the header visibility.
    BuildRun run =
        runBuild(projectRequest(folder + "/SyncFolders.xcodeproj", {"Sync", "Kit"}, "Debug"), products, folder);
    std::map<std::string, bool> ownFlagsByFile;
    for (const XABuildStep *step : stepsNamed(run.stepsOf("SyncFolders", "Sync"), "CompileC")) {
        const std::vector<std::string> clang = toolLine(*step, "clang");
        // Both flags of the exception set must appear together and in order; true for Widget.m
        // only.
        ownFlagsByFile[xa_lastPathComponent(step->inputPath().value_or(""))] =
            containsSequence(clang, {"-fno-objc-arc", "-DWIDGET_DRAWS=1"});
    }
    EXPECT_EQ(ownFlagsByFile,
              (std::map<std::string, bool>{{"AppDelegate.m", false}, {"Widget.m", true}, {"main.m", false}}));
    std::set<std::string> copiedHeaders;
    for (const XABuildStep *step : stepsNamed(run.stepsOf("SyncFolders", "Kit"), "CpHeader")) {
        // Takes the file name of each CpHeader destination (argument 0) of Kit.
        copiedHeaders.insert(xa_lastPathComponent(step->argumentAtIndex(0).value_or("")));
    }
    EXPECT_EQ(copiedHeaders, (std::set<std::string>{"AppDelegate.h", "Widget.h"})) << run.output.standardOutput;
}

TEST(XcodebuildBuildLogTest, TargetsFollowWhatTheyDependOnUnderTheirBanners) {
    struct Case {
        std::string fixture;
        std::vector<std::string> targets;
        bool allTargets;
        std::vector<std::string> expectedOrder;
    };
    // First case: building only the tests target builds its host app first. Second: all targets.
    // Third: targets named in reverse order still build in dependency order.
    const std::vector<Case> cases = {
        {"tests/fixtures/projects/iOSApp/iOSApp.xcodeproj", {"iOSAppTests"}, false, {"iOSApp", "iOSAppTests"}},
        {"examples/TessaryDemo/TessaryDemo.xcodeproj", {}, true, {"TessaryDemo", "TessaryDemoTests"}},
        {"examples/TessaryDemo/TessaryDemo.xcodeproj",
         {"TessaryDemoTests", "TessaryDemo"},
         false,
         {"TessaryDemo", "TessaryDemoTests"}},
    };
    for (const Case &testCase : cases) {
        const std::string path = sourceFolder(testCase.fixture);
        // For example, ".../TessaryDemo.xcodeproj" gives "TessaryDemo", the project name the
        // banners and step keys use.
        const std::string project = xa_stringByDeletingPathExtension(xa_lastPathComponent(path));
        XABuildSettingsRequest request = projectRequest(path, testCase.targets, "Release");
        request.allTargets = testCase.allTargets;
        ProductsFolder products;
        // Runs from the project's folder.
        BuildRun run = runBuild(request, products, xa_stringByDeletingLastPathComponent(path));
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        std::vector<std::string> expectedBanners;
        for (const std::string &target : testCase.expectedOrder) {
            // The banner text each target must print, with the configuration the request names.
            expectedBanners.push_back("=== BUILD TARGET " + target + " OF PROJECT " + project +
                                      " WITH CONFIGURATION Release ===");
            // Each expected target also has steps under its banner.
            EXPECT_FALSE(run.stepsOf(project, target).empty()) << target;
        }
        // An exact comparison, so an extra target or a different order fails.
        EXPECT_EQ(run.banners, expectedBanners);
        // The log must end with the success line followed by one empty line.
        EXPECT_TRUE(run.output.standardOutput.ends_with("** BUILD SUCCEEDED **\n\n"));
    }
}

// ---- What a build leaves on disk ----

// Nothing but the SDK completion of each target, in its folder of the intermediates.
// A dry run writes the SDK completion (with the modules its parses build, in the build's own module cache) and the
// sources generated for the compilations (the asset catalogs' symbols), nothing else.
TEST(XcodebuildBuildProductsTest, DryRunWritesNothingButTheSDKCompletion) {
    for (const FixtureTarget &fixture : fixtureTargets()) {
        // The build folder Xcode would use by default if SYMROOT were ignored.
        const std::string defaultSymroot = sourceFolder(fixture.folder) + "/build";
        ASSERT_FALSE(fs::exists(defaultSymroot)) << "left over from elsewhere: " << defaultSymroot;
        ProductsFolder products;
        BuildRun run = dryRunOf(fixture, products);
        ASSERT_EQ(run.output.status, 0);
        // Walks everything below the products folder and checks each regular file against the
        // three places a dry run may write to.
        for (const auto &entry : fs::recursive_directory_iterator(products.path())) {
            if (entry.is_regular_file()) {
                const std::string folderName = entry.path().parent_path().filename().string();
                // Files of the module cache below OBJROOT count as the SDK completion's.
                const bool inModuleCache =
                    entry.path().string().starts_with(products.objroot() + "/ModuleCache.noindex/");
                // Allowed: files in a folder named SDKCompletion, the module cache, and
                // GeneratedAssetSymbols.h in DerivedSources. Everything must lie below OBJROOT.
                EXPECT_TRUE(entry.path().string().starts_with(products.objroot()) &&
                            (folderName == "SDKCompletion" || inModuleCache ||
                             (folderName == "DerivedSources" && entry.path().filename() == "GeneratedAssetSymbols.h")))
                    << entry.path();
            }
        }
        EXPECT_FALSE(fs::exists(defaultSymroot));
    }
}

// The header of a target's asset catalogs names each image and colour set by a symbol made of its name's words; a
// folder that provides a namespace prefixes its sets' names. A dry run writes it where the compile lines search.
TEST(XcodebuildBuildProductsTest, AssetCatalogsSymbolsAreGeneratedForTheSourcesToImport) {
    TemporaryFolder folder;
    const fs::path catalog = fs::path(folder.path()) / "Assets.xcassets";
    // Names that cover the rule: underscores and dots split words, capitals inside a word are
    // kept, a leading digit, a blank, a namespaced folder, a folder that is not a namespace, and
    // an app icon set that gets no symbol.
    const std::vector<std::string> sets = {"unread_header.imageset",
                                           "smartFolder.imageset",
                                           "exclamationmark.triangle.fill.imageset",
                                           "RSSFolder.imageset",
                                           "AttachmentViewBackground.colorset",
                                           "Plain/2x-icon.imageset",
                                           "Spaced/Overlay text.colorset",
                                           "Toolbar/Sync.imageset",
                                           "AppIcon.appiconset"};
    for (const std::string &set : sets) {
        // Each set gets a "{}" Contents.json. Only the two folders below get properties.
        fs::create_directories(catalog / set);
        std::ofstream(catalog / set / "Contents.json") << "{}";
    }
    // Toolbar provides a namespace, so Sync's symbol and string are prefixed with it. Plain
    // explicitly does not, so 2x-icon keeps its bare name.
    std::ofstream(catalog / "Toolbar" / "Contents.json") << R"({ "properties" : { "provides-namespace" : true } })";
    std::ofstream(catalog / "Plain" / "Contents.json") << R"({ "properties" : { "provides-namespace" : false } })";
    // Generates the header text directly, with the given bundle identifier, without running a
    // build.
    const std::string header = XAGeneratedAssetSymbolsHeader({catalog.string()}, "org.example.Reader");
    // Worked examples: "unread_header" gives ACImageNameUnreadHeader,
    // "exclamationmark.triangle.fill" gives ACImageNameExclamationmarkTriangleFill, "2x-icon"
    // gives ACImageName_2xIcon, and "Toolbar/Sync" gives ACImageNameToolbarSync with the string
    // "Toolbar/Sync". The two false entries must be absent: no app icon, and no unprefixed Sync
    // symbol.
    const std::vector<std::pair<std::string, bool>> expected = {
        {"ACBundleID AC_SWIFT_PRIVATE = @\"org.example.Reader\";", true},
        {"ACImageNameUnreadHeader AC_SWIFT_PRIVATE = @\"unread_header\";", true},
        {"ACImageNameSmartFolder AC_SWIFT_PRIVATE = @\"smartFolder\";", true},
        {"ACImageNameExclamationmarkTriangleFill AC_SWIFT_PRIVATE = @\"exclamationmark.triangle.fill\";", true},
        {"ACImageNameRSSFolder AC_SWIFT_PRIVATE = @\"RSSFolder\";", true},
        {"ACColorNameAttachmentViewBackground AC_SWIFT_PRIVATE = @\"AttachmentViewBackground\";", true},
        {"ACImageName_2xIcon AC_SWIFT_PRIVATE = @\"2x-icon\";", true},
        {"ACColorNameOverlayText AC_SWIFT_PRIVATE = @\"Overlay text\";", true},
        {"ACImageNameToolbarSync AC_SWIFT_PRIVATE = @\"Toolbar/Sync\";", true},
        {"AppIcon", false},
        {"ACImageNameSync ", false},
    };
    // Each expected fragment must be present, or absent when the flag is false; the whole header
    // is printed on failure.
    for (const auto &[text, present] : expected) {
        EXPECT_EQ(header.find(text) != std::string::npos, present) << text << "\n" << header;
    }

    // The second half runs the demo target for real, which has one asset catalog.
    const FixtureTarget &demo = fixtureTargets()[0];
    ProductsFolder products;
    BuildRun run = dryRunOf(demo, products);
    ASSERT_EQ(run.output.status, 0) << run.output.standardError;
    const std::vector<const XABuildStep *> generating =
        stepsNamed(run.stepsOf(demo.project, demo.target), "GenerateAssetSymbols");
    // One GenerateAssetSymbols step for the target's catalogs.
    ASSERT_EQ(generating.size(), 1u) << run.output.standardOutput;
    const std::vector<std::string> actool = toolLine(*generating.front(), "actool");
    // The output path is the column after --generate-objc-asset-symbols.
    const auto written = std::find(actool.begin(), actool.end(), "--generate-objc-asset-symbols");
    ASSERT_NE(written, actool.end()) << joined(actool);
    // Guards written[1] below: the option must not be the last column.
    ASSERT_NE(written + 1, actool.end());
    // The header lies in the target's DerivedSources below OBJROOT, where the compile lines
    // search.
    EXPECT_TRUE(written[1].starts_with(products.objroot()) &&
                written[1].ends_with("/DerivedSources/GeneratedAssetSymbols.h"))
        << written[1];
    std::ifstream stream(written[1]);
    const std::string contents((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // The demo's Logo image set must appear as a full declaration in the written file.
    EXPECT_NE(contents.find("static NSString * const ACImageNameLogo AC_SWIFT_PRIVATE = @\"Logo\";"), std::string::npos)
        << contents;
}

namespace {

// The CoreDataApp fixture's folder in the source tree, which the unvaried runs build in place.
std::string coreDataAppFolder() { return sourceFolder("tests/fixtures/projects/CoreDataApp"); }

// A dry run of the fixture app `name` (its project and target have its name), or of a copy of it that `vary` changed
// first.
BuildRun appFixtureRun(const std::string &name, const ProductsFolder &products, const TemporaryFolder &copy,
                       const std::function<void(const std::string &)> &vary) {
    // Copies the fixture only when vary is given, and lets vary change the copy. Otherwise it
    // builds the source tree's fixture as is.
    std::string folder = sourceFolder("tests/fixtures/projects/" + name);
    if (vary) {
        fs::copy(folder, copy.path() + "/" + name, fs::copy_options::recursive);
        folder = copy.path() + "/" + name;
        vary(folder);
    }
    // Project, target and file name are all the fixture's name, e.g.
    // "CoreDataApp/CoreDataApp.xcodeproj" with target "CoreDataApp".
    return runBuild(projectRequest(folder + "/" + name + ".xcodeproj", {name}, "Debug"), products, folder);
}

BuildRun coreDataAppRun(const ProductsFolder &products, const TemporaryFolder &copy,
                        const std::function<void(const std::string &)> &vary = nullptr) {
    // Forwards to appFixtureRun with vary defaulting to nullptr, i.e. an unmodified fixture.
    return appFixtureRun("CoreDataApp", products, copy, vary);
}

// The folder a DataModelCodegen step writes into: the last argument of its momc line.
std::string codegenFolder(const XABuildStep &step) {
    // An empty string when the step runs no momc.
    const std::vector<std::string> momc = toolLine(step, "momc");
    return momc.empty() ? std::string() : momc.back();
}

// The search options of a compile line: what finds the project's and the generated headers.
std::vector<std::string> searchArguments(const std::vector<std::string> &line) {
    // Keeps every "-iquote" with its operand and every "-I..." argument, dropping the rest. For
    // example, {"-iquote", "/m.hmap", "-DX", "-I/inc"} gives {"-iquote", "/m.hmap", "-I/inc"}.
    std::vector<std::string> arguments;
    for (std::size_t index = 0; index < line.size(); ++index) {
        // A trailing "-iquote" with no operand is dropped rather than read past the end.
        if (line[index] == "-iquote" && index + 1 < line.size()) {
            arguments.insert(arguments.end(), {line[index], line[index + 1]});
            ++index;
        } else if (line[index].starts_with("-I")) {
            arguments.push_back(line[index]);
        }
    }
    return arguments;
}

} // namespace

// Each Core Data model of the Sources phase (a versioned one through its current version, an unversioned one as it is)
// generates the classes of its entities before anything compiles: the implementation files are compiled with the
// target's own, and the headers are reached by name through the map of generated files that every compile line names,
// so that the project's sources and the generated files themselves parse. Entities without generation, and the
// versions that are not current, generate nothing; a category's class is the project's own.
TEST(XcodebuildBuildLogTest, CoreDataModelsGenerateTheirClassesForTheTargetToCompile) {
    ProductsFolder products;
    // Passed only because the helper wants a folder; without vary it is never written.
    TemporaryFolder unused;
    BuildRun run = coreDataAppRun(products, unused);
    ASSERT_EQ(run.output.status, 0) << run.output.standardError;
    // An empty standard error: a clean run of this fixture warns of nothing.
    EXPECT_EQ(run.output.standardError, "");
    const std::string folder = coreDataAppFolder() + "/CoreDataApp";
    const std::vector<XABuildStep> &steps = run.stepsOf("CoreDataApp", "CoreDataApp");

    const std::vector<const XABuildStep *> codegens = stepsNamed(steps, "DataModelCodegen");
    // One DataModelCodegen step per model in the Sources phase.
    ASSERT_EQ(codegens.size(), 2u) << run.output.standardOutput;
    // The expected order of the steps: the versioned Library model, then the unversioned
    // Preferences model. Argument 0 of each step is the model path.
    const std::vector<std::pair<std::string, std::string>> models = {
        {folder + "/Library.xcdatamodeld", "Library"}, {folder + "/Preferences.xcdatamodel", "Preferences"}};
    std::map<std::string, std::string> generatedFolders; // model name -> folder
    for (std::size_t index = 0; index < models.size(); ++index) {
        EXPECT_EQ(codegens[index]->argumentAtIndex(0), models[index].first);
        const std::vector<std::string> momc = toolLine(*codegens[index], "momc");
        EXPECT_TRUE(containsSequence(momc, {"--action", "generate"})) << joined(momc);
        // The deployment target is passed to momc.
        EXPECT_TRUE(containsSequence(momc, {"--iphoneos-deployment-target", "15.0"})) << joined(momc);
        const std::string generated = codegenFolder(*codegens[index]);
        // Each model generates into its own folder, e.g.
        // ".../DerivedSources/CoreDataGenerated/Library".
        EXPECT_TRUE(generated.starts_with(products.objroot()) &&
                    generated.ends_with("/DerivedSources/CoreDataGenerated/" + models[index].second))
            << generated;
        generatedFolders[models[index].second] = generated;
    }

    // What is compiled: the project's two files and the generated implementations, each once.
    const std::string library = generatedFolders["Library"];
    // Generated files are expected below these two folders.
    const std::string preferences = generatedFolders["Preferences"];
    std::set<std::string> compiled;
    std::vector<const XABuildStep *> compiles = stepsNamed(steps, "CompileC");
    for (const XABuildStep *step : compiles) {
        compiled.insert(step->inputPath().value_or(""));
    }
    // LBNote's class file is the project's own (its entity is generated as a category), while its
    // properties file is generated. Entities of the versions that are not current, and those
    // without generation, appear nowhere.
    const std::set<std::string> expected = {
        folder + "/main.m",
        folder + "/LBNote+CoreDataClass.m",
        library + "/LBAuthor+CoreDataClass.m",
        library + "/LBAuthor+CoreDataProperties.m",
        library + "/LBBook+CoreDataClass.m",
        library + "/LBBook+CoreDataProperties.m",
        library + "/LBChapter+CoreDataClass.m",
        library + "/LBChapter+CoreDataProperties.m",
        library + "/LBItem+CoreDataClass.m",
        library + "/LBItem+CoreDataProperties.m",
        library + "/LBNote+CoreDataProperties.m",
        preferences + "/LBPreference+CoreDataClass.m",
        preferences + "/LBPreference+CoreDataProperties.m",
    };
    EXPECT_EQ(compiled, expected);
    // Together with the set comparison, equal sizes show that no file is compiled twice.
    EXPECT_EQ(compiles.size(), expected.size());
    EXPECT_FALSE(fs::exists(library + "/LBShelf+CoreDataClass.h")) << "of a version that is not current";
    EXPECT_FALSE(fs::exists(library + "/LBDraft+CoreDataClass.h")) << "of an entity without generation";
    EXPECT_FALSE(fs::exists(library + "/LBNote+CoreDataClass.h")) << "of a category";

    // The map of generated files: each generated header by name, none of the project's.
    const std::vector<const XABuildStep *> writes = stepsNamed(steps, "WriteAuxiliaryFile");
    // One WriteAuxiliaryFile step: the map of generated files.
    ASSERT_EQ(writes.size(), 1u) << run.output.standardOutput;
    // Argument 0 of the step is the path of the map it writes.
    const std::string map = writes.front()->argumentAtIndex(0).value_or("");
    EXPECT_TRUE(map.ends_with("/CoreDataApp-generated-files.hmap")) << map;
    // Reads the map back from disk; a missing file gives empty contents and so no entries.
    const XAHeaderMapEntries entries =
        XAHeaderMapEntriesOfFileContents(XAContentsOfFile(map, nullptr).value_or(std::string()));
    // Each header name with the folder it must map into.
    const std::vector<std::pair<std::string, std::string>> headers = {
        {"Library+CoreDataModel.h", library},         {"LBBook+CoreDataClass.h", library},
        {"LBBook+CoreDataProperties.h", library},     {"LBNote+CoreDataProperties.h", library},
        {"Preferences+CoreDataModel.h", preferences}, {"LBPreference+CoreDataClass.h", preferences},
    };
    for (const auto &[name, generated] : headers) {
        ASSERT_TRUE(entries.contains(name)) << name;
        EXPECT_EQ(entries.at(name), generated + "/" + name);
        // The mapped file exists as a regular file after a dry run.
        EXPECT_TRUE(fs::is_regular_file(entries.at(name))) << name;
    }
    EXPECT_FALSE(entries.contains("LBNote+CoreDataClass.h"));
    EXPECT_FALSE(entries.contains("main.m"));

    // Every compilation parses with the line's search options, which name the map of generated files.
    for (const XABuildStep *step : compiles) {
        const std::vector<std::string> line = toolLine(*step, "clang");
        SCOPED_TRACE(step->inputPath().value_or(""));
        // Every compile line names the map after -iquote.
        EXPECT_TRUE(containsSequence(line, {"-iquote", map})) << joined(line);
        XASDKStandIn::ParseSettings settings{"iPhoneOS", "arm64-apple-ios15.0", "objective-c", true, true, {}};
        // Parses the source with exactly the search options of its compile line.
        settings.extraArguments = searchArguments(line);
        // The project's own headers (the category's class), which the project's header maps find: a dry run writes
        // none, and the checker stands in for them.
        settings.extraArguments.insert(settings.extraArguments.end(), {"-iquote", folder});
        XASDKStandIn::ParsedUnit unit(step->inputPath().value_or(""), settings);
        // The errors, and the warnings in the generated files, which a developer could not fix.
        EXPECT_EQ(unit.problems(xa_stringByDeletingLastPathComponent(library)), std::vector<std::string>());
    }
}

// Every build writes the generated classes afresh: their contents, not their times, tell whether the SDK completion of
// the target's compile lines must run again, so a second dry run that generates the same files keeps its key.
TEST(XcodebuildBuildLogTest, RegeneratedClassesLeaveTheSDKCompletionAsItWas) {
    ProductsFolder products;
    TemporaryFolder unused;
    ASSERT_EQ(coreDataAppRun(products, unused).output.status, 0);
    std::optional<fs::path> key;
    // Looks for a file named job.key anywhere below OBJROOT; if several exist, the last one the
    // walk meets is kept.
    for (const auto &entry : fs::recursive_directory_iterator(products.objroot())) {
        if (entry.path().filename() == "job.key") {
            key = entry.path();
        }
    }
    ASSERT_TRUE(key) << "the build completed nothing";
    // The key's modification time after the first run.
    const auto written = fs::last_write_time(*key);
    // Reruns into the same ProductsFolder, so the second run finds the first run's SDK completion
    // and generated files.
    ASSERT_EQ(coreDataAppRun(products, unused).output.status, 0);
    // An unchanged time shows the completion was not written again.
    EXPECT_EQ(fs::last_write_time(*key), written) << "the second dry run completed again";
}

// A model that is missing or cannot be read is a warning and generates nothing; the build goes on and the other model
// generates its classes.
TEST(XcodebuildBuildLogTest, AModelThatCannotBeReadIsAWarningAndTheBuildGoesOn) {
    struct Case {
        // label names the case in SCOPED_TRACE; vary breaks the copy's Library model.
        std::string label;
        std::function<void(const std::string &)> vary;
        // Contains "$FOLDER", which stands for the copied project's folder once the copy exists.
        std::string warning;
    };
    const std::string library = "/CoreDataApp/Library.xcdatamodeld";
    // Three ways the model cannot be read: removed entirely, a current version whose contents are
    // cut off mid-element, and a missing current version.
    const std::vector<Case> cases = {
        {"missing", [&](const std::string &folder) { fs::remove_all(folder + library); },
         "Build input file cannot be found: '$FOLDER" + library + "'"},
        {"no XML",
         [&](const std::string &folder) {
             writeFile(folder + library + "/Library 2.xcdatamodel/contents", "<model><entity name=\"A\">");
         },
         "The data model '$FOLDER" + library + "' cannot be read (its contents are no XML: "},
        {"current version missing",
         [&](const std::string &folder) { fs::remove_all(folder + library + "/Library 2.xcdatamodel"); },
         "The data model '$FOLDER" + library +
             "' cannot be read (its current version 'Library 2.xcdatamodel' is missing): no classes are generated "
             "from it."},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        ProductsFolder products;
        TemporaryFolder copy;
        BuildRun run = coreDataAppRun(products, copy, testCase.vary);
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        EXPECT_TRUE(run.output.standardOutput.ends_with("** BUILD SUCCEEDED **\n\n"));
        std::string warning = testCase.warning;
        // Replaces the 7 characters of "$FOLDER" with the copy's folder; e.g.
        // "'$FOLDER/CoreDataApp/Library.xcdatamodeld'" becomes
        // "'<copy>/CoreDataApp/CoreDataApp/Library.xcdatamodeld'".
        warning.replace(warning.find("$FOLDER"), 7, copy.path() + "/CoreDataApp");
        // The warning must appear with xcodebuild's warning prefix.
        EXPECT_NE(run.output.standardError.find("xcodebuild: warning: " + warning), std::string::npos)
            << run.output.standardError;
        const std::vector<XABuildStep> &steps = run.stepsOf("CoreDataApp", "CoreDataApp");
        std::set<std::string> generated;
        for (const XABuildStep *step : stepsNamed(steps, "CompileC")) {
            const std::string source = step->inputPath().value_or("");
            // Generated sources are recognised by their folder, so only the intact Preferences
            // model's two classes may be found.
            if (source.find("/CoreDataGenerated/") != std::string::npos) {
                generated.insert(xa_lastPathComponent(source));
            }
        }
        EXPECT_EQ(generated,
                  (std::set<std::string>{"LBPreference+CoreDataClass.m", "LBPreference+CoreDataProperties.m"}));
    }
}

// A model generated in Swift gives Swift classes, which the target's Swift compilation compiles even when the target
// has no Swift file of its own: no Objective-C class is generated or compiled, and the Objective-C interface of the
// generated classes, written before anything compiles, is what the target's Objective-C files import.
TEST(XcodebuildBuildLogTest, AModelGeneratedInSwiftIsDeclaredByTheTargetsSwiftInterface) {
    ProductsFolder products;
    TemporaryFolder copy;
    BuildRun run = coreDataAppRun(products, copy, [](const std::string &folder) {
        // Switches the Preferences model to Swift generation, with a represented class name that
        // starts with a dot.
        editFile(folder + "/CoreDataApp/Preferences.xcdatamodel/contents",
                 {{"sourceLanguage=\"Objective-C\"", "sourceLanguage=\"Swift\""},
                  {"representedClassName=\"LBPreference\"", "representedClassName=\".LBPreference\""}});
        // main.m now imports the target's Swift interface instead of the Objective-C header and
        // uses LBPreference, so it parses only if that interface declares the class.
        editFile(folder + "/CoreDataApp/main.m",
                 {{"#import \"LBPreference+CoreDataClass.h\"", "#import \"CoreDataApp-Swift.h\""},
                  {"NSLog(", "preferences.predicate = nil;\n"
                             "        LBPreference *preference = [[LBPreference alloc] initWithContext:"
                             "[[NSManagedObjectContext alloc] initWithConcurrencyType:NSMainQueueConcurrencyType]];\n"
                             "        preference.key = preference.value ?: @\"key\";\n"
                             "        NSLog("}});
    });
    ASSERT_EQ(run.output.status, 0) << run.output.standardError;
    const std::vector<XABuildStep> &steps = run.stepsOf("CoreDataApp", "CoreDataApp");
    const std::vector<const XABuildStep *> swift = stepsNamed(steps, "CompileSwiftSources");
    // One Swift compilation, although the target has no Swift file of its own.
    ASSERT_EQ(swift.size(), 1u) << run.output.standardOutput;
    const std::vector<std::string> swiftc = toolLine(*swift.front(), "swiftc");
    const auto generated = std::find_if(swiftc.begin(), swiftc.end(), [](const std::string &argument) {
        // The generated Swift class must be one of swiftc's inputs.
        return argument.ends_with("/CoreDataGenerated/Preferences/LBPreference+CoreDataClass.swift");
    });
    ASSERT_NE(generated, swiftc.end()) << joined(swiftc);
    // The generated file exposes the class to Objective-C under its plain name.
    EXPECT_NE(XAContentsOfFile(*generated, nullptr)
                  .value_or("")
                  .find("@objc(LBPreference)\npublic class LBPreference: "
                        "NSManagedObject"),
              std::string::npos);

    const std::vector<const XABuildStep *> compiles = stepsNamed(steps, "CompileC");
    ASSERT_FALSE(compiles.empty());
    // The Swift step comes before the first C compilation.
    EXPECT_LT(indexOf(steps, swift.front()), indexOf(steps, compiles.front()));
    const XABuildStep *main = nullptr;
    for (const XABuildStep *step : compiles) {
        const std::string source = step->inputPath().value_or("");
        // No Objective-C file of LBPreference is compiled.
        EXPECT_EQ(source.find("LBPreference"), std::string::npos) << source;
        // Keeps the last compile whose source ends in main.m.
        main = source.ends_with("/main.m") ? step : main;
    }
    ASSERT_NE(main, nullptr);
    XASDKStandIn::ParseSettings settings{"iPhoneOS", "arm64-apple-ios15.0", "objective-c", true, true, {}};
    settings.extraArguments = searchArguments(toolLine(*main, "clang"));
    // The copy's own project folder supplies the project's headers, which a dry run's header maps
    // would otherwise find.
    settings.extraArguments.insert(settings.extraArguments.end(),
                                   {"-iquote", copy.path() + "/CoreDataApp/CoreDataApp"});
    XASDKStandIn::ParsedUnit unit(main->inputPath().value_or(""), settings);
    EXPECT_EQ(unit.problems(), std::vector<std::string>());
}

// The Mach interface definitions of the Sources phase go through the interface generator before anything compiles, as
// a crash reporter's exception server needs: a definition of the SDK (mach_exc.defs, from SDKROOT) gives its client
// header and user source in DerivedSources, the header being the SDK's interface of that name, and the source is
// compiled as C with the target's files; a definition of the project's own, marked for the server side, gives the
// server's header, written from the definition's routines, and no client header; its sources are not written.
TEST(XcodebuildBuildLogTest, MachInterfaceDefinitionsGenerateTheirHeadersBeforeTheSourcesCompile) {
    ProductsFolder products;
    TemporaryFolder copy;
    BuildRun run = coreDataAppRun(products, copy, [](const std::string &folder) {
        // Adds two definition files to the copy's Sources phase: the SDK's mach_exc.defs, with a
        // path relative to SDKROOT, and the project's relay.defs, whose build file is marked with
        // the Server attribute.
        editFile(folder + "/CoreDataApp.xcodeproj/project.pbxproj",
                 {{"/* End PBXBuildFile section */",
                   "4D0000000000000000000005 /* mach_exc.defs in Sources */ = {isa = PBXBuildFile; fileRef = "
                   "4F0000000000000000000009 /* mach_exc.defs */; };\n"
                   "4D0000000000000000000006 /* relay.defs in Sources */ = {isa = PBXBuildFile; fileRef = "
                   "4F000000000000000000000A /* relay.defs */; settings = {ATTRIBUTES = (Server, ); }; };\n"
                   "/* End PBXBuildFile section */"},
                  {"/* End PBXFileReference section */",
                   "4F0000000000000000000009 /* mach_exc.defs */ = {isa = PBXFileReference; lastKnownFileType = "
                   "sourcecode.mig; name = mach_exc.defs; path = usr/include/mach/mach_exc.defs; sourceTree = "
                   "SDKROOT; };\n"
                   "4F000000000000000000000A /* relay.defs */ = {isa = PBXFileReference; lastKnownFileType = "
                   "sourcecode.mig; path = relay.defs; sourceTree = \"<group>\"; };\n"
                   "/* End PBXFileReference section */"},
                  {"4F0000000000000000000001 /* main.m */,", "4F0000000000000000000001 /* main.m */,\n"
                                                             "4F000000000000000000000A /* relay.defs */,\n"
                                                             "4F0000000000000000000009 /* mach_exc.defs */,"},
                  {"4D0000000000000000000004 /* Preferences.xcdatamodel in Sources */,",
                   "4D0000000000000000000004 /* Preferences.xcdatamodel in Sources */,\n"
                   "4D0000000000000000000005 /* mach_exc.defs in Sources */,\n"
                   "4D0000000000000000000006 /* relay.defs in Sources */,"}});
        // A one-routine subsystem whose server prefix is relay_.
        writeFile(folder + "/CoreDataApp/relay.defs",
                  "subsystem relay 4100;\nserverprefix relay_;\nroutine Forward(server: mach_port_t; in code: int);\n");
        // Appends code to main.m that needs the generated header: the size of a request type it
        // declares.
        std::ofstream(folder + "/CoreDataApp/main.m", std::ios::app)
            << "#import \"mach_exc.h\"\n"
               "mach_msg_size_t TDRequestSize(void) { return sizeof(__Request__mach_exception_raise_t); }\n";
    });
    ASSERT_EQ(run.output.status, 0) << run.output.standardError;
    const std::string folder = copy.path() + "/CoreDataApp/CoreDataApp";
    const std::vector<XABuildStep> &steps = run.stepsOf("CoreDataApp", "CoreDataApp");
    const std::vector<const XABuildStep *> migs = stepsNamed(steps, "Mig");
    // Two Mig steps in Sources-phase order: mach_exc.defs first, relay.defs second.
    ASSERT_EQ(migs.size(), 2u) << run.output.standardOutput;

    // For a client definition, argument 0 is the header, argument 1 the user source and argument 2
    // the definition.
    const std::string header = migs[0]->argumentAtIndex(0).value_or("");
    EXPECT_TRUE(header.starts_with(products.objroot()) && header.ends_with("/DerivedSources/mach_exc.h")) << header;
    // The DerivedSources folder that both Mig steps write into.
    const std::string derived = xa_stringByDeletingLastPathComponent(header);
    EXPECT_EQ(migs[0]->argumentAtIndex(1), derived + "/mach_excUser.c");
    EXPECT_TRUE(migs[0]->argumentAtIndex(2).value_or("").ends_with("/usr/include/mach/mach_exc.defs"));
    EXPECT_TRUE(containsSequence(toolLine(*migs[0], "mig"), {"-header", header, "-user", derived + "/mach_excUser.c"}))
        << joined(toolLine(*migs[0], "mig"));
    // The generated header is the SDK's interface of that name, which it includes.
    EXPECT_NE(XAContentsOfFile(header, nullptr).value_or("").find("#include <mach/mach_exc.h>"), std::string::npos);

    // For the server side the arguments name relayServer.h and relayServer.c instead.
    EXPECT_EQ(migs[1]->argumentAtIndex(0), derived + "/relayServer.h");
    EXPECT_EQ(migs[1]->argumentAtIndex(1), derived + "/relayServer.c");
    EXPECT_EQ(migs[1]->argumentAtIndex(2), folder + "/relay.defs");
    EXPECT_TRUE(containsSequence(toolLine(*migs[1], "mig"), {"-header", "/dev/null", "-user", "/dev/null"}));
    // The header declares the routine under the server prefix with its parameters, e.g.
    // "kern_return_t relay_Forward(" with server and code.
    EXPECT_NE(XAContentsOfFile(derived + "/relayServer.h", nullptr)
                  .value_or("")
                  .find("kern_return_t relay_Forward(\n\tmach_port_t server,\n\tint code);"),
              std::string::npos);
    // The server source is named in the step but not written by this build.
    EXPECT_FALSE(fs::exists(derived + "/relayServer.c"));
    EXPECT_FALSE(fs::exists(derived + "/relay.h"));

    const XABuildStep *user = stepWithInput(steps, "CompileC", derived + "/mach_excUser.c");
    ASSERT_TRUE(user) << run.output.standardOutput;
    // The user source is generated before it is compiled.
    EXPECT_LT(indexOf(steps, migs[0]), indexOf(steps, user));
    EXPECT_TRUE(containsSequence(toolLine(*user, "clang"), {"-x", "c"})) << joined(toolLine(*user, "clang"));
    // The unwritten server source is not compiled either.
    EXPECT_FALSE(stepWithInput(steps, "CompileC", derived + "/relayServer.c"));

    // The project's source finds the generated header through its compile line, and so does the user source.
    for (const std::string &source : {folder + "/main.m", derived + "/mach_excUser.c"}) {
        SCOPED_TRACE(source);
        const XABuildStep *compile = stepWithInput(steps, "CompileC", source);
        ASSERT_TRUE(compile);
        // The source's extension picks the language and the Objective-C flag of the parse
        // settings.
        const bool objectiveC = source.ends_with(".m");
        XASDKStandIn::ParseSettings settings{
            "iPhoneOS", "arm64-apple-ios15.0", objectiveC ? "objective-c" : "c", objectiveC, true, {}};
        settings.extraArguments = searchArguments(toolLine(*compile, "clang"));
        // The copy's project folder supplies the project's own headers, which a dry run's header
        // maps would otherwise find.
        settings.extraArguments.insert(settings.extraArguments.end(), {"-iquote", folder});
        XASDKStandIn::ParsedUnit unit(source, settings);
        EXPECT_EQ(unit.problems(), std::vector<std::string>());
    }
}

// The intent definition of the Sources phase, localised in a variant group, generates the headers of its intents,
// types and enumerations before anything compiles; the map of generated files finds them by name, so that the handler
// that imports them parses with its compile line.
TEST(XcodebuildBuildLogTest, IntentDefinitionsGenerateTheHeadersTheSourcesImport) {
    ProductsFolder products;
    TemporaryFolder unused;
    BuildRun run = appFixtureRun("IntentsApp", products, unused, nullptr);
    ASSERT_EQ(run.output.status, 0) << run.output.standardError;
    // The unvaried fixture builds without warnings.
    EXPECT_EQ(run.output.standardError, "");
    const std::string folder = sourceFolder("tests/fixtures/projects/IntentsApp") + "/IntentsApp";
    const std::vector<XABuildStep> &steps = run.stepsOf("IntentsApp", "IntentsApp");
    const std::vector<const XABuildStep *> codegens = stepsNamed(steps, "IntentDefinitionCodegen");
    // One codegen step for the one definition.
    ASSERT_EQ(codegens.size(), 1u) << run.output.standardOutput;
    // The definition is taken from its Base.lproj variant.
    EXPECT_EQ(codegens[0]->argumentAtIndex(0), folder + "/Base.lproj/Intents.intentdefinition");

    const std::vector<const XABuildStep *> writes = stepsNamed(steps, "WriteAuxiliaryFile");
    // One map of generated files, read back from argument 0 of its step.
    ASSERT_EQ(writes.size(), 1u) << run.output.standardOutput;
    const std::string map = writes.front()->argumentAtIndex(0).value_or("");
    const XAHeaderMapEntries entries =
        XAHeaderMapEntriesOfFileContents(XAContentsOfFile(map, nullptr).value_or(std::string()));
    // Headers for intents, a type and an enumeration, each mapped by bare name.
    for (const char *header : {"RunScriptIntent.h", "StopScriptsIntent.h", "Script.h", "RunMode.h"}) {
        ASSERT_TRUE(entries.contains(header)) << header;
        // Each lies in DerivedSources/IntentDefinitionGenerated/Intents, named after the
        // definition file.
        EXPECT_TRUE(
            entries.at(header).ends_with("/DerivedSources/IntentDefinitionGenerated/Intents/" + std::string(header)))
            << entries.at(header);
        EXPECT_TRUE(fs::is_regular_file(entries.at(header))) << header;
    }

    const XABuildStep *compile = stepWithInput(steps, "CompileC", folder + "/ScriptHandler.m");
    ASSERT_TRUE(compile) << run.output.standardOutput;
    // The codegen step comes before the handler's compile.
    EXPECT_LT(indexOf(steps, codegens[0]), indexOf(steps, compile));
    // The fixture is a macOS x86_64 target.
    XASDKStandIn::ParseSettings settings{"MacOSX", "x86_64-apple-macos11.0", "objective-c", true, false, {}};
    settings.extraArguments = searchArguments(toolLine(*compile, "clang"));
    XASDKStandIn::ParsedUnit unit(folder + "/ScriptHandler.m", settings);
    EXPECT_EQ(unit.problems(xa_stringByDeletingLastPathComponent(entries.at("Script.h"))), std::vector<std::string>());
}

// A definition that cannot be read is a warning that names it; one whose classes are generated in Swift, or whose
// build file asks for no generation, generates no Objective-C header. The build goes on.
TEST(XcodebuildBuildLogTest, IntentDefinitionsThatGenerateNoHeaders) {
    const std::string project = "/IntentsApp.xcodeproj/project.pbxproj";
    const std::string definition = "/IntentsApp/Base.lproj/Intents.intentdefinition";
    struct Case {
        std::string label;
        std::function<void(const std::string &)> vary;
        // An empty warning means standard error must be empty.
        std::string warning; // "$FOLDER" stands for the copy's folder
    };
    // Three cases: a definition that is no complete property list, Swift generation through
    // INTENTS_CODEGEN_LANGUAGE, and a build file marked no_codegen. Only the first warns.
    const std::vector<Case> cases = {
        {"no property list", [&](const std::string &folder) { writeFile(folder + definition, "<plist><dict>"); },
         "xcodebuild: warning: The intent definition '$FOLDER" + definition + "' cannot be read ("},
        {"generated in Swift",
         [&](const std::string &folder) {
             // Appends the Swift setting right after the product name of the configurations.
             editFile(folder + project, {{"PRODUCT_NAME = \"$(TARGET_NAME)\";",
                                          "PRODUCT_NAME = \"$(TARGET_NAME)\"; INTENTS_CODEGEN_LANGUAGE = Swift;"}});
         },
         ""},
        {"no generation",
         [&](const std::string &folder) {
             // Adds the no_codegen attribute to the definition's build file.
             editFile(folder + project,
                      {{"/* Intents.intentdefinition */; };",
                        "/* Intents.intentdefinition */; settings = {ATTRIBUTES = (no_codegen, ); }; };"}});
         },
         ""},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        ProductsFolder products;
        TemporaryFolder copy;
        BuildRun run = appFixtureRun("IntentsApp", products, copy, testCase.vary);
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        // Without a warning, nothing at all may be printed to standard error.
        if (testCase.warning.empty()) {
            EXPECT_EQ(run.output.standardError, "");
        } else {
            std::string warning = testCase.warning;
            // Replaces the 7 characters of "$FOLDER" with the copy's project folder.
            warning.replace(warning.find("$FOLDER"), 7, copy.path() + "/IntentsApp");
            EXPECT_NE(run.output.standardError.find(warning), std::string::npos) << run.output.standardError;
        }
        // No case writes a map of generated headers, because none generates an Objective-C header.
        EXPECT_TRUE(stepsNamed(run.stepsOf("IntentsApp", "IntentsApp"), "WriteAuxiliaryFile").empty())
            << "a map of generated headers";
    }
}

// The DTrace provider definition of the Sources phase gives, before anything compiles, the header of its probes in
// DerivedSources under the definition's name, where the map of generated files and the compile lines find it: the
// source that imports it and fires the probes parses with its compile line.
TEST(XcodebuildBuildLogTest, DTraceProvidersGenerateTheHeaderTheSourcesImport) {
    ProductsFolder products;
    TemporaryFolder unused;
    BuildRun run = appFixtureRun("DTraceApp", products, unused, nullptr);
    ASSERT_EQ(run.output.status, 0) << run.output.standardError;
    EXPECT_EQ(run.output.standardError, "");
    const std::string folder = sourceFolder("tests/fixtures/projects/DTraceApp") + "/DTraceApp";
    const std::vector<XABuildStep> &steps = run.stepsOf("DTraceApp", "DTraceApp");
    const std::vector<const XABuildStep *> dtraces = stepsNamed(steps, "Dtrace");
    // One Dtrace step for the one provider definition.
    ASSERT_EQ(dtraces.size(), 1u) << run.output.standardOutput;
    // Argument 0 of the step is the header; argument 1 is the definition.
    const std::string header = dtraces[0]->argumentAtIndex(0).value_or("");
    EXPECT_TRUE(header.starts_with(products.objroot()) && header.ends_with("/DerivedSources/XYZSignalProvider.h"))
        << header;
    EXPECT_EQ(dtraces[0]->argumentAtIndex(1), folder + "/XYZSignalProvider.d");
    // dtrace is run with -h -s <definition> -o <header>, in that order.
    EXPECT_TRUE(
        containsSequence(toolLine(*dtraces[0], "dtrace"), {"-h", "-s", folder + "/XYZSignalProvider.d", "-o", header}))
        << joined(toolLine(*dtraces[0], "dtrace"));
    // The written header defines a macro for each probe, here the drained-queue probe.
    EXPECT_NE(XAContentsOfFile(header, nullptr).value_or("").find("#define\tXYZ_SIGNAL_QUEUE_DRAINED()"),
              std::string::npos);

    const std::vector<const XABuildStep *> writes = stepsNamed(steps, "WriteAuxiliaryFile");
    ASSERT_EQ(writes.size(), 1u) << run.output.standardOutput;
    const XAHeaderMapEntries entries = XAHeaderMapEntriesOfFileContents(
        XAContentsOfFile(writes.front()->argumentAtIndex(0).value_or(""), nullptr).value_or(std::string()));
    ASSERT_TRUE(entries.contains("XYZSignalProvider.h"));
    // The map of generated files names the header by its bare name.
    EXPECT_EQ(entries.at("XYZSignalProvider.h"), header);

    const XABuildStep *compile = stepWithInput(steps, "CompileC", folder + "/SignalWatcher.m");
    ASSERT_TRUE(compile) << run.output.standardOutput;
    // The header is generated before the source that imports it is compiled.
    EXPECT_LT(indexOf(steps, dtraces[0]), indexOf(steps, compile));
    // The definition itself is not compiled as a source.
    EXPECT_FALSE(stepWithInput(steps, "CompileC", folder + "/XYZSignalProvider.d"));
    XASDKStandIn::ParseSettings settings{"MacOSX", "x86_64-apple-macos11.0", "objective-c", true, false, {}};
    settings.extraArguments = searchArguments(toolLine(*compile, "clang"));
    XASDKStandIn::ParsedUnit unit(folder + "/SignalWatcher.m", settings);
    EXPECT_EQ(unit.problems(xa_stringByDeletingLastPathComponent(header)), std::vector<std::string>());
}

// A definition that cannot be read, or that is not well formed, is a warning that names it and gives no header; the
// build goes on.
TEST(XcodebuildBuildLogTest, DTraceProvidersThatGiveNoHeaderAreWarnedAbout) {
    const std::string definition = "/DTraceApp/XYZSignalProvider.d";
    struct Case {
        std::string label;
        std::function<void(const std::string &)> vary;
        std::string reason;
    };
    // A probe whose argument list does not close, a file without a provider, and a folder in place
    // of the file. For the folder the reason is empty, so only the warning's common start is
    // checked.
    const std::vector<Case> cases = {
        {"a probe without its end",
         [&](const std::string &folder) { writeFile(folder + definition, "provider xyz {\n  probe a(int\n};\n"); },
         "line 2: the arguments of probe a do not end"},
        {"no provider", [&](const std::string &folder) { writeFile(folder + definition, "/* nothing yet */\n"); },
         "it declares no provider"},
        {"a folder in the file's place",
         [&](const std::string &folder) {
             fs::remove(folder + definition);
             fs::create_directory(folder + definition);
         },
         ""},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        ProductsFolder products;
        TemporaryFolder copy;
        BuildRun run = appFixtureRun("DTraceApp", products, copy, testCase.vary);
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        // The warning's start up to and including the case's reason.
        const std::string warning = "xcodebuild: warning: The DTrace provider definition '" + copy.path() +
                                    "/DTraceApp" + definition + "' cannot be read (" + testCase.reason;
        EXPECT_NE(run.output.standardError.find(warning), std::string::npos) << run.output.standardError;
        const std::vector<const XABuildStep *> dtraces = stepsNamed(run.stepsOf("DTraceApp", "DTraceApp"), "Dtrace");
        // The step is still logged once.
        ASSERT_EQ(dtraces.size(), 1u);
        // No header is written at the path it names.
        EXPECT_FALSE(fs::exists(dtraces[0]->argumentAtIndex(0).value_or("")));
    }
}

// A prebuilt framework that an app embeds (a versioned bundle of links) is copied again by the next build into a
// products folder the project names itself (a CONFIGURATION_BUILD_DIR in its own folder): the copy replaces the earlier
// one.
TEST(XcodebuildBuildProductsTest, AFolderOfLinksIsCopiedAgainOverItsEarlierCopy) {
    TemporaryFolder folder;
    const fs::path framework = fs::path(folder.path()) / "Libraries" / "Kit.framework";
    // A versioned framework made by hand: Versions/A holds the header, Versions/Current links to
    // A, and Headers links through Current.
    fs::create_directories(framework / "Versions" / "A" / "Headers");
    std::ofstream(framework / "Versions" / "A" / "Headers" / "Kit.h") << "int KitVersion(void);\n";
    // Relative link targets, so they resolve the same wherever the bundle is copied.
    fs::create_directory_symlink("A", framework / "Versions" / "Current");
    fs::create_directory_symlink("Versions/Current/Headers", framework / "Headers");
    // A target build assembled directly, with one PBXCp step copying the framework from Libraries
    // into an app's Frameworks folder.
    XAStandInTargetBuild build;
    XAStandInBuildStep &step = build.steps.emplace_back();
    step.header = {"PBXCp", framework.string()};
    step.effect = XAProductEffect::Copy;
    step.source = framework.string();
    const fs::path destination =
        fs::path(folder.path()) / "Build Results" / "App.app" / "Contents" / "Frameworks" / "Kit.framework";
    step.destination = destination.string();
    build.buildRoots = {(fs::path(folder.path()) / "Build Results").string()}; // a build writes below its roots only
    // The first round copies into an empty destination; the second copies over the first round's
    // links.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
        // Both rounds must succeed without errors or warnings.
        EXPECT_TRUE(XALayOutTargetProducts(build, false, errors, warnings));
        EXPECT_TRUE(errors.empty()) << joined(errors);
        EXPECT_TRUE(warnings.empty()) << joined(warnings);
        // After each round the links themselves are kept, not replaced by the folders they point
        // to, and Kit.h is still reachable through them.
        EXPECT_TRUE(fs::is_symlink(destination / "Headers"));
        EXPECT_EQ(fs::read_symlink(destination / "Versions" / "Current"), fs::path("A"));
        EXPECT_TRUE(fs::is_regular_file(destination / "Headers" / "Kit.h"));
    }
}

TEST(XcodebuildBuildProductsTest, FullBuildLaysOutTheBundleInTheGivenSymroot) {
    struct Case {
        // An index into fixtureTargets().
        std::size_t fixture;
        // Bundle-relative paths paired with the source files whose contents they must equal.
        std::vector<std::pair<std::string, std::string>> copies; // in the bundle, source in the project folder
        std::vector<std::string> files;                          // placeholders
        std::vector<std::string> folders;
    };
    // iOS bundles are flat, the macOS bundle has Contents/..., and the demo's compiled interface
    // and asset catalog are expected as placeholder files.
    const std::vector<Case> cases = {
        {1,
         {{"Info.plist", "iOSApp/iOSApp-Info.plist"},
          {"icon.png", "iOSApp/icon.png"},
          {"en.lproj/Localizable.strings", "iOSApp/en.lproj/Localizable.strings"}},
         {},
         {"Base.lproj/Main.storyboardc"}},
        {2,
         {{"Contents/Info.plist", "MacApp/MacApp-Info.plist"},
          {"Contents/Resources/de.lproj/MainMenu.strings", "MacApp/de.lproj/MainMenu.strings"}},
         {"Contents/Resources/Base.lproj/MainMenu.nib"},
         {"Contents/MacOS"}},
        {0, {{"Info.plist", "TessaryDemo/Info.plist"}}, {"MainView.nib", "Assets.car"}, {}},
    };
    for (const Case &testCase : cases) {
        const FixtureTarget &fixture = fixtureTargets()[testCase.fixture];
        SCOPED_TRACE(fixture.project);
        const std::string folder = sourceFolder(fixture.folder);
        ProductsFolder products;
        // A full build (dryRun false), which lays out the bundle.
        BuildRun run =
            runBuild(projectRequest(folder + "/" + fixture.project + ".xcodeproj", {fixture.target}, "Debug", false),
                     products, folder);
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        const std::string bundle = products.symroot() + "/" + fixture.productFolder;
        for (const auto &[inBundle, source] : testCase.copies) {
            XAError error;
            std::optional<std::string> copied = XAContentsOfFile(bundle + "/" + inBundle, &error);
            ASSERT_TRUE(copied) << error.message;
            // Each copied file has exactly the source's contents.
            EXPECT_EQ(copied, XAContentsOfFile(folder + "/" + source, &error)) << inBundle;
        }
        for (const std::string &file : testCase.files) {
            EXPECT_TRUE(fs::is_regular_file(bundle + "/" + file)) << file;
        }
        for (const std::string &subfolder : testCase.folders) {
            EXPECT_TRUE(fs::is_directory(bundle + "/" + subfolder)) << subfolder;
        }
        // Nothing is compiled: the intermediates hold no more than the SDK completion of the target's compile lines
        // and the sources generated for them.
        if (fs::exists(products.objroot())) {
            for (const auto &entry : fs::recursive_directory_iterator(products.objroot())) {
                // Allowed: any folder, anything inside an SDKCompletion folder, and the generated
                // asset symbols header.
                EXPECT_TRUE(entry.is_directory() ||
                            entry.path().string().find("/SDKCompletion/") != std::string::npos ||
                            entry.path().string().ends_with("/DerivedSources/GeneratedAssetSymbols.h"))
                    << entry.path();
            }
        }
        // Nothing is written to the project's default build folder.
        EXPECT_FALSE(fs::exists(folder + "/build"));
    }
}

// ---- Workspaces and schemes ----

namespace {

std::string workspacePath() { return sourceFolder("tests/fixtures/workspaces/Shop.xcworkspace"); }

// A dry run of a scheme of the Shop workspace; std::nullopt as configuration leaves the choice to
// the scheme.
XABuildSettingsRequest schemeRequest(const std::string &scheme, std::optional<std::string> configuration) {
    XABuildSettingsRequest request;
    request.workspacePath = workspacePath();
    request.schemeName = scheme;
    request.configuration = std::move(configuration);
    request.dryRun = true;
    return request;
}

} // namespace

TEST(XcodebuildSchemeBuildTest, SchemeBuildsItsEntriesForRunningAfterTheirDependencies) {
    struct Case {
        std::optional<std::string> configuration;
        std::vector<std::string> expectedBanners;
    };
    // Without a configuration the scheme's launch configuration (Debug) applies everywhere. With
    // Release, the Library project, which has no Release configuration, builds in its default,
    // Debug.
    const std::vector<Case> cases = {
        // No configuration given: the scheme's launch configuration.
        {std::nullopt,
         {"=== BUILD TARGET Library OF PROJECT Library WITH CONFIGURATION Debug ===",
          "=== BUILD TARGET iOSApp OF PROJECT iOSApp WITH CONFIGURATION Debug ===",
          "=== BUILD TARGET iOSAppTests OF PROJECT iOSApp WITH CONFIGURATION Debug ==="}},
        // A project without the configuration builds in its default one.
        {"Release",
         {"=== BUILD TARGET Library OF PROJECT Library WITH CONFIGURATION Debug ===",
          "=== BUILD TARGET iOSApp OF PROJECT iOSApp WITH CONFIGURATION Release ===",
          "=== BUILD TARGET iOSAppTests OF PROJECT iOSApp WITH CONFIGURATION Release ==="}},
    };
    for (const Case &testCase : cases) {
        ProductsFolder products;
        // Runs from the folder that holds the workspace.
        BuildRun run = runBuild(schemeRequest("Shop", testCase.configuration), products,
                                xa_stringByDeletingLastPathComponent(workspacePath()));
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        EXPECT_EQ(run.banners, testCase.expectedBanners);
        // The tests target compiles its one source.
        EXPECT_EQ(stepsNamed(run.stepsOf("iOSApp", "iOSAppTests"), "CompileC").size(), 1u);
        // The workspace lists a project that does not exist; it is reported on standard error, yet
        // the build still succeeds.
        EXPECT_NE(run.output.standardError.find("Missing.xcodeproj"), std::string::npos) << run.output.standardError;
    }
}

// A scheme builds its test action's testables only for testing, and its build action's entries for the actions they
// are marked for; a scheme without testables cannot build for testing.
TEST(XcodebuildSchemeBuildTest, BuildingForTestingBuildsTheTestablesAndTheEntriesForTesting) {
    TemporaryFolder folder;
    const std::string projects = sourceFolder("tests/fixtures/projects");
    // A workspace that lists the iOSApp and Library projects by absolute paths.
    writeFile(folder.path() + "/Checks.xcworkspace/contents.xcworkspacedata",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Workspace version = \"1.0\">\n"
              "<FileRef location = \"absolute:" +
                  projects +
                  "/iOSApp/iOSApp.xcodeproj\"></FileRef>\n"
                  "<FileRef location = \"absolute:" +
                  projects +
                  "/MacApp/Library/Library.xcodeproj\"></FileRef>\n"
                  "</Workspace>\n");
    // Builds a BuildableReference element naming a target by its blueprint name in the given
    // project.
    const auto reference = [&](const std::string &name, const std::string &project) {
        return "<BuildableReference BuildableIdentifier = \"primary\" BlueprintName = \"" + name +
               "\" ReferencedContainer = \"absolute:" + projects + "/" + project + "\"></BuildableReference>";
    };
    // A build action entry that builds Library for running only, never for testing.
    const std::string library =
        "<BuildAction><BuildActionEntries><BuildActionEntry buildForTesting = \"NO\" buildForRunning = \"YES\">" +
        reference("Library", "MacApp/Library/Library.xcodeproj") +
        "</BuildActionEntry></BuildActionEntries></BuildAction>";
    const std::string schemes = folder.path() + "/Checks.xcworkspace/xcshareddata/xcschemes/";
    // The Tests scheme has the Library entry and the iOSAppTests testable; Untested has the
    // Library entry only.
    writeFile(schemes + "Tests.xcscheme", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Scheme version = \"1.7\">" +
                                              library + "<TestAction><Testables><TestableReference skipped = \"NO\">" +
                                              reference("iOSAppTests", "iOSApp/iOSApp.xcodeproj") +
                                              "</TestableReference></Testables></TestAction></Scheme>\n");
    writeFile(schemes + "Untested.xcscheme",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Scheme version = \"1.7\">" + library + "</Scheme>\n");
    XABuildSettingsRequest request;
    request.workspacePath = folder.path() + "/Checks.xcworkspace";
    request.schemeName = "Tests";
    request.configuration = "Debug";
    request.dryRun = true;
    {
        ProductsFolder products;
        BuildRun run = runBuild(request, products, folder.path());
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        EXPECT_EQ(run.banners,
                  std::vector<std::string>{"=== BUILD TARGET Library OF PROJECT Library WITH CONFIGURATION Debug ==="});
    }
    // Building for testing drops Library, which is not marked for testing, and builds the testable
    // after its host app.
    request.action = "build-for-testing";
    {
        ProductsFolder products;
        BuildRun run = runBuild(request, products, folder.path());
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        EXPECT_EQ(run.banners, (std::vector<std::string>{
                                   "=== BUILD TARGET iOSApp OF PROJECT iOSApp WITH CONFIGURATION Debug ===",
                                   "=== BUILD TARGET iOSAppTests OF PROJECT iOSApp WITH CONFIGURATION Debug ==="}));
        EXPECT_EQ(stepsNamed(run.stepsOf("iOSApp", "iOSAppTests"), "CompileC").size(), 1u);
    }
    // The same request with the scheme that has no testables.
    request.schemeName = "Untested";
    {
        ProductsFolder products;
        BuildRun run = runBuild(request, products, folder.path());
        // Status 65 with Xcode's message about the test action.
        EXPECT_EQ(run.output.status, 65);
        EXPECT_NE(run.output.standardError.find("Scheme Untested is not currently configured for the test action."),
                  std::string::npos)
            << run.output.standardError;
    }
}

// The app links the framework of another project of its workspace without depending on it: the framework is built
// first, as Xcode finds implicit dependencies, and its versioned bundle shows Headers, PrivateHeaders and Modules at
// its top level under the products folder that the app's compile lines search. Without the workspace, the framework
// is unknown. The app's prefix header, named by its absolute system path, is the SDK's. A second build replaces the
// links a first one made.
TEST(XcodebuildSchemeBuildTest, FrameworksOfTheWorkspaceAreBuiltBeforeTheTargetsThatLinkThem) {
    const std::string folder = sourceFolder("tests/fixtures/projects/ModuleFramework");
    XABuildSettingsRequest request;
    request.workspacePath = folder + "/ModuleFramework.xcworkspace";
    request.schemeName = "App";
    request.dryRun = true;
    ProductsFolder products;
    const std::string framework = products.symroot() + "/Debug/Kit.framework";
    // A stale real file where the build lays out Kit.h; the build must replace it.
    fs::create_directories(framework + "/Versions/A/Headers");
    std::ofstream(framework + "/Versions/A/Headers/Kit.h") << "stale";
    BuildRun run = runBuild(request, products, folder);
    ASSERT_EQ(run.output.status, 0) << run.output.standardError;
    // Kit is built first although the app does not declare the dependency.
    EXPECT_EQ(run.banners,
              (std::vector<std::string>{"=== BUILD TARGET Kit OF PROJECT Kit WITH CONFIGURATION Debug ===",
                                        "=== BUILD TARGET App OF PROJECT App WITH CONFIGURATION Debug ==="}));
    const std::vector<std::pair<std::string, std::string>> links = {
        {"/Headers/Kit.h", folder + "/Kit/Kit/Kit.h"},
        {"/Headers/KitShelf.h", folder + "/Kit/Kit/KitShelf.h"},
        {"/PrivateHeaders/KitShelfPrivate.h", folder + "/Kit/Kit/KitShelfPrivate.h"}};
    for (const auto &[inside, source] : links) {
        // Inside Versions/A each header is a link.
        EXPECT_TRUE(fs::is_symlink(framework + "/Versions/A" + inside)) << inside;
        // Resolving through the top-level Headers and PrivateHeaders links reaches the source, so
        // the stale file was replaced.
        EXPECT_EQ(fs::canonical(framework + inside).string(), source);
    }
    EXPECT_TRUE(fs::is_regular_file(framework + "/Modules/module.modulemap"));
    // The app's prefix header is given as an absolute system path and must resolve into the SDK.
    const std::string sdkPrefix = sdkPath("MacOSX") + "/System/Library/Frameworks/AppKit.framework/Headers/AppKit.h";
    const std::vector<XABuildStep> &appSteps = run.stepsOf("App", "App");
    // One ProcessPCH step whose input is the SDK's header.
    ASSERT_EQ(stepsNamed(appSteps, "ProcessPCH").size(), 1u);
    EXPECT_EQ(stepsNamed(appSteps, "ProcessPCH").front()->inputPath(), sdkPrefix);
    for (const XABuildStep *compile : stepsNamed(appSteps, "CompileC")) {
        const std::vector<std::string> line = toolLine(*compile, "clang");
        // Each app compile searches the products folder for headers and frameworks.
        EXPECT_TRUE(containsSequence(line, {"-I" + products.symroot() + "/Debug/include"})) << joined(line);
        EXPECT_TRUE(containsSequence(line, {"-F" + products.symroot() + "/Debug"})) << joined(line);
    }

    // The app's project alone, without the workspace, does not know Kit and builds only App.
    XABuildSettingsRequest alone = projectRequest(folder + "/App.xcodeproj", {"App"}, "Debug");
    ProductsFolder aloneProducts;
    BuildRun aloneRun = runBuild(alone, aloneProducts, folder);
    ASSERT_EQ(aloneRun.output.status, 0) << aloneRun.output.standardError;
    EXPECT_EQ(aloneRun.banners,
              (std::vector<std::string>{"=== BUILD TARGET App OF PROJECT App WITH CONFIGURATION Debug ==="}));
}

// Two targets of the workspace make a Kit.framework, one for iOS (listed first) and one for macOS: an app links the
// one of its own platform, whose headers then lie in the products folder its compile lines search.
TEST(XcodebuildSchemeBuildTest, ImplicitFrameworkDependencyIsTheTargetOfTheLinkingTargetsPlatform) {
    const std::string folder = sourceFolder("tests/fixtures/projects/PlatformFrameworks");
    struct Case {
        std::string scheme;
        std::string expectedFramework;
        std::string productsFolder;
    };
    // Each scheme must build the Kit target of its own platform into that platform's products
    // folder.
    const std::vector<Case> cases = {
        {"App-macOS", "Kit-macOS", "Debug"},
        {"App-iOS", "Kit-iOS", "Debug-iphoneos"},
    };
    for (const Case &testCase : cases) {
        XABuildSettingsRequest request;
        request.workspacePath = folder + "/PlatformFrameworks.xcworkspace";
        request.schemeName = testCase.scheme;
        request.dryRun = true;
        ProductsFolder products;
        BuildRun run = runBuild(request, products, folder);
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        // The matching Kit is built first, then the app.
        EXPECT_EQ(run.banners,
                  (std::vector<std::string>{
                      "=== BUILD TARGET " + testCase.expectedFramework + " OF PROJECT Kit WITH CONFIGURATION Debug ===",
                      "=== BUILD TARGET " + testCase.scheme + " OF PROJECT App WITH CONFIGURATION Debug ==="}));
        // Kit's header is laid out in the products folder of the app's platform.
        EXPECT_TRUE(fs::exists(products.symroot() + "/" + testCase.productsFolder + "/Kit.framework/Headers/Kit.h"))
            << testCase.scheme;
    }
}

// The workspace's one Kit.framework builds for macOS by default; an iOS app links it. Where Kit supports iOS too, it is
// built for the app's platform, into the products folder the app's compile lines search; where it does not, it stays
// a Mac framework.
TEST(XcodebuildSchemeBuildTest, DependencyThatSupportsTheAppsPlatformIsBuiltForIt) {
    struct Case {
        std::string kitSettings;
        std::string productsFolder;
        std::string sdk;
    };
    // Kit supports iOS in the first case and so builds into Debug-iphoneos with the iOS SDK. In
    // the second it stays a Mac framework in Debug.
    const std::vector<Case> cases = {
        {"SUPPORTED_PLATFORMS = \"macosx iphoneos iphonesimulator\"; ", "Debug-iphoneos", "iPhoneOS"},
        {"", "Debug", "MacOSX"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.productsFolder);
        TemporaryFolder copy;
        const std::string folder = copy.path() + "/ModuleFramework";
        fs::copy(sourceFolder("tests/fixtures/projects/ModuleFramework"), folder, fs::copy_options::recursive);
        // Replaces the first occurrence in the file; the ASSERT returns from the lambda only.
        const auto replace = [](const std::string &path, const std::string &from, const std::string &to) {
            std::ifstream input(path);
            std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
            const std::size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            std::ofstream(path, std::ios::trunc) << text.replace(at, from.size(), to);
        };
        // Turns the app into an iOS app.
        replace(folder + "/App.xcodeproj/project.pbxproj", "SDKROOT = macosx; MACOSX_DEPLOYMENT_TARGET = 10.15;",
                "SDKROOT = iphoneos; IPHONEOS_DEPLOYMENT_TARGET = 13.0;");
        // Adds the case's settings, if any, right after Kit's SDKROOT.
        replace(folder + "/Kit/Kit.xcodeproj/project.pbxproj", "SDKROOT = macosx; ",
                "SDKROOT = macosx; " + testCase.kitSettings);
        XABuildSettingsRequest request;
        request.workspacePath = folder + "/ModuleFramework.xcworkspace";
        request.schemeName = "App";
        request.dryRun = true;
        ProductsFolder products;
        BuildRun run = runBuild(request, products, folder);
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        // The framework's header lies in the case's products folder.
        EXPECT_TRUE(fs::exists(products.symroot() + "/" + testCase.productsFolder + "/Kit.framework/Headers/Kit.h"));
        const std::vector<const XABuildStep *> compiles = stepsNamed(run.stepsOf("Kit", "Kit"), "CompileC");
        ASSERT_FALSE(compiles.empty());
        // Kit's first compile uses the SDK of the case.
        EXPECT_TRUE(containsSequence(toolLine(*compiles.front(), "clang"), {"-isysroot", sdkPath(testCase.sdk)}))
            << joined(toolLine(*compiles.front(), "clang"));
    }
}

// The tool uses products of local Swift packages: one the workspace lists (found below the project's folder, with the
// package it names by path in its manifest) that the tool links without naming it among its package products, one
// through a local package reference whose product is named otherwise than its targets, and one of a remote package.
// The public header folders of the local ones are searched, in that order, after the project's own search paths; the
// remote one adds nothing.
TEST(XcodebuildBuildTest, LocalSwiftPackagesPutTheirPublicHeaderFoldersOnTheCompileLines) {
    const std::string folder = sourceFolder("tests/fixtures/projects/LocalPackages");
    ProductsFolder products;
    BuildRun run = runBuild(projectRequest(folder + "/App.xcodeproj", {"App"}, "Debug"), products, folder);
    ASSERT_EQ(run.output.status, 0) << run.output.standardError;
    const std::vector<const XABuildStep *> compiles = stepsNamed(run.stepsOf("App", "App"), "CompileC");
    ASSERT_EQ(compiles.size(), 1u);
    const std::vector<std::string> line = toolLine(*compiles.front(), "clang");
    const std::string kits = folder + "/Vendor/Kits/Sources";
    // The local packages' public header folders in the order they must appear: the workspace's
    // package first, then the package reference's. The remote package adds nothing.
    EXPECT_TRUE(containsSequence(line, {"-I" + kits + "/Chimes/include", "-I" + kits + "/Empty/include",
                                        "-I" + kits + "/FarewellKit/include", "-I" + kits + "/Sound-Tones/include",
                                        "-I" + folder + "/Packages/Greeting/Sources/Greeting/include",
                                        "-I" + folder + "/Packages/Common/Sources/Common/include"}))
        << joined(line);
    // Exactly six package include folders, so neither the remote package nor anything else adds
    // one.
    EXPECT_EQ(std::count_if(line.begin(), line.end(),
                            [](const std::string &argument) {
                                return argument.starts_with("-I") && argument.find("/Sources/") != std::string::npos;
                            }),
              6)
        << joined(line);
}

// Before package references, a local package was a package folder dragged into the project: a file reference to the
// folder, wherever it lies, and products that name no package. Since Xcode 15 a local package added to the project is
// a package reference whose products name no package either (KIF's example projects reach the package four folders
// up). Either way the product is found in that folder as in the packages below the project's.
TEST(XcodebuildBuildTest, PackageFoldersTheProjectReferencesProvideTheirProducts) {
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, std::string>> edits;
    };
    const std::vector<Case> cases = {
        {"a file reference to the package folder",
         {{"children = (680000000000000000000001, 680000000000000000000002, );",
           "children = (680000000000000000000001, 680000000000000000000002, 6F0000000000000000000003, );"},
          {"objects = {", "objects = {\n\t\t6F0000000000000000000003 /* Greeting */ = {isa = PBXFileReference; "
                          "lastKnownFileType = wrapper; name = Greeting; path = ../Packages/Greeting; "
                          "sourceTree = \"<group>\"; };"}}},
        {"a local package reference of the project",
         {{"packageReferences = (6E0000000000000000000001, ",
           "packageReferences = (6E0000000000000000000003, 6E0000000000000000000001, "},
          {"objects = {", "objects = {\n\t\t6E0000000000000000000003 /* XCLocalSwiftPackageReference "
                          "\"../Packages/Greeting\" */ = {isa = XCLocalSwiftPackageReference; "
                          "relativePath = ../Packages/Greeting; };"}}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TemporaryFolder copy;
        const std::string folder = copy.path() + "/LocalPackages";
        fs::copy(sourceFolder("tests/fixtures/projects/LocalPackages"), folder, fs::copy_options::recursive);
        // Moves the project one level down into Examples, so the packages have to be reached
        // through "../".
        fs::create_directory(folder + "/Examples");
        fs::rename(folder + "/App.xcodeproj", folder + "/Examples/App.xcodeproj");
        const std::string pbxproj = folder + "/Examples/App.xcodeproj/project.pbxproj";
        // Edits every case needs after the move: the app's group path and the vendored kits'
        // relative path gain "../".
        std::vector<std::pair<std::string, std::string>> edits = {
            {"path = App; sourceTree", "path = ../App; sourceTree"},
            {"relativePath = Vendor/Kits;", "relativePath = ../Vendor/Kits;"}};
        // Adds the case's own edits after them; they run against the text the first two have
        // already changed.
        edits.insert(edits.end(), testCase.edits.begin(), testCase.edits.end());
        editFile(pbxproj, edits);
        // editFile returns from itself only on a missing text, so a failed edit has to be stopped
        // here.
        ASSERT_FALSE(HasFatalFailure());
        ProductsFolder products;
        // Runs from the Examples folder, where the project now lies.
        BuildRun run = runBuild(projectRequest(folder + "/Examples/App.xcodeproj", {"App"}, "Debug"), products,
                                folder + "/Examples");
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        const std::vector<const XABuildStep *> compiles = stepsNamed(run.stepsOf("App", "App"), "CompileC");
        ASSERT_EQ(compiles.size(), 1u);
        const std::vector<std::string> line = toolLine(*compiles.front(), "clang");
        // Greeting's folder (and Common, which it brings with it) is found through the case's
        // reference, after the workspace kit.
        EXPECT_TRUE(containsSequence(line, {"-I" + folder + "/Vendor/Kits/Sources/Sound-Tones/include",
                                            "-I" + folder + "/Packages/Greeting/Sources/Greeting/include",
                                            "-I" + folder + "/Packages/Common/Sources/Common/include"}))
            << joined(line);
    }
}

// A manifest may keep a target's sources elsewhere than Sources/<Target> (`path:`) and its public headers elsewhere
// than include (`publicHeadersPath:`); IGListKit's package keeps them in spm/Sources/<Target>/include, and its example
// project reaches the package through a file reference to the folder two levels up. The product is found by the
// library the manifest declares, the targets' header folders by the manifest's paths; a test target and a target
// named among another's dependencies bring nothing of their own.
TEST(XcodebuildBuildTest, LocalSwiftPackagesKeepTheirTargetsWhereTheManifestSays) {
    TemporaryFolder copy;
    const std::string folder = copy.path() + "/LocalPackages";
    fs::copy(sourceFolder("tests/fixtures/projects/LocalPackages"), folder, fs::copy_options::recursive);
    const std::string lists = folder + "/Packages/Lists";
    // Headers where the manifest puts them: Diffing's include below spm, Lists' "headers" folder,
    // Macros at its target's root (publicHeadersPath "."), and a test target's include.
    for (const std::string header : {"spm/Sources/Diffing/include/Diffing.h", "spm/Sources/Lists/headers/Lists.h",
                                     "Sources/Macros/Macros.h", "Tests/Checks/include/Checks.h"}) {
        fs::create_directories(fs::path(lists + "/" + header).parent_path());
        std::ofstream(lists + "/" + header) << "#pragma once\n";
    }
    // Targets with path and publicHeadersPath, a dependency by target and by another package's
    // product, an exclude, and a test target.
    std::ofstream(lists + "/Package.swift") << R"(// swift-tools-version:5.0
import PackageDescription

let package = Package(
    name: "Lists",
    products: [
        .library(name: "ListDiffing", targets: ["Diffing"]),
        .library(name: "ListKit", targets: ["Lists", "Macros"]),
    ],
    targets: [
        .target(name: "Diffing", path: "spm/Sources/Diffing", publicHeadersPath: "include"),
        .target(
            name: "Lists",
            dependencies: ["Diffing", .target(name: "Macros"), .product(name: "Other", package: "other")],
            path: "spm/Sources/Lists",
            exclude: ["Notes (old).md"],
            publicHeadersPath: "headers"
        ),
        .target(name: "Macros", publicHeadersPath: "."),
        .testTarget(name: "Checks", dependencies: ["Lists"], path: "Tests/Checks"),
    ]
)
)";
    const std::string pbxproj = folder + "/App.xcodeproj/project.pbxproj";
    // References the package folder from the main group, and adds a ListDiffing product dependency
    // to the app in front of its existing ones.
    const std::vector<std::pair<std::string, std::string>> edits = {
        {"children = (680000000000000000000001, 680000000000000000000002, );",
         "children = (680000000000000000000001, 680000000000000000000002, 6F0000000000000000000003, );"},
        {"packageProductDependencies = (6C0000000000000000000002, ",
         "packageProductDependencies = (6C0000000000000000000004, 6C0000000000000000000002, "},
        {"objects = {", "objects = {\n\t\t6F0000000000000000000003 /* Lists */ = {isa = PBXFileReference; "
                        "lastKnownFileType = wrapper; name = Lists; path = Packages/Lists; sourceTree = \"<group>\"; };"
                        "\n\t\t6C0000000000000000000004 /* ListDiffing */ = {isa = XCSwiftPackageProductDependency; "
                        "productName = ListDiffing; };"}};
    editFile(pbxproj, edits);
    // A failed edit stops here, before building a project that was only half changed.
    ASSERT_FALSE(HasFatalFailure());
    ProductsFolder products;
    BuildRun run = runBuild(projectRequest(folder + "/App.xcodeproj", {"App"}, "Debug"), products, folder);
    ASSERT_EQ(run.output.status, 0) << run.output.standardError;
    const std::vector<const XABuildStep *> compiles = stepsNamed(run.stepsOf("App", "App"), "CompileC");
    ASSERT_EQ(compiles.size(), 1u);
    const std::vector<std::string> line = toolLine(*compiles.front(), "clang");
    // The three header folders the manifest's paths give, in this order.
    EXPECT_TRUE(containsSequence(line, {"-I" + lists + "/Sources/Macros", "-I" + lists + "/spm/Sources/Diffing/include",
                                        "-I" + lists + "/spm/Sources/Lists/headers"}))
        << joined(line);
    // Nothing from the test target's folder and nothing named after the other package's product.
    EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](const std::string &argument) {
        return argument.find("/Tests/") != std::string::npos || argument.find("/Other") != std::string::npos;
    })) << joined(line);
    // Diffing's module is named to the compiler by a module map the build writes below OBJROOT.
    EXPECT_TRUE(std::find(line.begin(), line.end(),
                          "-fmodule-map-file=" + products.objroot() + "/GeneratedModuleMaps/Diffing.modulemap") !=
                line.end())
        << joined(line);
}

// Each module of a local package is named to the compiler by its module map: the package's own, else one the build
// writes (dry runs too) over the umbrella header named after the module, at the top of the public header folder or in
// a folder of the module's name, else over the whole folder; a folder with no header makes no module. With them,
// `@import` finds every module, one of a target whose name is no identifier by that name made one.
TEST(XcodebuildBuildTest, ModulesOfLocalSwiftPackagesAreImportedThroughTheirModuleMaps) {
    const std::string folder = sourceFolder("tests/fixtures/projects/LocalPackages");
    ProductsFolder products;
    BuildRun run = runBuild(projectRequest(folder + "/App.xcodeproj", {"App"}, "Debug"), products, folder);
    ASSERT_EQ(run.output.status, 0) << run.output.standardError;
    // Where the build writes module maps for packages that ship none.
    const std::string generated = products.objroot() + "/GeneratedModuleMaps/";
    const std::string kits = folder + "/Vendor/Kits/Sources";
    const std::string greeting = folder + "/Packages/Greeting/Sources/Greeting/include";
    const std::string common = folder + "/Packages/Common/Sources/Common/include";
    // For each module whose map is written, the umbrella line expected. FarewellKit has an
    // umbrella header at the top of include. Greeting and Common keep theirs in a folder of the
    // module's name. "Sound-Tones" becomes the module Sound_Tones, whose map covers the whole
    // folder because no umbrella header matches.
    const std::vector<std::pair<std::string, std::string>> writtenMaps = {
        {"FarewellKit", "umbrella header \"" + kits + "/FarewellKit/include/FarewellKit.h\""},
        {"Sound_Tones", "umbrella \"" + kits + "/Sound-Tones/include\""},
        {"Greeting", "umbrella header \"" + greeting + "/Greeting/Greeting.h\""},
        {"Common", "umbrella header \"" + common + "/Common/Common.h\""},
    };
    const std::vector<XABuildStep> &steps = run.stepsOf("App", "App");
    // Chimes ships its own module map, which is named first.
    std::vector<std::string> expectedArguments = {"-fmodule-map-file=" + kits + "/Chimes/include/module.modulemap"};
    std::vector<std::optional<std::string>> writeSteps;
    // Each written map must have exactly this text: the module line, the umbrella line, then
    // "export *".
    for (const auto &[name, umbrella] : writtenMaps) {
        const std::string path = generated + name + ".modulemap";
        expectedArguments.push_back("-fmodule-map-file=" + path);
        writeSteps.push_back(path);
        std::ifstream file(path);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()),
                  "module " + name + " {\n    " + umbrella + "\n    export *\n}\n");
    }
    // The WriteAuxiliaryFile steps must name these maps in this order.
    std::vector<std::optional<std::string>> written;
    for (const XABuildStep *step : stepsNamed(steps, "WriteAuxiliaryFile")) {
        written.push_back(step->argumentAtIndex(0));
    }
    EXPECT_EQ(written, writeSteps);
    const std::vector<std::string> line = toolLine(*stepsNamed(steps, "CompileC").front(), "clang");
    std::vector<std::string> searchArguments;
    // Keeps the module map options and the packages' -I folders, in line order.
    std::copy_if(line.begin(), line.end(), std::back_inserter(searchArguments), [](const std::string &argument) {
        return argument.starts_with("-fmodule-map-file=") ||
               (argument.starts_with("-I") && argument.find("/Sources/") != std::string::npos);
    });
    EXPECT_TRUE(containsSequence(searchArguments, expectedArguments)) << joined(line);
    // Five maps in all: Chimes' own and the four written. The Empty package has a header folder
    // but no header, so it makes no module.
    EXPECT_EQ(std::count_if(line.begin(), line.end(),
                            [](const std::string &argument) { return argument.starts_with("-fmodule-map-file="); }),
              5)
        << joined(line);

    XASDKStandIn::ParseSettings settings{"MacOSX", "arm64-apple-macosx12.0", "objective-c", true, true, {}};
    settings.extraArguments = searchArguments;
    // Imports each module, including Sound_Tones, by its identifier form, and uses a function from
    // each package.
    const std::string code = R"(
@import Greeting;
@import FarewellKit;
@import Chimes;
@import Sound_Tones;

NSString *TDDescribe(void) {
    return [NSString stringWithFormat:@"%@ %@ %@ %lu %@", GreetingText(), CommonName(), FarewellText(),
                                      (unsigned long)ToneCount(), ChimeNames().firstObject];
}
)";
    XASDKStandIn::ParsedUnit unit(XASDKStandIn::snippetPath("objective-c"), settings, &code);
    EXPECT_EQ(unit.problems(), std::vector<std::string>());
}

// The app links a static library of another project of its workspace through a path of its own, without depending on
// it: the library is built first all the same (Xcode matches the linked library's name with the product), and its
// headers, public ones and those a Copy Files phase puts under the products folder, are laid out there as links by
// a dry run, where the app's `#import <Store/Store.h>` finds them.
TEST(XcodebuildSchemeBuildTest, StaticLibrariesOfTheWorkspaceLayOutTheirHeadersForTheTargetsThatLinkThem) {
    const std::string folder = sourceFolder("tests/fixtures/projects/StaticLibraryApp");
    XABuildSettingsRequest request;
    request.workspacePath = folder + "/StaticLibraryApp.xcworkspace";
    request.schemeName = "App";
    request.dryRun = true;
    ProductsFolder products;
    BuildRun run = runBuild(request, products, folder);
    ASSERT_EQ(run.output.status, 0) << run.output.standardError;
    // Store is built first, because the app links its library.
    EXPECT_EQ(run.banners,
              (std::vector<std::string>{"=== BUILD TARGET Store OF PROJECT Store WITH CONFIGURATION Debug ===",
                                        "=== BUILD TARGET App OF PROJECT App WITH CONFIGURATION Debug ==="}));
    // Where the library's headers are laid out: include/Store below the products folder.
    const std::string include = products.symroot() + "/Debug/include/Store";
    const std::vector<std::pair<std::string, std::string>> links = {
        {include + "/StoreItem.h", folder + "/Store/Store/StoreItem.h"},
        {include + "/Store.h", folder + "/Store/Store/Store.h"}};
    for (const auto &[path, source] : links) {
        ASSERT_TRUE(fs::is_symlink(path)) << path;
        EXPECT_EQ(fs::read_symlink(path).string(), source);
    }
    // One PBXCp: the Copy Files phase that puts Store.h under the products folder.
    const std::vector<const XABuildStep *> copies = stepsNamed(run.stepsOf("Store", "Store"), "PBXCp");
    ASSERT_EQ(copies.size(), 1u) << run.output.standardOutput;
    EXPECT_EQ(copies.front()->argumentAtIndex(0), folder + "/Store/Store/Store.h");
    EXPECT_EQ(copies.front()->argumentAtIndex(1), include + "/Store.h");
}

namespace {

// An XCFramework's Info.plist entry for one library: its folder, the library (or framework) in it, its headers
// folder if any, and the platform and variant it was built for.
std::string xcframeworkLibrary(const std::string &identifier, const std::string &libraryPath,
                               const std::string &headersPath, const std::string &platform,
                               const std::string &variant) {
    // For example, ("ios-arm64", "libgit.a", "Headers", "ios", "simulator") gives a dict that
    // names the identifier, the library path, HeadersPath, the platform and the variant. An empty
    // headers path or variant leaves out its key.
    std::string entry = "<dict><key>LibraryIdentifier</key><string>" + identifier +
                        "</string><key>LibraryPath</key><string>" + libraryPath + "</string>";
    if (!headersPath.empty()) {
        entry += "<key>HeadersPath</key><string>" + headersPath + "</string>";
    }
    entry += "<key>SupportedPlatform</key><string>" + platform + "</string>";
    if (!variant.empty()) {
        entry += "<key>SupportedPlatformVariant</key><string>" + variant + "</string>";
    }
    return entry + "</dict>";
}

// Writes an Info.plist listing the given library dicts under AvailableLibraries, with package type
// XFWK.
void writeXCFramework(const std::string &path, const std::vector<std::string> &libraries) {
    std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                        "<key>AvailableLibraries</key><array>";
    for (const std::string &library : libraries) {
        plist += library;
    }
    writeFile(path + "/Info.plist", plist + "</array><key>CFBundlePackageType</key><string>XFWK</string></dict>"
                                            "</plist>\n");
}

} // namespace

// The XCFrameworks a target links are processed for its platform before it compiles: a library's headers (and module
// map) are laid out in the products folder's include folder, a framework in the products folder itself, where the
// compile lines search; the libraries built for other platforms or for their simulators are left alone.
TEST(XcodebuildBuildLogTest, XCFrameworksProvideTheLibraryOfTheTargetsPlatform) {
    struct Platform {
        const char *sdk;
        const char *productsFolder;
        const char *identifier;
        const char *stepPlatform;
    };
    // Each SDK must choose its own library: macOS, the simulator variant, or the device one.
    for (const Platform &platform :
         {Platform{"macosx", "Debug", "macos-arm64_x86_64", "macos"},
          Platform{"iphonesimulator", "Debug-iphonesimulator", "ios-arm64_x86_64-simulator", "ios-simulator"},
          Platform{"iphoneos", "Debug-iphoneos", "ios-arm64", "ios"}}) {
        SCOPED_TRACE(platform.sdk);
        TemporaryFolder copy;
        const std::string folder = copy.path() + "/MacApp";
        // A copy of MacApp, because the project file and Vendor folder are changed.
        fs::copy(sourceFolder("tests/fixtures/projects/MacApp"), folder, fs::copy_options::recursive);
        const std::string git = folder + "/Vendor/libgit.xcframework";
        // A static library XCFramework with headers for each platform, the simulator one marked by
        // its variant.
        writeXCFramework(git,
                         {xcframeworkLibrary("ios-arm64", "libgit.a", "Headers", "ios", ""),
                          xcframeworkLibrary("ios-arm64_x86_64-simulator", "libgit.a", "Headers", "ios", "simulator"),
                          xcframeworkLibrary("macos-arm64_x86_64", "libgit.a", "Headers", "macos", "")});
        for (const char *identifier : {"ios-arm64", "ios-arm64_x86_64-simulator", "macos-arm64_x86_64"}) {
            writeFile(git + "/" + identifier + "/Headers/git.h", "int git(void);\n");
            // A nested header, which must be laid out at the same depth below include.
            writeFile(git + "/" + identifier + "/Headers/git/sys/odb.h", "int odb(void);\n");
            writeFile(git + "/" + identifier + "/Headers/module.modulemap", "module git { header \"git.h\" }\n");
        }
        const std::string kit = folder + "/Vendor/Kit.xcframework";
        // A framework XCFramework without a headers folder.
        writeXCFramework(kit,
                         {xcframeworkLibrary("ios-arm64", "Kit.framework", "", "ios", ""),
                          xcframeworkLibrary("ios-arm64_x86_64-simulator", "Kit.framework", "", "ios", "simulator"),
                          xcframeworkLibrary("macos-arm64_x86_64", "Kit.framework", "", "macos", "")});
        for (const char *identifier : {"ios-arm64", "ios-arm64_x86_64-simulator", "macos-arm64_x86_64"}) {
            writeFile(kit + "/" + identifier + "/Kit.framework/Headers/Kit.h", "int kit(void);\n");
        }
        // Adds file references and build files for both XCFrameworks, links them after Cocoa in
        // the Frameworks phase, lists them in the group beside Cocoa, and switches SDKROOT to the
        // case's SDK.
        editFile(folder + "/MacApp.xcodeproj/project.pbxproj",
                 {{"/* Begin PBXFileReference section */\n",
                   "/* Begin PBXFileReference section */\n"
                   "\t\t2F00000000000000000000A1 = {isa = PBXFileReference; lastKnownFileType = wrapper.xcframework; "
                   "path = Vendor/libgit.xcframework; sourceTree = \"<group>\"; };\n"
                   "\t\t2F00000000000000000000A2 = {isa = PBXFileReference; lastKnownFileType = wrapper.xcframework; "
                   "path = Vendor/Kit.xcframework; sourceTree = \"<group>\"; };\n"
                   "\t\t2D00000000000000000000A1 = {isa = PBXBuildFile; fileRef = 2F00000000000000000000A1; };\n"
                   "\t\t2D00000000000000000000A2 = {isa = PBXBuildFile; fileRef = 2F00000000000000000000A2; };\n"},
                  {"\t\t\t\t2D0000000000000000000005 /* Cocoa.framework in Frameworks */,\n",
                   "\t\t\t\t2D0000000000000000000005 /* Cocoa.framework in Frameworks */,\n"
                   "\t\t\t\t2D00000000000000000000A1,\n\t\t\t\t2D00000000000000000000A2,\n"},
                  {"\t\t\t\t2F0000000000000000000009 /* Cocoa.framework */,\n",
                   "\t\t\t\t2F0000000000000000000009 /* Cocoa.framework */,\n"
                   "\t\t\t\t2F00000000000000000000A1,\n\t\t\t\t2F00000000000000000000A2,\n"},
                  {"SDKROOT = macosx;", std::string("SDKROOT = ") + platform.sdk + ";"}});
        ProductsFolder products;
        BuildRun run =
            runBuild(projectRequest(folder + "/MacApp.xcodeproj", {"MacApp"}, "Debug", true), products, folder);
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        const std::string built = products.symroot() + "/" + platform.productsFolder;
        // Headers and module map are laid out as links in include; the framework itself is a link
        // in the products folder.
        const std::vector<std::pair<std::string, std::string>> links = {
            {built + "/include/git.h", git + "/" + platform.identifier + "/Headers/git.h"},
            {built + "/include/git/sys/odb.h", git + "/" + platform.identifier + "/Headers/git/sys/odb.h"},
            {built + "/include/module.modulemap", git + "/" + platform.identifier + "/Headers/module.modulemap"},
            {built + "/Kit.framework", kit + "/" + platform.identifier + "/Kit.framework"}};
        for (const auto &[path, source] : links) {
            ASSERT_TRUE(fs::is_symlink(path)) << path;
            EXPECT_EQ(fs::read_symlink(path).string(), source);
        }
        // The static library itself is not laid out by a dry run.
        EXPECT_FALSE(fs::exists(built + "/libgit.a"));
        const std::vector<const XABuildStep *> steps =
            stepsNamed(run.stepsOf("MacApp", "MacApp"), "ProcessXCFramework");
        // One step per XCFramework, in Frameworks-phase order: libgit first, Kit second.
        ASSERT_EQ(steps.size(), 2u) << run.output.standardOutput;
        // Argument 0 is the XCFramework, 1 the product path, 2 the platform, e.g. "ios-simulator"
        // for the simulator SDK.
        EXPECT_EQ(steps.front()->argumentAtIndex(0), git);
        EXPECT_EQ(steps.front()->argumentAtIndex(1), built + "/libgit.a");
        EXPECT_EQ(steps.front()->argumentAtIndex(2), platform.stepPlatform);
        EXPECT_EQ(steps.back()->argumentAtIndex(1), built + "/Kit.framework");
        const std::vector<std::string> line = toolLine(*steps.front(), "builtin-process-xcframework");
        // The tool line names the products folder after --target-path.
        EXPECT_TRUE(containsSequence(line, {"--target-path", built})) << joined(line);
        const XABuildStep *compile =
            stepWithInput(run.stepsOf("MacApp", "MacApp"), "CompileC", folder + "/MacApp/main.m");
        ASSERT_NE(compile, nullptr);
        // The last XCFramework step comes before main.m is compiled.
        EXPECT_LT(indexOf(run.stepsOf("MacApp", "MacApp"), steps.back()),
                  indexOf(run.stepsOf("MacApp", "MacApp"), compile));
    }
}

// Shared schemes, then the user's own, then one for each target of a project that has no scheme of its own (iOSApp's
// two; Library's target already has a scheme of its name).
TEST(XcodebuildListTest, WorkspaceListsSharedSchemesThenTheUsersOwn) {
    XABuildSettingsRequest request;
    request.workspacePath = workspacePath();
    // Lists the workspace as the user "tester" from "/", so that user's own schemes are listed
    // after the shared ones.
    XAToolOutput output = XAListXcodebuild(request, developerDir(), "/", "tester");
    EXPECT_EQ(output.status, 0);
    // Shared schemes first (Ghost, Library, Shop), then tester's Experiments, then one scheme for
    // each target of the project that has none.
    EXPECT_EQ(output.standardOutput, "Information about workspace \"Shop\":\n"
                                     "    Schemes:\n"
                                     "        Ghost\n"
                                     "        Library\n"
                                     "        Shop\n"
                                     "        Experiments\n"
                                     "        iOSApp\n"
                                     "        iOSAppTests\n"
                                     "\n");
    // The broken scheme file and the missing project are reported on standard error; the listing
    // still succeeds.
    EXPECT_NE(output.standardError.find("Broken.xcscheme"), std::string::npos) << output.standardError;
    EXPECT_NE(output.standardError.find("Missing.xcodeproj"), std::string::npos);

    // Another user sees the shared schemes only.
    output = XAListXcodebuild(request, developerDir(), "/", "somebody");
    EXPECT_EQ(output.standardOutput.find("Experiments"), std::string::npos);
    EXPECT_EQ(output.standardOutput.find("Other"), std::string::npos);
}

TEST(XcodebuildListTest, ProjectWithoutSchemeFilesListsATargetSchemeEach) {
    XABuildSettingsRequest request;
    request.projectPath = sourceFolder("tests/fixtures/projects/iOSApp/iOSApp.xcodeproj");
    XAToolOutput output = XAListXcodebuild(request, developerDir(), "/", "tester");
    EXPECT_EQ(output.status, 0) << output.standardError;
    // The exact text, including the line about the default configuration and one scheme per
    // target.
    EXPECT_EQ(output.standardOutput,
              "Information about project \"iOSApp\":\n"
              "    Targets:\n"
              "        iOSApp\n"
              "        iOSAppTests\n"
              "\n"
              "    Build Configurations:\n"
              "        Debug\n"
              "        Release\n"
              "\n"
              "    If no build configuration is specified and -scheme is not passed then \"Release\" is used.\n"
              "\n"
              "    Schemes:\n"
              "        iOSApp\n"
              "        iOSAppTests\n"
              "\n");
    // Such a scheme builds its target.
    XABuildSettingsRequest build = projectRequest(*request.projectPath, {}, "Debug");
    // Builds through the scheme made for the tests target.
    build.schemeName = "iOSAppTests";
    ProductsFolder products;
    BuildRun run = runBuild(build, products, "/");
    // Two banners: the tests target and the app it depends on.
    EXPECT_EQ(run.banners.size(), 2u) << run.output.standardError;
}

// A project of a workspace that has no scheme of its own gets a scheme for each target, whether or not other projects
// have schemes, as Xcode makes them when it opens the workspace; the workspace's shared settings can turn that off.
TEST(XcodebuildListTest, ProjectsOfAWorkspaceWithoutSchemesGetATargetSchemeEach) {
    const std::string projects = sourceFolder("tests/fixtures/projects");
    struct Case {
        std::string label;
        std::optional<std::string> autocreate; // the setting's value in the workspace's shared settings
        std::string schemes;
    };
    // Without settings, or with them turned on, iOSApp's targets get schemes. Turned off, only
    // Mac's shared scheme is listed.
    const std::vector<Case> cases = {
        {"no settings", std::nullopt, "        Mac\n        iOSApp\n        iOSAppTests\n"},
        {"turned on", "<true/>", "        Mac\n        iOSApp\n        iOSAppTests\n"},
        {"turned off", "<false/>", "        Mac\n"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        TemporaryFolder folder;
        // A copy of MacApp's project with a shared scheme that builds nothing.
        const std::string macProject = folder.path() + "/MacApp.xcodeproj";
        // A copy of MacApp's project with one shared scheme, so it is a project that has a scheme.
        fs::copy(projects + "/MacApp/MacApp.xcodeproj", macProject, fs::copy_options::recursive);
        writeFile(macProject + "/xcshareddata/xcschemes/Mac.xcscheme", "<Scheme version = \"1.3\"></Scheme>\n");
        const std::string workspace = folder.path() + "/Plugins.xcworkspace";
        writeFile(workspace + "/contents.xcworkspacedata",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Workspace version = \"1.0\">\n"
                  "<FileRef location = \"absolute:" +
                      macProject + "\"></FileRef>\n<FileRef location = \"absolute:" + projects +
                      "/iOSApp/iOSApp.xcodeproj\"></FileRef>\n</Workspace>\n");
        // Writes the workspace's shared settings only when the case gives a value.
        if (testCase.autocreate) {
            writeFile(workspace + "/xcshareddata/WorkspaceSettings.xcsettings",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                      "<key>IDEWorkspaceSharedSettings_AutocreateContextsIfNeeded</key>\n" +
                          *testCase.autocreate + "\n</dict>\n</plist>\n");
        }
        XABuildSettingsRequest request;
        request.workspacePath = workspace;
        const XAToolOutput output = XAListXcodebuild(request, developerDir(), "/", "tester");
        EXPECT_EQ(output.status, 0) << output.standardError;
        // The exact listing for the workspace named after its folder, "Plugins".
        EXPECT_EQ(output.standardOutput,
                  "Information about workspace \"Plugins\":\n    Schemes:\n" + testCase.schemes + "\n");
    }
}

// ---- Errors ----

TEST(XcodebuildBuildErrorTest, UnknownNamesAndBadCombinationsFailWithXcodebuildsStatus) {
    const std::string iOSApp = sourceFolder("tests/fixtures/projects/iOSApp/iOSApp.xcodeproj");
    struct Case {
        std::string label;
        XABuildSettingsRequest request;
        int status;
        std::string message;
    };
    // Returns a copy of the request with the scheme set.
    auto withScheme = [&](XABuildSettingsRequest request, const std::string &scheme) {
        request.schemeName = scheme;
        return request;
    };
    // A workspace request whose scheme is reset to empty, which xcodebuild refuses with status 64.
    XABuildSettingsRequest workspaceWithoutScheme = schemeRequest("", std::nullopt);
    workspaceWithoutScheme.schemeName.reset();
    XABuildSettingsRequest missingWorkspace = schemeRequest("Shop", std::nullopt);
    missingWorkspace.workspacePath = "/nonexistent/Shop.xcworkspace";
    // 65 for names the project does not have and schemes that build nothing, 64 for bad
    // combinations, 66 for a path that does not exist.
    const std::vector<Case> cases = {
        {"target", projectRequest(iOSApp, {"Nope"}, "Debug"), 65,
         "xcodebuild: error: The project 'iOSApp' does not contain a target named 'Nope'.\n"},
        {"configuration", projectRequest(iOSApp, {}, "Nope"), 65,
         "xcodebuild: error: The project 'iOSApp' does not contain a build configuration named 'Nope'.\n"},
        {"project scheme", withScheme(projectRequest(iOSApp, {}, "Debug"), "Nope"), 65,
         "xcodebuild: error: The project named \"iOSApp\" does not contain a scheme named \"Nope\". The \"-list\" "
         "option can be used to find the names of the schemes in the project.\n"},
        {"workspace scheme", schemeRequest("Nope", "Debug"), 65, "does not contain a scheme named \"Nope\""},
        {"scheme without targets", schemeRequest("Ghost", "Debug"), 65,
         "Scheme Ghost is not currently configured for the build action."},
        {"workspace configuration", schemeRequest("Shop", "Nope"), 65, "build configuration named 'Nope'"},
        {"workspace without scheme", workspaceWithoutScheme, 64, "must also specify a scheme"},
        {"scheme with target", withScheme(projectRequest(iOSApp, {"iOSApp"}, "Debug"), "iOSApp"), 64, "-target"},
        {"missing workspace", missingWorkspace, 66, "does not exist"},
        {"missing project", projectRequest("/nonexistent/X.xcodeproj", {}, "Debug"), 66, "does not exist"},
    };
    for (const Case &testCase : cases) {
        ProductsFolder products;
        // Runs from "/"; every path in these requests is absolute.
        BuildRun run = runBuild(testCase.request, products, "/");
        EXPECT_EQ(run.output.status, testCase.status) << testCase.label;
        // An error prints nothing to standard output.
        EXPECT_EQ(run.output.standardOutput, "") << testCase.label;
        EXPECT_NE(run.output.standardError.find(testCase.message), std::string::npos)
            << testCase.label << ": " << run.output.standardError;
        // The products folder stays empty: the error comes before anything is written.
        EXPECT_TRUE(fs::is_empty(products.path())) << testCase.label;
    }
}

TEST(XcodebuildBuildErrorTest, StagedProgramAnswersAsTheCheckerCallsIt) {
    const std::string folder = sourceFolder("tests/fixtures/projects/iOSApp");
    ProductsFolder products;
    // The arguments as the checker passes them. Index 3 is the target name, which the second call
    // changes.
    std::vector<std::string> arguments = {"-project", "iOSApp.xcodeproj", "-target",
                                          "iOSApp",   "-configuration",   "Debug"};
    // The products settings go in as NAME=value arguments.
    for (const auto &[name, value] : products.settings()) {
        arguments.push_back(name + "=" + value);
    }
    arguments.insert(arguments.end(), {"-dry-run", "build"});
    // Runs the staged xcodebuild program in a clean environment, so the result does not depend on
    // the test's own environment.
    XATaskResults results = XATask::xa_execute(developerTool("xcodebuild"), arguments, folder, std::nullopt,
                                               [](XATaskSetup &setup) { setup.environment = cleanEnvironment(); });
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    XABuildStepsByTargetKey steps =
        XABuildLogParser::buildStepsByTargetKeyFromLog(standardOutput(results), XABuildLogProjectNames{}, {});
    // Three compiles of iOSApp, one per source.
    EXPECT_EQ(stepsNamed(steps[XABuildLogParser::keyForProjectName("iOSApp", "iOSApp")], "CompileC").size(), 3u);

    // Replaces the target "iOSApp" with a name the project lacks.
    arguments[3] = "Nope";
    results = XATask::xa_execute(developerTool("xcodebuild"), arguments, folder, std::nullopt,
                                 [](XATaskSetup &setup) { setup.environment = cleanEnvironment(); });
    EXPECT_EQ(results.exitStatus, 65);
    EXPECT_EQ(standardError(results),
              "xcodebuild: error: The project 'iOSApp' does not contain a target named 'Nope'.\n");

    // USER decides whose schemes are listed; with tester, Experiments follows the shared Shop.
    Environment environment = cleanEnvironment();
    environment["USER"] = "tester";
    results = XATask::xa_execute(developerTool("xcodebuild"), {"-workspace", "Shop.xcworkspace", "-list"},
                                 xa_stringByDeletingLastPathComponent(workspacePath()), std::nullopt,
                                 [&](XATaskSetup &setup) { setup.environment = environment; });
    EXPECT_EQ(results.exitStatus, 0);
    EXPECT_NE(standardOutput(results).find("        Shop\n        Experiments\n"), std::string::npos)
        << standardOutput(results);
}

// ---- Paths with blanks, per-file flags, dependency cycles and other projects ----

namespace {

// A project "Loop" in a folder whose name holds a blank: targets A and B depend on each other; the aggregate target
// C depends on the target SubLib of the project Sub.xcodeproj beside it. A compiles "View Controller.m" with flags
// of its own and the Objective-C++ file Bridge.mm.
class LoopProjects {
public:
    // Writes both project files into the temporary folder; the source files they name are never
    // written.
    LoopProjects() {
        writeFile(folder() + "/Loop.xcodeproj/project.pbxproj", loopProject());
        writeFile(folder() + "/Sub/Sub.xcodeproj/project.pbxproj", subProject());
    }
    // The folder name holds a blank, so every path in the log must be escaped and split back
    // correctly.
    std::string folder() const { return temporary_.path() + "/My Project"; }

private:
    // A configuration list with a single configuration named Debug, which is also its default.
    static std::string configurations(const std::string &list, const std::string &configuration,
                                      const std::string &settings) {
        return list + " = {isa = XCConfigurationList; buildConfigurations = (" + configuration +
               "); defaultConfigurationName = Debug; };\n" + configuration +
               " = {isa = XCBuildConfiguration; buildSettings = {" + settings + "}; name = Debug; };\n";
    }

    // Wraps the objects in a minimal project file whose root is the given object.
    static std::string project(const std::string &objects, const std::string &root) {
        return "// !$*UTF8*$!\n{\narchiveVersion = 1;\nobjectVersion = 46;\nobjects = {\n" + objects +
               "};\nrootObject = " + root + ";\n}\n";
    }

    // A and B depend on each other; aggregate C depends on SubLib through a proxy into
    // Sub.xcodeproj. After the project file's own unescaping, BF1's flags read -DGREETING="hello
    // world" -DQUOTED=\"x\" -I$(SRCROOT)/Extra, which a shell-style split makes "-DGREETING=hello
    // world", -DQUOTED="x" and "-I<folder>/Extra".
    static std::string loopProject() {
        return project(
            "R0 = {isa = PBXProject; buildConfigurationList = L0; mainGroup = G0; targets = (TA, TB, TC); };\n"
            "G0 = {isa = PBXGroup; children = (F1, F2, FS); sourceTree = \"<group>\"; };\n"
            "F1 = {isa = PBXFileReference; lastKnownFileType = sourcecode.c.objc; path = \"View Controller.m\"; "
            "sourceTree = \"<group>\"; };\n"
            "F2 = {isa = PBXFileReference; lastKnownFileType = sourcecode.cpp.objcpp; path = Bridge.mm; "
            "sourceTree = \"<group>\"; };\n"
            "FS = {isa = PBXFileReference; lastKnownFileType = \"wrapper.pb-project\"; path = Sub/Sub.xcodeproj; "
            "sourceTree = \"<group>\"; };\n"
            "BF1 = {isa = PBXBuildFile; fileRef = F1; settings = {COMPILER_FLAGS = "
            "\"-DGREETING=\\\"hello world\\\" -DQUOTED=\\\\\\\"x\\\\\\\" -I$(SRCROOT)/Extra\"; }; };\n"
            "BF2 = {isa = PBXBuildFile; fileRef = F2; };\n"
            "PA = {isa = PBXSourcesBuildPhase; files = (BF1, BF2); };\n"
            "TA = {isa = PBXNativeTarget; buildConfigurationList = LT; buildPhases = (PA); dependencies = (DAB); "
            "name = A; productType = \"com.apple.product-type.application\"; };\n"
            "TB = {isa = PBXNativeTarget; buildConfigurationList = LT; buildPhases = (); dependencies = (DBA); "
            "name = B; productType = \"com.apple.product-type.application\"; };\n"
            "TC = {isa = PBXAggregateTarget; buildConfigurationList = LT; buildPhases = (); dependencies = (DCS); "
            "name = C; };\n"
            "DAB = {isa = PBXTargetDependency; target = TB; };\n"
            "DBA = {isa = PBXTargetDependency; target = TA; };\n"
            "DCS = {isa = PBXTargetDependency; targetProxy = XP; };\n"
            "XP = {isa = PBXContainerItemProxy; containerPortal = FS; proxyType = 1; remoteGlobalIDString = TS; "
            "remoteInfo = SubLib; };\n" +
                configurations("L0", "C0", "SDKROOT = iphoneos; CLANG_ENABLE_OBJC_ARC = YES;") +
                configurations("LT", "CT", "PRODUCT_NAME = \"$(TARGET_NAME)\";"),
            "R0");
    }

    // A static library target without build phases, which C reaches through the proxy.
    static std::string subProject() {
        return project("S0 = {isa = PBXProject; buildConfigurationList = SL; mainGroup = SG; targets = (TS); };\n"
                       "SG = {isa = PBXGroup; children = (); sourceTree = \"<group>\"; };\n"
                       "TS = {isa = PBXNativeTarget; buildConfigurationList = SL; buildPhases = (); name = SubLib; "
                       "productType = \"com.apple.product-type.library.static\"; };\n" +
                           configurations("SL", "SC", "SDKROOT = iphoneos;"),
                       "S0");
    }

    // Holds both projects. folder() is a path below it.
    TemporaryFolder temporary_;
};

} // namespace

TEST(XcodebuildBuildLogTest, LanguageOfASourceFileFromItsTypeOrElseItsExtension) {
    struct Case {
        std::optional<std::string> fileType;
        std::string fileName;
        std::optional<XASourceLanguage> language;
    };
    // The file type decides before the extension, so a C file typed sourcecode.cpp.cpp is C++.
    // Header and Metal types are no language. Without a type, or with an empty one, the extension
    // decides, and upper-case ".C" means C++.
    const std::vector<Case> cases = {
        {"sourcecode.c.objc", "Player.m", XASourceLanguage::ObjectiveC},
        {"sourcecode.cpp.objcpp", "Bridge.mm", XASourceLanguage::ObjectiveCPlusPlus},
        // The older name of the type that early projects kept.
        {"sourcecode.c.objcpp", "Decoder.mm", XASourceLanguage::ObjectiveCPlusPlus},
        // The type decides over the extension; types that clang does not compile as C are no language.
        {"sourcecode.cpp.cpp", "Table.c", XASourceLanguage::CPlusPlus},
        {"sourcecode.c.h", "Player.h", std::nullopt},
        {"sourcecode.metal", "Shader.metal", std::nullopt},
        {std::nullopt, "Engine.C", XASourceLanguage::CPlusPlus},
        {std::nullopt, "engine.c", XASourceLanguage::C},
        {"", "Reader.mm", XASourceLanguage::ObjectiveCPlusPlus},
        {"text", "notes.txt", std::nullopt},
    };
    for (const Case &testCase : cases) {
        EXPECT_EQ(XASourceLanguageForFile(testCase.fileType, testCase.fileName), testCase.language)
            << testCase.fileType.value_or("(no type)") << " " << testCase.fileName;
    }
}

TEST(XcodebuildBuildLogTest, PathsWithBlanksPerFileFlagsCyclesAndOtherProjects) {
    LoopProjects projects;
    const std::string folder = projects.folder();
    XABuildSettingsRequest request = projectRequest(folder + "/Loop.xcodeproj", {}, "Debug");
    // All targets of Loop, in whatever order the dependencies allow.
    request.allTargets = true;
    ProductsFolder products;
    BuildRun run = runBuild(request, products, folder);
    ASSERT_EQ(run.output.status, 0) << run.output.standardError;
    // The cycle is broken with B first and A second; SubLib of the other project comes before the
    // aggregate C that depends on it.
    EXPECT_EQ(run.banners, (std::vector<std::string>{
                               "=== BUILD TARGET B OF PROJECT Loop WITH CONFIGURATION Debug ===",
                               "=== BUILD TARGET A OF PROJECT Loop WITH CONFIGURATION Debug ===",
                               "=== BUILD TARGET SubLib OF PROJECT Sub WITH CONFIGURATION Debug ===",
                               "=== BUILD AGGREGATE TARGET C OF PROJECT Loop WITH CONFIGURATION Debug ===",
                           }));
    // The cycle is reported on standard error while the build still succeeds.
    EXPECT_NE(run.output.standardError.find("depends on itself"), std::string::npos) << run.output.standardError;

    const std::vector<XABuildStep> &steps = run.stepsOf("Loop", "A");
    const XABuildStep *viewController = stepWithInput(steps, "CompileC", folder + "/View Controller.m");
    ASSERT_TRUE(viewController) << run.output.standardOutput;
    // The folder with its blank is one column of the "cd" command.
    EXPECT_EQ(xa_argumentLineColumns(viewController->commands().front()), (std::vector<std::string>{"cd", folder}));
    const std::vector<std::string> clang = toolLine(*viewController, "clang");
    // The per-file flags come split as a shell splits them, with $(SRCROOT) expanded, right before
    // -MMD.
    EXPECT_TRUE(containsSequence(clang, {"-DGREETING=hello world", "-DQUOTED=\"x\"", "-I" + folder + "/Extra", "-MMD"}))
        << joined(clang);
    EXPECT_TRUE(containsSequence(clang, {"-c", folder + "/View Controller.m"}));
    const XABuildStep *bridge = stepWithInput(steps, "CompileC", folder + "/Bridge.mm");
    ASSERT_TRUE(bridge);
    // The Objective-C++ file compiles as objective-c++ in the step header and on its clang line.
    EXPECT_EQ(bridge->argumentAtIndex(4), "objective-c++");
    EXPECT_TRUE(containsSequence(toolLine(*bridge, "clang"), {"-x", "objective-c++"}));
    const std::vector<const XABuildStep *> touches = stepsNamed(steps, "Touch");
    ASSERT_EQ(touches.size(), 1u);
    // One Touch, on A's bundle in the iOS products folder.
    EXPECT_EQ(touches.front()->inputPath(), products.symroot() + "/Debug-iphoneos/A.app");
}

namespace {

// A framework's project and a viewer's project that builds it, as a crash reporter's tools do: each sets
// EFFECTIVE_PLATFORM_NAME, spelled differently.
class CaseTwinProjects {
public:
    // Writes a framework project that lays out one public header, and a viewer project whose one
    // source imports it and that depends on the framework through a proxy. Each sets
    // EFFECTIVE_PLATFORM_NAME to the spelling given, so its products folder is "Release" followed
    // by that spelling.
    CaseTwinProjects(const std::string &frameworkPlatformName, const std::string &viewerPlatformName) {
        writeFile(folder() + "/Reporter/Reporter.h", "int RPReport(void);\n");
        writeFile(folder() + "/Viewer/main.m",
                  "#import <Reporter/Reporter.h>\nint main(void) { return RPReport(); }\n");
        writeFile(
            folder() + "/Reporter.xcodeproj/project.pbxproj",
            project("R0 = {isa = PBXProject; buildConfigurationList = L0; mainGroup = G0; targets = (TR); };\n"
                    "G0 = {isa = PBXGroup; children = (FH); sourceTree = \"<group>\"; };\n"
                    "FH = {isa = PBXFileReference; lastKnownFileType = sourcecode.c.h; path = Reporter/Reporter.h; "
                    "sourceTree = \"<group>\"; };\n"
                    "BH = {isa = PBXBuildFile; fileRef = FH; settings = {ATTRIBUTES = (Public, ); }; };\n"
                    "PH = {isa = PBXHeadersBuildPhase; files = (BH); };\n"
                    "TR = {isa = PBXNativeTarget; buildConfigurationList = LT; buildPhases = (PH); name = Reporter; "
                    "productType = \"com.apple.product-type.framework\"; };\n" +
                        configurations("L0", "C0", "SDKROOT = macosx;") +
                        configurations("LT", "CT",
                                       "PRODUCT_NAME = Reporter; EFFECTIVE_PLATFORM_NAME = \"" + frameworkPlatformName +
                                           "\";"),
                    "R0"));
        writeFile(
            folder() + "/Viewer.xcodeproj/project.pbxproj",
            project(
                "V0 = {isa = PBXProject; buildConfigurationList = L0; mainGroup = G0; targets = (TV); };\n"
                "G0 = {isa = PBXGroup; children = (FM, FP); sourceTree = \"<group>\"; };\n"
                "FM = {isa = PBXFileReference; lastKnownFileType = sourcecode.c.objc; path = Viewer/main.m; "
                "sourceTree = \"<group>\"; };\n"
                "FP = {isa = PBXFileReference; lastKnownFileType = \"wrapper.pb-project\"; "
                "path = Reporter.xcodeproj; sourceTree = \"<group>\"; };\n"
                "BM = {isa = PBXBuildFile; fileRef = FM; };\n"
                "PS = {isa = PBXSourcesBuildPhase; files = (BM); };\n"
                "TV = {isa = PBXNativeTarget; buildConfigurationList = LT; buildPhases = (PS); "
                "dependencies = (DR); name = Viewer; productType = \"com.apple.product-type.application\"; };\n"
                "DR = {isa = PBXTargetDependency; targetProxy = XP; };\n"
                "XP = {isa = PBXContainerItemProxy; containerPortal = FP; proxyType = 1; "
                "remoteGlobalIDString = TR; remoteInfo = Reporter; };\n" +
                    configurations("L0", "C0", "SDKROOT = macosx;") +
                    configurations("LT", "CT",
                                   "PRODUCT_NAME = Viewer; EFFECTIVE_PLATFORM_NAME = \"" + viewerPlatformName + "\";"),
                "V0"));
    }
    std::string folder() const { return temporary_.path() + "/Tools"; }

private:
    // Like LoopProjects' helper but with one Release configuration, which is the default.
    static std::string configurations(const std::string &list, const std::string &configuration,
                                      const std::string &settings) {
        return list + " = {isa = XCConfigurationList; buildConfigurations = (" + configuration +
               "); defaultConfigurationName = Release; };\n" + configuration +
               " = {isa = XCBuildConfiguration; buildSettings = {" + settings + "}; name = Release; };\n";
    }

    static std::string project(const std::string &objects, const std::string &root) {
        return "// !$*UTF8*$!\n{\narchiveVersion = 1;\nobjectVersion = 46;\nobjects = {\n" + objects +
               "};\nrootObject = " + root + ";\n}\n";
    }

    TemporaryFolder temporary_;
};

} // namespace

// On macOS's file system, which ignores case, "Release-macosx" and "Release-MacOSX" are one folder: the viewer finds
// the framework its dependency built there. The build makes the later spelling a link to the folder the first made.
TEST(XcodebuildBuildProductsTest, ProductsFoldersDifferingOnlyInCaseAreOneFolder) {
    // Both orders of spelling, and a control case where both spellings agree.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"-macosx", "-MacOSX"}, {"-MacOSX", "-macosx"}, {"-macosx", "-macosx"}};
    for (const auto &[frameworkPlatformName, viewerPlatformName] : cases) {
        SCOPED_TRACE(frameworkPlatformName + " " + viewerPlatformName);
        CaseTwinProjects projects(frameworkPlatformName, viewerPlatformName);
        ProductsFolder products;
        BuildRun run = runBuild(projectRequest(projects.folder() + "/Viewer.xcodeproj", {"Viewer"}, "Release"),
                                products, projects.folder());
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        // The products folder named after the viewer's spelling, e.g.
        // ".../Products/Release-MacOSX".
        const std::string viewerProducts = products.symroot() + "/Release" + viewerPlatformName;
        const XABuildStep *main =
            stepWithInput(run.stepsOf("Viewer", "Viewer"), "CompileC", projects.folder() + "/Viewer/main.m");
        ASSERT_TRUE(main) << run.output.standardOutput;
        // The viewer searches its own spelling of the folder for frameworks.
        EXPECT_TRUE(containsSequence(toolLine(*main, "clang"), {"-F" + viewerProducts}))
            << joined(toolLine(*main, "clang"));
        const std::string header = viewerProducts + "/Reporter.framework/Headers/Reporter.h";
        // The framework header must be reachable through the viewer's spelling.
        EXPECT_TRUE(fs::is_regular_file(header)) << header;
        // That folder is a link exactly when the spellings differ; when they are equal it is the
        // one real folder.
        EXPECT_EQ(fs::is_symlink(viewerProducts), frameworkPlatformName != viewerPlatformName);
    }
}

TEST(XcodebuildBuildLogTest, ArgumentsAreEscapedAsTheLogReaderSplitsThem) {
    // Pairs each raw argument with its escaped form in the log. Blanks, quotes and backslashes
    // take a backslash, line breaks take their letter escapes, and the empty argument becomes a
    // pair of quotes so its column is not lost.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"two words", "two\\ words"},
        {"tab\there", "tab\\\there"},
        {"say \"hi\"", "say\\ \\\"hi\\\""},
        {"back\\slash", "back\\\\slash"},
        {"line\nbreak\r", "line\\nbreak\\r"},
        {"byte \xFF, cut \xC3, \xC3\xA9", "byte\\ \\xFF,\\ cut\\ \\xC3,\\ \xC3\xA9"},
        {"", "\"\""},
    };
    for (const auto &[argument, escaped] : cases) {
        EXPECT_EQ(XAEscapedLogArgument(argument), escaped);
        std::string storage;
        // The escaped text is already valid UTF-8, so the validation returns it unchanged.
        EXPECT_EQ(XAValidUTF8(escaped, storage), escaped) << "the log stays UTF-8";
        // Splitting a log line with the escaped argument between two plain words gives back
        // exactly three columns, the middle one the raw argument.
        EXPECT_EQ(xa_buildLogLineColumns("tool " + escaped + " end"),
                  (std::vector<std::string>{"tool", argument, "end"}));
    }
}

TEST(XcodebuildBuildCompilerTest, SettingWordsAreSplitAsAShellSplitsThem) {
    // Blanks and tabs separate words; double or single quotes group them; a backslash escapes the
    // next character. An unterminated quote runs to the end, a trailing backslash is kept, and the
    // empty value gives no word at all, while "" gives one empty word.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"  -DA=1\t-DB=2 ", {"-DA=1", "-DB=2"}},
        {"-DNAME=\"a b\" next", {"-DNAME=a b", "next"}},
        {"-DNAME=\\\"a\\\"", {"-DNAME=\"a\""}},
        {"\"-Dnil=((id\\ _Nullable)0)\" \"C:\\\\\"", {"-Dnil=((id _Nullable)0)", "C:\\"}},
        {"'single quoted' \"\"", {"single quoted", ""}},
        {"\"unterminated text", {"unterminated text"}},
        {"trailing\\", {"trailing\\"}},
        {"", {}},
    };
    for (const auto &[value, words] : cases) {
        EXPECT_EQ(XABuildSettingWords(value), words) << value;
    }
}

TEST(XcodebuildBuildCompilerTest, WarningSettingsBecomeTheirFlagsForTheLanguagesTheyConcern) {
    struct Case {
        std::string setting;
        std::string value;
        XASourceLanguage language;
        std::vector<std::string> flags;
    };
    // Values map to flags: YES gives -W<name>, NO gives -Wno-<name>, YES_ERROR gives
    // -Werror=<name>, and YES_AGGRESSIVE adds a second warning where one exists. Settings of
    // another language, unknown values and settings that are no warnings give nothing.
    const std::vector<Case> cases = {
        {"GCC_WARN_UNUSED_VARIABLE", "YES", XASourceLanguage::C, {"-Wunused-variable"}},
        {"GCC_WARN_UNUSED_VARIABLE", "NO", XASourceLanguage::C, {"-Wno-unused-variable"}},
        {"GCC_WARN_ABOUT_RETURN_TYPE", "YES_ERROR", XASourceLanguage::ObjectiveC, {"-Werror=return-type"}},
        {"GCC_WARN_UNINITIALIZED_AUTOS",
         "YES_AGGRESSIVE",
         XASourceLanguage::C,
         {"-Wuninitialized", "-Wconditional-uninitialized"}},
        {"GCC_WARN_UNINITIALIZED_AUTOS", "NO", XASourceLanguage::C, {"-Wno-uninitialized"}},
        {"CLANG_WARN_OBJC_REPEATED_USE_OF_WEAK",
         "YES_AGGRESSIVE",
         XASourceLanguage::ObjectiveC,
         {"-Warc-repeated-use-of-weak", "-Warc-maybe-repeated-use-of-weak"}},
        {"CLANG_WARN_OBJC_REPEATED_USE_OF_WEAK", "NO", XASourceLanguage::ObjectiveC, {"-Wno-arc-repeated-use-of-weak"}},
        {"CLANG_WARN_IMPLICIT_SIGN_CONVERSION", "NO", XASourceLanguage::C, {"-Wno-sign-conversion"}},
        {"CLANG_WARN_SUSPICIOUS_IMPLICIT_CONVERSION", "YES_ERROR", XASourceLanguage::C, {"-Werror=conversion"}},
        {"CLANG_WARN_SUSPICIOUS_IMPLICIT_CONVERSION", "NO", XASourceLanguage::C, {"-Wno-conversion"}},
        {"GCC_WARN_UNINITIALIZED_AUTOS", "YES", XASourceLanguage::C, {"-Wuninitialized"}},
        {"CLANG_WARN_OBJC_ROOT_CLASS", "YES_ERROR", XASourceLanguage::ObjectiveC, {"-Werror=objc-root-class"}},
        {"CLANG_WARN_OBJC_ROOT_CLASS", "YES", XASourceLanguage::C, {}}, // an Objective-C warning
        {"GCC_WARN_NON_VIRTUAL_DESTRUCTOR", "YES", XASourceLanguage::ObjectiveCPlusPlus, {"-Wnon-virtual-dtor"}},
        {"GCC_WARN_NON_VIRTUAL_DESTRUCTOR", "YES", XASourceLanguage::ObjectiveC, {}},
        {"GCC_WARN_TYPECHECK_CALLS_TO_PRINTF", "NO", XASourceLanguage::C, {"-Wno-format"}},
        {"GCC_WARN_TYPECHECK_CALLS_TO_PRINTF", "YES", XASourceLanguage::C, {}},
        {"GCC_WARN_INHIBIT_ALL_WARNINGS", "YES", XASourceLanguage::C, {"-w"}},
        {"GCC_WARN_INHIBIT_ALL_WARNINGS", "NO", XASourceLanguage::C, {}},
        {"CLANG_WARN_UNGUARDED_AVAILABILITY",
         "YES_AGGRESSIVE",
         XASourceLanguage::ObjectiveC,
         {"-Wunguarded-availability"}},
        {"GCC_WARN_UNUSED_VARIABLE", "maybe", XASourceLanguage::C, {}},
        {"OTHER_CFLAGS", "YES", XASourceLanguage::C, {}},
    };
    for (const Case &testCase : cases) {
        EXPECT_EQ(XAWarningFlagsForSetting(testCase.setting, testCase.value, testCase.language), testCase.flags)
            << testCase.setting << " = " << testCase.value;
    }
}

// A warning group's flag comes before the flags of the warnings in it, as on Xcode's lines: a warning the project
// switched off stays off though its group is on (or an error), and one switched on stays on though its group is off;
// the group's warnings that Xcode leaves off by default stay off too.
TEST(XcodebuildBuildCompilerTest, AWarningGroupsFlagComesBeforeThoseOfItsWarnings) {
    // Each case pairs settings with the -W flags expected in order. The group's flag comes first,
    // followed by its member warnings, on or off.
    const std::vector<std::pair<std::map<std::string, std::string>, std::vector<std::string>>> cases = {
        {{{"CLANG_WARN_SUSPICIOUS_IMPLICIT_CONVERSION", "YES_ERROR"}, {"CLANG_WARN_IMPLICIT_SIGN_CONVERSION", "NO"}},
         {"-Werror=conversion", "-Wno-float-conversion", "-Wno-shorten-64-to-32", "-Wno-sign-conversion"}},
        // Where the group is on, the warnings of it that the project leaves at Xcode's default (off) are switched off
        // after it as Xcode's line does (Monal's share extension sets only the group, as an error, with -Werror).
        {{{"CLANG_WARN_SUSPICIOUS_IMPLICIT_CONVERSION", "YES_ERROR"}, {"CLANG_WARN_FLOAT_CONVERSION", "YES"}},
         {"-Werror=conversion", "-Wfloat-conversion", "-Wno-shorten-64-to-32", "-Wno-sign-conversion"}},
        {{{"CLANG_WARN_SUSPICIOUS_IMPLICIT_CONVERSION", "YES"}, {"GCC_WARN_64_TO_32_BIT_CONVERSION", "YES"}},
         {"-Wconversion", "-Wno-float-conversion", "-Wshorten-64-to-32", "-Wno-sign-conversion"}},
        {{{"CLANG_WARN_SUSPICIOUS_IMPLICIT_CONVERSION", "NO"},
          {"CLANG_WARN_BOOL_CONVERSION", "YES"},
          {"CLANG_WARN_INT_CONVERSION", "YES"},
          {"GCC_WARN_64_TO_32_BIT_CONVERSION", "YES"}},
         {"-Wno-conversion", "-Wint-conversion", "-Wbool-conversion", "-Wshorten-64-to-32"}},
    };
    for (const auto &[settings, order] : cases) {
        // Compiler arguments computed from the settings map alone, without a project.
        XAClangArguments arguments(settings);
        const std::vector<std::string> &line = arguments.languageArguments(XASourceLanguage::ObjectiveC, false);
        std::vector<std::string> warnings;
        // Keeps the -W arguments in line order, since the order is what the cases check.
        std::copy_if(line.begin(), line.end(), std::back_inserter(warnings),
                     [](const std::string &argument) { return argument.starts_with("-W"); });
        EXPECT_EQ(warnings, order) << joined(line);
    }
}

TEST(XcodebuildBuildCompilerTest, AnEmptyDeploymentTargetBuildsForTheSDKsVersion) {
    // An OS with a version keeps it; a bare "macos" takes the SDK version, so SDK_VERSION 15.0
    // gives "arm64-apple-macos15.0".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"macos10.13", "arm64-apple-macos10.13"}, {"macos", "arm64-apple-macos15.0"}, // MACOSX_DEPLOYMENT_TARGET = ""
    };
    for (const auto &[tripleOSVersion, triple] : cases) {
        const std::map<std::string, std::string> settings = {{"CURRENT_ARCH", "arm64"},
                                                             {"LLVM_TARGET_TRIPLE_VENDOR", "apple"},
                                                             {"LLVM_TARGET_TRIPLE_OS_VERSION", tripleOSVersion},
                                                             {"SDK_VERSION", "15.0"}};
        XAClangArguments arguments(settings);
        const std::vector<std::string> &line = arguments.languageArguments(XASourceLanguage::ObjectiveC, false);
        EXPECT_TRUE(containsSequence(line, {"-target", triple})) << joined(line);
    }
}

TEST(XcodebuildBuildCompilerTest, StrictMessageSendingDeclaresTheDispatchFunctionsWithoutPrototypes) {
    // YES adds the definition; NO and an absent setting leave it out.
    const std::vector<std::pair<std::string, bool>> cases = {{"YES", true}, {"NO", false}, {"", false}};
    for (const auto &[strict, defined] : cases) {
        SCOPED_TRACE(strict);
        // The preprocessor definition anchors the check: the strict-dispatch definition must
        // follow -DDEBUG=1 directly.
        std::map<std::string, std::string> settings = {{"GCC_PREPROCESSOR_DEFINITIONS", "DEBUG=1"}};
        if (!strict.empty()) {
            settings["ENABLE_STRICT_OBJC_MSGSEND"] = strict;
        }
        XAClangArguments arguments(settings);
        const std::vector<std::string> &line = arguments.languageArguments(XASourceLanguage::ObjectiveC, false);
        EXPECT_EQ(containsSequence(line, {"-DDEBUG=1", "-DOBJC_OLD_DISPATCH_PROTOTYPES=0"}), defined) << joined(line);
    }
}

TEST(XcodebuildBuildCompilerTest, SearchPathsIntoTheSystemsFoldersNameTheSDKs) {
    const std::string sdk = "/Dev/Platforms/MacOSX.platform/Developer/SDKs/MacOSX.sdk";
    // Paths into the system's folders (/usr/include, /usr/lib, /System/Library) are rewritten into
    // the SDK; a path already in the SDK is kept. /usr/local, a prefix that is only similar
    // (/usr/includes), home folders and relative paths are left alone.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/usr/include/libxml2", "-I" + sdk + "/usr/include/libxml2"},
        {"/usr/include", "-I" + sdk + "/usr/include"},
        {"/usr/lib/swift", "-I" + sdk + "/usr/lib/swift"},
        {"/System/Library/Frameworks", "-I" + sdk + "/System/Library/Frameworks"},
        {sdk + "/usr/include/libxml2", "-I" + sdk + "/usr/include/libxml2"}, // $(SDKROOT)/usr/include/libxml2
        {"/usr/local/include", "-I/usr/local/include"},                      // not the SDK's
        {"/usr/includes", "-I/usr/includes"},
        {"/Users/me/Project/include", "-I/Users/me/Project/include"},
        {"vendor/usr/include", "-Ivendor/usr/include"},
    };
    for (const auto &[path, option] : cases) {
        const std::map<std::string, std::string> settings = {{"SDKROOT", sdk}, {"HEADER_SEARCH_PATHS", path}};
        XAClangArguments arguments(settings);
        const std::vector<std::string> &line = arguments.languageArguments(XASourceLanguage::ObjectiveC, false);
        // Exactly once, so an SDK path is not added twice either.
        EXPECT_EQ(std::count(line.begin(), line.end(), option), 1) << path << ": " << joined(line);
    }
}

// A recursive search path lists the folder, then the folders below it level by level, each level in the order of a
// Mac's case-insensitive file system: a header that both Source/iOS and Source/Mac hold is found in Source/iOS, as
// Xcode finds it. Folders Xcode leaves out of recursive search paths (localizations, hidden ones) stay out.
TEST(XcodebuildBuildCompilerTest, RecursiveSearchPathsListFoldersAsTheMacDoes) {
    TemporaryFolder folder;
    // Source/iOS and Source/Mac share a level, and a localisation folder and a hidden folder must
    // be left out.
    for (const char *below : {"Source/Mac", "Source/iOS/Framework", "Source/Mac/en.lproj", "Resources", ".git"}) {
        fs::create_directories(folder.path() + "/framework/" + below);
    }
    const std::map<std::string, std::string> settings = {{"HEADER_SEARCH_PATHS", folder.path() + "/framework/**"}};
    XAClangArguments arguments(settings);
    const std::vector<std::string> &line = arguments.languageArguments(XASourceLanguage::ObjectiveC, false);
    std::vector<std::string> searched;
    for (const std::string &argument : line) {
        // Strips "-I" and the temporary folder, leaving paths like "/framework/Source".
        if (argument.starts_with("-I" + folder.path())) {
            searched.push_back(argument.substr(2 + folder.path().size()));
        }
    }
    // Level by level: the folder, then Resources and Source, then iOS before Mac (case-insensitive
    // order), then iOS/Framework. en.lproj and .git are absent.
    const std::vector<std::string> expected = {"/framework",
                                               "/framework/Resources",
                                               "/framework/Source",
                                               "/framework/Source/iOS",
                                               "/framework/Source/Mac",
                                               "/framework/Source/iOS/Framework"};
    EXPECT_EQ(searched, expected) << joined(line);
}

TEST(XcodebuildBuildCompilerTest, WeakReferencesWithoutARCAreForObjectiveCFilesOnly) {
    // -fobjc-weak goes on Objective-C lines only, once, and only when the setting is YES.
    const std::map<std::string, std::string> settings = {{"CLANG_ENABLE_OBJC_WEAK", "YES"}};
    XAClangArguments arguments(settings);
    const std::vector<std::string> &objectiveC = arguments.languageArguments(XASourceLanguage::ObjectiveC, false);
    EXPECT_EQ(std::count(objectiveC.begin(), objectiveC.end(), "-fobjc-weak"), 1) << joined(objectiveC);
    const std::vector<std::string> &c = arguments.languageArguments(XASourceLanguage::C, false);
    EXPECT_EQ(std::count(c.begin(), c.end(), "-fobjc-weak"), 0) << joined(c);
    const std::map<std::string, std::string> off = {{"CLANG_ENABLE_OBJC_WEAK", "NO"}};
    XAClangArguments withoutWeak(off);
    const std::vector<std::string> &plain = withoutWeak.languageArguments(XASourceLanguage::ObjectiveC, false);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), "-fobjc-weak"), 0) << joined(plain);
}

TEST(XcodebuildBuildArgumentsTest, ReadsTheBuildRequestOfTheChecker) {
    // The checker's build arguments. The scheme name keeps its blank, NAME=value pairs become
    // command-line settings in order, and -dry-run sets dryRun.
    XAXcodebuildRequest request =
        XAParseXcodebuildArguments({"-workspace", "Shop.xcworkspace", "-scheme", "Shop App", "-configuration", "Debug",
                                    "CODE_SIGNING_ALLOWED=NO", "SYMROOT=/tmp/s p", "-dry-run", "build"});
    ASSERT_EQ(request.kind, XAXcodebuildRequestKind::Build);
    const XABuildSettingsRequest &settings = request.buildSettings;
    EXPECT_EQ(settings.workspacePath, "Shop.xcworkspace");
    EXPECT_EQ(settings.schemeName, "Shop App");
    EXPECT_EQ(settings.configuration, "Debug");
    EXPECT_TRUE(settings.dryRun);
    EXPECT_EQ(settings.commandLineSettings, (std::vector<std::pair<std::string, std::string>>{
                                                {"CODE_SIGNING_ALLOWED", "NO"}, {"SYMROOT", "/tmp/s p"}}));

    // Without -dry-run, the request is a full build.
    request = XAParseXcodebuildArguments({"-project", "App.xcodeproj", "-target", "App", "build"});
    EXPECT_EQ(request.kind, XAXcodebuildRequestKind::Build);
    EXPECT_FALSE(request.buildSettings.dryRun);
    // -list makes a list request instead of a build.
    EXPECT_EQ(XAParseXcodebuildArguments({"-workspace", "Shop.xcworkspace", "-list"}).kind,
              XAXcodebuildRequestKind::List);
}

// ---- Inputs a build would write, and broken build files ----

namespace {

// The fixture "unbuilt-inputs": its App target compiles a file a generator would write (Generated/Tables.c) with a
// prefix header that its "Write prefix header" script phase would write from a template that is missing too, copies a
// missing image, has a Swift file, and holds a Sources build file without a file reference and a Resources build file
// whose reference the project does not hold.
struct UnbuiltInputsRun {
    // The staged program's exit status and its standard output and error.
    XATaskResults results;
    XABuildStepsByTargetKey steps;
    // The fixture's folder in the source tree, from which the missing inputs' expected paths are
    // built.
    std::string folder;

    // Uses operator[], which inserts an empty list when the log has no App steps, so callers see
    // no steps rather than an error.
    const std::vector<XABuildStep> &appSteps() {
        return steps[XABuildLogParser::keyForProjectName("UnbuiltInputs", "App")];
    }
};

// Runs the staged xcodebuild directly, in a clean environment and with the products settings, and
// parses its standard output.
UnbuiltInputsRun runUnbuiltInputs(const ProductsFolder &products, bool dryRun) {
    UnbuiltInputsRun run;
    run.folder = sourceFolder("tests/fixtures/projects/unbuilt-inputs");
    std::vector<std::string> arguments = {"-project", "UnbuiltInputs.xcodeproj", "-target",
                                          "App",      "-configuration",          "Debug"};
    for (const auto &[name, value] : products.settings()) {
        arguments.push_back(name + "=" + value);
    }
    if (dryRun) {
        arguments.push_back("-dry-run");
    }
    arguments.push_back("build");
    run.results = XATask::xa_execute(developerTool("xcodebuild"), arguments, run.folder, std::nullopt,
                                     [](XATaskSetup &setup) { setup.environment = cleanEnvironment(); });
    run.steps =
        XABuildLogParser::buildStepsByTargetKeyFromLog(standardOutput(run.results), XABuildLogProjectNames{}, {});
    return run;
}

// Splits standard error into lines without their line breaks, so whole warnings can be compared
// and counted.
std::vector<std::string> stderrLines(const XATaskResults &results) {
    std::vector<std::string> lines;
    std::istringstream stream(standardError(results));
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(XcodebuildUnbuiltInputsTest, DryRunPrintsEveryStepAndWarnsOfWhatIsMissing) {
    ProductsFolder products;
    UnbuiltInputsRun run = runUnbuiltInputs(products, true);
    // Missing inputs do not fail a dry run.
    ASSERT_EQ(run.results.exitStatus, 0) << standardError(run.results);
    EXPECT_TRUE(standardOutput(run.results).ends_with("** BUILD SUCCEEDED **\n\n"));

    // The generated source is compiled all the same; the prefix header that the script phase would write is not
    // precompiled but included as it is, so that each compilation reports it missing.
    const std::string generated = run.folder + "/Generated/Tables.c";
    // The prefix header that the script phase would write.
    const std::string prefix = run.folder + "/App/App-Prefix.pch";
    ASSERT_NE(stepWithInput(run.appSteps(), "CompileC", generated), nullptr);
    const XABuildStep *main = stepWithInput(run.appSteps(), "CompileC", run.folder + "/App/main.m");
    ASSERT_NE(main, nullptr);
    // The prefix header is included by its own path, since it is not precompiled.
    EXPECT_TRUE(containsSequence(toolLine(*main, "clang"), {"-include", prefix})) << joined(toolLine(*main, "clang"));
    EXPECT_TRUE(stepsNamed(run.appSteps(), "ProcessPCH").empty());
    const std::vector<const XABuildStep *> copies = stepsNamed(run.appSteps(), "CpResource");
    ASSERT_EQ(copies.size(), 1u);
    // The copy names the missing image by its path relative to the project folder.
    EXPECT_EQ(copies.front()->arguments().front(), "App/Missing.png");
    // The script phase is logged once but not run.
    EXPECT_EQ(stepsNamed(run.appSteps(), "PhaseScriptExecution").size(), 1u);

    // Each missing input once, in the real tool's words; nothing about the script's own output; the broken build
    // files as warnings of the project model.
    const std::vector<std::string> lines = stderrLines(run.results);
    // The generated source, the missing image and the script's missing template are each warned
    // about once, in xcodebuild's words.
    for (const std::string &missing :
         {generated, run.folder + "/App/Missing.png", run.folder + "/Scripts/prefix-template.h"}) {
        EXPECT_EQ(std::count(lines.begin(), lines.end(),
                             "xcodebuild: warning: Build input file cannot be found: '" + missing + "'"),
                  1)
            << missing << "\n"
            << standardError(run.results);
    }
    // The prefix header is the script's output and is never reported as missing.
    EXPECT_EQ(standardError(run.results).find(prefix), std::string::npos) << standardError(run.results);
    // The build file without a reference is reported by its ID.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "xcodebuild: warning: Missing fileRef for build file ID 1B0000000000000000000004"),
              lines.end())
        << standardError(run.results);
    // The Resources build file's reference, which the project does not hold, is named too.
    EXPECT_NE(standardError(run.results).find("1E0000000000000000000063"), std::string::npos);
    // Standard error holds warnings only.
    for (const std::string &line : lines) {
        EXPECT_TRUE(line.starts_with("xcodebuild: warning: ")) << line;
    }
}

TEST(XcodebuildUnbuiltInputsTest, FullBuildLaysOutWhatExistsAndLeavesOutWhatIsMissing) {
    ProductsFolder products;
    UnbuiltInputsRun run = runUnbuiltInputs(products, false);
    ASSERT_EQ(run.results.exitStatus, 0) << standardError(run.results);
    EXPECT_TRUE(standardOutput(run.results).ends_with("** BUILD SUCCEEDED **\n\n"));
    // App is a macOS bundle, so resources lie in Contents/Resources.
    const std::string resources = products.symroot() + "/Debug/App.app/Contents/Resources";
    EXPECT_TRUE(fs::is_regular_file(products.symroot() + "/Debug/App.app/Contents/Info.plist"));
    // The missing image is left out of the bundle.
    EXPECT_FALSE(fs::exists(resources + "/Missing.png"));
    // Nothing on standard error mentions an error.
    EXPECT_EQ(standardError(run.results).find("error"), std::string::npos) << standardError(run.results);
}

TEST(XcodebuildUnbuiltInputsTest, ATargetsXcconfigNamingASettingExtendsTheProjectLevel) {
    ProductsFolder products;
    const std::string folder = sourceFolder("tests/fixtures/projects/unbuilt-inputs");
    BuildRun run = runBuild(projectRequest(folder + "/UnbuiltInputs.xcodeproj", {"Kit"}, "Debug"), products, folder);
    ASSERT_EQ(run.output.status, 0) << run.output.standardError;
    const XABuildStep *kit = stepWithInput(run.stepsOf("UnbuiltInputs", "Kit"), "CompileC", folder + "/Kit/Kit.m");
    ASSERT_NE(kit, nullptr);
    // The project-level definition comes first, followed directly by the one the target's xcconfig
    // adds.
    EXPECT_TRUE(containsSequence(toolLine(*kit, "clang"), {"-DPROJECT_LEVEL=1", "-DKIT_XCCONFIG=1"}))
        << joined(toolLine(*kit, "clang"));
}

// ---- The Objective-C interface of Swift code ----

namespace {

// An empty string when the file cannot be read.
std::string fileText(const std::string &path) { return XAContentsOfFile(path, nullptr).value_or(""); }

// The path of the first entry with that name, in the walk's order, or an empty string. The
// error_code form means a missing folder gives "" rather than an exception.
std::string foundBelow(const std::string &folder, const std::string &name) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().filename() == name) {
            return entry->path().string();
        }
    }
    return "";
}

} // namespace

// Swift's compiler writes the Objective-C interface of a target's Swift code before anything of the target compiles:
// the app's App-Swift.h among its derived sources (with its internal declarations, since the app has a bridging
// header in its debug configuration), and the framework's Kit-Swift.h (public declarations only) into its public
// headers too, named by its module map's Swift submodule. Dry runs write them as well. The app's Objective-C file that
// imports the framework's module and the app's interface then parses. Without a bridging header (the release
// configuration) the app's interface shows its public declarations only.
TEST(XcodebuildBuildLogTest, SwiftCodeGetsItsObjectiveCInterfaceBeforeTheObjectiveCFilesCompile) {
    const std::string folder = sourceFolder("tests/fixtures/projects/SwiftMixApp");
    // A dry run and a full build must both write the interfaces.
    for (const bool dryRun : {true, false}) {
        SCOPED_TRACE(dryRun ? "dry run" : "full build");
        ProductsFolder products;
        BuildRun run =
            runBuild(projectRequest(folder + "/SwiftMixApp.xcodeproj", {"App"}, "Debug", dryRun), products, folder);
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        // For both targets the Swift compilation comes before the first C compilation.
        for (const char *target : {"Kit", "App"}) {
            const std::vector<XABuildStep> &steps = run.stepsOf("SwiftMixApp", target);
            const std::vector<const XABuildStep *> swift = stepsNamed(steps, "CompileSwiftSources");
            const std::vector<const XABuildStep *> compiles = stepsNamed(steps, "CompileC");
            ASSERT_EQ(swift.size(), 1u) << target;
            ASSERT_FALSE(compiles.empty()) << target;
            EXPECT_LT(indexOf(steps, swift.front()), indexOf(steps, compiles.front())) << target;
        }
        const std::string framework = products.symroot() + "/Debug-iphoneos/Kit.framework";
        // The framework's interface is laid out in its public Headers.
        const std::string kitInterface = fileText(framework + "/Headers/Kit-Swift.h");
        EXPECT_NE(kitInterface.find("@interface Greeter : NSObject"), std::string::npos) << kitInterface;
        EXPECT_NE(kitInterface.find("- (NSString * _Nonnull)greetWithName:(NSString * _Nonnull)name"),
                  std::string::npos)
            << kitInterface;
        // Internal declarations stay out of the framework's interface.
        EXPECT_EQ(kitInterface.find("internalHelper"), std::string::npos) << kitInterface;
        // The module map gains a Swift submodule that names the interface header.
        EXPECT_EQ(fileText(framework + "/Modules/module.modulemap"),
                  "framework module Kit {\n  umbrella header \"Kit.h\"\n\n  export *\n  module * { export * }\n}\n"
                  "\nmodule Kit.Swift {\n  header \"Kit-Swift.h\"\n  requires objc\n}\n");

        // The app's interface is found anywhere below OBJROOT and must be in the app's
        // DerivedSources.
        const std::string appInterface = foundBelow(products.objroot(), "App-Swift.h");
        ASSERT_TRUE(appInterface.ends_with("/App.build/DerivedSources/App-Swift.h")) << appInterface;
        EXPECT_NE(fileText(appInterface).find("@interface Note : NSObject"), std::string::npos);
        // Parses the app's Objective-C file with the interface's folder and the products folder as
        // search paths.
        XASDKStandIn::ParseSettings settings{
            "iPhoneOS",
            "arm64-apple-ios12.0",
            "objective-c",
            true,
            true,
            {"-I" + xa_stringByDeletingLastPathComponent(appInterface), "-F" + products.symroot() + "/Debug-iphoneos"}};
        XASDKStandIn::ParsedUnit unit(folder + "/App/NoteViewer.m", settings);
        EXPECT_EQ(unit.problems(), std::vector<std::string>{});
    }
    // A release dry run: the app has no bridging header in this configuration.
    ProductsFolder products;
    BuildRun run =
        runBuild(projectRequest(folder + "/SwiftMixApp.xcodeproj", {"App"}, "Release", true), products, folder);
    ASSERT_EQ(run.output.status, 0) << run.output.standardError;
    const std::string appInterface = fileText(foundBelow(products.objroot(), "App-Swift.h"));
    // The interface exists, since its text names itself, but it declares no Note.
    EXPECT_NE(appInterface.find("App-Swift.h"), std::string::npos) << appInterface;
    EXPECT_EQ(appInterface.find("Note"), std::string::npos) << appInterface;
}

// ---- Confinement of what a build writes ----

namespace {

// Every entry below a folder with what it holds (a file's text, a link's target), to see that nothing changed.
std::map<std::string, std::string> folderContents(const std::string &folder) {
    // Records each entry by path: a link by its target (the walk does not follow directory links),
    // a regular file by its text, anything else as a folder. Two snapshots are then equal only if
    // nothing changed.
    std::map<std::string, std::string> contents;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        if (entry.is_symlink()) {
            contents[path] = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            contents[path] = XAContentsOfFile(path, nullptr).value_or("(unreadable)");
        } else {
            contents[path] = "(folder)";
        }
    }
    return contents;
}

// The framework project of the fixtures, copied into a temporary folder and edited there.
class HostileFrameworkProject {
public:
    // Copies the fixture and writes two files into a folder beside it, whose contents the tests
    // compare before and after a build.
    HostileFrameworkProject() {
        fs::copy(sourceFolder("tests/fixtures/projects/FrameworkApp"), folder(), fs::copy_options::recursive);
        writeFile(outside() + "/victim/.bashrc", "the user's own file\n");
        writeFile(outside() + "/victim/notes.txt", "kept\n");
    }
    // The project copy and the outside folder are siblings in one temporary folder.
    std::string folder() const { return folder_.path() + "/Project"; }
    std::string outside() const { return folder_.path() + "/Outside"; }
    std::string xcodeproj() const { return folder() + "/FrameworkApp.xcodeproj"; }
    // Edits the copy's project.pbxproj; a missing text fails through editFile's ASSERT.
    void edit(const std::vector<std::pair<std::string, std::string>> &edits) const {
        editFile(xcodeproj() + "/project.pbxproj", edits);
    }

private:
    TemporaryFolder folder_;
};

} // namespace

// A public "header" that is a folder outside the project is laid out as a link to it; a private headers folder inside
// that link would then lay out the private headers in the folder outside, replacing a file there. Every write, link and
// removal resolves the links on its way first: what lies outside the build's folders is left alone, and the build
// goes on with a warning.
TEST(XcodebuildBuildProductsTest, HeadersAreNeverLaidOutThroughALinkToAFolderOutside) {
    for (const bool dryRun : {true, false}) {
        SCOPED_TRACE(dryRun ? "dry run" : "full build");
        HostileFrameworkProject project;
        // The project's own .bashrc, which becomes the private header below.
        writeFile(project.folder() + "/Kit/.bashrc", "echo the project's code runs\n");
        // The public header KitWidget.h becomes the outside victim folder, by absolute path. The
        // private header becomes the project's .bashrc, and the private headers folder is put
        // inside the public headers' victim entry.
        project.edit({{"path = KitWidget.h;\n\t\t\tsourceTree = \"<group>\";",
                       "path = \"" + project.outside() + "/victim\";\n\t\t\tsourceTree = \"<absolute>\";"},
                      {"path = KitInternal.h;", "path = .bashrc;"},
                      {"DEFINES_MODULE = YES;", "DEFINES_MODULE = YES;\n\t\t\t\tPRIVATE_HEADERS_FOLDER_PATH = "
                                                "\"$(PUBLIC_HEADERS_FOLDER_PATH)/victim\";"}});
        // A snapshot of the outside folder before the build.
        const std::map<std::string, std::string> before = folderContents(project.outside());
        ProductsFolder products;
        BuildRun run =
            runBuild(projectRequest(project.xcodeproj(), {"App"}, "Debug", dryRun), products, project.folder());
        // Nothing outside changed: no file, text or link.
        EXPECT_EQ(folderContents(project.outside()), before);
        // symlink_status does not follow links, so this checks that .bashrc is still a real file,
        // not a link laid out in its place.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(project.outside() + "/victim/.bashrc")));
        // The build warns that a write was refused.
        EXPECT_NE(run.output.standardError.find("outside the build's products and intermediates folders"),
                  std::string::npos)
            << run.output.standardError;
        const std::string framework = products.symroot() + "/Debug-iphoneos/Kit.framework";
        // The ordinary public header is still laid out.
        EXPECT_TRUE(fs::is_symlink(framework + "/Headers/Kit.h"));
    }
}

// Names of targets and build configurations are the project's own text: "../../x", "/x" or "-rf". The folders the
// build names after them stay below its roots, named so that different names stay different, and ordinary names keep
// their folders.
TEST(XcodebuildBuildProductsTest, TargetAndConfigurationNamesCannotLeaveTheBuildsFolders) {
    struct Case {
        std::string target;
        std::string configuration;
        std::string productsFolder; // relative to SYMROOT
    };
    // Every "/" in a name becomes "%2F". A name ".." becomes "%2E.", so the framework named ".."
    // is "%2E." plus ".framework". An ordinary name keeps its usual folder.
    const std::vector<Case> cases = {
        {"../../../../Outside/escape_target", "Debug",
         "Debug-iphoneos/..%2F..%2F..%2F..%2FOutside%2Fescape_target.framework"},
        {"Kit", "/../../../../Outside/x", "%2F..%2F..%2F..%2F..%2FOutside%2Fx-iphoneos/Kit.framework"},
        {"..", "..", "%2E.-iphoneos/%2E..framework"},
        {"Kit", "Debug", "Debug-iphoneos/Kit.framework"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.target + " " + testCase.configuration);
        HostileFrameworkProject project;
        std::vector<std::pair<std::string, std::string>> edits;
        // Renames the Debug configuration at each of the three levels.
        for (int level = 0; level < 3; ++level) { // the framework's, the app's and the project's
            edits.push_back({"name = Debug;", "name = \"" + testCase.configuration + "\";"});
        }
        // Renames Kit only when the case gives another target name.
        if (testCase.target != "Kit") {
            edits.push_back({"name = Kit;", "name = \"" + testCase.target + "\";"});
        }
        project.edit(edits);
        const std::map<std::string, std::string> before = folderContents(project.outside());
        ProductsFolder products;
        // A full build, which creates folders on disk.
        BuildRun run = runBuild(projectRequest(project.xcodeproj(), {testCase.target}, testCase.configuration, false),
                                products, project.folder());
        ASSERT_EQ(run.output.status, 0) << run.output.standardError;
        EXPECT_EQ(folderContents(project.outside()), before);
        // The temporary folder holds only Project and Outside afterwards, so no folder was made
        // beside them.
        for (const auto &entry : fs::directory_iterator(fs::path(project.outside()).parent_path())) {
            EXPECT_TRUE(entry.path().filename() == "Project" || entry.path().filename() == "Outside") << entry.path();
        }
        // The products folder exists under the encoded name.
        EXPECT_TRUE(fs::is_directory(products.symroot() + "/" + testCase.productsFolder)) << run.output.standardOutput;
    }
}

// The project's flags may name where the compiler writes (a modules cache behind -Xclang): the SDK completion's parses
// of the target's compile lines build their modules in the build's own folders only.
TEST(XcodebuildBuildProductsTest, TheSDKCompletionWritesNoModulesWhereTheProjectsFlagsSay) {
    HostileFrameworkProject project;
    const std::string outside = project.outside() + "/ModuleCache";
    // Asks for a module cache outside through OTHER_CFLAGS, in both the two-argument and the "="
    // form of -Xclang.
    project.edit({{"CLANG_ENABLE_MODULES = YES;",
                   "CLANG_ENABLE_MODULES = YES;\n\t\t\t\tOTHER_CFLAGS = \"-Xclang -fmodules-cache-path=" + outside +
                       " -Xclang=-fmodules-cache-path=" + outside + "2\";"}});
    ProductsFolder products;
    BuildRun run = runBuild(projectRequest(project.xcodeproj(), {"App"}, "Debug"), products, project.folder());
    ASSERT_EQ(run.output.status, 0) << run.output.standardError;
    const std::vector<XABuildStep> &steps = run.stepsOf("FrameworkApp", "App");
    const XABuildStep *main = stepWithInput(steps, "CompileC", project.folder() + "/App/main.m");
    ASSERT_TRUE(main);
    // The log shows the flags as the project wrote them.
    EXPECT_TRUE(containsSequence(toolLine(*main, "clang"), {"-Xclang", "-fmodules-cache-path=" + outside}))
        << "the log shows the project's flags as they are";
    // OBJROOT exists, which shows that the SDK completion ran.
    ASSERT_TRUE(fs::exists(products.objroot())) << "the SDK completion ran";
    // Neither cache folder was created outside.
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists(outside + "2"));
}
