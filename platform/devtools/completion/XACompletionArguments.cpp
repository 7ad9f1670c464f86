#include "platform/devtools/completion/XACompletionArguments.h"

#include "core/XAFileKind.h"
#include "core/XANamedPipeOpenWatch.h"
#include "platform/devtools/support/XADevToolsSupport.h"
#include "project/XAOutputLocationArguments.h"
#include "project/XAParsingArguments.h"

#include <clang-c/Index.h>

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>

namespace {

// The builtin headers of the libclang this program is linked to (<lib>/clang/<version> beside the library), which
// a parse through libclang does not find on its own. The library is the one that defines libclang's functions: other
// loaded libraries may have names that begin with "libclang" too (the extension library, libclang_llvm19_1.so).
const std::string &resourceDirectory() {
    static const std::string directory = [] {
        Dl_info info{};
        if (::dladdr(reinterpret_cast<void *>(&clang_getClangVersion), &info) == 0 || !info.dli_fname) {
            return std::string();
        }
        const std::string library = info.dli_fname;
        // The library as it was loaded (LLVM's own lib folder) and where its links lead.
        std::error_code error;
        for (const std::filesystem::path &path :
             {std::filesystem::path(library), std::filesystem::canonical(library, error)}) {
            for (const auto &entry : std::filesystem::directory_iterator(path.parent_path() / "clang", error)) {
                if (std::filesystem::exists(entry.path() / "include" / "stddef.h")) {
                    return entry.path().string();
                }
            }
        }
        return std::string();
    }();
    return directory;
}

bool parsesEmptyFileWithoutError(const std::vector<std::string> &arguments) {
    static constexpr const char *kTrialFileName = "/tessary-completion-argument-trial.m";
    CXUnsavedFile emptyFile{kTrialFileName, "", 0};
    CXIndex index = clang_createIndex(0, 0);
    CXTranslationUnit unit = XACompletionParse(index, kTrialFileName, arguments, 0, &emptyFile);
    bool accepted = unit != nullptr;
    for (unsigned position = 0, count = unit ? clang_getNumDiagnostics(unit) : 0; accepted && position < count;
         ++position) {
        CXDiagnostic diagnostic = clang_getDiagnostic(unit, position);
        accepted = clang_getDiagnosticSeverity(diagnostic) < CXDiagnostic_Error;
        clang_disposeDiagnostic(diagnostic);
    }
    if (unit) {
        clang_disposeTranslationUnit(unit);
    }
    clang_disposeIndex(index);
    return accepted;
}

} // namespace

const std::string &XALinkedClangResourceDirectory() { return resourceDirectory(); }

CXTranslationUnit XACompletionParse(CXIndex index, const std::string &source, const std::vector<std::string> &arguments,
                                    unsigned options, CXUnsavedFile *unsaved) {
    if (!unsaved && XAFileKindReadingError(source, XAFileKindSourceFile)) {
        return nullptr; // libclang would wait on a named pipe, or read a device without end
    }
    const XANamedPipeOpenWatchScope watch; // for a named pipe among the headers, which would hold the parse for ever
    std::vector<const char *> pointers;
    for (const std::string &argument : arguments) {
        pointers.push_back(argument.c_str());
    }
    CXTranslationUnit unit = nullptr;
    clang_parseTranslationUnit2(index, source.c_str(), pointers.data(), static_cast<int>(pointers.size()), unsaved,
                                unsaved ? 1 : 0, options, &unit);
    return unit;
}

bool XALinkedClangAcceptsArguments(const std::vector<std::string> &arguments) {
    static std::mutex mutex;
    static std::map<std::vector<std::string>, bool> answers;
    {
        std::lock_guard lock(mutex);
        if (auto known = answers.find(arguments); known != answers.end()) {
            return known->second;
        }
    }
    // Tried outside the lock: two threads may try the same arguments at once, and both find the same answer.
    const bool accepted = parsesEmptyFileWithoutError(arguments);
    std::lock_guard lock(mutex);
    answers.emplace(arguments, accepted);
    return accepted;
}

std::vector<std::string> XACompletionParseArguments(const XACompletionCompilation &compilation) {
    XAParsingArgumentsContext context;
    context.workingDirectory = compilation.workingDirectory;
    context.acceptsArguments = XALinkedClangAcceptsArguments;
    if (!resourceDirectory().empty()) {
        context.resourceDirectory = resourceDirectory();
    }
    // A compile line whose SDK does not exist (an SDK of an earlier Xcode that a project names by its path) is
    // parsed with the SDK stand-in of its platform, as the checker parses it; else every declaration of the SDK
    // would seem missing.
    context.developerDirectory = XAStandInDeveloperDirectory(nullptr);
    // The adaptation admits no modules cache of the line's: the build's own comes last.
    return XAArgumentsBuildingModulesIn(XAArgumentsAdaptedForLoadedClang(compilation.arguments, context),
                                        compilation.modulesCache);
}
