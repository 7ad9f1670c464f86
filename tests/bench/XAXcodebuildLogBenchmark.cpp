// The dry-run log of the xcodebuild stand-in for one target of 2,000 Objective-C files: the target's settings
// resolved, its steps planned and the log text written, as `xcodebuild -dry-run build` does it for the checker.

#include "XABenchmarkEnvironment.h"
#include "XAProjectFileGenerator.h"

#include "core/XAPaths.h"
#include "core/XAProcessInfo.h"
#include "platform/devtools/support/XAStandInProject.h"
#include "platform/devtools/xcodebuild/XAXcodebuildBuildLog.h"
#include "platform/devtools/xcodebuild/XAXcodebuildBuildSteps.h"
#include "project/XAProjectTarget.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

constexpr XAProjectFileGenerator::ProjectShape kShape{1, 4000}; // one target: 2,000 sources and 2,000 headers

// Owns a temporary folder named after the process id, so concurrent runs do not share it. The
// destructor uses the error_code overload of remove_all, so a failed removal is ignored instead of
// thrown.
class XAGeneratedLogProject {
public:
    XAGeneratedLogProject() {
        folder_ = std::filesystem::temp_directory_path() / ("tessary-bench-xcodebuild-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "Generated.xcodeproj");
        // Binary mode writes the generated project bytes unchanged.
        std::ofstream(folder_ / "Generated.xcodeproj/project.pbxproj", std::ios::binary)
            << XAProjectFileGenerator::generateProject(kShape);
    }
    ~XAGeneratedLogProject() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string xcodeprojPath() const { return folder_ / "Generated.xcodeproj"; }
    // Nothing here creates this folder. It is only the root that the build settings point at.
    std::string productsPath() const { return folder_ / "Products"; }

private:
    std::filesystem::path folder_;
};

void BM_XcodebuildDryRunLogOf2000Files(benchmark::State &state) {
    // Generating and reading the project happen before the loop, so each measured iteration covers
    // only planning the build and writing its log.
    XAGeneratedLogProject generated;
    const std::string developerDirectory = XAStagedDeveloperDirectory();
    std::string error;
    std::optional<XAStandInProject> project =
        XAStandInProject::read(generated.xcodeprojPath(), developerDirectory, &error);
    // The plan below uses `targets().front()`, so it needs at least one target. When reading
    // succeeds but yields no targets, `error` can be empty.
    if (!project || project->targets().empty()) {
        state.SkipWithError(("the generated project cannot be read: " + error).c_str());
        return;
    }
    const std::string products = generated.productsPath();
    // The overrides put SYMROOT, OBJROOT and SHARED_PRECOMPS_DIR under the temporary folder, so
    // every product path in the log lies inside it.
    const XATargetBuildSettingsInput input{"build",
                                           "Debug",
                                           developerDirectory,
                                           std::nullopt,
                                           std::nullopt,
                                           {{"SYMROOT", products},
                                            {"OBJROOT", products + "/Tessary-ObjRoot"},
                                            {"SHARED_PRECOMPS_DIR", products + "/Tessary-PCH"}}};
    // Both counters are declared outside the loop, so they report the values of the last
    // iteration.
    std::size_t compiles = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        XAStandInTargetBuild build = XAPlanTargetBuild(*project, *project->targets().front(), input);
        std::string log = XATargetBuildLogText(build);
        // This counts every planned step in `build.steps`, not only the compiles.
        compiles = build.steps.size();
        bytes = log.size();
        benchmark::DoNotOptimize(log);
    }
    state.counters["steps"] = static_cast<double>(compiles);
    // The value is in units of 1,048,576 bytes, so a log of 2,097,152 bytes reports 2.0.
    state.counters["logMB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    // With 3 iterations and 2,000 steps, for example, the item count is 6,000.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(compiles));
}

} // namespace

// Without UseRealTime, the reported time is the CPU time of the benchmark thread, and the library
// chooses the iteration count.
BENCHMARK(BM_XcodebuildDryRunLogOf2000Files)->Unit(benchmark::kMillisecond);
