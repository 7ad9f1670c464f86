/* sys/xattr.h: extended attributes of files: reading, writing, listing and removing them by path or descriptor. */
#ifndef _SYS_XATTR_H_
#define _SYS_XATTR_H_
#pragma once

#include <sys/types.h>

/* Option bits, ORed into the options argument of the calls below. XATTR_CREATE fails if the
   attribute already exists, and XATTR_REPLACE fails if it does not. */
#define XATTR_NOFOLLOW 0x0001
#define XATTR_CREATE 0x0002
#define XATTR_REPLACE 0x0004
#define XATTR_NOSECURITY 0x0008
#define XATTR_NODEFAULT 0x0010
#define XATTR_SHOWCOMPRESSION 0x0020
#define XATTR_NOFOLLOW_ANY 0x0040
/* The longest attribute name the calls take. */
#define XATTR_MAXNAMELEN 127
#define XATTR_FINDERINFO_NAME "com.apple.FinderInfo"
#define XATTR_RESOURCEFORK_NAME "com.apple.ResourceFork"

__BEGIN_DECLS

ssize_t getxattr(const char *path, const char *name, void *value, size_t size, u_int32_t position, int options);
/* As with getxattr, a null value returns the attribute's size, so a buffer can be sized first.
   position is an offset into the value, which only the resource fork supports. */
ssize_t fgetxattr(int fd, const char *name, void *value, size_t size, u_int32_t position, int options);
int setxattr(const char *path, const char *name, const void *value, size_t size, u_int32_t position, int options);
int fsetxattr(int fd, const char *name, const void *value, size_t size, u_int32_t position, int options);
int removexattr(const char *path, const char *name, int options);
int fremovexattr(int fd, const char *name, int options);
/* Fills namebuff with NUL-terminated names placed one after another. With a null buffer it returns
   the size needed. */
ssize_t listxattr(const char *path, char *namebuff, size_t size, int options);
ssize_t flistxattr(int fd, char *namebuff, size_t size, int options);

__END_DECLS

#endif /* _SYS_XATTR_H_ */
