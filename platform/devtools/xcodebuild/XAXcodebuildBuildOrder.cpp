/*
 * Decides which targets a build builds and in which order, and which targets it needs only because
 * it links their products. DependencyWalk follows each target's PBXTargetDependency objects depth
 * first, either inside the same project or through a container proxy into a project loaded by
 * XAStandInProjectSet. It appends a target only after all of its dependencies, so the result lists
 * dependencies before their dependents. XAImplicitLinkDependencies then matches the names linked
 * by Frameworks phases against the product names of targets in candidate projects and picks one
 * maker per linking platform. Problems are appended to a caller-owned warnings vector instead of
 * stopping the work.
 */
#include "platform/devtools/xcodebuild/XAXcodebuildBuildOrder.h"

#include "core/XAPaths.h"
#include "project/XAProjectBuildPhase.h"
#include "project/XAProjectData.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"

#include <algorithm>

#include <map>
#include <set>

namespace {

// Chains of dependencies longer than this are not followed, so that a hostile project cannot exhaust the stack.
constexpr int kMaximumDependencyDepth = 500;

// A target is known by its project's path and its object identifier.
using TargetKey = std::pair<std::string, std::string>;

// Without an object ID the name stands in the key, so two ID-less targets of one name in one
// project count as one target.
TargetKey keyOf(const XABuildOrderTarget &entry) {
    return {entry.project->xcodeprojPath(), entry.target->objectID().value_or(entry.target->name())};
}

// Null when the target has no project data, the ID is unknown, or the reference has no path on
// disk.
std::optional<std::string> fileReferencePath(const XAProjectTarget &target, const std::string &fileReferenceID) {
    auto data = target.projectData();
    if (!data) {
        return std::nullopt;
    }
    auto file = data->fileReferenceObjects.find(fileReferenceID);
    return file == data->fileReferenceObjects.end() ? std::nullopt : file->second->pathOnDisk();
}

// Holds references to the project set and the warnings, so it must not outlive them. done_ holds
// finished targets, inProgress_ the targets on the current chain, and order_ the result.
class DependencyWalk {
public:
    DependencyWalk(XAStandInProjectSet &projects, std::vector<std::string> &warnings)
        : projects_(projects), warnings_(warnings) {}

    // The order of checks matters: a finished target returns silently, so a dependency shared by
    // two targets is listed once without a warning. A target skipped for depth is not marked done,
    // so a later visit at a smaller depth can still add it. Reaching a target that is still in
    // progress means a cycle. For example, with A→B→A, visiting A marks A in progress, B's visit
    // of A fails to insert and warns, B finishes, then A does, giving the order B, A.
    void visit(const XABuildOrderTarget &entry, int depth = 0) {
        const TargetKey key = keyOf(entry);
        if (done_.count(key)) {
            return;
        }
        if (depth > kMaximumDependencyDepth) {
            warnings_.push_back("The dependencies of target '" + entry.target->name() + "' nest too deeply to follow.");
            return;
        }
        if (!inProgress_.insert(key).second) {
            warnings_.push_back("Target '" + entry.target->name() + "' of project '" + entry.project->name() +
                                "' depends on itself through its dependencies; the cycle is broken there.");
            return;
        }
        for (const XABuildOrderTarget &dependency : dependenciesOf(entry)) {
            visit(dependency, depth + 1);
        }
        // Leaving inProgress_ before being marked done keeps later, unrelated paths to this target
        // from being reported as cycles.
        inProgress_.erase(key);
        done_.insert(key);
        order_.push_back(entry);
    }

    // Callable only on an rvalue; it moves the result out, leaving the walk used up.
    std::vector<XABuildOrderTarget> order() && { return std::move(order_); }

private:
    // Keeps the order of the raw "dependencies" array. Non-string entries, unknown IDs and
    // dependencies that cannot be resolved are skipped, and found() or referencedProject() has
    // already warned about the last kind.
    std::vector<XABuildOrderTarget> dependenciesOf(const XABuildOrderTarget &entry) {
        std::vector<XABuildOrderTarget> dependencies;
        const XAProjectTarget &target = *entry.target;
        const XAValue *own = target.pbx_ownObject();
        const XAValue *list = own ? own->get("dependencies") : nullptr;
        const XAValue::Array *ids = list ? list->array() : nullptr;
        for (std::size_t index = 0; ids && index < ids->size(); ++index) {
            const std::string *id = (*ids)[index].string();
            const XAValue *dependency = id ? target.pbx_dictForID(*id) : nullptr;
            if (!dependency) {
                continue;
            }
            if (std::optional<XABuildOrderTarget> found = dependencyTarget(entry, *dependency)) {
                dependencies.push_back(std::move(*found));
            }
        }
        return dependencies;
    }

    // The target a PBXTargetDependency names: directly in the same project, or through its container proxy.
    std::optional<XABuildOrderTarget> dependencyTarget(const XABuildOrderTarget &entry, const XAValue &dependency) {
        const XAProjectTarget &target = *entry.target;
        // A "target" key names a target of the same project by ID alone, and that ID is what a
        // warning shows.
        if (const std::string *targetID = dependency.stringForKey("target")) {
            return found(entry.project, XAStandInTargetNamed(*entry.project, "", *targetID), *targetID, entry);
        }
        // A proxy needs both a portal and a remote ID; remoteInfo is optional and lets the lookup
        // fall back to the target's name when the ID is unknown.
        const std::string *proxyID = dependency.stringForKey("targetProxy");
        const XAValue *proxy = proxyID ? target.pbx_dictForID(*proxyID) : nullptr;
        const std::string *portal = proxy ? proxy->stringForKey("containerPortal") : nullptr;
        const std::string *remoteID = proxy ? proxy->stringForKey("remoteGlobalIDString") : nullptr;
        const std::string *remoteName = proxy ? proxy->stringForKey("remoteInfo") : nullptr;
        if (!portal || !remoteID) {
            return std::nullopt;
        }
        const std::string name = remoteName ? *remoteName : std::string();
        auto data = target.projectData();
        const std::string *rootID = data && data->projectDict ? data->projectDict->stringForKey("rootObject") : nullptr;
        // A portal equal to the project's rootObject means the proxy points back into its own
        // project.
        if (rootID && *rootID == *portal) {
            return found(entry.project, XAStandInTargetNamed(*entry.project, name, *remoteID), name, entry);
        }
        // Any other portal must be a file reference to another .xcodeproj, read through the shared
        // project set.
        std::shared_ptr<const XAStandInProject> other = referencedProject(entry, *portal);
        if (!other) {
            return std::nullopt;
        }
        return found(other, XAStandInTargetNamed(*other, name, *remoteID), name, entry);
    }

    std::shared_ptr<const XAStandInProject> referencedProject(const XABuildOrderTarget &entry,
                                                              const std::string &fileReferenceID) {
        // An unknown reference gets its own warning; an unreadable project passes on the set's
        // message.
        std::optional<std::string> path = fileReferencePath(*entry.target, fileReferenceID);
        if (!path) {
            warnings_.push_back("A dependency of target '" + entry.target->name() +
                                "' names a project that is not part of project '" + entry.project->name() + "'.");
            return nullptr;
        }
        std::string error;
        auto project = projects_.project(*path, &error);
        if (!project) {
            warnings_.push_back(error);
        }
        return project;
    }

    std::optional<XABuildOrderTarget> found(std::shared_ptr<const XAStandInProject> project,
                                            std::shared_ptr<XAProjectTarget> target, const std::string &label,
                                            const XABuildOrderTarget &dependent) {
        // A failed lookup is reported under the label (a target ID or a remote name) and the
        // project that was searched.
        if (!target) {
            warnings_.push_back("Target '" + dependent.target->name() + "' depends on a target '" + label +
                                "' that project '" + project->name() + "' does not contain.");
            return std::nullopt;
        }
        return XABuildOrderTarget{std::move(project), std::move(target)};
    }

    XAStandInProjectSet &projects_;
    std::vector<std::string> &warnings_;
    std::set<TargetKey> done_;
    std::set<TargetKey> inProgress_;
    std::vector<XABuildOrderTarget> order_;
};

// The last path component of what a build file or a product reference names, through its object's "path".
std::string referencedName(const XAProjectTarget &target, const std::string *objectID) {
    // Empty when the ID is null or unknown or the object has no "path"; for example,
    // "Frameworks/Kit.framework" gives "Kit.framework".
    const XAValue *object = objectID ? target.pbx_dictForID(*objectID) : nullptr;
    const std::string *path = object ? object->stringForKey("path") : nullptr;
    return path ? xa_lastPathComponent(*path) : std::string();
}

// The names of the frameworks and libraries a target's Frameworks phases link ("Kit.framework", "libKit.a"), however
// their references locate them.
std::set<std::string> linkedProductNames(const XAProjectTarget &target) {
    // Only Frameworks phases count; a build file without a resolvable fileRef gives an empty name,
    // whose empty extension never matches.
    static const std::set<std::string> kLinkedExtensions = {"framework", "a", "dylib"};
    std::set<std::string> names;
    for (const auto &phase : target.buildPhases()) {
        const XAValue *own = phase->phaseType() == XAProjectBuildPhaseTypeFrameworks ? phase->pbx_ownObject() : nullptr;
        const XAValue *files = own ? own->get("files") : nullptr;
        const XAValue::Array *ids = files ? files->array() : nullptr;
        for (std::size_t index = 0; ids && index < ids->size(); ++index) {
            const std::string *id = (*ids)[index].string();
            const XAValue *buildFile = id ? target.pbx_dictForID(*id) : nullptr;
            const std::string name = buildFile ? referencedName(target, buildFile->stringForKey("fileRef")) : "";
            if (kLinkedExtensions.contains(xa_pathExtension(name))) {
                names.insert(name);
            }
        }
    }
    return names;
}

// For example, a productReference whose path is "build/App.app" gives "App.app"; a target with no
// reference gives "".
std::string productName(const XAProjectTarget &target) {
    const XAValue *own = target.pbx_ownObject();
    return own ? referencedName(target, own->stringForKey("productReference")) : std::string();
}

// The projects whose framework targets the targets of `order` may use: their own, the projects they reference and
// those of the workspace, each once.
std::vector<std::shared_ptr<const XAStandInProject>>
candidateProjects(const std::vector<XABuildOrderTarget> &order, const std::vector<std::string> &workspaceProjects,
                  XAStandInProjectSet &projects) {
    // Workspace projects come first, then each target's own project and every .xcodeproj it
    // references. Read failures are ignored here. Duplicates are dropped by comparing pointers,
    // which works because the set hands out one pointer per standardised path.
    std::vector<std::string> paths = workspaceProjects;
    for (const XABuildOrderTarget &entry : order) {
        paths.push_back(entry.project->xcodeprojPath());
        if (auto data = entry.target->projectData()) {
            for (const auto &[id, file] : data->fileReferenceObjects) {
                if (file->pathOnDisk() && xa_pathExtension(*file->pathOnDisk()) == "xcodeproj") {
                    paths.push_back(*file->pathOnDisk());
                }
            }
        }
    }
    std::vector<std::shared_ptr<const XAStandInProject>> found;
    for (const std::string &path : paths) {
        std::string ignored;
        auto project = projects.project(path, &ignored);
        if (project && std::find(found.begin(), found.end(), project) == found.end()) {
            found.push_back(std::move(project));
        }
    }
    return found;
}

// Of the targets that make one product, the first that supports `platform`; else the first.
const XABuildOrderTarget &makerForPlatform(const std::vector<XABuildOrderTarget> &makers, const std::string &platform,
                                           const XATargetPlatformsFunction &platformsOf) {
    // Calls platformsOf for each maker until one matches; `makers` must not be empty because of
    // front(), which holds for every product group built by XAImplicitLinkDependencies.
    for (const XABuildOrderTarget &maker : makers) {
        const std::vector<std::string> platforms = platformsOf(maker);
        if (std::find(platforms.begin(), platforms.end(), platform) != platforms.end()) {
            return maker;
        }
    }
    return makers.front();
}

} // namespace

std::vector<XABuildOrderTarget> XAImplicitLinkDependencies(const std::vector<XABuildOrderTarget> &order,
                                                           const std::vector<std::string> &workspaceProjectPaths,
                                                           XAStandInProjectSet &projects,
                                                           const XATargetPlatformsFunction &platformsOf) {
    // Only the first platform of each linking target is recorded; a target with no platforms still
    // registers the name with no platform.
    std::map<std::string, std::set<std::string>> linkingPlatforms; // by linked product name
    std::set<TargetKey> known;
    for (const XABuildOrderTarget &entry : order) {
        const std::vector<std::string> platforms = platformsOf(entry);
        for (const std::string &name : linkedProductNames(*entry.target)) {
            std::set<std::string> &platformsOfName = linkingPlatforms[name];
            if (!platforms.empty()) {
                platformsOfName.insert(platforms.front());
            }
        }
        // Every target of `order` is known from the start, so none of them is returned as
        // implicit.
        known.insert(keyOf(entry));
    }
    std::vector<XABuildOrderTarget> implicit;
    // Returning early spares reading the candidate projects when nothing links a framework or
    // library.
    if (linkingPlatforms.empty()) {
        return implicit;
    }
    // A vector rather than a map keeps products in the order their first maker was found, and
    // makers in project-then-target order.
    std::vector<std::pair<std::string, std::vector<XABuildOrderTarget>>> makers; // by product, in the order found
    for (const auto &project : candidateProjects(order, workspaceProjectPaths, projects)) {
        for (const auto &target : project->targets()) {
            const std::string product = productName(*target);
            if (!linkingPlatforms.contains(product)) {
                continue;
            }
            auto same =
                std::find_if(makers.begin(), makers.end(), [&](const auto &made) { return made.first == product; });
            if (same == makers.end()) {
                same = makers.insert(makers.end(), {product, {}});
            }
            same->second.push_back({project, target});
        }
    }
    for (const auto &[product, targets] : makers) {
        std::vector<const XABuildOrderTarget *> chosen;
        // One maker per distinct platform, visited in sorted order. For example, with "iphoneos"
        // and "macosx" linking Kit.framework, each picks the first Kit target that supports it.
        for (const std::string &platform : linkingPlatforms[product]) {
            chosen.push_back(&makerForPlatform(targets, platform, platformsOf));
        }
        // When no linking target reported a platform, the first maker is taken.
        if (chosen.empty()) {
            chosen.push_back(&targets.front());
        }
        for (const XABuildOrderTarget *target : chosen) {
            // The insert removes duplicates both against `order` and between platforms that chose
            // the same maker.
            if (known.insert(keyOf(*target)).second) {
                implicit.push_back(*target);
            }
        }
    }
    return implicit;
}

std::shared_ptr<const XAStandInProject> XAStandInProjectSet::project(const std::string &xcodeprojPath,
                                                                     std::string *errorMessage) {
    // The standardised absolute path is the cache key, so different spellings of one project share
    // one entry.
    const std::string path = xa_stringByStandardizingPath(xa_absoluteCLIPath(xcodeprojPath));
    if (auto known = projects_.find(path); known != projects_.end()) {
        return known->second;
    }
    std::string reason;
    // A failure is not cached: a later call reads the project again and rebuilds the message.
    // errorMessage may be null.
    std::optional<XAStandInProject> read = XAStandInProject::read(path, developerDirectory_, &reason);
    if (!read) {
        if (errorMessage) {
            *errorMessage = "Unable to read project '" + xa_lastPathComponent(path) + "'.\n\tReason: " + reason;
        }
        return nullptr;
    }
    auto project = std::make_shared<const XAStandInProject>(std::move(*read));
    projects_.emplace(path, project);
    return project;
}

std::shared_ptr<XAProjectTarget> XAStandInTargetNamed(const XAStandInProject &project, const std::string &name,
                                                      const std::string &identifier) {
    // A known ID wins over the name; an empty name never matches, so with neither given the result
    // is null.
    if (!identifier.empty()) {
        for (const auto &target : project.targets()) {
            if (target->objectID() == identifier) {
                return target;
            }
        }
    }
    for (const auto &target : project.targets()) {
        if (!name.empty() && target->name() == name) {
            return target;
        }
    }
    return nullptr;
}

std::vector<XABuildOrderTarget> XATargetsInDependencyOrder(const std::vector<XABuildOrderTarget> &requested,
                                                           XAStandInProjectSet &projects,
                                                           std::vector<std::string> &warnings) {
    // Requested entries lacking a project or a target are skipped without a warning; the walk
    // keeps the requested order.
    DependencyWalk walk(projects, warnings);
    for (const XABuildOrderTarget &entry : requested) {
        if (entry.project && entry.target) {
            walk.visit(entry);
        }
    }
    return std::move(walk).order();
}

std::vector<XAStandInScheme> XAContainerSchemes(const XAStandInSchemeContainer &container,
                                                XAStandInProjectSet &projects, const std::string &userName,
                                                std::vector<std::string> &warnings) {
    // Pairs of each readable project's path with its target names. Unreadable projects warn and
    // are left out, and the container's own warnings follow those messages.
    std::vector<std::pair<std::string, std::vector<std::string>>> targetNamesByProject;
    for (const std::string &path : container.projectPaths()) {
        std::string error;
        std::shared_ptr<const XAStandInProject> project = projects.project(path, &error);
        if (!project) {
            warnings.push_back(error);
            continue;
        }
        std::vector<std::string> names;
        for (const auto &target : project->targets()) {
            names.push_back(target->name());
        }
        targetNamesByProject.emplace_back(project->xcodeprojPath(), std::move(names));
    }
    warnings.insert(warnings.end(), container.warnings().begin(), container.warnings().end());
    return container.schemes(userName, targetNamesByProject, warnings);
}
