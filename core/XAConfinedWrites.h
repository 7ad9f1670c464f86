#pragma once

// Writes, links and removals kept inside folders of our own (a build's products and intermediates folders, a
// temporary folder), whatever the paths they are given. The paths come from checked projects, which are untrusted: a
// path may climb out with "..", and a folder on the way may be a link (one the project made, or one an earlier step
// laid out to a project's file) that leads out of the folders, or become one at any moment. So every operation opens
// the folder that holds its place component by component from a root without letting the kernel follow a link
// (XAConfinedFolder), follows only links that lead inside the roots, and then acts relative to that open folder
// (openat, mkdirat, symlinkat, unlinkat): what is swapped in after the folder was reached changes nothing. The last
// component is never followed: a link standing there is replaced or removed itself, never written through, and files
// are created anew without following links.

#include "core/XAFileDescriptor.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class XAConfinedWrites {
public:
    // Empty roots are left out; with no root at all, every operation is refused.
    explicit XAConfinedWrites(const std::vector<std::string> &roots);

    // The place `path` names, with the links of its folders resolved and its last component as it is, when that lies
    // inside (or is) one of the roots.
    std::optional<std::filesystem::path> placeOf(const std::string &path) const;
    // Whether `path` with all its links resolved, the last component's too, lies inside (or is) one of the roots: a
    // folder that writes may go into.
    bool containsFolder(const std::string &path) const;

    // Each operation returns true when it did what it says; otherwise `problem` says why (for a path outside the
    // roots: "'<path>' lies outside the folders it may write").
    bool makeFolder(const std::string &path, std::string &problem) const;
    // A file holding `contents`, replacing whatever stood at the path but a folder.
    bool writeFile(const std::string &path, std::string_view contents, std::string &problem) const;
    // An empty file unless a file or folder stands there already (a link there is replaced).
    bool makeEmptyFileIfMissing(const std::string &path, std::string &problem) const;
    // A symbolic link to `target` (which may lie anywhere), replacing whatever stood at the path.
    bool link(const std::string &target, const std::string &path, std::string &problem) const;
    // A copy of the regular file or folder `source` (links inside it copied as links), replacing what stood there.
    bool copy(const std::string &source, const std::string &destination, std::string &problem) const;
    // Sets the modification time of what stands at the path (a link itself, not what it leads to); nothing there is
    // no error.
    bool touch(const std::string &path, std::string &problem) const;
    // Removes what stands at the path, with everything in it; nothing there is no error.
    bool remove(const std::string &path, std::string &problem) const;

private:
    // The place a path names: the open folder that holds it (none when that folder does not exist), its name there,
    // and its path with the links of its folders resolved.
    struct Place {
        XAFileDescriptor folder;
        std::string name;
        std::filesystem::path path;
    };
    std::optional<Place> placeOrProblem(const std::string &path, bool create, std::string &problem) const;
    bool isInsideRoots(const std::filesystem::path &place) const;
    bool isRoot(const std::filesystem::path &place) const;
    bool writeFileAt(const Place &place, const std::string &path, std::string_view contents,
                     std::string &problem) const;

    std::vector<std::filesystem::path> roots_;
};
