/* libxml/xmlreader.h: the pull parser that reads an XML document node by node (the reader of .NET's XmlTextReader
 * interface): its nodes' types, names, values and attributes, from memory, a file, a descriptor or callbacks. */
#ifndef __XML_XMLREADER_H__
#define __XML_XMLREADER_H__

#include <libxml/xmlversion.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The validity severities (1, 2) sit below the well-formedness ones (3, 4). An
   xmlTextReaderErrorFunc receives one of these as its severity argument. */
typedef enum {
    XML_PARSER_SEVERITY_VALIDITY_WARNING = 1,
    XML_PARSER_SEVERITY_VALIDITY_ERROR = 2,
    XML_PARSER_SEVERITY_WARNING = 3,
    XML_PARSER_SEVERITY_ERROR = 4
} xmlParserSeverities;

/* These are the values xmlTextReaderReadState returns. They are not in the order a read passes
   through them: READING is 5, while EOF is 3 and CLOSED is 4. Compare them for equality, not by
   order. */
typedef enum {
    XML_TEXTREADER_MODE_INITIAL = 0,
    XML_TEXTREADER_MODE_INTERACTIVE = 1,
    XML_TEXTREADER_MODE_ERROR = 2,
    XML_TEXTREADER_MODE_EOF = 3,
    XML_TEXTREADER_MODE_CLOSED = 4,
    XML_TEXTREADER_MODE_READING = 5
} xmlTextReaderMode;

/* These are the prop values for xmlTextReaderSetParserProp and xmlTextReaderGetParserProp. They
   are consecutive numbers 1 to 4, not bit flags, so they cannot be ORed together; each property
   takes its own call. */
typedef enum {
    XML_PARSER_LOADDTD = 1,
    XML_PARSER_DEFAULTATTRS = 2,
    XML_PARSER_VALIDATE = 3,
    XML_PARSER_SUBST_ENTITIES = 4
} xmlParserProperties;

/* xmlTextReaderNodeType returns these values. An empty element such as <a/> comes back as one
   ELEMENT node with xmlTextReaderIsEmptyElement true, not as an ELEMENT and END_ELEMENT pair. */
typedef enum {
    XML_READER_TYPE_NONE = 0,
    XML_READER_TYPE_ELEMENT = 1,
    XML_READER_TYPE_ATTRIBUTE = 2,
    XML_READER_TYPE_TEXT = 3,
    XML_READER_TYPE_CDATA = 4,
    XML_READER_TYPE_ENTITY_REFERENCE = 5,
    XML_READER_TYPE_ENTITY = 6,
    XML_READER_TYPE_PROCESSING_INSTRUCTION = 7,
    XML_READER_TYPE_COMMENT = 8,
    XML_READER_TYPE_DOCUMENT = 9,
    XML_READER_TYPE_DOCUMENT_TYPE = 10,
    XML_READER_TYPE_DOCUMENT_FRAGMENT = 11,
    XML_READER_TYPE_NOTATION = 12,
    XML_READER_TYPE_WHITESPACE = 13,
    XML_READER_TYPE_SIGNIFICANT_WHITESPACE = 14,
    XML_READER_TYPE_END_ELEMENT = 15,
    XML_READER_TYPE_END_ENTITY = 16,
    XML_READER_TYPE_XML_DECLARATION = 17
} xmlReaderTypes;

/* The struct is an incomplete type, so callers hold only xmlTextReaderPtr: no sizeof, no field
   access, and every operation goes through the functions below. */
typedef struct _xmlTextReader xmlTextReader;
typedef xmlTextReader *xmlTextReaderPtr;

/* Builds a reader over an xmlParserInputBuffer, such as one from xmlParserInputBufferCreateMem or
   CreateIO; URI names the document. */
XMLPUBFUN xmlTextReaderPtr XMLCALL xmlNewTextReader(xmlParserInputBufferPtr input, const char *URI);
XMLPUBFUN xmlTextReaderPtr XMLCALL xmlNewTextReaderFilename(const char *URI);
XMLPUBFUN void XMLCALL xmlFreeTextReader(xmlTextReaderPtr reader);
/* Points an existing reader at a new input; options are parser option bits and encoding names the
   input's character encoding. */
XMLPUBFUN int XMLCALL xmlTextReaderSetup(xmlTextReaderPtr reader, xmlParserInputBufferPtr input, const char *URL,
                                         const char *encoding, int options);

/* Moving through the document. */
XMLPUBFUN int XMLCALL xmlTextReaderRead(xmlTextReaderPtr reader);
/* InnerXml and OuterXml return the markup inside the current node and the markup including the
   node itself. Both results are allocated for the caller and freed with xmlFree. */
XMLPUBFUN xmlChar *XMLCALL xmlTextReaderReadInnerXml(xmlTextReaderPtr reader);
XMLPUBFUN xmlChar *XMLCALL xmlTextReaderReadOuterXml(xmlTextReaderPtr reader);
XMLPUBFUN xmlChar *XMLCALL xmlTextReaderReadString(xmlTextReaderPtr reader);
/* After moving onto an attribute, each call steps through that attribute value's parts, such as
   text and entity references. */
XMLPUBFUN int XMLCALL xmlTextReaderReadAttributeValue(xmlTextReaderPtr reader);
/* Next skips the current node's children, unlike xmlTextReaderRead, which descends into them. */
XMLPUBFUN int XMLCALL xmlTextReaderNext(xmlTextReaderPtr reader);
XMLPUBFUN int XMLCALL xmlTextReaderNextSibling(xmlTextReaderPtr reader);
/* Close only moves the reader to XML_TEXTREADER_MODE_CLOSED; xmlFreeTextReader is still needed to
   release it. */
XMLPUBFUN int XMLCALL xmlTextReaderClose(xmlTextReaderPtr reader);

/* The current node. */
XMLPUBFUN int XMLCALL xmlTextReaderAttributeCount(xmlTextReaderPtr reader);
/* The document element is at depth 0, and its attributes and children are one level deeper. */
XMLPUBFUN int XMLCALL xmlTextReaderDepth(xmlTextReaderPtr reader);
XMLPUBFUN int XMLCALL xmlTextReaderHasAttributes(xmlTextReaderPtr reader);
XMLPUBFUN int XMLCALL xmlTextReaderHasValue(xmlTextReaderPtr reader);
XMLPUBFUN int XMLCALL xmlTextReaderIsDefault(xmlTextReaderPtr reader);
XMLPUBFUN int XMLCALL xmlTextReaderIsEmptyElement(xmlTextReaderPtr reader);
/* Returns one of the xmlReaderTypes values for the node under the cursor. */
XMLPUBFUN int XMLCALL xmlTextReaderNodeType(xmlTextReaderPtr reader);
XMLPUBFUN int XMLCALL xmlTextReaderQuoteChar(xmlTextReaderPtr reader);
/* Returns an xmlTextReaderMode value. */
XMLPUBFUN int XMLCALL xmlTextReaderReadState(xmlTextReaderPtr reader);
XMLPUBFUN int XMLCALL xmlTextReaderIsNamespaceDecl(xmlTextReaderPtr reader);

/* Its names and value: the const ones live as long as the reader, the others are the caller's to free. */
XMLPUBFUN const xmlChar *XMLCALL xmlTextReaderConstBaseUri(xmlTextReaderPtr reader);
/* Because the string lives as long as the reader, it can be kept across reads without copying, but
   not after xmlFreeTextReader. */
XMLPUBFUN const xmlChar *XMLCALL xmlTextReaderConstLocalName(xmlTextReaderPtr reader);
XMLPUBFUN const xmlChar *XMLCALL xmlTextReaderConstName(xmlTextReaderPtr reader);
XMLPUBFUN const xmlChar *XMLCALL xmlTextReaderConstNamespaceUri(xmlTextReaderPtr reader);
XMLPUBFUN const xmlChar *XMLCALL xmlTextReaderConstPrefix(xmlTextReaderPtr reader);
XMLPUBFUN const xmlChar *XMLCALL xmlTextReaderConstXmlLang(xmlTextReaderPtr reader);
/* Interns str in the reader's own storage and returns a pointer that lives as long as the reader. */
XMLPUBFUN const xmlChar *XMLCALL xmlTextReaderConstString(xmlTextReaderPtr reader, const xmlChar *str);
/* Elements carry no value, so for them this is NULL; xmlTextReaderHasValue tells whether a value
   exists. */
XMLPUBFUN const xmlChar *XMLCALL xmlTextReaderConstValue(xmlTextReaderPtr reader);
XMLPUBFUN const xmlChar *XMLCALL xmlTextReaderConstEncoding(xmlTextReaderPtr reader);
XMLPUBFUN const xmlChar *XMLCALL xmlTextReaderConstXmlVersion(xmlTextReaderPtr reader);
/* Each non-const variant returns a fresh copy of the matching Const getter's result, to be freed
   with xmlFree. */
XMLPUBFUN xmlChar *XMLCALL xmlTextReaderBaseUri(xmlTextReaderPtr reader);
XMLPUBFUN xmlChar *XMLCALL xmlTextReaderLocalName(xmlTextReaderPtr reader);
XMLPUBFUN xmlChar *XMLCALL xmlTextReaderName(xmlTextReaderPtr reader);
XMLPUBFUN xmlChar *XMLCALL xmlTextReaderNamespaceUri(xmlTextReaderPtr reader);
XMLPUBFUN xmlChar *XMLCALL xmlTextReaderPrefix(xmlTextReaderPtr reader);
XMLPUBFUN xmlChar *XMLCALL xmlTextReaderXmlLang(xmlTextReaderPtr reader);
XMLPUBFUN xmlChar *XMLCALL xmlTextReaderValue(xmlTextReaderPtr reader);

/* Its attributes. */
XMLPUBFUN xmlChar *XMLCALL xmlTextReaderGetAttributeNo(xmlTextReaderPtr reader, int no);
/* The no passed to xmlTextReaderGetAttributeNo is a zero-based index, valid below
   xmlTextReaderAttributeCount. By name, GetAttribute matches the qualified name as written, such
   as "x:id". */
XMLPUBFUN xmlChar *XMLCALL xmlTextReaderGetAttribute(xmlTextReaderPtr reader, const xmlChar *name);
/* Matches the local name and the namespace URI, not the prefix, so x:id and y:id match alike when
   both prefixes are bound to the same URI. */
XMLPUBFUN xmlChar *XMLCALL xmlTextReaderGetAttributeNs(xmlTextReaderPtr reader, const xmlChar *localName,
                                                       const xmlChar *namespaceURI);
/* A NULL prefix asks for the default namespace in scope at the current node. */
XMLPUBFUN xmlChar *XMLCALL xmlTextReaderLookupNamespace(xmlTextReaderPtr reader, const xmlChar *prefix);
/* The Move functions return 1 when the cursor moved, 0 when there is no such attribute, and -1 on
   error. After a move, the name and value getters describe the attribute. */
XMLPUBFUN int XMLCALL xmlTextReaderMoveToAttributeNo(xmlTextReaderPtr reader, int no);
XMLPUBFUN int XMLCALL xmlTextReaderMoveToAttribute(xmlTextReaderPtr reader, const xmlChar *name);
XMLPUBFUN int XMLCALL xmlTextReaderMoveToAttributeNs(xmlTextReaderPtr reader, const xmlChar *localName,
                                                     const xmlChar *namespaceURI);
/* To walk all attributes, call MoveToFirstAttribute, then MoveToNextAttribute until it returns 0,
   then MoveToElement to return to the owning element. */
XMLPUBFUN int XMLCALL xmlTextReaderMoveToFirstAttribute(xmlTextReaderPtr reader);
XMLPUBFUN int XMLCALL xmlTextReaderMoveToNextAttribute(xmlTextReaderPtr reader);
XMLPUBFUN int XMLCALL xmlTextReaderMoveToElement(xmlTextReaderPtr reader);
XMLPUBFUN int XMLCALL xmlTextReaderNormalization(xmlTextReaderPtr reader);

/* The parser underneath. */
XMLPUBFUN int XMLCALL xmlTextReaderSetParserProp(xmlTextReaderPtr reader, int prop, int value);
XMLPUBFUN int XMLCALL xmlTextReaderGetParserProp(xmlTextReaderPtr reader, int prop);
/* The returned node belongs to the reader's partial tree and may be freed as reading moves on,
   unless xmlTextReaderPreserve kept it. */
XMLPUBFUN xmlNodePtr XMLCALL xmlTextReaderCurrentNode(xmlTextReaderPtr reader);
XMLPUBFUN int XMLCALL xmlTextReaderGetParserLineNumber(xmlTextReaderPtr reader);
XMLPUBFUN int XMLCALL xmlTextReaderGetParserColumnNumber(xmlTextReaderPtr reader);
/* Keeps the current node from being freed as reading advances, so it stays in the tree that
   xmlTextReaderCurrentDoc returns. */
XMLPUBFUN xmlNodePtr XMLCALL xmlTextReaderPreserve(xmlTextReaderPtr reader);
XMLPUBFUN xmlDocPtr XMLCALL xmlTextReaderCurrentDoc(xmlTextReaderPtr reader);
/* Reads the whole subtree of the current node into memory and returns it, so the subtree can be
   handled as a tree. */
XMLPUBFUN xmlNodePtr XMLCALL xmlTextReaderExpand(xmlTextReaderPtr reader);
XMLPUBFUN int XMLCALL xmlTextReaderIsValid(xmlTextReaderPtr reader);
XMLPUBFUN int XMLCALL xmlTextReaderStandalone(xmlTextReaderPtr reader);
XMLPUBFUN long XMLCALL xmlTextReaderByteConsumed(xmlTextReaderPtr reader);

/* Readers made for a document in memory, a file, a descriptor or read callbacks, and made to read another. */
XMLPUBFUN xmlTextReaderPtr XMLCALL xmlReaderWalker(xmlDocPtr doc);
/* Each constructor here creates a reader and sets it up with the given encoding and options in one
   call, returning NULL on failure. */
XMLPUBFUN xmlTextReaderPtr XMLCALL xmlReaderForDoc(const xmlChar *cur, const char *URL, const char *encoding,
                                                   int options);
XMLPUBFUN xmlTextReaderPtr XMLCALL xmlReaderForFile(const char *filename, const char *encoding, int options);
/* size is the byte length of buffer. */
XMLPUBFUN xmlTextReaderPtr XMLCALL xmlReaderForMemory(const char *buffer, int size, const char *URL,
                                                      const char *encoding, int options);
XMLPUBFUN xmlTextReaderPtr XMLCALL xmlReaderForFd(int fd, const char *URL, const char *encoding, int options);
/* ioctx is handed to ioread and ioclose as their context argument. */
XMLPUBFUN xmlTextReaderPtr XMLCALL xmlReaderForIO(xmlInputReadCallback ioread, xmlInputCloseCallback ioclose,
                                                  void *ioctx, const char *URL, const char *encoding, int options);
/* The xmlReaderNew functions reuse an existing reader for a new input instead of freeing it and
   making another; they return 0 on success and -1 on error. */
XMLPUBFUN int XMLCALL xmlReaderNewWalker(xmlTextReaderPtr reader, xmlDocPtr doc);
XMLPUBFUN int XMLCALL xmlReaderNewDoc(xmlTextReaderPtr reader, const xmlChar *cur, const char *URL,
                                      const char *encoding, int options);
XMLPUBFUN int XMLCALL xmlReaderNewFile(xmlTextReaderPtr reader, const char *filename, const char *encoding,
                                       int options);
XMLPUBFUN int XMLCALL xmlReaderNewMemory(xmlTextReaderPtr reader, const char *buffer, int size, const char *URL,
                                         const char *encoding, int options);
XMLPUBFUN int XMLCALL xmlReaderNewFd(xmlTextReaderPtr reader, int fd, const char *URL, const char *encoding,
                                     int options);

/* Errors reported while reading. */
typedef void *xmlTextReaderLocatorPtr;
/* arg is the value given to xmlTextReaderSetErrorHandler. locator is opaque and is read only
   through xmlTextReaderLocatorLineNumber and xmlTextReaderLocatorBaseURI. */
typedef void(XMLCALL *xmlTextReaderErrorFunc)(void *arg, const char *msg, xmlParserSeverities severity,
                                              xmlTextReaderLocatorPtr locator);
XMLPUBFUN int XMLCALL xmlTextReaderLocatorLineNumber(xmlTextReaderLocatorPtr locator);
/* The URI comes back as a new string for the caller to free with xmlFree. */
XMLPUBFUN xmlChar *XMLCALL xmlTextReaderLocatorBaseURI(xmlTextReaderLocatorPtr locator);
XMLPUBFUN void XMLCALL xmlTextReaderSetErrorHandler(xmlTextReaderPtr reader, xmlTextReaderErrorFunc f, void *arg);
/* The structured handler receives the full xmlError record (domain, code, level, line) instead of
   a formatted message. */
XMLPUBFUN void XMLCALL xmlTextReaderSetStructuredErrorHandler(xmlTextReaderPtr reader, xmlStructuredErrorFunc f,
                                                              void *arg);

#ifdef __cplusplus
}
#endif

#endif /* __XML_XMLREADER_H__ */
