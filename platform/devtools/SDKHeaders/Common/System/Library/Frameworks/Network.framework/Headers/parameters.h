/* Network/parameters.h: how a connection or listener is made: its protocol stack (TLS, TCP or UDP, IP) and each
 * protocol's configuration, the local endpoint, and the interfaces it may use. */
#ifndef __NW_PARAMETERS_H__
#define __NW_PARAMETERS_H__

#include <Network/endpoint.h>
#include <Network/interface.h>
#include <Network/protocol_options.h>

NW_OBJECT_DECL(nw_parameters);
NW_OBJECT_DECL(nw_protocol_stack);

__BEGIN_DECLS
OS_ASSUME_NONNULL_BEGIN

typedef void (^nw_parameters_configure_protocol_block_t)(nw_protocol_options_t options);

/* Pass the default configuration to keep a protocol's defaults, or pass the disable constant to
   leave the protocol out, which gives plain TCP when TLS is disabled. Any other block receives
   that protocol's options to edit. */
extern const nw_parameters_configure_protocol_block_t _nw_parameters_configure_protocol_default_configuration
    NW_AVAILABILITY;
extern const nw_parameters_configure_protocol_block_t _nw_parameters_configure_protocol_disable NW_AVAILABILITY;
#define NW_PARAMETERS_DEFAULT_CONFIGURATION (_nw_parameters_configure_protocol_default_configuration)
#define NW_PARAMETERS_DISABLE_PROTOCOL (_nw_parameters_configure_protocol_disable)

typedef enum {
    /* This takes effect only with multipath-capable transport. disabled, the value 0, keeps a
       single path. */
    nw_multipath_service_disabled = 0,
    nw_multipath_service_handover = 1,
    nw_multipath_service_interactive = 2,
    nw_multipath_service_aggregate = 3,
} nw_multipath_service_t;

typedef enum {
    /* The service class sets the traffic's priority class, and best_effort, the value 0, is the
       default. */
    nw_service_class_best_effort = 0,
    nw_service_class_background = 1,
    nw_service_class_interactive_video = 2,
    nw_service_class_interactive_voice = 3,
    nw_service_class_responsive_data = 4,
    nw_service_class_signaling = 5,
} nw_service_class_t;

/* For plain TCP, pass NW_PARAMETERS_DISABLE_PROTOCOL as configure_tls, and the same applies to
   configure_dtls for plain UDP. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_parameters_t
nw_parameters_create_secure_tcp(nw_parameters_configure_protocol_block_t configure_tls,
                                nw_parameters_configure_protocol_block_t configure_tcp);
NW_AVAILABILITY NW_RETURNS_RETAINED nw_parameters_t
nw_parameters_create_secure_udp(nw_parameters_configure_protocol_block_t configure_dtls,
                                nw_parameters_configure_protocol_block_t configure_udp);
NW_AVAILABILITY NW_RETURNS_RETAINED nw_parameters_t nw_parameters_create(void);
/* The copy is independent, so later changes to either parameters object leave the other unchanged. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_parameters_t nw_parameters_copy(nw_parameters_t parameters);

/* A NULL local endpoint clears any endpoint set before, and the copy function returns NULL when
   none is set. */
NW_AVAILABILITY void nw_parameters_set_local_endpoint(nw_parameters_t parameters,
                                                      nw_endpoint_t _Nullable local_endpoint);
NW_AVAILABILITY NW_RETURNS_RETAINED nw_endpoint_t _Nullable nw_parameters_copy_local_endpoint(
    nw_parameters_t parameters);
NW_AVAILABILITY void nw_parameters_set_reuse_local_address(nw_parameters_t parameters, bool reuse_local_address);
NW_AVAILABILITY bool nw_parameters_get_reuse_local_address(nw_parameters_t parameters);
NW_AVAILABILITY void nw_parameters_set_include_peer_to_peer(nw_parameters_t parameters, bool include_peer_to_peer);
NW_AVAILABILITY void nw_parameters_set_prefer_no_proxy(nw_parameters_t parameters, bool prefer_no_proxy);
/* Fast open needs the first data to be sent with NW_CONNECTION_SEND_IDEMPOTENT_CONTENT before the
   connection starts. */
NW_AVAILABILITY void nw_parameters_set_fast_open_enabled(nw_parameters_t parameters, bool fast_open_enabled);
NW_AVAILABILITY void nw_parameters_set_prohibit_expensive(nw_parameters_t parameters, bool prohibit_expensive);
/* A NULL interface removes the requirement. The type rules below filter by kind, and prohibiting
   can be repeated to exclude several kinds. */
NW_AVAILABILITY void nw_parameters_require_interface(nw_parameters_t parameters, nw_interface_t _Nullable interface);
NW_AVAILABILITY void nw_parameters_set_required_interface_type(nw_parameters_t parameters,
                                                               nw_interface_type_t interface_type);
NW_AVAILABILITY void nw_parameters_prohibit_interface_type(nw_parameters_t parameters,
                                                           nw_interface_type_t interface_type);
NW_AVAILABILITY void nw_parameters_set_multipath_service(nw_parameters_t parameters,
                                                         nw_multipath_service_t multipath_service);
NW_AVAILABILITY void nw_parameters_set_service_class(nw_parameters_t parameters, nw_service_class_t service_class);

/* The returned stack is live, so prepending or clearing application protocols changes these
   parameters. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_protocol_stack_t nw_parameters_copy_default_protocol_stack(
    nw_parameters_t parameters);
/* Each prepend places the protocol on top, so the protocol prepended last runs closest to the
   application. */
NW_AVAILABILITY void nw_protocol_stack_prepend_application_protocol(nw_protocol_stack_t stack,
                                                                    nw_protocol_options_t protocol);
NW_AVAILABILITY void nw_protocol_stack_clear_application_protocols(nw_protocol_stack_t stack);
/* These return NULL when the stack has no such protocol. The internet protocol options are what
   the nw_ip_options setters take. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_protocol_options_t _Nullable nw_protocol_stack_copy_transport_protocol(
    nw_protocol_stack_t stack);
NW_AVAILABILITY NW_RETURNS_RETAINED nw_protocol_options_t _Nullable nw_protocol_stack_copy_internet_protocol(
    nw_protocol_stack_t stack);

OS_ASSUME_NONNULL_END
__END_DECLS

#endif /* __NW_PARAMETERS_H__ */
