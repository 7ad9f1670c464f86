#include "core/XANamedPipeOpenWatch.h"

#include "core/XAFileKind.h"
#include "core/XALog.h"
#include "core/XAPaths.h"

#include <charconv>
#include <chrono>
#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>
#include <tuple>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr auto kLookInterval = std::chrono::milliseconds(250);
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

// The C string at `address` in this process, copied without trusting the address (a page at a time, so that a string
// that ends before an unmapped page is still read).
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

// The number of the system call a thread of this process is in and its arguments; no value when it is in none.
std::optional<std::vector<std::uint64_t>> systemCallOf(const std::string &task) {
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
    return values.size() == 3 ? std::optional(std::move(values)) : std::nullopt;
}

// The path that a thread in `call` waits to open, when it waits in open() or openat(); relative paths made absolute
// through the folder descriptor they are relative to.
std::optional<std::string> pathBeingOpened(const std::vector<std::uint64_t> &call) {
    int folder = AT_FDCWD;
    std::uint64_t pathAddress = 0;
    if (call[0] == SYS_openat) {
        folder = static_cast<int>(static_cast<std::int32_t>(call[1]));
        pathAddress = call[2];
#ifdef SYS_open
    } else if (call[0] == SYS_open) {
        pathAddress = call[1];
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

// The descriptor that a thread in `call` reads, when it is in read(), readv(), pread() or preadv().
std::optional<int> descriptorBeingRead(const std::vector<std::uint64_t> &call) {
    const std::uint64_t number = call[0];
    if (number != SYS_read && number != SYS_readv && number != SYS_pread64 && number != SYS_preadv) {
        return std::nullopt;
    }
    return static_cast<int>(static_cast<std::int32_t>(call[1]));
}

// Names a file that the watch kept from being read, once per path, as the walks for such files name theirs, when
// `keep` (called under the list's lock, so that whoever sees its effect finds the file named) succeeds.
void name(const std::string &path, const std::function<std::string()> &message,
          const std::function<bool()> &keep = [] { return true; }) {
    const std::string named = xa_stringByStandardizingPath(path);
    XAReleasedPipes &pipes = releasedPipes();
    bool isNew = false;
    {
        std::lock_guard lock(pipes.mutex);
        if (!keep()) {
            return;
        }
        pipes.paths.push_back(named);
        isNew = pipes.logged.insert(named).second;
    }
    if (isNew) {
        XALog(XALogLevelWarning, message());
    }
}

// Gives the thread waiting to open the pipe its writer, and takes it away at once: the open returns, reads end. The
// pipe is named while the writer is open, so that it is named before the reader's reads can end.
void release(const std::string &path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode)) {
        return;
    }
    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer < 0) {
        return; // no reader waits on it any more
    }
    const std::string named = xa_stringByStandardizingPath(path);
    name(named, [&named] {
        return "The file " + named + " is a named pipe, which would block the check for ever: it is read as an empty "
                                     "file";
    });
    ::close(writer);
}

// A descriptor open for writing only, whose reads fail at once ("bad file descriptor").
int unreadableDescriptor() {
    static const int descriptor = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    return descriptor;
}

bool isSameFile(const struct stat &one, const struct stat &other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino && one.st_rdev == other.st_rdev &&
           (one.st_mode & S_IFMT) == (other.st_mode & S_IFMT);
}

// The signal that wakes a thread waiting in read(): its handler does nothing and asks for the call to be restarted, and
// the restarted read reads the descriptor's file anew. No value when the signal has a handler of someone else's.
std::optional<int> wakingSignal() {
    static const std::optional<int> signal = []() -> std::optional<int> {
        const int number = SIGRTMIN + 3;
        struct sigaction current {};
        if (::sigaction(number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) {
            return std::nullopt;
        }
        struct sigaction action {};
        action.sa_handler = [](int) {};
        action.sa_flags = SA_RESTART;
        ::sigemptyset(&action.sa_mask);
        return ::sigaction(number, &action, nullptr) == 0 ? std::optional(number) : std::nullopt;
    }();
    return signal;
}

// Whether the descriptor is the unreadable one put in place of a file that was cut off.
bool isCutOff(int descriptor, const struct stat &status) {
    struct stat unreadable {};
    return ::fstat(unreadableDescriptor(), &unreadable) == 0 && isSameFile(status, unreadable) &&
           (::fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_WRONLY;
}

// A descriptor of this process that a thread of a scope reads and that is a named pipe or a device (other than
// /dev/null, and other than the standard ones) would keep the reader waiting, or reading without end: the descriptor
// is replaced by one whose reads fail, so that the reader's next read fails and the file is not read (libclang reports
// it as a file it cannot open). A `waiting` thread, seen waiting in read() on it, is woken by a signal, and its read,
// restarted, fails too; it is woken again while it still waits on a descriptor already replaced. Sockets, pipes
// without a name and the process's own event descriptors have no path and are never touched.
void cutOff(int descriptor, std::optional<pid_t> waiting) {
    if (descriptor <= STDERR_FILENO) {
        return;
    }
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    char target[kLongestPath];
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
    struct stat status {};
    if (length <= 0 || target[0] != '/' || ::stat(link.c_str(), &status) != 0) {
        return;
    }
    bool replaced = isCutOff(descriptor, status);
    struct stat null {};
    const bool endsByItself = ::stat("/dev/null", &null) == 0 && isSameFile(status, null);
    if (!replaced && !endsByItself &&
        (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))) {
        const std::string path(target, static_cast<std::size_t>(length));
        name(
            path,
            [&path, &status] {
                return XAFileKindStatusError(path, status, XAFileKindAny)->message +
                       "; the parse or Git read that reached it would wait on it or read it without end, so it is cut "
                       "off";
            },
            [&] {
                struct stat now {};
                replaced = unreadableDescriptor() >= 0 && ::stat(link.c_str(), &now) == 0 &&
                           isSameFile(status, now) &&
                           ::dup3(unreadableDescriptor(), descriptor, O_CLOEXEC) == descriptor;
                return replaced;
            });
    }
    if (replaced && waiting && wakingSignal()) {
        ::syscall(SYS_tgkill, ::getpid(), *waiting, *wakingSignal());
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

// A descriptor of this process open on a device that reads without end and never waits (/dev/zero, /dev/urandom and
// the other memory devices, but /dev/null), as the descriptor and the device's inode.
using XAEndlessDescriptor = std::tuple<int, dev_t, ino_t>;

std::set<XAEndlessDescriptor> endlessDescriptors() {
    std::set<XAEndlessDescriptor> found;
    DIR *folder = ::opendir("/proc/self/fd");
    if (!folder) {
        return found;
    }
    const int own = ::dirfd(folder);
    while (const dirent *entry = ::readdir(folder)) {
        const std::optional<std::uint64_t> number = entry->d_name[0] == '.' ? std::nullopt : numberIn(entry->d_name);
        struct stat status {};
        if (!number || static_cast<int>(*number) <= STDERR_FILENO || static_cast<int>(*number) == own ||
            ::fstatat(own, entry->d_name, &status, 0) != 0) {
            continue;
        }
        if (S_ISCHR(status.st_mode) && ::major(status.st_rdev) == 1 && status.st_rdev != ::makedev(1, 3)) {
            found.emplace(static_cast<int>(*number), status.st_dev, status.st_ino);
        }
    }
    ::closedir(folder);
    return found;
}

// The scopes open (the thread that opened each, and when), and whether a thread watches: both change only under the
// lock.
struct XAWatchState {
    std::mutex mutex;
    int openScopes = 0;
    bool running = false;
    std::multiset<pid_t> scopeThreads;
    std::multiset<std::uint64_t> scopeStarts; // in clock ticks since boot, as /proc gives a thread's start
};

XAWatchState &watchState() {
    static XAWatchState *state = new XAWatchState(); // outlives the watch thread at exit
    return *state;
}

std::uint64_t ticksSinceBoot() {
    static const std::uint64_t ticksPerSecond = static_cast<std::uint64_t>(::sysconf(_SC_CLK_TCK));
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * ticksPerSecond +
           static_cast<std::uint64_t>(now.tv_nsec) * ticksPerSecond / 1000000000;
}

// When a thread of this process started, in clock ticks since boot.
std::optional<std::uint64_t> startOf(const std::string &task) {
    std::ifstream file("/proc/self/task/" + task + "/stat");
    std::string line;
    if (!std::getline(file, line) || line.rfind(')') == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string field;
    for (int index = 3; index <= 22 && fields >> field; ++index) { // the start is the 22nd field
        if (index == 22) {
            return numberIn(field);
        }
    }
    return std::nullopt;
}

// The threads that work for a scope: those that opened one, and those that started while one was open (libclang
// parses on a thread of its own, which the scope's thread starts).
struct XAScopeThreads {
    std::set<pid_t> openers;
    std::uint64_t earliestStart = UINT64_MAX;

    bool contains(const std::string &task) const {
        const std::optional<std::uint64_t> id = numberIn(task);
        if (id && openers.contains(static_cast<pid_t>(*id))) {
            return true;
        }
        const std::optional<std::uint64_t> start = earliestStart == UINT64_MAX ? std::nullopt : startOf(task);
        return start && *start >= earliestStart;
    }
};

// What the watch saw at its last look, and the endless descriptors the process had when the watch started (its own,
// never cut off).
struct XALastLook {
    std::map<std::string, std::string> waitingToOpen; // task to the path it waited to open
    std::set<XAEndlessDescriptor> endless;
    std::set<XAEndlessDescriptor> endlessAtStart;
};

// A descriptor on an endless device, open at two looks in a row and opened after the watch started, is read by a
// library of a scope: no reading of the process's own (a few bytes of /dev/urandom) stays open that long. Nothing
// shows which thread reads it, since a thread that reads such a device is never seen waiting.
void cutOffEndlessDevices(XALastLook &last) {
    std::set<XAEndlessDescriptor> endless = endlessDescriptors();
    for (const XAEndlessDescriptor &descriptor : endless) {
        if (last.endless.contains(descriptor) && !last.endlessAtStart.contains(descriptor)) {
            cutOff(std::get<0>(descriptor), std::nullopt);
        }
    }
    last.endless = std::move(endless);
}

// Looks at the threads once.
void look(const XAScopeThreads &scopeThreads, XALastLook &last) {
    cutOffEndlessDevices(last);
    std::map<std::string, std::string> &waitingBefore = last.waitingToOpen;
    std::map<std::string, std::string> waiting;
    for (const std::string &task : tasksOfThisProcess()) {
        const std::optional<std::vector<std::uint64_t>> call = systemCallOf(task);
        if (!call) {
            continue;
        }
        if (const std::optional<int> descriptor = descriptorBeingRead(*call)) {
            if (scopeThreads.contains(task)) {
                cutOff(*descriptor, static_cast<pid_t>(*numberIn(task)));
            }
            continue;
        }
        std::optional<std::string> path = pathBeingOpened(*call);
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

// The watch thread: looks every interval while a scope is open, and ends at the first look that finds none, deciding
// so under the lock (a scope opened after that finds `running` false and starts a new thread). Lingering for one
// interval spares a thread start to each of many short scopes in a row.
void watch(std::set<XAEndlessDescriptor> endlessAtStart) {
    XAWatchState &state = watchState();
    XALastLook last;
    last.endlessAtStart = std::move(endlessAtStart);
    for (;;) {
        std::this_thread::sleep_for(kLookInterval);
        XAScopeThreads scopeThreads;
        {
            std::lock_guard lock(state.mutex);
            if (state.openScopes == 0) {
                state.running = false;
                return;
            }
            scopeThreads.openers.insert(state.scopeThreads.begin(), state.scopeThreads.end());
            scopeThreads.earliestStart = *state.scopeStarts.begin();
        }
        look(scopeThreads, last);
    }
}

} // namespace

XANamedPipeOpenWatchScope::XANamedPipeOpenWatchScope() : thread_(::gettid()), start_(ticksSinceBoot()) {
    XAWatchState &state = watchState();
    std::string failure;
    {
        std::lock_guard lock(state.mutex);
        ++state.openScopes;
        state.scopeThreads.insert(thread_);
        state.scopeStarts.insert(start_);
        if (state.running) {
            return;
        }
        try {
            // The process's own endless descriptors are taken before the scope's library can open one.
            std::thread(watch, endlessDescriptors()).detach();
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
    --state.openScopes; // the thread sees it at its next look; nothing here waits for it
    state.scopeThreads.erase(state.scopeThreads.find(thread_));
    state.scopeStarts.erase(state.scopeStarts.find(start_));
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
