#pragma once

// Virtual file-system overlays (clang's -ivfsoverlay): files laid into folders where a parse looks, without touching
// the folders on disk.

#include <set>
#include <string>
#include <utility>
#include <vector>

// Writes into `folder` an empty file and an overlay (files-not-regular-overlay.yaml) that lays it over each path, and
// returns the arguments that make a parse read the overlay ("-ivfsoverlay <overlay>"); none without paths or when the
// files cannot be written. A file that already holds what would be written is left as it is, so that the modules
// built with it stay current.
std::vector<std::string> XAWriteEmptyFileOverlay(const std::vector<std::string> &paths, const std::string &folder);

// The paths over which the overlays among the compiler arguments ("-ivfsoverlay <overlay>") lay a file, standardised:
// those of overlays in the form XAOverlayText writes; another overlay, or one that cannot be read, gives none.
std::set<std::string> XAOverlaidPaths(const std::vector<std::string> &arguments);

// A virtual file-system overlay that lays files (virtual path, file on disk) into their folders.
std::string XAOverlayText(const std::vector<std::pair<std::string, std::string>> &files);

// Writes the file unless it already holds `text` (a header rewritten with the same text would still look changed to
// the modules built with it), creating its folder. False when it cannot be written.
bool XAWriteFileIfChanged(const std::string &path, const std::string &text);
