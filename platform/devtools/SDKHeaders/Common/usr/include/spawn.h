/* spawn.h: starting processes with posix_spawn, its file actions and attributes. */
#ifndef _SPAWN_H_
#define _SPAWN_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>
#include <signal.h>
#include <sched.h>

/* Both are opaque handles whose value is set by the matching _init call and released by the
   matching _destroy call; they must be initialised before any other call takes them, and copying a
   handle copies only the pointer, so both copies refer to the same settings. */
typedef void *posix_spawnattr_t;
typedef void *posix_spawn_file_actions_t;

/* These are single bits that are OR'd together and passed through posix_spawnattr_setflags, which
   takes a short; the highest bit, 0x4000, still fits in sixteen bits. */
#define POSIX_SPAWN_RESETIDS 0x0001
#define POSIX_SPAWN_SETPGROUP 0x0002
/* SETSIGDEF and SETSIGMASK only take effect with the sets given by posix_spawnattr_setsigdefault
   and posix_spawnattr_setsigmask, and SETPGROUP only with the group given by
   posix_spawnattr_setpgroup, where group 0 puts the child in a new group whose id is its own pid. */
#define POSIX_SPAWN_SETSIGDEF 0x0004
#define POSIX_SPAWN_SETSIGMASK 0x0008
/* With SETEXEC the calling process image is replaced instead of a child being created,
   START_SUSPENDED leaves the new process stopped before it runs, and CLOEXEC_DEFAULT closes every
   descriptor in the child that the file actions do not name, with addinherit_np keeping one open. */
#define POSIX_SPAWN_SETEXEC 0x0040
#define POSIX_SPAWN_START_SUSPENDED 0x0080
#define POSIX_SPAWN_CLOEXEC_DEFAULT 0x4000

/* Returns an error number directly instead of setting errno, with 0 meaning success, and on
   success stores the child's pid through pid when pid is not NULL. */
__BEGIN_DECLS
int posix_spawn(pid_t *__restrict pid, const char *__restrict path, const posix_spawn_file_actions_t *actions,
                const posix_spawnattr_t *__restrict attributes, char *const arguments[__restrict],
                char *const environment[__restrict]);
/* Same as posix_spawn, except that a file name without a slash is looked up along PATH. */
int posix_spawnp(pid_t *__restrict pid, const char *__restrict file, const posix_spawn_file_actions_t *actions,
                 const posix_spawnattr_t *__restrict attributes, char *const arguments[__restrict],
                 char *const environment[__restrict]);
int posix_spawn_file_actions_init(posix_spawn_file_actions_t *actions);
int posix_spawn_file_actions_destroy(posix_spawn_file_actions_t *actions);
/* File actions run in the child in the order they were added, before the new image starts, so a
   dup2 added after a close of the same descriptor sees it closed. */
int posix_spawn_file_actions_addclose(posix_spawn_file_actions_t *actions, int fd);
int posix_spawn_file_actions_adddup2(posix_spawn_file_actions_t *actions, int fd, int new_fd);
int posix_spawn_file_actions_addopen(posix_spawn_file_actions_t *__restrict actions, int fd,
                                     const char *__restrict path, int flags, mode_t mode);
int posix_spawn_file_actions_addinherit_np(posix_spawn_file_actions_t *actions, int fd);
int posix_spawn_file_actions_addchdir_np(posix_spawn_file_actions_t *__restrict actions,
                                         const char *__restrict path);
int posix_spawnattr_init(posix_spawnattr_t *attributes);
int posix_spawnattr_destroy(posix_spawnattr_t *attributes);
int posix_spawnattr_setflags(posix_spawnattr_t *attributes, short flags);
int posix_spawnattr_getflags(const posix_spawnattr_t *__restrict attributes, short *__restrict flags);
int posix_spawnattr_setsigmask(posix_spawnattr_t *__restrict attributes, const sigset_t *__restrict mask);
int posix_spawnattr_setsigdefault(posix_spawnattr_t *__restrict attributes, const sigset_t *__restrict mask);
int posix_spawnattr_setpgroup(posix_spawnattr_t *attributes, pid_t group);
__END_DECLS

#endif /* _SPAWN_H_ */
