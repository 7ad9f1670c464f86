/* libexslt/exslt.h: the EXSLT extension functions (common, math, sets, functions, strings, dates, dynamic) for
   libxslt, registered all at once or module by module. */
#ifndef __EXSLT_H__
#define __EXSLT_H__

#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxslt/xsltInternals.h>
#include <libexslt/exsltexports.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The library's version as text and, as integers, the versions of libexslt itself and of the
   libxslt and libxml it was built against; comparing the last two with the values the running
   libraries export shows whether they match. */
EXSLTPUBVAR const char *exsltLibraryVersion;
EXSLTPUBVAR const int exsltLibexsltVersion;
EXSLTPUBVAR const int exsltLibxsltVersion;
EXSLTPUBVAR const int exsltLibxmlVersion;

/* A style sheet reaches a module's functions only through a prefix bound to exactly one of these
   URIs. */
#define EXSLT_COMMON_NAMESPACE ((const xmlChar *)"http://exslt.org/common")
#define EXSLT_CRYPTO_NAMESPACE ((const xmlChar *)"http://exslt.org/crypto")
#define EXSLT_MATH_NAMESPACE ((const xmlChar *)"http://exslt.org/math")
#define EXSLT_SETS_NAMESPACE ((const xmlChar *)"http://exslt.org/sets")
#define EXSLT_FUNCTIONS_NAMESPACE ((const xmlChar *)"http://exslt.org/functions")
#define EXSLT_STRINGS_NAMESPACE ((const xmlChar *)"http://exslt.org/strings")
#define EXSLT_DATE_NAMESPACE ((const xmlChar *)"http://exslt.org/dates-and-times")
#define EXSLT_DYNAMIC_NAMESPACE ((const xmlChar *)"http://exslt.org/dynamic")

/* Each call adds one module's functions to libxslt's global extension tables, so it must run
   before the style sheets that use them are parsed; exsltRegisterAll does every module in one
   call. */
EXSLTPUBFUN void EXSLTCALL exsltCommonRegister(void);
EXSLTPUBFUN void EXSLTCALL exsltMathRegister(void);
EXSLTPUBFUN void EXSLTCALL exsltSetsRegister(void);
EXSLTPUBFUN void EXSLTCALL exsltFuncRegister(void);
EXSLTPUBFUN void EXSLTCALL exsltStrRegister(void);
EXSLTPUBFUN void EXSLTCALL exsltDateRegister(void);
EXSLTPUBFUN void EXSLTCALL exsltSaxonRegister(void);
EXSLTPUBFUN void EXSLTCALL exsltDynRegister(void);
EXSLTPUBFUN void EXSLTCALL exsltRegisterAll(void);

#ifdef __cplusplus
}
#endif

#endif /* __EXSLT_H__ */
