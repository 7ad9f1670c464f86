#pragma once

// What a file of a checked project is read as, and the largest size such a file may have. A project can hold any
// file: a link to /dev/zero, a named pipe, a file of many gigabytes. Reading takes regular files only (a named pipe
// would block, a device might never end) and stops at the kind's bound, far above what real files of the kind hold,
// so that no file makes a check wait or grow without end.

#include "core/XAError.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>

struct XAFileKind {
    const char *name; // in messages: "The project file ... is not read"
    std::uintmax_t maximumSize;
};

inline constexpr std::uintmax_t XAMebibyte = 1024 * 1024;

inline constexpr XAFileKind XAFileKindAny{"file", 1024 * XAMebibyte};
inline constexpr XAFileKind XAFileKindProjectFile{"project file", 256 * XAMebibyte};
inline constexpr XAFileKind XAFileKindPropertyList{"property list", 64 * XAMebibyte};
inline constexpr XAFileKind XAFileKindStringsTable{"strings table", 16 * XAMebibyte};
inline constexpr XAFileKind XAFileKindBuildSettingsFile{"build settings file", 16 * XAMebibyte};
inline constexpr XAFileKind XAFileKindInterfaceFile{"interface file", 128 * XAMebibyte};
inline constexpr XAFileKind XAFileKindSourceFile{"source file", 64 * XAMebibyte};
inline constexpr XAFileKind XAFileKindTextFile{"text file", 64 * XAMebibyte};
inline constexpr XAFileKind XAFileKindImage{"image", 256 * XAMebibyte};
inline constexpr XAFileKind XAFileKindAssetCatalogDescription{"asset catalog description", 4 * XAMebibyte};

// No value when the file at `path` (links followed) is a regular file within the kind's bound, or when it cannot be
// looked at (reading it then says why); else the error that names the file and says why it is not read. Never opens
// the file, so a named pipe cannot block it.
std::optional<XAError> XAFileKindReadingError(const std::string &path, const XAFileKind &kind);

// The whole contents of a regular file (links followed) no larger than the kind's bound; an error naming the file and
// the reason otherwise. A named pipe, a device or a folder is refused without waiting and without reading.
// (XAContentsOfFile without a kind reads a file of any kind.)
std::optional<std::string> XAContentsOfFile(const std::string &path, XAError *error, const XAFileKind &kind);

// Reads the file like XAContentsOfFile, handing its bytes to `visit` piece by piece, in order, without holding them;
// `visit` returns false to stop. False when the file is refused or cannot be read (with an error naming it) or when
// `visit` stopped.
bool XAReadFileOfKind(const std::string &path, const XAFileKind &kind, XAError *error,
                      const std::function<bool(std::string_view piece)> &visit);

// Opens the file at `path` for reading without waiting (a named pipe cannot block it) and returns its descriptor, which
// the caller closes, when it is a regular file within the kind's bound; else -1 and an error that names the file.
// `size` (may be null) receives its size.
int XAOpenFileOfKind(const std::string &path, const XAFileKind &kind, XAError *error, std::uintmax_t *size = nullptr);

// The same for a file whose status is known (from stat or fstat).
std::optional<XAError> XAFileKindStatusError(const std::string &path, const struct stat &status,
                                             const XAFileKind &kind);
// The error that says a file of `size` bytes is larger than its kind may be; no value when it is not.
std::optional<XAError> XAFileKindSizeError(const std::string &path, std::uintmax_t size, const XAFileKind &kind);
