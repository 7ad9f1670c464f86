#pragma once

// Files of a checked project that are not regular files: named pipes, devices, sockets, and links to such. A compiler
// that opens one as a header waits without end (a named pipe) or reads without end (a link to /dev/zero), and it
// opens whatever an #import names, wherever the search paths lead. So the folders where a compiler looks are walked
// for such files before the first parse, and a virtual file-system overlay lays an empty regular file over each one:
// the compiler reads it as an empty header and never opens the file itself.

#include "core/XAError.h"

#include <string>
#include <vector>

struct XAFileNotRegular {
    std::string path; // as the walk reached it (a link keeps its own path)
    XAError refusal;  // names the file and says what it is
};

// The files below the folders and among `files` that are neither regular files nor folders, links followed: sorted by
// path, each once. Each folder is walked once (one inside another is walked with it); links to folders are followed
// unless they lead back into a folder the walk is in; version-control folders, asset catalogues and project bundles
// are not entered, as they hold no headers; a folder's walk ends after XAMaximumEntriesOfProjectFolder entries.
std::vector<XAFileNotRegular> XAFilesNotRegular(const std::vector<std::string> &folders,
                                                const std::vector<std::string> &files);
