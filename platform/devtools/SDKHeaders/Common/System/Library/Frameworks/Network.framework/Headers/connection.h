/* Network/connection.h: a connection to an endpoint: its state, and content sent and received as dispatch data. */
#ifndef __NW_CONNECTION_H__
#define __NW_CONNECTION_H__

#include <Network/content_context.h>
#include <Network/endpoint.h>
#include <Network/error.h>
#include <Network/parameters.h>
#include <Network/path.h>

NW_OBJECT_DECL(nw_connection);

__BEGIN_DECLS
OS_ASSUME_NONNULL_BEGIN

typedef enum {
    /* A connection normally goes from preparing to ready, or to waiting while no usable path
       exists. Failed and cancelled are final. The state handler receives a non-NULL error with
       failed, and it may receive one with waiting. */
    nw_connection_state_invalid = 0,
    nw_connection_state_waiting = 1,
    nw_connection_state_preparing = 2,
    nw_connection_state_ready = 3,
    nw_connection_state_failed = 4,
    nw_connection_state_cancelled = 5,
} nw_connection_state_t;

typedef void (^nw_connection_state_changed_handler_t)(nw_connection_state_t state, nw_error_t _Nullable error);
typedef void (^nw_connection_boolean_event_handler_t)(bool value);
typedef void (^nw_connection_path_event_handler_t)(nw_path_t path);
/* content may be NULL when is_complete is true and carries no bytes, which marks the end of a
   message or stream, so check error first and then content. */
typedef void (^nw_connection_receive_completion_t)(dispatch_data_t _Nullable content,
                                                   nw_content_context_t _Nullable context, bool is_complete,
                                                   nw_error_t _Nullable error);
typedef void (^nw_connection_send_completion_t)(nw_error_t _Nullable error);

/* Passing this constant as a send completion marks the content as safe to send more than once,
   which fast open needs. In that case no completion block runs. */
extern const nw_connection_send_completion_t _nw_connection_send_idempotent_content NW_AVAILABILITY;
#define NW_CONNECTION_SEND_IDEMPOTENT_CONTENT (_nw_connection_send_idempotent_content)

/* The returned connection is retained for the caller and does nothing until a queue is set and
   nw_connection_start is called. The parameters fix its protocol stack. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_connection_t nw_connection_create(nw_endpoint_t endpoint,
                                                                         nw_parameters_t parameters);
NW_AVAILABILITY NW_RETURNS_RETAINED nw_endpoint_t nw_connection_copy_endpoint(nw_connection_t connection);
NW_AVAILABILITY NW_RETURNS_RETAINED nw_parameters_t nw_connection_copy_parameters(nw_connection_t connection);
/* Each handler setter takes NULL to clear the handler. Handlers run on the queue given to
   nw_connection_set_queue, so install them before starting. */
NW_AVAILABILITY void nw_connection_set_state_changed_handler(nw_connection_t connection,
                                                             nw_connection_state_changed_handler_t _Nullable handler);
NW_AVAILABILITY void nw_connection_set_viability_changed_handler(
    nw_connection_t connection, nw_connection_boolean_event_handler_t _Nullable handler);
NW_AVAILABILITY void nw_connection_set_better_path_available_handler(
    nw_connection_t connection, nw_connection_boolean_event_handler_t _Nullable handler);
NW_AVAILABILITY void nw_connection_set_path_changed_handler(nw_connection_t connection,
                                                            nw_connection_path_event_handler_t _Nullable handler);
/* A queue must be set before nw_connection_start, because every handler and completion for this
   connection runs on it. */
NW_AVAILABILITY void nw_connection_set_queue(nw_connection_t connection, dispatch_queue_t queue);
NW_AVAILABILITY void nw_connection_start(nw_connection_t connection);
NW_AVAILABILITY void nw_connection_restart(nw_connection_t connection);
/* cancel closes gracefully, while force_cancel tears the connection down at once. Both end in the
   cancelled state, after which the connection cannot be started again. */
NW_AVAILABILITY void nw_connection_cancel(nw_connection_t connection);
NW_AVAILABILITY void nw_connection_force_cancel(nw_connection_t connection);
/* This abandons only the endpoint now being tried, so the connection moves on to the next
   candidate if it has one. */
NW_AVAILABILITY void nw_connection_cancel_current_endpoint(nw_connection_t connection);
/* The completion runs once at least minimum_incomplete_length bytes and at most maximum_length
   bytes are available, or when the content completes or an error occurs. For example, minimum 1
   and maximum 65536 delivers whatever has arrived, up to 64 KiB. */
NW_AVAILABILITY void nw_connection_receive(nw_connection_t connection, uint32_t minimum_incomplete_length,
                                           uint32_t maximum_length, nw_connection_receive_completion_t completion);
NW_AVAILABILITY void nw_connection_receive_message(nw_connection_t connection,
                                                   nw_connection_receive_completion_t completion);
/* context and is_complete mark message boundaries. Sending NULL content with
   NW_CONNECTION_FINAL_MESSAGE_CONTEXT and is_complete true closes the sending side. */
NW_AVAILABILITY void nw_connection_send(nw_connection_t connection, dispatch_data_t _Nullable content,
                                        nw_content_context_t context, bool is_complete,
                                        nw_connection_send_completion_t completion);
/* Sends and receives issued inside batch_block are processed together, which lets several small
   sends be coalesced. */
NW_AVAILABILITY void nw_connection_batch(nw_connection_t connection, dispatch_block_t batch_block);
/* The returned string is a heap copy, so the caller must free it. */
NW_AVAILABILITY char *nw_connection_copy_description(nw_connection_t connection);
NW_AVAILABILITY NW_RETURNS_RETAINED nw_path_t _Nullable nw_connection_copy_current_path(nw_connection_t connection);
NW_AVAILABILITY NW_RETURNS_RETAINED nw_protocol_metadata_t _Nullable nw_connection_copy_protocol_metadata(
    nw_connection_t connection, nw_protocol_definition_t definition);
/* The value means something only once the connection is ready on a datagram protocol. */
NW_AVAILABILITY uint32_t nw_connection_get_maximum_datagram_size(nw_connection_t connection);

OS_ASSUME_NONNULL_END
__END_DECLS

#endif /* __NW_CONNECTION_H__ */
