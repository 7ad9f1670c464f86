/*
 * Turns compile-line arguments into absolute search folders, header maps and pre-included files,
 * then gathers, across many lines, the folders and files where a parse must not open entries that
 * are not regular. XAHeaderSearchLocationsOfCompileLine runs once per line, and its results feed
 * XAFilesNotRegularWhereCompilersLook, which merges them into sorted, duplicate-free sets before a
 * single call to XAFilesNotRegular.
 */
#include "project/XAHeaderSearchLocations.h"

#include "core/XAFileKind.h"

#include <array>
#include <set>
#include <string_view>

#include <sys/stat.h>

namespace {

constexpr std::array<std::string_view, 6> kSearchOptions = {"-I",         "-iquote", "-isystem",
                                                            "-idirafter", "-F",      "-iframework"};
constexpr std::array<std::string_view, 2> kIncludeOptions = {"-include", "-imacros"};

// The value of the option at `index`, joined to it or the argument after it; no value for another option.
std::optional<std::string> valueOfOption(const std::vector<std::string> &arguments, std::size_t index,
                                         std::string_view option) {
    // Two spellings give the same value: "-I" followed by "inc" gives "inc", and "-Iinc" also
    // gives "inc"; "-I" as the last argument gives no value.
    const std::string &argument = arguments[index];
    if (argument == option) {
        return index + 1 < arguments.size() ? std::optional<std::string>(arguments[index + 1]) : std::nullopt;
    }
    return argument.starts_with(option) ? std::optional<std::string>(argument.substr(option.size())) : std::nullopt;
}

// A relative path is joined to the working directory before it is standardised, so "inc" with "/w"
// gives "/w/inc".
std::string absolute(const std::string &path, const std::string &workingDirectory) {
    return xa_stringByStandardizingPath(
        xa_isAbsolutePath(path) ? path : xa_stringByAppendingPathComponent(workingDirectory, path));
}

// stat follows links, so a link to a regular file counts as regular; a missing path does not.
bool isRegularFile(const std::string &path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

XAHeaderSearchLocations XAHeaderSearchLocationsOfCompileLine(const std::optional<std::string> &source,
                                                             const std::vector<std::string> &arguments,
                                                             const std::string &workingDirectory) {
    XAHeaderSearchLocations locations;
    // The source's own folder always comes first in folders, ahead of every folder an option
    // names.
    if (source) {
        locations.folders.push_back(xa_stringByDeletingLastPathComponent(absolute(*source, workingDirectory)));
    }
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        for (std::string_view option : kSearchOptions) {
            if (const std::optional<std::string> folder = valueOfOption(arguments, index, option)) {
                // An empty value is dropped, but the break below still ends the search for this
                // argument, so each argument matches at most one search option.
                if (!folder->empty()) {
                    (folder->ends_with(".hmap") ? locations.headerMaps : locations.folders)
                        .push_back(absolute(*folder, workingDirectory));
                }
                break;
            }
        }
        for (std::string_view option : kIncludeOptions) {
            if (const std::optional<std::string> file = valueOfOption(arguments, index, option);
                file && !file->empty()) {
                locations.includedFiles.push_back(absolute(*file, workingDirectory));
            }
        }
    }
    return locations;
}

std::vector<XAFileNotRegular> XAFilesNotRegularWhereCompilersLook(
    const std::vector<XAHeaderSearchLocations> &lines, const std::vector<std::string> &projectFolders,
    const XASystemPathContext &systemPaths,
    const std::function<XAHeaderMapEntries(const std::string &headerMap)> &headerMapEntries) {
    // Project folders are kept even when they are system paths; only the lines' folders are
    // filtered. The sets sort the entries and drop duplicates that several lines share.
    std::set<std::string> folders(projectFolders.begin(), projectFolders.end());
    std::set<std::string> headerMaps;
    for (const XAHeaderSearchLocations &line : lines) {
        for (const std::string &folder : line.folders) {
            if (!xa_isSystemPath(folder, systemPaths)) {
                folders.insert(folder);
            }
        }
        headerMaps.insert(line.headerMaps.begin(), line.headerMaps.end());
    }
    // Header maps and pre-included files are listed whether or not they lie in system paths.
    std::set<std::string> files(headerMaps.begin(), headerMaps.end());
    for (const XAHeaderSearchLocations &line : lines) {
        for (const std::string &included : line.includedFiles) {
            files.insert(included);
            const std::string folder = xa_stringByDeletingLastPathComponent(included);
            // Only a regular pre-included file's folder is added, and never one that is a system
            // path.
            if (isRegularFile(included) && !xa_isSystemPath(folder, systemPaths)) {
                folders.insert(folder);
            }
        }
    }
    for (const std::string &map : headerMaps) {
        // Without a handler, the map's file is read with no kind bound, and a map that cannot be
        // read counts as empty text and adds no files.
        const XAHeaderMapEntries entries =
            headerMapEntries
                ? headerMapEntries(map)
                : XAHeaderMapEntriesOfFileContents(XAContentsOfFile(map, nullptr, XAFileKindAny).value_or(""));
        // Only the files a map points at matter; the names it maps from are ignored.
        for (const auto &[name, file] : entries) {
            files.insert(file);
        }
    }
    return XAFilesNotRegular(std::vector<std::string>(folders.begin(), folders.end()),
                             std::vector<std::string>(files.begin(), files.end()));
}
