#pragma once

// The header maps that a build log's compiler lines name but that no build wrote, written by the checker with the
// contents Xcode gives them, so that a project's own headers resolve as they do in Xcode: `#import "Header.h"` from
// any folder, and a framework's or library's own public and private headers as <ProductName/Header.h>, from its own
// sources and from every other target of the project.
//
// Which map a line names is told by its file name (Xcode names them after the target's PRODUCT_NAME, in the target's
// "<TARGET_NAME>.build" folder):
//
//   <Product>-own-target-headers.hmap  each header of the target's Headers phases by file name and also as
//                                      <ProductName>/<Header>.h (project headers too: a framework's own sources
//                                      import them so)
//   <Product>-all-target-headers.hmap  every target's headers by file name, and their public and private headers
//                                      also as <ProductName>/<Header>.h
//   <Product>-project-headers.hmap     every header file of the project by file name (of several of one name, the
//                                      one nearest to the target's sources)
//   <Product>-generated-files.hmap     nothing to stand in for: a build that writes no files generates none
//   <Product>.hmap                     the single map of older builds: the own-target and project-header entries
//
// A framework that defines a module and that the build did not build (a target built before it that does not depend
// on it: Xcode lays out every framework's headers for the whole build, the stand-in build only those of the targets
// it builds) has no product whose Headers folder the framework include could reach: the all-target maps then send both
// names of its public and private headers to the source files, as for a framework built with another SDK. Where a
// framework of the same product name is built with the target's SDK (one framework target per platform), its entries
// stay: the framework include reaches the built framework, inside its module.
//
// The target of a map is the target named by its folder ("App.build"), else the one whose product name begins the
// map's name, else the target the stand-ins were made for. Maps are written into the caches folder (one folder per
// project, one file per logged map) on first request and then handed out again; every new set of stand-ins (one per
// build) writes them afresh, so that they follow the project's headers. Values are absolute paths, also for a project
// opened through a relative path.
//
// Made from the project on one thread; afterwards standInForHeaderMap may be called from any thread.

#include "core/XAHeaderMap.h"
#include "project/XAProjectHeaderChoice.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class XAProject;

class XAHeaderMapStandIns {
public:
    // Reads the headers of every target and their product names in the build configuration (the resolved
    // PRODUCT_NAME, else the target's name). `defaultTargetName` names the target of maps that name none.
    // `builtTargetNames` names the targets of the project that the build built (those of its log); without it every
    // framework counts as built.
    XAHeaderMapStandIns(const XAProject &project, const std::string &buildConfigurationName,
                        std::optional<std::string> defaultTargetName,
                        std::optional<std::set<std::string>> builtTargetNames = std::nullopt);
    XAHeaderMapStandIns(const XAHeaderMapStandIns &) = delete;
    XAHeaderMapStandIns &operator=(const XAHeaderMapStandIns &) = delete;

    // The entries of the map the (absolute) logged path names; no value for a map of generated files.
    std::optional<XAHeaderMapEntries> entriesForHeaderMap(const std::string &loggedPath) const;
    // The path of the written stand-in for the logged map; no value when there is nothing to stand in for or the file
    // cannot be written (logged as an error).
    std::optional<std::string> standInForHeaderMap(const std::string &loggedPath);

    // Where the stand-ins of a project go: "HeaderMaps/<project name>-<digest of its folder>" in the caches folder.
    static std::string folderForProject(const XAProject &project);

private:
    struct TargetHeaders {
        std::string productName;
        std::string sdk; // the resolved SDKROOT
        XAHeaderMapEntries ownEntries;
        std::vector<std::string> sourceFolders; // where the target's source files lie
    };

    const TargetHeaders *targetOfHeaderMap(const std::string &loggedPath, const std::string &productPrefix) const;

    std::map<std::string, TargetHeaders> targets_; // by target name
    std::optional<std::string> defaultTargetName_;
    XAHeaderMapEntries allTargetEntries_;
    // The <ProductName/Header.h> entries of each framework that defines a module, with the SDK it is built with: only
    // the all-target maps of targets built with another SDK have them, and every all-target map when the build did not
    // build the framework.
    struct ModuleFrameworkEntries {
        std::string sdk;
        bool built = true;
        XAHeaderMapEntries entries;          // both names of each public and private header, to the source file
        XAHeaderMapEntries frameworkEntries; // the file name of each, to its framework include
    };
    std::vector<ModuleFrameworkEntries> moduleFrameworkEntries_;
    std::vector<XAProjectHeader> projectHeaders_; // every header of the project, in its order
    std::string folder_;

    std::mutex mutex_;
    std::map<std::string, std::optional<std::string>> written_; // logged path -> stand-in
};
