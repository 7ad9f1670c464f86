#pragma once

// How much of a quoted value the styled rendering of markup (XAStyledTextFromMarkup, behind the human and Xcode output
// and the desktop) shows. A value of the project quoted in a message (in "code", "string", "filepath" and the other
// tags that quote one) can be as long as the project makes it, a setting of a megabyte; a reader is served by its
// start and its length. The plain and HTML renderings, which machine-readable output uses, keep it whole.

#include <cstddef>

// The most characters (UTF-16 units) of a quoted value shown; a longer value is cut there, with its whole length.
constexpr std::size_t XAQuotedValueLengthShown = 500;
