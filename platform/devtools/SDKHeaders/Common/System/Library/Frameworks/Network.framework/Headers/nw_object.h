/*
 * nw_object.h: the objects of the Network framework are system objects: Objective-C objects that automatic
 * reference counting manages in Objective-C, retained and released by hand in C.
 */
#ifndef __NW_OBJECT_H__
#define __NW_OBJECT_H__

#include <os/object.h>
#include <dispatch/dispatch.h>
#include <stdbool.h>
#include <sys/_types/_stdint.h>

#define NW_OBJECT_DECL(type) OS_OBJECT_DECL(type)
#define NW_RETURNS_RETAINED OS_OBJECT_RETURNS_RETAINED
#define NW_NOESCAPE __attribute__((__noescape__))
#define NW_EXPORT __attribute__((visibility("default")))
#define NW_AVAILABILITY API_AVAILABLE(macos(10.14), ios(12.0), watchos(6.0), tvos(12.0))

__BEGIN_DECLS
#if !OS_OBJECT_USE_OBJC || !__has_feature(objc_arc)
NW_AVAILABILITY void *nw_retain(void *obj);
NW_AVAILABILITY void nw_release(void *obj);
#endif
__END_DECLS

#endif /* __NW_OBJECT_H__ */
