/*
 * CFXMLNode.h: the nodes of Core Foundation's XML parser (elements, text, processing instructions, document type
 * declarations...) with the information each kind carries, and XML trees: CFTrees whose values are nodes.
 * Deprecated: NSXMLParser, NSXMLDocument or libxml2 replace them.
 */
#ifndef __COREFOUNDATION_CFXMLNODE__
#define __COREFOUNDATION_CFXMLNODE__

#include <CoreFoundation/CFArray.h>
#include <CoreFoundation/CFDictionary.h>
#include <CoreFoundation/CFString.h>
#include <CoreFoundation/CFTree.h>
#include <CoreFoundation/CFURL.h>

/* Every deprecated declaration in this header and in CFXMLParser.h, which includes it, carries
   this one message and the platform ranges in which the API exists and is deprecated. */
#define CF_XML_DEPRECATED                                                                                            \
    API_DEPRECATED("CFXMLNode is deprecated, use NSXMLParser, NSXMLDocument or libxml2 library instead",             \
                   macos(10.0, 10.8), ios(2.0, 6.0), watchos(2.0, 2.0), tvos(9.0, 9.0))

CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

enum { kCFXMLNodeCurrentVersion = 1 };

/* The struct is const, so a node is never changed once created. Use CFXMLNodeCreateCopy to get a
   new node instead. */
typedef const struct __CFXMLNode *CFXMLNodeRef;
/* A plain CFTreeRef, so the CFTree functions walk and edit it. CFXMLTreeCreateWithNode and
   CFXMLTreeGetNode attach an XML node to each tree node and read it back. */
typedef CFTreeRef CFXMLTreeRef;

/* The codes start at 1 and run to 15, so 0 is never a valid node type. The code picks which info
   struct below CFXMLNodeGetInfoPtr points to. */
typedef CF_ENUM(CFIndex, CFXMLNodeTypeCode) {
    kCFXMLNodeTypeDocument = 1,
    kCFXMLNodeTypeElement = 2,
    kCFXMLNodeTypeAttribute = 3,
    kCFXMLNodeTypeProcessingInstruction = 4,
    kCFXMLNodeTypeComment = 5,
    kCFXMLNodeTypeText = 6,
    kCFXMLNodeTypeCDATASection = 7,
    kCFXMLNodeTypeDocumentFragment = 8,
    kCFXMLNodeTypeEntity = 9,
    kCFXMLNodeTypeEntityReference = 10,
    kCFXMLNodeTypeDocumentType = 11,
    kCFXMLNodeTypeWhitespace = 12,
    kCFXMLNodeTypeNotation = 13,
    kCFXMLNodeTypeElementTypeDeclaration = 14,
    kCFXMLNodeTypeAttributeListDeclaration = 15
};

/* A dictionary has no order, so attributeOrder lists the attribute names in their order in the
   source. isEmpty marks a self-closing tag, one written as <x/>, which has no children. _reserved
   pads the struct after the one-byte Boolean. */
typedef struct {
    CFDictionaryRef attributes;
    CFArrayRef attributeOrder;
    Boolean isEmpty;
    char _reserved[3];
} CFXMLElementInfo;

typedef struct {
    CFStringRef dataString;
} CFXMLProcessingInstructionInfo;

/* sourceURL is where the document was read from, and encoding is the string encoding it was
   decoded with. */
typedef struct {
    CFURLRef sourceURL;
    CFStringEncoding encoding;
} CFXMLDocumentInfo;

/* Both parts are _Nullable, because a declaration may give only a system identifier, only a public
   one, or neither. */
typedef struct {
    CFURLRef _Nullable systemID;
    CFStringRef _Nullable publicID;
} CFXMLExternalID;

/* Document types and notations both reduce to an external identifier and share the CFXMLExternalID
   layout. */
typedef struct {
    CFXMLExternalID externalID;
} CFXMLDocumentTypeInfo;

typedef struct {
    CFXMLExternalID externalID;
} CFXMLNotationInfo;

typedef struct {
    CFStringRef contentDescription;
} CFXMLElementTypeDeclarationInfo;

typedef struct {
    CFStringRef attributeName;
    CFStringRef typeString;
    CFStringRef defaultString;
} CFXMLAttributeDeclarationInfo;

/* attributes points to numberOfAttributes consecutive CFXMLAttributeDeclarationInfo records, one
   for each attribute the list declares. */
typedef struct {
    CFIndex numberOfAttributes;
    CFXMLAttributeDeclarationInfo *attributes;
} CFXMLAttributeListDeclarationInfo;

/* Without explicit values the codes run from 0, so kCFXMLEntityTypeParameter is 0 and
   kCFXMLEntityTypeCharacter is 4. */
typedef CF_ENUM(CFIndex, CFXMLEntityTypeCode) {
    kCFXMLEntityTypeParameter,
    kCFXMLEntityTypeParsedInternal,
    kCFXMLEntityTypeParsedExternal,
    kCFXMLEntityTypeUnparsed,
    kCFXMLEntityTypeCharacter
};

/* replacementText is used by internal entities, and entityID and notationName by external and
   unparsed ones; each is _Nullable because only some entity kinds have it. */
typedef struct {
    CFXMLEntityTypeCode entityType;
    CFStringRef _Nullable replacementText;
    CFXMLExternalID entityID;
    CFStringRef _Nullable notationName;
} CFXMLEntityInfo;

typedef struct {
    CFXMLEntityTypeCode entityType;
} CFXMLEntityReferenceInfo;

CF_EXPORT CFTypeID CFXMLNodeGetTypeID(void) CF_XML_DEPRECATED;
/* additionalInfoPtr must point to the info struct that matches xmlType, for example a
   CFXMLElementInfo for kCFXMLNodeTypeElement. It is _Nullable for kinds that carry no info struct.
   version is normally kCFXMLNodeCurrentVersion. */
CF_EXPORT CFXMLNodeRef CFXMLNodeCreate(CFAllocatorRef _Nullable alloc, CFXMLNodeTypeCode xmlType,
                                       CFStringRef dataString, const void *_Nullable additionalInfoPtr,
                                       CFIndex version) CF_XML_DEPRECATED;
CF_EXPORT CFXMLNodeRef CFXMLNodeCreateCopy(CFAllocatorRef _Nullable alloc, CFXMLNodeRef origNode) CF_XML_DEPRECATED;
CF_EXPORT CFXMLNodeTypeCode CFXMLNodeGetTypeCode(CFXMLNodeRef node) CF_XML_DEPRECATED;
CF_EXPORT CFStringRef _Nullable CFXMLNodeGetString(CFXMLNodeRef node) CF_XML_DEPRECATED;
/* Returns a pointer to the info struct chosen by the node's type code, which the caller casts
   after checking CFXMLNodeGetTypeCode. It is _Nullable for kinds without one. */
CF_EXPORT const void *_Nullable CFXMLNodeGetInfoPtr(CFXMLNodeRef node) CF_XML_DEPRECATED;
CF_EXPORT CFIndex CFXMLNodeGetVersion(CFXMLNodeRef node) CF_XML_DEPRECATED;

/* Wraps a single node in a one-node tree. Children are then added with the CFTree calls. */
CF_EXPORT CFXMLTreeRef CFXMLTreeCreateWithNode(CFAllocatorRef _Nullable allocator, CFXMLNodeRef node)
    CF_XML_DEPRECATED;
CF_EXPORT CFXMLNodeRef CFXMLTreeGetNode(CFXMLTreeRef xmlTree) CF_XML_DEPRECATED;

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFXMLNODE__ */
