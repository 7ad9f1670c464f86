/* sys/timeb.h: the time of day in milliseconds, the old ftime interface. */
#ifndef _SYS_TIMEB_H_
#define _SYS_TIMEB_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>

struct timeb {
    time_t time;
    unsigned short millitm;
    short timezone;
    short dstflag;
};

__BEGIN_DECLS
int ftime(struct timeb *);
__END_DECLS

#endif
