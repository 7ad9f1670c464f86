/*
 * Checks a file's type and size against an XAFileKind before reading it and while reading it.
 * XAFileKindStatusError and XAFileKindSizeError build the refusal messages from stat data.
 * XAOpenFileOfKind opens the file without blocking, checks it through fstat on the open
 * descriptor, then clears O_NONBLOCK. XAReadFileOfKind reads that descriptor in 64 KiB pieces and
 * checks the growing total again after each piece. XAContentsOfFile joins the pieces into one
 * string.
 */
#include "core/XAFileKind.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a file that is not a regular file is, in a message.
std::string typeDescription(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a named pipe";
    }
    if (S_ISCHR(mode)) {
        return "a character device";
    }
    if (S_ISBLK(mode)) {
        return "a block device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "of an unknown type";
}

std::string withArticle(const char *name) {
    const std::string_view vowels = "aeiou";
    // Only the first character is checked, against lowercase vowels: "image" gives "an image",
    // "property list" gives "a property list".
    return (vowels.find(name[0]) == std::string_view::npos ? "a " : "an ") + std::string(name);
}

std::string notRead(const std::string &path, const XAFileKind &kind) {
    return std::string("The ") + kind.name + " " + path + " is not read: ";
}

} // namespace

std::optional<XAError> XAFileKindSizeError(const std::string &path, std::uintmax_t size, const XAFileKind &kind) {
    // A file exactly at the bound is accepted.
    if (size <= kind.maximumSize) {
        return std::nullopt;
    }
    // Sizes are whole mebibytes rounded down: a project file 5 bytes over 300 MiB gives "The
    // project file <path> is not read: at 300 MB it is larger than the 256 MB a project file may
    // have", with code EFBIG.
    return XAError(notRead(path, kind) + "at " + std::to_string(size / XAMebibyte) + " MB it is larger than the " +
                       std::to_string(kind.maximumSize / XAMebibyte) + " MB " + withArticle(kind.name) + " may have",
                   EFBIG);
}

std::optional<XAError> XAFileKindStatusError(const std::string &path, const struct stat &status,
                                             const XAFileKind &kind) {
    if (!S_ISREG(status.st_mode)) {
        // A folder gets EISDIR; every other type that is not regular gets EINVAL.
        return XAError(notRead(path, kind) + "it is " + typeDescription(status.st_mode) + ", not a regular file",
                       S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    }
    return XAFileKindSizeError(path, static_cast<std::uintmax_t>(status.st_size), kind);
}

int XAOpenFileOfKind(const std::string &path, const XAFileKind &kind, XAError *error, std::uintmax_t *size) {
    // O_NONBLOCK lets open return at once on a named pipe without a writer. The type is then
    // checked on this descriptor, so the file checked is the file read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        XASetError(error, "Cannot read " + path + ": " + std::strerror(errno), errno);
        return -1;
    }
    struct stat status {};
    std::optional<XAError> refusal = ::fstat(fd, &status) != 0
                                         ? XAError("Cannot read " + path + ": " + std::strerror(errno), errno)
                                         : XAFileKindStatusError(path, status, kind);
    if (refusal) {
        ::close(fd);
        XASetError(error, refusal->message, refusal->code);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (size) {
        *size = static_cast<std::uintmax_t>(status.st_size);
    }
    return fd;
}

std::optional<XAError> XAFileKindReadingError(const std::string &path, const XAFileKind &kind) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt; // reading it says why it cannot be read
    }
    return XAFileKindStatusError(path, status, kind);
}

bool XAReadFileOfKind(const std::string &path, const XAFileKind &kind, XAError *error,
                      const std::function<bool(std::string_view piece)> &visit) {
    const int fd = XAOpenFileOfKind(path, kind, error);
    if (fd < 0) {
        return false;
    }
    // Closes the descriptor on every return, and also when visit throws.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    char buffer[65536];
    std::uintmax_t total = 0;
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        // End of file is success, also for an empty file.
        if (count == 0) {
            return true;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            const int code = errno;
            XASetError(error, "Cannot read " + path + ": " + std::strerror(code), code);
            return false;
        }
        // The total is checked before visit sees the piece, so visit never receives bytes beyond
        // the bound.
        total += static_cast<std::uintmax_t>(count);
        if (std::optional<XAError> tooLarge = XAFileKindSizeError(path, total, kind)) { // it grew while it was read
            XASetError(error, tooLarge->message, tooLarge->code);
            return false;
        }
        if (!visit(std::string_view(buffer, static_cast<std::size_t>(count)))) {
            return false;
        }
    }
}

std::optional<std::string> XAContentsOfFile(const std::string &path, XAError *error, const XAFileKind &kind) {
    std::string contents;
    const bool read = XAReadFileOfKind(path, kind, error, [&contents](std::string_view piece) {
        contents.append(piece);
        return true;
    });
    // On failure, the contents read so far are dropped.
    return read ? std::optional<std::string>(std::move(contents)) : std::nullopt;
}
