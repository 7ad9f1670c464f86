#pragma once

#include "core/XAColor.h"
#include "core/XAValue.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// What a progress message reports. The number is what is stored and compared; kinds outside the named ones are
// allowed and behave as plain information.
using XAProgressMessageKind = std::int64_t;

inline constexpr XAProgressMessageKind XAProgressMessageKindInfo = 1;
inline constexpr XAProgressMessageKind XAProgressMessageKindSuccess = 2;
inline constexpr XAProgressMessageKind XAProgressMessageKindError = 3;
inline constexpr XAProgressMessageKind XAProgressMessageKindWarning = 4;
inline constexpr XAProgressMessageKind XAProgressMessageKindDebug = 5;
inline constexpr XAProgressMessageKind XAProgressMessageKindOperationStarted = 6;
inline constexpr XAProgressMessageKind XAProgressMessageKindPreparationStep = 7;
inline constexpr XAProgressMessageKind XAProgressMessageKindPreparationFinished = 8;
inline constexpr XAProgressMessageKind XAProgressMessageKindBeforeCodePhase = 9;
inline constexpr XAProgressMessageKind XAProgressMessageKindAfterCodePhase = 10;
inline constexpr XAProgressMessageKind XAProgressMessageKindFileStarted = 11;
inline constexpr XAProgressMessageKind XAProgressMessageKindCompilerWarning = 12;
inline constexpr XAProgressMessageKind XAProgressMessageKindCompilerError = 13;
inline constexpr XAProgressMessageKind XAProgressMessageKindFileFinished = 14;

// The user-info key of an error about a file that cannot be read (a named pipe, a strings table too large): its path.
// Such an error is mended by mending the file, never by building otherwise.
inline constexpr const char *XAProgressMessageUnreadableFileKey = "unreadableFile";

// The user-info key (true) of a text whose line breaks its sender laid out (a list, a tool's output) and whose project
// texts it escaped (core/XAControlCharacterEscaping.h): line-oriented outputs keep its lines. Every other text is shown
// there on one line, since a project text in it may hold line breaks of its own.
inline constexpr const char *XAProgressMessageLaidOutLinesKey = "laidOutLines";

// One progress, warning or error report of a long operation. A message is a value: handing it on copies it, so no
// receiver can change what another one sees.
class XAProgressMessage {
public:
    // An absent text becomes the empty string and absent user info an empty dictionary.
    explicit XAProgressMessage(XAProgressMessageKind kind, std::optional<std::string> message = std::nullopt,
                               std::optional<XADictionary> userInfo = std::nullopt);

    // A message whose text's line breaks its sender laid out, with the project texts in it escaped
    // (XAProgressMessageLaidOutLinesKey).
    static XAProgressMessage withLaidOutLines(XAProgressMessageKind kind, std::string text);

    XAProgressMessageKind kind() const { return kind_; }
    const std::string &message() const { return message_; }
    const XADictionary &userInfo() const { return userInfo_; }

    bool isError() const;
    bool isWarning() const;

    // The same kind and user info with the text "<prefix>: <text>".
    XAProgressMessage copyWithMessagePrefix(const std::string &prefix) const;

    // The line a log shows: for kinds 11 and 14 the per-file line made from the user info ("num", "total",
    // "remaining", "file"; the text is not used), for kinds 12 and 13 the compiler line naming the user info's
    // "file", "ERROR: <text>" for kind 3, and the text itself for every other kind.
    std::string logMessage() const;
    // A text of this message (its text or its log line) as a line-oriented output shows it: without line breaks at
    // its end, and with every control character escaped (xa_stringByEscapingControlCharacters), line breaks too
    // unless keepsLineBreaks().
    std::string displayedText(const std::string &text) const;
    // Compiler messages (a diagnostic and its notes, each escaped where it was made) and texts marked with
    // XAProgressMessageLaidOutLinesKey keep their lines.
    bool keepsLineBreaks() const;
    // Green for successes, red for errors, yellow for warnings, grey for debugging details; none for the rest.
    std::optional<XAColor> logMessageColor() const;

private:
    XAProgressMessageKind kind_;
    std::string message_;
    XADictionary userInfo_;
};

// Receives the messages of a long operation; may be called from several threads at once. An empty handler means
// nobody listens, and senders then build no message.
using XAProgressHandler = std::function<void(const XAProgressMessage &)>;

// A handler that passes on each message as its copyWithMessagePrefix; empty when `handler` is empty.
XAProgressHandler XAProgressHandlerWithMessagePrefix(const std::string &prefix, XAProgressHandler handler);
// A handler that passes on an error (kind 3) as a warning (kind 4) with the same text and user info, and every other
// message (compiler errors included) unchanged; empty when `handler` is empty. For failures that are not fatal.
XAProgressHandler XAProgressHandlerDowngradingErrors(XAProgressHandler handler);
// The one shared handler that logs each error message as "Error: <log line>" at the error level and ignores the
// rest: for operations nobody waits on whose errors must not vanish.
const XAProgressHandler &XAProgressHandlerLoggingErrors();
