/* Network/error.h: the errors of connections and listeners: a POSIX, DNS or TLS code in its domain. */
#ifndef __NW_ERROR_H__
#define __NW_ERROR_H__

#include <Network/nw_object.h>
#include <CoreFoundation/CoreFoundation.h>

NW_OBJECT_DECL(nw_error);

__BEGIN_DECLS
CF_ASSUME_NONNULL_BEGIN

typedef enum {
    nw_error_domain_invalid = 0,
    nw_error_domain_posix = 1,
    nw_error_domain_dns = 2,
    nw_error_domain_tls = 3,
} nw_error_domain_t;

extern const CFStringRef kNWErrorDomainPOSIX NW_AVAILABILITY;
extern const CFStringRef kNWErrorDomainDNS NW_AVAILABILITY;
extern const CFStringRef kNWErrorDomainTLS NW_AVAILABILITY;

NW_AVAILABILITY nw_error_domain_t nw_error_get_error_domain(nw_error_t error);
NW_AVAILABILITY int nw_error_get_error_code(nw_error_t error);
NW_AVAILABILITY CFErrorRef nw_error_copy_cf_error(nw_error_t error) CF_RETURNS_RETAINED;

CF_ASSUME_NONNULL_END
__END_DECLS

#endif /* __NW_ERROR_H__ */
