/* unistd.h: the POSIX system interface: file descriptors, processes, users, paths and system configuration. */
#ifndef _UNISTD_H_
#define _UNISTD_H_
#pragma once

#include <sys/cdefs.h>
#include <Availability.h>
#include <sys/types.h>
#include <sys/select.h> /* Darwin's unistd.h declares select() and so defines struct timeval */

/* Wraps the declarations that follow in extern "C" when compiled as C++, so C++ callers link
   against the unmangled C names; it must stay paired with the __END_DECLS at the end of the file. */
__BEGIN_DECLS

#ifndef SEEK_SET
#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2
#endif

#define STDIN_FILENO 0
#define STDOUT_FILENO 1
#define STDERR_FILENO 2

#define F_OK 0
#define X_OK (1 << 0)
#define W_OK (1 << 1)
#define R_OK (1 << 2)

#define F_ULOCK 0
#define F_LOCK 1
#define F_TLOCK 2
#define F_TEST 3

#define _SC_ARG_MAX 1
#define _SC_CHILD_MAX 2
#define _SC_CLK_TCK 3
#define _SC_NGROUPS_MAX 4
#define _SC_OPEN_MAX 5
#define _SC_PAGESIZE 29
#define _SC_PAGE_SIZE _SC_PAGESIZE
#define _SC_NPROCESSORS_CONF 57
#define _SC_NPROCESSORS_ONLN 58
#define _SC_GETGR_R_SIZE_MAX 70
#define _SC_GETPW_R_SIZE_MAX 71
#define _SC_LOGIN_NAME_MAX 73
#define _SC_PHYS_PAGES 200

ssize_t read(int fd, void *buffer, size_t size);
/* Like read, this can transfer fewer bytes than size, so callers loop until the whole buffer is
   done; -1 means failure and sets errno. */
ssize_t write(int fd, const void *buffer, size_t size);
/* pread and pwrite take an explicit offset and leave the descriptor's file offset unchanged, so
   threads sharing one descriptor do not race over lseek. */
ssize_t pread(int fd, void *buffer, size_t size, off_t offset);
ssize_t pwrite(int fd, const void *buffer, size_t size, off_t offset);
int close(int fd);
/* whence is SEEK_SET, SEEK_CUR or SEEK_END; the result is the new offset from the start, so
   lseek(fd, 0, SEEK_END) yields the file's size. */
off_t lseek(int fd, off_t offset, int whence);
int dup(int fd);
/* Closes new_fd first if it is open; when fd equals new_fd it returns new_fd without closing
   anything. */
int dup2(int fd, int new_fd);
/* fds[0] receives the read end and fds[1] the write end. */
int pipe(int fds[2]);
int fsync(int fd);
int ftruncate(int fd, off_t length);
int truncate(const char *path, off_t length);
int isatty(int fd);
char *ttyname(int fd);

/* mode is F_OK or an OR of the R_OK, W_OK and X_OK bits above, e.g. R_OK | W_OK is 6; the check
   uses the real rather than the effective user and group IDs. */
int access(const char *path, int mode);
int faccessat(int fd, const char *path, int mode, int flags);
int chdir(const char *path);
int fchdir(int fd);
/* Fails with NULL and ERANGE when size cannot hold the path and its terminating NUL. */
char *getcwd(char *buffer, size_t size);
char *getwd(char *buffer); /* getcwd without a size, kept for old programs */
int rmdir(const char *path);
int unlink(const char *path);
int unlinkat(int fd, const char *path, int flags);
int link(const char *existing, const char *new_path);
int linkat(int existing_fd, const char *existing, int new_fd, const char *new_path, int flags)
    __API_AVAILABLE(macos(10.10), ios(8.0));
int symlink(const char *target, const char *path);
/* Returns the number of bytes placed in buffer and appends no NUL, so callers terminate the string
   themselves; a too-small size silently truncates the target. */
ssize_t readlink(const char *__restrict path, char *__restrict buffer, size_t size);
int chown(const char *path, uid_t owner, gid_t group);
int fchown(int fd, uid_t owner, gid_t group);
int lchown(const char *path, uid_t owner, gid_t group);
long pathconf(const char *path, int name);
long fpathconf(int fd, int name);

pid_t getpid(void);
pid_t getppid(void);
pid_t getpgrp(void);
pid_t setsid(void);
int setpgid(pid_t pid, pid_t group);
uid_t getuid(void);
uid_t geteuid(void);
gid_t getgid(void);
gid_t getegid(void);
int setuid(uid_t uid);
int setgid(gid_t gid);
int seteuid(uid_t uid);
int setegid(gid_t gid);
/* With size 0 it only returns how many supplementary groups there are and writes nothing to
   groups. */
int getgroups(int size, gid_t groups[]);
char *getlogin(void);
int gethostname(char *name, size_t size);
int sethostname(const char *name, int size);
long gethostid(void);

/* Marked unavailable on iOS, tvOS and watchOS, so code calling fork or vfork fails to compile for
   those platforms. */
pid_t fork(void) __attribute__((__availability__(ios, unavailable))) __attribute__((__availability__(tvos, unavailable)))
    __attribute__((__availability__(watchos, unavailable)));
pid_t vfork(void) __attribute__((__availability__(ios, unavailable))) __attribute__((__availability__(tvos, unavailable)))
    __attribute__((__availability__(watchos, unavailable)));
int execl(const char *path, const char *argument, ...);
int execle(const char *path, const char *argument, ...);
int execlp(const char *file, const char *argument, ...);
int execv(const char *path, char *const arguments[]);
int execve(const char *path, char *const arguments[], char *const environment[]);
int execvp(const char *file, char *const arguments[]);
/* __dead2 marks this as never returning; unlike exit it skips atexit handlers and stdio buffer
   flushing. */
void _exit(int status) __dead2;
int nice(int increment);

/* When a signal interrupts the sleep, the result is the number of seconds not yet slept, otherwise
   0. */
unsigned int sleep(unsigned int seconds);
int usleep(useconds_t microseconds);
/* Returns the seconds left on any earlier alarm, or 0 if none was pending; alarm(0) cancels a
   pending alarm. */
unsigned int alarm(unsigned int seconds);
int pause(void);

/* name is one of the _SC_ constants above, e.g. sysconf(_SC_PAGESIZE); _SC_PAGE_SIZE is the same
   value 29, so both spellings give the same answer. */
long sysconf(int name);
int getpagesize(void) __pure2;
int getdtablesize(void);

/* getopt keeps its state in these globals: optarg points at the current option's argument, optind
   is the next argv index and starts at 1, opterr nonzero lets getopt print diagnostics, and optopt
   holds the option character that caused an error. */
extern char *optarg;
extern int optind;
extern int opterr;
extern int optopt;
/* Setting optreset to 1 together with optind to 1 makes the next getopt call start scanning a
   fresh argument vector. */
extern int optreset;
int getopt(int argc, char *const argv[], const char *options);

char *crypt(const char *key, const char *salt);
void sync(void);
/* function is one of F_ULOCK, F_LOCK, F_TLOCK or F_TEST; the section starts at the current offset,
   and size 0 extends it to the end of the file and beyond. */
int lockf(int fd, int function, off_t size);

/* The BSD and Darwin additions. */
int getpeereid(int socket, uid_t *euid, gid_t *egid);
int issetugid(void);
int getgrouplist(const char *name, int basegid, int *groups, int *ngroups);
int initgroups(const char *name, int basegid);
int setgroups(int ngroups, const gid_t *gidset);
pid_t getpgid(pid_t pid);
pid_t getsid(pid_t pid);
int setreuid(uid_t ruid, uid_t euid);
int setregid(gid_t rgid, gid_t egid);
int setlogin(const char *name);
int getlogin_r(char *name, size_t size);
char *getusershell(void);
void setusershell(void);
void endusershell(void);
char *getpass(const char *prompt);
int getdomainname(char *name, int size);
int setdomainname(const char *name, int size);
int daemon(int nochdir, int noclose)
    __attribute__((__availability__(macos, introduced = 10.0, deprecated = 10.5, message = "Use posix_spawn APIs instead.")))
    __attribute__((__availability__(ios, unavailable))) __attribute__((__availability__(tvos, unavailable)))
    __attribute__((__availability__(watchos, unavailable)));
int ttyname_r(int fd, char *buffer, size_t size);
/* An indirect system call by number (SYS_ of <sys/syscall.h>). */
int syscall(int number, ...)
    __attribute__((__availability__(macos, introduced = 10.0, deprecated = 10.12,
                                    message = "syscall(2) is unsupported; please switch to a supported interface. For SYS_kdebug_trace use kdebug_signpost().")))
    __attribute__((__availability__(ios, introduced = 2.0, deprecated = 10.0,
                                    message = "syscall(2) is unsupported; please switch to a supported interface. For SYS_kdebug_trace use kdebug_signpost().")))
    __attribute__((__availability__(tvos, unavailable))) __attribute__((__availability__(watchos, unavailable)));
pid_t tcgetpgrp(int fd);
int tcsetpgrp(int fd, pid_t pgrp);
int chroot(const char *path);
int acct(const char *path);
int revoke(const char *path);
int fdatasync(int fd);
size_t confstr(int name, char *buffer, size_t size);
void swab(const void *__restrict from, void *__restrict to, ssize_t size);
useconds_t ualarm(useconds_t microseconds, useconds_t interval);

__END_DECLS

#endif /* _UNISTD_H_ */
