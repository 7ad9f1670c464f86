// The Git repository's ignore rules held against what an Xcode project should, and should not, ignore: build folders,
// temporary and per-user editor files, and the files of CocoaPods, Carthage and AppCode where the project uses them.
// One finding per group of files whose ignore state differs from the expectation.

#include "core/XAPaths.h"
#include "engine/XARule.h"
#include "project/XAProject.h"

#include <filesystem>
#include <variant>

namespace {

// Option keys. Each one is declared in options() and is used as a group's expectation; it is read
// as a bool when the rule applies.
constexpr const char *kWorkspaceIgnored = "workspaceIgnored";
constexpr const char *kCocoaPodsIgnored = "cocoaPodsIgnored";
constexpr const char *kCarthageBuildIgnored = "carthageBuildIgnored";
constexpr const char *kCarthageCheckoutsIgnored = "carthageCheckoutsIgnored";
constexpr const char *kAppCodeUserDataIgnored = "appCodeUserDataIgnored";

// Files that belong together, with the name shown (and used as the finding's identifier) and whether they should be
// ignored: the value of an option, or fixed.
struct XAIgnoreGroup {
    // The group's shown name is also the finding's identifier, so a group yields at most one
    // finding under a stable identifier.
    std::string name;
    std::vector<std::string> paths; // patterns relative to the project folder
    // A const char * holds an option key that is resolved through boolForOption at apply time. A
    // bool is a fixed expectation that users cannot change.
    std::variant<const char *, bool> expectation;
};

// "build/*" is shown as the folder it stands for.
XAXMLString displayedPattern(const std::string &pattern) {
    const std::string shown = pattern.ends_with("/*") ? pattern.substr(0, pattern.size() - 1) : pattern;
    return "<code>" + XAXMLString::text(shown) + "</code>";
}

// The items are already markup, so they are wrapped in list tags without being escaped again.
XAXMLString unorderedList(const std::vector<XAXMLString> &items) {
    std::vector<XAXMLString> listItems;
    for (const XAXMLString &item : items) {
        listItems.push_back("<li>" + item + "</li>");
    }
    return "<ul>" + XAXMLString::joined(listItems, " ") + "</ul>";
}

} // namespace

struct XARuleRecommendedVCSIgnores : XAProjectRule<XARuleRecommendedVCSIgnores> {
    static XAXMLString ruleName() { return XAXMLString("Recommended VCS ignores"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("Warns when files that are recommended to be ignored by the version control system are not "
                           "ignored, or when files that are recommended to stay under version control are ignored.");
    }
    static bool appliesToContext(XARuleContext &context) {
        // The rule applies only to projects whose version control system is Git. Ignore rules are
        // read through the project's repository object.
        return context.project() && context.project()->versionControlSystem() == XAVersionControlSystemGit;
    }
    static std::string applicationConditionDescription() { return "Applies to projects under Git version control."; }
    static std::vector<std::string> tags() { return {"Recommended", "VCS"}; }
    static std::vector<XAExternalLink> externalLinks() {
        return {XAExternalLink::linkWithTitle(
                    "Stack Overflow: Git ignore file for Xcode projects",
                    "https://stackoverflow.com/questions/49478/git-ignore-file-for-xcode-projects"),
                XAExternalLink::linkWithTitle("CocoaPods Guides: Using CocoaPods",
                                              "https://guides.cocoapods.org/using/using-cocoapods.html"),
                XAExternalLink::linkWithTitle(
                    "Carthage Documentation: Artifacts",
                    "https://github.com/Carthage/Carthage/blob/master/Documentation/Artifacts.md#cartfileresolved")};
    }
    static std::vector<XARuleOption> options() {
        // Defaults: workspace data, the Pods folder and Carthage checkouts should be tracked,
        // while Carthage/Build and AppCode user data should be ignored.
        return {option(kWorkspaceIgnored, false, "Whether the Xcode workspace data should be ignored", std::nullopt),
                option(kCocoaPodsIgnored, false, "Whether CocoaPods data should be ignored",
                       "i.e. The Pods folder. Warns only if CocoaPods is used."),
                option(kCarthageBuildIgnored, true, "Whether Carthage/Build should be ignored",
                       "Warns only if Carthage is used."),
                option(kCarthageCheckoutsIgnored, false, "Whether Carthage/Checkouts should be ignored",
                       "Warns only if Carthage is used."),
                option(kAppCodeUserDataIgnored, true, "Whether user-specific AppCode data should be ignored",
                       "i.e. Specific files under the .idea folder. Warns only if this folder exists.")};
    }

    static XADiagnostics applyWithContext(XARuleContext &context) {
        XADiagnostics diagnostics;
        const std::shared_ptr<XAVCSRepository> repository =
            context.project() ? context.project()->versionControlRepository() : nullptr;
        // Without a repository there are no ignore rules to check, so the rule yields no findings.
        if (!repository) {
            return diagnostics;
        }
        const std::string projectFolder = context.project()->projectDiskRootPath();
        for (const XAIgnoreGroup &group : ignoreGroups(*context.project())) {
            // A fixed expectation is used directly; otherwise the named option's current value
            // decides.
            const bool shouldBeIgnored = std::holds_alternative<bool>(group.expectation)
                                             ? std::get<bool>(group.expectation)
                                             : boolForOption(std::get<const char *>(group.expectation), context);
            std::vector<XAXMLString> wrong;
            for (const std::string &pattern : group.paths) {
                const std::string path = xa_stringByStandardizingPath(projectFolder + "/" + pattern);
                // A pattern is listed when its ignore state differs in either direction: an
                // expected-ignored path that is tracked, or an expected-tracked path that is
                // ignored.
                if (repository->pathIsIgnored(path) != shouldBeIgnored) {
                    wrong.push_back(displayedPattern(pattern));
                }
            }
            // All mismatching patterns of a group go into one finding. A group whose patterns all
            // match gives none.
            if (!wrong.empty()) {
                diagnostics.push_back(diagnosticForGroup(group, shouldBeIgnored, wrong));
            }
        }
        return diagnostics;
    }

    // Every option of this rule is a boolean with a default, a title and optional extra info.
    static XARuleOption option(const char *name, bool defaultValue, const char *title,
                               std::optional<std::string> info) {
        return XARuleOption::ruleOptionWithName(name, title, std::move(info), XAOptionValue(defaultValue),
                                                XAOptionValueTypeBool);
    }

    // The groups that concern this project, in the order they are reported.
    static std::vector<XAIgnoreGroup> ignoreGroups(const XAProject &project) {
        // The workspace data path is built from the .xcodeproj folder's last path component,
        // relative to the project folder.
        const std::string xcodeprojName = xa_lastPathComponent(project.xcodeprojPath());
        std::vector<XAIgnoreGroup> groups = {
            {"The Xcode workspace data",
             {xcodeprojName + "/project.xcworkspace/contents.xcworkspacedata"},
             kWorkspaceIgnored},
            {"The Xcode build folder", {"build/*", "DerivedData/*"}, true},
            {"Temporary files", {".DS_Store", "*.swp"}, true},
            {"Xcode private settings files", {"*.mode1v3", "*.mode2v3", "*.perspectivev3"}, true},
            {"Xcode moved-aside files", {"*.moved-aside"}, true},
        };
        std::error_code error;
        // symlink_status does not follow a link, so a symlinked .idea counts. With the error_code
        // overload, a failure other than "not found" gives a type other than not_found, so the
        // AppCode group is still added.
        if (std::filesystem::symlink_status(project.projectDiskRootPath() + "/.idea", error).type() !=
            std::filesystem::file_type::not_found) {
            groups.push_back({"User-specific AppCode data files",
                              {".idea/workspace.xml", ".idea/tasks.xml", ".idea/*.iws"},
                              kAppCodeUserDataIgnored});
        }
        // CocoaPods groups are added only when the project uses CocoaPods. The Podfile and
        // Podfile.lock must always stay tracked.
        if (project.usesCocoaPods()) {
            groups.push_back({"CocoaPods", {"Pods/*", "Pods/Manifest.lock"}, kCocoaPodsIgnored});
            groups.push_back({"CocoaPods podfile", {"Podfile"}, false});
            groups.push_back({"CocoaPods Podfile.lock", {"Podfile.lock"}, false});
        }
        // Carthage groups are added only when the project uses Carthage. Its Cartfile,
        // Cartfile.private and Cartfile.resolved must always stay tracked.
        if (project.usesCarthage()) {
            groups.push_back({"Carthage build folder", {"Carthage/Build/*"}, kCarthageBuildIgnored});
            groups.push_back({"Carthage checkouts folder", {"Carthage/Checkouts/*"}, kCarthageCheckoutsIgnored});
            groups.push_back({"Carthage cartfile", {"Cartfile"}, false});
            groups.push_back({"Carthage private cartfile", {"Cartfile.private"}, false});
            groups.push_back({"Carthage Cartfile.resolved", {"Cartfile.resolved"}, false});
        }
        return groups;
    }

    static XADiagnostic diagnosticForGroup(const XAIgnoreGroup &group, bool shouldBeIgnored,
                                           const std::vector<XAXMLString> &listedPatterns) {
        // The message's wording follows the expectation: "un-ignored paths" when the group should
        // be ignored, and "ignored paths" when it should not.
        const XAXMLString info =
            shouldBeIgnored ? "<strong>" + XAXMLString::text(group.name) +
                                  "</strong> should be ignored in the version control system." +
                                  " The un-ignored paths are: " + unorderedList(listedPatterns)
                            : "<strong>" + XAXMLString::text(group.name) +
                                  "</strong> should <strong>not</strong> be ignored in the version control system." +
                                  " The ignored paths are: " + unorderedList(listedPatterns);
        // The finding is attached to no file and uses the group name as its identifier.
        return diagnosticWithFile(std::nullopt, info, group.name, XADiagnosticImpactMaintainability,
                                  XADiagnosticSeverityConcern, XADiagnosticConfidenceHigh);
    }
};

TESSARY_REGISTER_RULE(XARuleRecommendedVCSIgnores)
