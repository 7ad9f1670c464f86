/* _types/_intmax_t.h: intmax_t alone, the same type that <stdint.h> declares, for code that needs no more of it. */
#ifndef _INTMAX_T
#define _INTMAX_T
typedef __INTMAX_TYPE__ intmax_t;
#endif /* _INTMAX_T */
