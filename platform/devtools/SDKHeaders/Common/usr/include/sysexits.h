/* sysexits.h: the conventional exit statuses of programs. */
#ifndef _SYSEXITS_H_
#define _SYSEXITS_H_
#pragma once

#define EX_OK 0
/* EX__BASE and EX__MAX bound the error statuses, 64 through 78, so a caller can test a status by
   range. EX_OK lies outside that range. */
#define EX__BASE 64
#define EX_USAGE 64
#define EX_DATAERR 65
#define EX_NOINPUT 66
#define EX_NOUSER 67
#define EX_NOHOST 68
#define EX_UNAVAILABLE 69
#define EX_SOFTWARE 70
#define EX_OSERR 71
#define EX_OSFILE 72
#define EX_CANTCREAT 73
#define EX_IOERR 74
#define EX_TEMPFAIL 75
#define EX_PROTOCOL 76
#define EX_NOPERM 77
#define EX_CONFIG 78
#define EX__MAX 78

#endif /* _SYSEXITS_H_ */
