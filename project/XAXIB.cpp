/*
 * Reads an Interface Builder file (XIB or storyboard) once, at construction, and caches what rules
 * ask of it. The constructor refuses unsuitable file kinds, reads the bytes, and builds a pugixml
 * document through xmlDocument, which applies a strict UTF-8 check, parses and refuses deep
 * nesting. cacheXIBStructureFromDocument then sets format and type and, unless the file is an old
 * archive, the Auto Layout flag, File's Owner, resource and class references, connections split
 * into actions and outlets, and object and view records. The root pass and the recursive pass over
 * objects take their view records from one XAXIBViewCache. XPath queries that fail count as
 * matching nothing.
 */
#include "project/XAXIB.h"

#include "core/XAFileKind.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "core/XAXMLText.h"
#include "project/XAXIBXMLNode.h"
#include "project/XAXMLNesting.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <set>
#include <sstream>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace {

// "YES" in any letter case.
bool isYes(const std::optional<std::string> &value) {
    // Uppercases each character of the value and compares it with "YES", lengths included: "yes"
    // and "Yes" pass; "YESS", "" and no value fail.
    constexpr std::string_view yes = "YES";
    return value && std::equal(value->begin(), value->end(), yes.begin(), yes.end(),
                               [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

// The root element of the document that `node` belongs to; a null node for no document.
pugi::xml_node rootElement(const pugi::xml_node &node) {
    // Skips declarations, comments and text before the root; a null node has no children and so
    // yields a null node.
    for (const pugi::xml_node &child : node.root().children()) {
        if (child.type() == pugi::node_element) {
            return child;
        }
    }
    return {};
}

std::vector<pugi::xml_node> elementsForXPath(const pugi::xml_node &node, std::string_view query) {
    return xa_elementsForXPath(node, std::string(query).c_str()).value_or(std::vector<pugi::xml_node>{});
}

pugi::xml_node firstElementForXPath(const pugi::xml_node &node, std::string_view query) {
    const std::vector<pugi::xml_node> elements = elementsForXPath(node, query);
    return elements.empty() ? pugi::xml_node() : elements.front();
}

// A view record for a known view tag, a plain object record otherwise.
std::shared_ptr<const XAXIBObject> recordFromElement(const pugi::xml_node &element, XAXIBViewCache &cache) {
    // Tags such as a known view's go through the cache, so both object passes share one record per
    // view element.
    if (XAXIBView::knownViewTagNames().count(element.name()) != 0) {
        return cache.view(element);
    }
    return std::make_shared<const XAXIBObject>(element);
}

// The "id" values of the direct children of the first "/document/objects" element.
std::unordered_set<std::string> topLevelIDs(const pugi::xml_node &document) {
    // Only direct children are read, so nested objects and scene objects are never top-level here.
    std::unordered_set<std::string> ids;
    for (const pugi::xml_node &child : xa_childElements(firstElementForXPath(document, "/document/objects"))) {
        if (auto id = xa_valueOfAttribute(child, "id")) {
            ids.insert(std::move(*id));
        }
    }
    return ids;
}

// The facts shared by every connection of one document.
struct ConnectionContext {
    // Held by reference: the context lives only inside connectionsFromDocument, which owns both
    // values for the whole loop.
    const std::string &XIBFilePath;
    const std::optional<std::string> &filesOwnerID;
    std::unordered_set<std::string> topLevelIDs;
    // Built over the whole document, so a destination anywhere, inside a scene included, resolves
    // to its custom class.
    std::unordered_map<std::string, pugi::xml_node> elementsByID;

    bool isTopLevel(const std::optional<std::string> &id) const { return id && topLevelIDs.count(*id) != 0; }
};

std::shared_ptr<XAXIBConnection> connectionFromElement(const pugi::xml_node &element) {
    const std::string_view name = element.name();
    if (name == "action") {
        auto action = std::make_shared<XAXIBAction>();
        action->setSelector(xa_valueOfAttribute(element, "selector"));
        action->setEventType(xa_valueOfAttribute(element, "eventType"));
        return action;
    }
    if (name == "outlet") {
        auto outlet = std::make_shared<XAXIBOutlet>();
        outlet->setPropertyName(xa_valueOfAttribute(element, "property"));
        return outlet;
    }
    return nullptr; // segues, outlet collections and anything else are no connections of this model
}

void fillConnectionEnds(XAXIBConnection &connection, const pugi::xml_node &element, const pugi::xml_node &parent,
                        const ConnectionContext &context) {
    connection.setIdentifier(xa_valueOfAttribute(element, "id"));
    connection.setParentXIBPath(context.XIBFilePath);
    connection.setParentElementID(xa_valueOfAttribute(parent, "id"));
    connection.setParentElementTagName(parent.name());
    connection.setParentClassName(xa_valueOfAttribute(parent, "customClass"));
    // The parent counts as File's Owner either by its iOS placeholder marker or by carrying the
    // owner's id, which covers OS X documents.
    connection.setParentIsFilesOwner(
        xa_valueOfAttribute(parent, "placeholderIdentifier") == "IBFilesOwner" ||
        (context.filesOwnerID && xa_valueOfAttribute(parent, "id") == *context.filesOwnerID));
    connection.setParentIsTopLevelObject(context.isTopLevel(connection.parentElementID()));

    const std::optional<std::string> destinationID = xa_valueOfAttribute(element, "destination");
    connection.setDestinationID(destinationID);
    // The destination is matched by id only, since only the id is known from the connection
    // element.
    connection.setDestinationIsFilesOwner(destinationID && context.filesOwnerID &&
                                          *destinationID == *context.filesOwnerID);
    if (destinationID) {
        // An unknown destination id leaves the destination class unset; the id is still recorded.
        if (auto found = context.elementsByID.find(*destinationID); found != context.elementsByID.end()) {
            connection.setDestinationClassName(xa_valueOfAttribute(found->second, "customClass"));
        }
    }
    connection.setDestinationIsTopLevelObject(context.isTopLevel(destinationID));
}

template <typename Record, typename Base>
std::vector<std::shared_ptr<const Record>> recordsOfClass(const std::vector<std::shared_ptr<const Base>> &records) {
    std::vector<std::shared_ptr<const Record>> matching;
    for (const auto &record : records) {
        // A filter on the dynamic type that keeps the input order; records of other classes are
        // dropped.
        if (auto cast = std::dynamic_pointer_cast<const Record>(record)) {
            matching.push_back(std::move(cast));
        }
    }
    return matching;
}

// Keeps the first of records that are of the same class and carry the same identifier.
std::vector<std::shared_ptr<const XAXIBObject>>
withoutDuplicates(std::vector<std::shared_ptr<const XAXIBObject>> objects) {
    // The key pairs "is a view" with the id, so a view and a plain object sharing id "5" are both
    // kept, while two plain objects with id "5" keep only the first. Records without an id are
    // always kept.
    std::set<std::pair<bool, std::string>> seen;
    std::vector<std::shared_ptr<const XAXIBObject>> unique;
    for (auto &object : objects) {
        if (object->identifier()) {
            const bool isView = dynamic_cast<const XAXIBView *>(object.get()) != nullptr;
            if (!seen.emplace(isView, *object->identifier()).second) {
                continue;
            }
        }
        unique.push_back(std::move(object));
    }
    return unique;
}

} // namespace

std::shared_ptr<const XAXIB> XAXIB::XIBWithFile(const std::string &path) { return std::make_shared<const XAXIB>(path); }

XAXIB::XAXIB(std::string filePath) : filePath_(std::move(filePath)) {
    XAError error;
    // A named pipe, a device or a file too large is not opened, and the message says why; a folder has no data, as a
    // missing file has.
    std::optional<XAError> refusal = XAFileKindReadingError(filePath_, XAFileKindInterfaceFile);
    // Only a folder's refusal is cleared; every other refusal stops the read below.
    if (refusal && refusal->code == EISDIR) {
        refusal.reset();
    }
    // On a refusal the data stays empty, and the file is never opened.
    XIBData_ = refusal ? std::nullopt : XAContentsOfFile(filePath_, &error, XAFileKindInterfaceFile);
    std::unique_ptr<pugi::xml_document> document;
    if (refusal) {
        // The refusal's own code is kept, so callers can tell a device or pipe from a size limit.
        readError_ = XAError("Error parsing XIB XML " + filePath_ + " : " + refusal->message, refusal->code);
    } else if (!XIBData_) {
        // A missing or unreadable file has no data at all, which the message says in these words whatever the
        // system's reason was.
        readError_ = XAError("Error parsing XIB XML " + filePath_ + " : empty NSData", error.code);
    } else if (!(document = xmlDocument(&error))) {
        readError_ = XAError("Error parsing XIB XML " + filePath_ + " : " + error.message, error.code);
    }
    // Logged once here; readError_ keeps the message for later questions.
    if (readError_) {
        XALog(XALogLevelError, readError_->message);
    }
    // Runs on failure too, with a null node when no document was built, so every cached field is
    // still set.
    cacheXIBStructureFromDocument(document ? static_cast<pugi::xml_node>(*document) : pugi::xml_node());
}

std::unique_ptr<pugi::xml_document> XAXIB::xmlDocument(XAError *error) const {
    if (!XIBData_) {
        XASetError(error, "The file could not be read.");
        return nullptr;
    }
    // Checked before parsing, so a zero-byte file gets its own message instead of a parser status.
    if (XIBData_->empty()) {
        XASetError(error, "The file is empty.");
        return nullptr;
    }
    auto document = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result =
        document->load_buffer(XIBData_->data(), XIBData_->size(), pugi::parse_default, pugi::encoding_auto);
    // pugixml lets some malformed documents pass (text or a second element after the root, repeated attributes);
    // for UTF-8, the encoding Interface Builder writes, the strict check of the XML helpers refuses them and words the
    // reason with line and column.
    XAError strictError;
    // Runs before the pugixml result is looked at, so for UTF-8 input the strict message wins even
    // when pugixml also failed; other encodings rely on pugixml alone.
    if (result.encoding == pugi::encoding_utf8 && !xa_isValidXMLWithError(*XIBData_, &strictError)) {
        XASetError(error, strictError.message, strictError.code);
        return nullptr;
    }
    if (!result) {
        // The pugixml status becomes the error code.
        XASetError(error, std::string("Invalid XML: ") + result.description(), static_cast<int>(result.status));
        return nullptr;
    }
    if (XAXMLNestsTooDeep(*document)) {
        XASetError(error, XAXMLTooDeepReason());
        return nullptr;
    }
    return document;
}

// The order matters: the File's Owner id must be known before the connections are built, and the
// archive check must come after format and type.
void XAXIB::cacheXIBStructureFromDocument(const pugi::xml_node &document) {
    format_ = formatFromDocument(document);
    type_ = typeFromDocument(document);
    // Archive files keep only format and type; every other field keeps its default.
    if (format_ == XAXIBFormatArchive) {
        return;
    }
    usesAutolayout_ = usesAutolayoutFromDocument(document);
    const pugi::xml_node filesOwner = filesOwnerElementFromDocument(document);
    filesOwnerElementID_ = xa_valueOfAttribute(filesOwner, "id");
    filesOwnerClassName_ = xa_valueOfAttribute(filesOwner, "customClass");
    resourcePathReferences_ = resourcePathReferencesFromDocument(document);
    classReferences_ = classReferencesFromDocument(document);
    connections_ = connectionsFromDocument(document, filesOwnerElementID_, filePath_);
    ibActions_ = ibActionsFromConnections(connections_);
    ibOutlets_ = ibOutletsFromConnections(connections_);
    XAXIBViewCache views;
    rootObjects_ = rootObjectsFromDocument(document, &views);
    rootViews_ = viewsFromObjects(rootObjects_);
    // Walks the whole root element, scenes included, so roots appear again here before duplicates
    // are dropped.
    allObjects_ = withoutDuplicates(objectsRecursivelyFromContainerElement(rootElement(document), &views));
    allViews_ = viewsFromObjects(allObjects_);
}

// Only the iOS storyboard type is named "Storyboard"; every other type, "Other" included, is
// "XIB".
std::string XAXIB::typeDisplayName() const { return type_ == XAXIBTypeIOSStoryboard ? "Storyboard" : "XIB"; }

std::string XAXIB::description() const {
    std::ostringstream text;
    // The object's address makes two records of the same file name distinguishable in logs.
    text << static_cast<const void *>(this) << " " << xa_lastPathComponent(filePath_);
    return text.str();
}

XAXIBFormat XAXIB::formatFromDocument(const pugi::xml_node &document) {
    const std::string_view name = rootElement(document).name();
    if (name == "archive") {
        return XAXIBFormatArchive;
    }
    // Any other root name, or no root at all, is unknown.
    return name == "document" ? XAXIBFormatDocument : XAXIBFormatUnknown;
}

XAXIBType XAXIB::typeFromDocument(const pugi::xml_node &document) {
    const auto type = xa_valueOfAttribute(rootElement(document), "type");
    if (type == "com.apple.InterfaceBuilder3.CocoaTouch.XIB") {
        return XAXIBTypeIOSXIB;
    }
    return type == "com.apple.InterfaceBuilder3.CocoaTouch.Storyboard.XIB" ? XAXIBTypeIOSStoryboard : XAXIBTypeOther;
}

bool XAXIB::usesAutolayoutFromDocument(const pugi::xml_node &document) {
    return isYes(xa_valueOfAttribute(rootElement(document), "useAutolayout"));
}

pugi::xml_node XAXIB::filesOwnerElementFromDocument(const pugi::xml_node &document) {
    // iOS documents mark the File's Owner with a placeholder identifier; OS X documents make it the top-level
    // custom object with the identifier -2.
    return firstElementForXPath(
        document, "//*[@placeholderIdentifier='IBFilesOwner'] | /document/objects/customObject[@id='-2']");
}

namespace {

// A resource that does not come from the bundle: a system colour, an image or colour of the system's catalog (SF
// Symbols among them), one of AppKit's named images ("NSGoBackTemplate"), or an image the document holds itself,
// archived inside it (Interface Builder names such an image after the cell that shows it, "imageCell:1801:image").
bool isResourceOutsideTheBundle(const pugi::xml_node &element, const std::string &name) {
    // Lowercased first, so "System" and "system" both mark the system catalog.
    const std::string catalog = xa_asciiLowercased(xa_valueOfAttribute(element, "catalog").value_or(""));
    const bool image = std::string_view(element.name()) == "image";
    // "NSGoBackTemplate" passes, "NSimage" does not (third letter lowercase), and "NS" alone is
    // too short; this only counts for image elements.
    const bool appKitName =
        name.size() > 2 && name.starts_with("NS") && std::isupper(static_cast<unsigned char>(name[2]));
    // True when a "mutableData" child carries key "keyedArchiveRepresentation", which marks image
    // data held in the document.
    const bool archived = element.find_child_by_attribute("mutableData", "key", "keyedArchiveRepresentation");
    return std::string_view(element.name()) == "systemColor" || catalog == "system" || (image && appKitName) ||
           (image && archived);
}

} // namespace

std::vector<XAXIBResourceReference> XAXIB::resourcePathReferencesFromDocument(const pugi::xml_node &document) {
    std::vector<XAXIBResourceReference> references;
    for (const pugi::xml_node &element : elementsForXPath(document, "/document/resources/*")) {
        // Only direct children of "resources" that carry a name are listed; a resource outside the
        // bundle is left out.
        if (auto name = xa_valueOfAttribute(element, "name"); name && !isResourceOutsideTheBundle(element, *name)) {
            references.emplace_back(std::move(*name), std::string_view(element.name()) == "image"
                                                          ? XAXIBResourceTypeImage
                                                          : XAXIBResourceTypeUnknown);
        }
    }
    return references;
}

std::vector<XAXIBClassReference> XAXIB::classReferencesFromDocument(const pugi::xml_node &document) {
    std::vector<XAXIBClassReference> references;
    // Every element anywhere with a custom class; an empty class name is skipped.
    for (const pugi::xml_node &element : elementsForXPath(document, "//*[@customClass]")) {
        auto className = xa_valueOfAttribute(element, "customClass");
        if (className && !className->empty()) {
            XAXIBClassReference &reference = references.emplace_back(std::move(*className));
            std::optional<std::string> moduleName = xa_valueOfAttribute(element, "customModule");
            // An empty module counts as none, so it never differs from a missing attribute.
            if (moduleName && moduleName->empty()) {
                moduleName.reset();
            }
            // The second argument is true only for the exact provider value "target".
            reference.setModule(std::move(moduleName), xa_valueOfAttribute(element, "customModuleProvider") ==
                                                           std::optional<std::string>("target"));
        }
    }
    return references;
}

std::unordered_map<std::string, pugi::xml_node>
XAXIB::recursiveIDToElementMappingFromElement(const pugi::xml_node &element) {
    std::unordered_map<std::string, pugi::xml_node> elementsByID;
    // A null or non-element start yields an empty map.
    if (element.type() != pugi::node_element) {
        return elementsByID;
    }
    // Pre-order without recursion; a later element overwrites an earlier one with the same id.
    std::vector<pugi::xml_node> pending = {element};
    while (!pending.empty()) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        if (auto id = xa_valueOfAttribute(node, "id")) {
            elementsByID[std::move(*id)] = node;
        }
        const std::vector<pugi::xml_node> children = xa_childElements(node);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return elementsByID;
}

std::vector<std::shared_ptr<const XAXIBConnection>>
XAXIB::connectionsFromDocument(const pugi::xml_node &document, const std::optional<std::string> &filesOwnerID,
                               const std::string &XIBFilePath) {
    const ConnectionContext context{XIBFilePath, filesOwnerID, topLevelIDs(document),
                                    recursiveIDToElementMappingFromElement(rootElement(document))};
    std::vector<std::shared_ptr<const XAXIBConnection>> connections;
    // Each element with a "connections" child is the parent of its connections; only its first
    // such child is read.
    for (const pugi::xml_node &parent : elementsForXPath(document, "//*[connections]")) {
        for (const pugi::xml_node &element : xa_childElements(xa_firstChildElementWithName(parent, "connections"))) {
            if (std::shared_ptr<XAXIBConnection> connection = connectionFromElement(element)) {
                fillConnectionEnds(*connection, element, parent, context);
                connections.push_back(std::move(connection));
            }
        }
    }
    return connections;
}

std::vector<std::shared_ptr<const XAXIBAction>>
XAXIB::ibActionsFromConnections(const std::vector<std::shared_ptr<const XAXIBConnection>> &connections) {
    return recordsOfClass<XAXIBAction>(connections);
}

std::vector<std::shared_ptr<const XAXIBOutlet>>
XAXIB::ibOutletsFromConnections(const std::vector<std::shared_ptr<const XAXIBConnection>> &connections) {
    return recordsOfClass<XAXIBOutlet>(connections);
}

std::vector<std::shared_ptr<const XAXIBObject>> XAXIB::rootObjectsFromDocument(const pugi::xml_node &document,
                                                                               XAXIBViewCache *cache) {
    // Without a cache passed in, records come from a local one that ends with the call.
    XAXIBViewCache localCache;
    XAXIBViewCache &views = cache ? *cache : localCache;
    std::vector<pugi::xml_node> containers;
    if (pugi::xml_node objects = firstElementForXPath(document, "/document/objects")) {
        containers.push_back(objects);
    }
    // Scene containers follow the document's own objects, so in a storyboard the document-level
    // objects come first.
    for (const pugi::xml_node &objects : elementsForXPath(document, "/document/scenes/scene/objects")) {
        containers.push_back(objects);
    }
    std::vector<std::shared_ptr<const XAXIBObject>> rootObjects;
    for (const pugi::xml_node &container : containers) {
        for (const pugi::xml_node &element : xa_childElements(container)) {
            // Every element child becomes a record, with or without an id.
            rootObjects.push_back(recordFromElement(element, views));
        }
    }
    return rootObjects;
}

std::vector<std::shared_ptr<const XAXIBView>>
XAXIB::viewsFromObjects(const std::vector<std::shared_ptr<const XAXIBObject>> &objects) {
    return recordsOfClass<XAXIBView>(objects);
}

std::vector<std::shared_ptr<const XAXIBObject>>
XAXIB::objectsRecursivelyFromContainerElement(const pugi::xml_node &container, XAXIBViewCache *cache) {
    XAXIBViewCache localCache;
    XAXIBViewCache &views = cache ? *cache : localCache;
    std::vector<std::shared_ptr<const XAXIBObject>> objects;
    // Pre-order without recursion: children are pushed in reverse so that the first is taken first.
    const std::vector<pugi::xml_node> topChildren = xa_childElements(container);
    std::vector<pugi::xml_node> pending(topChildren.rbegin(), topChildren.rend());
    while (!pending.empty()) {
        const pugi::xml_node element = pending.back();
        pending.pop_back();
        // Skipped before its children are pushed, so nothing inside a "connections" element
        // becomes an object.
        if (std::string_view(element.name()) == "connections") {
            continue;
        }
        // Elements without an id are not recorded, but their children are still visited.
        if (xa_hasAttribute(element, "id")) {
            objects.push_back(recordFromElement(element, views));
        }
        const std::vector<pugi::xml_node> children = xa_childElements(element);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return objects;
}
