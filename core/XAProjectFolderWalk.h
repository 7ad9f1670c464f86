#pragma once

// Limits of walking a folder that a checked project names (a folder reference, a synchronized folder): a project is
// untrusted input, and a link to "/" or a folder of millions of files must not make a check walk without end.

#include "core/XACaseMergedFolderWalk.h"
#include "core/XAPaths.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The most entries (files and folders) taken from one folder a project names: a walk stops there, with a warning.
constexpr std::size_t XAMaximumEntriesOfProjectFolder = 100000;

// Why a folder a project names is not walked, or no value when it may be: a symbolic link on its path leads to the
// file system's root, or back to a folder that holds it (the project's folder or one above), so that the walk would
// cover the project itself and whatever lies beside it. (A folder reference written "../.." reaches a folder above
// the project on purpose and is walked.)
std::optional<std::string> XAReasonNotToWalkProjectFolder(const std::string &folder);

// The warning for a folder whose walk stopped at XAMaximumEntriesOfProjectFolder entries.
std::string XAProjectFolderLimitMessage(const std::string &folder);

// The warning for folders of one folder whose names differ only in case, read as one: the first is the name they are
// read under.
std::string XACaseTwinsMessage(const std::vector<std::string> &folders);

// xa_visitFilesAtRoot for a folder a project names: a folder that must not be walked (above) is not, and a walk ends
// after XAMaximumEntriesOfProjectFolder entries; each says so in a warning, once per folder and process (every rule
// that walks the folder would say it again). Folders that differ only in case are read as the one folder a Mac has
// (XAVisitFilesMergingCaseTwins), with a warning naming them, once per process; `caseTwinsHandler` hears of them too.
// Of the options, SkipsHiddenFiles and SkipsSubdirectoryDescendants are honoured.
void XAVisitProjectFolder(const std::string &folder, unsigned options, bool includingDirs, const XAFileVisitor &visitor,
                          const XAFileWalkErrorHandler &errorHandler = nullptr,
                          const XACaseTwinsHandler &caseTwinsHandler = nullptr);
