#pragma once

// A folder below one of a set of roots, opened component by component so that no link leads out of the roots, even
// one swapped in while the folder is being reached. Each component is opened relative to the folder before it, with
// O_NOFOLLOW and O_DIRECTORY, so the kernel never follows a link on the way. A link met there is read instead and its
// target, with the rest of the path, is reached the same way from the root it lies in: links between folders of the
// build still work, and a link that leads out is refused, whatever stood there a moment before. ".." in a link's
// target is taken lexically. The descriptor then names the folder itself, however its path changes later, so that
// operations relative to it (openat, mkdirat, unlinkat, symlinkat, renameat) act inside it.

#include "core/XAFileDescriptor.h"

#include <filesystem>
#include <vector>

class XAConfinedFolder {
public:
    enum class Status {
        Open,    // the folder exists and is open
        Missing, // a folder on the way does not exist (never when creating)
        Outside, // the path or a link on the way leads out of the roots
        Failed,  // a component is no folder, a link chain is too long, or the system refused a step
    };

    // `roots` are absolute and free of links and ".."; `path` is absolute and lexically normal. With `create`, the
    // missing folders on the way are made, the root's own too.
    static XAConfinedFolder open(const std::vector<std::filesystem::path> &roots, const std::filesystem::path &path,
                                 bool create);
    // Opens `path` below `root` creating what is missing, for folders that are the checker's own (its caches), where
    // nothing but folders of its making belongs on the way: a link or anything else but a folder met below the root
    // is removed (a link itself, never what it leads to), a folder is made in its place, and the place is added to
    // `replaced`. The root is taken as it is, links on its own path followed. A path not below the root is Outside.
    static XAConfinedFolder make(const std::filesystem::path &root, const std::filesystem::path &path,
                                 std::vector<std::filesystem::path> &replaced);

    Status status() const { return status_; }
    // Open: an O_PATH descriptor of the folder.
    const XAFileDescriptor &descriptor() const { return descriptor_; }
    // The folder's path with the links on the way resolved, as far as they exist; the rest as given (for Outside,
    // where the path or the link led).
    const std::filesystem::path &place() const { return place_; }
    // Failed: the errno of the step that failed.
    int error() const { return error_; }

private:
    XAConfinedFolder(Status status, std::filesystem::path place, int error = 0, XAFileDescriptor descriptor = {})
        : status_(status), place_(std::move(place)), error_(error), descriptor_(std::move(descriptor)) {}

    Status status_;
    std::filesystem::path place_;
    int error_;
    XAFileDescriptor descriptor_;
};
