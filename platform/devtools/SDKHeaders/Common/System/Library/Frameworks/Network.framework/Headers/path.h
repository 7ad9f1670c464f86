/* Network/path.h: a path to the network: whether it is usable, its interfaces, and whether it is expensive. */
#ifndef __NW_PATH_H__
#define __NW_PATH_H__

#include <Network/endpoint.h>
#include <Network/interface.h>

NW_OBJECT_DECL(nw_path);

__BEGIN_DECLS
OS_ASSUME_NONNULL_BEGIN

typedef enum {
    /* satisfied means the path is usable now, unsatisfied means it is not, and satisfiable means
       it could become usable once something, such as an interface, is brought up. */
    nw_path_status_invalid = 0,
    nw_path_status_satisfied = 1,
    nw_path_status_unsatisfied = 2,
    nw_path_status_satisfiable = 3,
} nw_path_status_t;

/* The block returns true to go on to the next interface and false to stop the enumeration early. */
typedef bool (^nw_path_enumerate_interfaces_block_t)(nw_interface_t interface);

NW_AVAILABILITY nw_path_status_t nw_path_get_status(nw_path_t path);
NW_AVAILABILITY void nw_path_enumerate_interfaces(nw_path_t path,
                                                  NW_NOESCAPE nw_path_enumerate_interfaces_block_t enumerate_block);
/* Comparing each new path with the previous one lets an update or path handler skip reports that
   changed nothing. */
NW_AVAILABILITY bool nw_path_is_equal(nw_path_t path, nw_path_t other_path);
/* Expensive and constrained are separate flags, so check both before any large transfer. */
NW_AVAILABILITY bool nw_path_is_expensive(nw_path_t path);
API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0)) bool nw_path_is_constrained(nw_path_t path);
NW_AVAILABILITY bool nw_path_has_ipv4(nw_path_t path);
NW_AVAILABILITY bool nw_path_has_ipv6(nw_path_t path);
NW_AVAILABILITY bool nw_path_has_dns(nw_path_t path);
NW_AVAILABILITY bool nw_path_uses_interface_type(nw_path_t path, nw_interface_type_t interface_type);
/* These return NULL when the path has no chosen local or remote endpoint, and a non-NULL result is
   retained for the caller. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_endpoint_t _Nullable nw_path_copy_effective_local_endpoint(nw_path_t path);
NW_AVAILABILITY NW_RETURNS_RETAINED nw_endpoint_t _Nullable nw_path_copy_effective_remote_endpoint(nw_path_t path);

OS_ASSUME_NONNULL_END
__END_DECLS

#endif /* __NW_PATH_H__ */
