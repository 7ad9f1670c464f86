#pragma once

// Arguments that choose where a compiler or a build writes.
//
// Compiler arguments that choose where a compilation writes: dependency and diagnostics files, the modules cache,
// index stores, traces, statistics, crash reports, generated modules and precompiled headers, migrators' outputs. (The
// output file of -o is not among them: a parse writes no object file, and the checker's general compilations keep it.)
// A checked project names such arguments in its build settings (OTHER_CFLAGS) and its configuration file
// (extraCompilerArgs), but a parse writes only where the checker says: these arguments are left out in every
// spelling (separate and joined values, "=" forms, behind -Xclang, -Xclang=, -Xpreprocessor, -Xarch_<arch> and -mllvm,
// response files), and the checker's own modules cache comes last.

#include <string>
#include <vector>

// The arguments without those that choose where the compiler writes. Each argument left out is added to `leftOut`
// (when given) with the arguments that went with it, joined by blanks ("-Xclang -fmodules-cache-path=/x").
std::vector<std::string> XAArgumentsWithoutOutputLocations(const std::vector<std::string> &arguments,
                                                           std::vector<std::string> *leftOut = nullptr);

// The same, and when the arguments build Clang modules, "-fmodules-cache-path=<modulesCache>" last: the compiler
// builds its modules there and nowhere else (without it, it would choose a folder of its own).
std::vector<std::string> XAArgumentsWritingOnlyTo(const std::vector<std::string> &arguments,
                                                  const std::string &modulesCache,
                                                  std::vector<std::string> *leftOut = nullptr);

// The xcodebuild arguments the checker leaves out of its builds because they choose where the build writes: settings
// of the products, intermediates, precompiled-header and modules-cache folders (SYMROOT=, OBJROOT=, any *_DIR= or
// *ROOT= setting but SDKROOT, *FOLDER_PATH=, conditional forms too) and the options naming such folders
// (-derivedDataPath, -resultBundlePath, -archivePath, ... with their values). Each left out is added to `leftOut`.
std::vector<std::string> XAXcodebuildArgumentsWithoutOutputLocations(const std::vector<std::string> &arguments,
                                                                     std::vector<std::string> *leftOut = nullptr);
