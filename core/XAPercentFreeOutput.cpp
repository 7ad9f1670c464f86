/*
 * Routes a write around a "%" in the output path. When the path holds one, the constructor opens
 * its folder as a path-only descriptor and hands the writer a "%"-free name reached through
 * /proc/self/fd. commit renames that name to the output's last component inside the same folder,
 * and the destructor unlinks the writable name unless a commit succeeded.
 */
#include "core/XAPercentFreeOutput.h"

#include "core/XAPaths.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A name no other output of this process uses at the same time.
std::string writableName() {
    // The process id separates processes writing into the same folder; the atomic counter
    // separates this process's outputs, even across threads.
    static std::atomic<unsigned long> counter{0};
    return ".tessary-output-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
}

} // namespace

XAPercentFreeOutput::XAPercentFreeOutput(std::string path) : path_(std::move(path)), writablePath_(path_) {
    if (path_.find('%') == std::string::npos) {
        return;
    }
    folder_ = XAFileDescriptor(
        ::open(xa_stringByDeletingLastPathComponent(path_).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder_.valid()) {
        return;
    }
    writableName_ = writableName();
    writablePath_ = "/proc/self/fd/" + std::to_string(folder_.get()) + "/" + writableName_;
}

XAPercentFreeOutput::~XAPercentFreeOutput() {
    if (folder_.valid() && !writableName_.empty()) {
        ::unlinkat(folder_.get(), writableName_.c_str(), 0);
    }
}

bool XAPercentFreeOutput::commit(std::string *reason) {
    if (!folder_.valid() || writableName_.empty()) {
        return true;
    }
    // Both names are resolved against the same descriptor, so the rename stays in the opened
    // folder and the folder's own path is not read again.
    if (::renameat(folder_.get(), writableName_.c_str(), folder_.get(), xa_lastPathComponent(path_).c_str()) != 0) {
        if (reason) {
            *reason = std::strerror(errno);
        }
        return false;
    }
    // Clearing the name keeps the destructor from unlinking, and makes a second commit return true
    // at once.
    writableName_.clear();
    return true;
}
