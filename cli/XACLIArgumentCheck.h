#pragma once

// What makes a command line or a check's configuration unusable, found before anything is checked, so that a slip
// of the keyboard ends the run with a message rather than silently changing what is checked.

#include "cli/XACLIArgs.h"

#include <string>
#include <vector>

class XAConfiguration;
class XAProject;

// The problems of a parsed command line that its parse does not see, one line each, naming the option or argument
// at fault: values that their options refuse, rule and tag names that name nothing, a workspace or configuration
// file that does not exist; for a command on a project, a word after a boolean option that is neither a boolean
// value nor a project, and more than one project. Empty when the command line can run.
std::vector<std::string> XACLIProblemsOfArguments(const XACLIArgs &args);

// The problems of a check's configuration once its project is loaded (the arguments' own values are checked
// before): rule and tag names of the configuration file that name nothing, a workspace without a scheme or a
// scheme without a workspace, a workspace that does not exist (a relative path counts from the project's folder,
// where xcodebuild runs) and a scheme that the workspace does not have.
std::vector<std::string> XACLIProblemsOfConfiguration(const XAConfiguration &configuration, const XAProject &project);
