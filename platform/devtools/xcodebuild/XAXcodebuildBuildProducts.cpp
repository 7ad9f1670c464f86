#include "platform/devtools/xcodebuild/XAXcodebuildBuildProducts.h"

#include "core/XAPaths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;

bool makeFolder(const std::string &path, std::vector<std::string> &errors) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error || !fs::is_directory(path, error)) {
        errors.push_back("Unable to create the folder '" + path + "': " + error.message());
        return false;
    }
    return true;
}

bool copyItem(const std::string &source, const std::string &destination, std::vector<std::string> &errors) {
    std::error_code absent;
    if (!fs::exists(source, absent)) {
        return true; // a file a script would write, say: the plan warned about it, and the build goes on without it
    }
    if (!makeFolder(fs::path(destination).parent_path().string(), errors)) {
        return false;
    }
    std::error_code error;
    if (fs::is_directory(source, error)) {
        // What an earlier build copied is replaced, as the copy of a real build replaces it: copying into it would
        // fail at its first link (a framework's Headers or Versions/Current), which a copy cannot overwrite.
        if (fs::is_symlink(destination, error) || fs::exists(destination, error)) {
            fs::remove_all(destination, error);
        }
        fs::copy(source, destination,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::copy_symlinks,
                 error);
    } else {
        fs::copy_file(source, destination, fs::copy_options::overwrite_existing, error);
    }
    if (error) {
        errors.push_back("Unable to copy '" + source + "' to '" + destination + "': " + error.message());
        return false;
    }
    return true;
}

bool placeholderFile(const std::string &path, std::vector<std::string> &errors) {
    if (!makeFolder(fs::path(path).parent_path().string(), errors)) {
        return false;
    }
    std::error_code error;
    if (fs::is_directory(path, error)) {
        return true;
    }
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (!file) {
        errors.push_back("Unable to create the file '" + path + "'.");
        return false;
    }
    return true;
}

bool touch(const std::string &path, std::vector<std::string> &errors) {
    std::error_code error;
    if (!fs::exists(path, error)) {
        return true; // touch -c creates nothing
    }
    fs::last_write_time(path, fs::file_time_type::clock::now(), error);
    if (error) {
        errors.push_back("Unable to touch '" + path + "': " + error.message());
        return false;
    }
    return true;
}

// A second build replaces the link a first one made (or a copy an older build left).
bool link(const std::string &target, const std::string &path, std::vector<std::string> &errors) {
    if (!makeFolder(fs::path(path).parent_path().string(), errors)) {
        return false;
    }
    std::error_code error;
    if (fs::is_symlink(path, error) || fs::exists(path, error)) {
        fs::remove_all(path, error);
    }
    fs::create_symlink(target, path, error);
    if (error) {
        errors.push_back("Unable to link '" + path + "' to '" + target + "': " + error.message());
        return false;
    }
    return true;
}

bool writeFile(const std::string &path, const std::string &text, std::vector<std::string> &errors) {
    if (!makeFolder(fs::path(path).parent_path().string(), errors)) {
        return false;
    }
    std::error_code error;
    if (fs::is_symlink(path, error)) {
        fs::remove(path, error);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!(file << text)) {
        errors.push_back("Unable to write the file '" + path + "'.");
        return false;
    }
    return true;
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
bool shareFolderDifferingInCase(const std::string &folder, const std::vector<std::string> &roots,
                                std::vector<std::string> &errors) {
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
                fs::create_symlink(*twin, next, error);
                if (error) {
                    errors.push_back("Unable to link '" + next.string() + "' to '" + twin->string() +
                                     "': " + error.message());
                    return false;
                }
            }
            current = next;
        }
        return true;
    }
    return true;
}

// Whether a path the build would write lies below one of its roots (OBJROOT, SYMROOT); an error says so when not.
// The build settings keep the build's folders below the roots, so this only stops what a project names itself
// (a Copy Files phase into an absolute folder, say).
bool isBelowRoots(const std::string &path, const std::vector<std::string> &roots, std::vector<std::string> &warnings) {
    const std::string standardized = xa_stringByStandardizingPath(path);
    if (roots.empty() || std::any_of(roots.begin(), roots.end(), [&standardized](const std::string &root) {
            return !root.empty() && XAPathIsInsideOrEqual(standardized, xa_stringByStandardizingPath(root));
        })) {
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

bool carryOut(const XAStandInBuildStep &step, std::vector<std::string> &errors) {
    switch (step.effect) {
    case XAProductEffect::None:
        return true;
    case XAProductEffect::Copy:
        return copyItem(step.source, step.destination, errors);
    case XAProductEffect::PlaceholderFile:
        return placeholderFile(step.destination, errors);
    case XAProductEffect::PlaceholderFolder:
        return makeFolder(step.destination, errors);
    case XAProductEffect::Touch:
        return touch(step.destination, errors);
    case XAProductEffect::Link:
        return link(step.source, step.destination, errors);
    case XAProductEffect::Write:
        return writeFile(step.destination, step.contents, errors);
    case XAProductEffect::WriteFiles: {
        bool succeeded = true;
        for (const auto &[path, contents] : step.files) {
            succeeded = writeFile(path, contents, errors) && succeeded;
        }
        return succeeded;
    }
    }
    return true;
}

} // namespace

bool XALayOutTargetProducts(const XAStandInTargetBuild &build, bool dryRun, std::vector<std::string> &errors,
                            std::vector<std::string> &warnings) {
    bool succeeded =
        build.productsFolder.empty() || shareFolderDifferingInCase(build.productsFolder, build.buildRoots, errors);
    const std::vector<std::string> &roots = build.buildRoots;
    for (const std::string &folder : dryRun ? std::vector<std::string>() : build.productFolders) {
        succeeded = (!isBelowRoots(folder, roots, warnings) || makeFolder(folder, errors)) && succeeded;
    }
    for (const XAStandInBuildStep &step : build.steps) {
        if (!dryRun || step.effect == XAProductEffect::Link || step.effect == XAProductEffect::Write ||
            step.effect == XAProductEffect::WriteFiles) {
            const std::vector<std::string> paths = writtenPaths(step);
            const bool below = std::all_of(paths.begin(), paths.end(), [&](const std::string &path) {
                return isBelowRoots(path, roots, warnings);
            });
            succeeded = (!below || carryOut(step, errors)) && succeeded;
        }
    }
    for (const auto &[path, target] : build.frameworkLinks) {
        succeeded = (!isBelowRoots(path, roots, warnings) || link(target, path, errors)) && succeeded;
    }
    if (build.moduleMap) {
        succeeded = (!isBelowRoots(build.moduleMap->first, roots, warnings) ||
                     writeFile(build.moduleMap->first, build.moduleMap->second, errors)) &&
                    succeeded;
    }
    for (const std::string &folder : build.placeholderFolders) {
        succeeded = (!isBelowRoots(folder, roots, warnings) || makeFolder(folder, errors)) && succeeded;
    }
    return succeeded;
}
