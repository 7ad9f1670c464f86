#pragma once

// The project's headers as a target's header maps offer them under <ProductName/Header.h>: the target's own headers
// (all of them: its own sources import even its project headers so), and the public and private headers of every
// other target, each under the resolved PRODUCT_NAME of its target. A dry run writes no header map; what parses the
// target's files before the checker stands in for the maps (the SDK completion) finds the headers so instead.

#include "platform/devtools/XATargetBuildSettings.h"

#include <map>
#include <string>

class XAProjectTarget;
class XAStandInProject;

// "<ProductName>/<Header>.h" -> the header's absolute path; the target's own headers win over another target's.
std::map<std::string, std::string> XAProductHeaders(const XAStandInProject &project, const XAProjectTarget &target,
                                                    const XATargetBuildSettingsInput &input);
