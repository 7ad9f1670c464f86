#include "platform/devtools/xcodebuild/XAXcodebuildBuildProducts.h"

#include "core/XAConfinedWrites.h"
#include "core/XAPaths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;

// Every write, link and removal of the build goes through `writes`, which keeps them inside the build's roots with the
// links on the way resolved; a failure or a refusal adds its message to `errors`.
bool reported(bool done, const std::string &problem, std::vector<std::string> &errors) {
    if (!done) {
        errors.push_back(problem + ".");
    }
    return done;
}

bool makeFolder(const XAConfinedWrites &writes, const std::string &path, std::vector<std::string> &errors) {
    std::string problem;
    return reported(writes.makeFolder(path, problem), problem, errors);
}

// What an earlier build copied is replaced, as the copy of a real build replaces it: copying into it would fail at its
// first link (a framework's Headers or Versions/Current), which a copy cannot overwrite.
bool copyItem(const XAConfinedWrites &writes, const std::string &source, const std::string &destination,
              std::vector<std::string> &errors) {
    std::error_code absent;
    if (!fs::exists(source, absent)) {
        return true; // a file a script would write, say: the plan warned about it, and the build goes on without it
    }
    std::string problem;
    return reported(writes.copy(source, destination, problem), problem, errors);
}

bool placeholderFile(const XAConfinedWrites &writes, const std::string &path, std::vector<std::string> &errors) {
    std::string problem;
    return reported(writes.makeEmptyFileIfMissing(path, problem), problem, errors);
}

bool touch(const XAConfinedWrites &writes, const std::string &path, std::vector<std::string> &errors) {
    std::string problem;
    return reported(writes.touch(path, problem), problem, errors); // touch -c creates nothing
}

// A second build replaces the link a first one made (or a copy an older build left).
bool link(const XAConfinedWrites &writes, const std::string &target, const std::string &path,
          std::vector<std::string> &errors) {
    std::string problem;
    return reported(writes.link(target, path, problem), problem, errors);
}

bool writeFile(const XAConfinedWrites &writes, const std::string &path, const std::string &text,
               std::vector<std::string> &errors) {
    std::string problem;
    return reported(writes.writeFile(path, text, problem), problem, errors);
}

bool sameIgnoringCase(const std::string &one, const std::string &other) {
    return one.size() == other.size() && std::equal(one.begin(), one.end(), other.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// macOS's file system ignores case: where two projects of one build spell their products folders differently (one
// sets EFFECTIVE_PLATFORM_NAME to "-macosx", the one that uses its framework to "-MacOSX"), both write to and search
// one folder there. So a folder below the build's roots that does not exist yet, where a folder spelled the same but
// for case does, becomes a link to that folder.
bool shareFolderDifferingInCase(const XAConfinedWrites &writes, const std::string &folder,
                                const std::vector<std::string> &roots, std::vector<std::string> &errors) {
    for (const std::string &root : roots) {
        const fs::path relative = fs::path(folder).lexically_relative(root);
        if (root.empty() || relative.empty() || *relative.begin() == "..") {
            continue;
        }
        fs::path current = root;
        for (const fs::path &component : relative) {
            const fs::path next = current / component;
            std::error_code error;
            if (!fs::exists(fs::symlink_status(next, error))) {
                std::optional<fs::path> twin;
                for (const fs::directory_entry &entry : fs::directory_iterator(current, error)) {
                    std::error_code kind;
                    if (entry.is_directory(kind) &&
                        sameIgnoringCase(entry.path().filename().string(), component.string())) {
                        twin = entry.path().filename();
                        break;
                    }
                }
                if (!twin) {
                    return true; // the folder is the first of its name: nothing to share
                }
                if (!link(writes, twin->string(), next.string(), errors)) {
                    return false;
                }
            }
            current = next;
        }
        return true;
    }
    return true;
}

// Whether a path the build would write lies below one of its roots (OBJROOT, SYMROOT), with the links of the folders
// on its way resolved; a warning says so when not. The build settings keep the build's folders below the roots, so
// this only stops what a project names itself (a Copy Files phase into an absolute folder, a header folder inside a
// link to a folder outside, say).
bool isBelowRoots(const XAConfinedWrites &writes, const std::string &path, std::vector<std::string> &warnings) {
    if (writes.placeOf(path)) {
        return true;
    }
    warnings.push_back("Not writing '" + path + "': it lies outside the build's products and intermediates folders.");
    return false;
}

bool isFolderBelowRoots(const XAConfinedWrites &writes, const std::string &path, std::vector<std::string> &warnings) {
    if (writes.containsFolder(path)) {
        return true;
    }
    warnings.push_back("Not writing '" + path + "': it lies outside the build's products and intermediates folders.");
    return false;
}

// The paths a step writes.
std::vector<std::string> writtenPaths(const XAStandInBuildStep &step) {
    switch (step.effect) {
    case XAProductEffect::None:
        return {};
    case XAProductEffect::WriteFiles: {
        std::vector<std::string> paths;
        for (const auto &file : step.files) {
            paths.push_back(file.first);
        }
        return paths;
    }
    default:
        return {step.destination};
    }
}

bool carryOut(const XAConfinedWrites &writes, const XAStandInBuildStep &step, std::vector<std::string> &errors) {
    switch (step.effect) {
    case XAProductEffect::None:
        return true;
    case XAProductEffect::Copy:
        return copyItem(writes, step.source, step.destination, errors);
    case XAProductEffect::PlaceholderFile:
        return placeholderFile(writes, step.destination, errors);
    case XAProductEffect::PlaceholderFolder:
        return makeFolder(writes, step.destination, errors);
    case XAProductEffect::Touch:
        return touch(writes, step.destination, errors);
    case XAProductEffect::Link:
        return link(writes, step.source, step.destination, errors);
    case XAProductEffect::Write:
        return writeFile(writes, step.destination, step.contents, errors);
    case XAProductEffect::WriteFiles: {
        bool succeeded = true;
        for (const auto &[path, contents] : step.files) {
            succeeded = writeFile(writes, path, contents, errors) && succeeded;
        }
        return succeeded;
    }
    }
    return true;
}

} // namespace

bool XALayOutTargetProducts(const XAStandInTargetBuild &build, bool dryRun, std::vector<std::string> &errors,
                            std::vector<std::string> &warnings) {
    const XAConfinedWrites writes(build.buildRoots);
    bool succeeded = build.productsFolder.empty() ||
                     shareFolderDifferingInCase(writes, build.productsFolder, build.buildRoots, errors);
    for (const std::string &folder : dryRun ? std::vector<std::string>() : build.productFolders) {
        succeeded = (!isFolderBelowRoots(writes, folder, warnings) || makeFolder(writes, folder, errors)) && succeeded;
    }
    for (const XAStandInBuildStep &step : build.steps) {
        if (!dryRun || step.effect == XAProductEffect::Link || step.effect == XAProductEffect::Write ||
            step.effect == XAProductEffect::WriteFiles) {
            const std::vector<std::string> paths = writtenPaths(step);
            const bool below = std::all_of(paths.begin(), paths.end(), [&](const std::string &path) {
                return step.effect == XAProductEffect::PlaceholderFolder ? isFolderBelowRoots(writes, path, warnings)
                                                                         : isBelowRoots(writes, path, warnings);
            });
            succeeded = (!below || carryOut(writes, step, errors)) && succeeded;
        }
    }
    for (const auto &[path, target] : build.frameworkLinks) {
        succeeded = (!isBelowRoots(writes, path, warnings) || link(writes, target, path, errors)) && succeeded;
    }
    if (build.moduleMap) {
        succeeded = (!isBelowRoots(writes, build.moduleMap->first, warnings) ||
                     writeFile(writes, build.moduleMap->first, build.moduleMap->second, errors)) &&
                    succeeded;
    }
    for (const std::string &folder : build.placeholderFolders) {
        succeeded = (!isFolderBelowRoots(writes, folder, warnings) || makeFolder(writes, folder, errors)) && succeeded;
    }
    return succeeded;
}
