/* libxml/encoding.h: character encodings of documents and the handlers that convert them to and from UTF-8. */
#ifndef __XML_CHAR_ENCODING_H__
#define __XML_CHAR_ENCODING_H__

#include <libxml/xmlversion.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Encodings the library knows by number. XML_CHAR_ENCODING_ERROR (-1) is what xmlParseCharEncoding
   returns for a name it does not recognise. NONE means that no encoding was given or detected. */
typedef enum {
    XML_CHAR_ENCODING_ERROR = -1,
    XML_CHAR_ENCODING_NONE = 0,
    XML_CHAR_ENCODING_UTF8 = 1,
    XML_CHAR_ENCODING_UTF16LE = 2,
    XML_CHAR_ENCODING_UTF16BE = 3,
    XML_CHAR_ENCODING_UCS4LE = 4,
    XML_CHAR_ENCODING_UCS4BE = 5,
    XML_CHAR_ENCODING_EBCDIC = 6,
    XML_CHAR_ENCODING_UCS4_2143 = 7,
    XML_CHAR_ENCODING_UCS4_3412 = 8,
    XML_CHAR_ENCODING_UCS2 = 9,
    XML_CHAR_ENCODING_8859_1 = 10,
    XML_CHAR_ENCODING_8859_2 = 11,
    XML_CHAR_ENCODING_8859_3 = 12,
    XML_CHAR_ENCODING_8859_4 = 13,
    XML_CHAR_ENCODING_8859_5 = 14,
    XML_CHAR_ENCODING_8859_6 = 15,
    XML_CHAR_ENCODING_8859_7 = 16,
    XML_CHAR_ENCODING_8859_8 = 17,
    XML_CHAR_ENCODING_8859_9 = 18,
    XML_CHAR_ENCODING_2022_JP = 19,
    XML_CHAR_ENCODING_SHIFT_JIS = 20,
    XML_CHAR_ENCODING_EUC_JP = 21,
    XML_CHAR_ENCODING_ASCII = 22
} xmlCharEncoding;

/* Converters between an encoding and UTF-8. On entry, *inlen is the number of bytes in in and
   *outlen the room in out. On return, they hold the bytes consumed and the bytes written, and a
   negative result signals failure. For example, isolat1ToUTF8 on the two bytes 0x41 0xE9 with room
   for 8 writes 3 bytes, because 0xE9 needs two bytes in UTF-8; it leaves *inlen at 2 and *outlen
   at 3. */
typedef int (*xmlCharEncodingInputFunc)(unsigned char *out, int *outlen, const unsigned char *in, int *inlen);
typedef int (*xmlCharEncodingOutputFunc)(unsigned char *out, int *outlen, const unsigned char *in, int *inlen);

typedef struct _xmlCharEncodingHandler xmlCharEncodingHandler;
typedef xmlCharEncodingHandler *xmlCharEncodingHandlerPtr;
/* Pairs a name with input, which converts to UTF-8, and output, which converts from UTF-8. A
   handler that converts in only one direction leaves the other pointer NULL. */
struct _xmlCharEncodingHandler {
    char *name;
    xmlCharEncodingInputFunc input;
    xmlCharEncodingOutputFunc output;
};

XMLPUBFUN void XMLCALL xmlInitCharEncodingHandlers(void);
XMLPUBFUN void XMLCALL xmlCleanupCharEncodingHandlers(void);
/* The registered handler is what xmlFindCharEncodingHandler returns for its name. */
XMLPUBFUN void XMLCALL xmlRegisterCharEncodingHandler(xmlCharEncodingHandlerPtr handler);
XMLPUBFUN xmlCharEncodingHandlerPtr XMLCALL xmlGetCharEncodingHandler(xmlCharEncoding enc);
XMLPUBFUN xmlCharEncodingHandlerPtr XMLCALL xmlFindCharEncodingHandler(const char *name);
XMLPUBFUN xmlCharEncodingHandlerPtr XMLCALL xmlNewCharEncodingHandler(const char *name,
                                                                      xmlCharEncodingInputFunc input,
                                                                      xmlCharEncodingOutputFunc output);
XMLPUBFUN int XMLCALL xmlCharEncCloseFunc(xmlCharEncodingHandler *handler);
XMLPUBFUN xmlCharEncoding XMLCALL xmlParseCharEncoding(const char *name);
XMLPUBFUN const char *XMLCALL xmlGetCharEncodingName(xmlCharEncoding enc);
/* Looks at up to the first four bytes of in for a byte order mark or the start of an XML
   declaration. It returns XML_CHAR_ENCODING_NONE when nothing matches or when len is too short to
   tell. */
XMLPUBFUN xmlCharEncoding XMLCALL xmlDetectCharEncoding(const unsigned char *in, int len);
XMLPUBFUN int XMLCALL UTF8Toisolat1(unsigned char *out, int *outlen, const unsigned char *in, int *inlen);
XMLPUBFUN int XMLCALL isolat1ToUTF8(unsigned char *out, int *outlen, const unsigned char *in, int *inlen);

#ifdef __cplusplus
}
#endif

#endif /* __XML_CHAR_ENCODING_H__ */
