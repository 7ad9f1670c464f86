/*
 * Lists a target's headers, each with its visibility. The files of every headers build phase come
 * first, in phase order, with visibility read from each build file's settings. The header files of
 * the target's synchronized folders follow, with visibility taken from their synchronized
 * attributes. Entries from the two sources are appended as found, without merging duplicates.
 */
#include "project/XATargetHeaders.h"

#include "project/XAPhaseBuildFiles.h"
#include "project/XAProjectBuildPhase.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"

namespace {

XAHeaderVisibility visibilityOfSettings(const XAValue *settings) {
    const XAValue *attributes = settings ? settings->get("ATTRIBUTES") : nullptr;
    const XAValue::Array *list = attributes ? attributes->array() : nullptr;
    // Project is the result when the settings, their ATTRIBUTES or its array are missing. Public
    // outranks Private whatever the order, so ["Private", "Public"] and ["Public", "Private"] both
    // give Public.
    XAHeaderVisibility visibility = XAHeaderVisibility::Project;
    for (std::size_t index = 0; list && index < list->size(); ++index) {
        // Entries that are not strings are skipped.
        const std::string *attribute = (*list)[index].string();
        if (attribute && *attribute == "Public") {
            visibility = XAHeaderVisibility::Public;
        } else if (attribute && *attribute == "Private" && visibility != XAHeaderVisibility::Public) {
            visibility = XAHeaderVisibility::Private;
        }
    }
    return visibility;
}

} // namespace

bool XAIsHeadersBuildPhase(const XAProjectBuildPhase &phase) {
    // A phase is a headers phase only by its isa string; a phase without one is not.
    const std::string *isa = phase.pbx_isa();
    return isa && *isa == "PBXHeadersBuildPhase";
}

std::vector<XATargetHeader> XAHeadersOfBuildPhase(const XAProjectBuildPhase &phase) {
    std::vector<XATargetHeader> headers;
    for (const XAPhaseBuildFile &buildFile : XAPhaseBuildFiles(phase)) {
        // Every build file of the phase is listed, with no check of its file type here.
        headers.push_back({buildFile.file, visibilityOfSettings(buildFile.settings)});
    }
    return headers;
}

std::vector<XATargetHeader> XASynchronizedFolderHeaders(const XAProjectTarget &target) {
    std::vector<XATargetHeader> headers;
    for (const auto &file : target.synchronizedFolderFiles()) {
        if (!file->isHeaderFile()) {
            continue;
        }
        const XASynchronizedFileAttributes &attributes = target.synchronizedFileAttributes(*file);
        // A file marked both public and private counts as public, as it does in the phase
        // settings.
        headers.push_back({file, attributes.publicHeader    ? XAHeaderVisibility::Public
                                 : attributes.privateHeader ? XAHeaderVisibility::Private
                                                            : XAHeaderVisibility::Project});
    }
    return headers;
}

std::vector<XATargetHeader> XATargetHeaders(const XAProjectTarget &target) {
    std::vector<XATargetHeader> headers;
    for (const auto &phase : target.buildPhases()) {
        if (XAIsHeadersBuildPhase(*phase)) {
            std::vector<XATargetHeader> ofPhase = XAHeadersOfBuildPhase(*phase);
            headers.insert(headers.end(), ofPhase.begin(), ofPhase.end());
        }
    }
    // Synchronized-folder headers come after all phase headers.
    std::vector<XATargetHeader> synchronized = XASynchronizedFolderHeaders(target);
    headers.insert(headers.end(), synchronized.begin(), synchronized.end());
    return headers;
}
