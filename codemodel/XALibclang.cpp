/*
 * Loads one libclang shared library into the process, binds its functions into a table, and
 * publishes that table through an atomic pointer that tableAfterFirstUseLoader reads. A loader
 * registered with loadOnFirstUse runs at most once, under its own lock, when handle,
 * loadedLibraryPath or tableAfterFirstUseLoader is first called. load opens the library, binds
 * every function or names the first one missing, stores handle, path and table under the library's
 * lock, then sets up crash recovery and fatal-error handling. Once a library is bound, no other
 * path can replace it. A failed load leaves a reason that failBecauseNotLoaded prints before
 * aborting.
 */
#include "codemodel/XALibclang.h"

#include "codemodel/XALibclangCrashRecovery.h"
#include "codemodel/XALibclangFatalErrors.h"
#include "core/XALog.h"
#include "core/XAPaths.h"

#include <dlfcn.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// State of the one bound library, guarded by its mutex except for functions, which is written once
// before its address is published with release ordering and is only read afterwards.
struct LoadedLibrary {
    std::mutex mutex;
    void *handle = nullptr;
    std::optional<std::string> path;
    std::string failureReason = "no libclang library was loaded at start";
    XALibclangFunctions functions; // published through the table pointer once complete
};

// A function-local static, so the state exists on first call whatever order other files' statics
// are initialised in.
LoadedLibrary &loadedLibrary() {
    static LoadedLibrary library;
    return library;
}

// The loader the first use runs; held by its own lock, which stays taken while the loader runs so that other first
// users wait for the library rather than find none.
struct FirstUseLoader {
    std::mutex mutex;
    std::function<void()> loader;
};

FirstUseLoader &firstUseLoader() {
    static FirstUseLoader firstUse;
    return firstUse;
}

// Fills `functions` from the library; the name of the first function it lacks otherwise.
std::optional<std::string> bindFunctions(void *handle, XALibclangFunctions &functions) {
// Each listed name is looked up with dlsym and cast to its member's type. The first that resolves
// to null ends binding and its name is returned, leaving later members unset; extension functions
// are looked up the same way under their prefixed name.
#define XA_LIBCLANG_BIND(name)                                                                                         \
    functions.name = reinterpret_cast<decltype(functions.name)>(::dlsym(handle, #name));                               \
    if (functions.name == nullptr) {                                                                                   \
        return std::string(#name);                                                                                     \
    }
    XA_LIBCLANG_FUNCTIONS(XA_LIBCLANG_BIND)
#undef XA_LIBCLANG_BIND
#define XA_LIBCLANG_BIND_EXTENSION(name)                                                                               \
    functions.clang_tessary_##name =                                                                                   \
        reinterpret_cast<clang_tessary_##name##_fn>(::dlsym(handle, "clang_tessary_" #name));                          \
    if (functions.clang_tessary_##name == nullptr) {                                                                   \
        return std::string("clang_tessary_" #name);                                                                    \
    }
    TESSARY_CLANG_EXTENSION_FUNCTIONS(XA_LIBCLANG_BIND_EXTENSION)
#undef XA_LIBCLANG_BIND_EXTENSION
    return std::nullopt;
}

// dlerror gives null when no loader error was recorded since its last call, hence the fallback
// text.
std::string dynamicLoaderError() {
    const char *text = ::dlerror();
    return text ? text : "unknown error";
}

// The major version in a clang version text ("Debian clang version 19.1.7 (3~deb12u1)" gives "19").
std::optional<std::string> majorVersionOfVersionText(const std::string &text) {
    static constexpr std::string_view marker = "version ";
    // Each occurrence of the marker is tried in turn, and its digits count only when there is at
    // least one and a '.' follows. In the example text the marker starts at 13, the digits run
    // from 21 to 23, and text[23] is '.', giving "19".
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        std::size_t end = at + marker.size();
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        if (end > at + marker.size() && end < text.size() && text[end] == '.') {
            return text.substr(at + marker.size(), end - at - marker.size());
        }
    }
    return std::nullopt;
}

// A folder counts as a resource folder when include/stddef.h is a regular file in it; errors of
// the query count as absent.
bool holdsBuiltinHeaders(const std::string &folder) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(folder + "/include/stddef.h", ignored);
}

// Candidates in order: clang/<major> beside libclang where the dynamic loader mapped it, the same
// beside its symlink-resolved path, then the distribution layout. A library in some folder with
// major "19" is looked for first in that folder's clang/19. The first that holds the builtin
// headers wins.
std::optional<std::string> findResourceDirectory() {
    const XALibclangFunctions &clang = XALibclang::fn();
    const std::optional<std::string> versionText = XAStringFromCXString(clang.clang_getClangVersion());
    const std::optional<std::string> major = versionText ? majorVersionOfVersionText(*versionText) : std::nullopt;
    if (!major) {
        XALog(XALogLevelWarning, "Cannot tell the LLVM version of the loaded libclang from its version text: %s",
              versionText.value_or("(none)").c_str());
        return std::nullopt;
    }
    std::vector<std::string> candidates;
    Dl_info info{};
    // dladdr on a bound function finds the file actually mapped, which may differ from the path
    // given to load.
    if (::dladdr(reinterpret_cast<void *>(clang.clang_getClangVersion), &info) != 0 && info.dli_fname) {
        const std::string libclangPath = info.dli_fname;
        candidates.push_back(xa_stringByDeletingLastPathComponent(libclangPath) + "/clang/" + *major);
        std::error_code error;
        const std::filesystem::path resolved = std::filesystem::canonical(libclangPath, error);
        if (!error) {
            candidates.push_back(resolved.parent_path().string() + "/clang/" + *major);
        }
    }
    candidates.push_back("/usr/lib/llvm-" + *major + "/lib/clang/" + *major);
    for (const std::string &candidate : candidates) {
        if (holdsBuiltinHeaders(candidate)) {
            return xa_stringByStandardizingPath(candidate);
        }
    }
    // candidates always holds at least the distribution path, so front() exists.
    XALog(XALogLevelWarning, "Cannot find the builtin headers of LLVM %s (looked in %s and others)", major->c_str(),
          candidates.front().c_str());
    return std::nullopt;
}

} // namespace

bool XALibclang::load(const std::string &path, XAError *error) {
    LoadedLibrary &library = loadedLibrary();
    std::lock_guard lock(library.mutex);
    // An empty path fails at once, before any loader call.
    if (path.empty()) {
        XASetError(error, "Cannot load libclang: no library path");
        return false;
    }
    // Once bound, a second load succeeds only for a path naming the same file; any other path
    // fails with both paths in the message.
    if (library.handle != nullptr) {
        // Asks without loading anything: dlopen() hands out the bound library's handle when the path names that same
        // file, under whatever name.
        void *existing = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (existing != nullptr) {
            ::dlclose(existing); // only the reference just taken
        }
        // A null result never equals the non-null bound handle, so a file not already loaded falls
        // through to the error.
        if (existing == library.handle) {
            return true;
        }
        XASetError(error, "Cannot load libclang at " + path + ": the library at " + library.path.value_or("") +
                              " is already loaded, and nothing replaces it within a process");
        return false;
    }
    // Makes sure the variable is set before the library is opened and its first index is made.
    XALibclangParseOnCallingThread();
    void *handle = ::dlopen(path.c_str(), RTLD_NOW);
    if (handle == nullptr) {
        XASetError(error, "Cannot load libclang at " + path + ": " + dynamicLoaderError());
        return false;
    }
    // Binding fills a local table, and only a complete one is copied into the shared state, so
    // readers never see a partly bound table.
    XALibclangFunctions functions;
    if (std::optional<std::string> missing = bindFunctions(handle, functions)) {
        // The library stays open: unloading LLVM is not safe, and it costs nothing to keep it.
        XASetError(error, "Cannot use the libclang at " + path + ": it has no function " + *missing);
        return false;
    }
    library.handle = handle;
    library.path = path;
    library.functions = functions;
    // Stored after handle, path and table; the release pairs with the acquire load in
    // tableAfterFirstUseLoader, so a reader that sees the pointer sees every bound function.
    table_.store(&library.functions, std::memory_order_release);
    XALibclangRecoverFromStackExhaustion();
    XALibclangHandleFatalErrors(handle);
    return true;
}

// Replaces a loader not yet run. One registered after an earlier loader ran is run by the next
// call that runs the loader.
void XALibclang::loadOnFirstUse(std::function<void()> loader) {
    FirstUseLoader &firstUse = firstUseLoader();
    std::lock_guard lock(firstUse.mutex);
    firstUse.loader = std::move(loader);
}

void XALibclang::runFirstUseLoader() {
    FirstUseLoader &firstUse = firstUseLoader();
    std::lock_guard lock(firstUse.mutex);
    // exchange empties the slot before the call, so each registered loader runs once. The lock
    // stays held during the call, so concurrent first users block until it returns.
    if (std::function<void()> loader = std::exchange(firstUse.loader, nullptr)) {
        loader();
    }
}

// A null table after the loader ran means no load succeeded; failBecauseNotLoaded aborts and never
// returns.
const XALibclangFunctions *XALibclang::tableAfterFirstUseLoader() {
    runFirstUseLoader();
    const XALibclangFunctions *functions = table_.load(std::memory_order_acquire);
    if (functions == nullptr) {
        failBecauseNotLoaded();
    }
    return functions;
}

// Runs any pending loader first, so the result reflects the library it loads; null when none is
// loaded.
void *XALibclang::handle() {
    runFirstUseLoader();
    LoadedLibrary &library = loadedLibrary();
    std::lock_guard lock(library.mutex);
    return library.handle;
}

std::optional<std::string> XALibclang::loadedLibraryPath() {
    runFirstUseLoader();
    LoadedLibrary &library = loadedLibrary();
    std::lock_guard lock(library.mutex);
    return library.path;
}

// Called on each failed attempt; the last reason set is the one printed.
void XALibclang::setLoadFailureReason(std::string reason) {
    LoadedLibrary &library = loadedLibrary();
    std::lock_guard lock(library.mutex);
    library.failureReason = std::move(reason);
}

void XALibclang::failBecauseNotLoaded() {
    std::string reason;
    {
        LoadedLibrary &library = loadedLibrary();
        std::lock_guard lock(library.mutex);
        reason = library.failureReason;
    }
    XALog(XALogLevelFatal, "FATAL: libclang is used but not loaded (%s). Stopping.", reason.c_str());
    std::abort();
}

std::optional<std::string> XALibclang::resourceDirectory() {
    fn(); // abort before the once-guard when nothing is loaded
    // Initialised once and thread-safely: whatever the first call finds, no value included, is
    // returned for the rest of the process.
    static const std::optional<std::string> directory = findResourceDirectory();
    return directory;
}

// Takes ownership of the string: it is disposed of after copying, so the caller must not use or
// dispose of it again. A null C string gives no value, unlike an empty one.
std::optional<std::string> XAStringFromCXString(CXString string) {
    const XALibclangFunctions &clang = XALibclang::fn();
    std::optional<std::string> text;
    if (const char *characters = clang.clang_getCString(string)) {
        text = characters;
    }
    clang.clang_disposeString(string);
    return text;
}

// A null pointer is skipped, so an empty holder never calls into libclang, which would abort when
// no library is loaded.
void XAClangIndexDisposer::operator()(void *index) const {
    if (index) {
        XALibclang::fn().clang_disposeIndex(index);
    }
}

void XATranslationUnitDisposer::operator()(CXTranslationUnit translationUnit) const {
    if (translationUnit) {
        XALibclang::fn().clang_disposeTranslationUnit(translationUnit);
    }
}

void XADiagnosticDisposer::operator()(void *diagnostic) const {
    if (diagnostic) {
        XALibclang::fn().clang_disposeDiagnostic(diagnostic);
    }
}
