#include "codemodel/XATranslationUnit.h"

#include "codemodel/XACompilerArgumentTrial.h"
#include "codemodel/XAConstantLiterals.h"
#include "codemodel/XAModuleFilesRecord.h"
#include "codemodel/XAParseOutputRoom.h"
#include "core/XAControlCharacterEscaping.h"
#include "core/XAFileKind.h"
#include "core/XAFileSystemOverlay.h"
#include "core/XAGuardedStackThread.h"
#include "core/XANamedPipeOpenWatch.h"
#include "core/XAPaths.h"
#include "project/XAParsingArguments.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

namespace {

// Source location, column and warning option.
constexpr unsigned kDiagnosticDisplayOptions =
    CXDiagnostic_DisplaySourceLocation | CXDiagnostic_DisplayColumn | CXDiagnostic_DisplayOption;

// One diagnostic is one line; the file names and code it quotes are the project's, so their control characters are
// shown escaped (a file named with a line break would start a diagnostic line of its own).
std::optional<std::string> formatted(CXDiagnostic diagnostic) {
    const XALibclangFunctions &clang = XALibclang::fn();
    const std::optional<std::string> text =
        XAStringFromCXString(clang.clang_formatDiagnostic(diagnostic, kDiagnosticDisplayOptions));
    return text ? std::optional(xa_stringByEscapingControlCharacters(*text)) : std::nullopt;
}

std::vector<std::string> childTexts(CXDiagnostic diagnostic) {
    const XALibclangFunctions &clang = XALibclang::fn();
    std::vector<std::string> texts;
    // The children belong to their set, which belongs to the diagnostic: none of them is disposed here.
    CXDiagnosticSet children = clang.clang_getChildDiagnostics(diagnostic);
    if (children == nullptr) {
        return texts;
    }
    const unsigned count = clang.clang_getNumDiagnosticsInSet(children);
    for (unsigned index = 0; index < count; ++index) {
        if (std::optional<std::string> text = formatted(clang.clang_getDiagnosticInSet(children, index))) {
            texts.push_back("  " + *text);
        }
    }
    return texts;
}

// Whether the diagnostic lies in a file; one of the compile line (its predefined macros, a driver option) does not.
bool diagnosticHasFile(CXDiagnostic diagnostic) {
    const XALibclangFunctions &clang = XALibclang::fn();
    CXFile file = nullptr;
    clang.clang_getSpellingLocation(clang.clang_getDiagnosticLocation(diagnostic), &file, nullptr, nullptr, nullptr);
    return file != nullptr;
}

// Whether the preprocessor takes the name as a macro name: letters, digits, '_' and '$' (and any character beyond
// ASCII), not starting with a digit.
bool isMacroName(std::string_view name) {
    const auto isNameCharacter = [](unsigned char character) {
        return std::isalnum(character) || character == '_' || character == '$' || character >= 0x80;
    };
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
           std::all_of(name.begin(), name.end(), isNameCharacter);
}

// The -D and -U arguments ("-DNAME=value", "-D NAME", "-UNAME") whose macro name is no identifier, as written.
std::vector<std::string> definitionsOfInvalidMacroNames(const std::vector<std::string> &arguments) {
    std::vector<std::string> invalid;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string &argument = arguments[index];
        if (!argument.starts_with("-D") && !argument.starts_with("-U")) {
            continue;
        }
        const bool separate = argument.size() == 2 && index + 1 < arguments.size();
        const std::string definition = separate ? arguments[++index] : argument.substr(2);
        if (!isMacroName(std::string_view(definition).substr(0, definition.find_first_of("=(")))) {
            invalid.push_back(separate ? argument + " " + definition : argument);
        }
    }
    return invalid;
}

// Calls `visit` with each diagnostic of the unit, disposing of it afterwards.
template <typename Visitor> void forEachDiagnostic(CXTranslationUnit translationUnit, Visitor visit) {
    if (translationUnit == nullptr) {
        return;
    }
    const XALibclangFunctions &clang = XALibclang::fn();
    const unsigned count = clang.clang_getNumDiagnostics(translationUnit);
    for (unsigned index = 0; index < count; ++index) {
        XADiagnosticOwner diagnostic(clang.clang_getDiagnostic(translationUnit, index));
        visit(static_cast<CXDiagnostic>(diagnostic.get()));
    }
}

// The text of the unit's first fatal error ("could not build module 'Kit'"), without its location.
std::optional<std::string> firstFatalErrorText(CXTranslationUnit translationUnit) {
    const XALibclangFunctions &clang = XALibclang::fn();
    std::optional<std::string> text;
    forEachDiagnostic(translationUnit, [&](CXDiagnostic diagnostic) {
        if (!text && clang.clang_getDiagnosticSeverity(diagnostic) == CXDiagnostic_Fatal) {
            text = XAStringFromCXString(clang.clang_getDiagnosticSpelling(diagnostic)).value_or("");
        }
    });
    return text;
}

// The folder a relative source path lies in: the -working-directory the arguments name, else the process's own.
std::filesystem::path workingDirectory(const std::vector<std::string> &arguments) {
    std::filesystem::path folder;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (arguments[index] == "-working-directory" && index + 1 < arguments.size()) {
            folder = arguments[index + 1];
        } else if (arguments[index].starts_with("-working-directory=")) {
            folder = arguments[index].substr(std::string_view("-working-directory=").size());
        }
    }
    return folder;
}

bool sourceIsMissing(const std::optional<std::string> &sourcePath, const std::vector<std::string> &arguments) {
    if (!sourcePath) {
        return false;
    }
    std::error_code error;
    return !std::filesystem::exists(workingDirectory(arguments) / *sourcePath, error);
}

// A source file or prefix header (-include) that libclang must not be handed, since it would wait on a named pipe or
// read a device without end, or one too large for a source file, gives the error that names it. A prefix header over
// which an overlay of the arguments lays a file (the empty file laid over what is not a regular file) is read as that
// file, and parses.
std::optional<XAError> sourceRefusal(const std::optional<std::string> &sourcePath,
                                     const std::vector<std::string> &arguments) {
    const std::filesystem::path folder = workingDirectory(arguments);
    std::optional<XAError> refusal =
        sourcePath ? XAFileKindReadingError((folder / *sourcePath).string(), XAFileKindSourceFile) : std::nullopt;
    std::optional<std::set<std::string>> overlaid;
    for (std::size_t index = 0; !refusal && index + 1 < arguments.size(); ++index) {
        if (arguments[index] != "-include") {
            continue;
        }
        const std::string prefixHeader = (folder / arguments[index + 1]).string();
        refusal = XAFileKindReadingError(prefixHeader, XAFileKindSourceFile);
        if (refusal && !overlaid) {
            overlaid = XAOverlaidPaths(arguments);
        }
        if (refusal && overlaid->contains(xa_stringByStandardizingPath(prefixHeader))) {
            refusal.reset();
        }
    }
    return refusal;
}

// A failed parse gets a code whose text speaks of something else ("Translation unit is NULL" for a source file that
// does not exist, "An AST deserialization error has occurred" for an unknown front-end option): the cause is named
// instead, as the compiler would name it. A missing source file (one a build would generate, say) comes first, since
// every trial of the arguments fails without it.
XAError parseErrorNamingTheCause(int code, const std::optional<std::string> &sourcePath,
                                 const std::vector<std::string> &arguments) {
    XAError error = *XAParseError(code);
    if (sourceIsMissing(sourcePath, arguments)) {
        error.message = "The source file '" + *sourcePath + "' does not exist";
        return error;
    }
    const std::vector<std::string> rejected = XACompilerOptionsRejected(arguments, XALoadedClangAcceptsArguments);
    if (!rejected.empty()) {
        error.message = "The compiler argument '" + rejected.front() + "' is not accepted by libclang";
    }
    return error;
}

} // namespace

std::optional<std::string> XAParseErrorMessage(int code) {
    switch (code) {
    case CXError_Failure:
        return "Translation unit is NULL";
    case CXError_Crashed:
        return "The Clang compiler crashed";
    case CXError_InvalidArguments:
        return "Arguments violate the function contract";
    case CXError_ASTReadError:
        return "An AST deserialization error has occurred";
    default:
        return std::nullopt;
    }
}

std::optional<XAError> XAParseError(int code) {
    if (code == CXError_Success) {
        return std::nullopt;
    }
    return XAError(XAParseErrorMessage(code).value_or("libclang error " + std::to_string(code)), code);
}

namespace {

// One parse, on a guarded stack of its own (libclang parses on the calling thread); `stackUse` receives whether the
// parse ran out of it.
CXErrorCode parseOnce(CXIndex index, const std::optional<std::string> &sourcePath,
                      const std::vector<std::string> &arguments, unsigned options, CXTranslationUnit *unit,
                      XAStackUse *stackUse = nullptr) {
    std::vector<const char *> argumentPointers;
    argumentPointers.reserve(arguments.size());
    for (const std::string &argument : arguments) {
        argumentPointers.push_back(argument.c_str());
    }
    *unit = nullptr;
    CXErrorCode code = CXError_Failure;
    const XAStackUse use = XARunOnGuardedStack([&] {
        code = XALibclang::fn().clang_parseTranslationUnit2(
            index, sourcePath ? sourcePath->c_str() : nullptr,
            argumentPointers.empty() ? nullptr : argumentPointers.data(), static_cast<int>(argumentPointers.size()),
            nullptr, 0, options, unit);
    });
    if (stackUse) {
        *stackUse = use;
    }
    // libclang leaves the unit null on failure; never hand out one together with an error.
    if (code != CXError_Success && *unit != nullptr) {
        XALibclang::fn().clang_disposeTranslationUnit(*unit);
        *unit = nullptr;
    }
    return code;
}

// The parse of an Objective-C++ file whose modules libclang could not read back, made again with its imports read as
// headers (`textual`), and, when that leaves errors, on its modules without the record: a file that imports a module
// itself (@import) cannot do without modules, and without the record the modules are built anew (the record is part
// of their hash) so that libclang reads them back.
CXErrorCode parseAgainOnReadableModules(CXIndex index, const std::optional<std::string> &sourcePath,
                                        const std::vector<std::string> &arguments,
                                        const std::vector<std::string> &textual, unsigned options,
                                        CXTranslationUnit *unit, XAParseAttempt *made) {
    CXErrorCode code = parseOnce(index, sourcePath, textual, options, unit);
    *made = XAParseAttempt::importsReadAsHeaders;
    const bool textualFailed = code != CXError_Success || XANumberOfErrorDiagnostics(*unit) > 0;
    if (!textualFailed || (options & CXTranslationUnit_DetailedPreprocessingRecord) == 0) {
        return code;
    }
    CXTranslationUnit withoutRecord = nullptr;
    if (parseOnce(index, sourcePath, arguments, options & ~CXTranslationUnit_DetailedPreprocessingRecord,
                  &withoutRecord) != CXError_Success) {
        return code;
    }
    if (*unit != nullptr) {
        XALibclang::fn().clang_disposeTranslationUnit(*unit);
    }
    *unit = withoutRecord;
    *made = XAParseAttempt::withoutPreprocessingRecord;
    return CXError_Success;
}

// Whether the parse failed so that it may have read a module back that it could not: an AST read error, or a crash
// other than running out of stack (which would only happen again).
bool modulesMayBeUnreadable(CXErrorCode code, XAStackUse stackUse) {
    return code == CXError_ASTReadError || (code == CXError_Crashed && stackUse != XAStackUse::exhausted);
}

} // namespace

CXTranslationUnit XAParseTranslationUnit(CXIndex index, const std::optional<std::string> &sourcePath,
                                         const std::vector<std::string> &arguments, unsigned options, XAError *error,
                                         XAParseAttempt *attempt, const XAProgressHandler &progress) {
    // A named pipe that the walks for such files did not see (a path that is not UTF-8, a header reached through a
    // relative include from outside the folders walked) would hold the parse for ever.
    const XANamedPipeOpenWatchScope watch;
    if (std::optional<XAError> refusal = sourceRefusal(sourcePath, arguments)) {
        if (error) {
            *error = *refusal;
        }
        return nullptr;
    }
    const std::vector<std::string> caches = XAModulesCacheFolders(arguments);
    for (const std::string &folder : caches) {
        if (std::optional<std::string> problem = XAFolderWriteProblem(folder)) {
            if (error) {
                *error = XAError("Cannot build the modules: " + *problem, CXError_Failure);
            }
            return nullptr;
        }
    }
    CXTranslationUnit translationUnit = nullptr;
    XAStackUse stackUse = XAStackUse::withinBounds;
    const std::uint64_t removalsBefore = XAModuleFilesVerification::removalsSoFar();
    CXErrorCode code = parseOnce(index, sourcePath, arguments, options, &translationUnit, &stackUse);
    // A module file damaged since it was built (XAModuleFilesRecord.h) is removed, and built again by a second parse;
    // modules that libclang cannot read back as it wrote them stay, and go to the parses below.
    if (modulesMayBeUnreadable(code, stackUse) &&
        XAModuleFilesVerification::removedSince(caches, removalsBefore, progress)) {
        code = parseOnce(index, sourcePath, arguments, options, &translationUnit, &stackUse);
    }
    XAParseAttempt made = XAParseAttempt::asAsked;
    const std::optional<std::vector<std::string>> textual = XAArgumentsReadingImportsAsHeaders(arguments);
    // A module that Clang builds on a thread of its own and that ran out of stack there leaves a unit whose import of
    // it failed with a fatal error.
    const std::optional<std::string> moduleNotBuilt = code == CXError_Success && stackUse == XAStackUse::exhausted
                                                          ? firstFatalErrorText(translationUnit)
                                                          : std::nullopt;
    if (moduleNotBuilt) {
        XALibclang::fn().clang_disposeTranslationUnit(translationUnit);
        translationUnit = nullptr;
        code = CXError_Crashed;
    }
    // A parse that ran out of stack would only run out again.
    const bool ranOutOfStack = code == CXError_Crashed && stackUse == XAStackUse::exhausted;
    // Reading such a module back fails with an AST read error, or crashes, which libclang recovers from.
    const bool unreadable = modulesMayBeUnreadable(code, stackUse);
    if (textual && unreadable) {
        code = parseAgainOnReadableModules(index, sourcePath, arguments, *textual, options, &translationUnit, &made);
    } else if (unreadable && (options & CXTranslationUnit_DetailedPreprocessingRecord) != 0) {
        // Objective-C and C on the same chain of modules: parsed on its modules without the record. When that fails
        // as well, the first failure is the one named.
        CXTranslationUnit withoutRecord = nullptr;
        if (parseOnce(index, sourcePath, arguments, options & ~CXTranslationUnit_DetailedPreprocessingRecord,
                      &withoutRecord) == CXError_Success) {
            translationUnit = withoutRecord;
            code = CXError_Success;
            made = XAParseAttempt::withoutPreprocessingRecord;
        }
    }
    for (const std::string &cache : caches) {
        XARecordNewModuleFiles(cache);
    }
    if (attempt) {
        *attempt = made;
    }
    if (code != CXError_Success) {
        if (error) {
            *error = ranOutOfStack
                         ? XAError(std::string(kXAParserRanOutOfStackMessage) +
                                       (moduleNotBuilt ? " in a module it imports (" + *moduleNotBuilt + ")" : ""),
                                   code)
                         : parseErrorNamingTheCause(code, sourcePath, arguments);
        }
        return nullptr;
    }
    return translationUnit;
}

std::vector<std::string> XAFormattedDiagnostics(CXTranslationUnit translationUnit) {
    std::vector<std::string> texts;
    forEachDiagnostic(translationUnit,
                      [&texts](CXDiagnostic diagnostic) { texts.push_back(formatted(diagnostic).value_or("")); });
    return texts;
}

std::optional<std::string> XAFormattedDiagnosticWithChildren(CXDiagnostic diagnostic) {
    if (diagnostic == nullptr) {
        return std::nullopt;
    }
    std::optional<std::string> text = formatted(diagnostic);
    if (!text) {
        return std::nullopt;
    }
    const std::vector<std::string> children = childTexts(diagnostic);
    if (children.empty()) {
        return text;
    }
    std::string result = *text + "\n";
    for (const std::string &child : children) {
        result += "\n" + child + "\n";
    }
    result.pop_back(); // the children are joined by blank lines, with no line end after the last
    return result;
}

std::optional<std::string> XAFormattedDiagnosticWithChildren(CXDiagnostic diagnostic,
                                                             const std::vector<std::string> &arguments) {
    std::optional<std::string> text = XAFormattedDiagnosticWithChildren(diagnostic);
    if (!text || diagnosticHasFile(diagnostic)) {
        return text;
    }
    std::string definitions;
    for (const std::string &definition : definitionsOfInvalidMacroNames(arguments)) {
        definitions += (definitions.empty() ? "'" : ", '") + xa_stringByEscapingControlCharacters(definition) + "'";
    }
    if (!definitions.empty()) {
        *text += " (at the definitions " + definitions +
                 ", whose names are no identifiers; they come from the build settings GCC_PREPROCESSOR_DEFINITIONS "
                 "or OTHER_CFLAGS, or from the option extraCompilerArgs)";
    }
    return "the compile line: " + *text;
}

std::vector<std::string> XAFormattedDiagnosticsWithChildren(CXTranslationUnit translationUnit) {
    std::vector<std::string> texts;
    forEachDiagnostic(translationUnit, [&texts](CXDiagnostic diagnostic) {
        if (std::optional<std::string> text = XAFormattedDiagnosticWithChildren(diagnostic)) {
            texts.push_back(std::move(*text));
        }
    });
    return texts;
}

unsigned XANumberOfErrorDiagnostics(CXTranslationUnit translationUnit) {
    unsigned errors = 0;
    forEachDiagnostic(translationUnit, [&errors, translationUnit](CXDiagnostic diagnostic) {
        if (XALibclang::fn().clang_getDiagnosticSeverity(diagnostic) >= CXDiagnostic_Error &&
            !XAIsErrorOnConstantLiteral(translationUnit, diagnostic)) {
            ++errors;
        }
    });
    return errors;
}

const std::set<std::string> &XAClangWarningFlagsEnabledByDefault() {
    static const std::set<std::string> flags = [] {
        const XALibclangFunctions &clang = XALibclang::fn();
        std::set<std::string> result;
        char **names = nullptr;
        unsigned count = 0;
        clang.clang_tessary_copyFlagsOfDiagnosticsEnabledByDefault(&names, &count);
        for (unsigned index = 0; names != nullptr && index < count; ++index) {
            if (names[index] != nullptr) {
                result.insert(names[index]);
            }
        }
        clang.clang_tessary_disposeStringArray(names, count);
        return result;
    }();
    return flags;
}

bool XAClangWarningFlagIsEnabledByDefault(std::string_view flag) {
    if (flag.starts_with("-W")) {
        flag.remove_prefix(2);
    }
    const std::set<std::string> &flags = XAClangWarningFlagsEnabledByDefault();
    return flags.find(std::string(flag)) != flags.end();
}

const std::set<std::string> &XAClangWarningGroupMembers(std::string_view group) {
    static const std::map<std::string, std::set<std::string>, std::less<>> membersByGroup = [] {
        const XALibclangFunctions &clang = XALibclang::fn();
        std::map<std::string, std::set<std::string>, std::less<>> result;
        char **texts = nullptr;
        unsigned count = 0;
        clang.clang_tessary_copyWarningGroupMemberships(&texts, &count);
        for (unsigned index = 0; texts != nullptr && index + 1 < count; index += 2) {
            if (texts[index] != nullptr && texts[index + 1] != nullptr) {
                result[texts[index]].insert(texts[index + 1]);
            }
        }
        clang.clang_tessary_disposeStringArray(texts, count);
        return result;
    }();
    static const std::set<std::string> none;
    const auto found = membersByGroup.find(group);
    return found == membersByGroup.end() ? none : found->second;
}

void XAPrintAllClangDiagnostics() {
    std::fflush(stdout); // the library writes to the same descriptor
    XALibclang::fn().clang_tessary_printAllDiagnostics();
    std::fflush(stdout);
}

void XAPrintAllClangDiagnosticGroups() {
    std::fflush(stdout);
    XALibclang::fn().clang_tessary_printAllDiagnosticGroups();
    std::fflush(stdout);
}

namespace {

// The sum of the unit's resource usage entries that are (`mapped`) or are not mappings of files.
std::uint64_t unitMemoryBytes(CXTranslationUnit unit, bool mapped) {
    const auto &clang = XALibclang::fn();
    CXTUResourceUsage usage = clang.clang_getCXTUResourceUsage(unit);
    std::uint64_t bytes = 0;
    for (unsigned index = 0; index < usage.numEntries; ++index) {
        const CXTUResourceUsageKind kind = usage.entries[index].kind;
        const bool isMapping = kind == CXTUResourceUsage_SourceManager_Membuffer_MMap ||
                               kind == CXTUResourceUsage_ExternalASTSource_Membuffer_MMap;
        if (isMapping == mapped) {
            bytes += usage.entries[index].amount;
        }
    }
    clang.clang_disposeCXTUResourceUsage(usage);
    return bytes;
}

} // namespace

std::uint64_t XAUnitOwnMemoryBytes(CXTranslationUnit unit) { return unitMemoryBytes(unit, false); }

std::uint64_t XAUnitMappedFileBytes(CXTranslationUnit unit) { return unitMemoryBytes(unit, true); }
