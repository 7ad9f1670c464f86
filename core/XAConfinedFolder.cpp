#include "core/XAConfinedFolder.h"

#include "core/XAPaths.h"

#include <cerrno>
#include <climits>
#include <optional>
#include <string>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows in one path before it gives up with ELOOP.
constexpr int kMostLinks = 40;

// The root that holds `path`, the innermost where roots nest.
const fs::path *rootHolding(const std::vector<fs::path> &roots, const fs::path &path) {
    const fs::path *holding = nullptr;
    for (const fs::path &root : roots) {
        if (XAPathIsInsideOrEqual(path.string(), root.string()) &&
            (!holding || root.native().size() > holding->native().size())) {
            holding = &root;
        }
    }
    return holding;
}

// `path` spelled from the root that holds it: as it is when a root holds it as written, else with the links of its
// longest folder that leads inside a root resolved (a root reached through a link of the system, such as a temporary
// folder's, or a link outside that leads into a root). What follows that folder is walked as usual.
std::optional<fs::path> fromRoot(const std::vector<fs::path> &roots, const fs::path &path) {
    if (rootHolding(roots, path)) {
        return path;
    }
    for (fs::path prefix = path; prefix.has_relative_path(); prefix = prefix.parent_path()) {
        std::error_code error;
        const fs::path resolved = fs::weakly_canonical(prefix, error);
        if (!error && rootHolding(roots, resolved)) {
            const fs::path rest = path.lexically_relative(prefix);
            return rest.empty() || rest == "." ? resolved : resolved / rest;
        }
    }
    return std::nullopt;
}

fs::path lexicallyNormal(const fs::path &path) {
    fs::path normal = path.lexically_normal();
    if (normal.has_relative_path() && !normal.has_filename()) {
        normal = normal.parent_path();
    }
    return normal;
}

XAFileDescriptor openRoot(const fs::path &root, bool create) {
    XAFileDescriptor folder(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid() && errno == ENOENT && create) {
        std::error_code error;
        fs::create_directories(root, error); // the checker's own folder: its path holds no link of a project's making
        folder = XAFileDescriptor(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    return folder;
}

// What one component turned out to be.
struct Entered {};
struct Absent {};
struct Link {
    fs::path target;
};
struct Refused {
    int error;
};
using Step = std::variant<Entered, Absent, Link, Refused>;

std::optional<fs::path> linkTarget(int folder, const fs::path &name) {
    char buffer[PATH_MAX + 1];
    const ssize_t length = ::readlinkat(folder, name.c_str(), buffer, sizeof buffer);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer) {
        return std::nullopt;
    }
    return fs::path(std::string(buffer, static_cast<std::size_t>(length)));
}

// Opens the component `name` of `folder` in its place, or says what stands there. A component that changes between
// two looks (made, removed, swapped) is looked at again.
Step enter(XAFileDescriptor &folder, const fs::path &name, bool create) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int next = ::openat(folder.get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next >= 0) {
            folder = XAFileDescriptor(next);
            return Entered{};
        }
        if (errno == ENOENT) {
            if (!create) {
                return Absent{};
            }
            if (::mkdirat(folder.get(), name.c_str(), 0777) != 0 && errno != EEXIST) {
                return Refused{errno};
            }
            continue;
        }
        if (errno != ENOTDIR && errno != ELOOP) {
            return Refused{errno};
        }
        struct stat status {};
        if (::fstatat(folder.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) {
                continue;
            }
            return Refused{errno};
        }
        if (!S_ISLNK(status.st_mode)) {
            return Refused{ENOTDIR};
        }
        if (std::optional<fs::path> target = linkTarget(folder.get(), name)) {
            return Link{std::move(*target)};
        }
        if (errno != ENOENT && errno != EINVAL) {
            return Refused{errno};
        }
    }
    return Refused{EAGAIN};
}

fs::path joined(fs::path path, fs::path::const_iterator from, fs::path::const_iterator to) {
    for (; from != to; ++from) {
        path /= *from;
    }
    return path;
}

} // namespace

XAConfinedFolder XAConfinedFolder::open(const std::vector<fs::path> &roots, const fs::path &path, bool create) {
    fs::path pending = path;
    for (int links = 0;;) {
        const std::optional<fs::path> spelled = fromRoot(roots, pending);
        if (!spelled) {
            return XAConfinedFolder(Status::Outside, pending);
        }
        pending = *spelled;
        const fs::path *root = rootHolding(roots, pending);
        XAFileDescriptor folder = openRoot(*root, create);
        if (!folder.valid()) {
            return errno == ENOENT && !create ? XAConfinedFolder(Status::Missing, pending)
                                              : XAConfinedFolder(Status::Failed, pending, errno);
        }
        fs::path place = *root;
        const fs::path relative = pending.lexically_relative(*root);
        std::optional<fs::path> followed;
        for (auto component = relative.begin(); component != relative.end() && !followed; ++component) {
            if (component->empty() || *component == ".") {
                continue;
            }
            const Step step = enter(folder, *component, create);
            if (std::holds_alternative<Entered>(step)) {
                place /= *component;
            } else if (std::holds_alternative<Absent>(step)) {
                return XAConfinedFolder(Status::Missing, joined(place, component, relative.end()));
            } else if (const Refused *refused = std::get_if<Refused>(&step)) {
                return XAConfinedFolder(Status::Failed, joined(place, component, relative.end()), refused->error);
            } else if (++links > kMostLinks) {
                return XAConfinedFolder(Status::Failed, joined(place, component, relative.end()), ELOOP);
            } else {
                const fs::path &target = std::get<Link>(step).target;
                followed = lexicallyNormal(
                    joined(target.is_absolute() ? target : place / target, std::next(component), relative.end()));
            }
        }
        if (!followed) {
            return XAConfinedFolder(Status::Open, place, 0, std::move(folder));
        }
        pending = *followed;
    }
}

XAConfinedFolder XAConfinedFolder::make(const fs::path &root, const fs::path &path, std::vector<fs::path> &replaced) {
    const fs::path relative = lexicallyNormal(path).lexically_relative(lexicallyNormal(root));
    if (relative.empty() || *relative.begin() == "..") {
        return XAConfinedFolder(Status::Outside, path);
    }
    XAFileDescriptor folder = openRoot(root, true);
    if (!folder.valid()) {
        return XAConfinedFolder(Status::Failed, root, errno);
    }
    fs::path place = root;
    for (const fs::path &component : relative) {
        if (component.empty() || component == ".") {
            continue;
        }
        Step step = enter(folder, component, true);
        const Refused *refused = std::get_if<Refused>(&step);
        if (std::holds_alternative<Link>(step) || (refused && refused->error == ENOTDIR)) {
            if (::unlinkat(folder.get(), component.c_str(), 0) != 0 && errno != ENOENT) {
                return XAConfinedFolder(Status::Failed, place / component, errno);
            }
            replaced.push_back(place / component);
            step = enter(folder, component, true);
        }
        place /= component;
        if (!std::holds_alternative<Entered>(step)) {
            refused = std::get_if<Refused>(&step);
            return XAConfinedFolder(Status::Failed, place, refused ? refused->error : EEXIST);
        }
    }
    return XAConfinedFolder(Status::Open, place, 0, std::move(folder));
}
