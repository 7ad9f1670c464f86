/*
 * mach/clock_reply.h: the reply a clock service sends to the port that clock_alarm() named when the alarm rings. As
 * every header of the Mach interface generator, it brings the reply types of <mach/mig_errors.h> with it.
 */
#ifndef _clock_reply_user_
#define _clock_reply_user_
#pragma once

#include <string.h>
#include <sys/cdefs.h>
#include <mach/ndr.h>
#include <mach/boolean.h>
#include <mach/kern_return.h>
#include <mach/mach_types.h>
#include <mach/message.h>
#include <mach/mig_errors.h>
#include <mach/port.h>
#include <mach/clock_types.h>

__BEGIN_DECLS

kern_return_t clock_alarm_reply(clock_reply_t alarm_port, mach_msg_type_name_t alarm_portPoly, kern_return_t alarm_code,
                                alarm_type_t alarm_type, mach_timespec_t alarm_time);

__END_DECLS

#endif /* _clock_reply_user_ */
