#pragma once

// Confinement of a child process that runs code of a checked project (a build script), with bubblewrap (`bwrap`):
// the child sees the file system read-only, with the user's home, the temporary folders and the run-time folder
// (sockets of the session and the system) hidden behind empty read-only folders; only the named writable folders can
// be written (the device folder is read-only too); it has no network, no view of other processes, no terminal to type
// into, no capability and no way to make namespaces of its own (so it can neither mount nor unmount file systems), and
// it ends with its parent.
// Folders that must stay readable although they lie below a hidden folder (a project under the home folder) are
// shown again, read-only. The writable folders can be made memory file systems of a bounded size, and every process
// of the command can be given limits of its address space, of the files it writes and of the number of processes, so
// that a command can neither fill the disk nor take the machine's memory.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct XAConfinement {
    // The bubblewrap program new confinements use ("/usr/bin/bwrap"); tests name one that is missing.
    static std::string defaultToolPath();
    static void setDefaultToolPath(std::string path);

    std::string toolPath = defaultToolPath();
    std::vector<std::string> writableFolders; // the first is the child's working directory
    std::vector<std::string> readableFolders;
    // When set, each writable folder is a new, empty memory file system of at most this many bytes at the folder's
    // path instead of the folder itself: what the command writes cannot fill the disk, and it goes with the
    // confinement, so the command must hand on what is needed through its output.
    std::optional<std::uintmax_t> writableAreaSize;
    // Folders made (with their parents) before the command starts, inside the writable folders.
    std::vector<std::string> foldersToMake;

    // Limits of each process of the command (setrlimit through prlimit(1)): bytes of address space, bytes of a file it
    // writes, and processes of the user.
    struct Limits {
        std::uintmax_t addressSpace;
        std::uintmax_t fileSize;
        std::uintmax_t processes;
    };
    std::optional<Limits> limits;
    // The only variables the confined command sees (bubblewrap clears the rest); the dynamic loader's variables and
    // those that make a shell or the C library load or run something of their choosing are left out even here.
    std::map<std::string, std::string> environment;

    // The environment of our own making for the tool and for any program that starts it: nothing of the checked
    // project (a build setting like LD_PRELOAD would otherwise run the project's code before any confinement exists).
    static std::map<std::string, std::string> launcherEnvironment();
    // True for the variables no confined command is given: LD_*, GLIBC_TUNABLES, BASH_ENV, ENV and the like.
    static bool isUnsafeVariable(const std::string &name);

    // True when the tool exists and can confine a child on this machine (kernel and container allow its namespaces,
    // the tool makes memory file systems of a bounded size and forbids further user namespaces, as bubblewrap 0.8 and
    // later do, prlimit(1) sets limits inside); tried once per tool path and process.
    bool isAvailable() const;

    // The arguments that make the tool (`toolPath`) run `command` confined.
    std::vector<std::string> commandLine(const std::vector<std::string> &command) const;
};
