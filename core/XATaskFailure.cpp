/*
 * Builds one message for a failed tool run, preferring a launch error, then a named signal, then
 * standard error, then the exit status.
 */
#include "core/XATaskFailure.h"

#include "core/XAString.h"

#include <csignal>
#include <cstring>

std::string XATaskFailureDescription(const std::string &toolName, const XATaskResults &results) {
    if (results.error) {
        return results.error->message;
    }
    const std::string errors = xa_trimmed(results.standardError.value_or(""));
    // Exit status 139 gives signal 11; statuses of 128 or less give no positive signal and skip
    // the signal message.
    const int signal = results.exitStatus - 128;
    const char *abbreviation = signal > 0 && signal < NSIG ? ::sigabbrev_np(signal) : nullptr;
    if (abbreviation) {
        return toolName + " was ended by signal " + std::to_string(signal) + " (SIG" + abbreviation + ")" +
               (errors.empty() ? "" : ": " + errors);
    }
    return errors.empty() ? toolName + " ended with exit status " + std::to_string(results.exitStatus) : errors;
}
