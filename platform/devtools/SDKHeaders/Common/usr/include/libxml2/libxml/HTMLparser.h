/* libxml/HTMLparser.h: reading HTML, as browsers accept it, into a document tree. */
#ifndef __HTML_PARSER_H__
#define __HTML_PARSER_H__

#include <libxml/xmlversion.h>
#include <libxml/parser.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The HTML parser reuses the XML parser's types under new names. An htmlDocPtr is therefore an
   xmlDocPtr, and the tree functions and xmlFreeDoc apply to HTML documents unchanged. */
typedef xmlParserCtxt htmlParserCtxt;
typedef xmlParserCtxtPtr htmlParserCtxtPtr;
typedef xmlSAXHandler htmlSAXHandler;
typedef xmlSAXHandlerPtr htmlSAXHandlerPtr;
typedef xmlDocPtr htmlDocPtr;
typedef xmlNodePtr htmlNodePtr;

/* Bits ORed into the options of the htmlRead and htmlCtxtRead functions and htmlCtxtUseOptions.
   RECOVER, NOERROR, NOWARNING, PEDANTIC, NOBLANKS, NONET, COMPACT and IGNORE_ENC sit on the same
   bits as the XML_PARSE_ options of the same name. NODEFDTD (1 << 2) and NOIMPLIED (1 << 13),
   however, reuse bits that mean DTDLOAD and NSCLEAN to the XML parser, so one mask does not mean
   the same thing to both parsers. */
typedef enum {
    HTML_PARSE_RECOVER = 1 << 0,
    HTML_PARSE_NODEFDTD = 1 << 2,
    HTML_PARSE_NOERROR = 1 << 5,
    HTML_PARSE_NOWARNING = 1 << 6,
    HTML_PARSE_PEDANTIC = 1 << 7,
    HTML_PARSE_NOBLANKS = 1 << 8,
    HTML_PARSE_NONET = 1 << 11,
    HTML_PARSE_NOIMPLIED = 1 << 13,
    HTML_PARSE_COMPACT = 1 << 16,
    HTML_PARSE_IGNORE_ENC = 1 << 21
} htmlParserOption;

XMLPUBFUN htmlDocPtr XMLCALL htmlParseDoc(const xmlChar *cur, const char *encoding);
XMLPUBFUN htmlDocPtr XMLCALL htmlParseFile(const char *filename, const char *encoding);
XMLPUBFUN htmlDocPtr XMLCALL htmlReadDoc(const xmlChar *cur, const char *URL, const char *encoding, int options);
XMLPUBFUN htmlDocPtr XMLCALL htmlReadFile(const char *URL, const char *encoding, int options);
XMLPUBFUN htmlDocPtr XMLCALL htmlReadMemory(const char *buffer, int size, const char *URL, const char *encoding,
                                            int options);
XMLPUBFUN htmlParserCtxtPtr XMLCALL htmlNewParserCtxt(void);
XMLPUBFUN htmlParserCtxtPtr XMLCALL htmlCreateMemoryParserCtxt(const char *buffer, int size);
/* Push parsing starts here and continues through htmlParseChunk. Each later piece is passed with
   terminate 0, and a last call with terminate nonzero ends the document. The tree is then in the
   context's myDoc. */
XMLPUBFUN htmlParserCtxtPtr XMLCALL htmlCreatePushParserCtxt(htmlSAXHandlerPtr sax, void *user_data,
                                                             const char *chunk, int size, const char *filename,
                                                             xmlCharEncoding enc);
/* Returns 0 or an error code. For example, feeding 100 bytes, then 50 bytes, then (NULL, 0, 1)
   parses all 150 bytes, and only the last call closes elements still left open. */
XMLPUBFUN int XMLCALL htmlParseChunk(htmlParserCtxtPtr ctxt, const char *chunk, int size, int terminate);
XMLPUBFUN int XMLCALL htmlParseDocument(htmlParserCtxtPtr ctxt);
XMLPUBFUN void XMLCALL htmlFreeParserCtxt(htmlParserCtxtPtr ctxt);
XMLPUBFUN int XMLCALL htmlCtxtUseOptions(htmlParserCtxtPtr ctxt, int options);
XMLPUBFUN htmlDocPtr XMLCALL htmlCtxtReadMemory(htmlParserCtxtPtr ctxt, const char *buffer, int size,
                                                const char *URL, const char *encoding, int options);
XMLPUBFUN htmlDocPtr XMLCALL htmlSAXParseDoc(const xmlChar *cur, const char *encoding, htmlSAXHandlerPtr sax,
                                             void *userData);
XMLPUBFUN const xmlChar *XMLCALL htmlGetMetaEncoding(htmlDocPtr doc);
XMLPUBFUN int XMLCALL htmlSetMetaEncoding(htmlDocPtr doc, const xmlChar *encoding);
XMLPUBFUN int XMLCALL htmlIsBooleanAttr(const xmlChar *name);

#ifdef __cplusplus
}
#endif

#endif /* __HTML_PARSER_H__ */
