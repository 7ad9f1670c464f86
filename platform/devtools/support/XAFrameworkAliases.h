#pragma once

// The framework aliases of a target: the headers that its sources, prefix headers and frameworks import with another
// letter case than the files have, which the case-insensitive file systems of macOS find. Each is laid out, by a
// virtual file-system overlay, where the compiler looks: into the SDK's frameworks as a header that imports the
// correct spelling, into the project framework's Headers folder, or beside the importing file. Only the files' text
// is read, no parse: the xcodebuild stand-in decides on the aliases before any file of the target is parsed, so that
// every compile line of the target names the same overlay from the first check on (the module cache keeps the
// modules of other compile lines apart), and the SDK completion (XACompletionRun.h) lays out the same ones.

#include "core/XAFileSystemOverlay.h"
#include "platform/devtools/support/XASDKCompletionJob.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The SDK a compile line names with -isysroot; empty without one.
std::string XACompletionSDKRoot(const std::vector<std::string> &arguments);

// The developer directory the compilations' SDK lies in (…/Developer of …/Developer/Platforms/X.platform/Developer/
// SDKs/X.sdk), whose headers are never the project's; the SDK itself when it lies in no platform.
std::string XACompletionDeveloperRoot(const std::vector<XACompletionCompilation> &compilations);

// Writes the aliases of the compilations and their overlay into `folder` (framework-aliases-overlay.yaml, the SDK's
// aliases under FrameworkAliases/), and returns the arguments that make a compile line read the overlay
// ("-ivfsoverlay <overlay>"): none when the target needs no alias or the overlay cannot be written. A file that
// already holds what would be written is left as it is, so that the modules built with it stay current.
std::vector<std::string> XAWriteFrameworkAliases(const std::vector<XACompletionCompilation> &compilations,
                                                 const std::filesystem::path &folder);

// An SDK header that stands for the header of `correctSpelling` ("AppKit/AppKit.h"): it imports it.
std::string XAFrameworkAliasText(const std::string &correctSpelling);
