#pragma once

// A path through which a writer that reads "%" in a path as a pattern can write a file. LLVM makes its unique
// temporary files from a model in which every "%" becomes a random character, and libclang saves a translation unit
// into such a file beside the output before renaming it: a folder whose name holds a "%" (a target named "a/b" gives a
// folder "a%2Fb") failed every save. The writer is given the output's folder through this process's descriptor of it
// (/proc/self/fd/<n>) and a name without "%"; commit() then gives the file its own name in that folder.

#include "core/XAFileDescriptor.h"

#include <string>

class XAPercentFreeOutput {
public:
    explicit XAPercentFreeOutput(std::string path);
    // Removes what the writer left under the writable name unless it was committed.
    ~XAPercentFreeOutput();
    XAPercentFreeOutput(const XAPercentFreeOutput &) = delete;
    XAPercentFreeOutput &operator=(const XAPercentFreeOutput &) = delete;

    // The path to give the writer: the output path itself when it holds no "%" (or its folder cannot be opened).
    const std::string &writablePath() const { return writablePath_; }

    // Gives the file written at writablePath() the output path; false, with the reason, when that fails.
    bool commit(std::string *reason);

private:
    std::string path_;
    std::string writablePath_;
    std::string writableName_;
    XAFileDescriptor folder_;
};
