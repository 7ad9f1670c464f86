/* grp.h: the group database. */
#ifndef _GRP_H_
#define _GRP_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>

struct group {
    char *gr_name;
    char *gr_passwd;
    gid_t gr_gid;
    char **gr_mem;
};

__BEGIN_DECLS
struct group *getgrgid(gid_t gid);
struct group *getgrnam(const char *name);
int getgrgid_r(gid_t gid, struct group *entry, char *buffer, size_t size, struct group **result);
int getgrnam_r(const char *name, struct group *entry, char *buffer, size_t size, struct group **result);
struct group *getgrent(void);
void setgrent(void);
void endgrent(void);
/* BSD: the group name for an ID, or the ID as text when `nogroup` is 0 and no group has it. */
char *group_from_gid(gid_t gid, int nogroup);
int gid_from_group(const char *name, gid_t *gid);
__END_DECLS

#endif /* _GRP_H_ */
