#include "core/XAPropertyListLint.h"

#include "core/XAOpenStepReader.h"
#include "core/XAPaths.h"
#include "core/XAPropertyList.h"
#include "core/XAString.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace {

bool isStringsFile(const std::string &path) { return xa_asciiLowercased(xa_pathExtension(path)) == "strings"; }

bool isReadableRegularFile(const std::string &path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

// The readers' messages begin with the source name, then the line when known ("<name>:<line>: ..."), or name it
// as the subject ("<name> is empty"); plutil puts the name in front itself, so the message says "line <n>: ..." or
// "the file ..." instead.
std::string messageWithoutSourceName(const std::string &message, const std::string &sourceName) {
    if (message.starts_with(sourceName + " ")) {
        return "the file" + message.substr(sourceName.size());
    }
    const std::string prefix = sourceName + ":";
    if (!message.starts_with(prefix)) {
        return message;
    }
    std::string rest = message.substr(prefix.size());
    const std::size_t digits =
        std::find_if_not(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c); }) - rest.begin();
    if (digits > 0 && rest.compare(digits, 2, ": ") == 0) {
        return "line " + rest;
    }
    return rest.starts_with(" ") ? rest.substr(1) : rest;
}

// The reader's own message, which names the source, or no value when the contents read.
std::optional<std::string> readerProblem(const std::string &bytes, const std::string &sourceName, bool asStringsFile) {
    XAError error;
    if (asStringsFile) {
        return XAStringsTableFromData(bytes, sourceName, &error) ? std::nullopt
                                                                 : std::optional<std::string>(error.message);
    }
    XAPropertyListFormat format = XAPropertyListFormat::OpenStep;
    if (XAPropertyListFromData(bytes, sourceName, &error, &format)) {
        if (format != XAPropertyListFormat::JSON) {
            return std::nullopt;
        }
        // JSON is no property-list format: what the OpenStep reader says about the text names the place.
        XAOpenStepReader::read(bytes, sourceName, XAOpenStepReadMode::PropertyList, &error);
    }
    return error.message;
}

} // namespace

std::optional<std::string> XAPropertyListLintProblem(const std::string &bytes, const std::string &sourceName,
                                                     bool asStringsFile) {
    const std::optional<std::string> problem = readerProblem(bytes, sourceName, asStringsFile);
    return problem ? std::optional<std::string>(messageWithoutSourceName(*problem, sourceName)) : std::nullopt;
}

std::optional<std::string> XAPropertyListLintFile(const std::string &path) {
    if (!isReadableRegularFile(path)) {
        return path + ": file does not exist or is not readable or is not a regular file";
    }
    XAError error;
    const std::optional<std::string> bytes = XAContentsOfFile(path, &error);
    if (!bytes) {
        return path + ": " + error.message;
    }
    const std::optional<std::string> problem = XAPropertyListLintProblem(*bytes, path, isStringsFile(path));
    return problem ? std::optional<std::string>(path + ": " + *problem) : std::nullopt;
}
