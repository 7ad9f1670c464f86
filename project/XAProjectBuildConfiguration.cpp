/*
 * Reads one build configuration's name, build settings and base configuration file from its own
 * pbxproj object, and guesses from the name whether it is a release configuration. Each accessor
 * tolerates a missing object or key: it falls back to an empty string, an empty dictionary or
 * null.
 */
#include "project/XAProjectBuildConfiguration.h"

#include "core/XAString.h"

#include "project/XAProjectFile.h"

XAProjectBuildConfiguration::XAProjectBuildConfiguration(std::string objectID,
                                                         std::shared_ptr<const XAProjectData> projectData)
    : XAPbxprojElement(std::move(objectID), std::move(projectData)) {}

std::string XAProjectBuildConfiguration::name() const {
    const XAValue *own = pbx_ownObject();
    const std::string *name = own ? own->stringForKey("name") : nullptr;
    return name ? *name : std::string();
}

const XADictionary &XAProjectBuildConfiguration::buildSettings() const {
    // A function-local static gives the method a dictionary it can return by reference when there
    // are no settings.
    static const XADictionary empty;
    const XAValue *own = pbx_ownObject();
    const XAValue *settings = own ? own->get("buildSettings") : nullptr;
    const XADictionary *dictionary = settings ? settings->dictionary() : nullptr;
    return dictionary ? *dictionary : empty;
}

std::shared_ptr<XAProjectFile> XAProjectBuildConfiguration::configFile() const {
    const XAValue *own = pbx_ownObject();
    const std::string *reference = own ? own->stringForKey("baseConfigurationReference") : nullptr;
    auto data = projectData();
    if (!reference || !data) {
        return nullptr;
    }
    // The base configuration is looked up only among the shared file reference objects; an ID that
    // is not there yields null.
    auto found = data->fileReferenceObjects.find(*reference);
    return found == data->fileReferenceObjects.end() ? nullptr : found->second;
}

bool XAProjectBuildConfiguration::isReleaseConfiguration() const {
    const std::string lowered = xa_asciiLowercased(name());
    auto contains = [&lowered](const char *word) { return lowered.find(word) != std::string::npos; };
    // Debug and test words win over release words. For example, "ReleaseTests" contains "test" and
    // gives false, "AppStore" contains "store" and gives true, and a name matching no word, such
    // as "Staging", gives false.
    if (contains("debug") || contains("test")) {
        return false;
    }
    return contains("release") || contains("production") || contains("store");
}
