#pragma once

// Texts of a checked project (file, target and configuration names, strings of its code, compiler messages about
// them) shown in a line-oriented output: the Xcode and human-readable printers, progress lines and log lines on
// standard error. Such a text may hold characters that end a line, that a terminal takes as commands (ESC sequences:
// clearing the screen, links, setting the clipboard) or that reorder what follows (bidi controls), so that a file name
// could start a line of its own ("::error file=x::...", "fake.m:1:1: error: ...") or rewrite what a user sees. Each
// such character is shown as an escape instead, so that the text stays on its line and reads as what it is:
//
// - line feed, carriage return and tab as "\n", "\r" and "\t";
// - every other C0 control and DEL as "\x" and two lower-case hexadecimal digits ("\x1b", "\x07", "\x7f");
// - C1 controls (U+0080 to U+009F), the bidi controls (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069)
//   and the line and paragraph separators (U+2028, U+2029) as "\u" and four digits ("\u202e");
// - each byte that is no part of UTF-8 as "\x" and its two digits ("\xff"), so that the output is always UTF-8.
//
// A backslash stays as it is: the escapes are for reading, not for decoding (the JSON and property-list outputs carry
// the exact texts), and leaving it makes the escaping idempotent, so a text escaped where a message is made can pass
// through the printer's escaping again unchanged.

#include "core/XAAttributedString.h"

#include <string>
#include <string_view>

// Whether line feeds are escaped too (a text on one line) or kept: for a text whose lines the checker or a tool laid
// out (a compiler message with its notes, a rendered paragraph) and whose project texts were escaped where they were
// put in.
enum class XALineFeeds { Escaped, Kept };

std::string xa_stringByEscapingControlCharacters(std::string_view text, XALineFeeds lineFeeds = XALineFeeds::Escaped);

// A text that ends its line (a log line, a progress message): escaped as above, but the line feeds at its end, which
// end the line rather than belong to the text, stay as they are.
std::string xa_lineByEscapingControlCharacters(std::string_view text, XALineFeeds lineFeeds = XALineFeeds::Escaped);

// The same for styled text: each run escaped on its own, with its attributes (colours, the snippet's marker) kept.
XAAttributedString xa_attributedStringByEscapingControlCharacters(const XAAttributedString &text,
                                                                  XALineFeeds lineFeeds = XALineFeeds::Escaped);
