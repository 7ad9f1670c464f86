/* Network/protocol_options.h: a protocol's definition, the options it is configured with, and the metadata a
 * connection reports for it. */
#ifndef __NW_PROTOCOL_OPTIONS_H__
#define __NW_PROTOCOL_OPTIONS_H__

#include <Network/nw_object.h>

/* A definition identifies a protocol, options configure one instance of it in parameters, and
   metadata reports its state on a live connection or content context. */
NW_OBJECT_DECL(nw_protocol_definition);
NW_OBJECT_DECL(nw_protocol_options);
NW_OBJECT_DECL(nw_protocol_metadata);

__BEGIN_DECLS
OS_ASSUME_NONNULL_BEGIN

NW_AVAILABILITY bool nw_protocol_definition_is_equal(nw_protocol_definition_t definition1,
                                                     nw_protocol_definition_t definition2);
/* Copied definitions may be distinct objects, so compare them with nw_protocol_definition_is_equal
   and not by pointer. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_protocol_definition_t
nw_protocol_options_copy_definition(nw_protocol_options_t options);
NW_AVAILABILITY NW_RETURNS_RETAINED nw_protocol_definition_t
nw_protocol_metadata_copy_definition(nw_protocol_metadata_t metadata);
/* Use these checks to find the protocol a metadata object belongs to before passing it to that
   protocol's own getters. */
NW_AVAILABILITY bool nw_protocol_metadata_is_tls(nw_protocol_metadata_t metadata);
NW_AVAILABILITY bool nw_protocol_metadata_is_tcp(nw_protocol_metadata_t metadata);
NW_AVAILABILITY bool nw_protocol_metadata_is_udp(nw_protocol_metadata_t metadata);
NW_AVAILABILITY bool nw_protocol_metadata_is_ip(nw_protocol_metadata_t metadata);

OS_ASSUME_NONNULL_END
__END_DECLS

#endif /* __NW_PROTOCOL_OPTIONS_H__ */
