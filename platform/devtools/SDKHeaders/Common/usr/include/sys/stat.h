/* sys/stat.h: file status, file modes and the creation of folders and special files. */
#ifndef _SYS_STAT_H_
#define _SYS_STAT_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>
#include <time.h>

__BEGIN_DECLS

struct stat {
    /* st_mode packs the file type, tested with the S_IS* macros, together with the permission
       bits. Every time field is a timespec with nanoseconds, and st_birthtimespec is the creation
       time. st_blocks counts allocated blocks, which can differ from st_size for sparse files. */
    dev_t st_dev;
    mode_t st_mode;
    nlink_t st_nlink;
    ino_t st_ino;
    uid_t st_uid;
    gid_t st_gid;
    dev_t st_rdev;
    struct timespec st_atimespec;
    struct timespec st_mtimespec;
    struct timespec st_ctimespec;
    struct timespec st_birthtimespec;
    off_t st_size;
    blkcnt_t st_blocks;
    blksize_t st_blksize;
    uint32_t st_flags;
    uint32_t st_gen;
    int32_t st_lspare;
    int64_t st_qspare[2];
};

/* The classic names expand to the seconds of each timespec, so reading st_mtime reads
   st_mtimespec.tv_sec. Because they are macros, any other identifier spelled st_mtime in code that
   includes this header is rewritten too. */
#define st_atime st_atimespec.tv_sec
#define st_mtime st_mtimespec.tv_sec
#define st_ctime st_ctimespec.tv_sec
#define st_birthtime st_birthtimespec.tv_sec

#include <sys/_types/_s_ifmt.h>

/* ACCESSPERMS is read, write and execute for owner, group and others. ALLPERMS adds set-user-ID,
   set-group-ID and the sticky bit. DEFFILEMODE is read and write for everyone, with no execute
   bit. */
#define ACCESSPERMS (S_IRWXU | S_IRWXG | S_IRWXO)
#define ALLPERMS (S_ISUID | S_ISGID | S_ISTXT | S_IRWXU | S_IRWXG | S_IRWXO)
#define DEFFILEMODE (S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH)

/* Each macro isolates the type field with S_IFMT and compares it for equality. The types are
   values within that field, not separate bits, so testing a single type with & alone could match
   other types. */
#define S_ISBLK(m) (((m) & S_IFMT) == S_IFBLK)
#define S_ISCHR(m) (((m) & S_IFMT) == S_IFCHR)
#define S_ISDIR(m) (((m) & S_IFMT) == S_IFDIR)
#define S_ISFIFO(m) (((m) & S_IFMT) == S_IFIFO)
#define S_ISREG(m) (((m) & S_IFMT) == S_IFREG)
#define S_ISLNK(m) (((m) & S_IFMT) == S_IFLNK)
#define S_ISSOCK(m) (((m) & S_IFMT) == S_IFSOCK)

/* lstat describes a symbolic link itself rather than its target. The *at forms resolve a relative
   path against the directory open on fd. */
int stat(const char *path, struct stat *status);
int lstat(const char *path, struct stat *status);
int fstat(int fd, struct stat *status);
int fstatat(int fd, const char *path, struct stat *status, int flags);
int chmod(const char *path, mode_t mode);
int fchmod(int fd, mode_t mode);
int mkdir(const char *path, mode_t mode);
int mkdirat(int fd, const char *path, mode_t mode);
int mkfifo(const char *path, mode_t mode);
int mknod(const char *path, mode_t mode, dev_t device);
/* umask installs the new creation mask and returns the previous one. */
mode_t umask(mode_t mask);
/* The file flags of chflags, st_flags: those the owner may change, and those only the super-user may. */
#define UF_SETTABLE 0x0000ffff
#define UF_NODUMP 0x00000001
#define UF_IMMUTABLE 0x00000002
#define UF_APPEND 0x00000004
#define UF_OPAQUE 0x00000008
#define UF_COMPRESSED 0x00000020
#define UF_TRACKED 0x00000040
#define UF_DATAVAULT 0x00000080
#define UF_HIDDEN 0x00008000
/* SF_SUPPORTED is a subset of SF_SETTABLE. Both lie in the upper half of the word, separate from
   the owner bits in UF_SETTABLE. */
#define SF_SUPPORTED 0x009f0000
#define SF_SETTABLE 0x3fff0000
#define SF_ARCHIVED 0x00010000
#define SF_IMMUTABLE 0x00020000
#define SF_APPEND 0x00040000
#define SF_RESTRICTED 0x00080000
#define SF_NOUNLINK 0x00100000

int chflags(const char *path, uint32_t flags);
int lchflags(const char *path, uint32_t flags);
int fchflags(int fd, uint32_t flags);
int lchmod(const char *path, mode_t mode);
int fchmodat(int fd, const char *path, mode_t mode, int flags);
/* UTIME_NOW and UTIME_OMIT go in tv_nsec of an entry passed to futimens or utimensat. They set
   that time to the current time, or leave it unchanged. times[0] is the access time and times[1]
   the modification time. */
#define UTIME_NOW -1
#define UTIME_OMIT -2
int futimens(int fd, const struct timespec times[2]);
int utimensat(int fd, const char *path, const struct timespec times[2], int flags);

__END_DECLS

#endif /* _SYS_STAT_H_ */
