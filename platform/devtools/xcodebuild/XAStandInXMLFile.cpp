/*
 * Reads a file with XAContentsOfFile, parses it with pugixml and rejects documents that nest too
 * deeply; returns an empty string on success, else the first failure's reason.
 */
#include "platform/devtools/xcodebuild/XAStandInXMLFile.h"

#include "project/XAXMLNesting.h"

std::string XALoadStandInXMLFile(pugi::xml_document &document, const std::string &path, const XAFileKind &kind) {
    XAError error;
    const std::optional<std::string> text = XAContentsOfFile(path, &error, kind);
    if (!text) {
        return error.message;
    }
    const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
    if (!parsed) {
        return parsed.description();
    }
    return XAXMLNestsTooDeep(document) ? XAXMLTooDeepReason() : std::string();
}
