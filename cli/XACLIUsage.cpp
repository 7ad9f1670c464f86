// The printer's fixed texts: usage, version, documentation and the bundled Clang versions.

#include "cli/XACLIArgs.h"
#include "cli/XACLIOutputPrinter.h"
#include "cli/XADocs.h"

#include "codemodel/XALibclangLoader.h"
#include "core/XAAppVersion.h"
#include "core/XADates.h"
#include "core/XAString.h"
#include "core/XAUserDefaults.h"
#include "config/XAConfiguration.h"

#include <algorithm>

namespace {

// Printed at the end of the short usage and under AUTHORS in the long usage.
constexpr const char *kCopyright = "Copyright \u00A9 Quenby. All rights reserved.";
// Seven spaces: the body indent under each long-usage heading.
const std::string kHeadingIndent(7, ' ');

std::vector<const XAConfigurationOption *> commandLineOptions() {
    std::vector<const XAConfigurationOption *> options;
    for (const XAConfigurationOption &option : XAConfiguration::appOptions()) {
        // Keeps only public options whose domain bitmask includes the command line, in the order
        // appOptions lists them.
        if (option.isPublic() && (option.optionDomain() & XAOptionDomainCommandLine)) {
            options.push_back(&option);
        }
    }
    return options;
}

std::string shortOptionName(const XAConfigurationOption &option) {
    // Prefers the short form: "-x" when a short name exists, else "--" plus the long name.
    return option.shortName() ? "-" + *option.shortName() : "--" + option.longName();
}

std::string commandEntry(const std::string &programName, const XACLICommand &command) {
    std::vector<std::string> parameters;
    for (const std::string &parameter : command.parameterNames) {
        parameters.push_back("<" + parameter + ">");
    }
    // Program "prog" with command "check" and parameter "path" gives "prog check <path>" and then
    // the description on a second line indented by four spaces. A command without parameters keeps
    // a trailing space after its name.
    return programName + " " + command.name + " " + xa_componentsJoinedByString(parameters, " ") + "\n    " +
           command.description;
}

std::string optionTable() {
    const std::vector<const XAConfigurationOption *> options = commandLineOptions();
    // Names are measured in UTF-16 units, the same measure the padding below subtracts, so the
    // description column lines up.
    size_t nameWidth = 0;
    for (const XAConfigurationOption *option : options) {
        nameWidth = std::max(nameWidth, xa_utf16Length(shortOptionName(*option)));
    }
    std::vector<std::string> rows;
    for (const XAConfigurationOption *option : options) {
        const std::string name = shortOptionName(*option);
        // Padding is the width plus one less the name's length, so the longest name gets exactly
        // one space; names "-v" and "--config" give width 8, and "-v" is followed by 7 spaces.
        rows.push_back(name + std::string(nameWidth + 1 - xa_utf16Length(name), ' ') + option->optionDescription());
    }
    return xa_componentsJoinedByString(rows, "\n");
}

std::string longOptionEntry(const XAConfigurationOption &option) {
    const std::string shortPart = option.shortName() ? "-" + *option.shortName() + ", " : "";
    std::vector<std::string> lines = {shortPart + "--" + option.longName() + " <" + option.valueTypeExample() + ">",
                                      "    " + option.optionDescription()};
    // A default is listed only when it is present and not null.
    if (option.defaultValue() && !option.defaultValue()->isNull()) {
        lines.push_back("    (default: " + option.defaultValueDisplayName() + ")");
    }
    if (option.optionInfo()) {
        // The extra info is set off by a blank line before it.
        lines.push_back("\n    " + *option.optionInfo());
    }
    return xa_componentsJoinedByString(lines, "\n");
}

std::string versionLine() { return std::string(XAApplicationName) + " version: " + xa_versionForPresentation(); }

std::string clangVersionLine() { return "Clang version: " + XACLIClangVersionForDisplay(); }

} // namespace

void XACLIOutputPrinter::printShortUsage(const std::string &programName) {
    std::string text = "usage: " + programName + " [options] <command>\n\n";
    text += "The <command> argument specifies what the tool should do:\n\n";
    std::vector<std::string> entries;
    for (const XACLICommand &command : XACLIArgs::appCommands()) {
        entries.push_back(commandEntry(programName, command));
    }
    text += xa_indentedWith(xa_componentsJoinedByString(entries, "\n"), "    ") + "\n";
    text += "\nOptions:\n" + xa_indentedWith(optionTable(), "    ") + "\n";
    text += "\n" + versionLine() + "\n" + clangVersionLine() + "\n" + kCopyright + "\n\n";
    writeData(text);
}

void XACLIOutputPrinter::printLongUsage(const std::string &programName) {
    const XAColor headingColor = XAColor::whiteColor();
    printBold(headingColor, "NAME\n");
    print(std::nullopt, kHeadingIndent + XAApplicationName + "\n\n");
    printBold(headingColor, "SYNOPSIS\n");
    print(std::nullopt, kHeadingIndent + programName + " [options] <command>\n\n");
    printBold(headingColor, "COMMANDS\n");
    for (const XACLICommand &command : XACLIArgs::appCommands()) {
        // The bold name is followed on the same line by its parameters in plain text, and then a
        // line break.
        printBold(headingColor, kHeadingIndent + command.name);
        for (const std::string &parameter : command.parameterNames) {
            print(std::nullopt, " <" + parameter + ">");
        }
        print(std::nullopt, "\n");
        // Descriptions are indented 11 spaces, four past the heading indent; with the default
        // width of 79 they wrap at 68 columns.
        printWrap(std::nullopt, std::string(11, ' '), command.description);
        print(std::nullopt, "\n\n");
    }
    printBold(headingColor, "OPTIONS\n");
    std::vector<std::string> entries;
    for (const XAConfigurationOption *option : commandLineOptions()) {
        entries.push_back(longOptionEntry(*option));
    }
    // All option entries are joined by blank lines and wrapped as one block under the seven-space
    // indent.
    printWrap(std::nullopt, kHeadingIndent, xa_componentsJoinedByString(entries, "\n\n"));
    print(std::nullopt, "\n\n");
    printBold(headingColor, "VERSION\n");
    print(std::nullopt, kHeadingIndent + versionLine() + "\n" + kHeadingIndent + clangVersionLine() + "\n\n");
    printBold(headingColor, "AUTHORS\n");
    print(std::nullopt, kHeadingIndent + kCopyright + "\n\n");
}

void XACLIOutputPrinter::printVersion(bool verbose) {
    if (!verbose) {
        // Without verbose, only the bare version string and a newline are written.
        writeData(xa_versionForPresentation() + "\n");
        return;
    }
    // A compilation date that cannot be formatted leaves the field empty.
    const std::string compiled = xa_stringFromUTCDate(xa_compilationDate(), "yyyy-MM-dd HH:mm:ss '+0000'").value_or("");
    writeData(versionLine() + "\n" + "VCS revision:     " + xa_versionControlRevision().value_or("(none)") + "\n" +
              "Compiled:         " + compiled + "\n" + "Clang version:    " + XACLIClangVersionForDisplay() + "\n");
}

void XACLIOutputPrinter::printAppDocumentation() {
    // No colour and no indent, so the page wraps at the full column width.
    printWrapAttr(std::nullopt, "", XAAttributedString(XADocsTextForPage("main")));
}

void XACLIOutputPrinter::printAvailableClangVersions() {
    std::string text = "Available bundled Clang versions:\n\n";
    for (const std::optional<std::string> &version : XAAvailableClangVersions()) {
        // Entries without a value are skipped rather than printed as blank lines.
        if (version) {
            text += *version + "\n";
        }
    }
    // Linux has no defaults command: the user defaults live in a JSON file.
    text += "\nYou can switch to a different Clang version by setting a user default:\n\n";
    // The user default is a key in the JSON file at the path that XAUserDefaults reports.
    text += "  \"clangVersionToUse\": \"<value>\" in " + XAUserDefaults::standardFilePath() + "\n\n";
    text += "\u2026and restarting " + std::string(XAApplicationName) + ".\n\n";
    writeData(text);
}
