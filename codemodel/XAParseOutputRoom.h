#pragma once

// Whether libclang has room to write what a parse makes. libclang ends the process when writing a precompiled header
// or a module fails (a full disk, a folder it may not write), so the folders it writes into are checked before it
// parses: each must be writable and have room for what a header and the modules it builds take, which is at most tens
// of megabytes for the SDKs' frameworks.

#include <optional>
#include <string>
#include <vector>

// Why libclang could not write into the folder (made when missing), or no value when it can: "the disk holding
// /caches is nearly full (3 MiB free, 64 MiB needed)".
std::optional<std::string> XAFolderWriteProblem(const std::string &folder);

// What describes the fullest disk among the folders XAFolderWriteProblem has looked at in this process, for a write of
// libclang that failed for want of room: "the disk holding /caches/ModuleCache is full (0 MiB free)"; "a disk that
// libclang writes to is full" before any folder was looked at.
std::string XAFullestParseOutputDisk();

// The modules cache folders of the compiler arguments (-fmodules-cache-path=), where a parse builds its modules.
std::vector<std::string> XAModulesCacheFolders(const std::vector<std::string> &arguments);
