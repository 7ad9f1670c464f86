#pragma once

// Every search of an XARegex is bounded in time (ICU's matcher time limit): a search that runs out, as an expression
// with catastrophic backtracking does on a text it cannot match, finds nothing and is reported once per pattern as a
// warning naming the pattern and, for one a user gave, where it came from. The pattern is then out of use for the
// rest of the process: its later searches find nothing at once, so that it cannot cost the limit again for every file
// of a check.

#include <cstdint>
#include <string>
#include <string_view>

// The time limit of one search, in ICU's steps of the match engine (each a few milliseconds or less).
constexpr int32_t XARegexMatchTimeLimit = 500;

// Names where a pattern came from ("the option 'fileExclusionRegexes'") in the report of its running out of time.
void XARegisterRegexOrigin(std::string_view pattern, std::string origin);

// True once a search of the pattern has run out of time.
bool XARegexRanOutOfTime(std::string_view pattern);
