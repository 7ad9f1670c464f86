#pragma once

// Confinement of a child process that runs code of a checked project (a build script), with bubblewrap (`bwrap`):
// the child sees the file system read-only, with the user's home, the temporary folders and the run-time folder
// (sockets of the session and the system) hidden behind empty read-only folders; only the named writable folders can
// be written; it has no network, no view of other processes and no terminal to type into, and it ends with its parent.
// Folders that must stay readable although they lie below a hidden folder (a project under the home folder) are
// shown again, read-only.

#include <map>
#include <string>
#include <vector>

struct XAConfinement {
    // The bubblewrap program new confinements use ("/usr/bin/bwrap"); tests name one that is missing.
    static std::string defaultToolPath();
    static void setDefaultToolPath(std::string path);

    std::string toolPath = defaultToolPath();
    std::vector<std::string> writableFolders; // the first is the child's working directory
    std::vector<std::string> readableFolders;
    // The only variables the confined command sees (bubblewrap clears the rest); the dynamic loader's variables and
    // those that make a shell or the C library load or run something of their choosing are left out even here.
    std::map<std::string, std::string> environment;

    // The environment of our own making for the tool and for any program that starts it: nothing of the checked
    // project (a build setting like LD_PRELOAD would otherwise run the project's code before any confinement exists).
    static std::map<std::string, std::string> launcherEnvironment();
    // True for the variables no confined command is given: LD_*, GLIBC_TUNABLES, BASH_ENV, ENV and the like.
    static bool isUnsafeVariable(const std::string &name);

    // True when the tool exists and can confine a child on this machine (kernel and container allow its namespaces);
    // tried once per tool path and process.
    bool isAvailable() const;

    // The arguments that make the tool (`toolPath`) run `command` confined.
    std::vector<std::string> commandLine(const std::vector<std::string> &command) const;
};
