/* Network/path_monitor.h: watching the paths to the network change (reachability). */
#ifndef __NW_PATH_MONITOR_H__
#define __NW_PATH_MONITOR_H__

#include <Network/path.h>

NW_OBJECT_DECL(nw_path_monitor);

__BEGIN_DECLS
OS_ASSUME_NONNULL_BEGIN

typedef void (^nw_path_monitor_cancel_handler_t)(void);
typedef void (^nw_path_monitor_update_handler_t)(nw_path_t path);

/* A monitor made without a type watches all interfaces, while one made with a type reports only
   paths through that interface kind. */
NW_AVAILABILITY NW_RETURNS_RETAINED nw_path_monitor_t nw_path_monitor_create(void);
NW_AVAILABILITY NW_RETURNS_RETAINED nw_path_monitor_t nw_path_monitor_create_with_type(
    nw_interface_type_t required_interface_type);
/* This adds an excluded kind, and it must be called before nw_path_monitor_start to take effect. */
API_AVAILABLE(macos(11.0), ios(14.0), watchos(7.0), tvos(14.0))
void nw_path_monitor_prohibit_interface_type(nw_path_monitor_t monitor, nw_interface_type_t interface_type);
/* The cancel handler runs after nw_path_monitor_cancel, once no more updates will come. */
NW_AVAILABILITY void nw_path_monitor_set_cancel_handler(nw_path_monitor_t monitor,
                                                        nw_path_monitor_cancel_handler_t cancel_handler);
/* The update handler receives each new path, starting with the current one after start. */
NW_AVAILABILITY void nw_path_monitor_set_update_handler(nw_path_monitor_t monitor,
                                                        nw_path_monitor_update_handler_t update_handler);
/* The queue must be set before start because both handlers run on it. */
NW_AVAILABILITY void nw_path_monitor_set_queue(nw_path_monitor_t monitor, dispatch_queue_t queue);
NW_AVAILABILITY void nw_path_monitor_start(nw_path_monitor_t monitor);
/* A cancelled monitor cannot be started again, so make a new one instead. */
NW_AVAILABILITY void nw_path_monitor_cancel(nw_path_monitor_t monitor);

OS_ASSUME_NONNULL_END
__END_DECLS

#endif /* __NW_PATH_MONITOR_H__ */
