#include "project/XAProjectHeaderChoice.h"

#include "core/XAPaths.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>

namespace {

// How many leading folders two absolute folders share.
std::size_t sharedLeadingFolders(std::string_view first, std::string_view second) {
    std::size_t shared = 0;
    std::size_t at = 0;
    while (at < first.size() && at < second.size()) {
        const std::size_t firstEnd = std::min(first.find('/', at + 1), first.size());
        const std::size_t secondEnd = std::min(second.find('/', at + 1), second.size());
        if (firstEnd != secondEnd || first.substr(at, firstEnd - at) != second.substr(at, secondEnd - at)) {
            break;
        }
        ++shared;
        at = firstEnd;
    }
    return shared;
}

// How near a header lies to the target's sources: the depth of its folder where that folder holds some of them (in it
// or below it), else 0. A header in a folder of its own beside the sources (DOSBox's core_full/support.h beside
// core_full.cpp) is not near them: they reach it by its path, and by its bare name they mean another one.
std::size_t nearnessToSources(const std::string &headerPath, const std::vector<std::string> &sourceFolders) {
    const std::string folder = xa_stringByDeletingLastPathComponent(headerPath);
    const std::size_t depth = sharedLeadingFolders(folder, folder);
    const bool holdsSources = std::ranges::any_of(sourceFolders, [&](const std::string &sourceFolder) {
        return sharedLeadingFolders(folder, sourceFolder) == depth;
    });
    return holdsSources ? depth : 0;
}

} // namespace

std::vector<std::string> XASourceFoldersOfTarget(const XAProjectTarget &target) {
    std::set<std::string> folders;
    for (const auto &file : target.sourceFiles()) {
        if (file && file->pathOnDisk() && !file->pathOnDisk()->empty()) {
            std::error_code ignored;
            const std::string path =
                xa_stringByStandardizingPath(std::filesystem::absolute(*file->pathOnDisk(), ignored).string());
            folders.insert(xa_stringByDeletingLastPathComponent(path));
        }
    }
    return {folders.begin(), folders.end()};
}

void XAAddProjectHeaders(XAHeaderMapEntries &entries, const std::vector<XAProjectHeader> &headers,
                         const std::vector<std::string> &sourceFolders) {
    // The chosen header of each file name, by its index; nearness is only measured where two headers share a name.
    std::map<std::string, std::size_t, XAHeaderMapKeyLess> chosen;
    for (std::size_t index = 0; index < headers.size(); ++index) {
        const std::string name = xa_lastPathComponent(headers[index].path);
        if (entries.contains(name)) {
            continue;
        }
        auto [found, inserted] = chosen.emplace(name, index);
        if (!inserted && nearnessToSources(headers[index].path, sourceFolders) >
                             nearnessToSources(headers[found->second].path, sourceFolders)) {
            found->second = index;
        }
    }
    for (const auto &[name, index] : chosen) {
        entries.emplace(name, headers[index].entry);
    }
}
