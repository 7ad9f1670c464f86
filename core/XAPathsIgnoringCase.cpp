/*
 * Finds the item a path names when letter case is ignored. existingPath climbs from the
 * standardised path to its deepest existing folder, then descends again, asking entry for each
 * missing component in turn. entry lists a folder on first use into listings_, keyed by
 * lower-cased name, and answers every later lookup in that folder from the kept listing.
 */
#include "core/XAPathsIgnoringCase.h"

#include "core/XAPaths.h"
#include "core/XAString.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

std::optional<std::string> XAPathsIgnoringCase::existingPath(const std::string &path) {
    struct stat info {};
    // An empty path never names anything; an existing path is returned as given, not standardised.
    if (path.empty() || ::stat(path.c_str(), &info) == 0) {
        return path.empty() ? std::nullopt : std::optional<std::string>(path);
    }
    const std::string standardized = xa_stringByStandardizingPath(path);
    std::vector<std::string> missing;
    std::string existing = standardized;
    // The deepest folder that exists ("" is the current folder of a relative path), and the components below it.
    while (!existing.empty() && ::stat(existing.c_str(), &info) != 0) {
        const std::string parent = xa_stringByDeletingLastPathComponent(existing);
        // Only the root is its own parent here, so reaching it means nothing on the way exists.
        if (parent == existing) {
            return std::nullopt;
        }
        missing.push_back(xa_lastPathComponent(existing));
        existing = parent;
    }
    // missing was filled deepest first, so it is walked in reverse: for "/Src/Main.m" with
    // "/src/main.m" on disk, missing is "Main.m", "Src", and the walk finds "src", then "main.m".
    for (auto component = missing.rbegin(); component != missing.rend(); ++component) {
        // A ".." kept in a relative path cannot be matched against a listing.
        if (*component == "..") {
            return std::nullopt;
        }
        const std::optional<std::string> found = entry(existing, *component);
        if (!found) {
            return std::nullopt;
        }
        existing = existing.empty() ? *found : xa_stringByAppendingPathComponent(existing, *found);
    }
    return existing;
}

std::optional<std::string> XAPathsIgnoringCase::entry(const std::string &folder, const std::string &name) {
    auto listing = listings_.find(folder);
    if (listing == listings_.end()) {
        std::map<std::string, std::vector<std::string>> names;
        std::error_code error;
        // A folder that cannot be listed keeps an empty listing, so later lookups in it fail
        // without listing it again.
        for (const auto &item : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
            std::string itemName = item.path().filename().string();
            names[xa_asciiLowercased(itemName)].push_back(std::move(itemName));
        }
        listing = listings_.emplace(folder, std::move(names)).first;
    }
    const auto found = listing->second.find(xa_asciiLowercased(name));
    if (found == listing->second.end()) {
        return std::nullopt;
    }
    const std::vector<std::string> &names = found->second;
    // An exact name wins even beside names that differ only in case; otherwise only a single
    // case-insensitive match is taken.
    if (std::find(names.begin(), names.end(), name) != names.end()) {
        return name;
    }
    return names.size() == 1 ? std::optional<std::string>(names.front()) : std::nullopt;
}
