/*
 * libxml/tree.h: the document tree of libxml2: documents, nodes of each kind, attributes and namespaces, buffers,
 * and the functions that build, walk, change, copy and save a tree.
 */
#ifndef __XML_TREE_H__
#define __XML_TREE_H__

#include <stdio.h>
#include <libxml/xmlversion.h>
#include <libxml/xmlstring.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Declared without fields, so tree functions can take these types by pointer. _xmlParserCtxt and
   _xmlSAXHandler get their fields in parser.h. */
typedef struct _xmlParserInputBuffer xmlParserInputBuffer;
typedef xmlParserInputBuffer *xmlParserInputBufferPtr;
typedef struct _xmlOutputBuffer xmlOutputBuffer;
typedef xmlOutputBuffer *xmlOutputBufferPtr;
typedef struct _xmlParserInput xmlParserInput;
typedef xmlParserInput *xmlParserInputPtr;
typedef struct _xmlParserCtxt xmlParserCtxt;
typedef xmlParserCtxt *xmlParserCtxtPtr;
typedef struct _xmlSAXLocator xmlSAXLocator;
typedef xmlSAXLocator *xmlSAXLocatorPtr;
typedef struct _xmlSAXHandler xmlSAXHandler;
typedef xmlSAXHandler *xmlSAXHandlerPtr;
typedef struct _xmlEntity xmlEntity;
typedef xmlEntity *xmlEntityPtr;
typedef struct _xmlDict xmlDict;
typedef xmlDict *xmlDictPtr;

/* The namespace URI bound to the xml prefix. It is used by attributes such as xml:lang, xml:space
   and xml:id without any declaration in the document. */
#define XML_XML_NAMESPACE (const xmlChar *)"http://www.w3.org/XML/1998/namespace"
#define XML_XML_ID (const xmlChar *)"xml:id"

/* How an xmlBuffer grows. DOUBLEIT doubles size until the new content fits: a buffer of size 64
   holding 60 bytes that gets 10 more grows to 128. EXACT allocates only what is needed, and
   IMMUTABLE refuses changes. */
typedef enum {
    XML_BUFFER_ALLOC_DOUBLEIT,
    XML_BUFFER_ALLOC_EXACT,
    XML_BUFFER_ALLOC_IMMUTABLE,
    XML_BUFFER_ALLOC_IO,
    XML_BUFFER_ALLOC_HYBRID,
    XML_BUFFER_ALLOC_BOUNDED
} xmlBufferAllocationScheme;

typedef struct _xmlBuffer xmlBuffer;
typedef xmlBuffer *xmlBufferPtr;
/* content holds use bytes followed by a zero, inside an allocation of size bytes, so use stays
   below size. Under the IO scheme, contentIO is the start of the allocation, and content may point
   past bytes already consumed. */
struct _xmlBuffer {
    xmlChar *content;
    unsigned int use;
    unsigned int size;
    xmlBufferAllocationScheme alloc;
    xmlChar *contentIO;
};

/* Its layout is hidden. Code reads the bytes through xmlBufContent and the length through
   xmlBufUse. */
typedef struct _xmlBuf xmlBuf;
typedef xmlBuf *xmlBufPtr;

/* Every struct in this header stores its kind in its second field. Code therefore reads ->type
   from any node pointer to learn what the pointer really is: for example 2 for an xmlAttr, 9 for
   an XML xmlDoc, 13 for an HTML one, 14 for an xmlDtd and 18 for an xmlNs. */
typedef enum {
    XML_ELEMENT_NODE = 1,
    XML_ATTRIBUTE_NODE = 2,
    XML_TEXT_NODE = 3,
    XML_CDATA_SECTION_NODE = 4,
    XML_ENTITY_REF_NODE = 5,
    XML_ENTITY_NODE = 6,
    XML_PI_NODE = 7,
    XML_COMMENT_NODE = 8,
    XML_DOCUMENT_NODE = 9,
    XML_DOCUMENT_TYPE_NODE = 10,
    XML_DOCUMENT_FRAG_NODE = 11,
    XML_NOTATION_NODE = 12,
    XML_HTML_DOCUMENT_NODE = 13,
    XML_DTD_NODE = 14,
    XML_ELEMENT_DECL = 15,
    XML_ATTRIBUTE_DECL = 16,
    XML_ENTITY_DECL = 17,
    XML_NAMESPACE_DECL = 18,
    XML_XINCLUDE_START = 19,
    XML_XINCLUDE_END = 20,
    XML_DOCB_DOCUMENT_NODE = 21
} xmlElementType;

/* The declared type of an attribute, kept in xmlAttr.atype. XML_ATTRIBUTE_ID marks an attribute
   registered as an ID of the document. */
typedef enum {
    XML_ATTRIBUTE_CDATA = 1,
    XML_ATTRIBUTE_ID,
    XML_ATTRIBUTE_IDREF,
    XML_ATTRIBUTE_IDREFS,
    XML_ATTRIBUTE_ENTITY,
    XML_ATTRIBUTE_ENTITIES,
    XML_ATTRIBUTE_NMTOKEN,
    XML_ATTRIBUTE_NMTOKENS,
    XML_ATTRIBUTE_ENUMERATION,
    XML_ATTRIBUTE_NOTATION
} xmlAttributeType;

typedef xmlElementType xmlNsType;

typedef struct _xmlNs xmlNs;
typedef xmlNs *xmlNsPtr;
/* href is the namespace URI, and prefix is the bound name, or NULL for the default namespace.
   Declarations hang off an element's nsDef list, linked through next. Elements and attributes
   point to the declaration they use through ns. */
struct _xmlNs {
    struct _xmlNs *next;
    xmlNsType type;
    const xmlChar *href;
    const xmlChar *prefix;
    void *_private;
    struct _xmlDoc *context;
};

typedef struct _xmlDtd xmlDtd;
typedef xmlDtd *xmlDtdPtr;
/* children and last list the declarations. notations, elements, attributes, entities and pentities
   are hash tables keyed by name, typed void * here. */
struct _xmlDtd {
    void *_private;
    xmlElementType type;
    const xmlChar *name;
    struct _xmlNode *children;
    struct _xmlNode *last;
    struct _xmlDoc *parent;
    struct _xmlNode *next;
    struct _xmlNode *prev;
    struct _xmlDoc *doc;
    void *notations;
    void *elements;
    void *attributes;
    void *entities;
    const xmlChar *ExternalID;
    const xmlChar *SystemID;
    void *pentities;
};

typedef struct _xmlAttr xmlAttr;
typedef xmlAttr *xmlAttrPtr;
/* The value is not held as a string: it lives in children as text and entity-reference nodes. Read
   it with xmlGetProp, or with xmlNodeListGetString(doc, attr->children, 1). */
struct _xmlAttr {
    void *_private;
    xmlElementType type;
    const xmlChar *name;
    struct _xmlNode *children;
    struct _xmlNode *last;
    struct _xmlNode *parent;
    struct _xmlAttr *next;
    struct _xmlAttr *prev;
    struct _xmlDoc *doc;
    xmlNs *ns;
    xmlAttributeType atype;
    void *psvi;
};

/* The names of a node's and a document's children in libxml's first interface, kept for the code written for it. */
#define xmlChildrenNode children
#define xmlRootNode children

typedef struct _xmlNode xmlNode;
typedef xmlNode *xmlNodePtr;
/* children and last are the first and last child, and next and prev link siblings both ways. An
   element keeps its text in child nodes and leaves content NULL; text, comment, CDATA and PI nodes
   hold theirs in content. properties lists the attributes, nsDef the namespaces declared on the
   element, and ns the element's own namespace. */
struct _xmlNode {
    void *_private;
    xmlElementType type;
    const xmlChar *name;
    struct _xmlNode *children;
    struct _xmlNode *last;
    struct _xmlNode *parent;
    struct _xmlNode *next;
    struct _xmlNode *prev;
    struct _xmlDoc *doc;
    xmlNs *ns;
    xmlChar *content;
    struct _xmlAttr *properties;
    xmlNs *nsDef;
    void *psvi;
    /* An unsigned short, so it holds at most 65535. XML_GET_LINE goes through xmlGetLineNo rather
       than this field. */
    unsigned short line;
    unsigned short extra;
};

/* Gives NULL for an element, whose text lives in its children, and the raw content field for any
   other kind. Note that n is evaluated twice. */
#define XML_GET_CONTENT(n) ((n)->type == XML_ELEMENT_NODE ? NULL : (n)->content)
#define XML_GET_LINE(n) (xmlGetLineNo(n))

/* xmlDoc.properties holds an OR of these bits. For example, XML_DOC_WELLFORMED | XML_DOC_NSVALID
   is 1 | 2 = 3. */
typedef enum {
    XML_DOC_WELLFORMED = 1 << 0,
    XML_DOC_NSVALID = 1 << 1,
    XML_DOC_OLD10 = 1 << 2,
    XML_DOC_DTDVALID = 1 << 3,
    XML_DOC_XINCLUDE = 1 << 4,
    XML_DOC_USERBUILT = 1 << 5,
    XML_DOC_INTERNAL = 1 << 6,
    XML_DOC_HTML = 1 << 7
} xmlDocProperties;

typedef struct _xmlDoc xmlDoc;
typedef xmlDoc *xmlDocPtr;
/* The fields from _private through doc line up with xmlNode, so code that walks links can treat
   the document as a node. children lists the top-level nodes: DTDs, comments, PIs and the root
   element, which xmlDocGetRootElement picks out. dict is the dictionary the parse interned names
   in. */
struct _xmlDoc {
    void *_private;
    xmlElementType type;
    char *name;
    struct _xmlNode *children;
    struct _xmlNode *last;
    struct _xmlNode *parent;
    struct _xmlNode *next;
    struct _xmlNode *prev;
    struct _xmlDoc *doc;
    int compression;
    int standalone;
    struct _xmlDtd *intSubset;
    struct _xmlDtd *extSubset;
    struct _xmlNs *oldNs;
    const xmlChar *version;
    const xmlChar *encoding;
    void *ids;
    void *refs;
    const xmlChar *URL;
    int charset;
    struct _xmlDict *dict;
    void *psvi;
    /* The options the document was parsed with. */
    int parseFlags;
    int properties;
};

/* Documents. */
XMLPUBFUN xmlDocPtr XMLCALL xmlNewDoc(const xmlChar *version);
/* Frees the document and every node still linked into it. A node to be kept must first be taken
   out with xmlUnlinkNode. */
XMLPUBFUN void XMLCALL xmlFreeDoc(xmlDocPtr cur);
XMLPUBFUN xmlDocPtr XMLCALL xmlCopyDoc(xmlDocPtr doc, int recursive);
XMLPUBFUN xmlNodePtr XMLCALL xmlDocGetRootElement(const xmlDoc *doc);
/* Returns the previous root element, now unlinked for the caller to free, or NULL if there was
   none. */
XMLPUBFUN xmlNodePtr XMLCALL xmlDocSetRootElement(xmlDocPtr doc, xmlNodePtr root);
XMLPUBFUN xmlDtdPtr XMLCALL xmlCreateIntSubset(xmlDocPtr doc, const xmlChar *name, const xmlChar *ExternalID,
                                               const xmlChar *SystemID);
XMLPUBFUN xmlDtdPtr XMLCALL xmlGetIntSubset(const xmlDoc *doc);
XMLPUBFUN xmlDtdPtr XMLCALL xmlNewDtd(xmlDocPtr doc, const xmlChar *name, const xmlChar *ExternalID,
                                      const xmlChar *SystemID);
XMLPUBFUN xmlDtdPtr XMLCALL xmlCopyDtd(xmlDtdPtr dtd);
XMLPUBFUN void XMLCALL xmlFreeDtd(xmlDtdPtr cur);

/* Nodes. */
XMLPUBFUN xmlNodePtr XMLCALL xmlNewNode(xmlNsPtr ns, const xmlChar *name);
/* Content given to xmlNewDocNode or xmlNewChild is read for entity references, while
   xmlNewDocRawNode and xmlNewTextChild escape it. For example, "a &amp; b" becomes the text a & b
   through xmlNewChild, but the literal text a &amp; b through xmlNewTextChild. */
XMLPUBFUN xmlNodePtr XMLCALL xmlNewDocNode(xmlDocPtr doc, xmlNsPtr ns, const xmlChar *name, const xmlChar *content);
XMLPUBFUN xmlNodePtr XMLCALL xmlNewDocRawNode(xmlDocPtr doc, xmlNsPtr ns, const xmlChar *name,
                                              const xmlChar *content);
XMLPUBFUN xmlNodePtr XMLCALL xmlNewChild(xmlNodePtr parent, xmlNsPtr ns, const xmlChar *name, const xmlChar *content);
XMLPUBFUN xmlNodePtr XMLCALL xmlNewTextChild(xmlNodePtr parent, xmlNsPtr ns, const xmlChar *name,
                                             const xmlChar *content);
XMLPUBFUN xmlNodePtr XMLCALL xmlNewText(const xmlChar *content);
XMLPUBFUN xmlNodePtr XMLCALL xmlNewDocText(const xmlDoc *doc, const xmlChar *content);
XMLPUBFUN xmlNodePtr XMLCALL xmlNewTextLen(const xmlChar *content, int len);
XMLPUBFUN xmlNodePtr XMLCALL xmlNewComment(const xmlChar *content);
XMLPUBFUN xmlNodePtr XMLCALL xmlNewDocComment(xmlDocPtr doc, const xmlChar *content);
XMLPUBFUN xmlNodePtr XMLCALL xmlNewCDataBlock(xmlDocPtr doc, const xmlChar *content, int len);
XMLPUBFUN xmlNodePtr XMLCALL xmlNewDocFragment(xmlDocPtr doc);
XMLPUBFUN xmlNodePtr XMLCALL xmlNewPI(const xmlChar *name, const xmlChar *content);
/* When a text node is added next to another text node, the two merge and cur is freed. Callers
   must go on with the returned pointer, not cur. */
XMLPUBFUN xmlNodePtr XMLCALL xmlAddChild(xmlNodePtr parent, xmlNodePtr cur);
XMLPUBFUN xmlNodePtr XMLCALL xmlAddChildList(xmlNodePtr parent, xmlNodePtr cur);
XMLPUBFUN xmlNodePtr XMLCALL xmlAddNextSibling(xmlNodePtr cur, xmlNodePtr elem);
XMLPUBFUN xmlNodePtr XMLCALL xmlAddPrevSibling(xmlNodePtr cur, xmlNodePtr elem);
XMLPUBFUN xmlNodePtr XMLCALL xmlAddSibling(xmlNodePtr cur, xmlNodePtr elem);
/* Returns old, unlinked, for the caller to free. */
XMLPUBFUN xmlNodePtr XMLCALL xmlReplaceNode(xmlNodePtr old, xmlNodePtr cur);
XMLPUBFUN void XMLCALL xmlUnlinkNode(xmlNodePtr cur);
/* Frees cur together with its children and attributes, but does not unlink it. A node still in a
   tree needs xmlUnlinkNode first. */
XMLPUBFUN void XMLCALL xmlFreeNode(xmlNodePtr cur);
XMLPUBFUN void XMLCALL xmlFreeNodeList(xmlNodePtr cur);
/* With recursive set to 1, the whole subtree is copied. With 2, the copy gets the attributes and
   namespaces but no children. With 0, only the node itself is copied. */
XMLPUBFUN xmlNodePtr XMLCALL xmlCopyNode(xmlNodePtr node, int recursive);
XMLPUBFUN xmlNodePtr XMLCALL xmlDocCopyNode(xmlNodePtr node, xmlDocPtr doc, int recursive);
XMLPUBFUN xmlNodePtr XMLCALL xmlGetLastChild(const xmlNode *parent);
XMLPUBFUN xmlNodePtr XMLCALL xmlFirstElementChild(xmlNodePtr parent);
XMLPUBFUN xmlNodePtr XMLCALL xmlLastElementChild(xmlNodePtr parent);
XMLPUBFUN xmlNodePtr XMLCALL xmlNextElementSibling(xmlNodePtr node);
XMLPUBFUN xmlNodePtr XMLCALL xmlPreviousElementSibling(xmlNodePtr node);
XMLPUBFUN unsigned long XMLCALL xmlChildElementCount(xmlNodePtr parent);
XMLPUBFUN int XMLCALL xmlIsBlankNode(const xmlNode *node);
XMLPUBFUN long XMLCALL xmlGetLineNo(const xmlNode *node);
XMLPUBFUN xmlChar *XMLCALL xmlGetNodePath(const xmlNode *node);
XMLPUBFUN void XMLCALL xmlNodeSetName(xmlNodePtr cur, const xmlChar *name);

/* Content. */
XMLPUBFUN xmlChar *XMLCALL xmlNodeGetContent(const xmlNode *cur);
/* On an element, this replaces all its children with the new text. The content is read for entity
   references, as with xmlNewChild. */
XMLPUBFUN void XMLCALL xmlNodeSetContent(xmlNodePtr cur, const xmlChar *content);
XMLPUBFUN void XMLCALL xmlNodeSetContentLen(xmlNodePtr cur, const xmlChar *content, int len);
XMLPUBFUN void XMLCALL xmlNodeAddContent(xmlNodePtr cur, const xmlChar *content);
XMLPUBFUN void XMLCALL xmlNodeAddContentLen(xmlNodePtr cur, const xmlChar *content, int len);
/* With inLine nonzero, entity references are replaced by their content. Otherwise they are written
   back as &name;. */
XMLPUBFUN xmlChar *XMLCALL xmlNodeListGetString(xmlDocPtr doc, const xmlNode *list, int inLine);
XMLPUBFUN xmlChar *XMLCALL xmlNodeGetLang(const xmlNode *cur);
XMLPUBFUN xmlChar *XMLCALL xmlNodeGetBase(const xmlDoc *doc, const xmlNode *cur);
XMLPUBFUN int XMLCALL xmlNodeGetSpacePreserve(const xmlNode *cur);
XMLPUBFUN int XMLCALL xmlNodeBufGetContent(xmlBufferPtr buffer, const xmlNode *cur);
XMLPUBFUN int XMLCALL xmlTextConcat(xmlNodePtr node, const xmlChar *content, int len);
/* Both return a new string for the caller to free. For example, a<b&c becomes a&lt;b&amp;c. */
XMLPUBFUN xmlChar *XMLCALL xmlEncodeEntitiesReentrant(xmlDocPtr doc, const xmlChar *input);
XMLPUBFUN xmlChar *XMLCALL xmlEncodeSpecialChars(const xmlDoc *doc, const xmlChar *input);

/* Attributes. */
XMLPUBFUN xmlAttrPtr XMLCALL xmlNewProp(xmlNodePtr node, const xmlChar *name, const xmlChar *value);
XMLPUBFUN xmlAttrPtr XMLCALL xmlNewNsProp(xmlNodePtr node, xmlNsPtr ns, const xmlChar *name, const xmlChar *value);
XMLPUBFUN xmlAttrPtr XMLCALL xmlNewDocProp(xmlDocPtr doc, const xmlChar *name, const xmlChar *value);
XMLPUBFUN xmlAttrPtr XMLCALL xmlSetProp(xmlNodePtr node, const xmlChar *name, const xmlChar *value);
XMLPUBFUN xmlAttrPtr XMLCALL xmlSetNsProp(xmlNodePtr node, xmlNsPtr ns, const xmlChar *name, const xmlChar *value);
/* Returns a copy that the caller frees with xmlFree, or NULL when the attribute is absent.
   xmlGetProp also matches namespaced attributes and DTD defaults; xmlGetNoNsProp matches only
   attributes without a namespace. */
XMLPUBFUN xmlChar *XMLCALL xmlGetProp(const xmlNode *node, const xmlChar *name);
XMLPUBFUN xmlChar *XMLCALL xmlGetNoNsProp(const xmlNode *node, const xmlChar *name);
XMLPUBFUN xmlChar *XMLCALL xmlGetNsProp(const xmlNode *node, const xmlChar *name, const xmlChar *nameSpace);
XMLPUBFUN xmlAttrPtr XMLCALL xmlHasProp(const xmlNode *node, const xmlChar *name);
XMLPUBFUN xmlAttrPtr XMLCALL xmlHasNsProp(const xmlNode *node, const xmlChar *name, const xmlChar *nameSpace);
/* Returns 0 when an attribute was removed, and -1 when none matched. */
XMLPUBFUN int XMLCALL xmlUnsetProp(xmlNodePtr node, const xmlChar *name);
XMLPUBFUN int XMLCALL xmlUnsetNsProp(xmlNodePtr node, xmlNsPtr ns, const xmlChar *name);
XMLPUBFUN int XMLCALL xmlRemoveProp(xmlAttrPtr cur);
XMLPUBFUN void XMLCALL xmlFreeProp(xmlAttrPtr cur);
XMLPUBFUN void XMLCALL xmlFreePropList(xmlAttrPtr cur);
XMLPUBFUN xmlAttrPtr XMLCALL xmlCopyProp(xmlNodePtr target, xmlAttrPtr cur);
XMLPUBFUN xmlAttrPtr XMLCALL xmlCopyPropList(xmlNodePtr target, xmlAttrPtr cur);

/* Namespaces. */
XMLPUBFUN xmlNsPtr XMLCALL xmlNewNs(xmlNodePtr node, const xmlChar *href, const xmlChar *prefix);
XMLPUBFUN void XMLCALL xmlFreeNs(xmlNsPtr cur);
XMLPUBFUN void XMLCALL xmlFreeNsList(xmlNsPtr cur);
XMLPUBFUN xmlNsPtr XMLCALL xmlCopyNamespace(xmlNsPtr cur);
XMLPUBFUN xmlNsPtr XMLCALL xmlCopyNamespaceList(xmlNsPtr cur);
XMLPUBFUN void XMLCALL xmlSetNs(xmlNodePtr node, xmlNsPtr ns);
/* Searches node and then its ancestors for a declaration of the prefix nameSpace; NULL asks for
   the default namespace. */
XMLPUBFUN xmlNsPtr XMLCALL xmlSearchNs(xmlDocPtr doc, xmlNodePtr node, const xmlChar *nameSpace);
XMLPUBFUN xmlNsPtr XMLCALL xmlSearchNsByHref(xmlDocPtr doc, xmlNodePtr node, const xmlChar *href);
XMLPUBFUN int XMLCALL xmlReconciliateNs(xmlDocPtr doc, xmlNodePtr tree);

/* Buffers. */
XMLPUBFUN xmlBufferPtr XMLCALL xmlBufferCreate(void);
XMLPUBFUN xmlBufferPtr XMLCALL xmlBufferCreateSize(size_t size);
XMLPUBFUN void XMLCALL xmlBufferFree(xmlBufferPtr buf);
/* A len of -1 takes the length of str up to its zero. The result is 0, or an error code when the
   buffer cannot grow. */
XMLPUBFUN int XMLCALL xmlBufferAdd(xmlBufferPtr buf, const xmlChar *str, int len);
XMLPUBFUN int XMLCALL xmlBufferCat(xmlBufferPtr buf, const xmlChar *str);
XMLPUBFUN int XMLCALL xmlBufferCCat(xmlBufferPtr buf, const char *str);
XMLPUBFUN void XMLCALL xmlBufferEmpty(xmlBufferPtr buf);
/* The bytes belong to the buffer and stay valid only until it is next changed or freed. */
XMLPUBFUN const xmlChar *XMLCALL xmlBufferContent(const xmlBuffer *buf);
XMLPUBFUN int XMLCALL xmlBufferLength(const xmlBuffer *buf);
/* Returns the number of bytes written, or -1. level is the starting indentation depth, and format
   nonzero adds line breaks and indentation. */
XMLPUBFUN int XMLCALL xmlNodeDump(xmlBufferPtr buf, xmlDocPtr doc, xmlNodePtr cur, int level, int format);
XMLPUBFUN size_t XMLCALL xmlBufNodeDump(xmlBufPtr buf, xmlDocPtr doc, xmlNodePtr cur, int level, int format);
XMLPUBFUN const xmlChar *XMLCALL xmlBufContent(const xmlBuf *buf);
XMLPUBFUN size_t XMLCALL xmlBufUse(const xmlBufPtr buf);

/* Saving. */
XMLPUBFUN void XMLCALL xmlDocDumpMemory(xmlDocPtr cur, xmlChar **mem, int *size);
XMLPUBFUN void XMLCALL xmlDocDumpFormatMemory(xmlDocPtr cur, xmlChar **mem, int *size, int format);
XMLPUBFUN void XMLCALL xmlDocDumpMemoryEnc(xmlDocPtr out_doc, xmlChar **doc_txt_ptr, int *doc_txt_len,
                                           const char *txt_encoding);
XMLPUBFUN void XMLCALL xmlDocDumpFormatMemoryEnc(xmlDocPtr out_doc, xmlChar **doc_txt_ptr, int *doc_txt_len,
                                                 const char *txt_encoding, int format);
XMLPUBFUN int XMLCALL xmlDocDump(FILE *f, xmlDocPtr cur);
XMLPUBFUN void XMLCALL xmlElemDump(FILE *f, xmlDocPtr doc, xmlNodePtr cur);
XMLPUBFUN int XMLCALL xmlSaveFile(const char *filename, xmlDocPtr cur);
XMLPUBFUN int XMLCALL xmlSaveFormatFile(const char *filename, xmlDocPtr cur, int format);
XMLPUBFUN int XMLCALL xmlSaveFileEnc(const char *filename, xmlDocPtr cur, const char *encoding);
XMLPUBFUN int XMLCALL xmlSaveFormatFileEnc(const char *filename, xmlDocPtr cur, const char *encoding, int format);
/* With 0, blank text nodes are dropped at parse time and formatted output may indent freely. The
   previous setting is returned. */
XMLPUBFUN int XMLCALL xmlKeepBlanksDefault(int val);
/* When nonzero, formatted output indents each level of children. */
XMLPUBVAR int xmlIndentTreeOutput;
/* Whether empty elements are saved as a start and an end tag; one per thread. */
XMLPUBFUN int *XMLCALL __xmlSaveNoEmptyTags(void);
#define xmlSaveNoEmptyTags (*(__xmlSaveNoEmptyTags()))

#ifdef __cplusplus
}
#endif

/* The allocator comes with the tree, and with it the globals and the parser (unless the parser itself is being read). */
#ifndef __XML_PARSER_H__
#include <libxml/xmlmemory.h>
#endif

#endif /* __XML_TREE_H__ */
