#pragma once

// The project's headers by file name, as a target's project-headers map offers them. The map holds every header of
// the project; where several share a file name (a project of several applications, each with its own AppDelegate.h),
// a target's sources reach the one nearest to them: the deepest whose folder holds some of the target's source files
// (in it or below it), else the first in the project's order.

#include "core/XAHeaderMap.h"

#include <string>
#include <vector>

class XAProjectTarget;

struct XAProjectHeader {
    std::string path;  // absolute
    std::string entry; // what the map sends the header's file name to: its path, or a framework include
};

// The folders of the target's source files, absolute, without repeats.
std::vector<std::string> XASourceFoldersOfTarget(const XAProjectTarget &target);

// Adds one entry per file name of `headers` (in the project's order) to `entries`, leaving the names they hold. Without
// source folders the first header of a name is taken.
void XAAddProjectHeaders(XAHeaderMapEntries &entries, const std::vector<XAProjectHeader> &headers,
                         const std::vector<std::string> &sourceFolders);
