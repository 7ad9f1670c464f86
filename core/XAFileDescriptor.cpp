/*
 * Helpers on top of XAFileDescriptor: a write loop that continues after partial writes and EINTR,
 * and a close-on-exec pipe whose ends are moved above descriptors 0, 1 and 2.
 */
#include "core/XAFileDescriptor.h"

#include <cerrno>
#include <fcntl.h>

void XAWriteAllBytes(int fd, const char *bytes, std::size_t length) noexcept {
    while (length > 0) {
        const ssize_t written = ::write(fd, bytes, length);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes would loop forever, so it ends the loop like an error.
        if (written <= 0) {
            return;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
}

XAFileDescriptor XADescriptorAboveStandardStreams(int fd) {
    if (fd < 0 || fd > STDERR_FILENO) {
        return XAFileDescriptor(fd);
    }
    // `low` closes the original descriptor on return, after fcntl has duplicated it; a failed
    // fcntl yields -1, an invalid owner.
    const XAFileDescriptor low(fd);
    return XAFileDescriptor(::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
}

bool XAMakeCloseOnExecPipe(XAFileDescriptor &readEnd, XAFileDescriptor &writeEnd) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return false;
    }
    readEnd = XADescriptorAboveStandardStreams(fds[0]);
    writeEnd = XADescriptorAboveStandardStreams(fds[1]);
    return readEnd.valid() && writeEnd.valid();
}
