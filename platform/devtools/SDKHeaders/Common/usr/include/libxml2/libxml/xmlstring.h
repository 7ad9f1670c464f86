/* libxml/xmlstring.h: xmlChar, libxml2's UTF-8 byte, and the string functions over it. */
#ifndef __XML_STRING_H__
#define __XML_STRING_H__

#include <stdarg.h>
#include <libxml/xmlversion.h>

#ifdef __cplusplus
extern "C" {
#endif

/* xmlChar is unsigned, so the bytes of multibyte UTF-8 sequences (0x80 and up) are positive when
   compared or used as indexes. */
typedef unsigned char xmlChar;
/* Casts plain char strings for the xmlChar API, as in BAD_CAST "name". */
#define BAD_CAST (xmlChar *)

XMLPUBFUN xmlChar *XMLCALL xmlStrdup(const xmlChar *cur);
/* len counts bytes: at most len bytes are copied and a terminator is added. The copy is freed with
   xmlFree. */
XMLPUBFUN xmlChar *XMLCALL xmlStrndup(const xmlChar *cur, int len);
XMLPUBFUN xmlChar *XMLCALL xmlCharStrdup(const char *cur);
XMLPUBFUN xmlChar *XMLCALL xmlCharStrndup(const char *cur, int len);
XMLPUBFUN xmlChar *XMLCALL xmlStrsub(const xmlChar *str, int start, int len);
XMLPUBFUN const xmlChar *XMLCALL xmlStrchr(const xmlChar *str, xmlChar val);
XMLPUBFUN const xmlChar *XMLCALL xmlStrstr(const xmlChar *str, const xmlChar *val);
XMLPUBFUN const xmlChar *XMLCALL xmlStrcasestr(const xmlChar *str, const xmlChar *val);
XMLPUBFUN int XMLCALL xmlStrcmp(const xmlChar *str1, const xmlChar *str2);
XMLPUBFUN int XMLCALL xmlStrncmp(const xmlChar *str1, const xmlChar *str2, int len);
XMLPUBFUN int XMLCALL xmlStrcasecmp(const xmlChar *str1, const xmlChar *str2);
XMLPUBFUN int XMLCALL xmlStrncasecmp(const xmlChar *str1, const xmlChar *str2, int len);
/* xmlStrEqual returns 1 for equal and 0 otherwise, unlike xmlStrcmp's signed ordering. */
XMLPUBFUN int XMLCALL xmlStrEqual(const xmlChar *str1, const xmlChar *str2);
/* Compares pref:name with str without building the joined string, so "x" and "id" equal "x:id". */
XMLPUBFUN int XMLCALL xmlStrQEqual(const xmlChar *pref, const xmlChar *name, const xmlChar *str);
XMLPUBFUN int XMLCALL xmlStrlen(const xmlChar *str);
/* xmlStrcat may reallocate cur, so the caller must use the returned pointer and not the old one. */
XMLPUBFUN xmlChar *XMLCALL xmlStrcat(xmlChar *cur, const xmlChar *add);
XMLPUBFUN xmlChar *XMLCALL xmlStrncat(xmlChar *cur, const xmlChar *add, int len);
XMLPUBFUN xmlChar *XMLCALL xmlStrncatNew(const xmlChar *str1, const xmlChar *str2, int len);
XMLPUBFUN int XMLCALL xmlStrPrintf(xmlChar *buf, int len, const char *msg, ...) LIBXML_ATTR_FORMAT(3, 4);
XMLPUBFUN int XMLCALL xmlStrVPrintf(xmlChar *buf, int len, const char *msg, va_list ap) LIBXML_ATTR_FORMAT(3, 0);
/* len goes in as the bytes available and comes out as the bytes used: for "é", stored in 2 bytes,
   len becomes 2. */
XMLPUBFUN int XMLCALL xmlGetUTF8Char(const unsigned char *utf, int *len);
XMLPUBFUN int XMLCALL xmlCheckUTF8(const unsigned char *utf);
/* Counts characters, not bytes: "é" gives 1 here but 2 from xmlStrlen. */
XMLPUBFUN int XMLCALL xmlUTF8Strlen(const xmlChar *utf);
/* Returns how many bytes the first len characters take, for example 2 for one "é". */
XMLPUBFUN int XMLCALL xmlUTF8Strsize(const xmlChar *utf, int len);
XMLPUBFUN xmlChar *XMLCALL xmlUTF8Strndup(const xmlChar *utf, int len);

#ifdef __cplusplus
}
#endif

#endif /* __XML_STRING_H__ */
