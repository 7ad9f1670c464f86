/* glob.h: expanding path name patterns. */
#ifndef _GLOB_H_
#define _GLOB_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>

struct dirent;
struct stat;

/* gl_pathv holds gl_pathc matches, placed after gl_offs null slots when GLOB_DOOFFS is set.
   globfree releases it. */
typedef struct {
    size_t gl_pathc;
    int gl_matchc;
    size_t gl_offs;
    int gl_flags;
    char **gl_pathv;
    int (*gl_errfunc)(const char *, int);
    void (*gl_closedir)(void *);
    struct dirent *(*gl_readdir)(void *);
    void *(*gl_opendir)(const char *);
    int (*gl_lstat)(const char *, struct stat *);
    int (*gl_stat)(const char *, struct stat *);
} glob_t;

#define GLOB_APPEND 0x0001
#define GLOB_DOOFFS 0x0002
#define GLOB_ERR 0x0004
#define GLOB_MARK 0x0008
#define GLOB_NOCHECK 0x0010
#define GLOB_NOSORT 0x0020
#define GLOB_NOESCAPE 0x2000
/* Makes glob use the gl_opendir, gl_readdir, gl_closedir, gl_stat and gl_lstat members instead of
   the system calls. */
#define GLOB_ALTDIRFUNC 0x0040
#define GLOB_BRACE 0x0080
#define GLOB_MAGCHAR 0x0100
#define GLOB_NOMAGIC 0x0200
#define GLOB_QUOTE 0x0400
#define GLOB_TILDE 0x0800
/* Errors are negative and 0 is success. With GLOB_NOCHECK, an unmatched pattern is returned as the
   only result instead of GLOB_NOMATCH. */
#define GLOB_NOSPACE (-1)
#define GLOB_ABORTED (-2)
#define GLOB_NOMATCH (-3)
#define GLOB_NOSYS (-4)

__BEGIN_DECLS
int glob(const char *__restrict pattern, int flags, int (*error)(const char *, int), glob_t *__restrict result);
void globfree(glob_t *result);
__END_DECLS

#endif /* _GLOB_H_ */
