/* _types/_uintmax_t.h: uintmax_t alone, the same type that <stdint.h> declares, for code that needs no more of it. */
#ifndef _UINTMAX_T
#define _UINTMAX_T
typedef __UINTMAX_TYPE__ uintmax_t;
#endif /* _UINTMAX_T */
