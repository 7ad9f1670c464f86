/*
 * Walks a folder tree depth first and treats sibling folders whose names differ only in case as
 * one folder. readMergedFolders lists one level of each given folder, sorts the entries by name in
 * byte order and folds case-twin folders into the entry of the first one.
 * XAVisitFilesMergingCaseTwins keeps a stack of these merged listings, one per open folder. For
 * each entry it reports twins, then visits the entry, then pushes the listing of all its twins'
 * paths. The root itself is never visited.
 */
#include "core/XACaseMergedFolderWalk.h"

#include "core/XAString.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

struct MergedEntry {
    std::string name;
    bool isFolder = false;          // a real folder, not a link to one
    std::vector<std::string> paths; // its path; for folders merged as case twins, theirs after it
};

// The entries of the folders together, in byte order of their names, folders that differ only in case merged. False
// when the walk must end (the error handler said so of a folder that cannot be read).
bool readMergedFolders(const std::vector<std::string> &folders, unsigned options, const XAFileWalkErrorHandler &onError,
                       std::vector<MergedEntry> &entries) {
    bool goOn = true;
    // Each folder is listed one level deep, since the walk descends itself; only the hidden-files
    // option is passed on.
    const unsigned listing =
        XADirectoryEnumerationSkipsSubdirectoryDescendants | (options & XADirectoryEnumerationSkipsHiddenFiles);
    for (const std::string &folder : folders) {
        xa_visitFilesAtRoot(
            folder, listing, true,
            [&entries](const std::string &path, bool &) {
                std::error_code ignored;
                // symlink_status does not follow links, so a link to a folder counts as a file and
                // is never entered.
                const bool isFolder = std::filesystem::is_directory(std::filesystem::symlink_status(path, ignored));
                entries.push_back({xa_lastPathComponent(path), isFolder, {path}});
            },
            [&](const std::string &path, const XAError &error) {
                // With no handler the walk goes on past an unreadable folder; the entries read
                // before it stay in `entries`.
                goOn = !onError || onError(path, error);
                return goOn;
            });
        if (!goOn) {
            return false;
        }
    }
    // Stable sorting keeps equal names in the order of the given folders, so a name held by two
    // twins stays in twin order.
    std::ranges::stable_sort(entries, [](const MergedEntry &a, const MergedEntry &b) { return a.name < b.name; });
    std::map<std::string, std::size_t> folderByLowercasedName;
    std::vector<MergedEntry> merged;
    for (MergedEntry &entry : entries) {
        // Only folders are keyed. A file always gets a fresh entry, even beside a same-named file
        // of a twin, so it keeps its own path. Sorted, "Save.imageset" comes before
        // "save.imageset", so the former's path leads and the latter's is appended.
        const auto [found, inserted] = entry.isFolder
                                           ? folderByLowercasedName.emplace(xa_lowercased(entry.name), merged.size())
                                           : std::pair{folderByLowercasedName.end(), true};
        if (inserted) {
            merged.push_back(std::move(entry));
        } else {
            std::vector<std::string> &paths = merged[found->second].paths;
            paths.insert(paths.end(), entry.paths.begin(), entry.paths.end());
        }
    }
    entries = std::move(merged);
    return true;
}

} // namespace

void XAVisitFilesMergingCaseTwins(const std::string &root, unsigned options, const XAFileVisitor &visitor,
                                  const XAFileWalkErrorHandler &errorHandler,
                                  const XACaseTwinsHandler &caseTwinsHandler) {
    struct OpenFolder {
        std::vector<MergedEntry> entries;
        std::size_t next = 0;
    };
    std::vector<OpenFolder> stack(1);
    if (!readMergedFolders({root}, options, errorHandler, stack.back().entries)) {
        return;
    }
    while (!stack.empty()) {
        if (stack.back().next == stack.back().entries.size()) {
            stack.pop_back();
            continue;
        }
        // The entry is moved out, not referenced: emplace_back below can reallocate the stack and
        // leave a reference into it dangling.
        const MergedEntry entry = std::move(stack.back().entries[stack.back().next++]);
        if (entry.paths.size() > 1 && caseTwinsHandler) {
            caseTwinsHandler(entry.paths);
        }
        bool stop = false;
        if (visitor) {
            visitor(entry.paths.front(), stop);
        }
        if (stop) {
            return;
        }
        // Only real folders are entered, under every twin path at once; with
        // SkipsSubdirectoryDescendants only the root's entries are visited.
        if (entry.isFolder && !(options & XADirectoryEnumerationSkipsSubdirectoryDescendants)) {
            stack.emplace_back();
            if (!readMergedFolders(entry.paths, options, errorHandler, stack.back().entries)) {
                return;
            }
        }
    }
}
