#include "core/XANamedPipeOpenWatch.h"

#include "core/XALog.h"
#include "core/XAPaths.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

constexpr auto kLookInterval = std::chrono::milliseconds(500);
constexpr std::size_t kLongestPath = 4096;

struct XAReleasedPipes {
    std::mutex mutex;
    std::vector<std::string> paths;
    std::set<std::string> logged;
};

XAReleasedPipes &releasedPipes() {
    static XAReleasedPipes *pipes = new XAReleasedPipes(); // outlives the watch thread at exit
    return *pipes;
}

std::optional<std::uint64_t> numberIn(std::string_view text) {
    std::uint64_t value = 0;
    const int base = text.starts_with("0x") ? 16 : 10;
    if (base == 16) {
        text.remove_prefix(2);
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// The C string at `address` in this process, copied without trusting the
// address (a page at a time, so that a string that ends before an unmapped page
// is still read).
std::optional<std::string> stringAt(std::uint64_t address) {
    static const std::uint64_t pageSize = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    std::string text;
    while (text.size() < kLongestPath) {
        char buffer[4096];
        const std::uint64_t pageLeft = pageSize - address % pageSize;
        const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(pageLeft, sizeof buffer));
        iovec local{buffer, wanted};
        iovec remote{reinterpret_cast<void *>(address), wanted};
        const ssize_t count = ::process_vm_readv(::getpid(), &local, 1, &remote, 1, 0);
        if (count <= 0) {
            return std::nullopt;
        }
        const std::string_view read(buffer, static_cast<std::size_t>(count));
        if (const std::size_t end = read.find('\0'); end != std::string_view::npos) {
            return text.append(read.substr(0, end));
        }
        text.append(read);
        address += static_cast<std::uint64_t>(count);
    }
    return std::nullopt;
}

// The path that the thread waits to open, when it waits in open() or openat();
// relative paths made absolute through the folder descriptor they are relative
// to.
std::optional<std::string> pathBeingOpened(const std::string &task) {
    std::ifstream file("/proc/self/task/" + task + "/syscall");
    std::string line;
    if (!std::getline(file, line)) {
        return std::nullopt;
    }
    std::istringstream fields(line);
    std::vector<std::uint64_t> values;
    for (std::string field; fields >> field && values.size() < 3;) {
        const std::optional<std::uint64_t> value = numberIn(field);
        if (!value) {
            return std::nullopt; // "running", or a thread not in a system call
        }
        values.push_back(*value);
    }
    if (values.size() < 3) {
        return std::nullopt;
    }
    int folder = AT_FDCWD;
    std::uint64_t pathAddress = 0;
    if (values[0] == SYS_openat) {
        folder = static_cast<int>(static_cast<std::int32_t>(values[1]));
        pathAddress = values[2];
#ifdef SYS_open
    } else if (values[0] == SYS_open) {
        pathAddress = values[1];
#endif
    } else {
        return std::nullopt;
    }
    std::optional<std::string> path = stringAt(pathAddress);
    if (!path || path->empty() || path->front() == '/' || folder == AT_FDCWD) {
        return path;
    }
    char target[kLongestPath];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(folder)).c_str(), target, sizeof target - 1);
    return length > 0 ? std::optional(std::string(target, static_cast<std::size_t>(length)) + "/" + *path)
                      : std::nullopt;
}

// Gives the thread waiting to open the pipe its writer, and takes it away at
// once: the open returns, reads end.
void release(const std::string &path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode)) {
        return;
    }
    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer < 0) {
        return; // no reader waits on it any more
    }
    ::close(writer);
    const std::string named = xa_stringByStandardizingPath(path);
    XAReleasedPipes &pipes = releasedPipes();
    bool isNew = false;
    {
        std::lock_guard lock(pipes.mutex);
        pipes.paths.push_back(named);
        isNew = pipes.logged.insert(named).second;
    }
    if (isNew) {
        XALog(XALogLevelWarning, "The file " + named + " is a named pipe, which would block the check for ever: " +
                                     "it is read as an empty file");
    }
}

std::vector<std::string> tasksOfThisProcess() {
    std::vector<std::string> tasks;
    if (DIR *folder = ::opendir("/proc/self/task")) {
        while (const dirent *entry = ::readdir(folder)) {
            if (entry->d_name[0] != '.') {
                tasks.emplace_back(entry->d_name);
            }
        }
        ::closedir(folder);
    }
    return tasks;
}

// The scopes open, and whether a thread watches: both change only under the
// lock.
struct XAWatchState {
    std::mutex mutex;
    int openScopes = 0;
    bool running = false;
};

XAWatchState &watchState() {
    static XAWatchState *state = new XAWatchState(); // outlives the watch thread at exit
    return *state;
}

// Looks at the threads once; `waitingBefore` holds the task and path of each
// thread that waited at the last look.
void look(std::map<std::string, std::string> &waitingBefore) {
    std::map<std::string, std::string> waiting;
    for (const std::string &task : tasksOfThisProcess()) {
        std::optional<std::string> path = pathBeingOpened(task);
        if (!path) {
            continue;
        }
        auto before = waitingBefore.find(task);
        if (before != waitingBefore.end() && before->second == *path) {
            release(*path);
        }
        waiting.emplace(task, std::move(*path));
    }
    waitingBefore = std::move(waiting);
}

// The watch thread: looks every interval while a scope is open, and ends at the
// first look that finds none, deciding so under the lock (a scope opened after
// that finds `running` false and starts a new thread). Lingering for one
// interval spares a thread start to each of many short scopes in a row.
void watch() {
    XAWatchState &state = watchState();
    std::map<std::string, std::string> waitingBefore;
    for (;;) {
        std::this_thread::sleep_for(kLookInterval);
        {
            std::lock_guard lock(state.mutex);
            if (state.openScopes == 0) {
                state.running = false;
                return;
            }
        }
        look(waitingBefore);
    }
}

} // namespace

XANamedPipeOpenWatchScope::XANamedPipeOpenWatchScope() {
    XAWatchState &state = watchState();
    std::string failure;
    {
        std::lock_guard lock(state.mutex);
        ++state.openScopes;
        if (state.running) {
            return;
        }
        try {
            std::thread(watch).detach();
            state.running = true;
        } catch (const std::system_error &error) {
            failure = error.what(); // the next scope tries again
        }
    }
    if (!failure.empty()) {
        XALog(XALogLevelWarning, "The watch for named pipes cannot start: " + failure);
    }
}

XANamedPipeOpenWatchScope::~XANamedPipeOpenWatchScope() {
    XAWatchState &state = watchState();
    std::lock_guard lock(state.mutex);
    --state.openScopes; // the thread sees it at its next look; nothing here waits
                        // for it
}

bool XANamedPipeOpenWatchIsRunning() {
    XAWatchState &state = watchState();
    std::lock_guard lock(state.mutex);
    return state.running;
}

std::vector<std::string> XANamedPipesReleasedByWatch() {
    XAReleasedPipes &pipes = releasedPipes();
    std::lock_guard lock(pipes.mutex);
    return pipes.paths;
}
