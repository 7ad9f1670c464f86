#include "project/XASDKCompletionCriterion.h"

#include <algorithm>

namespace {

// The warning of a message to a method that no interface declares, which only ARC makes an error.
constexpr std::string_view kMethodAccessOption = "-Wobjc-method-access";

// Options after which a line shows no warning of a message to an undeclared method.
bool silencesMethodAccess(std::string_view argument) {
    return argument == "-w" || argument == "-Wno-objc-method-access" || argument == "-Wno-everything";
}

} // namespace

bool XADiagnosticCallsForSDKCompletion(bool isError, std::string_view warningOption) {
    return isError || warningOption == kMethodAccessOption;
}

bool XAArgumentsHideSDKCompletionDiagnostics(const std::vector<std::string> &arguments, bool objectiveC) {
    if (!objectiveC) {
        return false;
    }
    // The last word on ARC and on the warning wins, but -w silences every warning wherever it stands.
    bool arc = false;
    bool inhibited = false;
    bool silenced = false;
    for (const std::string &argument : arguments) {
        if (argument == "-fobjc-arc" || argument == "-fno-objc-arc") {
            arc = argument == "-fobjc-arc";
        } else if (argument == "-w") {
            inhibited = true;
        } else if (silencesMethodAccess(argument)) {
            silenced = true;
        } else if (argument == kMethodAccessOption || argument == "-Weverything") {
            silenced = false;
        }
    }
    return !arc && (inhibited || silenced);
}

std::vector<std::string> XASDKCompletionParseArguments(std::vector<std::string> arguments) {
    // Warnings stay what they are (none is read, and -w of the compile line would hide the one upgraded), but a
    // message to a method nobody declares, only a warning without ARC, is an error as with ARC: the completion
    // declares the method.
    arguments.erase(std::remove(arguments.begin(), arguments.end(), "-w"), arguments.end());
    arguments.insert(arguments.end(), {"-fno-spell-checking", "-ferror-limit=0", "-Wno-error",
                                       "-Werror=" + std::string(kMethodAccessOption.substr(2))});
    return arguments;
}
