#pragma once

#include "core/XAValue.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class XAProjectFile;

// A file inside a folder synchronized with the file system or inside a localized folder reference, with its path
// relative to that folder.
struct XASynchronizedFolderFile {
    std::string relativePath;
    std::shared_ptr<XAProjectFile> file;
};

// The shared record behind every handle of one loaded project: the parsed project file and the
// file-reference maps built from it. Never changed after the load that made it.
struct XAProjectData {
    // Path of the `.xcodeproj` bundle as the user gave it.
    std::string xcodeprojPath;
    // The whole parsed `project.pbxproj`.
    std::shared_ptr<const XAValue> projectDict;
    // Object identifier to file, for every file reference reachable from the main or products group.
    std::map<std::string, std::shared_ptr<XAProjectFile>> fileReferenceObjects;
    // Standardised disk path to file, over the same files.
    std::map<std::string, std::shared_ptr<XAProjectFile>> fileReferenceObjectsByStandardizedPath;
    // Identifier of each folder synchronized with the file system ("PBXFileSystemSynchronizedRootGroup") reachable
    // from the main group to the files found in it on disk, in path order. These files are also in the two maps
    // above, under the identifier "<folder identifier>/<relative path>".
    std::map<std::string, std::vector<XASynchronizedFolderFile>> synchronizedFolderFiles;
    // Identifier of each folder reference named "<language>.lproj" (a file reference of type "folder") to the files
    // found in it on disk, in path order. A Copy Bundle Resources phase copies such a folder whole, so these are
    // localized resources of the targets that copy it. They are also in the two maps above, under the identifier
    // "<folder reference identifier>/<relative path>".
    std::map<std::string, std::vector<XASynchronizedFolderFile>> localizedFolderReferenceFiles;
    // Identifier of each version group ("XCVersionGroup": the versions of a Core Data model, "Model.xcdatamodeld")
    // reachable from the main group to its disk path. A version group is no file of the project: its versions are
    // what Xcode lists, the group is what a Sources phase names.
    std::map<std::string, std::string> versionGroupPaths;
};

// Looks up a dotted key path ("attributes.ORGANIZATIONNAME") step by step; a missing step gives null.
const XAValue *xa_objectWithPath(const XAValue &dictionary, std::string_view keyPath);
