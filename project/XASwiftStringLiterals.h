#pragma once

// The string literals of a Swift source text, read lexically: a resource or a translation key that Swift code names
// (`UIImage(named: "logo")`, `NSLocalizedString("title", comment: "")`, `let name = "toolbar-browse"`) is one of
// them. No grammar is needed for literals, so code that a parser could not read still gives its literals.
//
// Comments (nested block comments included) are skipped. Single-line, multi-line and raw (`#"…"#`) literals are
// read with their escapes decoded and, for a multi-line literal, the indentation of its closing delimiter removed
// from each line. A literal with an interpolation (`"icon-\(index)"`) has no fixed value and gives none; the literals
// inside its interpolations do.

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class XAProjectTarget;

// Where the block comment that opens at `position` ends, past its `*/`: block comments nest in Swift. The text's end
// when it is never closed.
std::size_t XASwiftBlockCommentEnd(std::string_view text, std::size_t position);

// The values of the text's string literals without interpolations, in the order they begin.
std::vector<std::string> XASwiftStringLiteralValues(std::string_view text);

// The values of the string literals of the target's Swift sources: in a target that mixes Swift with Objective-C, the
// Swift code names resources and translation keys as the Objective-C code does. A file that cannot be read gives none.
std::set<std::string> XASwiftStringLiteralValuesOfTarget(const XAProjectTarget &target);
