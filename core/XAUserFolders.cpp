/*
 * Builds the per-user roots from the XDG variables and the home folder, and creates folders below
 * them. Plain folders are made with create_directories; cache folders go through XAConfinedFolder,
 * which reports what it replaced so that a warning can name it. Cache entries that are about to be
 * read are checked with lstat and removed when they are not of the expected kind. Resource lookup
 * finds the resource folder from TESSARY_RESOURCES_DIR or from the executable's path, and confines
 * every resource path to that folder.
 */
#include "core/XAUserFolders.h"

#include "core/XAConfinedFolder.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAProcessInfo.h"
#include "core/XAString.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace {

constexpr std::string_view kApplicationFolderName = "tessary";

// $variable when it holds an absolute path, else the home folder + the fallback; then the application's folder.
std::string xdgRoot(const char *variable, std::string_view fallbackBelowHome) {
    const char *value = std::getenv(variable);
    // Only a value starting with '/' counts. XDG_CACHE_HOME=cache, or an empty value, falls back
    // to the home folder and gives <home>/.cache/tessary.
    const std::string base = value && value[0] == '/'
                                 ? std::string(value)
                                 : xa_stringByAppendingPathComponent(XAHomeDirectoryPath(), fallbackBelowHome);
    return xa_stringByAppendingPathComponent(base, kApplicationFolderName);
}

bool isValidUTF8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const XAUTF8Char ch = XADecodeUTF8(text, i);
        // A zero length is refused as well, since the loop would otherwise never advance.
        if (!ch.valid || ch.length == 0) {
            return false;
        }
        i += ch.length;
    }
    return true;
}

void warnReplaced(const std::string &place, const std::string &consequence) {
    XALog(XALogLevelWarning, "Warning: The cache entry '" + place +
                                 "' was a link or of another kind than the checker makes there; " + consequence);
}

// The place below the caches root with its folders made (XAEnsureCacheFolder) and what stands there removed
// unless it is of the kind (S_IFREG, S_IFDIR).
std::string clearedUnlessOfKind(std::string path, mode_t kind) {
    // The caches root itself and places outside it are returned untouched, with nothing made or
    // removed.
    if (!XAPathIsInsideOrEqual(path, XACachesRootPath()) || path == XACachesRootPath()) {
        return path;
    }
    XAEnsureCacheFolder(xa_stringByDeletingLastPathComponent(path));
    struct stat status {};
    // lstat does not follow a link, so a link reports S_IFLNK, which never equals S_IFREG or
    // S_IFDIR; the link is removed whatever it leads to. When nothing stands there, lstat fails
    // and nothing is done.
    if (::lstat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) != kind) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored); // a link itself, never what it leads to
        warnReplaced(path, "it is removed");
    }
    return path;
}

} // namespace

std::string XACachesRootPath() { return xdgRoot("XDG_CACHE_HOME", ".cache"); }

std::string XAApplicationSupportRootPath() { return xdgRoot("XDG_DATA_HOME", ".local/share"); }

std::string XAConfigurationRootPath() { return xdgRoot("XDG_CONFIG_HOME", ".config"); }

std::string XAApplicationSupportFilePath(std::string_view name) {
    return XAEnsureParentDirectory(xa_stringByAppendingPathComponent(XAApplicationSupportRootPath(), name));
}

std::string XACachesFilePath(std::string_view name) {
    const std::string path = xa_stringByAppendingPathComponent(XACachesRootPath(), name);
    XAEnsureCacheFolder(xa_stringByDeletingLastPathComponent(path));
    return path;
}

std::string XAApplicationSupportDirectoryPath(std::string_view name) {
    return XAEnsureDirectory(xa_stringByAppendingPathComponent(XAApplicationSupportRootPath(), name));
}

std::string XACachesDirectoryPath(std::string_view name) {
    return XAEnsureCacheFolder(xa_stringByAppendingPathComponent(XACachesRootPath(), name));
}

std::string XAEnsureParentDirectory(std::string path) {
    XAEnsureDirectory(xa_stringByDeletingLastPathComponent(path));
    return path;
}

std::string XAEnsureDirectory(std::string path) {
    if (!path.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(path, ignored);
    }
    return path;
}

std::string XAEnsureCacheFolder(std::string path) {
    if (path.empty()) {
        return path;
    }
    std::vector<std::filesystem::path> replaced;
    // When XAConfinedFolder reports the path as outside the caches root, the folder is made the
    // plain way; otherwise each place it lists as replaced gets a warning.
    if (XAConfinedFolder::make(XACachesRootPath(), path, replaced).status() == XAConfinedFolder::Status::Outside) {
        return XAEnsureDirectory(std::move(path));
    }
    for (const std::filesystem::path &place : replaced) {
        warnReplaced(place.string(), "it is replaced by an empty folder");
    }
    return path;
}

std::string XACacheFileOrNothing(std::string path) { return clearedUnlessOfKind(std::move(path), S_IFREG); }

std::string XACacheFolderOrNothing(std::string path) { return clearedUnlessOfKind(std::move(path), S_IFDIR); }

std::optional<std::string> XAResourcesDirectoryPath() {
    const char *overridden = std::getenv("TESSARY_RESOURCES_DIR");
    if (overridden && overridden[0] != '\0') {
        // A set value wins, without any existence check, and is passed through xa_absoluteCLIPath.
        return xa_absoluteCLIPath(overridden);
    }
    const std::optional<std::string> executable = xa_executablePath();
    if (!executable) {
        return std::nullopt;
    }
    // Goes two components up from the executable: /usr/libexec/Tessary gives /usr, and so the
    // folder /usr/share/tessary.
    const std::string prefix = xa_stringByDeletingLastPathComponent(xa_stringByDeletingLastPathComponent(*executable));
    return xa_stringByStandardizingPath(prefix + "/share/" + std::string(kApplicationFolderName));
}

std::optional<std::string> xa_pathForResourcePath(std::string_view resourcePath) {
    const std::optional<std::string> resources = XAResourcesDirectoryPath();
    if (!resources) {
        return std::nullopt;
    }
    // A blank argument returns the folder itself, without the existence check below.
    if (xa_trimmed(resourcePath).empty()) {
        return resources;
    }
    const std::string path = xa_stringByStandardizingPath(*resources + "/" + std::string(resourcePath));
    struct stat info {};
    // Refused when the path equals the folder (an argument that standardises to the folder
    // itself), when it lies outside the folder, or when stat finds nothing. stat follows links, so
    // a link counts when its target exists.
    if (path == *resources || !XAPathIsInsideOrEqual(path, *resources) || ::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return path;
}

std::optional<std::string> xa_contentsOfResource(std::string_view name) {
    const std::string nameText(name);
    // Preset so that the debug line has a reason when no path is found and XAContentsOfFile is
    // never called.
    XAError error("No such resource");
    std::optional<std::string> contents;
    if (const std::optional<std::string> path = xa_pathForResourcePath(name)) {
        contents = XAContentsOfFile(*path, &error);
        if (contents && !isValidUTF8(*contents)) {
            contents.reset();
            error = XAError("The file is not valid UTF-8 text");
        }
    }
    if (!contents) {
        XALog(XALogLevelDebug, "Error reading resource file %s: %s", nameText.c_str(), error.message.c_str());
    }
    return contents;
}
