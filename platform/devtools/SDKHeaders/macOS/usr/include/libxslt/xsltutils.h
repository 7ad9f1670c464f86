/* libxslt/xsltutils.h: saving the result of a transformation as its style sheet's xsl:output says, and reporting
   errors. */
#ifndef __XML_XSLTUTILS_H__
#define __XML_XSLTUTILS_H__

#include <stdio.h>
#include <libxml/xmlerror.h>
#include <libxml/xpath.h>
#include <libxslt/xsltexports.h>
#include <libxslt/xsltInternals.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The error and debug functions libxslt calls, each given its context as first argument; the Set
   calls replace the function and the context together. */
XSLTPUBVAR xmlGenericErrorFunc xsltGenericError;
XSLTPUBVAR void *xsltGenericErrorContext;
XSLTPUBVAR xmlGenericErrorFunc xsltGenericDebug;
XSLTPUBVAR void *xsltGenericDebugContext;

XSLTPUBFUN void XSLTCALL xsltSetGenericErrorFunc(void *ctx, xmlGenericErrorFunc handler);
XSLTPUBFUN void XSLTCALL xsltSetGenericDebugFunc(void *ctx, xmlGenericErrorFunc handler);
XSLTPUBFUN void XSLTCALL xsltPrintErrorContext(xsltTransformContextPtr ctxt, xsltStylesheetPtr style,
                                               xmlNodePtr node);
/* msg is a printf format, which the compiler checks against the arguments from position 5 on. */
XSLTPUBFUN void XSLTCALL xsltTransformError(xsltTransformContextPtr ctxt, xsltStylesheetPtr style, xmlNodePtr node,
                                            const char *msg, ...) __attribute__((format(printf, 4, 5)));
/* The attribute's value as a new string the caller frees with xmlFree, or NULL when the node has
   no such attribute. */
XSLTPUBFUN xmlChar *XSLTCALL xsltGetNsProp(xmlNodePtr node, const xmlChar *name, const xmlChar *nameSpace);

/* The serialized result (allocated with xmlMalloc, freed with xmlFree) and its length. */
XSLTPUBFUN int XSLTCALL xsltSaveResultToString(xmlChar **doc_txt_ptr, int *doc_txt_len, xmlDocPtr result,
                                               xsltStylesheetPtr style);
/* compression is the zlib level, 0 for none; the save calls return the number of bytes written or
   -1 on failure. */
XSLTPUBFUN int XSLTCALL xsltSaveResultToFilename(const char *URI, xmlDocPtr result, xsltStylesheetPtr style,
                                                 int compression);
/* The caller's FILE or descriptor is left open. */
XSLTPUBFUN int XSLTCALL xsltSaveResultToFile(FILE *file, xmlDocPtr result, xsltStylesheetPtr style);
XSLTPUBFUN int XSLTCALL xsltSaveResultToFd(int fd, xmlDocPtr result, xsltStylesheetPtr style);
XSLTPUBFUN int XSLTCALL xsltSaveResultTo(xmlOutputBufferPtr buf, xmlDocPtr result, xsltStylesheetPtr style);

#ifdef __cplusplus
}
#endif

#endif /* __XML_XSLTUTILS_H__ */
