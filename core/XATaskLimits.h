#pragma once

// Every child that XATask runs does so within a time limit and may write only so much to each of its output streams,
// so that no tool (a symbol lister handed a named pipe, a tool reading a device without end) can keep a check waiting
// or growing for ever. A child past a limit is sent SIGTERM and, if it still runs a few seconds later, SIGKILL; its
// run fails with an error of code XATaskStoppedErrorCode that says which limit it passed. The defaults hold for every
// run and are far above what any tool run of a check takes or writes; callers that know their tool set less.

#include "core/XATask.h"

#include <chrono>
#include <cstddef>

struct XATaskLimits {
    std::chrono::milliseconds timeLimit = std::chrono::hours(1);
    std::size_t outputLimit = std::size_t(1) << 30; // bytes of each stream
};

inline constexpr int XATaskStoppedErrorCode = 124;

// As XATask::xa_execute, within the given limits; a stopped child gives exit status 137 and the error.
XATaskResults XATaskExecuteWithinLimits(const std::string &launchPath, const std::vector<std::string> &arguments,
                                        const std::optional<std::string> &workingDirectory,
                                        const std::optional<std::string> &standardInput,
                                        const XATaskSetupFunction &setup, const XATaskLimits &limits);

// Whether a run's results are those of a child stopped at a limit.
inline bool XATaskWasStopped(const XATaskResults &results) {
    return results.error && results.error->code == XATaskStoppedErrorCode;
}
