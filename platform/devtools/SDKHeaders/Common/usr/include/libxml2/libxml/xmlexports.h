/* libxml/xmlexports.h: how libxml2 marks its exported functions and variables. */
#ifndef __XML_EXPORTS_H__
#define __XML_EXPORTS_H__

#define XMLPUBFUN
#define XMLPUBVAR extern
#define XMLCALL
#define XMLCDECL
#define LIBXML_DLL_IMPORT XMLPUBVAR

#endif /* __XML_EXPORTS_H__ */
