/* sys/time.h: time of day with microseconds, interval timers and file times. */
#ifndef _SYS_TIME_H_
#define _SYS_TIME_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>
#include <time.h>

__BEGIN_DECLS

struct timeval {
    /* The macros below expect tv_usec to lie between 0 and 999999. Their single carry or borrow
       step depends on it. */
    time_t tv_sec;
    suseconds_t tv_usec;
};

/* tz_minuteswest is the offset west of UTC in minutes, and tz_dsttime is a daylight saving flag. */
struct timezone {
    int tz_minuteswest;
    int tz_dsttime;
};

/* it_value is the time until the next expiry, and a zero it_value disarms the timer. After expiry,
   it_interval reloads it, and a zero interval makes it fire once. */
struct itimerval {
    struct timeval it_interval;
    struct timeval it_value;
};

/* ITIMER_REAL counts wall-clock time, ITIMER_VIRTUAL counts user CPU time and ITIMER_PROF counts
   user plus system CPU time. */
#define ITIMER_REAL 0
#define ITIMER_VIRTUAL 1
#define ITIMER_PROF 2

/* timerclear zeroes both fields with one chained assignment. timerisset is true when either field
   is nonzero. */
#define timerclear(tvp) ((tvp)->tv_sec = (tvp)->tv_usec = 0)
#define timerisset(tvp) ((tvp)->tv_sec || (tvp)->tv_usec)
/* Compares the seconds unless they are equal, and then the microseconds. cmp is an operator token
   such as < or ==. For example, with {1, 500000} < {2, 0} the seconds differ, so the result is 1 <
   2, which is true. */
#define timercmp(tvp, uvp, cmp)                                                                                      \
    (((tvp)->tv_sec == (uvp)->tv_sec) ? ((tvp)->tv_usec cmp(uvp)->tv_usec) : ((tvp)->tv_sec cmp(uvp)->tv_sec))
/* One carry suffices because normalised inputs sum to under 2000000 microseconds. For example,
   1.700000 + 0.600000 first gives 1 s and 1300000 us, then 2 s and 300000 us. */
#define timeradd(tvp, uvp, vvp)                                                                                      \
    do {                                                                                                             \
        (vvp)->tv_sec = (tvp)->tv_sec + (uvp)->tv_sec;                                                               \
        (vvp)->tv_usec = (tvp)->tv_usec + (uvp)->tv_usec;                                                            \
        if ((vvp)->tv_usec >= 1000000) {                                                                             \
            (vvp)->tv_sec++;                                                                                         \
            (vvp)->tv_usec -= 1000000;                                                                               \
        }                                                                                                            \
    } while (0)
/* One borrow restores the microseconds range. For example, 2.100000 - 0.300000 first gives 2 s and
   -200000 us, then 1 s and 800000 us. When uvp is later than tvp, the seconds come out negative. */
#define timersub(tvp, uvp, vvp)                                                                                      \
    do {                                                                                                             \
        (vvp)->tv_sec = (tvp)->tv_sec - (uvp)->tv_sec;                                                               \
        (vvp)->tv_usec = (tvp)->tv_usec - (uvp)->tv_usec;                                                            \
        if ((vvp)->tv_usec < 0) {                                                                                    \
            (vvp)->tv_sec--;                                                                                         \
            (vvp)->tv_usec += 1000000;                                                                               \
        }                                                                                                            \
    } while (0)

/* Both macros take the timeval first and the timespec second. The reverse direction divides by
   1000 and drops the remainder, so 1999 ns becomes 1 us. */
#define TIMEVAL_TO_TIMESPEC(tv, ts)                                                                                  \
    do {                                                                                                             \
        (ts)->tv_sec = (tv)->tv_sec;                                                                                 \
        (ts)->tv_nsec = (tv)->tv_usec * 1000;                                                                        \
    } while (0)
#define TIMESPEC_TO_TIMEVAL(tv, ts)                                                                                  \
    do {                                                                                                             \
        (tv)->tv_sec = (ts)->tv_sec;                                                                                 \
        (tv)->tv_usec = (ts)->tv_nsec / 1000;                                                                        \
    } while (0)

/* The zone argument is an untyped pointer here, and callers usually pass null. */
int gettimeofday(struct timeval *__restrict time, void *__restrict zone);
int settimeofday(const struct timeval *time, const struct timezone *zone);
/* which is one of the ITIMER_* values. When old_value is not null, it receives the previous
   setting. */
int getitimer(int which, struct itimerval *value);
int setitimer(int which, const struct itimerval *__restrict value, struct itimerval *__restrict old_value);
/* times[0] is the access time and times[1] the modification time. A null array sets both to the
   current time. */
int utimes(const char *path, const struct timeval times[2]);
int futimes(int fd, const struct timeval times[2]);

__END_DECLS

#include <sys/_select.h>

#endif /* _SYS_TIME_H_ */
