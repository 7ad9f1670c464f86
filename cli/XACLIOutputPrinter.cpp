/*
 * Implements the shared base of the command-line printers. Styled output ends in writeStyled,
 * which turns attributes into ANSI escapes only when colours are on and the target descriptor is a
 * terminal, and otherwise writes the plain string. Data calls go to the data descriptor and
 * progress calls to the progress descriptor, both chosen at construction. Options sit behind a
 * mutex and options() copies them out whole, so a concurrent setOptions is seen entirely or not at
 * all. Helpers for progress lines and Clang version text, and the factory that picks a printer
 * subclass by output format, complete the file.
 */
#include "cli/XACLIOutputPrinter.h"

#include "cli/XACLIHumanReadablePrinter.h"
#include "cli/XACLIMachineReadablePrinters.h"

#include "codemodel/XAClangVersion.h"
#include "codemodel/XALibclangLoader.h"
#include "core/XAANSIEscapes.h"
#include "core/XAControlCharacterEscaping.h"
#include "core/XALog.h"
#include "core/XAStandardErrorRelay.h"
#include "core/XAString.h"
#include "project/XADevEnvironment.h"

#include <unistd.h>

namespace {

// When standard output is redirected, progress moves to the error descriptor so that the
// redirected stream carries only data.
int defaultProgressFileDescriptor() { return isatty(STDOUT_FILENO) ? STDOUT_FILENO : XAStandardErrorDescriptor(); }

// Only these three exact spellings, each with its trailing space, count as a prefix; a lower-case
// "error: " does not.
bool beginsWithErrorPrefix(const std::string &text) {
    return text.starts_with("ERROR: ") || text.starts_with("Error: ") || text.starts_with("FATAL: ");
}

} // namespace

// Colours are only ever written to a terminal, so without one the terminal database is not asked (which runs tput).
XACLIOutputOptions XACLIOutputOptions::defaultOptions() {
    // Both streams are checked because progress may go to standard error while data goes to
    // standard output; the && keeps the colour query from running when neither is a terminal.
    const bool toTerminal = isatty(STDOUT_FILENO) || isatty(XAStandardErrorDescriptor());
    return {79, toTerminal && XADevEnvironment::sharedEnvironment().terminalSupportsColors()};
}

XACLIOutputPrinter::XACLIOutputPrinter(XACLIOutputOptions options)
    : options_(options), dataFD_(STDOUT_FILENO), progressFD_(defaultProgressFileDescriptor()) {}

XACLIOutputOptions XACLIOutputPrinter::options() const {
    std::lock_guard lock(optionsMutex_);
    return options_;
}

void XACLIOutputPrinter::setOptions(XACLIOutputOptions options) {
    std::lock_guard lock(optionsMutex_);
    options_ = options;
}

void XACLIOutputPrinter::setFileDescriptors(int dataFD, int progressFD) {
    dataFD_ = dataFD;
    progressFD_ = progressFD;
}

void XACLIOutputPrinter::printProgressLine(const std::string &line) {
    // No colour is passed, so these lines are never styled; line feeds survive the escaping and
    // exactly one is appended.
    printProgressText(std::nullopt, xa_stringByEscapingControlCharacters(line, XALineFeeds::Kept) + "\n");
}

void XACLIOutputPrinter::printProgress(const XAProgressMessage &message) {
    const std::string line = XACLIProgressLine(message);
    // An empty result means the message has no log line, and then nothing is written, not even a
    // newline.
    if (!line.empty()) {
        printProgressText(message.logMessageColor(), line + "\n");
    }
}

void XACLIOutputPrinter::print(const std::optional<XAColor> &color, const std::string &text) {
    printFormatted(dataFD_, color, false, text);
}

void XACLIOutputPrinter::printBold(const std::optional<XAColor> &color, const std::string &text) {
    printFormatted(dataFD_, color, true, text);
}

void XACLIOutputPrinter::printWrap(const std::optional<XAColor> &color, const std::string &indent,
                                   const std::string &text) {
    // With columnWidth 79 and a four-space indent, the text wraps at 75 columns before every line
    // gets the indent.
    const std::string wrapped = xa_wordWrapToLength(text, wrapWidthForIndent(xa_utf16Length(indent)));
    printFormatted(dataFD_, color, false, xa_indentedWith(wrapped, indent));
}

void XACLIOutputPrinter::printWrapAttr(const std::optional<XAColor> &color, const std::string &indent,
                                       const XAAttributedString &text) {
    // Works on a copy so the caller's string keeps its own attributes.
    XAAttributedString wrapped = text;
    xa_wordWrapToWidth(wrapped, wrapWidthForIndent(xa_utf16Length(indent)));
    if (color) {
        wrapped.addAttributes(XATextAttributes::withForegroundColor(*color), xa_fullRange(wrapped));
    }
    if (!indent.empty()) {
        // Every line break becomes a break followed by the indent, and the indent is also inserted
        // at the very start.
        xa_replaceOccurrencesOfString(wrapped, "\n", XAAttributedString("\n" + indent));
        wrapped.insert(0, XAAttributedString(indent));
    }
    writeStyled(dataFD_, wrapped);
}

void XACLIOutputPrinter::printProgressText(const std::optional<XAColor> &color, const std::string &text) {
    printFormatted(progressFD_, color, false, text);
}

void XACLIOutputPrinter::writeData(const std::string &text) const { XAWriteToFileDescriptor(dataFD_, text); }

std::uint64_t XACLIOutputPrinter::wrapWidthForIndent(std::uint64_t indentLength) const {
    const std::uint64_t width = options().columnWidth;
    // For example, width 79 and indent 7 give 72; an indent of 79 or more gives 1 instead of an
    // unsigned wrap-around.
    return width > indentLength ? width - indentLength : 1;
}

void XACLIOutputPrinter::printFormatted(int fd, const std::optional<XAColor> &color, bool bold,
                                        const std::string &text) {
    XATextAttributes attributes;
    // Attributes are set only when a colour is given and colours are on for a terminal, so
    // printBold without a colour prints plain text.
    if (color && options().useColors && isatty(fd)) {
        attributes = XATextAttributes::withFontAndColor(bold ? XAFont::boldSystemFont() : XAFont::systemFont(), *color);
    }
    writeStyled(fd, XAAttributedString(text, attributes));
}

void XACLIOutputPrinter::writeStyled(int fd, const XAAttributedString &text) {
    // Checked again here because printWrapAttr calls this directly and skips the test in
    // printFormatted.
    const bool styled = options().useColors && isatty(fd);
    XAWriteToFileDescriptor(fd, styled ? XAANSIEscapedString(text) : text.string());
}

std::string XACLIProgressLine(const XAProgressMessage &message) {
    // An error whose raw message already reads "Error: x" is shown from that raw text, so it gets
    // no second prefix; other messages use their log message.
    if (message.kind() == XAProgressMessageKindError && beginsWithErrorPrefix(message.message())) {
        return message.displayedText(message.message());
    }
    return message.displayedText(message.logMessage());
}

std::string XACLIClangVersionForDisplay(const std::optional<std::string> &versionText) {
    const std::string text = versionText.value_or("");
    const std::string lowercaseText = xa_lowercased(text);
    for (const char *prefix : {"clang version ", "llvm version "}) {
        // The match runs on the lowercased copy but the cut is made in the original, so the rest
        // keeps its case: "Clang Version 17.0.1" gives "17.0.1".
        if (lowercaseText.starts_with(prefix)) {
            return text.substr(std::string_view(prefix).size());
        }
    }
    return text;
}

std::string XACLIClangVersionForDisplay() {
    if (!XALibclangHandle()) {
        return "(none)";
    }
    return XACLIClangVersionForDisplay(XAClangVersionString());
}

std::unique_ptr<XACLIOutputPrinter> XACLIOutputPrinterForFormat(XAOutputFormat format, XACLIOutputOptions options) {
    switch (format) {
    case XAOutputFormat::JSON:
        return std::make_unique<XACLIJsonPrinter>(options);
    case XAOutputFormat::Plist:
        return std::make_unique<XACLIPlistPrinter>(options);
    case XAOutputFormat::Xcode:
        return std::make_unique<XACLIXcodePrinter>(options);
    case XAOutputFormat::Human:
        break;
    }
    // Human, and any value the switch does not list, falls through to the human-readable printer.
    return std::make_unique<XACLIHumanReadablePrinter>(options);
}
