#pragma once

// Names that would forge lines or command a terminal when a line-oriented output printed them raw, and what such an
// output must not hold: the command line's tests give them to files, targets and groups of small projects.

#include "core/XAControlCharacterEscaping.h"
#include "core/XAString.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

struct XAHostileName {
    const char *what;
    std::string name;
};

// Made at run time: no file in the repository carries such a name. Line breaks that start a line of their own (a
// forged compiler line, a CI system's "::error" and "##vso[" commands), terminal escapes (clearing the screen, an OSC 8
// link, OSC 52 that sets the clipboard), bidi overrides, tabs and C1 controls.
inline const std::vector<XAHostileName> &XAHostileNames() {
    static const std::vector<XAHostileName> names = {
        {"a line feed", "line\nfeed"},
        {"a carriage return", "carriage\rreturn"},
        {"a forged compiler line", "x\nfake.m:1:1: error: forged"},
        {"a GitHub Actions command", "x\n::error file=x::forged"},
        {"an Azure Pipelines command", "x\n##vso[task.setvariable variable=forged]1"},
        {"clear screen", "clear\x1b[2Jscreen"},
        {"an OSC 8 link", "\x1b]8;;mailto:a@b.example\x1b\\link\x1b]8;;\x1b\\"},
        {"OSC 52 setting the clipboard", "clip\x1b]52;c;ZXZpbA==\x07"},
        {"a bidi override", "bidi\u202Egnp"},
        {"a tab", "tab\there"},
        {"a C1 control", "c1\u009b2J"},
    };
    return names;
}

// What no line-oriented output may hold raw: controls other than the line feed, DEL, C1 and bidi controls, and the
// Unicode line and paragraph separators. Each one found is described with the text around it.
inline std::vector<std::string> XARawControlCharacters(const std::string &output) {
    std::vector<std::string> found;
    for (std::size_t offset = 0; offset < output.size();) {
        const XAUTF8Char character = XADecodeUTF8(output, offset);
        const std::string text = output.substr(offset, character.length);
        if (character.codePoint != '\n' && xa_stringByEscapingControlCharacters(text) != text) {
            const std::size_t from = offset < 20 ? 0 : offset - 20;
            found.push_back(xa_stringByEscapingControlCharacters(output.substr(from, 40)));
        }
        offset += character.length;
    }
    return found;
}

// Lines that a CI system or a reader of compiler output would take as their own: they start (after an indent) with a
// forged text.
inline std::vector<std::string> XAForgedLines(const std::string &output) {
    std::vector<std::string> forged;
    for (const std::string &line : xa_componentsSeparatedByString(output, "\n")) {
        const std::string start = line.substr(std::min(line.find_first_not_of(' '), line.size()));
        if (start.starts_with("::") || start.starts_with("##vso[") || start.starts_with("fake.m:") ||
            start.starts_with("feed.m") || start.starts_with("return.m")) {
            forged.push_back(line);
        }
    }
    return forged;
}

// Expects a line-oriented output to hold neither a raw control character nor a forged line.
inline void XAExpectLineOriented(const std::string &output, const std::string &what) {
    EXPECT_THAT(XARawControlCharacters(output), ::testing::IsEmpty()) << what;
    EXPECT_THAT(XAForgedLines(output), ::testing::IsEmpty()) << what;
}
