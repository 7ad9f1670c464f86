#pragma once

// The module caches are read back by every later check, so an entry that cannot be read back would cost findings
// check after check: libclang refuses a module file cut short (a full disk, a killed writer of another tool, a file
// changed by hand) without rebuilding it, waits for ever on a named pipe in its place, and writes through a link
// there. So before a check hands a cache folder to libclang, every entry of it is looked at: what is neither a folder
// nor a regular file is removed (a link itself, never what it leads to), and so is a module file (".pcm", and the
// global index "modules.idx") whose bitstream does not run whole to its end. Clang then builds the missing modules
// anew, and the modules that imported them too, which find their import gone, in the same check. A module file damaged
// at its size, with its blocks whole, is found by the record kept of it instead (XAModuleFilesRecord.h).

#include "core/XAProgressMessage.h"

#include <optional>
#include <string>
#include <vector>

// What is wrong with the module file at `path` for reading it back ("it is cut short ..."); no value when it is
// whole, or when it is no module file Clang writes in its raw or object-file form.
std::optional<std::string> XAModuleFileDamage(const std::string &path);

// How closely module files are compared with the record kept of them (XAModuleFilesRecord.h).
enum class XAModuleFilesScrutiny {
    // Only the files written since recorded (same inode, other size or status change time) are hashed: before a check.
    writtenInPlace,
    // Every recorded file is hashed, so that damage no write made (a failing disk) is found too: when a parse could
    // not read the modules back, and before the check after one that died.
    everyRecordedFile,
};

struct XAModulesCacheRemoval {
    std::string path;
    std::string reason; // "a link", "a named pipe", "it is cut short ..."
};

// Removes from the folder (a module cache or a folder of them) what no check may read there, as described above,
// among its first XAMaximumEntriesOfProjectFolder entries, and the module files of its caches damaged since recorded
// (XAModuleFilesRecord.h) as closely as `scrutiny` compares them; returns what it removed, sorted by path, each named
// in a warning (XAModulesCacheRemovalWarning) to `progress` when given. A folder that is missing holds nothing to
// remove. Clang's own lock links ("<module>.pcm.lock" leading to a file beside it) stay.
std::vector<XAModulesCacheRemoval>
XARepairModulesCache(const std::string &folder, const XAProgressHandler &progress = nullptr,
                     XAModuleFilesScrutiny scrutiny = XAModuleFilesScrutiny::writtenInPlace);

// The warning that names a removal: "Warning: Removed the module cache entry '<path>' (<reason>); its module is
// built again".
std::string XAModulesCacheRemovalWarning(const XAModulesCacheRemoval &removal);

// The removals sorted by path, each named in a warning to `progress` when given.
std::vector<XAModulesCacheRemoval> XAReportedModulesCacheRemovals(std::vector<XAModulesCacheRemoval> removals,
                                                                  const XAProgressHandler &progress);
