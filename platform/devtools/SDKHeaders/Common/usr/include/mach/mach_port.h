/* mach/mach_port.h: creating, inspecting and releasing rights to Mach ports. */
#ifndef _MACH_MACH_PORT_H_
#define _MACH_MACH_PORT_H_
#pragma once

#include <string.h>
#include <sys/cdefs.h>
#include <mach/port.h>
#include <mach/kern_return.h>
#include <mach/notify.h>
#include <mach/mach_types.h>

__BEGIN_DECLS
kern_return_t mach_port_allocate(ipc_space_t task, mach_port_right_t right, mach_port_name_t *name);
/* Drops one user reference of a send, send-once or dead-name right under name; a receive right
   stays in place, and mach_port_mod_refs or mach_port_destroy remove it. */
kern_return_t mach_port_deallocate(ipc_space_t task, mach_port_name_t name);
kern_return_t mach_port_destroy(ipc_space_t task, mach_port_name_t name);
kern_return_t mach_port_insert_right(ipc_space_t task, mach_port_name_t name, mach_port_t poly,
                                     mach_msg_type_name_t poly_poly);
/* delta may be negative; for example, MACH_PORT_RIGHT_RECEIVE with a delta of -1 gives up the
   receive right. */
kern_return_t mach_port_mod_refs(ipc_space_t task, mach_port_name_t name, mach_port_right_t right,
                                 mach_port_delta_t delta);
kern_return_t mach_port_move_member(ipc_space_t task, mach_port_name_t member, mach_port_name_t after);
kern_return_t mach_port_insert_member(ipc_space_t task, mach_port_name_t name, mach_port_name_t pset);
kern_return_t mach_port_extract_member(ipc_space_t task, mach_port_name_t name, mach_port_name_t pset);
/* msgid chooses one of the MACH_NOTIFY_* messages of mach/notify.h; *previous receives any
   send-once right registered before, which the caller then owns and must release. */
kern_return_t mach_port_request_notification(ipc_space_t task, mach_port_name_t name, mach_msg_id_t msgid,
                                             mach_port_mscount_t sync, mach_port_t notify,
                                             mach_msg_type_name_t notifyPoly, mach_port_t *previous);
__END_DECLS

#endif /* _MACH_MACH_PORT_H_ */
