/*
 * Walks a folder that a project names, with guards against walking without end. The folder is
 * first checked for resolving to the file-system root or to a folder that holds it, and refused
 * with a warning if so. The walk through XAVisitFilesMergingCaseTwins then counts every entry and
 * stops past XAMaximumEntriesOfProjectFolder. Case twins are reported to the caller's handler.
 * Each warning goes through warnOnce, which logs a given text only the first time in the process.
 */
#include "core/XAProjectFolderWalk.h"

#include "core/XALog.h"
#include "core/XAPaths.h"

#include <filesystem>
#include <mutex>
#include <set>

namespace {

// Logs a warning about a folder once per process.
void warnOnce(const std::string &text) {
    // The mutex guards the shared set, since walks may warn from several threads at once.
    static std::mutex mutex;
    static std::set<std::string> said;
    std::lock_guard lock(mutex);
    // The full text is the key, so the same refusal or limit for the same folder is logged once,
    // while a different folder still gets its own warning.
    if (said.insert(text).second) {
        XALog(XALogLevelWarning, text);
    }
}

} // namespace

std::optional<std::string> XAReasonNotToWalkProjectFolder(const std::string &folder) {
    std::error_code error;
    // canonical resolves every symbolic link on the path; lexical below only tidies the text, so
    // the two differ exactly where a link lies on the way.
    const std::string real = std::filesystem::canonical(folder, error).string();
    if (error) {
        return std::nullopt; // missing or unreadable: the walk itself finds nothing
    }
    const std::string lexical = xa_stringByStandardizingPath(folder);
    if (lexical == "/") {
        return "The folder " + folder + " is not searched for resources: it is the root of the whole file system";
    }
    // For "/p/link", where link leads to "/p", real is "/p" and lexical "/p/link", which lies
    // inside "/p", so the walk is refused. A plain "../.." leaves real equal to lexical and is
    // walked.
    if (real == "/" || (real != lexical && XAPathIsInsideOrEqual(lexical, real))) {
        return "The folder " + folder + " is not searched for resources: a symbolic link leads it to '" + real +
               "', which holds the folder itself or the whole file system";
    }
    return std::nullopt;
}

std::string XAProjectFolderLimitMessage(const std::string &folder) {
    return "The folder " + folder + " holds more than " + std::to_string(XAMaximumEntriesOfProjectFolder) +
           " files and folders; only the first " + std::to_string(XAMaximumEntriesOfProjectFolder) +
           " are taken as its contents";
}

std::string XACaseTwinsMessage(const std::vector<std::string> &folders) {
    std::string listed;
    for (std::size_t index = 0; index < folders.size(); ++index) {
        // Separators go comma, then " and " before the last, so three folders read "A, b and C"
        // and two read "A and b".
        listed += std::string(index == 0 ? "" : index + 1 == folders.size() ? " and " : ", ") + folders[index];
    }
    return "The folders " + listed + " differ only in case: they are read as one folder, as on a Mac's file system, " +
           "named '" + xa_lastPathComponent(folders.front()) + "'";
}

void XAVisitProjectFolder(const std::string &folder, unsigned options, bool includingDirs, const XAFileVisitor &visitor,
                          const XAFileWalkErrorHandler &errorHandler, const XACaseTwinsHandler &caseTwinsHandler) {
    if (std::optional<std::string> refusal = XAReasonNotToWalkProjectFolder(folder)) {
        warnOnce(*refusal);
        return;
    }
    std::size_t entries = 0;
    XAVisitFilesMergingCaseTwins(
        folder, options,
        [&](const std::string &path, bool &stop) {
            // The 100001st entry stops the walk before the visitor sees it, so at most
            // XAMaximumEntriesOfProjectFolder entries are ever counted.
            if (++entries > XAMaximumEntriesOfProjectFolder) {
                warnOnce(XAProjectFolderLimitMessage(folder));
                stop = true;
                return;
            }
            // Folders count towards the bound whether or not the visitor sees them.
            std::error_code error;
            // symlink_status does not follow links, so a link to a folder counts as a file here
            // and reaches the visitor even when includingDirs is false. A failed status is not a
            // directory either.
            if (visitor &&
                (includingDirs || !std::filesystem::is_directory(std::filesystem::symlink_status(path, error)))) {
                visitor(path, stop);
            }
        },
        errorHandler,
        [&caseTwinsHandler](const std::vector<std::string> &twins) {
            warnOnce(XACaseTwinsMessage(twins));
            if (caseTwinsHandler) {
                caseTwinsHandler(twins);
            }
        });
}
