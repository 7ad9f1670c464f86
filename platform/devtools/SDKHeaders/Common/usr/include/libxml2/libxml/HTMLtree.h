/* libxml/HTMLtree.h: building and saving HTML documents. */
#ifndef __HTML_TREE_H__
#define __HTML_TREE_H__

#include <stdio.h>
#include <libxml/xmlversion.h>
#include <libxml/tree.h>
#include <libxml/HTMLparser.h>

#ifdef __cplusplus
extern "C" {
#endif

/* HTML node kinds are the XML kinds under other names, so code that switches over xmlElementType
   sees these nodes as XML nodes. Note that HTML_PRESERVE_NODE is the CDATA section kind. */
#define HTML_TEXT_NODE XML_TEXT_NODE
#define HTML_ENTITY_REF_NODE XML_ENTITY_REF_NODE
#define HTML_COMMENT_NODE XML_COMMENT_NODE
#define HTML_PRESERVE_NODE XML_CDATA_SECTION_NODE
#define HTML_PI_NODE XML_PI_NODE

XMLPUBFUN htmlDocPtr XMLCALL htmlNewDoc(const xmlChar *URI, const xmlChar *ExternalID);
XMLPUBFUN htmlDocPtr XMLCALL htmlNewDocNoDtD(const xmlChar *URI, const xmlChar *ExternalID);
/* The serialized document comes back in *mem and its length in *size. The caller releases *mem
   with xmlFree. */
XMLPUBFUN void XMLCALL htmlDocDumpMemory(xmlDocPtr cur, xmlChar **mem, int *size);
XMLPUBFUN void XMLCALL htmlDocDumpMemoryFormat(xmlDocPtr cur, xmlChar **mem, int *size, int format);
XMLPUBFUN int XMLCALL htmlDocDump(FILE *f, xmlDocPtr cur);
XMLPUBFUN int XMLCALL htmlSaveFile(const char *filename, xmlDocPtr cur);
XMLPUBFUN int XMLCALL htmlNodeDump(xmlBufferPtr buf, xmlDocPtr doc, xmlNodePtr cur);
XMLPUBFUN void XMLCALL htmlNodeDumpFile(FILE *out, xmlDocPtr doc, xmlNodePtr cur);

#ifdef __cplusplus
}
#endif

#endif /* __HTML_TREE_H__ */
