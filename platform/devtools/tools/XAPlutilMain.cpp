// plutil of the developer-directory stand-in: checks that property lists and .strings tables can be read, as
// `plutil -lint` does. Each file gets one line on standard output, "<file>: OK" or "<file>: <what is wrong>"; the
// status is 1 when any file is not OK.

#include "platform/devtools/support/XADevToolsSupport.h"

#include "core/XALog.h"
#include "core/XAPropertyListLint.h"

#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char *kToolName = "plutil";
constexpr int kUsageStatus = 64;

const char *const kUsage = "Usage: plutil [-lint] [-s] [--] file...\n"
                           "\n"
                           "Checks that each property list (XML, binary or OpenStep text) or .strings file can be\n"
                           "read; \"-\" reads standard input.\n"
                           "\n"
                           "Options:\n"
                           "  -lint     check the files (the default)\n"
                           "  -s        print nothing for files that are OK\n"
                           "  -help     print this text\n"
                           "  --        the arguments that follow are files\n";

struct XAPlutilRequest {
    bool silent = false;
    bool help = false;
    std::vector<std::string> files;
};

// Reads the arguments; no value (after a message on standard error) when they do not make a request.
std::optional<XAPlutilRequest> parseArguments(const std::vector<std::string> &arguments) {
    XAPlutilRequest request;
    bool optionsEnded = false;
    for (const std::string &argument : arguments) {
        if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
            request.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-lint") {
            continue;
        } else if (argument == "-s") {
            request.silent = true;
        } else if (argument == "-help" || argument == "-h" || argument == "--help") {
            request.help = true;
        } else {
            XAPrintToolError(kToolName,
                             "unknown or unsupported option " + argument + " (this plutil only checks files)");
            return std::nullopt;
        }
    }
    if (request.files.empty() && !request.help) {
        XAPrintToolError(kToolName, "no files specified");
        return std::nullopt;
    }
    return request;
}

std::string standardInput() {
    return std::string(std::istreambuf_iterator<char>(std::cin.rdbuf()), std::istreambuf_iterator<char>());
}

// Checks one file and prints its line; true when it is OK. Standard input is read as a property list.
bool lint(const std::string &file, bool silent) {
    std::optional<std::string> problem;
    if (file == "-") {
        const std::optional<std::string> inputProblem = XAPropertyListLintProblem(standardInput(), file, false);
        problem = inputProblem ? std::optional<std::string>(file + ": " + *inputProblem) : std::nullopt;
    } else {
        problem = XAPropertyListLintFile(file);
    }
    if (problem) {
        XAWriteToStdout(*problem + "\n");
        return false;
    }
    if (!silent) {
        XAWriteToStdout(file + ": OK\n");
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    const std::optional<XAPlutilRequest> request = parseArguments(XAToolArguments(argc, argv));
    if (!request) {
        XAWriteToStderr(kUsage);
        return kUsageStatus;
    }
    if (request->help) {
        XAWriteToStdout(kUsage);
        return 0;
    }
    bool allOK = true;
    for (const std::string &file : request->files) {
        allOK = lint(file, request->silent) && allOK;
    }
    return allOK ? 0 : 1;
}
