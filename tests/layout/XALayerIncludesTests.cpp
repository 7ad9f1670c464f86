// The source folders are layers: a file may include headers of its own layer and of the layers below it, never of a
// layer above. These tests read every source file's includes and fail on the first one that points up (or sideways
// into a layer that is not below).

#include "support/XATestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each layer's folder and the folders (layers) whose headers its files may include besides its own.
struct XALayer {
    std::string folder;
    std::vector<std::string> below;
};

const std::vector<XALayer> &layers() {
    static const std::vector<XALayer> table = {
        {"core", {}},
        {"config", {"core"}},
        {"project", {"core", "config"}},
        // The code model calls the libclang extension functions through their one header of signatures.
        {"codemodel", {"core", "config", "project", "platform/clangext/TessaryClangExtensions.h"}},
        {"engine", {"core", "config", "project", "codemodel"}},
        {"rules", {"core", "config", "project", "codemodel", "engine"}},
        {"cli", {"core", "config", "project", "codemodel", "engine", "rules"}},
        // The desktop shows the command line's documentation page.
        {"app", {"core", "config", "project", "codemodel", "engine", "rules", "cli/XADocs.h"}},
        {"platform/clangext", {}},
        {"platform/devtools/support", {"core", "project"}},
        {"platform/devtools/buildsettings", {"core", "project", "platform/devtools/support"}},
        {"platform/devtools/swiftinterface", {"core", "project", "platform/devtools/support"}},
        {"platform/devtools/xcodebuild",
         {"core", "project", "platform/devtools/support", "platform/devtools/buildsettings",
          "platform/devtools/swiftinterface"}},
        {"platform/devtools/tools", {"core", "project", "platform/devtools/support"}},
        {"platform/devtools/completion", {"core", "project", "platform/devtools/support"}},
    };
    return table;
}

bool isSourceFile(const fs::path &path) {
    static const std::set<std::string> extensions = {".cpp", ".h", ".hpp", ".mm", ".m", ".c"};
    return extensions.count(path.extension().string()) > 0;
}

// The quoted includes of a file that name a path inside the source tree (a folder part before the file name).
std::vector<std::string> projectIncludes(const fs::path &file) {
    static const std::regex includeLine(R"(^\s*#\s*(include|import)\s*"([A-Za-z_]+/[^"]+)\")");
    std::vector<std::string> includes;
    std::ifstream stream(file);
    std::string line;
    std::smatch match;
    while (std::getline(stream, line)) {
        if (std::regex_search(line, match, includeLine)) {
            includes.push_back(match[2].str());
        }
    }
    return includes;
}

bool startsWithFolder(const std::string &path, const std::string &folder) {
    return path == folder || path.rfind(folder + "/", 0) == 0;
}

// The layer whose folder holds `relativePath`: the longest matching folder, so that platform/devtools/support is
// found before platform/devtools.
const XALayer *layerOf(const std::string &relativePath) {
    const XALayer *found = nullptr;
    for (const XALayer &layer : layers()) {
        if (startsWithFolder(relativePath, layer.folder) &&
            (found == nullptr || layer.folder.size() > found->folder.size())) {
            found = &layer;
        }
    }
    return found;
}

bool includeAllowed(const XALayer &layer, const std::string &include) {
    if (startsWithFolder(include, layer.folder)) {
        return true;
    }
    for (const std::string &allowed : layer.below) {
        if (startsWithFolder(include, allowed)) {
            return true;
        }
    }
    return false;
}

// Whether an include names a file of one of the layers (an include relative to the including file's folder does
// not, and is not a crossing between layers).
bool namesALayer(const std::string &include) { return layerOf(include) != nullptr; }

} // namespace

TEST(XALayerIncludesTest, NoFileIncludesAHeaderOfAHigherLayer) {
    const fs::path root = XATestSourceDir();
    std::vector<std::string> violations;
    std::size_t filesRead = 0;
    for (const XALayer &layer : layers()) {
        for (const auto &entry : fs::recursive_directory_iterator(root / layer.folder)) {
            if (!entry.is_regular_file() || !isSourceFile(entry.path())) {
                continue;
            }
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            // A file of a nested layer is judged by that layer only.
            if (layerOf(relative) != &layer) {
                continue;
            }
            ++filesRead;
            for (const std::string &include : projectIncludes(entry.path())) {
                if (namesALayer(include) && !includeAllowed(layer, include)) {
                    violations.push_back(relative + " includes " + include);
                }
            }
        }
    }
    EXPECT_GT(filesRead, 100u) << "the source tree was not found under " << root;
    EXPECT_TRUE(violations.empty()) << [&] {
        std::string text;
        for (const std::string &violation : violations) {
            text += violation + "\n";
        }
        return text;
    }();
}

TEST(XALayerIncludesTest, TheStandInToolsKeepNoSourceFileAtTheTopOfTheirFolder) {
    const fs::path devtools = XATestSourcePath("platform/devtools");
    std::vector<std::string> topLevelSources;
    for (const auto &entry : fs::directory_iterator(devtools)) {
        if (entry.is_regular_file() && isSourceFile(entry.path())) {
            topLevelSources.push_back(entry.path().filename().string());
        }
    }
    EXPECT_TRUE(topLevelSources.empty()) << "each program or library of the stand-in has a folder of its own; found "
                                         << topLevelSources.size() << " at the top, the first "
                                         << (topLevelSources.empty() ? "" : topLevelSources.front());
}

TEST(XALayerIncludesTest, AnIncludeIntoAHigherLayerIsFound) {
    const XALayer *project = layerOf("project/XAProjectData.cpp");
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->folder, "project");
    EXPECT_TRUE(includeAllowed(*project, "core/XAPaths.h"));
    EXPECT_TRUE(includeAllowed(*project, "config/XAConfiguration.h"));
    EXPECT_FALSE(includeAllowed(*project, "engine/XARule.h"));
    EXPECT_FALSE(includeAllowed(*project, "platform/devtools/support/XADevToolsSupport.h"));

    const XALayer *resolver = layerOf("platform/devtools/buildsettings/XABuildSettingsResolver.cpp");
    ASSERT_NE(resolver, nullptr);
    EXPECT_EQ(resolver->folder, "platform/devtools/buildsettings");
    EXPECT_FALSE(includeAllowed(*resolver, "platform/devtools/xcodebuild/XAXcodebuildBuild.h"));
    EXPECT_FALSE(includeAllowed(*resolver, "codemodel/XALibclang.h"));
    EXPECT_FALSE(includeAllowed(*layerOf("codemodel/XALibclang.h"), "platform/clangext/XAClangExtSupport.h"));
}
