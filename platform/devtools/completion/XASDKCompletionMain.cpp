// sdk-completion JOB OUTCOME [JOB OUTCOME ...]: completes the SDK stand-in for targets of a build
// (XACompletionRun.h). Reads each job that the xcodebuild stand-in wrote, and writes the outcome it reads back. The
// jobs run side by side: a build of many small targets would otherwise parse one file at a time. Exit status 0 when
// every outcome is written, 64 for wrong arguments; otherwise the other jobs still run and the status is that of the
// first job that failed: 65 for a job it cannot read, 73 when its outcome cannot be written.

#include "platform/devtools/completion/XACompletionRun.h"

#include "core/XAParallelFor.h"
#include "core/XAPaths.h"

#include <tbb/task_arena.h>

#include <algorithm>
#include <iostream>
#include <mutex>
#include <vector>

namespace {

struct XAJobFiles {
    std::string job;
    std::string outcome;
};

// Runs one job; the status it ends with, and what went wrong in `message`.
int runJob(const XAJobFiles &files, std::string &message) {
    XAError error;
    const std::optional<std::string> text = XAContentsOfFile(files.job, &error);
    const std::optional<XACompletionJob> job = text ? XACompletionJobFromText(*text) : std::nullopt;
    if (!job) {
        message = "cannot read the job " + files.job + (text ? "" : ": " + error.message);
        return 65;
    }
    // Isolated, so that a thread waiting for this job's parses takes no other job's work meanwhile.
    const XACompletionOutcome outcome = tbb::this_task_arena::isolate([&] { return XARunCompletion(*job); });
    if (!XAWriteFileAtomically(files.outcome, XACompletionOutcomeText(outcome), &error)) {
        message = error.message;
        return 73;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3 || argc % 2 == 0) {
        std::cerr << "usage: sdk-completion JOB OUTCOME [JOB OUTCOME ...]\n";
        return 64;
    }
    std::vector<XAJobFiles> jobs;
    for (int index = 1; index + 1 < argc; index += 2) {
        jobs.push_back({argv[index], argv[index + 1]});
    }
    std::vector<int> statuses(jobs.size(), 0);
    std::mutex errorOutput;
    XAParallelFor(jobs.size(), [&](std::size_t index) {
        std::string message;
        statuses[index] = runJob(jobs[index], message);
        if (statuses[index] != 0) {
            std::lock_guard<std::mutex> lock(errorOutput);
            std::cerr << "sdk-completion: " << message << "\n";
        }
    });
    const auto failed = std::find_if(statuses.begin(), statuses.end(), [](int status) { return status != 0; });
    return failed == statuses.end() ? 0 : *failed;
}
