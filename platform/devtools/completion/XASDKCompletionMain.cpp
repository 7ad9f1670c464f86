// sdk-completion JOB OUTCOME: completes the SDK stand-in for one target of a build (XACompletionRun.h). Reads the job
// that the xcodebuild stand-in wrote, and writes the outcome it reads back. Exit status 0 when the outcome is written,
// 64 for wrong arguments, 65 for a job it cannot read, 73 when the outcome cannot be written.

#include "platform/devtools/completion/XACompletionRun.h"

#include "core/XAPaths.h"

#include <iostream>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::cerr << "usage: sdk-completion JOB OUTCOME\n";
        return 64;
    }
    XAError error;
    const std::optional<std::string> text = XAContentsOfFile(argv[1], &error);
    const std::optional<XACompletionJob> job = text ? XACompletionJobFromText(*text) : std::nullopt;
    if (!job) {
        std::cerr << "sdk-completion: cannot read the job " << argv[1] << (text ? "" : ": " + error.message) << "\n";
        return 65;
    }
    const XACompletionOutcome outcome = XARunCompletion(*job);
    if (!XAWriteFileAtomically(argv[2], XACompletionOutcomeText(outcome), &error)) {
        std::cerr << "sdk-completion: " << error.message << "\n";
        return 73;
    }
    return 0;
}
