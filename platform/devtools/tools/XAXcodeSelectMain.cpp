// xcode-select of the developer-directory stand-in: tells which developer directory is active.

#include "platform/devtools/support/XADevToolsSupport.h"

#include "core/XALog.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char *kToolName = "xcode-select";
// Status for an argument list the tool cannot act on, kept apart from the status 1 used when a
// valid request fails.
constexpr int kUsageStatus = 64;

const char *const kUsage = "Usage: xcode-select [options]\n"
                           "\n"
                           "Options:\n"
                           "  -h, --help          print this text\n"
                           "  -p, --print-path    print the path of the active developer directory\n"
                           "      --install       not available: the developer directory comes with Tessary's build\n";

} // namespace

int main(int argc, char **argv) {
    std::vector<std::string> arguments = XAToolArguments(argc, argv);
    // Exactly one option is accepted: no argument, or several such as "-p -h", prints the usage to
    // standard error and returns 64.
    if (arguments.size() != 1) {
        XAWriteToStderr(kUsage);
        return kUsageStatus;
    }
    const std::string &option = arguments.front();
    if (option == "-p" || option == "-print-path" || option == "--print-path") {
        // The directory comes from XAStandInDeveloperDirectory given argv[0] (null when argc is
        // 0); when it yields no value, nothing goes to standard output and the status is 1.
        std::optional<std::string> developerDirectory = XAStandInDeveloperDirectory(argc > 0 ? argv[0] : nullptr);
        if (!developerDirectory) {
            XAPrintToolError(kToolName, "unable to get the active developer directory");
            return 1;
        }
        XAWriteToStdout(*developerDirectory + "\n");
        return 0;
    }
    if (option == "-h" || option == "--help") {
        XAWriteToStdout(kUsage);
        return 0;
    }
    // A known option that always fails with status 1, rather than the usage status, since it is
    // understood but cannot be done.
    if (option == "--install" || option == "-install") {
        XAPrintToolError(kToolName, "the command-line tools cannot be installed here; the developer directory is "
                                    "built with Tessary");
        return 1;
    }
    // Any other single argument, such as "-x", is a usage error.
    XAWriteToStderr(kUsage);
    return kUsageStatus;
}
