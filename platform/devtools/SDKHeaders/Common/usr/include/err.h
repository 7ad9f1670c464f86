/* err.h: formatted error and warning messages that name the program, optionally ending it. */
#ifndef _ERR_H_
#define _ERR_H_
#pragma once

#include <sys/cdefs.h>
#include <stdarg.h>

__BEGIN_DECLS
void err(int status, const char *format, ...) __dead2 __printflike(2, 3);
/* __dead2 marks these as never returning, since each ends the program with `status`;
   __printflike(n, 0) has the compiler check only the format string, because arguments passed as a
   va_list cannot be checked. */
void verr(int status, const char *format, va_list arguments) __dead2 __printflike(2, 0);
/* Reports the message for `code` instead of the one for errno, while the x forms add no error
   message at all. */
void errc(int status, int code, const char *format, ...) __dead2 __printflike(3, 4);
void errx(int status, const char *format, ...) __dead2 __printflike(2, 3);
void verrx(int status, const char *format, va_list arguments) __dead2 __printflike(2, 0);
void warn(const char *format, ...) __printflike(1, 2);
void vwarn(const char *format, va_list arguments) __printflike(1, 0);
void warnc(int code, const char *format, ...) __printflike(2, 3);
void warnx(const char *format, ...) __printflike(1, 2);
void vwarnx(const char *format, va_list arguments) __printflike(1, 0);
__END_DECLS

#endif /* _ERR_H_ */
