/* libxml/xmlversion.h: the version of the system's libxml2 and the features it was built with. */
#ifndef __XML_VERSION_H__
#define __XML_VERSION_H__

#include <libxml/xmlexports.h>

/* LIBXML_VERSION packs the dotted version as major*10000 + minor*100 + patch, so 2.9.13 gives
   2*10000 + 9*100 + 13 = 20913. */
#define LIBXML_DOTTED_VERSION "2.9.13"
#define LIBXML_VERSION 20913
#define LIBXML_VERSION_STRING "20913"
/* The macro already ends in a semicolon, so it is written on its own line without one. */
#define LIBXML_TEST_VERSION xmlCheckVersion(20913);

#define LIBXML_THREAD_ENABLED
#define LIBXML_TREE_ENABLED
#define LIBXML_OUTPUT_ENABLED
#define LIBXML_PUSH_ENABLED
#define LIBXML_READER_ENABLED
#define LIBXML_PATTERN_ENABLED
#define LIBXML_WRITER_ENABLED
#define LIBXML_SAX1_ENABLED
#define LIBXML_HTML_ENABLED
#define LIBXML_C14N_ENABLED
#define LIBXML_XPATH_ENABLED
#define LIBXML_XPTR_ENABLED
#define LIBXML_XINCLUDE_ENABLED
#define LIBXML_ICONV_ENABLED
#define LIBXML_VALID_ENABLED
#define LIBXML_SCHEMAS_ENABLED

#ifdef __cplusplus
extern "C" {
#endif
/* Checks the version these headers were built for against the library actually linked. */
XMLPUBFUN void XMLCALL xmlCheckVersion(int version);
#ifdef __cplusplus
}
#endif

#define ATTRIBUTE_UNUSED __attribute__((unused))
/* fmt is the 1-based position of the format argument and args the position of its first variadic
   argument; 0 marks a va_list. */
#define LIBXML_ATTR_FORMAT(fmt, args) __attribute__((__format__(__printf__, fmt, args)))
#define LIBXML_ATTR_ALLOC_SIZE(x) __attribute__((alloc_size(x)))

#endif /* __XML_VERSION_H__ */
