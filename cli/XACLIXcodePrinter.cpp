/*
 * Formats diagnostics and progress messages as Xcode-style "path:line:column: error|warning: …"
 * lines on the data output. XACLIXcodeLineForDiagnostic builds each diagnostic line from
 * location() and oneLine(). printDiagnostics joins those lines, and printProgress prefixes errors
 * and warnings while handing other kinds to the base printer.
 */
#include "cli/XACLIMachineReadablePrinters.h"

#include "core/XAControlCharacterEscaping.h"
#include "core/XALog.h"
#include "core/XAString.h"

namespace {

// The markup's own line breaks become blanks; whatever else would end the line is escaped.
std::string oneLine(const XAXMLString &text) {
    std::string line = text.attributedStringOneLine().string();
    std::replace(line.begin(), line.end(), '\n', ' ');
    return xa_stringByEscapingControlCharacters(line);
}

// With no file path this returns "", so the line starts with the severity.
std::string location(const XADiagnostic &diagnostic) {
    if (!diagnostic.filePath() || diagnostic.filePath()->empty()) {
        return "";
    }
    const std::string path = xa_stringByEscapingControlCharacters(*diagnostic.filePath());
    // Code-point columns count from zero and are printed one higher (column 4 prints as 5). Byte
    // columns are printed unchanged.
    if (const std::optional<XADiagnosticPosition> &start = diagnostic.startPositionCodePoints()) {
        return path + ":" + std::to_string(start->line) + ":" + std::to_string(start->column + 1) + ": ";
    }
    if (const std::optional<XADiagnosticPosition> &start = diagnostic.startPositionBytes()) {
        return path + ":" + std::to_string(start->line) + ":" + std::to_string(start->column) + ": ";
    }
    return path + ": ";
}

} // namespace

std::string XACLIXcodeLineForDiagnostic(const XADiagnostic &diagnostic) {
    // Every severity below the error level prints as "warning".
    const bool isError = diagnostic.severity() >= XADiagnosticSeverityError;
    const std::optional<XAXMLString> &info = diagnostic.instanceInfo();
    // The instance info is used only when its markup is non-empty; otherwise the rule's general
    // description stands in.
    const XAXMLString &message = info && !info->xmlString().empty() ? *info : diagnostic.ruleDescription();
    return location(diagnostic) + (isError ? "error" : "warning") + ": " + oneLine(diagnostic.ruleName()) + " - " +
           oneLine(message) + " (" + diagnostic.ruleShortName() + ")\n";
}

// Compiler messages are Xcode lines already; errors and warnings become such lines.
void XACLIXcodePrinter::printProgress(const XAProgressMessage &message) {
    std::string prefix;
    switch (message.kind()) {
    case XAProgressMessageKindCompilerWarning:
    case XAProgressMessageKindCompilerError:
        break;
    case XAProgressMessageKindError:
        prefix = "error: ";
        break;
    case XAProgressMessageKindWarning:
        prefix = "warning: ";
        break;
    default:
        XACLIOutputPrinter::printProgress(message);
        return;
    }
    XAWriteToFileDescriptor(dataFileDescriptor(), prefix + message.displayedText(message.message()) + "\n");
}

void XACLIXcodePrinter::printDiagnostics(const XADiagnostics &diagnostics, const XACheckingOperation *) {
    std::string text;
    // All lines are gathered first so the output gets a single write.
    for (const XADiagnostic &diagnostic : diagnostics) {
        text += XACLIXcodeLineForDiagnostic(diagnostic);
    }
    writeData(text);
}
