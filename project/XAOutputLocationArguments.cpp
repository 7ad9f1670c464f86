#include "project/XAOutputLocationArguments.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

// Options whose value, the next argument, names a file or folder the compiler writes (driver and front-end
// spellings).
constexpr std::array<std::string_view, 15> kSeparateOutputOptions = {"-MF",
                                                                     "-MJ",
                                                                     "-MT",
                                                                     "-MQ",
                                                                     "-dependency-file",
                                                                     "-dependency-dot",
                                                                     "--serialize-diagnostics",
                                                                     "-serialize-diagnostic-file",
                                                                     "-header-include-file",
                                                                     "-module-dependency-dir",
                                                                     "-foptimization-record-file",
                                                                     "-stats-file",
                                                                     "-index-store-path",
                                                                     "-fmodules-cache-path",
                                                                     "-fbuild-session-file"};

// Arguments that begin so name what the compiler writes with a joined value, or make it write something of its own
// choosing (the migrators, -objcmt-* and -arcmt-*, write next to the sources).
constexpr std::array<std::string_view, 36> kOutputPrefixes = {"-objcmt-",
                                                              "-MF",
                                                              "-MJ",
                                                              "-MT",
                                                              "-MQ",
                                                              "-MD",
                                                              "-MMD",
                                                              "--write-dependencies",
                                                              "--write-user-dependencies",
                                                              "-dependency-file=",
                                                              "-dependency-dot=",
                                                              "--serialize-diagnostics=",
                                                              "-serialize-diagnostic-file=",
                                                              "-header-include-file=",
                                                              "-module-dependency-dir=",
                                                              "-foptimization-record-",
                                                              "-fsave-optimization-record",
                                                              "-stats-file=",
                                                              "-save-temps",
                                                              "--save-temps",
                                                              "-save-stats",
                                                              "--save-stats",
                                                              "-ftime-trace",
                                                              "-fcrash-diagnostics",
                                                              "-fproc-stat-report",
                                                              "-index-store-path=",
                                                              "-fmodules-cache-path=",
                                                              "-fmodule-output",
                                                              "-fmodules-user-build-path",
                                                              "-fbuild-session-file=",
                                                              "-emit-",
                                                              "-arcmt-",
                                                              "-coverage-",
                                                              "-info-output-file",
                                                              "-fmodule-file-deps",
                                                              "-module-file-deps"};

// Arguments that pass the argument after them on (to the front end, the preprocessor, one architecture, LLVM).
bool isWrapper(std::string_view argument) {
    return argument == "-Xclang" || argument == "-Xpreprocessor" || argument == "-mllvm" ||
           argument.starts_with("-Xarch_");
}

bool takesSeparateOutput(std::string_view option) {
    return std::find(kSeparateOutputOptions.begin(), kSeparateOutputOptions.end(), option) !=
           kSeparateOutputOptions.end();
}

bool isOutputOption(std::string_view option) {
    return takesSeparateOutput(option) ||
           std::any_of(kOutputPrefixes.begin(), kOutputPrefixes.end(),
                       [option](std::string_view prefix) { return option.starts_with(prefix); });
}

// "-Wp,-MD,deps.d" passes options to the preprocessor separated by commas.
bool isPreprocessorListWithOutput(std::string_view argument) {
    if (!argument.starts_with("-Wp,")) {
        return false;
    }
    for (std::string_view rest = argument.substr(4); !rest.empty();) {
        const std::size_t comma = rest.find(',');
        if (isOutputOption(rest.substr(0, comma))) {
            return true;
        }
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return false;
}

// How many arguments from `index` on choose an output location; none when the argument there does not.
std::optional<std::size_t> outputArgumentsAt(const std::vector<std::string> &arguments, std::size_t index) {
    const std::string &argument = arguments[index];
    const bool hasNext = index + 1 < arguments.size();
    if (argument.starts_with("@") || isPreprocessorListWithOutput(argument)) {
        return 1; // a response file: its arguments are not seen here
    }
    if (argument.starts_with("-Xclang=") || argument.starts_with("--Xclang=")) {
        const std::string_view option = std::string_view(argument).substr(argument.find('=') + 1);
        if (!isOutputOption(option)) {
            return std::nullopt;
        }
        // Its value follows behind a wrapper of either spelling, or alone.
        if (takesSeparateOutput(option) && hasNext) {
            return isWrapper(arguments[index + 1]) && index + 2 < arguments.size() ? 3 : 2;
        }
        return 1;
    }
    if (isWrapper(argument)) {
        if (!hasNext || !isOutputOption(arguments[index + 1])) {
            return std::nullopt;
        }
        // A separate value follows behind a wrapper of its own ("-Xclang -o -Xclang file"), or alone.
        if (takesSeparateOutput(arguments[index + 1]) && index + 2 < arguments.size()) {
            return isWrapper(arguments[index + 2]) && index + 3 < arguments.size() ? 4 : 3;
        }
        return 2;
    }
    if (!isOutputOption(argument)) {
        return std::nullopt;
    }
    return takesSeparateOutput(argument) && hasNext ? 2 : 1;
}

// xcodebuild's options whose value is a folder or file it writes.
constexpr std::array<std::string_view, 9> kXcodebuildOutputOptions = {"-derivedDataPath",
                                                                      "-resultBundlePath",
                                                                      "-resultStreamPath",
                                                                      "-archivePath",
                                                                      "-exportPath",
                                                                      "-testProductsPath",
                                                                      "-clonedSourcePackagesDirPath",
                                                                      "-packageCachePath",
                                                                      "-localizationPath"};

// A build setting on the command line (NAME=value, NAME[sdk=*]=value) that names a folder the build writes into.
bool isOutputLocationSetting(std::string_view argument) {
    const std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos || argument.starts_with("-")) {
        return false;
    }
    std::string_view name = argument.substr(0, std::min(equals, argument.find('[')));
    while (!name.empty() && name.back() == ' ') {
        name.remove_suffix(1);
    }
    return name != "SDKROOT" && (name.ends_with("ROOT") || name.ends_with("_DIR") || name.ends_with("FOLDER_PATH") ||
                                 name.find("_DIR_") != std::string_view::npos);
}

bool buildsModules(const std::vector<std::string> &arguments) {
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string &argument) {
        return argument == "-fmodules" || argument == "-fcxx-modules" || argument == "-Xclang=-fmodules";
    });
}

} // namespace

std::vector<std::string> XAArgumentsWithoutOutputLocations(const std::vector<std::string> &arguments,
                                                           std::vector<std::string> *leftOut) {
    std::vector<std::string> kept;
    kept.reserve(arguments.size());
    for (std::size_t index = 0; index < arguments.size();) {
        const std::optional<std::size_t> count = outputArgumentsAt(arguments, index);
        if (!count) {
            kept.push_back(arguments[index++]);
            continue;
        }
        if (leftOut) {
            std::string text;
            for (std::size_t at = index; at < index + *count; ++at) {
                text += (text.empty() ? "" : " ") + arguments[at];
            }
            leftOut->push_back(std::move(text));
        }
        index += *count;
    }
    return kept;
}

std::vector<std::string> XAArgumentsWritingOnlyTo(const std::vector<std::string> &arguments,
                                                  const std::string &modulesCache, std::vector<std::string> *leftOut) {
    std::vector<std::string> kept = XAArgumentsWithoutOutputLocations(arguments, leftOut);
    const bool withModules =
        buildsModules(kept) || std::adjacent_find(kept.begin(), kept.end(), [](const auto &a, const auto &b) {
                                   return a == "-Xclang" && b == "-fmodules";
                               }) != kept.end();
    if (withModules && !modulesCache.empty()) {
        kept.push_back("-fmodules-cache-path=" + modulesCache);
    }
    return kept;
}

std::vector<std::string> XAXcodebuildArgumentsWithoutOutputLocations(const std::vector<std::string> &arguments,
                                                                     std::vector<std::string> *leftOut) {
    std::vector<std::string> kept;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string &argument = arguments[index];
        const bool option = std::find(kXcodebuildOutputOptions.begin(), kXcodebuildOutputOptions.end(), argument) !=
                            kXcodebuildOutputOptions.end();
        if (!option && !isOutputLocationSetting(argument)) {
            kept.push_back(argument);
            continue;
        }
        std::string text = argument;
        if (option && index + 1 < arguments.size()) {
            text += " " + arguments[++index];
        }
        if (leftOut) {
            leftOut->push_back(std::move(text));
        }
    }
    return kept;
}
