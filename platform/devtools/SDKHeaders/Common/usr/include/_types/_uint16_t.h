/* _types/_uint16_t.h: uint16_t alone, the same type that <stdint.h> declares, for code that needs no more of it. */
#ifndef _UINT16_T
#define _UINT16_T
typedef __UINT16_TYPE__ uint16_t;
#endif /* _UINT16_T */
