/* libxml/xmlsave.h: saving a document or a subtree through a save context, to a file descriptor, a file, a buffer or
   callbacks. */
#ifndef __XML_XMLSAVE_H__
#define __XML_XMLSAVE_H__

#include <libxml/xmlversion.h>
#include <libxml/tree.h>
#include <libxml/encoding.h>
#include <libxml/xmlIO.h>

#ifdef LIBXML_OUTPUT_ENABLED
#ifdef __cplusplus
extern "C" {
#endif

/* These are bit flags ORed into the options argument of the xmlSaveTo functions. For example,
   XML_SAVE_FORMAT | XML_SAVE_NO_DECL is 3, which indents the output and leaves out the XML
   declaration. */
typedef enum {
    XML_SAVE_FORMAT = 1 << 0,
    XML_SAVE_NO_DECL = 1 << 1,
    XML_SAVE_NO_EMPTY = 1 << 2,
    XML_SAVE_NO_XHTML = 1 << 3,
    XML_SAVE_XHTML = 1 << 4,
    XML_SAVE_AS_XML = 1 << 5,
    XML_SAVE_AS_HTML = 1 << 6,
    XML_SAVE_WSNONSIG = 1 << 7
} xmlSaveOption;

/* An incomplete type, reached only through xmlSaveCtxtPtr and the functions below. */
typedef struct _xmlSaveCtxt xmlSaveCtxt;
typedef xmlSaveCtxt *xmlSaveCtxtPtr;

XMLPUBFUN xmlSaveCtxtPtr XMLCALL xmlSaveToFd(int fd, const char *encoding, int options);
XMLPUBFUN xmlSaveCtxtPtr XMLCALL xmlSaveToFilename(const char *filename, const char *encoding, int options);
XMLPUBFUN xmlSaveCtxtPtr XMLCALL xmlSaveToBuffer(xmlBufferPtr buffer, const char *encoding, int options);
XMLPUBFUN xmlSaveCtxtPtr XMLCALL xmlSaveToIO(xmlOutputWriteCallback iowrite, xmlOutputCloseCallback ioclose,
                                             void *ioctx, const char *encoding, int options);
/* Output may stay buffered in the context until xmlSaveFlush or xmlSaveClose; xmlSaveClose also
   releases the context. */
XMLPUBFUN long XMLCALL xmlSaveDoc(xmlSaveCtxtPtr ctxt, xmlDocPtr doc);
XMLPUBFUN long XMLCALL xmlSaveTree(xmlSaveCtxtPtr ctxt, xmlNodePtr node);
XMLPUBFUN int XMLCALL xmlSaveFlush(xmlSaveCtxtPtr ctxt);
XMLPUBFUN int XMLCALL xmlSaveClose(xmlSaveCtxtPtr ctxt);
/* Replaces the function that escapes text content; xmlSaveSetAttrEscape does the same for
   attribute values. */
XMLPUBFUN int XMLCALL xmlSaveSetEscape(xmlSaveCtxtPtr ctxt, xmlCharEncodingOutputFunc escape);
XMLPUBFUN int XMLCALL xmlSaveSetAttrEscape(xmlSaveCtxtPtr ctxt, xmlCharEncodingOutputFunc escape);

#ifdef __cplusplus
}
#endif
#endif /* LIBXML_OUTPUT_ENABLED */
#endif /* __XML_XMLSAVE_H__ */
