/* Network/ip_options.h: the options of the IP protocol of a connection. */
#ifndef __NW_IP_OPTIONS_H__
#define __NW_IP_OPTIONS_H__

#include <Network/protocol_options.h>

__BEGIN_DECLS
OS_ASSUME_NONNULL_BEGIN

typedef enum {
    /* any lets the system choose IPv4 or IPv6, while 4 and 6 restrict the connection to one, and
       the enum values equal those version numbers. */
    nw_ip_version_any = 0,
    nw_ip_version_4 = 4,
    nw_ip_version_6 = 6,
} nw_ip_version_t;

/* These setters expect IP protocol options, such as those returned by
   nw_protocol_stack_copy_internet_protocol. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_protocol_definition_t nw_protocol_copy_ip_definition(void);
NW_AVAILABILITY void nw_ip_options_set_version(nw_protocol_options_t options, nw_ip_version_t version);
/* The hop limit is a uint8_t, so it ranges from 0 to 255. */
NW_AVAILABILITY void nw_ip_options_set_hop_limit(nw_protocol_options_t options, uint8_t hop_limit);
NW_AVAILABILITY void nw_ip_options_set_use_minimum_mtu(nw_protocol_options_t options, bool use_minimum_mtu);
NW_AVAILABILITY void nw_ip_options_set_disable_fragmentation(nw_protocol_options_t options,
                                                             bool disable_fragmentation);

OS_ASSUME_NONNULL_END
__END_DECLS

#endif /* __NW_IP_OPTIONS_H__ */
