#pragma once

// The command-line face of Tessary and the commands it runs.

#include "cli/XACLIArgs.h"

#include <optional>
#include <string>
#include <vector>

class XAConfiguration;
class XAProject;

// The whole command-line run: logging, signals, the developer tools, the arguments and the one command asked for.
// `arguments` holds the program path followed by the arguments after "cli". Returns the exit status.
int XACLIMain(const std::vector<std::string> &arguments);

// The desktop face: loads the desktop application's library (lib/tessary/libtessary-desktop.so beside the
// executable's folder) and runs it with the arguments as given. When it cannot be loaded, says why, with status 64.
int XADesktopMain(const std::vector<std::string> &arguments);

// The parsed arguments when they name a command that can run and it is not "help". Otherwise logs the problems of the
// arguments (XACLIProblemsOfArguments), or prints the long usage ("help"), the short usage (another valid command
// with missing arguments, after saying that a project is missing) or the unknown command, and gives no environment;
// `exitStatus` is then 0 for "help" and 1 otherwise.
std::optional<XACLIEnvironment> XACLIParseArgs(const std::vector<std::string> &arguments,
                                               const std::string &programName, int &exitStatus);

// The configuration of a check: the file named by "configFile", else the project's primary configuration file,
// with the arguments laid over it; the defaults with the arguments when there is no file. No value when the file
// cannot be read or parsed, or when the configuration has any error (an invalid value, an unknown option, rule or
// tag, a workspace or scheme that cannot be used): each is logged as "Error: <message>".
std::optional<XAConfiguration> XACLILoadConfiguration(const XACLIArgs &args, const XAProject &project);

// "validateconfig": the errors of the configuration, or "OK"; when verbose, the configuration's dump before them.
// 1 when there were errors.
int XACLIValidateConfig(const std::optional<std::string> &path, bool verbose);
// "rules" and "tags": descriptions of the named rules or tags, of all public ones without names. Unknown names are
// reported on standard error and give 1.
int XACLIPrintRules(const std::vector<std::string> &ruleShortNames);
int XACLIPrintTags(const std::vector<std::string> &tagNames);

// "clearcaches", "check" and "check-xcode": loads the project and runs the command.
int XACLIRunProjectCommand(const XACLIEnvironment &environment, const std::string &command);
