// Reading the entries of a .strings file of 200 translations, without Unicode escapes (as most are) and with one in
// every tenth value. Text without escapes skips the escape transform, whose first use in a process also loads ICU's
// whole registry of transliterators.
// And checking such a table that does not read (its last semicolon is missing) in process, as the checker does, beside
// running the developer tools' `plutil -lint` on it, as the checker did.

#include "XABenchmarkEnvironment.h"

#include "core/XAPropertyListLint.h"
#include "core/XATask.h"
#include "project/XAProjectFile.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

std::string stringsFileText(bool withEscapes) {
    std::string text;
    for (int index = 0; index < 200; ++index) {
        text += "/* Title of screen " + std::to_string(index) + " */\n\"screen.title." + std::to_string(index) +
                "\" = \"Caf\xC3\xA9 number " + std::to_string(index) +
                (withEscapes && index % 10 == 0 ? " \\U00e9" : "") + "\";\n\n";
    }
    return text;
}

// state.range(0): 1 with escapes, 0 without.
void BM_StringsFileEntries(benchmark::State &state) {
    const std::string text = stringsFileText(state.range(0) == 1);
    for (auto _ : state) {
        std::vector<XAStringsFileEntry> entries = XAProjectFile::entriesFromOldStylePlist(text);
        if (entries.size() != 200) {
            state.SkipWithError("the generated file did not give 200 entries");
            return;
        }
        benchmark::DoNotOptimize(entries);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// state.range(0): 1 in process, 0 by running plutil.
void BM_InvalidStringsFileCheck(benchmark::State &state) {
    XABenchmarkFolder folder("BM_InvalidStringsFileCheck");
    const std::string path = (folder.path() / "Localizable.strings").string();
    std::string text = stringsFileText(false);
    std::ofstream(path, std::ios::binary) << text.substr(0, text.rfind(';'));
    const bool inProcess = state.range(0) == 1;
    const std::string plutil = XAStagedDeveloperDirectory() + "/usr/bin/plutil";
    for (auto _ : state) {
        const bool invalid = inProcess ? XAPropertyListLintFile(path).has_value()
                                       : XATask::xa_execute(plutil, {"-lint", path}).exitStatus == 1;
        if (!invalid) {
            state.SkipWithError("the table without its last semicolon was found valid (or plutil did not run)");
            return;
        }
    }
}

} // namespace

BENCHMARK(BM_InvalidStringsFileCheck)->Arg(0)->Arg(1)->ArgName("inProcess")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StringsFileEntries)->Arg(0)->Arg(1)->ArgName("escapes")->Unit(benchmark::kMicrosecond);
