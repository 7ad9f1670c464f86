/*
 * Builds the progress, warning and error reports of long operations, and turns each into text for
 * logs and line-oriented outputs. The kind decides the log line, its colour and whether line
 * breaks survive; compiler kinds and texts marked with XAProgressMessageLaidOutLinesKey keep
 * theirs. Per-file and compiler lines take their numbers and file path from the user info rather
 * than the text. The free functions wrap a handler so that each message is changed (prefixed, or
 * an error turned into a warning) before the wrapped handler sees it, or give one shared handler
 * that logs errors only.
 */
#include "core/XAProgressMessage.h"

#include "core/XAControlCharacterEscaping.h"
#include "core/XALog.h"

#include <utility>

namespace {

// A text of the user info (a file's path) as the log line quotes it, on one line.
std::string userInfoText(const XADictionary &userInfo, std::string_view key) {
    // A missing key, or a value that holds no string, gives "(null)" instead of failing.
    const XAValue *value = userInfo.get(key);
    return value && value->string() ? xa_stringByEscapingControlCharacters(*value->string()) : "(null)";
}

std::string userInfoNumber(const XADictionary &userInfo, std::string_view key) {
    // A missing key or a value that is no integer counts as 0.
    const XAValue *value = userInfo.get(key);
    return std::to_string(value && value->integer() ? *value->integer() : 0);
}

// For num 3, total 10, remaining 7 and file "a.m" this gives "Checking file #3/10 (7 remaining):
// a.m" followed by a line feed.
std::string perFileLine(const char *action, const XADictionary &userInfo) {
    return std::string(action) + " #" + userInfoNumber(userInfo, "num") + "/" + userInfoNumber(userInfo, "total") +
           " (" + userInfoNumber(userInfo, "remaining") + " remaining): " + userInfoText(userInfo, "file") + "\n";
}

} // namespace

XAProgressMessage::XAProgressMessage(XAProgressMessageKind kind, std::optional<std::string> message,
                                     std::optional<XADictionary> userInfo)
    : kind_(kind), message_(std::move(message).value_or(std::string())),
      userInfo_(std::move(userInfo).value_or(XADictionary())) {}

XAProgressMessage XAProgressMessage::withLaidOutLines(XAProgressMessageKind kind, std::string text) {
    return XAProgressMessage(kind, std::move(text), XADictionary{{XAProgressMessageLaidOutLinesKey, XAValue(true)}});
}

bool XAProgressMessage::isError() const {
    return kind_ == XAProgressMessageKindError || kind_ == XAProgressMessageKindCompilerError;
}

bool XAProgressMessage::isWarning() const {
    return kind_ == XAProgressMessageKindWarning || kind_ == XAProgressMessageKindCompilerWarning;
}

// An empty text still gets the separator: prefix "Build" gives "Build: ".
XAProgressMessage XAProgressMessage::copyWithMessagePrefix(const std::string &prefix) const {
    return XAProgressMessage(kind_, prefix + ": " + message_, userInfo_);
}

std::string XAProgressMessage::logMessage() const {
    switch (kind_) {
    case XAProgressMessageKindFileStarted:
        return perFileLine("Checking file", userInfo_);
    case XAProgressMessageKindFileFinished:
        return perFileLine("    File DONE", userInfo_);
    case XAProgressMessageKindCompilerError:
        // The compiler lines end with a line feed of their own, like the per-file lines, while the
        // "ERROR: " line and the plain text do not.
        return "COMPILER ERROR when parsing file " + userInfoText(userInfo_, "file") + ": " + message_ + "\n";
    case XAProgressMessageKindCompilerWarning:
        return "COMPILER WARNING when parsing file " + userInfoText(userInfo_, "file") + ": " + message_ + "\n";
    case XAProgressMessageKindError:
        return "ERROR: " + message_;
    default:
        return message_;
    }
}

std::string XAProgressMessage::displayedText(const std::string &text) const {
    std::string line =
        xa_lineByEscapingControlCharacters(text, keepsLineBreaks() ? XALineFeeds::Kept : XALineFeeds::Escaped);
    // For "a\n\n" the last non-line-feed is at 0, so everything from 1 is erased, leaving "a"; a
    // text of line feeds only, or an empty one, gives npos + 1, which is 0, and so becomes empty.
    line.erase(line.find_last_not_of('\n') + 1); // the line end is the output's
    return line;
}

bool XAProgressMessage::keepsLineBreaks() const {
    if (kind_ == XAProgressMessageKindCompilerWarning || kind_ == XAProgressMessageKindCompilerError) {
        return true;
    }
    const XAValue *laidOut = userInfo_.get(XAProgressMessageLaidOutLinesKey);
    // The key must hold a boolean that is true; a value of any other type counts as false.
    return laidOut && laidOut->boolean().value_or(false);
}

std::optional<XAColor> XAProgressMessage::logMessageColor() const {
    switch (kind_) {
    case XAProgressMessageKindSuccess:
        return XAColor::greenColor();
    case XAProgressMessageKindError:
    case XAProgressMessageKindCompilerError:
        return XAColor::redColor();
    case XAProgressMessageKindWarning:
    case XAProgressMessageKindCompilerWarning:
        return XAColor::yellowColor();
    case XAProgressMessageKindDebug:
        return XAColor::grayColor();
    default:
        // Info, the phase and file kinds, and any number outside the named kinds get no colour.
        return std::nullopt;
    }
}

XAProgressHandler XAProgressHandlerWithMessagePrefix(const std::string &prefix, XAProgressHandler handler) {
    // Wrapping an empty handler gives an empty one, so senders still see that nobody listens and
    // build no message.
    if (!handler) {
        return nullptr;
    }
    return [prefix, handler = std::move(handler)](const XAProgressMessage &message) {
        handler(message.copyWithMessagePrefix(prefix));
    };
}

XAProgressHandler XAProgressHandlerDowngradingErrors(XAProgressHandler handler) {
    if (!handler) {
        return nullptr;
    }
    return [handler = std::move(handler)](const XAProgressMessage &message) {
        // Only kind 3 is downgraded; compiler errors (kind 13) go on unchanged.
        if (message.kind() == XAProgressMessageKindError) {
            handler(XAProgressMessage(XAProgressMessageKindWarning, message.message(), message.userInfo()));
        } else {
            handler(message);
        }
    };
}

const XAProgressHandler &XAProgressHandlerLoggingErrors() {
    // A function-local static, so every caller shares the one handler, built on first use.
    static const XAProgressHandler handler = [](const XAProgressMessage &message) {
        // An error's log line begins with its own "ERROR: ", which would repeat the prefix; compiler errors keep
        // theirs, which says more.
        if (!message.isError()) {
            return;
        }
        const std::string text =
            message.kind() == XAProgressMessageKindError ? "Error: " + message.message() : message.logMessage();
        // Laid-out and compiler texts go to XALogLines; every other one goes to XALog as a single
        // entry.
        if (message.keepsLineBreaks()) {
            XALogLines(XALogLevelError, text);
        } else {
            XALog(XALogLevelError, text);
        }
    };
    return handler;
}
