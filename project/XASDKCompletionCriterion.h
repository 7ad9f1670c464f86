#pragma once

// Which parses of a source file call for the SDK completion, in one place for the two that ask: the completion of
// the developer-tools stand-in, which parses a target's files to find what the SDK stand-in lacks, and the checking
// run, which holds back the files whose own parse shows such gaps and has only those completed.
//
// A file calls for completion when its parse has an error, or the warning that a message to a method nobody declares
// gives without ARC (only a warning there, but what the completion declares takes it away). The completion parses
// with the compile line's arguments adapted so that both show as errors (`XASDKCompletionParseArguments`); a parse
// with the line as it is shows them as the line has them, unless the line hides the warning (`-w`, say): then a clean
// parse of an Objective-C file without ARC cannot tell (`XAArgumentsHideSDKCompletionDiagnostics`).

#include <string>
#include <string_view>
#include <vector>

// Whether a diagnostic of a parse with the compile line's own arguments calls for completion: an error or a fatal
// error (`isError`), or a warning whose option (as clang names it, "-Wobjc-method-access") is that of a message to
// an undeclared method.
bool XADiagnosticCallsForSDKCompletion(bool isError, std::string_view warningOption);

// Whether a parse with these arguments may hide a diagnostic that calls for completion: an Objective-C line without
// ARC whose options silence the warning of a message to an undeclared method.
bool XAArgumentsHideSDKCompletionDiagnostics(const std::vector<std::string> &arguments, bool objectiveC);

// The name of the categories in which the completion declares the methods of the SDK's classes that the stand-in
// lacks. The SDK may declare such a method in the class itself: these categories are not the frameworks' own.
inline constexpr std::string_view kSDKCompletionCategoryName = "XASDKCompletion";

// The arguments of the completion's own parse of a file: the line's arguments without what hides warnings, and with
// what turns every diagnostic that calls for completion into an error (and no other).
std::vector<std::string> XASDKCompletionParseArguments(std::vector<std::string> arguments);
