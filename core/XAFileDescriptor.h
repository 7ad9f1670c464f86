#pragma once

// An open file descriptor that is closed when its owner goes. close() is not retried on EINTR: Linux releases the
// descriptor even then.

#include <cstddef>
#include <utility>

#include <unistd.h>

class XAFileDescriptor {
public:
    XAFileDescriptor() = default;
    explicit XAFileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~XAFileDescriptor() { reset(); }
    XAFileDescriptor(XAFileDescriptor &&other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    XAFileDescriptor &operator=(XAFileDescriptor &&other) noexcept {
        if (this != &other) {
            reset();
            descriptor_ = std::exchange(other.descriptor_, -1);
        }
        return *this;
    }
    XAFileDescriptor(const XAFileDescriptor &) = delete;
    XAFileDescriptor &operator=(const XAFileDescriptor &) = delete;

    int get() const { return descriptor_; }
    bool valid() const { return descriptor_ >= 0; }
    // The descriptor, no longer closed by this owner.
    int release() { return std::exchange(descriptor_, -1); }
    void reset() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
            descriptor_ = -1;
        }
    }

private:
    int descriptor_ = -1;
};

// Writes all bytes, resuming after partial writes and signals; any other error drops the rest. Async-signal-safe.
void XAWriteAllBytes(int fd, const char *bytes, std::size_t length) noexcept;

// The descriptor moved off 0, 1 and 2 (which are free when the process started with its standard streams closed) and
// made close-on-exec there, so that placing a child's ends onto 0, 1 and 2 can never overwrite one of ours.
XAFileDescriptor XADescriptorAboveStandardStreams(int fd);

// A close-on-exec pipe whose ends lie above the standard streams.
bool XAMakeCloseOnExecPipe(XAFileDescriptor &readEnd, XAFileDescriptor &writeEnd);
