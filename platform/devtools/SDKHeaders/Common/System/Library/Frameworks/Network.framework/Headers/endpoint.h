/* Network/endpoint.h: where a connection goes or a listener listens: a host and port, an address, a Bonjour service or
 * a URL. */
#ifndef __NW_ENDPOINT_H__
#define __NW_ENDPOINT_H__

#include <Network/nw_object.h>
#include <sys/socket.h>

NW_OBJECT_DECL(nw_endpoint);

__BEGIN_DECLS
OS_ASSUME_NONNULL_BEGIN

typedef enum {
    /* The type decides which getters apply: hostname and port for host endpoints, address for
       address endpoints, the three bonjour getters for services, and url for URL endpoints. */
    nw_endpoint_type_invalid = 0,
    nw_endpoint_type_address = 1,
    nw_endpoint_type_host = 2,
    nw_endpoint_type_bonjour_service = 3,
    nw_endpoint_type_url = 4,
} nw_endpoint_type_t;

NW_AVAILABILITY nw_endpoint_type_t nw_endpoint_get_type(nw_endpoint_t endpoint);
/* Both hostname and port are strings, so the port may be numeric, such as "443", or a service
   name. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_endpoint_t nw_endpoint_create_host(const char *hostname, const char *port);
NW_AVAILABILITY const char *nw_endpoint_get_hostname(nw_endpoint_t endpoint);
/* The copy_ functions return heap strings that the caller frees. The get_ strings and the address
   pointer belong to the endpoint and stay valid only while it lives. */
NW_AVAILABILITY char *nw_endpoint_copy_port_string(nw_endpoint_t endpoint);
/* The port is a number in host byte order, so an endpoint made with port "443" returns 443. */
NW_AVAILABILITY uint16_t nw_endpoint_get_port(nw_endpoint_t endpoint);
NW_AVAILABILITY NW_RETURNS_RETAINED nw_endpoint_t nw_endpoint_create_address(const struct sockaddr *address);
NW_AVAILABILITY char *nw_endpoint_copy_address_string(nw_endpoint_t endpoint);
NW_AVAILABILITY const struct sockaddr *nw_endpoint_get_address(nw_endpoint_t endpoint);
/* domain is nullable, and a NULL domain leaves the choice of domain to the system. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_endpoint_t nw_endpoint_create_bonjour_service(const char *name, const char *type,
                                                                                   const char *_Nullable domain);
NW_AVAILABILITY const char *_Nullable nw_endpoint_get_bonjour_service_name(nw_endpoint_t endpoint);
NW_AVAILABILITY const char *_Nullable nw_endpoint_get_bonjour_service_type(nw_endpoint_t endpoint);
NW_AVAILABILITY const char *_Nullable nw_endpoint_get_bonjour_service_domain(nw_endpoint_t endpoint);
/* This returns NULL when the string cannot be parsed as a URL, so check the result before using
   it. */
API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0))
NW_RETURNS_RETAINED nw_endpoint_t _Nullable nw_endpoint_create_url(const char *url);
API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0))
const char *_Nullable nw_endpoint_get_url(nw_endpoint_t endpoint);

OS_ASSUME_NONNULL_END
__END_DECLS

#endif /* __NW_ENDPOINT_H__ */
