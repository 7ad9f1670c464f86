#pragma once

// The SDK completions of all builds, kept under the user's caches ($XDG_CACHE_HOME/tessary/SDKCompletions), so that a
// build with other products and intermediates folders reuses what an earlier build completed for the same job. A
// target checked on its own builds into folders of its own, and a scheme builds every one of its targets, so without
// the store each target checked through one scheme would complete the whole scheme again.
//
// What the completion writes names the folders of the build that made it: the store keeps its text files with each
// root of that build (the completion folder, OBJROOT, SYMROOT) replaced by a placeholder, and lays them out for
// another build with that build's roots in their place. A job's key must therefore be made from its text with the
// roots replaced as well (`relocated`).

#include <string>
#include <utility>
#include <vector>

class XASDKCompletionStore {
public:
    // `roots`: the folders a completion names, of this build; the longest are replaced first.
    XASDKCompletionStore(std::string folder, std::vector<std::string> roots);

    // The store of the user's caches.
    static XASDKCompletionStore inCaches(std::vector<std::string> roots);

    // The text with this build's roots replaced by their placeholders.
    std::string relocated(std::string text) const;

    // Lays the stored completion of the key out in the completion folder, with this build's roots; false when the
    // store has none (or it cannot be laid out).
    bool restore(const std::string &key, const std::string &completionFolder) const;

    // Keeps the completion that the folder holds under the key; the files `leftOut` (the job, the parses' caches)
    // stay behind. Failures are ignored: the store only saves work.
    void save(const std::string &key, const std::string &completionFolder,
              const std::vector<std::string> &leftOut) const;

private:
    std::string localised(std::string text) const;

    std::string folder_;
    std::vector<std::pair<std::string, std::string>> roots_; // root, placeholder; longest root first
};
