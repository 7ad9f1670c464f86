#pragma once

// A virtual file-system overlay for clang's -ivfsoverlay: it lays files that lie elsewhere on disk into folders where
// the compiler then finds them, whether or not the folders exist.

#include <string>
#include <utility>
#include <vector>

// The overlay's text for (virtual path, file on disk) pairs. With `externalNames` the compiler names each file by its
// path on disk (in diagnostics and source locations), else by its virtual path.
std::string XAFileSystemOverlayText(const std::vector<std::pair<std::string, std::string>> &files, bool externalNames);
