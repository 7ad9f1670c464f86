#pragma once

// What becomes of LLVM's fatal errors in the checker's process.
//
// LLVM ends the process on a fatal error, and libclang's handler of them prints the reason and aborts. One such error
// is a write that fails: when the disk holding a modules cache or a precompiled header fills while a check runs, the
// module or header being written fails with "IO failure on output stream: No space left on device", and the check
// died of SIGABRT with nothing printed. With the checker's handler in place instead, a write that fails for want of
// room (a full disk, an exhausted quota, a file larger than the process may write) ends the process with
// kXAOutOfRoomExitStatus and a message on standard error naming the full disk, as a disk found full before a parse
// ends the check. The files LLVM was writing are removed first, and a module or header is only ever renamed into
// place once complete, so the caches hold nothing half-written that a later check would read. Any other fatal error
// aborts as before, which libclang's crash recovery turns into a failed parse when it happens inside one.

#include <optional>
#include <string>
#include <string_view>

inline constexpr int kXAOutOfRoomExitStatus = 2;

// Installs the handler in place of libclang's. Called when a library is loaded, after libclang has installed its own
// (XALibclangRecoverFromStackExhaustion makes an index); `libraryHandle` is the loaded library's, through which LLVM's
// C interface is found.
void XALibclangHandleFatalErrors(void *libraryHandle);

// The message for a fatal error of LLVM that ends a check for want of room to write, or no value for any other.
std::optional<std::string> XAOutOfRoomMessageForFatalError(std::string_view reason);
