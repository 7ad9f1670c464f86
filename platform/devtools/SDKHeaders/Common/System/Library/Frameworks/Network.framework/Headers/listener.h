/* Network/listener.h: a listener that accepts incoming connections on a port, or advertises a Bonjour service. */
#ifndef __NW_LISTENER_H__
#define __NW_LISTENER_H__

#include <Network/connection.h>
#include <Network/error.h>
#include <Network/parameters.h>

NW_OBJECT_DECL(nw_listener);

__BEGIN_DECLS
OS_ASSUME_NONNULL_BEGIN

typedef enum {
    /* Unlike a connection, a listener has no preparing state. Ready means it is listening, and
       failed and cancelled are final. */
    nw_listener_state_invalid = 0,
    nw_listener_state_waiting = 1,
    nw_listener_state_ready = 2,
    nw_listener_state_failed = 3,
    nw_listener_state_cancelled = 4,
} nw_listener_state_t;

typedef void (^nw_listener_state_changed_handler_t)(nw_listener_state_t state, nw_error_t _Nullable error);
/* Each delivered connection arrives unstarted. The handler must keep a reference to it, set its
   queue and start or cancel it. */
typedef void (^nw_listener_new_connection_handler_t)(nw_connection_t connection);

/* UINT32_MAX turns off the limit. Any other value drops by one with each connection delivered, so
   at 0 further connections are refused until the limit is raised. */
#define NW_LISTENER_INFINITE_CONNECTION_LIMIT UINT32_MAX

/* The port is a string, and "0" lets the system choose one, which nw_listener_get_port reports
   once the listener is ready. The function returns NULL when the listener cannot be made. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_listener_t _Nullable nw_listener_create_with_port(const char *port,
                                                                                       nw_parameters_t parameters);
NW_AVAILABILITY NW_RETURNS_RETAINED nw_listener_t _Nullable nw_listener_create(nw_parameters_t parameters);
/* The listener receives new inbound streams on an existing multiplexed connection instead of on a
   port. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_listener_t _Nullable nw_listener_create_with_connection(
    nw_connection_t connection, nw_parameters_t parameters);
/* As with connections, the queue must be set before nw_listener_start because all handlers run on
   it. */
NW_AVAILABILITY void nw_listener_set_queue(nw_listener_t listener, dispatch_queue_t queue);
NW_AVAILABILITY void nw_listener_set_state_changed_handler(nw_listener_t listener,
                                                           nw_listener_state_changed_handler_t _Nullable handler);
NW_AVAILABILITY void nw_listener_set_new_connection_handler(nw_listener_t listener,
                                                            nw_listener_new_connection_handler_t _Nullable handler);
API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0))
uint32_t nw_listener_get_new_connection_limit(nw_listener_t listener);
API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0))
void nw_listener_set_new_connection_limit(nw_listener_t listener, uint32_t new_connection_limit);
/* The result stays 0 until the listener is ready and has bound a port. */
NW_AVAILABILITY uint16_t nw_listener_get_port(nw_listener_t listener);
NW_AVAILABILITY void nw_listener_start(nw_listener_t listener);
NW_AVAILABILITY void nw_listener_cancel(nw_listener_t listener);

OS_ASSUME_NONNULL_END
__END_DECLS

#endif /* __NW_LISTENER_H__ */
