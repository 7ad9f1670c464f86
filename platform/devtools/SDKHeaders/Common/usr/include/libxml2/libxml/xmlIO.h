/* libxml/xmlIO.h: the input and output callbacks through which the parser reads and the serialiser writes. */
#ifndef __XML_IO_H__
#define __XML_IO_H__

#include <stdio.h>
#include <libxml/xmlversion.h>
#include <libxml/tree.h>
#include <libxml/encoding.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int(XMLCALL *xmlInputMatchCallback)(char const *filename);
typedef void *(XMLCALL *xmlInputOpenCallback)(char const *filename);
typedef int(XMLCALL *xmlInputReadCallback)(void *context, char *buffer, int len);
typedef int(XMLCALL *xmlInputCloseCallback)(void *context);

typedef int(XMLCALL *xmlOutputMatchCallback)(char const *filename);
typedef void *(XMLCALL *xmlOutputOpenCallback)(char const *filename);
typedef int(XMLCALL *xmlOutputWriteCallback)(void *context, const char *buffer, int len);
typedef int(XMLCALL *xmlOutputCloseCallback)(void *context);

XMLPUBFUN xmlParserInputBufferPtr XMLCALL xmlParserInputBufferCreateIO(xmlInputReadCallback ioread,
                                                                       xmlInputCloseCallback ioclose, void *ioctx,
                                                                       xmlCharEncoding enc);
XMLPUBFUN void XMLCALL xmlFreeParserInputBuffer(xmlParserInputBufferPtr in);

XMLPUBFUN xmlOutputBufferPtr XMLCALL xmlOutputBufferCreateIO(xmlOutputWriteCallback iowrite,
                                                             xmlOutputCloseCallback ioclose, void *ioctx,
                                                             xmlCharEncodingHandlerPtr encoder);
XMLPUBFUN xmlOutputBufferPtr XMLCALL xmlOutputBufferCreateFilename(const char *URI, xmlCharEncodingHandlerPtr encoder,
                                                                   int compression);
XMLPUBFUN xmlOutputBufferPtr XMLCALL xmlOutputBufferCreateFile(FILE *file, xmlCharEncodingHandlerPtr encoder);
XMLPUBFUN xmlOutputBufferPtr XMLCALL xmlOutputBufferCreateBuffer(xmlBufferPtr buffer,
                                                                 xmlCharEncodingHandlerPtr encoder);
XMLPUBFUN int XMLCALL xmlOutputBufferWrite(xmlOutputBufferPtr out, int len, const char *buf);
XMLPUBFUN int XMLCALL xmlOutputBufferWriteString(xmlOutputBufferPtr out, const char *str);
XMLPUBFUN int XMLCALL xmlOutputBufferFlush(xmlOutputBufferPtr out);
XMLPUBFUN int XMLCALL xmlOutputBufferClose(xmlOutputBufferPtr out);

XMLPUBFUN int XMLCALL xmlRegisterInputCallbacks(xmlInputMatchCallback matchFunc, xmlInputOpenCallback openFunc,
                                                xmlInputReadCallback readFunc, xmlInputCloseCallback closeFunc);
XMLPUBFUN void XMLCALL xmlCleanupInputCallbacks(void);

#ifdef __cplusplus
}
#endif

#endif /* __XML_IO_H__ */
