/*
 * Turns one compilation step of an xcodebuild log into what is needed to parse that file again
 * with the loaded libclang. The constructor reads the absolute source path from argument 1, the
 * working directory from the first "cd" command, and environment variables from setenv and export
 * lines. It takes the compiler and its arguments from the last command whose executable looks like
 * a compiler, then computes the parsing arguments once. parsingArguments expands response files,
 * admits arguments through the allow-list, strips options chosen by role and vendor build, adapts
 * the rest for the loaded clang and appends fixed options. The role, fixed by each constructor,
 * decides which options are stripped; the parsing environment is the injected one or the current
 * one.
 */
#include "codemodel/XACompilationInfo.h"
#include "codemodel/XAModulesCache.h"
#include "project/XACompilerOptionAllowList.h"
#include "project/XAOutputLocationArguments.h"

#include "codemodel/XAClangVersion.h"
#include "codemodel/XALibclang.h"
#include "codemodel/XALibclangLoader.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "project/XADevEnvironment.h"
#include "project/XAParsingArguments.h"
#include "project/XAProject.h"
#include "project/XAProjectFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

namespace {

// Exact last-path-component names that mark a command as a compiler call.
constexpr std::array<std::string_view, 5> kCompilerNames = {"clang", "gcc", "cc", "g++", "c++"};
// Substrings that also mark one, so longer names that contain them match too.
constexpr std::array<std::string_view, 3> kCompilerNameParts = {"llvm-gcc", "llvm-g++", "llvm-cpp"};
// The -x values for which isCompilingInCPPMode answers true.
constexpr std::array<std::string_view, 6> kCPPLanguages = {
    "c++", "c++-header", "c++-cpp-output", "objective-c++", "objective-c++-header", "objective-c++-cpp-output"};
// The only header extensions that can stand for the build's precompiled header in
// pathIsPCHFilePath.
constexpr std::array<std::string_view, 3> kHeaderFileExtensions = {"h", "hh", "hpp"};

template <std::size_t N> bool isOneOf(std::string_view text, const std::array<std::string_view, N> &texts) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The name and value that a command line of the log assigns, if it is an assignment.
std::optional<std::pair<std::string, std::string>> variableAssignment(const std::string &line) {
    const std::string trimmed = xa_trimmed(line);
    if (trimmed.starts_with("setenv ")) {
        const std::vector<std::string> columns = xa_buildLogLineColumns(line);
        // "setenv NAME" with no value, or a line that splits into fewer than three columns, gives
        // no assignment.
        if (columns.size() >= 3 && columns[0] == "setenv") {
            return std::make_pair(columns[1], columns[2]);
        }
        return std::nullopt;
    }
    if (!trimmed.starts_with("export ")) {
        return std::nullopt;
    }
    // 7 is the length of "export ", so this is everything after the keyword.
    const std::string assignment = trimmed.substr(7);
    const std::size_t equals = assignment.find('=');
    // A line with no '=' or with an empty name, as in "export =x", is not an assignment.
    if (equals == std::string::npos || equals == 0) {
        return std::nullopt;
    }
    std::string value = assignment.substr(equals + 1);
    if (value == "\"") {
        return std::nullopt; // an unterminated quote: the line is cut off, its value unknown
    }
    // Only quotes at both ends are removed; inner quotes and backslashes stay as written, so
    // export A="x\"y" gives x\"y.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    return std::make_pair(assignment.substr(0, equals), value);
}

// Options without a value that are dropped before adaptation. -fapplication-extension is dropped
// unless the loaded clang is a vendor build. For project files, -emit-ast and -fsyntax-only are
// dropped too.
std::set<std::string> singleArgumentsToRemove(bool vendorBuild, bool projectFile) {
    std::set<std::string> arguments;
    if (!vendorBuild) {
        arguments.insert("-fapplication-extension");
    }
    if (projectFile) {
        arguments.insert({"-emit-ast", "-fsyntax-only"});
    }
    return arguments;
}

// Options dropped together with the argument after them. Analyzer and linker pass-throughs always
// go. Module implementation and VFS overlay options go unless on a vendor build. For project
// files, output-related options join the set.
std::set<std::string> valueArgumentsToRemove(bool vendorBuild, bool projectFile) {
    std::set<std::string> arguments = {"-xanalyzer", "-Xanalyzer", "-xlinker", "-Xlinker"};
    if (!vendorBuild) {
        arguments.insert({"-fmodule-implementation-of", "-ivfsoverlay"});
    }
    if (projectFile) {
        arguments.insert({"-c", "-o", "--serialize-diagnostics"});
    }
    return arguments;
}

std::optional<std::size_t> lastIndexOf(const std::vector<std::string> &arguments, std::string_view argument) {
    auto found = std::find(arguments.rbegin(), arguments.rend(), argument);
    if (found == arguments.rend()) {
        return std::nullopt;
    }
    // Converts the reverse iterator back to a forward index. A match at the last of five arguments
    // is rbegin, five from rend, so the index is 5 - 1 = 4.
    return static_cast<std::size_t>(arguments.rend() - found - 1);
}

} // namespace

// An explicitly set modules cache wins; otherwise MODULE_CACHE_DIR from the settings is used, and
// the result is empty when neither exists.
std::string XASharedBuildSettings::buildModulesCache() const {
    if (buildModulesCache_) {
        return *buildModulesCache_;
    }
    const auto cache = settings().find("MODULE_CACHE_DIR");
    return cache == settings().end() ? std::string() : cache->second;
}

// Queries the loaded libclang and the developer environment; an injected environment bypasses
// these queries in parsingEnvironment.
XAParsingEnvironment XAParsingEnvironment::current() {
    XAParsingEnvironment environment;
    environment.vendorBuild = clangVersionIsLLVMOrApple();
    environment.resourceDirectory = XALibclang::resourceDirectory();
    environment.developerDirectory = XADevEnvironment::sharedEnvironment().devDirRootPath();
    environment.sourceTypeForFileExtension = XASourceTypeForFileExtension;
    environment.acceptsArguments = XALoadedClangAcceptsArguments;
    return environment;
}

// Compilation role: the project-file-only removals do not apply.
XACompilationInfo::XACompilationInfo(const XABuildStep &step, const XAProject &project,
                                     XASharedBuildSettings buildSettings,
                                     const std::optional<std::vector<std::string>> &buildPCHPaths,
                                     const std::optional<std::vector<std::string>> &extraCompilerArgs,
                                     const XAProgressHandler &progress, std::optional<XAParsingEnvironment> environment)
    : XACompilationInfo(Role::Compilation, step, project, std::move(buildSettings), buildPCHPaths, extraCompilerArgs,
                        progress, std::move(environment)) {}

// Members are set in dependency order. The working directory must be known before parsingArguments
// expands response files against it. The compiler arguments, build settings and architecture must
// be set before parsingArguments runs, and pchPath_ is matched against its result.
XACompilationInfo::XACompilationInfo(Role role, const XABuildStep &step, const XAProject &project,
                                     XASharedBuildSettings buildSettings,
                                     const std::optional<std::vector<std::string>> &buildPCHPaths,
                                     const std::optional<std::vector<std::string>> &extraCompilerArgs,
                                     const XAProgressHandler &progress, std::optional<XAParsingEnvironment> environment)
    : role_(role), environment_(std::move(environment)) {
    // Empty when the step header has no argument 1.
    filePath_ = absoluteFilePathForCompilationBuildStep(step, project);

    const std::vector<std::string> &commands = step.commands();
    workingDirectory_ = workingDirectoryOfBuildStep(step);
    // With no usable cd line, the project's root on disk stands in, and a warning goes to the
    // progress handler if there is one.
    if (workingDirectory_.empty()) {
        if (progress) {
            progress(XAProgressMessage(XAProgressMessageKindWarning,
                                       "Warning: could not determine compiler working directory for file (using "
                                       "project root path as fallback): " +
                                           filePath_));
        }
        workingDirectory_ = project.projectDiskRootPath();
    }

    // Every command line is scanned, so a later assignment to the same name overwrites an earlier
    // one.
    for (const std::string &line : commands) {
        if (auto assignment = variableAssignment(line)) {
            environmentVariables_.insert_or_assign(assignment->first, assignment->second);
        }
    }

    // With no compiler line, both stay unset and parsing starts from an empty argument list.
    if (std::optional<std::vector<std::string>> columns = compilerLineOfBuildStep(step)) {
        compilerPath_ = columns->front();
        originalCompilerArgs_ = std::vector<std::string>(columns->begin() + 1, columns->end());
    }

    file_ = project.projectFileWithPath(filePath_);
    buildSettings_ = std::move(buildSettings);
    if (!buildSettings_.headerMapStandIns()) {
        // Builds pass one set of stand-ins for all their compilations; a lone compilation info makes its own.
        const XABuildSettings &settings = buildSettings_.settings();
        auto configuration = settings.find("CONFIGURATION");
        auto target = settings.find("TARGET_NAME");
        // A missing CONFIGURATION gives an empty configuration, and a missing TARGET_NAME gives no
        // target.
        buildSettings_ = buildSettings_.withHeaderMapStandIns(std::make_shared<XAHeaderMapStandIns>(
            project, configuration == settings.end() ? std::string() : configuration->second,
            target == settings.end() ? std::nullopt : std::optional<std::string>(target->second)));
    }
    // Argument 3 of the header, which in "CompileC out.o in.m normal arm64" is arm64.
    architecture_ = architectureForCompilationBuildStep(step);
    // Computed once here, recording the rejected and left-out arguments for reporting.
    // compilerArgumentsForParsingWithExtraArgs recomputes the arguments without recording them.
    parsingCompilerArgs_ = parsingArguments(extraCompilerArgs, &rejectedCompilerArgs_, &leftOutCompilerArgs_);

    // The build's PCH is the first path that, without its last extension, appears as a whole
    // argument. For example, /d/Prefix.pch.pth matches when the arguments hold /d/Prefix.pch, as
    // an -include value would.
    for (const std::string &pch : buildPCHPaths.value_or(std::vector<std::string>{})) {
        const std::string included = xa_stringByDeletingPathExtension(pch);
        if (std::find(parsingCompilerArgs_.begin(), parsingCompilerArgs_.end(), included) !=
            parsingCompilerArgs_.end()) {
            pchPath_ = pch;
            break;
        }
    }

    // A missing project file is only logged at debug level; the rest of the info is still filled
    // in.
    if (!file_) {
        XALog(XALogLevelDebug, "WARNING: Could not find project file for compilation: %s", filePath_.c_str());
    }
}

std::string XACompilationInfo::absoluteFilePathForCompilationBuildStep(const XABuildStep &step,
                                                                       const XAProject &project) {
    std::string path = step.argumentAtIndex(1).value_or("");
    if (path.empty()) {
        return "";
    }
    // A relative path is taken as relative to the project's root on disk, and the result is then
    // standardised.
    if (!xa_isAbsolutePath(path)) {
        path = xa_stringByAppendingPathComponent(project.projectDiskRootPath(), path);
    }
    return xa_stringByStandardizingPath(path);
}

std::string XACompilationInfo::workingDirectoryOfBuildStep(const XABuildStep &step) {
    const std::vector<std::string> &commands = step.commands();
    auto changeDirectory =
        std::find_if(commands.begin(), commands.end(), [](const std::string &line) { return line.starts_with("cd "); });
    if (changeDirectory != commands.end()) {
        const std::vector<std::string> columns = xa_buildLogLineColumns(*changeDirectory);
        if (columns.size() > 1) {
            return columns[1];
        }
    }
    // Covers both no cd line and a cd with no folder; the constructor replaces the empty result.
    return "";
}

std::optional<std::vector<std::string>> XACompilationInfo::compilerLineOfBuildStep(const XABuildStep &step) {
    const std::vector<std::string> &commands = step.commands();
    // Searched from the last command backward, so when several lines start with a compiler, the
    // last one wins.
    for (auto line = commands.rbegin(); line != commands.rend(); ++line) {
        std::vector<std::string> columns = xa_buildLogLineColumns(*line);
        if (!columns.empty() && isCompilerExecutable(columns.front())) {
            return columns;
        }
    }
    return std::nullopt;
}

std::optional<std::string> XACompilationInfo::architectureForCompilationBuildStep(const XABuildStep &step) {
    return step.argumentAtIndex(3);
}

// Judged only by the last path component, so /usr/bin/clang and clang both match. The substring
// test also admits names that merely contain an llvm part.
bool XACompilationInfo::isCompilerExecutable(std::string_view path) {
    const std::string name = xa_lastPathComponent(path);
    if (isOneOf(name, kCompilerNames)) {
        return true;
    }
    return std::any_of(kCompilerNameParts.begin(), kCompilerNameParts.end(),
                       [&name](std::string_view part) { return name.find(part) != std::string::npos; });
}

std::vector<std::string> XACompilationInfo::ignoredArchitectures(bool vendorBuild) {
    // arm64 compilations are skipped unless the loaded clang is a vendor build.
    return vendorBuild ? std::vector<std::string>{} : std::vector<std::string>{"arm64"};
}

std::vector<std::string> XACompilationInfo::ignoredArchitectures() {
    return ignoredArchitectures(clangVersionIsLLVMOrApple());
}

// The tests run in a set order. "objective-c++" is tested before "objective-c" because
// "objective-c++-header" also starts with "objective-c". A value in no family, such as
// "assembler", comes back unchanged.
std::optional<std::string>
XACompilationInfo::humanReadableLanguageFromClangLanguageArg(const std::optional<std::string> &value) {
    if (!value) {
        return std::nullopt;
    }
    if (value->starts_with("c-") || *value == "c") {
        return "C";
    }
    if (value->starts_with("c++")) {
        return "C++";
    }
    if (value->starts_with("objective-c++")) {
        return "Objective-C++";
    }
    if (value->starts_with("objective-c")) {
        return "Objective-C";
    }
    return value;
}

// A single pass with a flag. A value option drops whatever follows it, even an argument that is
// itself in a set: "-Xlinker -fapplication-extension" removes both. A value option at the very end
// simply disappears.
std::vector<std::string>
XACompilationInfo::compilerArgumentsFromArguments(const std::vector<std::string> &arguments,
                                                  const std::set<std::string> &singleArguments,
                                                  const std::set<std::string> &valueArguments) {
    std::vector<std::string> result;
    bool skipValue = false;
    for (const std::string &argument : arguments) {
        if (skipValue) {
            skipValue = false;
        } else if (singleArguments.contains(argument)) {
            continue;
        } else if (valueArguments.contains(argument)) {
            skipValue = true;
        } else {
            result.push_back(argument);
        }
    }
    return result;
}

// These are the same sets parsingArguments applies, chosen by the role and the parsing
// environment.
std::set<std::string> XACompilationInfo::singleCompilerArgsToRemove() const {
    return singleArgumentsToRemove(parsingEnvironment().vendorBuild, role_ == Role::ProjectFile);
}

std::set<std::string> XACompilationInfo::valueCompilerArgsToRemove() const {
    return valueArgumentsToRemove(parsingEnvironment().vendorBuild, role_ == Role::ProjectFile);
}

XAParsingEnvironment XACompilationInfo::parsingEnvironment() const {
    // Copies the injected environment, or queries the current one afresh on each call.
    return environment_ ? *environment_ : XAParsingEnvironment::current();
}

// The first of usr/include/c++/v1 and usr/lib/c++/v1 under DT_TOOLCHAIN_DIR that exists becomes a
// system include. The result is nothing when the setting is missing or empty, or when neither
// folder exists; filesystem errors count as absence.
std::vector<std::string> XACompilationInfo::libCppIncludeArguments() const {
    const XABuildSettings &settings = buildSettings_.settings();
    auto toolchain = settings.find("DT_TOOLCHAIN_DIR");
    if (toolchain == settings.end() || toolchain->second.empty()) {
        return {};
    }
    for (const char *relative : {"usr/include/c++/v1", "usr/lib/c++/v1"}) {
        const std::string path = xa_stringByAppendingPathComponent(toolchain->second, relative);
        std::error_code ignored;
        if (std::filesystem::exists(path, ignored)) {
            return {"-isystem", path};
        }
    }
    return {};
}

std::vector<std::string> XACompilationInfo::compilerArgumentsForParsingWithExtraArgs(
    const std::optional<std::vector<std::string>> &extraArgs) const {
    return parsingArguments(extraArgs, nullptr, nullptr);
}

std::vector<std::string> XACompilationInfo::parsingArguments(const std::optional<std::vector<std::string>> &extraArgs,
                                                             std::vector<std::string> *rejected,
                                                             std::vector<std::string> *leftOut) const {
    // Fetched once per call, so one computation sees a single vendor flag, resource directory and
    // developer directory.
    const XAParsingEnvironment environment = parsingEnvironment();
    const bool projectFile = role_ == Role::ProjectFile;
    const std::vector<std::string> expanded =
        XAExpandResponseFiles(originalCompilerArgs_.value_or(std::vector<std::string>{}), workingDirectory_);
    // The whole line is judged, before anything is removed from it: its own outputs are known by the -o file they
    // lie beside.
    XAAdmittedCompilerArguments admitted = XAAdmittedCompilerArgumentsOf(expanded, buildSettings_.buildModulesCache());
    // Filled only when the caller asks, from admission of the whole line before role-based
    // removal.
    if (leftOut) {
        *leftOut = std::move(admitted.leftOut);
    }
    // Removal runs on the admitted list only, so an option the allow-list already left out is
    // never looked at here.
    const std::vector<std::string> filtered = compilerArgumentsFromArguments(
        admitted.arguments, singleArgumentsToRemove(environment.vendorBuild, projectFile),
        valueArgumentsToRemove(environment.vendorBuild, projectFile));

    XAParsingArgumentsContext context;
    context.workingDirectory = workingDirectory_;
    context.architecture = architecture_;
    context.buildSettingsReference = &buildSettings_.settings();
    if (const std::shared_ptr<XAHeaderMapStandIns> &standIns = buildSettings_.headerMapStandIns()) {
        context.headerMapStandIn = [standIns](const std::string &loggedPath) {
            return standIns->standInForHeaderMap(loggedPath);
        };
    }
    context.acceptsArguments = environment.acceptsArguments;
    context.resourceDirectory = environment.resourceDirectory;
    context.developerDirectory = environment.developerDirectory;
    std::vector<std::string> arguments = XAArgumentsAdaptedForLoadedClang(filtered, context, rejected);
    // Overlay arguments are appended after adaptation, so XAArgumentsAdaptedForLoadedClang never
    // sees them.
    const std::vector<std::string> &overlay = buildSettings_.fileOverlayArguments();
    arguments.insert(arguments.end(), overlay.begin(), overlay.end());

    // libc++ headers are added only for C++ compilations whose original line asks for
    // -stdlib=libc++.
    if (isCompilingInCPPMode() && usesLibCpp()) {
        const std::vector<std::string> include = libCppIncludeArguments();
        arguments.insert(arguments.end(), include.begin(), include.end());
    }
    if (!environment.vendorBuild) {
        arguments.push_back("-Wno-format-extra-args");
    }
    // These are appended after the line's own options, so the later -Wno-error takes precedence
    // over any -Werror the build line asks for.
    arguments.push_back("-Wno-unknown-warning-option");
    arguments.push_back("-Wno-error");
    // Rules read the documentation comments of system declarations, which the parser drops unless asked to keep.
    arguments.push_back("-fretain-comments-from-system-headers");
    // Broken code (missing SDK declarations or dependencies, generated code) can hold thousands of unknown names:
    // looking for a correction of each keeps the parser busy for minutes, only to add "did you mean" to errors the
    // checker never needs, so typo correction is off and errors per file stop at the compiler's default limit, whatever
    // the build line asks for.
    arguments.insert(arguments.end(), {"-fno-spell-checking", "-ferror-limit=19"});
    // Modules outlive a check (XAModulesCache.h) and serve every project: those built with other header search paths
    // or file-system overlays (the SDK completion's) are kept apart, not only those of other language options.
    if (std::find(arguments.begin(), arguments.end(), "-fmodules") != arguments.end()) {
        // -Xclang hands the option straight to the compiler frontend.
        arguments.insert(arguments.end(), {"-Xclang", "-fmodules-strict-context-hash"});
    }
    if (extraArgs) {
        // The configuration's extra arguments may come from the checked project: admitted as the line's are (the
        // build names those left out once, XABuild).
        const std::vector<std::string> admitted = XAAdmittedCompilerArgumentsOf(*extraArgs).arguments;
        // Extra arguments go after all fixed options and before the modules cache is set.
        arguments.insert(arguments.end(), admitted.begin(), admitted.end());
    }
    // The allow-list admits no modules cache of the line's or the extra arguments': a parse builds its modules in the
    // checker's own.
    return XAArgumentsBuildingModulesIn(arguments, XAModulesCachePath());
}

// False when the architecture is unknown.
bool XACompilationInfo::isCompilationForIgnoredArchitecture() const {
    const std::vector<std::string> ignored = ignoredArchitectures(parsingEnvironment().vendorBuild);
    return architecture_ && std::find(ignored.begin(), ignored.end(), *architecture_) != ignored.end();
}

// Reads the unadapted line: it returns the argument after the first occurrence of the option, or
// nothing when the option is absent or last. For "-x objective-c -x c" it gives objective-c.
std::optional<std::string> XACompilationInfo::originalArgumentAfter(std::string_view option) const {
    if (!originalCompilerArgs_) {
        return std::nullopt;
    }
    const std::vector<std::string> &arguments = *originalCompilerArgs_;
    auto found = std::find(arguments.begin(), arguments.end(), option);
    if (found == arguments.end() || found + 1 == arguments.end()) {
        return std::nullopt;
    }
    return *(found + 1);
}

std::optional<std::string> XACompilationInfo::languageCompilerArgument() const { return originalArgumentAfter("-x"); }

bool XACompilationInfo::isUsingARC() const {
    if (!originalCompilerArgs_) {
        return false;
    }
    // The later of the two options wins, as it does for the compiler.
    const std::optional<std::size_t> arc = lastIndexOf(*originalCompilerArgs_, "-fobjc-arc");
    const std::optional<std::size_t> noARC = lastIndexOf(*originalCompilerArgs_, "-fno-objc-arc");
    // "-fobjc-arc -fno-objc-arc" gives false, "-fno-objc-arc -fobjc-arc" gives true, and a line
    // with neither gives false.
    return arc && (!noARC || *noARC < *arc);
}

// Only the original line is checked; a -stdlib given among the extra arguments does not count.
bool XACompilationInfo::usesLibCpp() const {
    return originalCompilerArgs_ && std::find(originalCompilerArgs_->begin(), originalCompilerArgs_->end(),
                                              "-stdlib=libc++") != originalCompilerArgs_->end();
}

// Decided in order: first a non-empty -x value, then a compiler named clang++ or g++, then the
// source type of the file extension. Only source types 5 to 8 count, and when no lookup is set the
// type is 0. An empty extension is passed as no value.
bool XACompilationInfo::isCompilingInCPPMode() const {
    const std::optional<std::string> language = languageCompilerArgument();
    if (language && !language->empty()) {
        return isOneOf(*language, kCPPLanguages);
    }
    if (compilerPath_) {
        const std::string compiler = xa_lastPathComponent(*compilerPath_);
        if (compiler == "clang++" || compiler == "g++") {
            return true;
        }
    }
    const std::string extension = xa_pathExtension(filePath_);
    const XAParsingEnvironment environment = parsingEnvironment();
    const int sourceType = environment.sourceTypeForFileExtension
                               ? environment.sourceTypeForFileExtension(
                                     extension.empty() ? std::nullopt : std::optional<std::string>(extension))
                               : 0;
    return sourceType >= 5 && sourceType <= 8;
}

// A .pch path always counts. A .h, .hh or .hpp path counts only when the build's PCH is known and
// both file names match once every extension is removed; Prefix.h matches Prefix.pch.gch, and the
// folders are ignored.
bool XACompilationInfo::pathIsPCHFilePath(std::string_view path) const {
    const std::string extension = xa_pathExtension(path);
    if (extension == "pch") {
        return true;
    }
    if (!isOneOf(extension, kHeaderFileExtensions) || !pchPath_) {
        return false;
    }
    return xa_stringByDeletingAllPathExtensions(xa_lastPathComponent(path)) ==
           xa_stringByDeletingAllPathExtensions(xa_lastPathComponent(*pchPath_));
}

// The address is this object's. The trailing part is the project file's path on disk, falling back
// to filePath_, or "(null)" when no project file was found.
std::string XACompilationInfo::debugDescription() const {
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<const void *>(this));
    std::string fileDescription = "(null)";
    if (file_) {
        fileDescription = file_->pathOnDisk().value_or(filePath_);
    }
    return "<" + std::string(className()) + ": " + address + " " + filePath_ + "> " + fileDescription;
}

XAProjectFileCompilationInfo::XAProjectFileCompilationInfo(
    const XABuildStep &step, const XAProject &project, XASharedBuildSettings buildSettings,
    const std::optional<std::vector<std::string>> &buildPCHPaths,
    const std::optional<std::vector<std::string>> &extraCompilerArgs, const XAProgressHandler &progress,
    std::optional<XAParsingEnvironment> environment)
    : XACompilationInfo(Role::ProjectFile, step, project, std::move(buildSettings), buildPCHPaths, extraCompilerArgs,
                        progress, std::move(environment)) {}

// A PCH step looks for no build PCH of its own. Its output is the value after the first -o of the
// original line, or empty when there is none.
XAPCHCompilationInfo::XAPCHCompilationInfo(const XABuildStep &step, const XAProject &project,
                                           XASharedBuildSettings buildSettings,
                                           const std::optional<std::vector<std::string>> &extraCompilerArgs,
                                           const XAProgressHandler &progress,
                                           std::optional<XAParsingEnvironment> environment)
    : XACompilationInfo(Role::PrecompiledHeader, step, project, std::move(buildSettings), std::nullopt,
                        extraCompilerArgs, progress, std::move(environment)),
      outputPath_(originalArgumentAfter("-o").value_or("")) {}

// Returns null when the line names no -o output. If a progress handler is given, it then reports
// the quoted original arguments as an error.
std::unique_ptr<XAPCHCompilationInfo> XAPCHCompilationInfo::compilationInfoWithBuildStep(
    const XABuildStep &step, const XAProject &project, XASharedBuildSettings buildSettings,
    const std::optional<std::vector<std::string>> &extraCompilerArgs, const XAProgressHandler &progress,
    std::optional<XAParsingEnvironment> environment) {
    std::unique_ptr<XAPCHCompilationInfo> info(new XAPCHCompilationInfo(
        step, project, std::move(buildSettings), extraCompilerArgs, progress, std::move(environment)));
    if (!info->outputPath_.empty()) {
        return info;
    }
    if (progress) {
        std::string description = "(";
        const std::vector<std::string> arguments = info->originalCompilerArgs().value_or(std::vector<std::string>{});
        for (std::size_t index = 0; index < arguments.size(); ++index) {
            description += (index == 0 ? "" : ", ") + xa_quotedForArgumentUsage(arguments[index]);
        }
        description += ")";
        progress(XAProgressMessage(XAProgressMessageKindError,
                                   "Error handling precompiled header: cannot find value for output (-o) argument. "
                                   "Arguments: " +
                                       description));
    }
    return nullptr;
}

// Joins the non-empty parts with ", ", for example "ARC, Objective-C, arm64", or "Non-ARC, arm64"
// when there is no -x. The ARC part is never empty, so neither is the result.
std::string XAPCHCompilationInfo::pchTypeDescription() const {
    std::vector<std::string> parts = {
        isUsingARC() ? "ARC" : "Non-ARC",
        humanReadableLanguageFromClangLanguageArg(languageCompilerArgument()).value_or(""),
        originalArgumentAfter("-arch").value_or("")};
    std::string description;
    for (const std::string &part : parts) {
        if (!part.empty()) {
            description += (description.empty() ? "" : ", ") + part;
        }
    }
    return description;
}
