/* libxslt/xsltInternals.h: compiled style sheets (xsltStylesheet, whose output settings code adjusts after parsing)
   and the contexts of transformations, and parsing and freeing style sheets. */
#ifndef __XML_XSLT_INTERNALS_H__
#define __XML_XSLT_INTERNALS_H__

#include <libxml/tree.h>
#include <libxml/hash.h>
#include <libxml/xpath.h>
#include <libxslt/xsltexports.h>
#include <libxslt/xslt.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _xsltDocument xsltDocument;
typedef xsltDocument *xsltDocumentPtr;
typedef struct _xsltStackElem xsltStackElem;
typedef xsltStackElem *xsltStackElemPtr;
typedef struct _xsltTemplate xsltTemplate;
typedef xsltTemplate *xsltTemplatePtr;
typedef struct _xsltDecimalFormat xsltDecimalFormat;
typedef xsltDecimalFormat *xsltDecimalFormatPtr;
typedef struct _xsltElemPreComp xsltElemPreComp;
typedef xsltElemPreComp *xsltElemPreCompPtr;
typedef struct _xsltTransformContext xsltTransformContext;
typedef xsltTransformContext *xsltTransformContextPtr;

typedef struct _xsltStylesheet xsltStylesheet;
typedef xsltStylesheet *xsltStylesheetPtr;

/* A compiled style sheet: its imports and includes, templates, and the settings of xsl:output. */
struct _xsltStylesheet {
    /* Imported style sheets form a list through imports and next, each pointing back with parent;
       templates are looked up in this sheet before its imports, which gives import precedence. */
    struct _xsltStylesheet *parent;
    struct _xsltStylesheet *next;
    struct _xsltStylesheet *imports;
    xsltDocumentPtr docList;
    xmlDocPtr doc;
    xmlHashTablePtr stripSpaces;
    int stripAll;
    xmlHashTablePtr cdataSection;
    xsltStackElemPtr variables;
    xsltTemplatePtr templates;
    void *templatesHash;
    void *rootMatch;
    void *keyMatch;
    void *elemMatch;
    void *attrMatch;
    void *parentMatch;
    void *textMatch;
    void *piMatch;
    void *commentMatch;
    xmlHashTablePtr nsAliases;
    xmlHashTablePtr attributeSets;
    xmlHashTablePtr nsHash;
    void *nsDefs;
    void *keys;
    /* These are the xsl:output settings that the xsltSaveResult calls read when serializing, so
       values changed after parsing take effect on the next save. */
    xmlChar *method;
    xmlChar *methodURI;
    xmlChar *version;
    xmlChar *encoding;
    int omitXmlDeclaration;
    xsltDecimalFormatPtr decimalFormat;
    int standalone;
    xmlChar *doctypePublic;
    xmlChar *doctypeSystem;
    int indent;
    xmlChar *mediaType;
    xsltElemPreCompPtr preComps;
    /* Counts of problems found while compiling; xsltParseStylesheetDoc returns NULL when errors is
       nonzero. */
    int warnings;
    int errors;
    /* exclPrefixTab is a stack of excluded namespace prefixes, with exclPrefixNr entries in use
       out of exclPrefixMax allocated. */
    xmlChar *exclPrefix;
    xmlChar **exclPrefixTab;
    int exclPrefixNr;
    int exclPrefixMax;
    void *_private;
    xmlHashTablePtr extInfos;
    int extrasNr;
    xsltDocumentPtr includes;
    /* Strings taken from dict belong to it and must not be freed one by one. */
    xmlDictPtr dict;
    void *attVTs;
    const xmlChar *defaultAlias;
    int nopreproc;
    int internalized;
    int literal_result;
    xsltStylesheetPtr principal;
    int forwards_compatible;
    xmlHashTablePtr namedTemplates;
    xmlXPathContextPtr xpathCtxt;
};

/* A parsed document passed to xsltParseStylesheetDoc becomes part of the result and is freed with
   it by xsltFreeStylesheet; xsltLoadStylesheetPI finds the sheet named by the document's
   xml-stylesheet processing instruction. */
XSLTPUBFUN xsltStylesheetPtr XSLTCALL xsltNewStylesheet(void);
XSLTPUBFUN xsltStylesheetPtr XSLTCALL xsltParseStylesheetFile(const xmlChar *filename);
XSLTPUBFUN void XSLTCALL xsltFreeStylesheet(xsltStylesheetPtr style);
/* Returns 1 when str is NULL or holds only whitespace, 0 otherwise. */
XSLTPUBFUN int XSLTCALL xsltIsBlank(xmlChar *str);
XSLTPUBFUN xsltStylesheetPtr XSLTCALL xsltParseStylesheetProcess(xsltStylesheetPtr ret, xmlDocPtr doc);
XSLTPUBFUN xsltStylesheetPtr XSLTCALL xsltParseStylesheetImportedDoc(xmlDocPtr doc, xsltStylesheetPtr parentStyle);
XSLTPUBFUN xsltStylesheetPtr XSLTCALL xsltParseStylesheetDoc(xmlDocPtr doc);
XSLTPUBFUN xsltStylesheetPtr XSLTCALL xsltLoadStylesheetPI(xmlDocPtr doc);

#ifdef __cplusplus
}
#endif

#endif /* __XML_XSLT_INTERNALS_H__ */
