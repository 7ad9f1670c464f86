/* libxslt/transform.h: applying a compiled style sheet to a document. */
#ifndef __XML_XSLT_TRANSFORM_H__
#define __XML_XSLT_TRANSFORM_H__

#include <stdio.h>
#include <libxml/parser.h>
#include <libxslt/xsltexports.h>
#include <libxslt/xsltInternals.h>

#ifdef __cplusplus
extern "C" {
#endif

XSLTPUBFUN void XSLTCALL xsltSetXIncludeDefault(int xinclude);
XSLTPUBFUN int XSLTCALL xsltGetXIncludeDefault(void);
XSLTPUBFUN xsltTransformContextPtr XSLTCALL xsltNewTransformContext(xsltStylesheetPtr style, xmlDocPtr doc);
XSLTPUBFUN void XSLTCALL xsltFreeTransformContext(xsltTransformContextPtr ctxt);
/* The result of the style sheet on the document; params is a NULL-terminated list of names and XPath values. */
XSLTPUBFUN xmlDocPtr XSLTCALL xsltApplyStylesheet(xsltStylesheetPtr style, xmlDocPtr doc, const char **params);
XSLTPUBFUN xmlDocPtr XSLTCALL xsltApplyStylesheetUser(xsltStylesheetPtr style, xmlDocPtr doc, const char **params,
                                                      const char *output, FILE *profile,
                                                      xsltTransformContextPtr userCtxt);
XSLTPUBFUN xmlDocPtr XSLTCALL xsltProfileStylesheet(xsltStylesheetPtr style, xmlDocPtr doc, const char **params,
                                                    FILE *output);
XSLTPUBFUN int XSLTCALL xsltRunStylesheet(xsltStylesheetPtr style, xmlDocPtr doc, const char **params,
                                          const char *output, xmlSAXHandlerPtr SAX, xmlOutputBufferPtr IObuf);

#ifdef __cplusplus
}
#endif

#endif /* __XML_XSLT_TRANSFORM_H__ */
