/*
 * Finds the first installed diff tool of a list and runs it on two temporary files holding the
 * texts, either on the calling thread or on a detached background thread. XAFirstInstalledDiffTool
 * tries each tool's commands through the locator. XARunDiffTool builds on it: it writes the files
 * through temporaryFileWithText, runs the tool through XATask::xa_execute and turns its results
 * into an error or a printed difference. xa_showDiffUsingTools runs XARunDiffTool on a new thread
 * and hands the outcome to its callbacks. After a run, the files are removed only for a tool that
 * prints the difference.
 */
#include "core/XADiffTools.h"

#include "core/XATask.h"
#include "core/XATemporaryFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <thread>

namespace {

// A new temporary file holding the text; no value with the error set when it cannot be made or written.
std::optional<std::string> temporaryFileWithText(const std::string &text, XAError &error) {
    const std::optional<std::string> path = XATemporaryFilePath("TempFileDiff-XXXXXXXXX");
    if (!path) {
        error = XAError("Cannot create a temporary file for the diff tool");
        return std::nullopt;
    }
    // Binary mode keeps the text's bytes as they are, and trunc empties whatever the path already
    // held.
    std::ofstream file(*path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    // Checked after close(), so that an error while flushing the buffered text is caught along
    // with one from the writes.
    if (!file) {
        error = XAError("Cannot write the temporary file " + *path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    return path;
}

// Paths without a value are skipped. Failures go into a discarded error_code, so the non-throwing
// overload of remove is used and an already missing file is not an error.
void removeFiles(std::initializer_list<std::optional<std::string>> paths) {
    for (const std::optional<std::string> &path : paths) {
        std::error_code ignored;
        if (path) {
            std::filesystem::remove(*path, ignored);
        }
    }
}

} // namespace

// The list's order is the preference: XAFirstInstalledDiffTool returns the first tool found, so
// the terminal diff, last and marked as printing, is used only when none of the others is found.
std::vector<XADiffTool> xa_diffTools() {
    return {
        {"Meld", {"meld"}},
        {"KDiff3", {"kdiff3"}},
        {"Kompare", {"kompare"}},
        {"Visual Studio Code", {"code"}, {"--diff"}},
        {"Kaleidoscope", {"ksdiff", "/Applications/Kaleidoscope.app/Contents/Resources/bin/ksdiff"}},
        {"Beyond Compare", {"bcompare", "/usr/local/bin/bcompare"}},
        {"Changes", {"chdiff", "/Applications/Changes.app/Contents/Resources/chdiff"}},
        {"DeltaWalker", {"/Applications/DeltaWalker.app/Contents/MacOS/dw"}},
        {"FileMerge", {"opendiff"}},
        {"TextWrangler", {"twdiff", "/usr/local/bin/twdiff"}},
        {"diff", {"diff"}, {"-u"}, true},
    };
}

std::vector<XADiffTool> xa_diffToolsInOrderOfPreference() { return xa_diffTools(); }

std::optional<std::string> XAInstalledDiffToolPath(const std::vector<XADiffTool> &tools,
                                                   const XAExecutableLocator &locator, XAError *error) {
    // Keeps only the path of the installed tool.
    const std::optional<XAInstalledDiffTool> installed = XAFirstInstalledDiffTool(tools, locator, error);
    return installed ? std::optional(installed->path) : std::nullopt;
}

std::optional<XAInstalledDiffTool> XAFirstInstalledDiffTool(const std::vector<XADiffTool> &tools,
                                                            const XAExecutableLocator &locator, XAError *error) {
    // Gathers every command looked for, in order, in backquotes joined by ", ": tools {meld} and
    // {code} that are both missing give "`meld`, `code`".
    std::string tried;
    for (const XADiffTool &tool : tools) {
        for (const std::string &command : tool.commands) {
            // An empty locator finds nothing, so every command ends up in the error.
            const std::optional<std::string> path = locator ? locator(command) : std::nullopt;
            std::error_code code;
            // A path counts only when it is nonempty and exists; an error from exists() counts as
            // not existing.
            if (path && !path->empty() && std::filesystem::exists(*path, code)) {
                return XAInstalledDiffTool{tool, *path};
            }
            tried.append(tried.empty() ? "" : ", ").append("`" + command + "`");
        }
    }
    XASetError(error, "Cannot find any of the following diff tools: " + tried);
    return std::nullopt;
}

std::optional<XAError> XARunDiffTool(const std::string &left, const std::string &right,
                                     const std::vector<XADiffTool> &tools, const XAExecutableLocator &locator,
                                     std::optional<std::string> *printedDifference) {
    XAError error;
    const std::optional<XAInstalledDiffTool> installed = XAFirstInstalledDiffTool(tools, locator, &error);
    if (!installed) {
        return error;
    }
    const std::optional<std::string> leftPath = temporaryFileWithText(left, error);
    // The right file is written only when the left one was, so the error holds the first failure.
    // The left file, which may exist, is then removed and no tool runs.
    const std::optional<std::string> rightPath = leftPath ? temporaryFileWithText(right, error) : std::nullopt;
    if (!rightPath) {
        removeFiles({leftPath});
        return error;
    }
    std::vector<std::string> arguments = installed->tool.arguments;
    // The tool's own arguments come first, then the left and the right path: Visual Studio Code
    // runs as "code --diff <left> <right>".
    arguments.insert(arguments.end(), {*leftPath, *rightPath});
    const XATaskResults results = XATask::xa_execute(installed->path, arguments);
    // A graphical tool may still read the files after its command returned (it hands them to a running window);
    // the terminal diff has read them once it ended.
    if (installed->tool.printsDifference) {
        removeFiles({leftPath, rightPath});
    }
    // A launch error takes precedence over the exit status.
    if (results.error) {
        return results.error;
    }
    // For a printing tool, status 1 means the texts differ and is success. For a graphical tool
    // any nonzero status fails: meld exiting with 1 gives "<path> returned status 1".
    const bool differ = installed->tool.printsDifference && results.exitStatus == 1;
    if (results.exitStatus != 0 && !differ) {
        return XAError(installed->path + " returned status " + std::to_string(results.exitStatus));
    }
    // A printing tool that succeeded without standard output reports an empty string, not no
    // value.
    if (printedDifference) {
        *printedDifference = installed->tool.printsDifference
                                 ? std::optional(results.standardOutput.value_or(std::string()))
                                 : std::nullopt;
    }
    return std::nullopt;
}

void xa_showDiffUsingTools(const std::string &left, const std::vector<XADiffTool> &tools, const std::string &right,
                           const XAExecutableLocator &locator, XADiffSuccess success,
                           std::function<void(const XAError &)> failure) {
    // The [=] capture copies the texts, tools, locator and both callbacks, so the detached thread
    // never refers to the caller's objects after the call returns.
    std::thread([=] {
        std::optional<std::string> printed;
        const std::optional<XAError> error = XARunDiffTool(left, right, tools, locator, &printed);
        // At most one callback runs; an empty one is skipped.
        if (error && failure) {
            failure(*error);
        } else if (!error && success) {
            success(printed);
        }
    }).detach();
}

void xa_showDiffInExternalToolWithString(const std::string &left, const std::string &right,
                                         const XAExecutableLocator &locator, XADiffSuccess success,
                                         std::function<void(const XAError &)> failure) {
    xa_showDiffUsingTools(left, xa_diffToolsInOrderOfPreference(), right, locator, std::move(success),
                          std::move(failure));
}
