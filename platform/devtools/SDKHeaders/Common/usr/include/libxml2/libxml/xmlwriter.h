/* libxml/xmlwriter.h: writing XML as a stream of elements, attributes and text, to memory, a file or a tree. */
#ifndef __XML_XMLWRITER_H__
#define __XML_XMLWRITER_H__

#include <stdarg.h>
#include <libxml/xmlversion.h>
#include <libxml/tree.h>
#include <libxml/encoding.h>

#ifdef __cplusplus
extern "C" {
#endif

/* An incomplete type, so writers exist only behind xmlTextWriterPtr. */
typedef struct _xmlTextWriter xmlTextWriter;
typedef xmlTextWriter *xmlTextWriterPtr;

/* Each constructor returns NULL on failure. compression sets compression for writers whose target
   can be compressed, with 0 meaning none. */
XMLPUBFUN xmlTextWriterPtr XMLCALL xmlNewTextWriter(xmlOutputBufferPtr out);
XMLPUBFUN xmlTextWriterPtr XMLCALL xmlNewTextWriterFilename(const char *uri, int compression);
XMLPUBFUN xmlTextWriterPtr XMLCALL xmlNewTextWriterMemory(xmlBufferPtr buf, int compression);
XMLPUBFUN xmlTextWriterPtr XMLCALL xmlNewTextWriterPushParser(xmlParserCtxtPtr ctxt, int compression);
/* The writer stores the document it builds into *doc, which hands the tree to the caller. */
XMLPUBFUN xmlTextWriterPtr XMLCALL xmlNewTextWriterDoc(xmlDocPtr *doc, int compression);
/* Writes nodes into an existing doc, beneath node. */
XMLPUBFUN xmlTextWriterPtr XMLCALL xmlNewTextWriterTree(xmlDocPtr doc, xmlNodePtr node, int compression);
XMLPUBFUN void XMLCALL xmlFreeTextWriter(xmlTextWriterPtr writer);

/* The write calls return the bytes written, or -1 on error. Start and End calls must nest: each
   StartElement is closed by a matching End in reverse order, and EndDocument closes any elements
   still open. */
XMLPUBFUN int XMLCALL xmlTextWriterStartDocument(xmlTextWriterPtr writer, const char *version, const char *encoding,
                                                 const char *standalone);
XMLPUBFUN int XMLCALL xmlTextWriterEndDocument(xmlTextWriterPtr writer);
XMLPUBFUN int XMLCALL xmlTextWriterStartComment(xmlTextWriterPtr writer);
XMLPUBFUN int XMLCALL xmlTextWriterEndComment(xmlTextWriterPtr writer);
XMLPUBFUN int XMLCALL xmlTextWriterWriteComment(xmlTextWriterPtr writer, const xmlChar *content);
XMLPUBFUN int XMLCALL xmlTextWriterWriteFormatComment(xmlTextWriterPtr writer, const char *format, ...)
    LIBXML_ATTR_FORMAT(2, 3);
/* The Start calls open a construct that later calls fill and the matching End call closes. */
XMLPUBFUN int XMLCALL xmlTextWriterStartElement(xmlTextWriterPtr writer, const xmlChar *name);
XMLPUBFUN int XMLCALL xmlTextWriterStartElementNS(xmlTextWriterPtr writer, const xmlChar *prefix, const xmlChar *name,
                                                  const xmlChar *namespaceURI);
XMLPUBFUN int XMLCALL xmlTextWriterEndElement(xmlTextWriterPtr writer);
/* EndElement writes <a/> when nothing was written inside the element; FullEndElement always writes
   <a></a>. */
XMLPUBFUN int XMLCALL xmlTextWriterFullEndElement(xmlTextWriterPtr writer);
/* Equivalent to StartElement, WriteString of content and EndElement in sequence. */
XMLPUBFUN int XMLCALL xmlTextWriterWriteElement(xmlTextWriterPtr writer, const xmlChar *name,
                                                const xmlChar *content);
XMLPUBFUN int XMLCALL xmlTextWriterWriteFormatElement(xmlTextWriterPtr writer, const xmlChar *name,
                                                      const char *format, ...) LIBXML_ATTR_FORMAT(3, 4);
/* Raw text is written unescaped, so markup in content passes through; WriteString escapes
   characters such as & and <. */
XMLPUBFUN int XMLCALL xmlTextWriterWriteRaw(xmlTextWriterPtr writer, const xmlChar *content);
XMLPUBFUN int XMLCALL xmlTextWriterWriteRawLen(xmlTextWriterPtr writer, const xmlChar *content, int len);
XMLPUBFUN int XMLCALL xmlTextWriterWriteString(xmlTextWriterPtr writer, const xmlChar *content);
XMLPUBFUN int XMLCALL xmlTextWriterWriteFormatString(xmlTextWriterPtr writer, const char *format, ...)
    LIBXML_ATTR_FORMAT(2, 3);
/* Encodes len bytes of data, starting at offset start, as Base64 text. */
XMLPUBFUN int XMLCALL xmlTextWriterWriteBase64(xmlTextWriterPtr writer, const char *data, int start, int len);
/* Attributes can be written only while a start tag is still open, that is, before any content of
   the element. */
XMLPUBFUN int XMLCALL xmlTextWriterStartAttribute(xmlTextWriterPtr writer, const xmlChar *name);
XMLPUBFUN int XMLCALL xmlTextWriterEndAttribute(xmlTextWriterPtr writer);
XMLPUBFUN int XMLCALL xmlTextWriterWriteAttribute(xmlTextWriterPtr writer, const xmlChar *name,
                                                  const xmlChar *content);
XMLPUBFUN int XMLCALL xmlTextWriterWriteAttributeNS(xmlTextWriterPtr writer, const xmlChar *prefix,
                                                    const xmlChar *name, const xmlChar *namespaceURI,
                                                    const xmlChar *content);
XMLPUBFUN int XMLCALL xmlTextWriterWriteFormatAttribute(xmlTextWriterPtr writer, const xmlChar *name,
                                                        const char *format, ...) LIBXML_ATTR_FORMAT(3, 4);
XMLPUBFUN int XMLCALL xmlTextWriterStartCDATA(xmlTextWriterPtr writer);
XMLPUBFUN int XMLCALL xmlTextWriterEndCDATA(xmlTextWriterPtr writer);
XMLPUBFUN int XMLCALL xmlTextWriterWriteCDATA(xmlTextWriterPtr writer, const xmlChar *content);
/* A nonzero indent turns on indentation; SetIndentString sets the text written once per nesting
   level. */
XMLPUBFUN int XMLCALL xmlTextWriterSetIndent(xmlTextWriterPtr writer, int indent);
XMLPUBFUN int XMLCALL xmlTextWriterSetIndentString(xmlTextWriterPtr writer, const xmlChar *str);
/* The quote character for attribute values, either '"' or '\''. */
XMLPUBFUN int XMLCALL xmlTextWriterSetQuoteChar(xmlTextWriterPtr writer, xmlChar quotechar);
/* Pushes buffered output to the writer's target. */
XMLPUBFUN int XMLCALL xmlTextWriterFlush(xmlTextWriterPtr writer);

#ifdef __cplusplus
}
#endif

#endif /* __XML_XMLWRITER_H__ */
