// Writing the bytes of a header map whose keys' hashes crowd together (names alike in length and letters, as a large
// project's generated headers are): 30,000 and 300,000 keys, and the fitted growth, which should be linear (N).
//
// Counters: "keys" (entries of the map), "bytes" (size of the map's file).

#include "core/XAHeaderMap.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

namespace {

XAHeaderMapEntries crowdedHeaders(std::int64_t count) {
    XAHeaderMapEntries entries;
    for (std::int64_t number = 0; number < count; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "Header%06lld.h", static_cast<long long>(number));
        entries.emplace(name, std::string("/project/Generated/") + name);
    }
    return entries;
}

void BM_HeaderMapOfCrowdedKeys(benchmark::State &state) {
    const XAHeaderMapEntries entries = crowdedHeaders(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string contents = XAHeaderMapFileContents(entries);
        bytes = contents.size();
        benchmark::DoNotOptimize(contents.data());
    }
    state.SetComplexityN(state.range(0));
    state.counters["keys"] = static_cast<double>(entries.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}

} // namespace

BENCHMARK(BM_HeaderMapOfCrowdedKeys)
    ->Arg(30000)
    ->Arg(300000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
