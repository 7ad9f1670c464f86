/* utmpx.h: the records of logins, logouts, boots and shutdowns: the current sessions (utmpx) and their history (wtmp),
   and the last login of each user. */
#ifndef _UTMPX_H_
#define _UTMPX_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>
#include <sys/time.h>

#define _PATH_UTMPX "/var/run/utmpx"
#define UTMPX_FILE _PATH_UTMPX

#define _UTX_USERSIZE 256
#define _UTX_LINESIZE 32
#define _UTX_IDSIZE 4
#define _UTX_HOSTSIZE 256

#define EMPTY 0
#define RUN_LVL 1
#define BOOT_TIME 2
#define OLD_TIME 3
#define NEW_TIME 4
#define INIT_PROCESS 5
#define LOGIN_PROCESS 6
#define USER_PROCESS 7
#define DEAD_PROCESS 8
#define ACCOUNTING 9
#define SIGNATURE 10
#define SHUTDOWN_TIME 11

/* Both masks lie above every record type (0 to 11), so a value that combines a type with them
   still carries that type in its low bits. */
#define UTMPX_AUTOFILL_MASK 0x8000
#define UTMPX_DEAD_IF_CORRESPONDING_MASK 0x4000
#define UTMPX_CHANGE_NOTIFICATION "com.apple.system.utmpx"

/* ut_type holds one of the record codes above; the character fields have fixed sizes from the
   _UTX_ constants, so copy into them with bounded lengths. */
struct utmpx {
    char ut_user[_UTX_USERSIZE];
    char ut_id[_UTX_IDSIZE];
    char ut_line[_UTX_LINESIZE];
    pid_t ut_pid;
    short ut_type;
    struct timeval ut_tv;
    char ut_host[_UTX_HOSTSIZE];
    __uint32_t ut_pad[16];
};

struct lastlogx {
    struct timeval ll_tv;
    char ll_line[_UTX_LINESIZE];
    char ll_host[_UTX_HOSTSIZE];
};

__BEGIN_DECLS
void endutxent(void);
void endutxent_wtmp(void);
struct lastlogx *getlastlogx(uid_t uid, struct lastlogx *buffer);
struct lastlogx *getlastlogxbyname(const char *name, struct lastlogx *buffer);
/* getutxent, getutxid and getutxline share one read position in the current-session database;
   setutxent rewinds it and endutxent closes it. */
struct utmpx *getutxent(void);
struct utmpx *getutxent_wtmp(void);
struct utmpx *getutxid(const struct utmpx *entry);
struct utmpx *getutxline(const struct utmpx *entry);
int utmpxname(const char *path);
int wtmpxname(const char *path);
struct utmpx *pututxline(const struct utmpx *entry);
void setutxent(void);
/* The _wtmp variants keep their own position over the history file; forward chooses the direction
   of reading. */
void setutxent_wtmp(int forward);
__END_DECLS

#endif /* _UTMPX_H_ */
