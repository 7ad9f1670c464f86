/* libxml/xmlerror.h: the errors libxml2 reports: their level, domain and code, and the handlers that receive them. */
#ifndef __XML_ERROR_H__
#define __XML_ERROR_H__

#include <libxml/xmlversion.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Levels rise with severity from none to fatal, so a handler can test by range: level >=
   XML_ERR_ERROR catches both XML_ERR_ERROR (2) and XML_ERR_FATAL (3). */
typedef enum {
    XML_ERR_NONE = 0,
    XML_ERR_WARNING = 1,
    XML_ERR_ERROR = 2,
    XML_ERR_FATAL = 3
} xmlErrorLevel;

/* Only XML_FROM_NONE has an explicit value, and each later entry is one more than the one before
   it, so XML_FROM_PARSER is 1 and XML_FROM_URI is 30. Inserting a name mid-list would shift every
   value after it. */
typedef enum {
    XML_FROM_NONE = 0,
    XML_FROM_PARSER,
    XML_FROM_TREE,
    XML_FROM_NAMESPACE,
    XML_FROM_DTD,
    XML_FROM_HTML,
    XML_FROM_MEMORY,
    XML_FROM_OUTPUT,
    XML_FROM_IO,
    XML_FROM_FTP,
    XML_FROM_HTTP,
    XML_FROM_XINCLUDE,
    XML_FROM_XPATH,
    XML_FROM_XPOINTER,
    XML_FROM_REGEXP,
    XML_FROM_DATATYPE,
    XML_FROM_SCHEMASP,
    XML_FROM_SCHEMASV,
    XML_FROM_RELAXNGP,
    XML_FROM_RELAXNGV,
    XML_FROM_CATALOG,
    XML_FROM_C14N,
    XML_FROM_XSLT,
    XML_FROM_VALID,
    XML_FROM_CHECK,
    XML_FROM_WRITER,
    XML_FROM_MODULE,
    XML_FROM_I18N,
    XML_FROM_SCHEMATRONV,
    XML_FROM_BUFFER,
    XML_FROM_URI
} xmlErrorDomain;

typedef struct _xmlError xmlError;
typedef xmlError *xmlErrorPtr;
/* domain and code are plain ints that hold xmlErrorDomain and xmlParserErrors values, so a switch
   over them needs casts or int cases; level alone carries its enum type. */
struct _xmlError {
    int domain;
    int code;
    char *message;
    xmlErrorLevel level;
    char *file;
    int line;
    char *str1;
    char *str2;
    char *str3;
    int int1;
    int int2;
    void *ctxt;
    void *node;
};

typedef enum {
    XML_ERR_OK = 0,
    XML_ERR_INTERNAL_ERROR = 1,
    XML_ERR_NO_MEMORY = 2,
    XML_ERR_DOCUMENT_START = 3,
    XML_ERR_DOCUMENT_EMPTY = 4,
    XML_ERR_DOCUMENT_END = 5
} xmlParserErrors;

/* LIBXML_ATTR_FORMAT(2, 3) marks msg as a printf format whose arguments start at the variadic
   slot, so the compiler can warn about mismatched arguments. */
typedef void(XMLCDECL *xmlGenericErrorFunc)(void *ctx, const char *msg, ...) LIBXML_ATTR_FORMAT(2, 3);
typedef void(XMLCALL *xmlStructuredErrorFunc)(void *userData, xmlErrorPtr error);

XMLPUBFUN void XMLCALL xmlSetGenericErrorFunc(void *ctx, xmlGenericErrorFunc handler);
XMLPUBFUN void XMLCALL initGenericErrorDefaultFunc(xmlGenericErrorFunc *handler);
XMLPUBFUN void XMLCALL xmlSetStructuredErrorFunc(void *ctx, xmlStructuredErrorFunc handler);
XMLPUBFUN xmlErrorPtr XMLCALL xmlGetLastError(void);
XMLPUBFUN void XMLCALL xmlResetLastError(void);
XMLPUBFUN void XMLCALL xmlResetError(xmlErrorPtr err);
XMLPUBFUN int XMLCALL xmlCopyError(xmlErrorPtr from, xmlErrorPtr to);

#ifdef __cplusplus
}
#endif

#endif /* __XML_ERROR_H__ */
