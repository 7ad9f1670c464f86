#pragma once

// The build files of a build phase as the build tools see them: each file of the project's tree that the phase names,
// with the "settings" its build file carries (per-file compiler flags, header visibility).

#include <memory>
#include <string>
#include <vector>

class XAProjectBuildPhase;
class XAProjectFile;
class XAValue;

struct XAPhaseBuildFile {
    std::shared_ptr<XAProjectFile> file;
    const XAValue *settings = nullptr; // the build file's "settings"; null without; lives as long as the project data
};

// In "files" order. Build files that name no file of the project's tree (variant groups, sub-project products,
// broken references) are left out.
std::vector<XAPhaseBuildFile> XAPhaseBuildFiles(const XAProjectBuildPhase &phase);

// The disk paths of the version groups the phase names (the versions of a Core Data model, "Model.xcdatamodeld",
// which a Sources phase compiles), in "files" order. Those that the project's groups do not reach are left out.
std::vector<std::string> XAPhaseVersionGroupPaths(const XAProjectBuildPhase &phase);

struct XAPhaseBuildFileName {
    std::string name;                  // of the file or group the build file names ("Intents.intentdefinition")
    const XAValue *settings = nullptr; // as above
};

// The names of what the phase's build files name, files and groups alike (a variant group of a localised file,
// which XAPhaseBuildFiles leaves out): its "name", else the last component of its "path"; in "files" order.
std::vector<XAPhaseBuildFileName> XAPhaseBuildFileNames(const XAProjectBuildPhase &phase);
