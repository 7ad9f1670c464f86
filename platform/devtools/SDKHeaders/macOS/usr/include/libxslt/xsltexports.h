/* libxslt/xsltexports.h: how libxslt marks its exported functions and variables. */
#ifndef __XSLT_EXPORTS_H__
#define __XSLT_EXPORTS_H__

#define XSLTPUBFUN
#define XSLTPUBVAR extern
#define XSLTCALL

#endif /* __XSLT_EXPORTS_H__ */
