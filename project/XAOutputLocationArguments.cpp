/*
 * Removes or redirects the places that a compiler run or an xcodebuild run would write to.
 * XAArgumentsBuildingModulesIn appends a modules-cache path when the arguments build Clang
 * modules. XAXcodebuildArgumentsWithoutOutputLocations drops output-path options together with
 * their values, and drops build settings whose names mark output folders, reporting each dropped
 * item through an optional list. Both functions return a copy, share no state and can be called in
 * any order.
 */
#include "project/XAOutputLocationArguments.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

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
    // Arguments that start with '-' are excluded, so an option that contains '=' is never taken
    // for a setting.
    if (equals == std::string_view::npos || argument.starts_with("-")) {
        return false;
    }
    // The name ends at '=' or at an earlier '[': "OBJROOT[sdk=iphoneos*]=/x" gives "OBJROOT",
    // while "FOO=a[b]" gives "FOO".
    std::string_view name = argument.substr(0, std::min(equals, argument.find('[')));
    // Trailing spaces are trimmed so that "SYMROOT =/x" still matches.
    while (!name.empty() && name.back() == ' ') {
        name.remove_suffix(1);
    }
    // SDKROOT ends in ROOT but is kept, and "_DIR_" also catches names that continue past DIR.
    return name != "SDKROOT" && (name.ends_with("ROOT") || name.ends_with("_DIR") || name.ends_with("FOLDER_PATH") ||
                                 name.find("_DIR_") != std::string_view::npos);
}

// -fmodules or -fcxx-modules, given to the driver or, as -fmodules, to the front end.
bool buildsModules(const std::vector<std::string> &arguments) {
    const bool driver = std::any_of(arguments.begin(), arguments.end(), [](const std::string &argument) {
        return argument == "-fmodules" || argument == "-fcxx-modules" || argument == "-Xclang=-fmodules";
    });
    // This catches the front-end form, where "-Xclang" and "-fmodules" are two adjacent arguments.
    return driver || std::adjacent_find(arguments.begin(), arguments.end(), [](const auto &a, const auto &b) {
                         return a == "-Xclang" && b == "-fmodules";
                     }) != arguments.end();
}

} // namespace

std::vector<std::string> XAArgumentsBuildingModulesIn(const std::vector<std::string> &arguments,
                                                      const std::string &modulesCache) {
    std::vector<std::string> result = arguments;
    // With an empty cache the copy is returned unchanged, even when the arguments build modules.
    if (buildsModules(arguments) && !modulesCache.empty()) {
        result.push_back("-fmodules-cache-path=" + modulesCache);
    }
    return result;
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
        // The value is consumed and skipped, so it is not tested itself: {"-derivedDataPath",
        // "/tmp/dd", "-quiet"} keeps {"-quiet"} and reports "-derivedDataPath /tmp/dd". An option
        // in last place is dropped alone.
        if (option && index + 1 < arguments.size()) {
            text += " " + arguments[++index];
        }
        // With a null leftOut, dropped arguments are still removed, just not reported.
        if (leftOut) {
            leftOut->push_back(std::move(text));
        }
    }
    return kept;
}
