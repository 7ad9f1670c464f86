/* _types/_uint64_t.h: uint64_t alone, the same type that <stdint.h> declares, for code that needs no more of it. */
#ifndef _UINT64_T
#define _UINT64_T
typedef __UINT64_TYPE__ uint64_t;
#endif /* _UINT64_T */
