/* Network/udp_options.h: the options of UDP. */
#ifndef __NW_UDP_OPTIONS_H__
#define __NW_UDP_OPTIONS_H__

#include <Network/protocol_options.h>

__BEGIN_DECLS
OS_ASSUME_NONNULL_BEGIN

NW_AVAILABILITY NW_RETURNS_RETAINED nw_protocol_definition_t nw_protocol_copy_udp_definition(void);
/* Returns a new UDP options object owned by the caller, which is the object the setter below
   changes. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_protocol_options_t nw_udp_create_options(void);
/* Asks for UDP datagrams to be sent without a checksum; it is a preference, not a guarantee. */
NW_AVAILABILITY void nw_udp_options_set_prefer_no_checksum(nw_protocol_options_t options, bool prefer_no_checksum);

OS_ASSUME_NONNULL_END
__END_DECLS

#endif /* __NW_UDP_OPTIONS_H__ */
