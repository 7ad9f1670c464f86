#pragma once

// Parsing with libclang and clang's own diagnostics.
//
// Every parse of the checker goes through XAParseTranslationUnit with arguments prepared by XACompilationInfo: the
// checking run's source files, the precompiled headers, the translation-unit dump. It may be called from many threads
// at once, each with its own index. Diagnostics are formatted with the source location, its column and the warning
// option; a diagnostic's notes follow it, each indented by two blanks and set apart by blank lines.
//
// All functions need a loaded libclang (XALibclang) and abort like it without one.

#include "codemodel/XALibclang.h"
#include "core/XAError.h"
#include "core/XAProgressMessage.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The text of a parse error code: 1 "Translation unit is NULL", 2 "The Clang compiler crashed", 3 "Arguments violate
// the function contract", 4 "An AST deserialization error has occurred"; no value for any other code.
std::optional<std::string> XAParseErrorMessage(int code);
// No value for 0; otherwise an error whose code is the parse error code and whose message its text (a code without a
// text gets "libclang error <code>").
std::optional<XAError> XAParseError(int code);

// Parses the source file (no path: the source is named by the arguments) with the arguments and libclang's
// translation-unit options, without unsaved files. Null when parsing failed; the error then receives XAParseError of
// libclang's code, whose message names the cause when there is one: a source file that does not exist ("The source
// file 'gen.c' does not exist"; a relative path lies in the arguments' -working-directory), else the first argument
// the loaded libclang does not accept ("The compiler argument '-Xclang -foo' is not accepted by libclang"). Nothing is
// parsed when a modules cache of the arguments has no room ("Cannot build the modules: the disk holding … is nearly
// full …"), since libclang would end the process. An Objective-C++ parse on Clang modules that fails on a module
// libclang cannot read back (an AST read error or a crash) is made again with its imports read as headers
// (XAArgumentsReadingImportsAsHeaders), and when that fails too (the file imports a module itself) with its modules but
// without the detailed preprocessing record, under which LLVM 19 writes some chains of modules into AppKit so that it
// cannot read them back. An Objective-C or C parse that fails so is made again at once without the record (OpenEmu's
// system plug-ins import OpenEmuSystem, whose headers import OpenEmuBase, which imports Cocoa).
// Before those, a parse that fails so is made again when module files of its caches damaged since they were built were
// removed (XAModuleFilesRecord.h; each named in a warning to `progress`), so that Clang builds them again; and after
// the parse, the module files it built are recorded.
// A parse runs on a stack of its own (XARunOnGuardedStack); one that runs out of it, on code nested tens of thousands
// deep, fails with kXAParserRanOutOfStackMessage and is not made again, and the process goes on. So does one whose
// import failed because Clang ran out of stack building the module on a thread of its own (when the program guards
// every thread, core/XAThreadSignalStacks.cpp): its message adds " in a module it imports (could not build module
// 'Kit')".
// `attempt` receives which parse gave the result. The caller disposes of the unit.
inline constexpr const char *kXAParserRanOutOfStackMessage = "The parser ran out of stack on code nested too deeply";
enum class XAParseAttempt { asAsked, importsReadAsHeaders, withoutPreprocessingRecord };
CXTranslationUnit XAParseTranslationUnit(CXIndex index, const std::optional<std::string> &sourcePath,
                                         const std::vector<std::string> &arguments, unsigned options, XAError *error,
                                         XAParseAttempt *attempt = nullptr,
                                         const XAProgressHandler &progress = nullptr);

// One text per diagnostic of the unit, in libclang's order ("" where formatting gives none); empty for a null unit.
std::vector<std::string> XAFormattedDiagnostics(CXTranslationUnit translationUnit);
// The diagnostic's text, then, after a blank line, its child diagnostics' texts each indented by two blanks and
// joined by blank lines; the text alone when no child gives one. No value when the diagnostic itself gives no text.
std::optional<std::string> XAFormattedDiagnosticWithChildren(CXDiagnostic diagnostic);
// XAFormattedDiagnosticWithChildren of a diagnostic of a unit parsed with `arguments`. A diagnostic of the compile
// line itself has no file to name ("error: macro name must be an identifier" for a -D of a project's
// GCC_PREPROCESSOR_DEFINITIONS): it starts with "the compile line: " and names the line's definitions whose macro
// names are no identifiers, and the settings that give them.
std::optional<std::string> XAFormattedDiagnosticWithChildren(CXDiagnostic diagnostic,
                                                             const std::vector<std::string> &arguments);
// XAFormattedDiagnosticWithChildren of each diagnostic of the unit that gives a text, in order.
std::vector<std::string> XAFormattedDiagnosticsWithChildren(CXTranslationUnit translationUnit);
// The unit's diagnostics of severity error or fatal, but for the errors on constant literals that Apple's clang does
// not make (XAIsErrorOnConstantLiteral); 0 for a null unit.
unsigned XANumberOfErrorDiagnostics(CXTranslationUnit translationUnit);

// The warning flags (without "-W") that the loaded compiler enables by default, read once.
const std::set<std::string> &XAClangWarningFlagsEnabledByDefault();
// Whether the flag, with or without its leading "-W", is one of them.
bool XAClangWarningFlagIsEnabledByDefault(std::string_view flag);
// The warning groups (without "-W") that the loaded compiler nests in the group, at any depth, read once for all
// groups; empty for a name that is no group or holds none.
const std::set<std::string> &XAClangWarningGroupMembers(std::string_view group);

// The memory a parsed unit holds of its own (its AST, preprocessing record and source tables), without the module and
// source files it maps from disk, which the page cache shares.
std::uint64_t XAUnitOwnMemoryBytes(CXTranslationUnit unit);
// The module and source files a parsed unit maps from disk: address space it holds, though little of it is resident.
std::uint64_t XAUnitMappedFileBytes(CXTranslationUnit unit);

// Print the compiler's catalogue of all diagnostics, or of its diagnostic groups, to standard output.
void XAPrintAllClangDiagnostics();
void XAPrintAllClangDiagnosticGroups();
