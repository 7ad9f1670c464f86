/* time.h: calendar time, broken-down time and its formatting, processor time and the clocks. */
#ifndef _TIME_H_
#define _TIME_H_
#pragma once

#include <sys/cdefs.h>
#include <Availability.h>
#include <sys/types.h>

/* Declarations up to __END_DECLS get C linkage when compiled as C++. */
__BEGIN_DECLS

struct tm {
    int tm_sec;
    int tm_min;
    int tm_hour;
    int tm_mday;
    /* tm_year counts years since 1900. tm_mday counts from 1, while tm_mon, tm_wday and tm_yday
       count from 0. */
    int tm_mon;
    int tm_year;
    int tm_wday;
    int tm_yday;
    /* Positive when daylight saving time is in effect, zero when it is not, and negative when
       unknown, in which case mktime works it out. */
    int tm_isdst;
    /* tm_gmtoff is the offset east of UTC in seconds, and tm_zone is the zone's abbreviation. Both
       are filled in by localtime and gmtime. */
    long tm_gmtoff;
    char *tm_zone;
};

#ifndef _STRUCT_TIMESPEC
#define _STRUCT_TIMESPEC
struct timespec {
    time_t tv_sec;
    /* The part below a second. It must lie in 0 to 999999999 for nanosleep and clock_settime. */
    long tv_nsec;
};
#endif

/* clock returns processor time in these units, microseconds, so divide by CLOCKS_PER_SEC to get
   seconds. */
#define CLOCKS_PER_SEC 1000000
#define TIME_UTC 1

/* The ids are sparse and not in order, so code must not loop over a range of them or index arrays
   by them. */
typedef enum {
    _CLOCK_REALTIME = 0,
    _CLOCK_MONOTONIC = 6,
    _CLOCK_MONOTONIC_RAW = 4,
    _CLOCK_MONOTONIC_RAW_APPROX = 5,
    _CLOCK_UPTIME_RAW = 8,
    _CLOCK_UPTIME_RAW_APPROX = 9,
    _CLOCK_PROCESS_CPUTIME_ID = 12,
    _CLOCK_THREAD_CPUTIME_ID = 16
} clockid_t;
#define CLOCK_REALTIME _CLOCK_REALTIME
#define CLOCK_MONOTONIC _CLOCK_MONOTONIC
#define CLOCK_MONOTONIC_RAW _CLOCK_MONOTONIC_RAW
#define CLOCK_MONOTONIC_RAW_APPROX _CLOCK_MONOTONIC_RAW_APPROX
#define CLOCK_UPTIME_RAW _CLOCK_UPTIME_RAW
#define CLOCK_UPTIME_RAW_APPROX _CLOCK_UPTIME_RAW_APPROX
#define CLOCK_PROCESS_CPUTIME_ID _CLOCK_PROCESS_CPUTIME_ID
#define CLOCK_THREAD_CPUTIME_ID _CLOCK_THREAD_CPUTIME_ID

extern char *tzname[];
extern long timezone;
extern int daylight;

time_t time(time_t *result);
clock_t clock(void);
double difftime(time_t end, time_t start);
/* Reads the fields as local time, normalizes out-of-range fields, and writes them back into the
   struct. timegm does the same in UTC. */
time_t mktime(struct tm *time);
time_t timegm(struct tm *time);
time_t timelocal(struct tm *time);
/* gmtime, localtime, asctime and ctime return static storage that the next call overwrites. The _r
   forms write into the caller's result or buffer instead. */
struct tm *gmtime(const time_t *clock);
struct tm *gmtime_r(const time_t *__restrict clock, struct tm *__restrict result);
struct tm *localtime(const time_t *clock);
struct tm *localtime_r(const time_t *__restrict clock, struct tm *__restrict result);
char *asctime(const struct tm *time);
char *asctime_r(const struct tm *__restrict time, char *__restrict buffer);
char *ctime(const time_t *clock);
char *ctime_r(const time_t *clock, char *buffer);
/* Returns the number of bytes written without the NUL, or 0 when the result does not fit in size. */
size_t strftime(char *__restrict buffer, size_t size, const char *__restrict format,
                const struct tm *__restrict time);
char *strptime(const char *__restrict string, const char *__restrict format, struct tm *__restrict time);
void tzset(void);
/* When a signal interrupts it, it fails with EINTR and stores the unslept time in remaining if
   remaining is not null. */
int nanosleep(const struct timespec *duration, struct timespec *remaining);
int clock_getres(clockid_t clock, struct timespec *resolution) __API_AVAILABLE(macos(10.12), ios(10.0));
int clock_gettime(clockid_t clock, struct timespec *time) __API_AVAILABLE(macos(10.12), ios(10.0));
int clock_settime(clockid_t clock, const struct timespec *time) __API_AVAILABLE(macos(10.12), ios(10.0));
/* Returns the clock's time as nanoseconds in one 64-bit value. */
uint64_t clock_gettime_nsec_np(clockid_t clock) __API_AVAILABLE(macos(10.12), ios(10.0));
/* Returns base (TIME_UTC) on success and 0 on failure. */
int timespec_get(struct timespec *time, int base) __API_AVAILABLE(macos(10.15), ios(13.0));

__END_DECLS

#endif /* _TIME_H_ */
