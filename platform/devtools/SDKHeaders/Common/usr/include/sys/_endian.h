/* sys/_endian.h: conversions between host and network (big-endian) byte order, as macros. */
#ifndef _SYS__ENDIAN_H_
#define _SYS__ENDIAN_H_
#pragma once

#include <sys/_types/_stdint.h>

/* The swap is unconditional, so these produce network order only on a little-endian host:
   htons(0x1234) gives 0x3412, and ntohs of that restores 0x1234. */
#define ntohs(x) __builtin_bswap16((uint16_t)(x))
#define htons(x) __builtin_bswap16((uint16_t)(x))
#define ntohl(x) __builtin_bswap32((uint32_t)(x))
#define htonl(x) __builtin_bswap32((uint32_t)(x))
#define ntohll(x) __builtin_bswap64((uint64_t)(x))
#define htonll(x) __builtin_bswap64((uint64_t)(x))

/* The uppercase forms convert a variable in place. x must be an lvalue, and it is evaluated twice. */
#define NTOHL(x) (x) = ntohl((uint32_t)(x))
#define NTOHS(x) (x) = ntohs((uint16_t)(x))
#define NTOHLL(x) (x) = ntohll((uint64_t)(x))
#define HTONL(x) (x) = htonl((uint32_t)(x))
#define HTONS(x) (x) = htons((uint16_t)(x))
#define HTONLL(x) (x) = htonll((uint64_t)(x))

#endif /* _SYS__ENDIAN_H_ */
