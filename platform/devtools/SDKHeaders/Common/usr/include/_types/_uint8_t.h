/* _types/_uint8_t.h: uint8_t alone, the same type that <stdint.h> declares, for code that needs no more of it. */
#ifndef _UINT8_T
#define _UINT8_T
typedef __UINT8_TYPE__ uint8_t;
#endif /* _UINT8_T */
