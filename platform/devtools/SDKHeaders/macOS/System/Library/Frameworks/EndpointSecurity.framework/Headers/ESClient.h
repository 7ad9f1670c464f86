/*
 * ESClient.h: an Endpoint Security client: created with the block that receives its messages, subscribed to event
 * types, answering authorization events before their deadline, muting processes and paths it does not want to hear
 * of, and deleted. Creating one needs the com.apple.developer.endpoint-security.client entitlement, root and the
 * user's approval of full disk access.
 */
#ifndef __ENDPOINT_SECURITY_CLIENT_H
#define __ENDPOINT_SECURITY_CLIENT_H

#include <EndpointSecurity/ESMessage.h>
#include <EndpointSecurity/ESTypes.h>
#include <mach/message.h>
#include <sys/cdefs.h>

typedef struct es_client_s es_client_t;

/* The block that receives every message of a client, on a queue of the client's. */
typedef void (^es_handler_block_t)(es_client_t *_Nonnull, const es_message_t *_Nonnull);

__BEGIN_DECLS

es_new_client_result_t es_new_client(es_client_t *_Nullable *_Nonnull client, es_handler_block_t _Nonnull handler)
    API_AVAILABLE(macos(10.15)) API_UNAVAILABLE(ios, tvos, watchos);
es_return_t es_delete_client(es_client_t *_Nullable client) API_AVAILABLE(macos(10.15));

es_return_t es_subscribe(es_client_t *_Nonnull client, const es_event_type_t *_Nonnull events, uint32_t event_count)
    API_AVAILABLE(macos(10.15));
es_return_t es_unsubscribe(es_client_t *_Nonnull client, const es_event_type_t *_Nonnull events, uint32_t event_count)
    API_AVAILABLE(macos(10.15));
es_return_t es_unsubscribe_all(es_client_t *_Nonnull client) API_AVAILABLE(macos(10.15));
es_return_t es_subscriptions(es_client_t *_Nonnull client, size_t *_Nonnull count,
                             es_event_type_t *_Nullable *_Nonnull subscriptions) API_AVAILABLE(macos(10.15));
void es_release_subscriptions(es_event_type_t *_Nonnull subscriptions) API_AVAILABLE(macos(10.15.4));

/* Answers an authorization event: allow or deny (cache keeps the answer for like events), or the flags of an open
 * that are allowed. */
es_respond_result_t es_respond_auth_result(es_client_t *_Nonnull client, const es_message_t *_Nonnull message,
                                           es_auth_result_t result, bool cache) API_AVAILABLE(macos(10.15));
es_respond_result_t es_respond_flags_result(es_client_t *_Nonnull client, const es_message_t *_Nonnull message,
                                            uint32_t authorized_flags, bool cache) API_AVAILABLE(macos(10.15));
es_clear_cache_result_t es_clear_cache(es_client_t *_Nonnull client) API_AVAILABLE(macos(10.15));

/* Muting: no message of the process (or of the events named) or of the executables at a path. */
es_return_t es_mute_process(es_client_t *_Nonnull client, const audit_token_t *_Nonnull audit_token)
    API_AVAILABLE(macos(10.15));
es_return_t es_mute_process_events(es_client_t *_Nonnull client, const audit_token_t *_Nonnull audit_token,
                                   const es_event_type_t *_Nonnull events, size_t event_count)
    API_AVAILABLE(macos(12.0));
es_return_t es_unmute_process(es_client_t *_Nonnull client, const audit_token_t *_Nonnull audit_token)
    API_AVAILABLE(macos(10.15));
es_return_t es_unmute_process_events(es_client_t *_Nonnull client, const audit_token_t *_Nonnull audit_token,
                                     const es_event_type_t *_Nonnull events, size_t event_count)
    API_AVAILABLE(macos(12.0));
es_return_t es_muted_processes(es_client_t *_Nonnull client, size_t *_Nonnull count,
                               audit_token_t *_Nullable *_Nonnull audit_tokens)
    API_DEPRECATED("Please use es_muted_processes_events.", macos(10.15, 12.0));
es_return_t es_mute_path_prefix(es_client_t *_Nonnull client, const char *_Nonnull path_prefix)
    API_DEPRECATED("Please use es_mute_path.", macos(10.15, 12.0));
es_return_t es_mute_path_literal(es_client_t *_Nonnull client, const char *_Nonnull path_literal)
    API_DEPRECATED("Please use es_mute_path.", macos(10.15, 12.0));
es_return_t es_mute_path(es_client_t *_Nonnull client, const char *_Nonnull path, es_mute_path_type_t type)
    API_AVAILABLE(macos(12.0));
es_return_t es_mute_path_events(es_client_t *_Nonnull client, const char *_Nonnull path, es_mute_path_type_t type,
                                const es_event_type_t *_Nonnull events, size_t event_count)
    API_AVAILABLE(macos(12.0));
es_return_t es_unmute_path(es_client_t *_Nonnull client, const char *_Nonnull path, es_mute_path_type_t type)
    API_AVAILABLE(macos(12.0));
es_return_t es_unmute_path_events(es_client_t *_Nonnull client, const char *_Nonnull path, es_mute_path_type_t type,
                                  const es_event_type_t *_Nonnull events, size_t event_count)
    API_AVAILABLE(macos(12.0));
es_return_t es_unmute_all_paths(es_client_t *_Nonnull client) API_AVAILABLE(macos(10.15));
es_return_t es_unmute_all_target_paths(es_client_t *_Nonnull client) API_AVAILABLE(macos(13.0));

/* Inverted muting: only the muted processes or paths are heard of (macOS 13). */
es_return_t es_invert_muting(es_client_t *_Nonnull client, es_mute_inversion_type_t mute_type)
    API_AVAILABLE(macos(13.0));
es_mute_inverted_return_t es_muting_inverted(es_client_t *_Nonnull client, es_mute_inversion_type_t mute_type)
    API_AVAILABLE(macos(13.0));

__END_DECLS

#endif /* __ENDPOINT_SECURITY_CLIENT_H */
