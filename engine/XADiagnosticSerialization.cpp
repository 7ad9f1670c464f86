/*
 * Turns diagnostics into JSON or XML property list text. serializableFormat makes one dictionary
 * per diagnostic, with trimmed plain texts, an "html" copy of the markup and an "extent" holding
 * start and end positions in bytes and UTF-16 units. dictionaryRepresentationsOfDiagnostics
 * collects these into an array, which rootObjectForOperation places under "diagnostics" next to
 * facts about the run's project, target, build configuration, icon and version control. Before
 * writing, texts the format cannot hold are rewritten: JSON gets the record-text escape, property
 * lists get data values. serializedRepresentationForDiagnostics picks the writer by format name,
 * ignoring case.
 */
#include "engine/XADiagnosticSerialization.h"

#include "codemodel/XABuild.h"
#include "core/XAAppVersion.h"
#include "core/XACollections.h"
#include "core/XAImage.h"
#include "core/XAJSON.h"
#include "core/XAPropertyList.h"
#include "core/XAString.h"
#include "core/XAXMLText.h"
#include "engine/XACheckingOperation.h"
#include "project/XAProject.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectTarget.h"

#include <chrono>
#include <cmath>

namespace {

// Side length of the square the project icon is resized to before it is encoded as PNG.
constexpr double kProjectIconSize = 120;

// A missing text becomes the null value, not an empty string.
XAValue textOrNull(const std::optional<std::string> &text) { return text ? XAValue(*text) : XAValue(); }

// Trimmed plain text of the markup, or null when there is no markup.
XAValue trimmedPlainText(const std::optional<XAXMLString> &markup) {
    return markup ? XAValue(xa_trimmed(markup->plainString())) : XAValue();
}

// The markup as HTML, untrimmed, or null when there is none.
XAValue htmlText(const std::optional<XAXMLString> &markup) {
    return markup ? XAValue(markup->htmlString()) : XAValue();
}

// Merges two positions into one dictionary. Line, byte column and byte offset come from `bytes`;
// only column and offset come from `utf16`, whose line is not written. A missing position adds the
// fields of a default-constructed XADiagnosticPosition, so all five keys are always present.
XAValue positionObject(const std::optional<XADiagnosticPosition> &bytes,
                       const std::optional<XADiagnosticPosition> &utf16) {
    auto number = [](std::uint64_t value) { return XAValue(static_cast<std::int64_t>(value)); };
    const XADiagnosticPosition none;
    const XADiagnosticPosition &inBytes = bytes ? *bytes : none;
    const XADiagnosticPosition &inUTF16 = utf16 ? *utf16 : none;
    return XAValue(XADictionary{{"line", number(inBytes.line)},
                                {"byteColumn", number(inBytes.column)},
                                {"byteOffset", number(inBytes.offset)},
                                {"utf16Column", number(inUTF16.column)},
                                {"utf16Offset", number(inUTF16.offset)}});
}

// Empty when the operation lacks a project, target or build configuration, or when the icon found
// has no representations.
std::string projectIconBase64PNG(const XACheckingOperation &operation) {
    if (!operation.project() || !operation.projectTarget() || !operation.projectBuildConfig()) {
        return "";
    }
    const XAImage icon = operation.project()->representativeIconForTarget(
        *operation.projectTarget(), operation.projectBuildConfig()->name(), XAImage());
    if (icon.representations().empty()) {
        return "";
    }
    return xa_base64PNGString(xa_imageResizedToSize(icon, {kProjectIconSize, kProjectIconSize}));
}

// Empty when there is no build, no Info.plist dictionary, no CFBundleVersion key, or a value that
// is not a string.
std::string targetBundleVersion(const XACheckingOperation &operation) {
    if (!operation.build() || !operation.build()->infoPlistDictionary()) {
        return "";
    }
    const XAValue *version = operation.build()->infoPlistDictionary()->get("CFBundleVersion");
    return version && version->string() ? *version->string() : "";
}

// Every error made here has code 0, so only the message tells them apart.
XAError serializationError(const std::string &message) { return XAError(message, 0); }

// JSON and property lists hold UTF-8 text only. A text with bytes that are no part of UTF-8 (a file name on Linux may
// have any) or with NUL, the texts the record-text escape changes, becomes what `replacement` makes of its bytes and
// their escape, so that the output gives back the exact name, where U+FFFD would name no file. So does a text that
// `isCarried` finds the format cannot give back as it is.
template <typename Carried, typename Replacement>
void replaceTextsOfBytes(XAValue &value, const Carried &isCarried, const Replacement &replacement) {
    if (const std::string *text = value.string()) {
        // A text is replaced when XAUTF8RecordText changes it or when `isCarried` rejects it. The
        // replacement receives both the original bytes and the escaped form.
        if (std::string escaped = XAUTF8RecordText(*text); escaped != *text || !isCarried(*text)) {
            value = replacement(*text, std::move(escaped));
        }
    } else if (XAValue::Array *elements = value.mutableArray()) {
        for (XAValue &element : *elements) {
            replaceTextsOfBytes(element, isCarried, replacement);
        }
    } else if (XADictionary *dictionary = value.mutableDictionary()) {
        // Only dictionary values are rewritten. Each value is fetched mutably by its key, and the
        // keys stay as they are.
        for (std::size_t index = 0; index < dictionary->size(); ++index) {
            replaceTextsOfBytes(*dictionary->getMutable(dictionary->entries()[index].first), isCarried, replacement);
        }
    }
}

// JSON writes such a text in the record-text escape that the build log's readers and the SDK completion's records use:
// each such byte as a NUL and two hexadecimal digits. JSON's own escapes carry every other character.
void escapeBytesOfTexts(XAValue &value) {
    // Every text counts as carried, so only texts that the escape changes are replaced, each by
    // its escaped form.
    replaceTextsOfBytes(
        value, [](const std::string &) { return true; },
        [](const std::string &, std::string escaped) { return XAValue(std::move(escaped)); });
}

// XML 1.0 holds no NUL, not even as a character reference, so the escape cannot stand in an XML property list; the
// format's own kind for bytes can, and gives them back with no escape to undo. The same goes for the other controls
// XML forbids (ESC and BEL of a terminal escape in a file name), which XML readers refuse.
void writeBytesOfTextsAsData(XAValue &value) {
    // A text is replaced when the escape changes it or when it is not XML character data. The
    // replacement is a data value holding the original bytes, and the escaped form is dropped.
    replaceTextsOfBytes(value, xa_isXMLCharacterData, [](const std::string &bytes, std::string) {
        return XAValue(XAData(bytes.begin(), bytes.end()));
    });
}

} // namespace

// Display names. The other methods match them without regard to case.
std::vector<std::string> XADiagnosticSerialization::supportedSerializationFormats() {
    return {"JSON", "Property List"};
}

// Any other name gives nullopt.
std::optional<std::string> XADiagnosticSerialization::fileExtensionForSerializationFormat(const std::string &format) {
    const std::string lowercased = xa_lowercased(format);
    if (lowercased == "json") {
        return "json";
    }
    if (lowercased == "property list") {
        return "plist";
    }
    return std::nullopt;
}

std::optional<std::string> XADiagnosticSerialization::serializedRepresentationForDiagnostics(
    const XADiagnostics &diagnostics, const std::string &format, const XACheckingOperation *operation, XAError *error) {
    const std::string lowercased = xa_lowercased(format);
    if (lowercased == "json") {
        return jsonRepresentationForDiagnostics(diagnostics, operation, error);
    }
    if (lowercased == "property list") {
        return plistRepresentationForDiagnostics(diagnostics, operation, error);
    }
    // `error` is set only when the caller passes one. An unknown format is the only failure
    // reported here; the writers report their own.
    if (error) {
        *error = serializationError("Unknown serialization format: '" + format + "'");
    }
    return std::nullopt;
}

// The error parameter is unused: this path reports no failure and returns whatever XAJSONString
// produces.
std::optional<std::string>
XADiagnosticSerialization::jsonRepresentationForDiagnostics(const XADiagnostics &diagnostics,
                                                            const XACheckingOperation *operation, XAError *) {
    XAValue root(rootObjectForOperation(operation, dictionaryRepresentationsOfDiagnostics(diagnostics)));
    // The escape runs on the finished tree, so root texts such as project paths and names are
    // covered as well as diagnostic texts.
    escapeBytesOfTexts(root);
    return XAJSONString(root, true);
}

std::optional<std::string>
XADiagnosticSerialization::plistRepresentationForDiagnostics(const XADiagnostics &diagnostics,
                                                             const XACheckingOperation *operation, XAError *error) {
    // Unlike the JSON path, the root goes through xa_withoutNilValues before it is written.
    const XADictionary root =
        xa_withoutNilValues(rootObjectForOperation(operation, dictionaryRepresentationsOfDiagnostics(diagnostics)));
    XAValue value(root);
    writeBytesOfTextsAsData(value);
    XAError serializerError;
    std::optional<std::string> data = XAXMLPropertyListData(value, &serializerError);
    // Empty output also counts as failure. The serializer's own error is passed on when it has a
    // message; otherwise a generic message is used.
    if (!data || data->empty()) {
        if (error) {
            *error = serializerError.message.empty()
                         ? serializationError("Error serializing diagnostics into a plist: data is nil")
                         : serializerError;
        }
        return std::nullopt;
    }
    return data;
}

// Top-level texts are plain and trimmed, while "html" keeps the markup. ruleShortName is trimmed
// at the top but not in "html". A missing impact becomes an empty string rather than null.
// Severity and confidence are each written twice, as an integer and as an optional description.
XADictionary XADiagnosticSerialization::serializableFormat(const XADiagnostic &diagnostic) {
    const XADictionary html{{"ruleShortName", XAValue(diagnostic.ruleShortName())},
                            {"ruleName", htmlText(diagnostic.ruleName())},
                            {"ruleDescription", htmlText(diagnostic.ruleDescription())},
                            {"ruleWarning", htmlText(diagnostic.ruleWarning())},
                            {"info", htmlText(diagnostic.instanceInfo())}};
    const XADictionary extent{
        {"start", positionObject(diagnostic.startPositionBytes(), diagnostic.startPositionUTF16Units())},
        {"end", positionObject(diagnostic.endPositionBytes(), diagnostic.endPositionUTF16Units())}};
    return XADictionary{
        {"ruleShortName", XAValue(xa_trimmed(diagnostic.ruleShortName()))},
        {"ruleName", trimmedPlainText(diagnostic.ruleName())},
        {"ruleDescription", trimmedPlainText(diagnostic.ruleDescription())},
        {"ruleWarning", trimmedPlainText(diagnostic.ruleWarning())},
        {"info", trimmedPlainText(diagnostic.instanceInfo())},
        {"html", XAValue(html)},
        {"identifier", textOrNull(diagnostic.instanceIdentifier())},
        {"file", textOrNull(diagnostic.filePath())},
        {"context", textOrNull(diagnostic.positionContext())},
        {"extent", XAValue(extent)},
        {"fileSnippet",
         diagnostic.fileSnippet() ? XAValue(diagnostic.fileSnippet()->fullMarkedSubstring()) : XAValue()},
        {"impact", XAValue(diagnostic.impactString().value_or(""))},
        {"severityDescription", textOrNull(diagnostic.severityString())},
        {"severity", XAValue(static_cast<std::int64_t>(diagnostic.severity()))},
        {"confidenceDescription", textOrNull(diagnostic.confidenceString())},
        {"confidence", XAValue(static_cast<std::int64_t>(diagnostic.confidence()))},
    };
}

// The output keeps the input's order, one dictionary per diagnostic.
XAValue::Array XADiagnosticSerialization::dictionaryRepresentationsOfDiagnostics(const XADiagnostics &diagnostics) {
    XAValue::Array representations;
    representations.reserve(diagnostics.size());
    for (const XADiagnostic &diagnostic : diagnostics) {
        representations.emplace_back(serializableFormat(diagnostic));
    }
    return representations;
}

// The time stamp is seconds since the epoch, rounded down but kept as a double: 1234.9 seconds
// becomes 1234. Each key is always set, and an empty string stands in when the operation or any
// part of it is missing, so a null operation still gives the full set of keys.
XADictionary XADiagnosticSerialization::rootObjectForOperation(const XACheckingOperation *operation) {
    const auto now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    XADictionary root{{"tessaryVersion", XAValue(xa_version())}, {"timeStamp", XAValue(std::floor(now))}};
    const XAProject *project = operation ? operation->project().get() : nullptr;
    // There is no repository without a project, so both version-control fields fall back to empty.
    const std::shared_ptr<XAVCSRepository> repository = project ? project->versionControlRepository() : nullptr;
    root.set("projectPath", XAValue(project ? project->xcodeprojPath() : ""));
    root.set("projectName", XAValue(project ? project->projectName() : ""));
    root.set("targetName", XAValue(operation && operation->projectTarget() ? operation->projectTarget()->name() : ""));
    root.set("targetBundleVersion", XAValue(operation ? targetBundleVersion(*operation) : ""));
    root.set("buildConfigurationName",
             XAValue(operation && operation->projectBuildConfig() ? operation->projectBuildConfig()->name() : ""));
    root.set("projectIconBase64PNG", XAValue(operation ? projectIconBase64PNG(*operation) : ""));
    root.set("versionControlSystemName", XAValue(repository ? repository->versionControlSystemName() : ""));
    // A repository without a current revision also gives an empty string.
    root.set("versionControlRevision", XAValue(repository ? repository->currentRevision().value_or("") : ""));
    return root;
}

// A missing array becomes an empty one, so "diagnostics" is always present.
XADictionary
XADiagnosticSerialization::rootObjectForOperation(const XACheckingOperation *operation,
                                                  std::optional<XAValue::Array> diagnosticRepresentations) {
    XADictionary root = rootObjectForOperation(operation);
    root.set("diagnostics", XAValue(diagnosticRepresentations.value_or(XAValue::Array{})));
    return root;
}
