/* fcntl.h: opening files and controlling file descriptors. */
#ifndef _FCNTL_H_
#define _FCNTL_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>

/* O_RDONLY is 0, so `flags & O_RDONLY` is always false. Test `(flags & O_ACCMODE) == O_RDONLY`
   instead, where O_ACCMODE (0x3) masks the two access-mode bits. */
__BEGIN_DECLS

#define O_RDONLY 0x0000
#define O_WRONLY 0x0001
#define O_RDWR 0x0002
#define O_ACCMODE 0x0003
#define O_NONBLOCK 0x0004
#define O_APPEND 0x0008
#define O_SHLOCK 0x0010
#define O_EXLOCK 0x0020
#define O_ASYNC 0x0040
#define O_SYNC 0x0080
#define O_NOFOLLOW 0x0100
#define O_CREAT 0x0200
#define O_TRUNC 0x0400
#define O_EXCL 0x0800
#define O_EVTONLY 0x8000
#define O_NOCTTY 0x20000
#define O_DIRECTORY 0x100000
#define O_SYMLINK 0x200000
#define O_CLOEXEC 0x01000000
#define O_NOFOLLOW_ANY 0x20000000

/* The file type and permission bits that open and creat take, as in <sys/stat.h>. */
#include <sys/_types/_s_ifmt.h>

#define F_DUPFD 0
#define F_GETFD 1
#define F_SETFD 2
#define F_GETFL 3
#define F_SETFL 4
#define F_GETOWN 5
#define F_SETOWN 6
#define F_GETLK 7
#define F_SETLK 8
#define F_SETLKW 9
#define F_PREALLOCATE 42
#define F_SETSIZE 43
#define F_RDADVISE 44
#define F_RDAHEAD 45
#define F_NOCACHE 48
#define F_GETPATH 50
#define F_FULLFSYNC 51
#define F_DUPFD_CLOEXEC 67
#define FD_CLOEXEC 1

#define F_RDLCK 1
#define F_UNLCK 2
#define F_WRLCK 3

#define AT_FDCWD -2
#define AT_EACCESS 0x0010
#define AT_SYMLINK_NOFOLLOW 0x0020
#define AT_SYMLINK_FOLLOW 0x0040
#define AT_REMOVEDIR 0x0080

#define LOCK_SH 0x01
#define LOCK_EX 0x02
#define LOCK_NB 0x04
#define LOCK_UN 0x08

struct flock {
    /* l_start counts from the point l_whence selects, and an l_len of 0 extends the lock to the
       end of the file, however far that grows. l_type takes F_RDLCK, F_WRLCK or F_UNLCK. */
    off_t l_start;
    off_t l_len;
    pid_t l_pid;
    short l_type;
    short l_whence;
};

/* Preallocating a file's storage (F_PREALLOCATE): which blocks, from where. */
#define F_ALLOCATECONTIG 0x00000002
#define F_ALLOCATEALL 0x00000004
#define F_ALLOCATEPERSIST 0x00000008
#define F_PEOFPOSMODE 3
#define F_VOLPOSMODE 4

typedef struct fstore {
    /* fst_flags combines the F_ALLOCATE bits above, and fst_posmode takes F_PEOFPOSMODE or
       F_VOLPOSMODE. */
    unsigned int fst_flags;
    int fst_posmode;
    off_t fst_offset;
    off_t fst_length;
    /* Filled in by the F_PREALLOCATE call with the number of bytes it actually allocated. */
    off_t fst_bytesalloc;
} fstore_t;

/* Advice to read ahead (F_RDADVISE). */
struct radvisory {
    off_t ra_offset;
    int ra_count;
};

/* The variadic argument is the file mode, read only when O_CREAT is in `flags`. For openat, an fd
   of AT_FDCWD (-2) resolves relative paths from the working directory. */
int open(const char *path, int flags, ...);
int openat(int fd, const char *path, int flags, ...);
int creat(const char *path, mode_t mode);
int fcntl(int fd, int command, ...);
/* Takes LOCK_SH or LOCK_EX, optionally OR'd with LOCK_NB so the call fails instead of waiting, or
   LOCK_UN to release. */
int flock(int fd, int operation);

__END_DECLS

#endif /* _FCNTL_H_ */
