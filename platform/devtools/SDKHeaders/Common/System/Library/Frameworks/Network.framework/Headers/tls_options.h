/* Network/tls_options.h: the options of TLS. */
#ifndef __NW_TLS_OPTIONS_H__
#define __NW_TLS_OPTIONS_H__

#include <Network/protocol_options.h>

__BEGIN_DECLS
OS_ASSUME_NONNULL_BEGIN

NW_AVAILABILITY NW_RETURNS_RETAINED nw_protocol_definition_t nw_protocol_copy_tls_definition(void);
/* Returns a new TLS options object that the caller owns and must release when it is not under ARC. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_protocol_options_t nw_tls_create_options(void);

OS_ASSUME_NONNULL_END
__END_DECLS

#endif /* __NW_TLS_OPTIONS_H__ */
