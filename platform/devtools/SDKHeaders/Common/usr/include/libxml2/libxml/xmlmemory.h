/* libxml/xmlmemory.h: the allocator of libxml2; what it returns is freed with xmlFree. */
#ifndef __DEBUG_MEMORY_ALLOC__
#define __DEBUG_MEMORY_ALLOC__

#include <sys/_types/_stddef.h>
#include <libxml/xmlversion.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void(XMLCALL *xmlFreeFunc)(void *mem);
typedef void *(XMLCALL *xmlMallocFunc)(size_t size);
typedef void *(XMLCALL *xmlReallocFunc)(void *mem, size_t size);
typedef char *(XMLCALL *xmlStrdupFunc)(const char *str);

XMLPUBVAR xmlFreeFunc xmlFree;
XMLPUBVAR xmlMallocFunc xmlMalloc;
XMLPUBVAR xmlMallocFunc xmlMallocAtomic;
XMLPUBVAR xmlReallocFunc xmlRealloc;
XMLPUBVAR xmlStrdupFunc xmlMemStrdup;

XMLPUBFUN int XMLCALL xmlMemSetup(xmlFreeFunc freeFunc, xmlMallocFunc mallocFunc, xmlReallocFunc reallocFunc,
                                  xmlStrdupFunc strdupFunc);
XMLPUBFUN int XMLCALL xmlInitMemory(void);
XMLPUBFUN void XMLCALL xmlCleanupMemory(void);
XMLPUBFUN int XMLCALL xmlMemUsed(void);

#ifdef __cplusplus
}
#endif

/* The allocator's variables are globals of the library: its globals (and through them the parser) come along. */
#ifndef __XML_GLOBALS_H
#include <libxml/globals.h>
#endif

#endif /* __DEBUG_MEMORY_ALLOC__ */
