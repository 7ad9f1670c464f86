// The Objective-C interface of Swift code against the check of its target: a generated app of 800 Swift files (each a
// class descending from NSObject with @objc members, a protocol and an enumeration) and 200 Objective-C files that
// import App-Swift.h and use those classes.
//
// BM_SwiftInterfaceShareOfCheck: each round takes the processor time (user and system, of all threads and of the
// stand-in tools the check runs) of the generation of the interface from the 800 files as the xcodebuild stand-in
// makes it, and of a cold check of the target (the build-log cache cleared, so that the build generates the interface
// again); "share" is the median over the rounds of the generation's time over the check's (at most 0.05 is the aim).
// After each cold check a second check of the unchanged project follows: "regenerated" counts the second checks after
// which the interface was written again (0 is the aim: the cached build log serves them).
//
// Counters: "swift_files", "objc_files", "generate_ms", "check_ms" (medians, processor time), "share", "regenerated".

#include "XABenchmarkEnvironment.h"

#include "codemodel/XAProjectBuildLogCache.h"
#include "engine/XACheckingOperation.h"
#include "platform/devtools/xcodebuild/XASwiftInterfaceGeneration.h"
#include "project/XAProject.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/resource.h>

namespace {

constexpr int kSwiftFiles = 800;
constexpr int kObjectiveCFiles = 200;

std::string swiftText(int index) {
    const std::string n = std::to_string(index);
    return "import Foundation\nimport UIKit\n\n@objc protocol XAFeed" + n +
           "Delegate: NSObjectProtocol {\n    func feedDidUpdate(_ feed: XAFeed" + n +
           ")\n    @objc optional func feed(_ feed: XAFeed" + n + ", didFail error: Error)\n}\n\n@objc enum XAFeed" +
           n + "State: Int {\n    case idle, loading, failed = 9\n}\n\nclass XAFeed" + n +
           ": NSObject {\n    @objc var title: String = \"\"\n    @objc var items: [String] = []\n"
           "    @objc weak var delegate: XAFeed" +
           n + "Delegate?\n    @objc var state: XAFeed" + n +
           "State = .idle\n    private var cache: [String: Int] = [:]\n\n"
           "    @objc func load(url: URL, completion: @escaping (Bool, Error?) -> Void) {\n"
           "        let task = URLSession.shared.dataTask(with: url) { data, _, error in\n"
           "            completion(data != nil, error)\n        }\n        task.resume()\n    }\n\n"
           "    @objc func item(at index: Int) -> String? {\n"
           "        return index < items.count ? items[index] : nil\n    }\n\n"
           "    func swiftOnly() -> (Int, Int) { (1, 2) }\n}\n\nextension XAFeed" +
           n + " {\n    @objc func reset() { items.removeAll() }\n}\n";
}

std::string objectiveCText(int index) {
    const std::string n = std::to_string(index % kSwiftFiles);
    return "#import <UIKit/UIKit.h>\n#import \"App-Swift.h\"\n\n@interface XAFeedUser" + std::to_string(index) +
           " : NSObject\n@end\n\n@implementation XAFeedUser" + std::to_string(index) + "\n- (void)refresh:(XAFeed" + n +
           " *)feed {\n    feed.title = @\"News\";\n    [feed loadWithUrl:[NSURL "
           "URLWithString:@\"https://example.com\"] "
           "completion:^(BOOL loaded, NSError *error) {\n        if (!loaded) { NSLog(@\"%@\", error); }\n    }];\n"
           "    if (feed.state == XAFeed" +
           n + "StateFailed) { [feed reset]; }\n    (void)[feed itemAt:0];\n}\n@end\n";
}

class XAGeneratedMixedProject {
public:
    XAGeneratedMixedProject() {
        const std::filesystem::path sources = folder_.path() / "Sources";
        std::filesystem::create_directories(folder_.path() / "App.xcodeproj");
        std::filesystem::create_directories(sources);
        std::vector<std::string> names = XANumberedSourceFileNames("XAFeedUser", kObjectiveCFiles);
        for (int index = 0; index < kSwiftFiles; ++index) {
            const std::string name = "XAFeed" + std::to_string(index) + ".swift";
            names.push_back(name);
            swiftPaths_.push_back((sources / name).string());
            std::ofstream(sources / name) << swiftText(index);
        }
        for (int index = 0; index < kObjectiveCFiles; ++index) {
            std::ofstream(sources / ("XAFeedUser" + std::to_string(index) + ".m")) << objectiveCText(index);
        }
        // Xcode writes the Info.plist of a target that asks for it, as a real build needs one.
        std::ofstream(sources / "Settings.xcconfig") << "GENERATE_INFOPLIST_FILE = YES\n";
        std::string project = XASourcesOnlyProjectText(names, "", {}, "Settings.xcconfig");
        for (std::size_t at = project.find(".swift;"); at != std::string::npos; at = project.find(".swift;", at + 1)) {
            const std::size_t type = project.rfind("sourcecode.c.objc", at);
            project.replace(type, 17, "sourcecode.swift");
        }
        std::ofstream(folder_.path() / "App.xcodeproj/project.pbxproj") << project;
    }
    std::string xcodeprojPath() const { return folder_.path() / "App.xcodeproj"; }
    const std::vector<std::string> &swiftPaths() const { return swiftPaths_; }

private:
    XABenchmarkFolder folder_{"tessary-bench-swift"};
    std::vector<std::string> swiftPaths_;
};

// The processor time of this process and of the children it waited for (the stand-in xcodebuild, which writes the
// interface during a check), user and system: the machine is shared, so wall-clock time says little.
double processorSeconds() {
    double seconds = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        for (const timeval &time : {usage.ru_utime, usage.ru_stime}) {
            seconds += static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
        }
    }
    return seconds;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// A check as the command line runs one, with the default rules: the first error it reported (compiler errors of the
// checked files aside), or why it gave no diagnostics; nothing when it succeeded.
std::optional<std::string> checkFailure(const std::string &xcodeprojPath) {
    std::optional<std::string> failure;
    const XAProgressHandler progress = [&](const XAProgressMessage &message) {
        if (!failure && message.isError() && message.kind() != XAProgressMessageKindCompilerError) {
            failure = message.message();
        }
    };
    auto project = XAProject::projectWithXcodeproj(xcodeprojPath);
    if (!project->loadProject(progress)) {
        return failure.value_or("the project was not loaded");
    }
    XAConfiguration configuration;
    auto target = XACheckingOperation::determineTargetForProject(*project, configuration, progress);
    auto buildConfig =
        XACheckingOperation::determineBuildConfigForProject(*project, target.get(), configuration, progress);
    auto operation = XACheckingOperation::operationWithProject(
        project, target, buildConfig, XACheckingOperation::determineRuleSetWithConfiguration(configuration, nullptr),
        configuration);
    operation->applyRulesWithProgress(progress, nullptr, true);
    if (!operation->diagnostics() && !failure) {
        failure = "the check gave no diagnostics";
    }
    return failure;
}

// The newest modification time among the generated interfaces below the caches root.
std::filesystem::file_time_type newestInterface(const std::string &cachesRoot) {
    std::filesystem::file_time_type newest{};
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(cachesRoot, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename() == "App-Swift.h") {
            newest = std::max(newest, entry->last_write_time(error));
        }
    }
    return newest;
}

void BM_SwiftInterfaceShareOfCheck(benchmark::State &state) {
    if (auto failure = XASetUpToolsAndLibclang()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    const XAGeneratedMixedProject generated;
    auto project = XAProject::projectWithXcodeproj(generated.xcodeprojPath());
    project->loadProject(nullptr);
    const std::string cachesRoot = std::getenv("XDG_CACHE_HOME");
    XASwiftInterfaceOptions options;
    options.moduleName = "App";
    const std::string sdk = XAStagedDeveloperDirectory() + "/Platforms/iPhoneOS.platform/Developer/SDKs/iPhoneOS.sdk";
    std::vector<double> generation, checks, shares;
    int regenerated = 0;
    for (auto _ : state) {
        double start = processorSeconds();
        const std::string header = XAGenerateSwiftInterface({generated.swiftPaths(), {}, sdk, "", {}, {}, {}}, options);
        generation.push_back(processorSeconds() - start);
        benchmark::DoNotOptimize(header.size());
        XAClearAllCachedBuildLogInfo(*project, nullptr);
        start = processorSeconds();
        if (const std::optional<std::string> failure = checkFailure(generated.xcodeprojPath())) {
            state.SkipWithError(("the check failed: " + *failure).c_str());
            return;
        }
        checks.push_back(processorSeconds() - start);
        shares.push_back(generation.back() / checks.back());
        state.PauseTiming();
        const auto written = newestInterface(cachesRoot);
        checkFailure(generated.xcodeprojPath());
        regenerated += newestInterface(cachesRoot) != written ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["swift_files"] = kSwiftFiles;
    state.counters["objc_files"] = kObjectiveCFiles;
    state.counters["generate_ms"] = 1000 * median(generation);
    state.counters["check_ms"] = 1000 * median(checks);
    state.counters["share"] = median(shares);
    state.counters["regenerated"] = regenerated;
}

} // namespace

BENCHMARK(BM_SwiftInterfaceShareOfCheck)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
