#pragma once

// Shared precompiled preambles for the completion's parses. Most files of a target begin with the same imports of
// SDK headers (`#import <UIKit/UIKit.h>`), which make up most of the time a parse takes. Files that begin with the
// same `#import <...>` lines and are parsed with the same arguments share one precompiled header of those lines,
// made after what the arguments include (the prefix header, the completion's header), in their order: a file parsed
// with it in place of those includes sees the same declarations in the same order, its own imports of the same
// headers then being no-ops. A preamble whose parse has errors is not used, nor one only a single file would use.

#include "platform/devtools/completion/XACompletionFileAnalysis.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct XAPreamble {
    std::string pchPath;
    XAFileFindings findings; // what its parse declares
    // The bytes of the precompiled files (the preamble and the modules it loads) that a parse of an empty file with
    // the preamble loads; 0 when unknown. A parse that loads more has imported modules of its own.
    std::size_t loadedASTBytes = 0;
};

// The bytes of the precompiled files (precompiled headers and modules) that the parse loaded.
std::size_t XALoadedASTBytes(CXTranslationUnit unit);

// One parse to run: the source and the arguments of its parse (working directory among them).
struct XAParseRequest {
    std::string source;
    std::vector<std::string> arguments;
    XAFileAnalysisContext context; // how its parse is read
};

// The `#import <...>` lines a source text begins with (after blank lines and comments), one per line; empty when it
// begins otherwise.
std::string XAImportPreambleOfText(const std::string &text);

// Whether the source text has an import or include directive beyond the `#import <...>` lines it begins with, its
// `preamble` (XAImportPreambleOfText); one that a comment or a false condition hides counts too.
bool XAImportsBeyondPreamble(const std::string &text, const std::string &preamble);

// The arguments of a parse with the preamble in place of the includes its arguments name.
std::vector<std::string> XAArgumentsWithPreamble(const std::vector<std::string> &arguments, const XAPreamble &preamble);

class XACompletionPreambles {
public:
    explicit XACompletionPreambles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // A request's preamble (null for none), and whether its file imports nothing beyond its preamble's lines
    // (XAImportsBeyondPreamble).
    struct XAPreambleOfRequest {
        const XAPreamble *preamble = nullptr;
        bool importsOnlyThePreamble = false;
    };

    // Makes the preambles of the requests, in parallel; per request its preamble. The preambles of an earlier call
    // are replaced.
    std::vector<XAPreambleOfRequest> prepare(const std::vector<XAParseRequest> &requests);

private:
    std::filesystem::path folder_;
    std::vector<std::unique_ptr<XAPreamble>> preambles_;
};
