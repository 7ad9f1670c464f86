#include "platform/devtools/support/XASDKCompletionStore.h"

#include "core/XAConfinedWrites.h"
#include "core/XAPaths.h"
#include "core/XAUserFolders.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Entries unused for this long are removed when another is saved.
constexpr auto kUnusedEntryLifetime = std::chrono::hours(24 * 30);

// Whether the character after a matched root ends the root's path: "/root/a" and "/root" match "/root", "/root2"
// does not.
bool endsPath(const std::string &text, std::size_t position) {
    if (position >= text.size()) {
        return true;
    }
    const unsigned char next = static_cast<unsigned char>(text[position]);
    return !(std::isalnum(next) || next == '_' || next == '-' || next == '.');
}

// Written into a new text in one pass: replacing in place moves the rest of the text at every path, which a job of
// thousands of compile lines made quadratic.
std::string replacedPaths(const std::string &text, const std::string &from, const std::string &to) {
    std::string replaced;
    replaced.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t found = text.find(from); found != std::string::npos; found = text.find(from, found)) {
        found += from.size();
        if (endsPath(text, found)) {
            replaced.append(text, copied, found - from.size() - copied);
            replaced += to;
            copied = found;
        }
    }
    replaced.append(text, copied, std::string::npos);
    return replaced;
}

// Copies every file below `from` to the same place below `to`, its text changed by `change`; false on a failure.
// Only regular files are copied, never through a link (which would read elsewhere), and nothing is written outside
// `to`, whatever links stand below it.
template <typename Change>
bool copyFiles(const fs::path &from, const fs::path &to, const std::vector<std::string> &leftOut, Change change) {
    const XAConfinedWrites writes({to.string()});
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(from, error))) {
        return false;
    }
    for (auto entry = fs::recursive_directory_iterator(from, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const fs::path relative = entry->path().lexically_relative(from);
        if (std::find(leftOut.begin(), leftOut.end(), relative.begin()->string()) != leftOut.end()) {
            entry.disable_recursion_pending();
            continue;
        }
        if (entry->symlink_status(error).type() != fs::file_type::regular) {
            continue;
        }
        std::string problem;
        const std::optional<std::string> text = XAContentsOfFile(entry->path().string(), nullptr);
        if (!text || !writes.writeFile((to / relative).string(), change(*text), problem)) {
            return false;
        }
    }
    return !error;
}

void removeUnusedEntries(const fs::path &store) {
    std::error_code error;
    const auto oldest = fs::file_time_type::clock::now() - kUnusedEntryLifetime;
    for (const auto &entry : fs::directory_iterator(store, error)) {
        std::error_code ignored;
        if (fs::last_write_time(entry.path(), ignored) < oldest) {
            fs::remove_all(entry.path(), ignored);
        }
    }
}

} // namespace

XASDKCompletionStore::XASDKCompletionStore(std::string folder, std::vector<std::string> roots)
    : folder_(std::move(folder)) {
    for (std::size_t index = 0; index < roots.size(); ++index) {
        // A root of one character ("/") would stand for every path.
        if (roots[index].size() > 1) {
            roots_.emplace_back(roots[index], "@@SDKCompletionRoot" + std::to_string(index) + "@@");
        }
    }
    std::stable_sort(roots_.begin(), roots_.end(),
                     [](const auto &left, const auto &right) { return left.first.size() > right.first.size(); });
}

XASDKCompletionStore XASDKCompletionStore::inCaches(std::vector<std::string> roots) {
    return XASDKCompletionStore(XACachesDirectoryPath("SDKCompletions"), std::move(roots));
}

std::string XASDKCompletionStore::relocated(std::string text) const {
    for (const auto &[root, placeholder] : roots_) {
        text = replacedPaths(text, root, placeholder);
    }
    return text;
}

std::string XASDKCompletionStore::localised(std::string text) const {
    for (const auto &[root, placeholder] : roots_) {
        text = replacedPaths(text, placeholder, root);
    }
    return text;
}

bool XASDKCompletionStore::restore(const std::string &key, const std::string &completionFolder) const {
    const fs::path entry = fs::path(folder_) / key;
    std::error_code error;
    if (!fs::exists(entry / "outcome.json", error)) {
        return false;
    }
    fs::last_write_time(entry, fs::file_time_type::clock::now(), error); // in use
    return copyFiles(entry, completionFolder, {}, [this](const std::string &text) { return localised(text); });
}

void XASDKCompletionStore::save(const std::string &key, const std::string &completionFolder,
                                const std::vector<std::string> &leftOut) const {
    const fs::path entry = fs::path(folder_) / key;
    std::error_code error;
    if (fs::exists(entry, error)) {
        return;
    }
    removeUnusedEntries(folder_);
    // Laid out beside the entry and moved into place whole, so that a build running at the same time never reads
    // half an entry.
    const fs::path partial = fs::path(folder_) / (key + ".partial-" + std::to_string(::getpid()));
    if (copyFiles(completionFolder, partial, leftOut, [this](const std::string &text) { return relocated(text); })) {
        fs::rename(partial, entry, error);
    }
    fs::remove_all(partial, error);
}
