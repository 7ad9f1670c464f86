#pragma once

// The bodies of a Swift text's functions, initialisers, deinitialisers and accessors, blanked. The grammar of
// tree-sitter does not read every statement Swift accepts (`if ready, let data = try? await load() { … }` on one
// line), and where it fails inside a body its recovery can take the rest of the file with it, classes included. No
// declaration that Objective-C sees lies in a body, so a text the grammar fails on is read again with its bodies
// blanked.
//
// Comments and string literals (multi-line, raw, with interpolations) are skipped, so that their braces do not count.
// Every blanked character but a line break becomes a space, so that positions stay.

#include <string>

std::string XABlankSwiftFunctionBodies(const std::string &text);
