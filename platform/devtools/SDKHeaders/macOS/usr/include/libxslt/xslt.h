/* libxslt/xslt.h: the XSLT processor of macOS's SDK (libxslt): its version, namespace and global set-up. */
#ifndef __XML_XSLT_H__
#define __XML_XSLT_H__

#include <libxml/tree.h>
#include <libxslt/xsltexports.h>

#ifdef __cplusplus
extern "C" {
#endif

#define XSLT_DEFAULT_VERSION "1.0"
#define XSLT_DEFAULT_VENDOR "libxslt"
#define XSLT_DEFAULT_URL "http://xmlsoft.org/XSLT/"
#define XSLT_NAMESPACE ((const xmlChar *)"http://www.w3.org/1999/XSL/Transform")
/* libxml2 options for reading style sheets: entities are substituted, external DTDs are loaded so
   their default attributes apply, and CDATA sections are merged into text nodes. */
#define XSLT_PARSE_OPTIONS (XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_NOCDATA)

/* Global limits on template recursion depth and on live variables; past them a transformation
   stops with an error. */
XSLTPUBVAR int xsltMaxDepth;
XSLTPUBVAR int xsltMaxVars;
XSLTPUBVAR const char *xsltEngineVersion;
XSLTPUBVAR const int xsltLibxsltVersion;
XSLTPUBVAR const int xsltLibxmlVersion;

XSLTPUBFUN void XSLTCALL xsltInit(void);
XSLTPUBFUN void XSLTCALL xsltCleanupGlobals(void);

#ifdef __cplusplus
}
#endif

#endif /* __XML_XSLT_H__ */
