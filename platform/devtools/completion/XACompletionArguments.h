#pragma once

// The arguments of the SDK completion's parses. A logged compile line carries what the project's build settings give
// (front-end options of Apple's clang passed with -Xclang, say), and one option that the linked libclang does not
// know makes it refuse the whole parse: the line is prepared as the checker prepares it for its own parses
// (project/XAParsingArguments.h), each distinct option tried once on the linked libclang, so that the completion
// parses the file as the checker later will.

#include "platform/devtools/support/XASDKCompletionJob.h"

#include <clang-c/Index.h>

#include <string>
#include <vector>

// The builtin headers' folder of the libclang this program is linked to (<lib>/clang/<version>); empty when it cannot
// be found.
const std::string &XALinkedClangResourceDirectory();

// True when the linked libclang parses an empty file with these arguments without an error; remembered per arguments.
// Safe on any thread.
bool XALinkedClangAcceptsArguments(const std::vector<std::string> &arguments);

// The compilation's arguments for a parse by the linked libclang: options it refuses left out, its builtin headers
// and the compilation's working directory added, and the SDK stand-in of the developer directory the tool serves
// (XAStandInDeveloperDirectory) in place of an SDK that does not exist.
std::vector<std::string> XACompletionParseArguments(const XACompletionCompilation &compilation);

// Parses the source with the arguments (and the unsaved file, when given) through the index; null when libclang makes
// no unit.
CXTranslationUnit XACompletionParse(CXIndex index, const std::string &source, const std::vector<std::string> &arguments,
                                    unsigned options, CXUnsavedFile *unsaved = nullptr);
