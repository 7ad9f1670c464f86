#pragma once

// What the developer tools answered about themselves, kept in the caches folder between runs, so that a start with
// unchanged tools runs neither `xcrun -find` nor `xcodebuild -version`.
//
// The file, DeveloperTools.plist under the caches root, holds the paths that xcrun found for tools by name and the
// version text of one xcodebuild, together with a fingerprint of what xcrun's search depends on: the developer
// directory and the state of its usr/bin folder, xcrun's path and state, and the environment variables it reads
// (PATH, SDKROOT, TOOLCHAINS). A file's state is its modification time and size. An answer is used only while the
// fingerprint is unchanged and the file it names still has the state it had when the answer was given (xcodebuild's
// for its version); a record made under another fingerprint is replaced as a whole.
//
// Every member may be called from any thread; processes that write at once each leave a whole file.

#include "core/XAValue.h"

#include <mutex>
#include <optional>
#include <string>

class XADeveloperToolsCache {
public:
    // The cache of the given developer directory and xcrun, in the caches root of the moment.
    XADeveloperToolsCache(const std::string &developerDirectory, const std::string &xcrunPath);

    const std::string &filePath() const { return filePath_; }

    // The path xcrun gave for the tool, while it is still valid.
    std::optional<std::string> toolPath(const std::string &toolName);
    void setToolPath(const std::string &toolName, const std::string &path);

    // The version text the xcodebuild at the path gave, while it is still valid.
    std::optional<std::string> xcodebuildVersion(const std::string &xcodebuildPath);
    void setXcodebuildVersion(const std::string &xcodebuildPath, const std::string &version);

    // "<modification time in nanoseconds> <size>" of a file or folder (links followed), or "missing".
    static std::string fileState(const std::string &path);

private:
    // The stored record when it was made under the current fingerprint, else an empty one; read once.
    XADictionary &record();
    void write();

    std::string filePath_;
    XADictionary fingerprint_;
    std::mutex mutex_;
    std::optional<XADictionary> record_;
};
