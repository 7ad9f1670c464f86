/* Network/interface.h: a network interface of a path: its kind, name and index. */
#ifndef __NW_INTERFACE_H__
#define __NW_INTERFACE_H__

#include <Network/nw_object.h>

NW_OBJECT_DECL(nw_interface);

__BEGIN_DECLS
OS_ASSUME_NONNULL_BEGIN

typedef enum {
    /* other covers any interface that is none of the four named kinds. These values feed the
       required and prohibited interface-type rules of parameters and path monitors. */
    nw_interface_type_other = 0,
    nw_interface_type_wifi = 1,
    nw_interface_type_cellular = 2,
    nw_interface_type_wired = 3,
    nw_interface_type_loopback = 4,
} nw_interface_type_t;

NW_AVAILABILITY nw_interface_type_t nw_interface_get_type(nw_interface_t interface);
/* The name string belongs to the interface object and is valid only while that object lives. */
NW_AVAILABILITY const char *nw_interface_get_name(nw_interface_t interface);
NW_AVAILABILITY uint32_t nw_interface_get_index(nw_interface_t interface);

OS_ASSUME_NONNULL_END
__END_DECLS

#endif /* __NW_INTERFACE_H__ */
