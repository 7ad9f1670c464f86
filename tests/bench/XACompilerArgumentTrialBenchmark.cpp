// Adapting one compile line of an Xcode build (a dozen options that the loaded libclang is asked about) to the loaded
// library, with every option tried afresh: each iteration defines a macro of its own in the trials' context, so that
// no answer is known from before. One trial at a time (the calls to the library serialised, as the adaptation asked
// them one after another) beside the adaptation as it runs, asking about the options of the line at once.

#include "XABenchmarkEnvironment.h"

#include "codemodel/XACompilerArgumentTrial.h"
#include "project/XAParsingArguments.h"

#include <benchmark/benchmark.h>

#include <mutex>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kCompileLine = {"-x",
                                               "objective-c",
                                               "-target",
                                               "arm64-apple-ios12.0",
                                               "-fmessage-length=0",
                                               "-fdiagnostics-show-note-include-stack",
                                               "-fmacro-backtrace-limit=0",
                                               "-std=gnu11",
                                               "-fobjc-arc",
                                               "-fobjc-weak",
                                               "-fmodules",
                                               "-gmodules",
                                               "-fpascal-strings",
                                               "-fno-common",
                                               "-fstrict-aliasing",
                                               "-fasm-blocks",
                                               "-fprofile-instr-generate",
                                               "-Wno-trigraphs",
                                               "-c",
                                               "/src/a.m"};

// state.range(0): 1 as the adaptation runs, 0 one trial at a time.
void BM_CompileLineAdaptation(benchmark::State &state) {
    if (auto failure = XASetUpToolsAndLibclang()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    const bool atOnce = state.range(0) == 1;
    std::mutex oneAtATime;
    int iteration = 0;
    for (auto _ : state) {
        const std::string fresh = "-DTESSARY_TRIAL_" + std::to_string(atOnce) + "_" + std::to_string(iteration++);
        XAParsingArgumentsContext context;
        context.acceptsArguments = [&](const std::vector<std::string> &trial) {
            std::vector<std::string> arguments = trial;
            arguments.push_back(fresh);
            if (atOnce) {
                return XALoadedClangAcceptsArguments(arguments);
            }
            std::lock_guard lock(oneAtATime);
            return XALoadedClangAcceptsArguments(arguments);
        };
        std::vector<std::string> rejected;
        benchmark::DoNotOptimize(XAArgumentsAdaptedForLoadedClang(kCompileLine, context, &rejected));
    }
}

} // namespace

BENCHMARK(BM_CompileLineAdaptation)->Arg(0)->Arg(1)->ArgName("atOnce")->Unit(benchmark::kMillisecond)->UseRealTime();
