/* Network/content_context.h: the context of content sent or received on a connection: its message, whether it is
 * the last, and its priority. */
#ifndef __NW_CONTENT_CONTEXT_H__
#define __NW_CONTENT_CONTEXT_H__

#include <Network/protocol_options.h>

NW_OBJECT_DECL(nw_content_context);

__BEGIN_DECLS
OS_ASSUME_NONNULL_BEGIN

extern const nw_content_context_t _nw_content_context_default_message NW_AVAILABILITY;
/* These are shared contexts and are never created. The default message context sends ordinary
   complete messages, the final context marks the last send that closes output, and the default
   stream context sends stream bytes with no message framing. */
extern const nw_content_context_t _nw_content_context_final_send NW_AVAILABILITY;
extern const nw_content_context_t _nw_content_context_default_stream NW_AVAILABILITY;
#define NW_CONNECTION_DEFAULT_MESSAGE_CONTEXT (_nw_content_context_default_message)
#define NW_CONNECTION_FINAL_MESSAGE_CONTEXT (_nw_content_context_final_send)
#define NW_CONNECTION_DEFAULT_STREAM_CONTEXT (_nw_content_context_default_stream)

/* The created context is retained for the caller. The identifier is a label that
   nw_content_context_get_identifier returns, and the identifier string is owned by the context. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_content_context_t nw_content_context_create(const char *context_identifier);
NW_AVAILABILITY const char *nw_content_context_get_identifier(nw_content_context_t context);
NW_AVAILABILITY bool nw_content_context_get_is_final(nw_content_context_t context);
NW_AVAILABILITY void nw_content_context_set_is_final(nw_content_context_t context, bool is_final);
/* The expiration is counted in milliseconds after which unsent content may be dropped, and the
   default of 0 means it never expires. */
NW_AVAILABILITY uint64_t nw_content_context_get_expiration_milliseconds(nw_content_context_t context);
NW_AVAILABILITY void nw_content_context_set_expiration_milliseconds(nw_content_context_t context,
                                                                    uint64_t expiration_milliseconds);
/* Priority is relative to other contexts on the same connection and runs from 0.0 to 1.0, with
   higher values sent sooner. */
NW_AVAILABILITY double nw_content_context_get_relative_priority(nw_content_context_t context);
NW_AVAILABILITY void nw_content_context_set_relative_priority(nw_content_context_t context, double relative_priority);
/* This returns NULL when the given protocol has no metadata on this context, and a non-NULL result
   is retained for the caller. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_protocol_metadata_t _Nullable nw_content_context_copy_protocol_metadata(
    nw_content_context_t context, nw_protocol_definition_t protocol);

OS_ASSUME_NONNULL_END
__END_DECLS

#endif /* __NW_CONTENT_CONTEXT_H__ */
