/*
 * libxml/parser.h: reading XML into a tree (from memory, a file or pushed chunks) with options, and the callbacks
 * of the event-driven (SAX) interface.
 */
#ifndef __XML_PARSER_H__
#define __XML_PARSER_H__

#include <stdarg.h>
#include <libxml/xmlversion.h>
#include <libxml/tree.h>
#include <libxml/encoding.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlIO.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The version used when a document is created without one, for example by xmlNewDoc(NULL). */
#define XML_DEFAULT_VERSION "1.0"

/* Bits ORed into the options of xmlReadDoc, xmlReadFile, xmlReadMemory, xmlReadFd, xmlReadIO, the
   xmlCtxtRead functions and xmlCtxtUseOptions. For example, XML_PARSE_NOENT | XML_PARSE_NONET is 2
   | 2048 = 2050: entities are replaced by their text, and nothing is fetched from the network. */
typedef enum {
    XML_PARSE_RECOVER = 1 << 0,
    XML_PARSE_NOENT = 1 << 1,
    XML_PARSE_DTDLOAD = 1 << 2,
    XML_PARSE_DTDATTR = 1 << 3,
    XML_PARSE_DTDVALID = 1 << 4,
    XML_PARSE_NOERROR = 1 << 5,
    XML_PARSE_NOWARNING = 1 << 6,
    XML_PARSE_PEDANTIC = 1 << 7,
    XML_PARSE_NOBLANKS = 1 << 8,
    XML_PARSE_SAX1 = 1 << 9,
    XML_PARSE_XINCLUDE = 1 << 10,
    XML_PARSE_NONET = 1 << 11,
    /* With this bit set, names are not interned in the context's dict, so each string in the tree
       is its own allocation. */
    XML_PARSE_NODICT = 1 << 12,
    XML_PARSE_NSCLEAN = 1 << 13,
    XML_PARSE_NOCDATA = 1 << 14,
    XML_PARSE_NOXINCNODE = 1 << 15,
    XML_PARSE_COMPACT = 1 << 16,
    XML_PARSE_OLD10 = 1 << 17,
    XML_PARSE_NOBASEFIX = 1 << 18,
    /* Lifts the parser's built-in limits on the depth and size of documents and text. */
    XML_PARSE_HUGE = 1 << 19,
    XML_PARSE_OLDSAX = 1 << 20,
    XML_PARSE_IGNORE_ENC = 1 << 21,
    XML_PARSE_BIG_LINES = 1 << 22
} xmlParserOption;

typedef struct _xmlSAXHandlerV1 xmlSAXHandlerV1;

/* Callback types of the SAX interface. Each one receives as ctx the parse's userData, which is the
   parser context itself unless a user_data argument replaced it. */
typedef void (*internalSubsetSAXFunc)(void *ctx, const xmlChar *name, const xmlChar *ExternalID,
                                      const xmlChar *SystemID);
typedef void (*externalSubsetSAXFunc)(void *ctx, const xmlChar *name, const xmlChar *ExternalID,
                                      const xmlChar *SystemID);
typedef int (*isStandaloneSAXFunc)(void *ctx);
typedef int (*hasInternalSubsetSAXFunc)(void *ctx);
typedef int (*hasExternalSubsetSAXFunc)(void *ctx);
typedef xmlParserInputPtr (*resolveEntitySAXFunc)(void *ctx, const xmlChar *publicId, const xmlChar *systemId);
typedef xmlEntityPtr (*getEntitySAXFunc)(void *ctx, const xmlChar *name);
typedef xmlEntityPtr (*getParameterEntitySAXFunc)(void *ctx, const xmlChar *name);
typedef void (*entityDeclSAXFunc)(void *ctx, const xmlChar *name, int type, const xmlChar *publicId,
                                  const xmlChar *systemId, xmlChar *content);
typedef void (*notationDeclSAXFunc)(void *ctx, const xmlChar *name, const xmlChar *publicId,
                                    const xmlChar *systemId);
typedef void (*attributeDeclSAXFunc)(void *ctx, const xmlChar *elem, const xmlChar *fullname, int type, int def,
                                     const xmlChar *defaultValue, void *tree);
typedef void (*elementDeclSAXFunc)(void *ctx, const xmlChar *name, int type, void *content);
typedef void (*unparsedEntityDeclSAXFunc)(void *ctx, const xmlChar *name, const xmlChar *publicId,
                                          const xmlChar *systemId, const xmlChar *notationName);
typedef void (*setDocumentLocatorSAXFunc)(void *ctx, xmlSAXLocatorPtr loc);
typedef void (*startDocumentSAXFunc)(void *ctx);
typedef void (*endDocumentSAXFunc)(void *ctx);
typedef void (*startElementSAXFunc)(void *ctx, const xmlChar *name, const xmlChar **atts);
typedef void (*endElementSAXFunc)(void *ctx, const xmlChar *name);
typedef void (*referenceSAXFunc)(void *ctx, const xmlChar *name);
/* Text can arrive in several calls for one run of characters, and ch is not zero-terminated. A
   handler must therefore copy len bytes and append them rather than treat each call as a whole
   string. */
typedef void (*charactersSAXFunc)(void *ctx, const xmlChar *ch, int len);
typedef void (*ignorableWhitespaceSAXFunc)(void *ctx, const xmlChar *ch, int len);
typedef void (*processingInstructionSAXFunc)(void *ctx, const xmlChar *target, const xmlChar *data);
typedef void (*commentSAXFunc)(void *ctx, const xmlChar *value);
typedef void (*cdataBlockSAXFunc)(void *ctx, const xmlChar *value, int len);
/* Messages are printf-style formats with their arguments. LIBXML_ATTR_FORMAT(2, 3) lets the
   compiler check callers. */
typedef void(XMLCDECL *warningSAXFunc)(void *ctx, const char *msg, ...) LIBXML_ATTR_FORMAT(2, 3);
typedef void(XMLCDECL *errorSAXFunc)(void *ctx, const char *msg, ...) LIBXML_ATTR_FORMAT(2, 3);
typedef void(XMLCDECL *fatalErrorSAXFunc)(void *ctx, const char *msg, ...) LIBXML_ATTR_FORMAT(2, 3);
/* namespaces holds nb_namespaces pairs of prefix and URI. attributes holds nb_attributes groups of
   five pointers: localname, prefix, URI, value start and value end, with the value not
   zero-terminated. The last nb_defaulted attributes come from DTD defaults. For example,
   nb_attributes 2 fills attributes[0] to attributes[9]. */
typedef void (*startElementNsSAX2Func)(void *ctx, const xmlChar *localname, const xmlChar *prefix,
                                       const xmlChar *URI, int nb_namespaces, const xmlChar **namespaces,
                                       int nb_attributes, int nb_defaulted, const xmlChar **attributes);
typedef void (*endElementNsSAX2Func)(void *ctx, const xmlChar *localname, const xmlChar *prefix, const xmlChar *URI);

/* xmlSAXVersion(hdlr, 2) stores this in the initialized field. Only a handler whose initialized
   holds this value has startElementNs, endElementNs and serror called; otherwise the parser uses
   the SAX1 startElement and endElement. */
#define XML_SAX2_MAGIC 0xDEEDBEAF

/* The table of callbacks the parser invokes as it reads. A NULL entry means that event is not
   reported. */
struct _xmlSAXHandler {
    internalSubsetSAXFunc internalSubset;
    isStandaloneSAXFunc isStandalone;
    hasInternalSubsetSAXFunc hasInternalSubset;
    hasExternalSubsetSAXFunc hasExternalSubset;
    resolveEntitySAXFunc resolveEntity;
    getEntitySAXFunc getEntity;
    entityDeclSAXFunc entityDecl;
    notationDeclSAXFunc notationDecl;
    attributeDeclSAXFunc attributeDecl;
    elementDeclSAXFunc elementDecl;
    unparsedEntityDeclSAXFunc unparsedEntityDecl;
    setDocumentLocatorSAXFunc setDocumentLocator;
    startDocumentSAXFunc startDocument;
    endDocumentSAXFunc endDocument;
    startElementSAXFunc startElement;
    endElementSAXFunc endElement;
    referenceSAXFunc reference;
    charactersSAXFunc characters;
    ignorableWhitespaceSAXFunc ignorableWhitespace;
    processingInstructionSAXFunc processingInstruction;
    commentSAXFunc comment;
    warningSAXFunc warning;
    errorSAXFunc error;
    fatalErrorSAXFunc fatalError;
    getParameterEntitySAXFunc getParameterEntity;
    cdataBlockSAXFunc cdataBlock;
    externalSubsetSAXFunc externalSubset;
    unsigned int initialized;
    void *_private;
    startElementNsSAX2Func startElementNs;
    endElementNsSAX2Func endElementNs;
    xmlStructuredErrorFunc serror;
};

/* The state of one parse. Most fields are the parser's own; these are those code reads. */
struct _xmlParserCtxt {
    struct _xmlSAXHandler *sax;
    /* Passed as ctx to every SAX callback. The push and SAX user-parse functions set it from their
       user_data argument. */
    void *userData;
    /* The tree being built. After a parse through a context, the caller takes it from here and
       frees it with xmlFreeDoc. */
    xmlDocPtr myDoc;
    /* Stays nonzero while no well-formedness error has been seen. Check it after xmlParseDocument
       or the final xmlParseChunk: in recovery mode, myDoc can be set even when this is zero. */
    int wellFormed;
    int replaceEntities;
    const xmlChar *version;
    const xmlChar *encoding;
    int standalone;
    int html;
    xmlParserInputPtr input;
    /* input is the top of a stack of open inputs. The stack is inputTab[0] to inputTab[inputNr -
       1], and inputMax is its capacity. Each entity being expanded pushes an input. */
    int inputNr;
    int inputMax;
    xmlParserInputPtr *inputTab;
    xmlNodePtr node;
    /* node is the element being filled. nodeTab holds the nodeNr elements currently open, with
       nodeMax as the capacity. */
    int nodeNr;
    int nodeMax;
    xmlNodePtr *nodeTab;
    int record_info;
    void *node_seq[3];
    int errNo;
    int hasExternalSubset;
    int hasPErefs;
    int external;
    int valid;
    int validate;
    void *vctxt[8];
    int instate;
    int token;
    char *directory;
    const xmlChar *name;
    int nameNr;
    int nameMax;
    const xmlChar **nameTab;
    long nbChars;
    long checkIndex;
    int keepBlanks;
    /* Set nonzero by xmlStopParser, or by a fatal error when recovery is off. From then on, no
       more SAX callbacks are made. */
    int disableSAX;
    int inSubset;
    const xmlChar *intSubName;
    xmlChar *extSubURI;
    xmlChar *extSubSystem;
    int *space;
    int spaceNr;
    int spaceMax;
    int *spaceTab;
    int depth;
    xmlParserInputPtr entity;
    int charset;
    int nodelen;
    int nodemem;
    int pedantic;
    void *_private;
    int loadsubset;
    int linenumbers;
    void *catalogs;
    int recovery;
    int progressive;
    /* The dictionary that interns names during the parse. Strings in the tree can point into it,
       so they must not be freed one by one. */
    xmlDictPtr dict;
    const xmlChar **atts;
    int maxatts;
    int docdict;
    const xmlChar *str_xml;
    const xmlChar *str_xmlns;
    const xmlChar *str_xml_ns;
    int sax2;
    int nsNr;
    int nsMax;
    const xmlChar **nsTab;
    int *attallocs;
    void **pushTab;
    void *attsDefault;
    void *attsSpecial;
    int nsWellFormed;
    /* The XML_PARSE_ bits in force, as set by xmlCtxtUseOptions or the xmlCtxtRead functions. */
    int options;
    int dictNames;
    int freeElemsNr;
    xmlNodePtr freeElems;
    int freeAttrsNr;
    xmlAttrPtr freeAttrs;
    /* The last error raised during this parse. Its fields describe the error's code, message and
       location. */
    xmlError lastError;
};

/* xmlInitParser sets up the library's global state and belongs before any parsing from several
   threads. xmlCleanupParser releases that state, and belongs only where no thread will use the
   library again. */
XMLPUBFUN void XMLCALL xmlInitParser(void);
XMLPUBFUN void XMLCALL xmlCleanupParser(void);
/* Each of these sets a process-wide default and returns the previous one. For example, the first
   call to xmlSubstituteEntitiesDefault(1) returns 0, and later parses replace entities. */
XMLPUBFUN int XMLCALL xmlSubstituteEntitiesDefault(int val);
XMLPUBFUN int XMLCALL xmlLineNumbersDefault(int val);
XMLPUBFUN int XMLCALL xmlPedanticParserDefault(int val);

/* Whether the parser loads the external DTD subset and what it does with it (the flags below), a global of each thread,
 * read and assigned through this name. */
#define XML_DETECT_IDS 2
#define XML_COMPLETE_ATTRS 4
#define XML_SKIP_IDS 8
XMLPUBFUN int *XMLCALL __xmlLoadExtDtdDefaultValue(void);
/* Because the macro yields the calling thread's variable, an assignment like
   xmlLoadExtDtdDefaultValue = XML_DETECT_IDS | XML_COMPLETE_ATTRS stores 2 | 4 = 6 for that thread
   only. */
#define xmlLoadExtDtdDefaultValue (*(__xmlLoadExtDtdDefaultValue()))

/* These parsers take no options. They return the tree, or NULL when the input is not well formed.
   xmlRecoverMemory instead returns whatever it managed to build. */
XMLPUBFUN xmlDocPtr XMLCALL xmlParseDoc(const xmlChar *cur);
XMLPUBFUN xmlDocPtr XMLCALL xmlParseFile(const char *filename);
XMLPUBFUN xmlDocPtr XMLCALL xmlParseMemory(const char *buffer, int size);
XMLPUBFUN xmlDocPtr XMLCALL xmlRecoverMemory(const char *buffer, int size);
XMLPUBFUN int XMLCALL xmlParseDocument(xmlParserCtxtPtr ctxt);
XMLPUBFUN xmlDocPtr XMLCALL xmlSAXParseMemory(xmlSAXHandlerPtr sax, const char *buffer, int size, int recovery);
/* These build no tree. Events go to sax with user_data as ctx, and the result is 0 on success or
   an error code. */
XMLPUBFUN int XMLCALL xmlSAXUserParseMemory(xmlSAXHandlerPtr sax, void *user_data, const char *buffer, int size);
XMLPUBFUN int XMLCALL xmlSAXUserParseFile(xmlSAXHandlerPtr sax, void *user_data, const char *filename);

/* The read functions make and free their own context, so the returned tree is all the caller
   keeps. URL becomes the document's base for relative references. A non-NULL encoding overrides
   the one the document declares. */
XMLPUBFUN xmlDocPtr XMLCALL xmlReadDoc(const xmlChar *cur, const char *URL, const char *encoding, int options);
XMLPUBFUN xmlDocPtr XMLCALL xmlReadFile(const char *URL, const char *encoding, int options);
XMLPUBFUN xmlDocPtr XMLCALL xmlReadMemory(const char *buffer, int size, const char *URL, const char *encoding,
                                          int options);
XMLPUBFUN xmlDocPtr XMLCALL xmlReadFd(int fd, const char *URL, const char *encoding, int options);
XMLPUBFUN xmlDocPtr XMLCALL xmlReadIO(xmlInputReadCallback ioread, xmlInputCloseCallback ioclose, void *ioctx,
                                      const char *URL, const char *encoding, int options);

/* A context can parse more than once, because each xmlCtxtRead call resets it first.
   xmlFreeParserCtxt releases the context but not a tree left in its myDoc. */
XMLPUBFUN xmlParserCtxtPtr XMLCALL xmlNewParserCtxt(void);
XMLPUBFUN int XMLCALL xmlInitParserCtxt(xmlParserCtxtPtr ctxt);
XMLPUBFUN void XMLCALL xmlClearParserCtxt(xmlParserCtxtPtr ctxt);
XMLPUBFUN void XMLCALL xmlFreeParserCtxt(xmlParserCtxtPtr ctxt);
XMLPUBFUN void XMLCALL xmlCtxtReset(xmlParserCtxtPtr ctxt);
XMLPUBFUN int XMLCALL xmlCtxtUseOptions(xmlParserCtxtPtr ctxt, int options);
XMLPUBFUN xmlParserCtxtPtr XMLCALL xmlCreateMemoryParserCtxt(const char *buffer, int size);
XMLPUBFUN xmlParserCtxtPtr XMLCALL xmlCreateDocParserCtxt(const xmlChar *cur);
XMLPUBFUN xmlDocPtr XMLCALL xmlCtxtReadDoc(xmlParserCtxtPtr ctxt, const xmlChar *cur, const char *URL,
                                           const char *encoding, int options);
XMLPUBFUN xmlDocPtr XMLCALL xmlCtxtReadFile(xmlParserCtxtPtr ctxt, const char *filename, const char *encoding,
                                            int options);
XMLPUBFUN xmlDocPtr XMLCALL xmlCtxtReadIO(xmlParserCtxtPtr ctxt, xmlInputReadCallback ioread,
                                          xmlInputCloseCallback ioclose, void *ioctx, const char *URL,
                                          const char *encoding, int options);
XMLPUBFUN xmlDocPtr XMLCALL xmlCtxtReadMemory(xmlParserCtxtPtr ctxt, const char *buffer, int size, const char *URL,
                                              const char *encoding, int options);

/* Starts a push parse. The first chunk may be NULL with size 0, but passing the first four bytes
   lets the parser detect the encoding. Later pieces go through xmlParseChunk with terminate 0, and
   a final call with terminate 1 finishes the document. */
XMLPUBFUN xmlParserCtxtPtr XMLCALL xmlCreatePushParserCtxt(xmlSAXHandlerPtr sax, void *user_data, const char *chunk,
                                                           int size, const char *filename);
XMLPUBFUN int XMLCALL xmlCtxtResetPush(xmlParserCtxtPtr ctxt, const char *chunk, int size, const char *filename,
                                       const char *encoding);
/* Returns 0 or the parser's error code. With terminate nonzero, it checks that the document ended
   properly; otherwise a truncated document can go unnoticed. */
XMLPUBFUN int XMLCALL xmlParseChunk(xmlParserCtxtPtr ctxt, const char *chunk, int size, int terminate);
/* Meant to be called from inside a callback. No further callbacks follow, and the running parse
   call returns with an error. */
XMLPUBFUN void XMLCALL xmlStopParser(xmlParserCtxtPtr ctxt);

/* Fills hdlr with the default tree-building callbacks for SAX version 1 or 2. It returns -1 for
   any other version. */
XMLPUBFUN int XMLCALL xmlSAXVersion(xmlSAXHandler *hdlr, int version);

#ifdef __cplusplus
}
#endif

/* The parser's settings are globals of the library, and with them comes its allocator. */
#include <libxml/globals.h>

#endif /* __XML_PARSER_H__ */
