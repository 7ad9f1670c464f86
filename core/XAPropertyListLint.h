#pragma once

// The check of `plutil -lint`: whether a property list (XML, binary or OpenStep text) or a `.strings` table can be
// read, and what is wrong with it when not, in plutil's words. The developer tools' plutil prints these verdicts, and
// the checker reaches the same ones in process.

#include <optional>
#include <string>

// What is wrong with the contents, named `sourceName`, or no value when they read as a property list (as a
// `.strings` table when asked). A problem at a known line says "line <n>: ...", one with the whole text "the file ...".
std::optional<std::string> XAPropertyListLintProblem(const std::string &bytes, const std::string &sourceName,
                                                     bool asStringsFile);

// What plutil says about the file at `path` ("<path>: <what is wrong>"), or no value when it is OK. The file is read
// as a `.strings` table when its extension says so, in any case of letters.
std::optional<std::string> XAPropertyListLintFile(const std::string &path);
