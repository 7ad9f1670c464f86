#pragma once

// Arguments that choose where a compiler or a build writes.
//
// What a project's compiler options may write is decided by the allow-list of parses
// (project/XACompilerOptionAllowList.h), which admits no option naming an output: neither the line's modules cache nor
// dependency, diagnostics or index files. Two choices remain for the checker to make itself: the modules cache its
// parses build into, and the folders of the builds it runs, which the user's extra xcodebuild arguments cannot move.

#include <string>
#include <vector>

// The arguments, and when they build Clang modules "-fmodules-cache-path=<modulesCache>" last: the compiler builds its
// modules there and nowhere else (without it, it would choose a folder of its own). Unchanged without a cache.
std::vector<std::string> XAArgumentsBuildingModulesIn(const std::vector<std::string> &arguments,
                                                      const std::string &modulesCache);

// The xcodebuild arguments the checker leaves out of its builds because they choose where the build writes: settings
// of the products, intermediates, precompiled-header and modules-cache folders (SYMROOT=, OBJROOT=, any *_DIR= or
// *ROOT= setting but SDKROOT, *FOLDER_PATH=, conditional forms too) and the options naming such folders
// (-derivedDataPath, -resultBundlePath, -archivePath, ... with their values). Each left out is added to `leftOut`.
std::vector<std::string> XAXcodebuildArgumentsWithoutOutputLocations(const std::vector<std::string> &arguments,
                                                                     std::vector<std::string> *leftOut = nullptr);
