/* _types/_uint32_t.h: uint32_t alone, the same type that <stdint.h> declares, for code that needs no more of it. */
#ifndef _UINT32_T
#define _UINT32_T
typedef __UINT32_TYPE__ uint32_t;
#endif /* _UINT32_T */
