/* libexslt/exsltexports.h: how libexslt marks its exported functions and variables. */
#ifndef __EXSLT_EXPORTS_H__
#define __EXSLT_EXPORTS_H__

#define EXSLTPUBFUN
#define EXSLTPUBVAR extern
#define EXSLTCALL

#endif /* __EXSLT_EXPORTS_H__ */
