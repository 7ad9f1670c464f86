#include "core/XAConfinedWrites.h"

#include "core/XAPaths.h"

#include <cerrno>
#include <cstring>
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

std::string systemProblem(const std::string &what, const fs::path &path) {
    return what + " '" + path.string() + "': " + std::strerror(errno);
}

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

std::optional<fs::path> XAConfinedWrites::placeOf(const std::string &path) const {
    const fs::path normal = normalAbsolute(path);
    if (normal.empty()) {
        return std::nullopt;
    }
    if (!normal.has_relative_path()) { // the file system's root: never a place to write
        return isInsideRoots(normal) ? std::optional<fs::path>(normal) : std::nullopt;
    }
    const std::optional<fs::path> folder = resolved(normal.parent_path());
    if (!folder) {
        return std::nullopt;
    }
    const fs::path place = *folder / normal.filename();
    return isInsideRoots(place) ? std::optional<fs::path>(place) : std::nullopt;
}

bool XAConfinedWrites::containsFolder(const std::string &path) const {
    const fs::path normal = normalAbsolute(path);
    const std::optional<fs::path> place = normal.empty() ? std::nullopt : resolved(normal);
    return place && isInsideRoots(*place);
}

std::optional<fs::path> XAConfinedWrites::placeOrProblem(const std::string &path, std::string &problem) const {
    std::optional<fs::path> place = placeOf(path);
    if (!place) {
        problem = "'" + path + "' lies outside the folders it may write";
    }
    return place;
}

std::optional<fs::path> XAConfinedWrites::folderOrProblem(const std::string &path, std::string &problem) const {
    const fs::path normal = normalAbsolute(path);
    std::optional<fs::path> place = normal.empty() ? std::nullopt : resolved(normal);
    if (!place || !isInsideRoots(*place)) {
        problem = "'" + path + "' lies outside the folders it may write";
        return std::nullopt;
    }
    return place;
}

bool XAConfinedWrites::makeFolder(const std::string &path, std::string &problem) const {
    const std::optional<fs::path> folder = folderOrProblem(path, problem);
    if (!folder) {
        return false;
    }
    // Every component that exists is resolved, so the folders made are made where the check saw them.
    std::error_code error;
    fs::create_directories(*folder, error);
    if (error || !fs::is_directory(fs::symlink_status(*folder, error))) {
        problem = "Unable to create the folder '" + path + "': " + (error ? error.message() : "it is not a folder");
        return false;
    }
    return true;
}

// Removes what stands at the place (a link itself, not what it leads to), unless it is a folder to keep.
bool XAConfinedWrites::clearPlace(const fs::path &place, bool keepFolder, std::string &problem) const {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(place, error);
    if (!fs::exists(status) || (keepFolder && fs::is_directory(status))) {
        return true;
    }
    fs::remove_all(place, error);
    if (error) {
        problem = "Unable to remove '" + place.string() + "': " + error.message();
        return false;
    }
    return true;
}

bool XAConfinedWrites::writeFile(const std::string &path, std::string_view contents, std::string &problem) const {
    const std::optional<fs::path> place = placeOrProblem(path, problem);
    if (!place || !makeFolder(place->parent_path().string(), problem)) {
        return false;
    }
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(*place, error))) {
        problem = "Unable to write the file '" + path + "': a folder stands there";
        return false;
    }
    // Replaced, not rewritten: a hard link to another file is not written through either.
    if (!clearPlace(*place, false, problem)) {
        return false;
    }
    const int descriptor =
        ::open(place->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        problem = systemProblem("Unable to write the file", *place);
        return false;
    }
    const bool written = writeAll(descriptor, contents);
    ::close(descriptor);
    if (!written) {
        problem = systemProblem("Unable to write the file", *place);
    }
    return written;
}

bool XAConfinedWrites::makeEmptyFileIfMissing(const std::string &path, std::string &problem) const {
    const std::optional<fs::path> place = placeOrProblem(path, problem);
    if (!place || !makeFolder(place->parent_path().string(), problem)) {
        return false;
    }
    std::error_code error;
    const fs::file_status status = fs::symlink_status(*place, error);
    if (fs::is_directory(status) || fs::is_regular_file(status)) {
        return true;
    }
    return writeFile(place->string(), "", problem);
}

bool XAConfinedWrites::link(const std::string &target, const std::string &path, std::string &problem) const {
    const std::optional<fs::path> place = placeOrProblem(path, problem);
    if (!place || !makeFolder(place->parent_path().string(), problem) || !clearPlace(*place, false, problem)) {
        return false;
    }
    std::error_code error;
    fs::create_symlink(target, *place, error);
    if (error) {
        problem = "Unable to link '" + path + "' to '" + target + "': " + error.message();
        return false;
    }
    return true;
}

bool XAConfinedWrites::copy(const std::string &source, const std::string &destination, std::string &problem) const {
    const std::optional<fs::path> place = placeOrProblem(destination, problem);
    if (!place || !makeFolder(place->parent_path().string(), problem)) {
        return false;
    }
    std::error_code error;
    const fs::file_status status = fs::status(source, error);
    if (!fs::is_directory(status) && !fs::is_regular_file(status)) {
        // A FIFO or a device would block the copy or fill the disk.
        problem = "Unable to copy '" + source + "': it is neither a regular file nor a folder";
        return false;
    }
    if (!clearPlace(*place, false, problem)) {
        return false;
    }
    if (fs::is_directory(status)) {
        fs::copy(source, *place, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    } else {
        fs::copy_file(source, *place, error);
    }
    if (error) {
        problem = "Unable to copy '" + source + "' to '" + destination + "': " + error.message();
        return false;
    }
    return true;
}

bool XAConfinedWrites::touch(const std::string &path, std::string &problem) const {
    const std::optional<fs::path> place = placeOrProblem(path, problem);
    if (!place) {
        return false;
    }
    if (::utimensat(AT_FDCWD, place->c_str(), nullptr, AT_SYMLINK_NOFOLLOW) != 0 && errno != ENOENT) {
        problem = systemProblem("Unable to touch", *place);
        return false;
    }
    return true;
}

bool XAConfinedWrites::remove(const std::string &path, std::string &problem) const {
    const std::optional<fs::path> place = placeOrProblem(path, problem);
    return place && clearPlace(*place, false, problem);
}
