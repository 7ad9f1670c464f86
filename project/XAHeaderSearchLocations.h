#pragma once

// Where a compile line makes the compiler look for the files it includes, and the files there that a parse must never
// open (core/XAFilesNotRegular.h): the checker and the SDK completion lay empty files over them before they parse.

#include "core/XAFilesNotRegular.h"
#include "core/XAHeaderMap.h"
#include "core/XAPaths.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct XAHeaderSearchLocations {
    std::vector<std::string> folders;       // absolute and standardised
    std::vector<std::string> headerMaps;    // the ".hmap" files among the search paths, as written (made absolute)
    std::vector<std::string> includedFiles; // the files included before the source, absolute and standardised
};

// The source's folder, the folders the search options name (-I, -iquote, -isystem, -idirafter, -F, -iframework,
// joined to their value or not) and the files included before the source (-include, -imacros); relative paths are
// taken from the working directory.
XAHeaderSearchLocations XAHeaderSearchLocationsOfCompileLine(const std::optional<std::string> &source,
                                                             const std::vector<std::string> &arguments,
                                                             const std::string &workingDirectory);

// The files that are not regular files where the compile lines look: below `projectFolders` and the lines' folders
// that are no system paths (the SDK's and the toolchain's are not the project's), the files included before the
// source and, of those that are regular files, their folders (where their own includes are looked for; one that is
// not a regular file is read as empty and includes nothing), and the files that their header maps name
// (`headerMapEntries` gives a map's entries; the default reads the map's file).
std::vector<XAFileNotRegular> XAFilesNotRegularWhereCompilersLook(
    const std::vector<XAHeaderSearchLocations> &lines, const std::vector<std::string> &projectFolders,
    const XASystemPathContext &systemPaths,
    const std::function<XAHeaderMapEntries(const std::string &headerMap)> &headerMapEntries = nullptr);
