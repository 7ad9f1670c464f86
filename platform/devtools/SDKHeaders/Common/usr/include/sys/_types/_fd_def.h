/*
 * sys/_types/_fd_def.h: the descriptor sets of select() and their macros, which <sys/types.h> and <sys/time.h>
 * declare as well, as Darwin's do.
 */
#ifndef _FD_SET
#define _FD_SET
#pragma once

#include <sys/_types/_stdint.h>

#define FD_SETSIZE 1024
#define __DARWIN_NFDBITS (sizeof(int32_t) * 8)
#define NFDBITS __DARWIN_NFDBITS

typedef struct fd_set {
    int32_t fds_bits[(FD_SETSIZE + (__DARWIN_NFDBITS - 1)) / __DARWIN_NFDBITS];
} fd_set;
typedef int32_t fd_mask;

#define FD_SET(n, p) ((p)->fds_bits[(unsigned long)(n) / __DARWIN_NFDBITS] |= ((int32_t)(1UL << ((unsigned long)(n) % __DARWIN_NFDBITS))))
#define FD_CLR(n, p) ((p)->fds_bits[(unsigned long)(n) / __DARWIN_NFDBITS] &= ~((int32_t)(1UL << ((unsigned long)(n) % __DARWIN_NFDBITS))))
#define FD_ISSET(n, p) (((p)->fds_bits[(unsigned long)(n) / __DARWIN_NFDBITS] & ((int32_t)(1UL << ((unsigned long)(n) % __DARWIN_NFDBITS)))) != 0)
#define FD_ZERO(p) __builtin_bzero(p, sizeof(*(p)))
#define FD_COPY(f, t) __builtin_memcpy(t, f, sizeof(*(f)))

#endif /* _FD_SET */
