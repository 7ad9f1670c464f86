/*
 * mach/clock.h: the calls on a clock service port (from host_get_clock_service): reading its time and attributes.
 */
#ifndef _mach_clock_user_
#define _mach_clock_user_
#pragma once

#include <sys/cdefs.h>
#include <mach/kern_return.h>
#include <mach/mach_types.h>
#include <mach/clock_types.h>
#include <mach/message.h>

__BEGIN_DECLS

kern_return_t clock_get_time(clock_serv_t clock_serv, mach_timespec_t *cur_time);
kern_return_t clock_get_attributes(clock_serv_t clock_serv, clock_flavor_t flavor, clock_attr_t clock_attr,
                                   mach_msg_type_number_t *clock_attrCnt);
kern_return_t clock_alarm(clock_serv_t clock_serv, alarm_type_t alarm_type, mach_timespec_t alarm_time,
                          clock_reply_t alarm_port);

__END_DECLS

#endif /* _mach_clock_user_ */
