// The benchmarks' entry point. They run as bin/tessary runs the checker: with its settings of the C library's
// allocator (GLIBC_TUNABLES, which the C library reads only when a program starts), so that the checks and the bare
// parses they are measured against allocate as the checker does; a bare parse without them took a third longer on a
// framework target. A benchmark program started without them starts itself again with them, a setting of the user's
// own after them, as the launcher puts it. The settings are in the output's context as "allocator_settings".

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include <unistd.h>

int main(int argc, char **argv) {
    const std::string ours = TESSARY_ALLOCATOR_TUNABLES;
    const char *given = std::getenv("GLIBC_TUNABLES");
    if (!given || !std::string_view(given).starts_with(ours)) {
        const std::string tunables = ours + (given && *given ? ":" + std::string(given) : "");
        ::setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
        ::execv("/proc/self/exe", argv); // returns only when it fails: the benchmarks then run as they are
    }
    const char *settings = std::getenv("GLIBC_TUNABLES");
    benchmark::AddCustomContext("allocator_settings", settings ? settings : "");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
