#pragma once

// libclang and LLVM write to descriptor 2 themselves: libclang's report of a crash during a parse holds the source's
// name and compile line as they are, and there are LLVM's fatal error texts and stack dumps. A name with a line break
// could then start a line of its own on standard error ("::error file=...", "##vso[...]") or hold terminal escapes.
// The command-line tool therefore points descriptor 2 at a pipe at its start, and passes on every line read from it
// to the real standard error behind kXARelayedLinePrefix, with its control characters escaped
// (XAControlCharacterEscaping.h). The checker's own writers (XAWriteToStderr, the progress lines) write to the real
// standard error, XAStandardErrorDescriptor(), unprefixed, as before.

#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

// What every relayed line starts with, so that none reads as a line of the checker or as a CI system's command.
inline constexpr std::string_view kXARelayedLinePrefix = "[libclang] ";

// The relayed form of a byte stream, line by line: each line behind the prefix with its control characters escaped.
// A line longer than kLongestLine is passed on in parts, each a line of its own.
class XARelayedLines {
public:
    static constexpr std::size_t kLongestLine = 64 * 1024;

    // The relayed form of every line that `bytes` completes; an unfinished line waits for the bytes that follow.
    std::string add(std::string_view bytes);
    // The relayed form of the unfinished last line, as a line; nothing when there is none.
    std::string finish();

private:
    std::string takeLine();

    std::string unfinished_;
};

// Relays one descriptor: points it at a pipe and passes on what is written there to what the descriptor was before,
// from a thread of its own.
class XADescriptorRelay {
public:
    // No relay when the pipe, the copy of the descriptor or the thread cannot be made; the descriptor is then as it
    // was. A closed descriptor is relayed too: what is written to it is read and dropped.
    static std::unique_ptr<XADescriptorRelay> start(int relayed);
    ~XADescriptorRelay();
    XADescriptorRelay(const XADescriptorRelay &) = delete;
    XADescriptorRelay &operator=(const XADescriptorRelay &) = delete;

    // Where the relayed lines go: a copy of what the descriptor was (-1 when it was closed).
    int destination() const { return destination_; }
    // Points the descriptor back at the destination, passes on what the pipe holds and ends the thread. Waits at most
    // a moment for a destination that takes no more (a reader that stopped reading).
    void stop();
    // Passes on what the pipe holds now without waiting for more and without locks or allocation, for a signal handler
    // that ends the process. Bytes are escaped by themselves there: every one outside printable ASCII as "\x..".
    void passOnFromSignalHandler() const noexcept;

private:
    XADescriptorRelay(int relayed, int destination, int readEnd, int wakeRead, int wakeWrite);
    void pointRelayedAtDestination() const;

    int relayed_;
    int destination_;
    int readEnd_;
    int wakeRead_;
    int wakeWrite_;
    std::thread thread_;
    std::future<void> finished_;
    bool stopped_ = false;
    bool joined_ = false;
};

// The command-line tool's relay of descriptor 2, started once (later calls answer the first's outcome) and stopped
// at exit. False when it could not start: standard error then stays as it is.
bool XAStandardErrorRelayStart();
// The real standard error: the relay's destination while it runs, else 2.
int XAStandardErrorDescriptor();
// XADescriptorRelay::passOnFromSignalHandler of the standard-error relay; nothing when none runs.
void XAStandardErrorRelayPassOnFromSignalHandler() noexcept;
