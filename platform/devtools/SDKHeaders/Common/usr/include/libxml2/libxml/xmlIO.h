/*
 * libxml/xmlIO.h: the input and output of the parser and the serializer: the callbacks through which they read and write
 * (files, memory, a program's own streams), and the buffers made from them.
 */
#ifndef __XML_IO_H__
#define __XML_IO_H__

#include <libxml/xmlversion.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The callbacks come first: the parser, which the tree brings in, reads through them. */

typedef int(XMLCALL *xmlInputMatchCallback)(char const *filename);
typedef void *(XMLCALL *xmlInputOpenCallback)(char const *filename);
typedef int(XMLCALL *xmlInputReadCallback)(void *context, char *buffer, int len);
typedef int(XMLCALL *xmlInputCloseCallback)(void *context);

typedef int(XMLCALL *xmlOutputMatchCallback)(char const *filename);
typedef void *(XMLCALL *xmlOutputOpenCallback)(char const *filename);
typedef int(XMLCALL *xmlOutputWriteCallback)(void *context, const char *buffer, int len);
typedef int(XMLCALL *xmlOutputCloseCallback)(void *context);

#ifdef __cplusplus
}
#endif

#include <libxml/tree.h>
#include <libxml/encoding.h>

#ifdef __cplusplus
extern "C" {
#endif

XMLPUBFUN int XMLCALL xmlRegisterInputCallbacks(xmlInputMatchCallback matchFunc, xmlInputOpenCallback openFunc,
                                                xmlInputReadCallback readFunc, xmlInputCloseCallback closeFunc);
XMLPUBFUN xmlParserInputBufferPtr XMLCALL xmlParserInputBufferCreateMem(const char *mem, int size,
                                                                        xmlCharEncoding enc);
XMLPUBFUN xmlParserInputBufferPtr XMLCALL xmlParserInputBufferCreateIO(xmlInputReadCallback ioread,
                                                                       xmlInputCloseCallback ioclose, void *ioctx,
                                                                       xmlCharEncoding enc);
XMLPUBFUN void XMLCALL xmlFreeParserInputBuffer(xmlParserInputBufferPtr in);

XMLPUBFUN xmlOutputBufferPtr XMLCALL xmlOutputBufferCreateIO(xmlOutputWriteCallback iowrite,
                                                             xmlOutputCloseCallback ioclose, void *ioctx,
                                                             xmlCharEncodingHandlerPtr encoder);
XMLPUBFUN int XMLCALL xmlOutputBufferWrite(xmlOutputBufferPtr out, int len, const char *buf);
XMLPUBFUN int XMLCALL xmlOutputBufferFlush(xmlOutputBufferPtr out);
XMLPUBFUN int XMLCALL xmlOutputBufferClose(xmlOutputBufferPtr out);

#ifdef __cplusplus
}
#endif

#endif /* __XML_IO_H__ */
