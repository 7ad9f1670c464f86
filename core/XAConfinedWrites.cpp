#include "core/XAConfinedWrites.h"

#include "core/XAConfinedFolder.h"
#include "core/XAPaths.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The path made absolute and lexically normal, without a trailing separator; empty when it cannot be.
fs::path normalAbsolute(const std::string &path) {
    if (path.empty() || path.find('\0') != std::string::npos) {
        return {};
    }
    std::error_code error;
    fs::path absolute = fs::absolute(fs::path(path), error).lexically_normal();
    if (error) {
        return {};
    }
    if (absolute.has_relative_path() && !absolute.has_filename()) {
        absolute = absolute.parent_path();
    }
    return absolute;
}

// The links of every existing component resolved; the missing rest as it is (it holds no ".." once normal).
std::optional<fs::path> resolved(const fs::path &path) {
    std::error_code error;
    fs::path result = fs::weakly_canonical(path, error);
    return error ? std::nullopt : std::optional<fs::path>(result);
}

std::string systemProblem(const std::string &what, const fs::path &path, int error = errno) {
    return what + " '" + path.string() + "': " + std::strerror(error);
}

std::string outsideProblem(const std::string &path) { return "'" + path + "' lies outside the folders it may write"; }

bool writeAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Removes what stands at `name` in `folder`, a folder with everything in it, never following a link; nothing there is
// no error. Returns 0 or the errno of the step that failed.
int removeAt(int folder, const std::string &name) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (::unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT) {
            return 0;
        }
        if (errno != EISDIR && errno != EPERM) {
            return errno;
        }
        const int opened = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (opened < 0) {
            if (errno == ENOTDIR || errno == ELOOP || errno == ENOENT) {
                continue; // swapped for something that is no folder: unlinked as itself
            }
            return errno;
        }
        DIR *entries = ::fdopendir(opened);
        if (!entries) {
            const int error = errno;
            ::close(opened);
            return error;
        }
        std::vector<std::string> names;
        while (const dirent *entry = ::readdir(entries)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
                names.emplace_back(entry->d_name);
            }
        }
        int error = 0;
        for (const std::string &inner : names) {
            error = error ? error : removeAt(::dirfd(entries), inner);
        }
        ::closedir(entries);
        if (error) {
            return error;
        }
        if (::unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) {
            return 0;
        }
        if (errno != ENOTEMPTY && errno != ENOTDIR) {
            return errno;
        }
    }
    return EAGAIN;
}

// Copies a regular file into a new file `name` of `folder` with the source's permissions.
int copyFileAt(const fs::path &source, bool followLink, int folder, const std::string &name) {
    const XAFileDescriptor input(
        ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW)));
    struct stat status {};
    if (!input.valid() || ::fstat(input.get(), &status) != 0) {
        return errno;
    }
    if (!S_ISREG(status.st_mode)) {
        return EINVAL;
    }
    const XAFileDescriptor output(
        ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!output.valid()) {
        return errno;
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t length = ::read(input.get(), buffer, sizeof buffer);
        if (length < 0 && errno == EINTR) {
            continue;
        }
        if (length < 0) {
            return errno;
        }
        if (length == 0) {
            break;
        }
        if (!writeAll(output.get(), std::string_view(buffer, static_cast<std::size_t>(length)))) {
            return errno ? errno : EIO;
        }
    }
    return ::fchmod(output.get(), status.st_mode & 07777) == 0 ? 0 : errno;
}

// Copies `source` (a regular file, a folder, or inside a folder a link, copied as a link) to the new entry `name` of
// `folder`. Returns 0 or the errno of the step that failed.
int copyAt(const fs::path &source, bool followLink, int folder, const std::string &name) {
    struct stat status {};
    if ((followLink ? ::stat(source.c_str(), &status) : ::lstat(source.c_str(), &status)) != 0) {
        return errno;
    }
    if (S_ISLNK(status.st_mode)) {
        std::error_code error;
        const fs::path target = fs::read_symlink(source, error);
        return error ? error.value() : ::symlinkat(target.c_str(), folder, name.c_str()) == 0 ? 0 : errno;
    }
    if (S_ISREG(status.st_mode)) {
        return copyFileAt(source, followLink, folder, name);
    }
    if (!S_ISDIR(status.st_mode)) {
        return EINVAL;
    }
    if (::mkdirat(folder, name.c_str(), 0700) != 0) {
        return errno;
    }
    const XAFileDescriptor copy(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!copy.valid()) {
        return errno;
    }
    std::error_code error;
    for (const fs::directory_entry &entry : fs::directory_iterator(source, error)) {
        if (const int failed = copyAt(entry.path(), false, copy.get(), entry.path().filename().string())) {
            return failed;
        }
    }
    if (error) {
        return error.value();
    }
    return ::fchmod(copy.get(), status.st_mode & 07777) == 0 ? 0 : errno;
}

// Removes what stands at the place (a link itself, not what it leads to).
bool clearPlace(int folder, const std::string &name, const fs::path &place, std::string &problem) {
    if (const int error = removeAt(folder, name)) {
        problem = systemProblem("Unable to remove", place, error);
        return false;
    }
    return true;
}

} // namespace

XAConfinedWrites::XAConfinedWrites(const std::vector<std::string> &roots) {
    for (const std::string &root : roots) {
        const fs::path normal = normalAbsolute(root);
        if (const std::optional<fs::path> place = normal.empty() ? std::nullopt : resolved(normal)) {
            roots_.push_back(*place);
        }
    }
}

bool XAConfinedWrites::isInsideRoots(const fs::path &place) const {
    for (const fs::path &root : roots_) {
        if (XAPathIsInsideOrEqual(place.string(), root.string())) {
            return true;
        }
    }
    return false;
}

bool XAConfinedWrites::isRoot(const fs::path &place) const {
    return std::find(roots_.begin(), roots_.end(), place) != roots_.end();
}

std::optional<fs::path> XAConfinedWrites::placeOf(const std::string &path) const {
    const fs::path normal = normalAbsolute(path);
    if (normal.empty()) {
        return std::nullopt;
    }
    if (!normal.has_relative_path() || isRoot(normal)) {
        return isInsideRoots(normal) ? std::optional<fs::path>(normal) : std::nullopt;
    }
    const XAConfinedFolder folder = XAConfinedFolder::open(roots_, normal.parent_path(), false);
    if (folder.status() == XAConfinedFolder::Status::Outside) {
        return std::nullopt;
    }
    return folder.place() / normal.filename();
}

bool XAConfinedWrites::containsFolder(const std::string &path) const {
    const fs::path normal = normalAbsolute(path);
    return !normal.empty() &&
           XAConfinedFolder::open(roots_, normal, false).status() != XAConfinedFolder::Status::Outside;
}

std::optional<XAConfinedWrites::Place> XAConfinedWrites::placeOrProblem(const std::string &path, bool create,
                                                                        std::string &problem) const {
    const fs::path normal = normalAbsolute(path);
    if (normal.empty() || !normal.has_relative_path()) {
        problem = outsideProblem(path);
        return std::nullopt;
    }
    if (isRoot(normal)) { // the checker's own folder: its path holds no link of a project's making
        XAFileDescriptor folder(::open(normal.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        return Place{std::move(folder), normal.filename().string(), normal};
    }
    XAConfinedFolder folder = XAConfinedFolder::open(roots_, normal.parent_path(), create);
    switch (folder.status()) {
    case XAConfinedFolder::Status::Outside:
        problem = outsideProblem(path);
        return std::nullopt;
    case XAConfinedFolder::Status::Failed:
        problem = systemProblem(create ? "Unable to create the folder" : "Unable to reach the folder",
                                normal.parent_path(), folder.error());
        return std::nullopt;
    case XAConfinedFolder::Status::Missing:
        return Place{XAFileDescriptor(), normal.filename().string(), folder.place() / normal.filename()};
    case XAConfinedFolder::Status::Open:
        break;
    }
    fs::path place = folder.place() / normal.filename();
    return Place{XAFileDescriptor(::dup(folder.descriptor().get())), normal.filename().string(), std::move(place)};
}

bool XAConfinedWrites::makeFolder(const std::string &path, std::string &problem) const {
    const fs::path normal = normalAbsolute(path);
    if (normal.empty()) {
        problem = outsideProblem(path);
        return false;
    }
    const XAConfinedFolder folder = XAConfinedFolder::open(roots_, normal, true);
    switch (folder.status()) {
    case XAConfinedFolder::Status::Open:
        return true;
    case XAConfinedFolder::Status::Outside:
        problem = outsideProblem(path);
        return false;
    default:
        problem = "Unable to create the folder '" + path + "': " + std::strerror(folder.error());
        return false;
    }
}

bool XAConfinedWrites::writeFileAt(const Place &place, const std::string &path, std::string_view contents,
                                   std::string &problem) const {
    struct stat status {};
    if (::fstatat(place.folder.get(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(status.st_mode)) {
        problem = "Unable to write the file '" + path + "': a folder stands there";
        return false;
    }
    // Replaced, not rewritten: a hard link to another file is not written through either. A link put in its place
    // before the file is made makes the creation fail, since O_EXCL never follows one.
    if (!clearPlace(place.folder.get(), place.name, place.path, problem)) {
        return false;
    }
    const XAFileDescriptor file(::openat(place.folder.get(), place.name.c_str(),
                                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (!file.valid() || !writeAll(file.get(), contents)) {
        problem = systemProblem("Unable to write the file", place.path);
        return false;
    }
    return true;
}

bool XAConfinedWrites::writeFile(const std::string &path, std::string_view contents, std::string &problem) const {
    const std::optional<Place> place = placeOrProblem(path, true, problem);
    return place && writeFileAt(*place, path, contents, problem);
}

bool XAConfinedWrites::makeEmptyFileIfMissing(const std::string &path, std::string &problem) const {
    const std::optional<Place> place = placeOrProblem(path, true, problem);
    if (!place) {
        return false;
    }
    struct stat status {};
    if (::fstatat(place->folder.get(), place->name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        (S_ISDIR(status.st_mode) || S_ISREG(status.st_mode))) {
        return true;
    }
    return writeFileAt(*place, path, "", problem);
}

bool XAConfinedWrites::link(const std::string &target, const std::string &path, std::string &problem) const {
    const std::optional<Place> place = placeOrProblem(path, true, problem);
    if (!place || !clearPlace(place->folder.get(), place->name, place->path, problem)) {
        return false;
    }
    if (::symlinkat(target.c_str(), place->folder.get(), place->name.c_str()) != 0) {
        problem = "Unable to link '" + path + "' to '" + target + "': " + std::strerror(errno);
        return false;
    }
    return true;
}

bool XAConfinedWrites::copy(const std::string &source, const std::string &destination, std::string &problem) const {
    const std::optional<Place> place = placeOrProblem(destination, true, problem);
    if (!place) {
        return false;
    }
    std::error_code error;
    const fs::file_status status = fs::status(source, error);
    if (!fs::is_directory(status) && !fs::is_regular_file(status)) {
        // A FIFO or a device would block the copy or fill the disk.
        problem = "Unable to copy '" + source + "': it is neither a regular file nor a folder";
        return false;
    }
    if (!clearPlace(place->folder.get(), place->name, place->path, problem)) {
        return false;
    }
    if (const int failed = copyAt(source, true, place->folder.get(), place->name)) {
        problem = "Unable to copy '" + source + "' to '" + destination + "': " + std::strerror(failed);
        return false;
    }
    return true;
}

bool XAConfinedWrites::touch(const std::string &path, std::string &problem) const {
    const std::optional<Place> place = placeOrProblem(path, false, problem);
    if (!place) {
        return false;
    }
    if (place->folder.valid() &&
        ::utimensat(place->folder.get(), place->name.c_str(), nullptr, AT_SYMLINK_NOFOLLOW) != 0 && errno != ENOENT) {
        problem = systemProblem("Unable to touch", place->path);
        return false;
    }
    return true;
}

bool XAConfinedWrites::remove(const std::string &path, std::string &problem) const {
    const std::optional<Place> place = placeOrProblem(path, false, problem);
    return place && (!place->folder.valid() || clearPlace(place->folder.get(), place->name, place->path, problem));
}
