/* sys/utsname.h: the name, release, version and machine of the running system. */
#ifndef _SYS_UTSNAME_H_
#define _SYS_UTSNAME_H_
#pragma once

#include <sys/cdefs.h>

#define _SYS_NAMELEN 256

struct utsname {
    char sysname[_SYS_NAMELEN];
    char nodename[_SYS_NAMELEN];
    char release[_SYS_NAMELEN];
    char version[_SYS_NAMELEN];
    char machine[_SYS_NAMELEN];
};

__BEGIN_DECLS
int uname(struct utsname *name);
__END_DECLS

#endif /* _SYS_UTSNAME_H_ */
