#pragma once

// A folder walk that reads folders whose names differ only in case as one folder, as a Mac's default file system holds
// them. A repository made on a Mac can hold "Save.imageset" (the images) and "save.imageset" (its Contents.json): on a
// Mac one folder, checked out on Linux two, each of them missing what the other holds.

#include "core/XAPaths.h"

#include <functional>
#include <string>
#include <vector>

// Receives folders merged as case twins: the path the walk visits them under, then the others, before that visit.
using XACaseTwinsHandler = std::function<void(const std::vector<std::string> &folders)>;

// xa_visitFilesAtRoot with folders included, except that folders of one folder whose names differ only in case are one
// folder: visited once, under the path of the name first in byte order (the one a checkout on a Mac makes first, which
// the others' files then join), and entered as one (the entries of all of them in byte order of their names, merged
// in turn). Files keep their own paths, whichever of the twins holds them. Of the options, SkipsHiddenFiles and
// SkipsSubdirectoryDescendants are honoured.
void XAVisitFilesMergingCaseTwins(const std::string &root, unsigned options, const XAFileVisitor &visitor,
                                  const XAFileWalkErrorHandler &errorHandler,
                                  const XACaseTwinsHandler &caseTwinsHandler);
