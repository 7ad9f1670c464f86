/* vis.h: encoding characters that are not printable (control characters, spaces, bytes above 127) visibly, as octal
 * or C-style escapes, and decoding them again. */
#ifndef _VIS_H_
#define _VIS_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>

/* What vis encodes, and how. */
#define VIS_OCTAL 0x0001
#define VIS_CSTYLE 0x0002
#define VIS_SP 0x0004
#define VIS_TAB 0x0008
#define VIS_NL 0x0010
#define VIS_WHITE (VIS_SP | VIS_TAB | VIS_NL)
#define VIS_SAFE 0x0020
#define VIS_NOSLASH 0x0040
#define VIS_HTTPSTYLE 0x0080
#define VIS_GLOB 0x0100

/* The states unvis returns. */
#define UNVIS_VALID 1
#define UNVIS_VALIDPUSH 2
#define UNVIS_NOCHAR 3
#define UNVIS_SYNBAD -1
#define UNVIS_ERROR -2
#define UNVIS_END 1

__BEGIN_DECLS
char *vis(char *dst, int c, int flag, int nextc);
int strvis(char *dst, const char *src, int flag);
int strvisx(char *dst, const char *src, size_t len, int flag);
int strunvis(char *dst, const char *src);
int strunvisx(char *dst, const char *src, int flag);
int unvis(char *cp, int c, int *astate, int flag);
__END_DECLS

#endif /* _VIS_H_ */
