/* servers/bootstrap.h: the bootstrap server through which a task looks up and checks in the Mach services launchd
   publishes by name. */
#ifndef _BOOTSTRAP_H_
#define _BOOTSTRAP_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>
#include <mach/mach_types.h>
#include <mach/mach_init.h>
#include <mach/kern_return.h>

__BEGIN_DECLS

#define BOOTSTRAP_MAX_NAME_LEN 128
#define BOOTSTRAP_MAX_CMD_LEN 512
#define BOOTSTRAP_MAX_LOOKUP_COUNT 20

#define BOOTSTRAP_SUCCESS 0
#define BOOTSTRAP_NOT_PRIVILEGED 1100
#define BOOTSTRAP_NAME_IN_USE 1101
#define BOOTSTRAP_UNKNOWN_SERVICE 1102
#define BOOTSTRAP_SERVICE_ACTIVE 1103
#define BOOTSTRAP_BAD_COUNT 1104
#define BOOTSTRAP_NO_MEMORY 1105
#define BOOTSTRAP_NO_CHILDREN 1106

#define BOOTSTRAP_STATUS_INACTIVE 0
#define BOOTSTRAP_STATUS_ACTIVE 1
#define BOOTSTRAP_STATUS_ON_DEMAND 2

typedef char name_t[128];
/* cmd_t's 512 bytes match BOOTSTRAP_MAX_CMD_LEN, as name_t's 128 match BOOTSTRAP_MAX_NAME_LEN; as
   parameter types they decay to char pointers, so the compiler does not check a string's length. */
typedef char cmd_t[512];
/* The array types are pointers to the first element, as lists of names, statuses or booleans. */
typedef name_t *name_array_t;
typedef int bootstrap_status_t;
typedef bootstrap_status_t *bootstrap_status_array_t;
typedef boolean_t *bool_array_t;

/* The port a task passes as bp to reach its bootstrap server. */
extern mach_port_t bootstrap_port;

/* The calls marked deprecated create or register services themselves; check_in and look_up are the
   calls that remain for services launchd publishes. */
kern_return_t bootstrap_create_server(mach_port_t bp, cmd_t server_cmd, uid_t server_uid, boolean_t on_demand,
                                      mach_port_t *server_port)
    __attribute__((__availability__(macos, introduced = 10.0, deprecated = 10.5)));
kern_return_t bootstrap_subset(mach_port_t bp, mach_port_t requestor_port, mach_port_t *subset_port)
    __attribute__((__availability__(macos, introduced = 10.0, deprecated = 10.5)));
kern_return_t bootstrap_unprivileged(mach_port_t bp, mach_port_t *unpriv_port)
    __attribute__((__availability__(macos, introduced = 10.0, deprecated = 10.5)));
kern_return_t bootstrap_parent(mach_port_t bp, mach_port_t *parent_port);
kern_return_t bootstrap_register(mach_port_t bp, name_t service_name, mach_port_t sp)
    __attribute__((__availability__(macos, introduced = 10.0, deprecated = 10.5)));
kern_return_t bootstrap_create_service(mach_port_t bp, name_t service_name, mach_port_t *sp)
    __attribute__((__availability__(macos, introduced = 10.0, deprecated = 10.5)));
/* For the server: it receives, in sp, the receive right of the service published under the name. */
kern_return_t bootstrap_check_in(mach_port_t bp, const name_t service_name, mach_port_t *sp);
/* For clients: they receive a send right in sp, or BOOTSTRAP_UNKNOWN_SERVICE when no service has
   the name. */
kern_return_t bootstrap_look_up(mach_port_t bp, const name_t service_name, mach_port_t *sp);
kern_return_t bootstrap_status(mach_port_t bp, name_t service_name, bootstrap_status_t *service_active)
    __attribute__((__availability__(macos, introduced = 10.0, deprecated = 10.5)));
/* Returns the text for a BOOTSTRAP_ code or any other kern_return_t. */
const char *bootstrap_strerror(kern_return_t r);

__END_DECLS

#endif /* _BOOTSTRAP_H_ */
