/* mach/port.h: port names and rights. */
#ifndef _MACH_PORT_H_
#define _MACH_PORT_H_
#pragma once

#include <mach/machine.h>

/* A port name means something only within the IPC space of the task that holds it. */
typedef natural_t mach_port_name_t;
typedef mach_port_name_t mach_port_t;
typedef natural_t mach_port_right_t;
typedef integer_t mach_port_delta_t;
typedef natural_t mach_msg_type_name_t;
typedef natural_t mach_port_mscount_t;
typedef natural_t mach_port_msgcount_t;
typedef natural_t mach_port_rights_t;
typedef unsigned int mach_port_seqno_t;

#define MACH_PORT_RIGHT_SEND ((mach_port_right_t)0)
#define MACH_PORT_RIGHT_RECEIVE ((mach_port_right_t)1)
#define MACH_PORT_RIGHT_SEND_ONCE ((mach_port_right_t)2)
#define MACH_PORT_RIGHT_PORT_SET ((mach_port_right_t)3)
#define MACH_PORT_RIGHT_DEAD_NAME ((mach_port_right_t)4)
/* These say how a send right travels in a message: MAKE_SEND creates one from the sender's receive
   right, COPY_SEND leaves the sender its own right, and MOVE_SEND gives it up. */
#define MACH_MSG_TYPE_MAKE_SEND 20
#define MACH_MSG_TYPE_COPY_SEND 19
#define MACH_MSG_TYPE_MOVE_SEND 17
#define MACH_PORT_DEAD ((mach_port_t)~0)
#define MACH_PORT_NULL ((mach_port_t)0)
/* This is false only for 0 and ~0 (0xFFFFFFFF for a 32-bit name); a name that passes may still
   name no right in the task. */
#define MACH_PORT_VALID(name) ((name) != MACH_PORT_NULL && (name) != MACH_PORT_DEAD)

#endif /* _MACH_PORT_H_ */
