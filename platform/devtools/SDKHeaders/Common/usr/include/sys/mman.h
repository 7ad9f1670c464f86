/* sys/mman.h: mapping files and memory into the address space, and memory protection. */
#ifndef _SYS_MMAN_H_
#define _SYS_MMAN_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>

/* Protection bits combine with OR, so PROT_READ | PROT_WRITE is 0x03. PROT_NONE is zero and grants
   no access at all. */
#define PROT_NONE 0x00
#define PROT_READ 0x01
#define PROT_WRITE 0x02
#define PROT_EXEC 0x04

#define MAP_SHARED 0x0001
#define MAP_PRIVATE 0x0002
/* MAP_COPY is only another name for MAP_PRIVATE. */
#define MAP_COPY MAP_PRIVATE
#define MAP_FIXED 0x0010
#define MAP_RENAME 0x0020
#define MAP_NORESERVE 0x0040
#define MAP_NOEXTEND 0x0100
#define MAP_HASSEMAPHORE 0x0200
#define MAP_NOCACHE 0x0400
#define MAP_JIT 0x0800
/* MAP_FILE is zero, so OR-ing it in changes nothing; a mapping is backed by fd unless MAP_ANON is
   set. */
#define MAP_FILE 0x0000
#define MAP_ANON 0x1000
#define MAP_ANONYMOUS MAP_ANON
/* mmap reports failure with this all-ones pointer rather than NULL, so callers must compare the
   result against MAP_FAILED. */
#define MAP_FAILED ((void *)-1)

/* These are flags for msync; MS_ASYNC and MS_SYNC choose whether the call waits for the
   write-back. */
#define MS_ASYNC 0x0001
#define MS_INVALIDATE 0x0002
#define MS_SYNC 0x0010
/* These are flags for mlockall: MCL_CURRENT locks the pages mapped now and MCL_FUTURE the pages
   mapped later, and the two can be combined. */
#define MCL_CURRENT 0x0001
#define MCL_FUTURE 0x0002

#define MADV_NORMAL 0
#define MADV_RANDOM 1
#define MADV_SEQUENTIAL 2
#define MADV_WILLNEED 3
#define MADV_DONTNEED 4
#define MADV_FREE 5
/* The POSIX advice names reuse the MADV values one for one; MADV_FREE has no POSIX name. */
#define POSIX_MADV_NORMAL MADV_NORMAL
#define POSIX_MADV_RANDOM MADV_RANDOM
#define POSIX_MADV_SEQUENTIAL MADV_SEQUENTIAL
#define POSIX_MADV_WILLNEED MADV_WILLNEED
#define POSIX_MADV_DONTNEED MADV_DONTNEED

__BEGIN_DECLS
void *mmap(void *address, size_t length, int protection, int flags, int fd, off_t offset);
int munmap(void *address, size_t length);
int mprotect(void *address, size_t length, int protection);
int msync(void *address, size_t length, int flags);
int mlock(const void *address, size_t length);
int munlock(const void *address, size_t length);
int mlockall(int flags);
int munlockall(void);
int madvise(void *address, size_t length, int advice);
int posix_madvise(void *address, size_t length, int advice);
int minherit(void *address, size_t length, int inherit);
int shm_open(const char *name, int flags, ...);
int shm_unlink(const char *name);
__END_DECLS

#endif /* _SYS_MMAN_H_ */
