/* Network/tcp_options.h: the options of TCP (no delay, keep-alive, timeouts, buffer sizes). */
#ifndef __NW_TCP_OPTIONS_H__
#define __NW_TCP_OPTIONS_H__

#include <Network/protocol_options.h>

/* Wraps the declarations in extern "C" when the header is included from C++, so the functions keep
   C linkage; __END_DECLS closes the block and the two must stay paired. */
__BEGIN_DECLS
OS_ASSUME_NONNULL_BEGIN

NW_AVAILABILITY NW_RETURNS_RETAINED nw_protocol_definition_t nw_protocol_copy_tcp_definition(void);
/* Returns a new TCP options object that the caller owns because it is returned retained; each
   setter below takes this object as its first argument and changes it in place. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_protocol_options_t nw_tcp_create_options(void);
/* When true, small writes are sent at once instead of being held back to coalesce into larger
   segments (Nagle's algorithm is turned off). */
NW_AVAILABILITY void nw_tcp_options_set_no_delay(nw_protocol_options_t options, bool no_delay);
NW_AVAILABILITY void nw_tcp_options_set_no_push(nw_protocol_options_t options, bool no_push);
NW_AVAILABILITY void nw_tcp_options_set_no_options(nw_protocol_options_t options, bool no_options);
/* The count, idle time and interval setters that follow tune keepalive probes, which are only sent
   once keepalive is enabled here. */
NW_AVAILABILITY void nw_tcp_options_set_enable_keepalive(nw_protocol_options_t options, bool enable_keepalive);
/* Number of unanswered keepalive probes after which the connection is treated as dead. */
NW_AVAILABILITY void nw_tcp_options_set_keepalive_count(nw_protocol_options_t options, uint32_t keepalive_count);
NW_AVAILABILITY void nw_tcp_options_set_keepalive_idle_time(nw_protocol_options_t options,
                                                            uint32_t keepalive_idle_time);
NW_AVAILABILITY void nw_tcp_options_set_keepalive_interval(nw_protocol_options_t options,
                                                           uint32_t keepalive_interval);
/* Limits the size of the TCP segments used on the connection. */
NW_AVAILABILITY void nw_tcp_options_set_maximum_segment_size(nw_protocol_options_t options,
                                                             uint32_t maximum_segment_size);
NW_AVAILABILITY void nw_tcp_options_set_connection_timeout(nw_protocol_options_t options,
                                                           uint32_t connection_timeout);
NW_AVAILABILITY void nw_tcp_options_set_persist_timeout(nw_protocol_options_t options, uint32_t persist_timeout);
NW_AVAILABILITY void nw_tcp_options_set_retransmit_connection_drop_time(nw_protocol_options_t options,
                                                                        uint32_t retransmit_connection_drop_time);
/* Lets data travel with the opening SYN, which saves a round trip when the peer supports TCP Fast
   Open. */
NW_AVAILABILITY void nw_tcp_options_set_enable_fast_open(nw_protocol_options_t options, bool enable_fast_open);

/* Ends the region where pointer parameters count as non-null, so every options argument above must
   never be NULL. */
OS_ASSUME_NONNULL_END
__END_DECLS

#endif /* __NW_TCP_OPTIONS_H__ */
