/*
 * Renders build log text: a block of command-line settings and, for each target, a banner, a
 * dependency check, the lines that create product folders, and each step with its header, working
 * directory, exported environment and command. Header, "cd" and command arguments go through
 * XAEscapedLogArgument and are joined by blanks in XALogArgumentLine. Setting names, setting
 * values and the names in the banner and exports only have their line ends turned into blanks. The
 * functions keep no state, and each public one returns a block ending in a blank line (or
 * nothing), so callers can simply concatenate the results.
 */
#include "platform/devtools/xcodebuild/XAXcodebuildBuildLog.h"

#include "core/XAString.h"

#include <cctype>

namespace {

constexpr std::string_view kIndent = "    ";

bool isLineBreak(char character) { return character == '\n' || character == '\r'; }

// The cast keeps bytes above 0x7F from reaching isalnum as negative values, which isalnum does not
// accept; besides letters and digits only the listed punctuation counts as plain.
bool isPlainValueCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) ||
           std::string_view("_./:=@,+%-").find(character) != std::string_view::npos;
}

// An exported value as `export NAME=value` shows it: plain values as they are, others in double quotes.
std::string exportedValue(std::string_view value) {
    // An empty value stays plain and prints as nothing after "=". A value with a blank, such as "a
    // b", is quoted as "a b" inside double quotes, and x"y becomes x\"y inside quotes.
    bool plain = true;
    for (char character : value) {
        plain = plain && isPlainValueCharacter(character);
    }
    if (plain) {
        return std::string(value);
    }
    std::string quoted = "\"";
    for (char character : value) {
        if (character == '"' || character == '\\') {
            quoted.push_back('\\');
        }
        // Only quotes and backslashes are escaped; line ends become blanks so that one export
        // stays on one log line.
        quoted.push_back(isLineBreak(character) ? ' ' : character);
    }
    quoted.push_back('"');
    return quoted;
}

// No quoting or escaping: the text is kept as it is except that line ends become blanks.
std::string printableName(std::string_view name) {
    std::string printable(name);
    for (char &character : printable) {
        if (isLineBreak(character)) {
            character = ' ';
        }
    }
    return printable;
}

// Header unindented; then cd, the exports in the environment's own order and the command, each
// indented; "\n\n" closes the step with its blank line.
void appendStep(std::string &text, const XAStandInBuildStep &step) {
    text += XALogArgumentLine(step.header);
    text += "\n";
    text += kIndent;
    text += "cd ";
    text += XAEscapedLogArgument(step.workingDirectory);
    text += "\n";
    for (const auto &[name, value] : step.environment) {
        text += kIndent;
        text += "export ";
        text += printableName(name);
        text += "=";
        text += exportedValue(value);
        text += "\n";
    }
    text += kIndent;
    text += XALogArgumentLine(step.command);
    text += "\n\n";
}

} // namespace

std::string XAEscapedLogArgument(std::string_view argument) { return xa_buildLogArgument(argument); }

// No leading or trailing blank; an empty list gives an empty line.
std::string XALogArgumentLine(const std::vector<std::string> &arguments) {
    std::string line;
    for (const std::string &argument : arguments) {
        if (!line.empty()) {
            line.push_back(' ');
        }
        line += XAEscapedLogArgument(argument);
    }
    return line;
}

// Returning nothing for no settings lets the caller prepend the result unconditionally; values are
// not escaped, so "A = b c" keeps its blank.
std::string XACommandLineSettingsLogText(const std::vector<std::pair<std::string, std::string>> &settings) {
    if (settings.empty()) {
        return {};
    }
    std::string text = "Build settings from command line:\n";
    for (const auto &[name, value] : settings) {
        text += std::string(kIndent) + printableName(name) + " = " + printableName(value) + "\n";
    }
    return text + "\n";
}

std::string XATargetBuildLogText(const XAStandInTargetBuild &build) {
    std::string text;
    // Only an allocation hint of 2048 bytes per step plus one for the banner; longer text grows as
    // usual.
    text.reserve(2048 * (build.steps.size() + 1));
    // For an aggregate this reads, for example, "=== BUILD AGGREGATE TARGET App OF PROJECT Shop
    // WITH CONFIGURATION Debug ===" followed by a blank line.
    text += std::string("=== BUILD ") + (build.aggregate ? "AGGREGATE TARGET " : "TARGET ") +
            printableName(build.targetName) + " OF PROJECT " + printableName(build.projectName) +
            " WITH CONFIGURATION " + printableName(build.configurationName) + " ===\n\n";
    text += "Check dependencies\n\n";
    // The section appears only when there are folders to create, and each folder is escaped like
    // any other argument.
    if (!build.productFolders.empty()) {
        text += "Create product structure\n";
        for (const std::string &folder : build.productFolders) {
            text += "/bin/mkdir -p " + XAEscapedLogArgument(folder) + "\n";
        }
        text += "\n";
    }
    for (const XAStandInBuildStep &step : build.steps) {
        appendStep(text, step);
    }
    return text;
}
