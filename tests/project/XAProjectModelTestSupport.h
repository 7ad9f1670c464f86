/*
 * Helpers for the project model tests. XAProgressRecorder and XAFakeXcodebuild hand out callbacks
 * that capture `this`, so each object must outlive every call of the callback it gave.
 * XAStagedDeveloperToolsScope sets DEVELOPER_DIR and PATH for its lifetime. XATestProjectBuilder
 * gathers objects in a dictionary until write() prints them as an OpenStep property list;
 * XAOneTargetProject fills a builder with a baseline project, and XAShowBuildSettingsOutput
 * formats what XAFakeXcodebuild answers.
 */
#pragma once

// Small projects made in a scratch folder, canned `xcodebuild -showBuildSettings` output, and a recorder of progress
// messages, for the tests of the project model.

#include "core/XALogTestSupport.h"
#include "core/XAPaths.h"
#include "core/XAPathsTestSupport.h"
#include "core/XAProgressMessage.h"
#include "core/XAPropertyList.h"
#include "core/XAValue.h"
#include "project/XABuildSettingsOutput.h"
#include "project/XADevEnvironment.h"
#include "project/XAProject.h"
#include "support/XATestPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A const object at namespace scope has internal linkage, so each file that includes this header
// gets its own copy.
const std::string kIOSAppXcodeproj = XATestFixturePath("projects/iOSApp/iOSApp.xcodeproj");
const std::string kMacAppXcodeproj = XATestFixturePath("projects/MacApp/MacApp.xcodeproj");

// Collects progress messages; safe for handlers called from several threads.
class XAProgressRecorder {
public:
    // The returned callback captures this, so the recorder must outlive every call. The lock lets
    // several threads append at once.
    XAProgressHandler handler() {
        return [this](const XAProgressMessage &message) {
            std::lock_guard lock(mutex_);
            messages_.push_back(message);
        };
    }
    // Returns a copy made under the lock, so callers read the messages without holding it; texts
    // filters that copy.
    std::vector<XAProgressMessage> messages() const {
        std::lock_guard lock(mutex_);
        return messages_;
    }
    // The texts of the messages of one kind, in the order sent.
    std::vector<std::string> texts(XAProgressMessageKind kind) const {
        std::vector<std::string> texts;
        for (const auto &message : messages()) {
            if (message.kind() == kind) {
                texts.push_back(message.message());
            }
        }
        return texts;
    }

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::vector<XAProgressMessage> messages_;
};

// Makes the staged developer-directory stand-in the developer tools while it lives, as the launcher does: DEVELOPER_DIR
// names it and its tools come first on PATH. The process settles its developer directory once; `usable()` is false
// when that happened before, for another folder.
class XAStagedDeveloperToolsScope {
public:
    // Members are set in declaration order, DEVELOPER_DIR first. PATH is read before path_ changes
    // it, and the new value puts kDeveloperDir/usr/bin in front of it.
    XAStagedDeveloperToolsScope()
        : developerDir_("DEVELOPER_DIR", kDeveloperDir), path_("PATH", kDeveloperDir + "/usr/bin:" + inheritedPath()) {}

    bool usable() const {
        // Only the staged path is standardized before the comparison. A different developer
        // directory settled earlier makes this false even while both variables are set.
        return XADevEnvironment::sharedEnvironment().devDirRootPath() == xa_stringByStandardizingPath(kDeveloperDir);
    }

private:
    static std::string inheritedPath() {
        const char *path = std::getenv("PATH");
        return path ? path : "/usr/bin:/bin";
    }

    // inline static gives one definition shared by every file that includes the header.
    inline static const std::string kDeveloperDir = XATestStagePath("Developer");
    XAScopedEnvironmentVariable developerDir_;
    XAScopedEnvironmentVariable path_;
};

// The text xcodebuild prints for `-showBuildSettings`, one block per target.
inline std::string XAShowBuildSettingsOutput(const std::vector<std::pair<std::string, XABuildSettings>> &targets) {
    // For example, a target App with the one setting A = 1 adds, after this preamble, the line
    // "Build settings for action clean and target App:", then "    A = 1", then a blank line.
    std::string output = "Command line invocation:\n    /usr/bin/xcodebuild -showBuildSettings\n\n";
    for (const auto &[target, settings] : targets) {
        output += "Build settings for action clean and target " + target + ":\n";
        for (const auto &[key, value] : settings) {
            output += "    " + key + " = " + value + "\n";
        }
        output += "\n";
    }
    return output;
}

// A stand-in for xcodebuild that answers `-showBuildSettings` from prepared settings per configuration and target,
// and records how it was called.
class XAFakeXcodebuild {
public:
    // configuration -> target -> settings
    std::map<std::string, std::vector<std::pair<std::string, XABuildSettings>>> settings;
    // Configurations for which xcodebuild fails.
    std::map<std::string, int> failingConfigurations;
    // A nonzero delay keeps each call running long enough for parallel calls to overlap, and
    // maximumConcurrency then shows that overlap.
    std::chrono::milliseconds delay{0};

    // settings, failingConfigurations and delay are read without the lock, so they must be set
    // before the runner is used from several threads. running_ counts the calls in progress; each
    // call's count on entry raises the maximum under the lock.
    XAXcodebuildRunner runner() {
        return [this](const std::optional<std::string> &directory, const std::vector<std::string> &arguments) {
            const int running = ++running_;
            {
                std::lock_guard lock(mutex_);
                calls_.push_back({directory, arguments});
                maximumConcurrency_ = std::max(maximumConcurrency_, running);
            }
            std::this_thread::sleep_for(delay);
            XATaskResults results;
            // An absent -configuration gives the empty name, which is then looked up like any
            // other.
            const std::string configuration = argumentAfter(arguments, "-configuration");
            // A failing configuration returns its exit status together with some output and an
            // error text. A configuration with no prepared settings returns empty output.
            if (auto failing = failingConfigurations.find(configuration); failing != failingConfigurations.end()) {
                results.exitStatus = failing->second;
                results.standardOutput = "partial output";
                results.standardError = "xcodebuild: error: broken";
            } else {
                auto found = settings.find(configuration);
                results.standardOutput = found == settings.end() ? "" : XAShowBuildSettingsOutput(found->second);
                results.standardError = "";
            }
            --running_;
            return results;
        };
    }

    // One entry per runner call, in the order the calls took the lock.
    struct Call {
        std::optional<std::string> directory;
        std::vector<std::string> arguments;
    };
    std::vector<Call> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    int maximumConcurrency() const {
        std::lock_guard lock(mutex_);
        return maximumConcurrency_;
    }

    // The bound index + 1 < size keeps the value read inside the array, and the first match wins.
    // {"-configuration", "Debug"} gives Debug; a trailing -configuration gives the empty string.
    static std::string argumentAfter(const std::vector<std::string> &arguments, const std::string &option) {
        for (std::size_t index = 0; index + 1 < arguments.size(); ++index) {
            if (arguments[index] == option) {
                return arguments[index + 1];
            }
        }
        return "";
    }

private:
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    // Atomic so that calls can count themselves before taking the lock; maximumConcurrency_ is
    // guarded by mutex_.
    std::atomic<int> running_{0};
    int maximumConcurrency_ = 0;
};

// Builds a project file object by object and writes it as `<name>.xcodeproj/project.pbxproj` into a folder.
class XATestProjectBuilder {
public:
    // Public so that tests can replace objects after the helpers made them, as the resource tests
    // do with T_APP.
    XADictionary objects;

    static XAValue list(const std::vector<std::string> &ids) {
        XAValue::Array array;
        for (const auto &id : ids) {
            array.emplace_back(id);
        }
        return XAValue(std::move(array));
    }

    // set replaces any object already stored under the id. Returning the id lets one call nest
    // inside the id list of another.
    std::string add(const std::string &id, XADictionary object) {
        objects.set(id, XAValue(std::move(object)));
        return id;
    }
    // The default source tree <group> makes the path relative to the group that lists the
    // reference.
    std::string fileReference(const std::string &id, const std::string &path, const std::string &type,
                              const std::string &sourceTree = "<group>") {
        return add(
            id, {{"isa", "PBXFileReference"}, {"lastKnownFileType", type}, {"path", path}, {"sourceTree", sourceTree}});
    }
    std::string group(const std::string &id, const std::vector<std::string> &children,
                      const std::optional<std::string> &path = std::nullopt) {
        XADictionary object{{"isa", "PBXGroup"}, {"children", list(children)}, {"sourceTree", "<group>"}};
        if (path) {
            object.set("path", *path);
        }
        return add(id, std::move(object));
    }
    std::string buildFile(const std::string &id, const std::string &fileRef) {
        return add(id, {{"isa", "PBXBuildFile"}, {"fileRef", fileRef}});
    }
    std::string phase(const std::string &id, const std::string &isa, const std::vector<std::string> &files) {
        return add(id, {{"isa", isa}, {"files", list(files)}});
    }
    std::string configuration(const std::string &id, const std::string &name, XADictionary settings = {}) {
        return add(id,
                   {{"isa", "XCBuildConfiguration"}, {"name", name}, {"buildSettings", XAValue(std::move(settings))}});
    }
    std::string configurationList(const std::string &id, const std::vector<std::string> &configurations,
                                  const std::string &defaultName = "Release") {
        return add(id, {{"isa", "XCConfigurationList"},
                        {"buildConfigurations", list(configurations)},
                        {"defaultConfigurationName", defaultName}});
    }
    std::string target(const std::string &id, const std::string &name, const std::string &productType,
                       const std::vector<std::string> &phases, const std::string &configurationListID) {
        return add(id, {{"isa", "PBXNativeTarget"},
                        {"name", name},
                        {"productName", name},
                        {"productType", productType},
                        {"buildPhases", list(phases)},
                        {"buildConfigurationList", configurationListID}});
    }
    // The project object; `extra` adds or replaces keys.
    std::string project(const std::string &mainGroup, const std::vector<std::string> &targets,
                        const std::string &configurationListID, XADictionary extra = {}) {
        // The project is stored under rootID, which write() names as the root object, so this must
        // be called before write(). The extra keys are applied after the fixed ones.
        XADictionary object{{"isa", "PBXProject"},
                            {"mainGroup", mainGroup},
                            {"targets", list(targets)},
                            {"buildConfigurationList", configurationListID},
                            {"compatibilityVersion", "Xcode 3.2"},
                            {"developmentRegion", "en"},
                            {"knownRegions", list({"en", "Base"})}};
        for (const auto &[key, value] : extra) {
            object.set(key, value);
        }
        return add(rootID, std::move(object));
    }

    // Writes the project file; returns the `.xcodeproj` path.
    std::string write(const XAScratchFolder &folder, const std::string &name, const std::string &objectVersion = "46") {
        XAValue file(XADictionary{{"archiveVersion", "1"},
                                  {"classes", XAValue(XADictionary{})},
                                  {"objectVersion", objectVersion},
                                  {"objects", XAValue(objects)},
                                  {"rootObject", rootID}});
        XAError error;
        // If serializing fails, the expectation is reported and the file holds only the header
        // line.
        auto text = XAOpenStepPropertyListData(file, &error);
        EXPECT_TRUE(text) << error.message;
        folder.write(name + ".xcodeproj/project.pbxproj", "// !$*UTF8*$!\n" + text.value_or(""));
        return folder / (name + ".xcodeproj");
    }

    const std::string rootID = "ROOT";
};

// A project with one target "App" (sources main.m, resources as given) and the configurations Debug and Release.
inline XATestProjectBuilder XAOneTargetProject(const std::vector<std::string> &resourceFileRefs = {},
                                               const std::vector<std::string> &extraGroupChildren = {}) {
    // Makes only build files for the resource identifiers; the caller adds file references under
    // those ids, as loadProject does. The build files are named B_RES0, B_RES1 and so on in the
    // given order, and both configuration lists name Release as their default.
    XATestProjectBuilder builder;
    builder.fileReference("F_MAIN", "main.m", "sourcecode.c.objc");
    std::vector<std::string> children = {"F_MAIN"};
    children.insert(children.end(), extraGroupChildren.begin(), extraGroupChildren.end());
    builder.group("G_MAIN", children);
    std::vector<std::string> resourceBuildFiles;
    for (std::size_t index = 0; index < resourceFileRefs.size(); ++index) {
        resourceBuildFiles.push_back(builder.buildFile("B_RES" + std::to_string(index), resourceFileRefs[index]));
    }
    builder.buildFile("B_MAIN", "F_MAIN");
    builder.phase("P_SRC", "PBXSourcesBuildPhase", {"B_MAIN"});
    builder.phase("P_RES", "PBXResourcesBuildPhase", resourceBuildFiles);
    builder.configurationList("L_APP",
                              {builder.configuration("C_APP_D", "Debug"), builder.configuration("C_APP_R", "Release")});
    builder.target("T_APP", "App", "com.apple.product-type.application", {"P_SRC", "P_RES"}, "L_APP");
    builder.configurationList("L_PROJ",
                              {builder.configuration("C_D", "Debug"), builder.configuration("C_R", "Release")});
    builder.project("G_MAIN", {"T_APP"}, "L_PROJ");
    return builder;
}
