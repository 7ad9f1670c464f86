#pragma once

// The compiler options a parse of a checked project admits.
//
// A project's compile lines, build settings (OTHER_CFLAGS, .xcconfig files, a file's own COMPILER_FLAGS) and the
// configuration's extraCompilerArgs are untrusted: a compiler option may make libclang, inside the checker's own
// process, write files (dependency lists, header lists, traces), read a configuration file that holds any option, or
// print to the checker's standard output and error. So a parse is given only options that steer what the code means
// and nothing else, each judged by this list in every spelling (joined and separate values, "=" forms):
//
// - definitions and undefinitions, include and framework search paths, sysroots and prefixes, -include and -imacros,
//   module maps and file-system overlays (files a parse reads);
// - the language, standard, dialect and standard library; the target, architecture, deployment target and a few
//   machine options that define macros;
// - warnings (-W<name> without commas, -w, -pedantic), optimisation and debug levels (they define macros or nothing);
// - the -f options that change what code means (ARC, blocks, exceptions, modules, runtime, ...) or how diagnostics
//   are counted;
// - -c, -o, -fsyntax-only and input files: a parse writes no object file, and the source is among the inputs;
// - "-Xclang <option>", "-Xpreprocessor <option>", "-Xarch_<arch> <option>" and "-Wp,<option>,..." when each option
//   they pass on is admitted alone (a flag, or one with a joined value); a few front-end flags only behind -Xclang.
//
// Everything else is left out, with the value that went with it: -mllvm, -Xanalyzer, -Xlinker, configuration files
// (--config, --config-user-dir, ...), dependency and header lists, statistics, dumps, modules-cache and build-session
// paths (the checker names its own cache), response files that were not expanded, "-" (standard input) and "--".
// The outputs of the compilation itself, which every build line carries ("-MMD -MT dependencies", and -MF and
// --serialize-diagnostics naming files beside the -o file), and the build's own modules cache are left out silently;
// any other option left out is reported, so that the checker names it.
//
// Pure; safe on any thread.

#include <string>
#include <string_view>
#include <vector>

struct XAAdmittedCompilerArguments {
    std::vector<std::string> arguments; // admitted, in their order
    // Each option left out that a user should hear of, with the arguments that went with it joined by blanks
    // ("-Xclang -header-include-file -Xclang /x"); in their order, repeated as often as they occur.
    std::vector<std::string> leftOut;
};

// The arguments (response files already expanded) that a parse admits. `buildModulesCache` is the build's own
// modules cache, whose -fmodules-cache-path is left out silently (the checker names its own in its place).
XAAdmittedCompilerArguments XAAdmittedCompilerArgumentsOf(const std::vector<std::string> &arguments,
                                                          std::string_view buildModulesCache = {});

// True when the option alone (a flag, or an option with its joined value) is admitted, as given directly to the
// compiler driver or, with `frontEnd`, behind -Xclang.
bool XAIsAdmittedCompilerOption(std::string_view option, bool frontEnd = false);

// The argument that makes libclang read no configuration file of its own choosing: the first of every parse.
inline constexpr std::string_view kXANoDefaultConfigArgument = "--no-default-config";
