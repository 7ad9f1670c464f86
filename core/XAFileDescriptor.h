#pragma once

// An open file descriptor that is closed when its owner goes. close() is not retried on EINTR: Linux releases the
// descriptor even then.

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
    void reset() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
            descriptor_ = -1;
        }
    }

private:
    int descriptor_ = -1;
};
