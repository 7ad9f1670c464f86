/*
 * Replaces LLVM's fatal-error handler in the loaded library with one that ends the process with
 * kXAOutOfRoomExitStatus and a message for failed writes caused by lack of room, and aborts on any
 * other fatal error.
 */
#include "codemodel/XALibclangFatalErrors.h"

#include "codemodel/XAParseOutputRoom.h"
#include "core/XALog.h"
#include "core/XAStandardErrorRelay.h"
#include "core/XATask.h"

#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <system_error>
#include <unistd.h>

namespace {

// LLVM's C interface of its fatal-error handling (llvm-c/ErrorHandling.h) and the function that removes the files it
// was writing when a signal ends the process (llvm::sys::RunInterruptHandlers).
using FatalErrorHandler = void (*)(const char *reason);
using InstallFatalErrorHandler = void (*)(FatalErrorHandler);
using ResetFatalErrorHandler = void (*)();
using RunInterruptHandlers = void (*)();

// Set once at load; null when the library does not export the symbol, in which case unfinished
// outputs are not removed.
RunInterruptHandlers gRemoveUnfinishedOutputs = nullptr;

// Matches the system's text for the error number anywhere in the reason, so ENOSPC matches the "No
// space left on device" ending a stream failure.
bool reasonNamesError(std::string_view reason, int errorNumber) {
    return reason.find(std::generic_category().message(errorNumber)) != std::string_view::npos;
}

void handleFatalError(const char *reason) {
    // A null reason becomes empty text, which names no error and so aborts.
    const std::string text = reason ? reason : "";
    const std::optional<std::string> message = XAOutOfRoomMessageForFatalError(text);
    if (!message) {
        XALog(XALogLevelError, "libclang fatal error: " + text);
        std::abort();
    }
    // The message is written first, then LLVM's partial outputs are removed, running tasks ended
    // and relayed standard error passed on, all with calls meant for signal context. _exit then
    // skips destructors and exit handlers.
    XAWriteToStderr(*message + "\n");
    if (gRemoveUnfinishedOutputs) {
        gRemoveUnfinishedOutputs();
    }
    XATask::terminateAllRunningTasksFromSignalHandler();
    XAStandardErrorRelayPassOnFromSignalHandler();
    // Other threads still run: nothing of the process is torn down.
    ::_exit(kXAOutOfRoomExitStatus);
}

} // namespace

std::optional<std::string> XAOutOfRoomMessageForFatalError(std::string_view reason) {
    std::string room;
    // A full disk or exhausted quota names the fullest output disk; EFBIG names the file-size
    // limit instead.
    if (reasonNamesError(reason, ENOSPC) || reasonNamesError(reason, EDQUOT)) {
        room = XAFullestParseOutputDisk();
    } else if (reasonNamesError(reason, EFBIG)) {
        room = "a file it writes would be larger than this process may write (ulimit -f)";
    } else {
        return std::nullopt;
    }
    return "Error: The check cannot go on: " + room + ". libclang failed to write a module or precompiled header (" +
           std::string(reason) + ").";
}

void XALibclangHandleFatalErrors(void *libraryHandle) {
    const auto reset = reinterpret_cast<ResetFatalErrorHandler>(::dlsym(libraryHandle, "LLVMResetFatalErrorHandler"));
    const auto install =
        reinterpret_cast<InstallFatalErrorHandler>(::dlsym(libraryHandle, "LLVMInstallFatalErrorHandler"));
    // Both symbols are required; without them libclang's own handler stays in place.
    if (!reset || !install) {
        XALog(XALogLevelWarning, "The loaded libclang does not let its fatal errors be handled: a disk that fills "
                                 "during a check ends the process");
        return;
    }
    gRemoveUnfinishedOutputs =
        reinterpret_cast<RunInterruptHandlers>(::dlsym(libraryHandle, "_ZN4llvm3sys20RunInterruptHandlersEv"));
    reset();
    install(handleFatalError);
}
