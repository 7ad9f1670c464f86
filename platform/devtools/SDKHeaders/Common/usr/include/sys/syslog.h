/* sys/syslog.h: the priorities, facilities and options of the system log, and its calls. */
#ifndef _SYS_SYSLOG_H_
#define _SYS_SYSLOG_H_
#pragma once

#include <sys/cdefs.h>
#include <stdarg.h>

/* This is the local socket path where log messages are delivered. */
#define _PATH_LOG "/var/run/syslog"

/* Priorities run from 0, most severe, to 7. LOG_PRI keeps the low three bits of a combined value. */
#define LOG_EMERG 0
#define LOG_ALERT 1
#define LOG_CRIT 2
#define LOG_ERR 3
#define LOG_WARNING 4
#define LOG_NOTICE 5
#define LOG_INFO 6
#define LOG_DEBUG 7
#define LOG_PRIMASK 0x07
#define LOG_PRI(p) ((p) & LOG_PRIMASK)
#define LOG_MAKEPRI(fac, pri) ((fac) | (pri))

/* Facilities are shifted left by three so they sit above the priority bits. For example,
   LOG_MAKEPRI(LOG_DAEMON, LOG_ERR) is 24 | 3 = 27, LOG_FAC(27) = (27 & 0x3f8) >> 3 = 3 and
   LOG_PRI(27) = 3. */
#define LOG_KERN (0 << 3)
#define LOG_USER (1 << 3)
#define LOG_MAIL (2 << 3)
#define LOG_DAEMON (3 << 3)
#define LOG_AUTH (4 << 3)
#define LOG_SYSLOG (5 << 3)
#define LOG_LPR (6 << 3)
#define LOG_NEWS (7 << 3)
#define LOG_UUCP (8 << 3)
#define LOG_CRON (9 << 3)
#define LOG_AUTHPRIV (10 << 3)
#define LOG_FTP (11 << 3)
#define LOG_NETINFO (12 << 3)
#define LOG_REMOTEAUTH (13 << 3)
#define LOG_INSTALL (14 << 3)
#define LOG_RAS (15 << 3)
#define LOG_LOCAL0 (16 << 3)
#define LOG_LOCAL1 (17 << 3)
#define LOG_LOCAL2 (18 << 3)
#define LOG_LOCAL3 (19 << 3)
#define LOG_LOCAL4 (20 << 3)
#define LOG_LOCAL5 (21 << 3)
#define LOG_LOCAL6 (22 << 3)
#define LOG_LOCAL7 (23 << 3)
#define LOG_LAUNCHD (24 << 3)
/* LOG_NFACILITIES counts the facility codes 0 through 24, ending with LOG_LAUNCHD. */
#define LOG_NFACILITIES 25
#define LOG_FACMASK 0x03f8
#define LOG_FAC(p) (((p) & LOG_FACMASK) >> 3)

/* setlogmask takes one bit per priority. LOG_UPTO(LOG_WARNING) is (1 << 5) - 1 = 0x1f, which
   enables priorities 0 through 4. */
#define LOG_MASK(pri) (1 << (pri))
#define LOG_UPTO(pri) ((1 << ((pri) + 1)) - 1)

/* These are option bits for openlog, which may be or-ed together. */
#define LOG_PID 0x01
#define LOG_CONS 0x02
#define LOG_ODELAY 0x04
#define LOG_NDELAY 0x08
#define LOG_NOWAIT 0x10
#define LOG_PERROR 0x20

__BEGIN_DECLS
void closelog(void);
void openlog(const char *identity, int options, int facility);
int setlogmask(int mask);
void syslog(int priority, const char *format, ...) __printflike(2, 3);
void vsyslog(int priority, const char *format, va_list arguments) __printflike(2, 0);
__END_DECLS

#endif /* _SYS_SYSLOG_H_ */
