#pragma once

// The project's headers as the header maps of a target's compile lines offer them: every header of the project by file
// name (of several of one name, the one nearest to the target's sources); the target's own headers (all of them: its
// own sources import even its project headers so) and the public and private headers of every other target also as
// <ProductName/Header.h>, each under the resolved PRODUCT_NAME of its target, except those of a framework of the same
// SDK that defines a module and that the build builds (the framework search path finds them in its product, inside its
// module), and those of a framework of another SDK under the same product name (the other platform's twin of that
// framework). Keys compare without regard to case, as clang's lookup in a map does. A dry run writes no header map;
// what parses the target's files before the checker stands in for the maps (the SDK completion) reads one with these
// entries instead.

#include "core/XAHeaderMap.h"
#include "platform/devtools/buildsettings/XATargetBuildSettings.h"

#include <set>

class XAProjectTarget;
class XAStandInProject;

// The target's own headers win over another target's of the same name. `builtTargets` holds the targets the build
// builds.
XAHeaderMapEntries XAProjectHeaderMapEntries(const XAStandInProject &project, const XAProjectTarget &target,
                                             const XATargetBuildSettingsInput &input,
                                             const std::set<const XAProjectTarget *> &builtTargets);
