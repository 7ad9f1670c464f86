#include "core/XAStandardErrorRelay.h"

#include "core/XAControlCharacterEscaping.h"
#include "core/XAFileDescriptor.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <poll.h>
#include <system_error>
#include <unistd.h>

namespace {

// How long the end of the process waits for the relay to pass on what is left.
constexpr std::chrono::seconds kLongestWaitAtStop{2};

void writeAll(int fd, const std::string &text) { XAWriteAllBytes(fd, text.data(), text.size()); }

// A descriptor that was closed stays taken, so that no file opened later gets it and what libraries write to it.
void pointAtNothing(int fd) {
    const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nothing >= 0 && nothing != fd) {
        ::dup2(nothing, fd);
        ::close(nothing);
    }
}

void closeAll(std::initializer_list<int> fds) {
    for (int fd : fds) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

// Passes on what the pipe holds now; false once it ends (every write end closed) or fails.
bool passOnAvailable(int readEnd, int destination, XARelayedLines &lines) {
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t count = ::read(readEnd, buffer, sizeof buffer);
        if (count > 0) {
            writeAll(destination, lines.add(std::string_view(buffer, static_cast<std::size_t>(count))));
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            return count < 0 && errno == EAGAIN;
        }
    }
}

// The relay's thread: passes on lines until the pipe ends or the wake pipe is written to, then what is left.
void relayUntilWoken(int readEnd, int wakeRead, int destination) {
    XARelayedLines lines;
    pollfd watched[2] = {{readEnd, POLLIN, 0}, {wakeRead, POLLIN, 0}};
    for (;;) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        const bool woken = watched[1].revents != 0;
        if (!passOnAvailable(readEnd, destination, lines) || woken) {
            break;
        }
    }
    writeAll(destination, lines.finish());
}

// Starts the thread with every signal blocked in it, so that signal handlers run on the threads that do the work.
std::thread startThreadWithSignalsBlocked(int readEnd, int wakeRead, int destination, std::promise<void> finished) {
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    std::thread thread([=, finished = std::move(finished)]() mutable {
        relayUntilWoken(readEnd, wakeRead, destination);
        finished.set_value();
    });
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return thread;
}

// The signal handler's escaping: byte by byte, into a buffer of its own.
class SignalSafeLines {
public:
    explicit SignalSafeLines(int destination) : destination_(destination) {}
    ~SignalSafeLines() {
        if (!atLineStart_) {
            put('\n');
        }
        flush();
    }

    void add(const char *bytes, std::size_t count) {
        for (std::size_t index = 0; index < count; ++index) {
            addByte(static_cast<unsigned char>(bytes[index]));
        }
    }

private:
    void addByte(unsigned char byte) {
        if (atLineStart_) {
            for (char character : kXARelayedLinePrefix) {
                put(character);
            }
            atLineStart_ = false;
        }
        if (byte == '\n') {
            put('\n');
            atLineStart_ = true;
        } else if (byte < 0x20 || byte >= 0x7F) {
            constexpr const char *kDigits = "0123456789abcdef";
            put('\\');
            put('x');
            put(kDigits[byte >> 4]);
            put(kDigits[byte & 0xF]);
        } else {
            put(static_cast<char>(byte));
        }
    }

    void put(char character) {
        if (length_ == sizeof buffer_) {
            flush();
        }
        buffer_[length_++] = character;
    }

    void flush() {
        XAWriteAllBytes(destination_, buffer_, length_);
        length_ = 0;
    }

    int destination_;
    char buffer_[1024];
    std::size_t length_ = 0;
    bool atLineStart_ = true;
};

std::atomic<XADescriptorRelay *> gStandardErrorRelay{nullptr};

void stopStandardErrorRelay() {
    if (XADescriptorRelay *relay = gStandardErrorRelay.load()) {
        relay->stop();
    }
}

} // namespace

std::string XARelayedLines::add(std::string_view bytes) {
    std::string relayed;
    while (!bytes.empty()) {
        const std::size_t lineEnd = bytes.find('\n');
        const std::string_view part = bytes.substr(0, std::min(lineEnd, kLongestLine - unfinished_.size()));
        unfinished_.append(part);
        bytes.remove_prefix(part.size());
        if (part.size() == lineEnd) {
            bytes.remove_prefix(1);
            relayed += takeLine();
        } else if (unfinished_.size() == kLongestLine) {
            relayed += takeLine();
        }
    }
    return relayed;
}

std::string XARelayedLines::finish() { return unfinished_.empty() ? std::string() : takeLine(); }

std::string XARelayedLines::takeLine() {
    std::string line = std::string(kXARelayedLinePrefix) + xa_stringByEscapingControlCharacters(unfinished_) + "\n";
    unfinished_.clear();
    return line;
}

XADescriptorRelay::XADescriptorRelay(int relayed, int destination, int readEnd, int wakeRead, int wakeWrite)
    : relayed_(relayed), destination_(destination), readEnd_(readEnd), wakeRead_(wakeRead), wakeWrite_(wakeWrite) {}

std::unique_ptr<XADescriptorRelay> XADescriptorRelay::start(int relayed) {
    int destination = -1;
    if (::fcntl(relayed, F_GETFD) >= 0) {
        destination = ::fcntl(relayed, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        if (destination < 0) {
            return nullptr;
        }
    } else {
        pointAtNothing(relayed); // taken, so that the pipe does not get it
    }
    XAFileDescriptor ownedDestination(destination);
    XAFileDescriptor readEnd;
    XAFileDescriptor writeEnd;
    XAFileDescriptor wakeRead;
    XAFileDescriptor wakeWrite;
    if (!XAMakeCloseOnExecPipe(readEnd, writeEnd) || !XAMakeCloseOnExecPipe(wakeRead, wakeWrite) ||
        ::fcntl(readEnd.get(), F_SETFL, O_NONBLOCK) != 0) {
        return nullptr;
    }
    // From here the relay owns its descriptors (the destructor closes them); the pipe's write end stays with this call.
    std::unique_ptr<XADescriptorRelay> relay(new XADescriptorRelay(relayed, ownedDestination.release(),
                                                                   readEnd.release(), wakeRead.release(),
                                                                   wakeWrite.release()));
    std::promise<void> finished;
    relay->finished_ = finished.get_future();
    try {
        relay->thread_ =
            startThreadWithSignalsBlocked(relay->readEnd_, relay->wakeRead_, relay->destination_, std::move(finished));
    } catch (const std::system_error &) {
        relay->stopped_ = true;
        relay->joined_ = true; // no thread: the destructor closes the rest
        return nullptr;
    }
    const bool redirected = ::dup2(writeEnd.get(), relayed) >= 0;
    writeEnd.reset();
    if (!redirected) {
        return nullptr; // the destructor stops the thread; the descriptor stays as it was
    }
    return relay;
}

XADescriptorRelay::~XADescriptorRelay() {
    stop();
    // A thread still writing to a destination that takes nothing keeps its descriptors.
    if (joined_) {
        closeAll({destination_, readEnd_, wakeRead_, wakeWrite_});
    }
}

void XADescriptorRelay::stop() {
    if (stopped_) {
        return;
    }
    stopped_ = true;
    pointRelayedAtDestination();
    // Whatever was written before is in the pipe now: the thread passes it on and ends.
    XAWriteAllBytes(wakeWrite_, "w", 1);
    if (finished_.wait_for(kLongestWaitAtStop) == std::future_status::ready) {
        thread_.join();
        joined_ = true;
    } else {
        thread_.detach();
    }
}

void XADescriptorRelay::pointRelayedAtDestination() const {
    if (destination_ >= 0) {
        ::dup2(destination_, relayed_);
    } else {
        pointAtNothing(relayed_);
    }
}

void XADescriptorRelay::passOnFromSignalHandler() const noexcept {
    SignalSafeLines lines(destination_);
    char buffer[1024];
    for (;;) {
        const ssize_t count = ::read(readEnd_, buffer, sizeof buffer);
        if (count > 0) {
            lines.add(buffer, static_cast<std::size_t>(count));
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            return;
        }
    }
}

bool XAStandardErrorRelayStart() {
    static const bool started = [] {
        std::unique_ptr<XADescriptorRelay> relay = XADescriptorRelay::start(STDERR_FILENO);
        if (!relay) {
            return false;
        }
        // Never destroyed: the relay serves the process to its very end, signal handlers included.
        gStandardErrorRelay.store(relay.release());
        std::atexit(stopStandardErrorRelay);
        return true;
    }();
    return started;
}

int XAStandardErrorDescriptor() {
    const XADescriptorRelay *relay = gStandardErrorRelay.load();
    return relay ? relay->destination() : STDERR_FILENO;
}

void XAStandardErrorRelayPassOnFromSignalHandler() noexcept {
    if (const XADescriptorRelay *relay = gStandardErrorRelay.load()) {
        relay->passOnFromSignalHandler();
    }
}
