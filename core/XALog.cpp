/*
 * Formats printf-style text into a std::string, gives each logged line a trailing newline and
 * passes it to emitLine. emitLine escapes the line's control characters, then, according to the
 * target mask, writes it to standard error and hands it, trimmed, to the notification handler. The
 * level threshold and the target mask are atomics read on every call. The handler is a shared
 * pointer swapped under a mutex. The print and write functions skip the threshold and the escaping
 * and write their text unchanged to a descriptor.
 */
#include "core/XALog.h"

#include "core/XACLocaleScope.h"
#include "core/XAControlCharacterEscaping.h"
#include "core/XAFileDescriptor.h"
#include "core/XAStandardErrorRelay.h"
#include "core/XAString.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <unistd.h>

namespace {

// A bit mask of XALogTargetStandardError and XALogTargetNotification; emitLine tests each bit on
// its own, so 0 drops every line and 3 sends it to both.
std::atomic<int> logTargets{XALogTargetStandardError};
// Lines whose level is below this are dropped before any formatting: at 2, a debug line (1) is
// dropped and a warning (3) passes.
std::atomic<int> minimumLogLevel{2};

// The handler is swapped rarely and read on every notified line; a shared pointer copied under the lock lets the
// handler run without holding it, so a handler may itself log or replace the handler.
std::mutex handlerMutex;
std::shared_ptr<const XALogNotificationHandler> notificationHandler;

std::shared_ptr<const XALogNotificationHandler> currentHandler() {
    std::lock_guard lock(handlerMutex);
    return notificationHandler;
}

void writeAll(int fd, const std::string &text) { XAWriteAllBytes(fd, text.data(), text.size()); }

// printf-style formatting into a string; nothing for a missing format or one the C library rejects.
std::optional<std::string> formatV(const char *format, va_list arguments) {
    if (!format) {
        return std::nullopt;
    }
    XACLocaleScope locale;
    va_list measuring;
    va_copy(measuring, arguments);
    // This first pass has no buffer and only measures the result. It consumes a copy of the
    // arguments, because a va_list can be walked only once.
    int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0) {
        return std::nullopt;
    }
    // The extra byte holds the NUL that vsnprintf writes, and the resize below cuts it off again;
    // for example, "ab" measures 2 and the buffer holds 3.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int written = std::vsnprintf(text.data(), text.size(), format, arguments);
    if (written != length) {
        return std::nullopt;
    }
    text.resize(static_cast<size_t>(length));
    return text;
}

bool endsWithNewline(const char *format) {
    std::string_view view(format);
    return !view.empty() && view.back() == '\n';
}

// Empty text is dropped silently, but every caller appends a newline first, so an empty message
// still arrives here as a blank line.
void emitLine(int level, const std::string &text, bool keepLineFeeds = false) {
    if (text.empty()) {
        return;
    }
    const std::string line =
        xa_lineByEscapingControlCharacters(text, keepLineFeeds ? XALineFeeds::Kept : XALineFeeds::Escaped);
    if (logTargets.load() & XALogTargetStandardError) {
        XAWriteToStderr(line);
    }
    if (logTargets.load() & XALogTargetNotification) {
        if (auto handler = currentHandler()) {
            (*handler)(level, xa_trimmed(line));
        }
    }
}

} // namespace

void XASetLogTargets(int mask) { logTargets.store(mask); }

int XALogTargets() { return logTargets.load(); }

void XASetVerboseLogging(bool verbose) { minimumLogLevel.store(verbose ? 0 : 2); }

void XASetMinimumLogLevel(int level) { minimumLogLevel.store(level); }

int XAMinimumLogLevel() { return minimumLogLevel.load(); }

void XASetLogNotificationHandler(XALogNotificationHandler handler) {
    // The handler is wrapped before the lock is taken, so the allocation happens outside it; an
    // empty function stores null, which emitLine's check skips.
    auto replacement = handler ? std::make_shared<const XALogNotificationHandler>(std::move(handler)) : nullptr;
    std::lock_guard lock(handlerMutex);
    notificationHandler = std::move(replacement);
}

void XALog(int level, const char *format, ...) {
    if (level < XAMinimumLogLevel() || !format) {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    std::optional<std::string> line = formatV(format, arguments);
    va_end(arguments);
    if (!line) {
        return;
    }
    // The newline test looks at the format, not the result: an empty argument still gives a (blank) line.
    if (!endsWithNewline(format)) {
        *line += '\n';
    }
    emitLine(level, *line);
}

void XALog(int level, const std::string &text) {
    if (level < XAMinimumLogLevel()) {
        return;
    }
    emitLine(level, text.empty() || text.back() != '\n' ? text + '\n' : text);
}

void XALogLines(int level, const std::string &text) {
    if (level < XAMinimumLogLevel()) {
        return;
    }
    emitLine(level, text.empty() || text.back() != '\n' ? text + '\n' : text, true);
}

void XAWriteToFileDescriptor(int fd, const std::string &text) { writeAll(fd, text); }

void XAWriteToStdout(const std::string &text) { writeAll(STDOUT_FILENO, text); }

void XAWriteToStderr(const std::string &text) { writeAll(XAStandardErrorDescriptor(), text); }

void XAPrintf(const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::optional<std::string> text = formatV(format, arguments);
    va_end(arguments);
    XAWriteToStdout(text.value_or(""));
}

void XAPrintfError(const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::optional<std::string> text = formatV(format, arguments);
    va_end(arguments);
    XAWriteToStderr(text.value_or(""));
}
