#pragma once

// A module file damaged without a change of its size or block structure (bytes overwritten in its middle by a failing
// disk or another tool) passes the block check of XAModulesCacheRepair.h; libclang then fails to read it back, or
// ends the process reading it lazily, check after check, since Clang sees no reason to build it again. So each modules
// cache holds a record of its module files as the checker last saw them whole (kXAModuleFilesRecordName: per ".pcm",
// its inode, size, status change time and SHA-256), and a file whose contents differ from those recorded of the same
// inode is damaged: Clang never writes a module file in place, it renames a new file over the old one, which gives it
// a new inode. A new inode is a module built anew and is recorded after the parse that built it (hashing only such
// files); an entry is never updated in place, so damage is never recorded as whole, and a file that is gone leaves it.
//
// The files are compared with the record before each check, where only those written since recorded (their size or
// status change time changed, which every write through the file system does, even one that puts the modification
// time back) are hashed, which costs an ordinary check nothing it can measure; and every recorded file is hashed when
// a parse could not read its modules back (once per check), and before the check after one that died
// (XAModulesCache.h), since damage that no write made (a failing disk) leaves the times alone and makes libclang end
// the process where it reads the module lazily. A file damaged before it was first recorded goes unnoticed.
//
// Two checks may share a cache: the record is written atomically, and a removal costs the other check no more than a
// rebuild of the module, as Clang's own replacement of an outdated module file does.

#include "codemodel/XAModulesCacheRepair.h"

#include <cstdint>
#include <string>
#include <vector>

// The record's file name, in the folder given to libclang as its modules cache.
inline constexpr const char *kXAModuleFilesRecordName = "TessaryModuleFilesRecord.txt";

// Removes the cache's module files whose contents differ from the record of the same inode, each named in a warning
// (XAModulesCacheRemovalWarning) to `progress`; returns what was removed, sorted by path. A cache without a record
// has nothing to compare with.
std::vector<XAModulesCacheRemoval> XARemoveModuleFilesDamagedSinceRecorded(const std::string &cache,
                                                                           XAModuleFilesScrutiny scrutiny,
                                                                           const XAProgressHandler &progress);

// Adds the module files built since the record was written (those of an inode it does not hold) to the cache's
// record; only the folders changed since the last call of the process are looked into. Safe from many threads.
void XARecordNewModuleFiles(const std::string &cache);

// The every-file comparison for the parses of one check: the first parse that could not read its modules back
// compares the cache (once per check); every parse that began before a removal it made, or one made meanwhile, may
// have read a damaged file and is worth making again. Safe from many threads.
class XAModuleFilesVerification {
public:
    // The number of removals made so far in the process, to be taken before a parse.
    static std::uint64_t removalsSoFar();
    // Compares the caches when not yet done in this check; whether a removal was made since `removalsBefore`.
    static bool removedSince(const std::vector<std::string> &caches, std::uint64_t removalsBefore,
                             const XAProgressHandler &progress);
    // A new check: the caches below `folder` are compared again when a parse needs it.
    static void forgetCachesBelow(const std::string &folder);
};
