/*
 * libxml/globals.h: the library's global settings, one set per thread, and the headers whose settings they are (the
 * parser's, the errors', the allocator's).
 */
#ifndef __XML_GLOBALS_H
#define __XML_GLOBALS_H

#include <libxml/xmlversion.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlmemory.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The version of the library as text ("20913"); one per thread. */
XMLPUBFUN const char **XMLCALL __xmlParserVersion(void);
#define xmlParserVersion (*(__xmlParserVersion()))

#ifdef __cplusplus
}
#endif

#endif /* __XML_GLOBALS_H */
