/* sys/acl.h: the extended access control lists of files: entries, their tags, permission and flag sets. */
#ifndef _SYS_ACL_H
#define _SYS_ACL_H
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>

/* The permission bits begin at bit 1. The directory names are aliases, so LIST_DIRECTORY and
   READ_DATA are one bit, and a permission set cannot tell the two apart. */
#define __DARWIN_ACL_READ_DATA (1 << 1)
#define __DARWIN_ACL_LIST_DIRECTORY __DARWIN_ACL_READ_DATA
#define __DARWIN_ACL_WRITE_DATA (1 << 2)
#define __DARWIN_ACL_ADD_FILE __DARWIN_ACL_WRITE_DATA
#define __DARWIN_ACL_EXECUTE (1 << 3)
#define __DARWIN_ACL_SEARCH __DARWIN_ACL_EXECUTE
#define __DARWIN_ACL_DELETE (1 << 4)
#define __DARWIN_ACL_APPEND_DATA (1 << 5)
#define __DARWIN_ACL_ADD_SUBDIRECTORY __DARWIN_ACL_APPEND_DATA
#define __DARWIN_ACL_DELETE_CHILD (1 << 6)
#define __DARWIN_ACL_READ_ATTRIBUTES (1 << 7)
#define __DARWIN_ACL_WRITE_ATTRIBUTES (1 << 8)
#define __DARWIN_ACL_READ_EXTATTRIBUTES (1 << 9)
#define __DARWIN_ACL_WRITE_EXTATTRIBUTES (1 << 10)
#define __DARWIN_ACL_READ_SECURITY (1 << 11)
#define __DARWIN_ACL_WRITE_SECURITY (1 << 12)
#define __DARWIN_ACL_CHANGE_OWNER (1 << 13)
/* SYNCHRONIZE jumps to bit 20, leaving bits 14 to 19 unused among these permissions. */
#define __DARWIN_ACL_SYNCHRONIZE (1 << 20)
/* ALLOW and DENY are tag values, 1 and 2, compared as whole numbers rather than tested as bits. */
#define __DARWIN_ACL_EXTENDED_ALLOW 1
#define __DARWIN_ACL_EXTENDED_DENY 2
/* The entry flags occupy bits 4 to 8, the same values as permissions such as DELETE (1 << 4), so
   flags and permissions must stay in separate sets and must never be ORed into one word. */
#define __DARWIN_ACL_ENTRY_INHERITED (1 << 4)
#define __DARWIN_ACL_ENTRY_FILE_INHERIT (1 << 5)
#define __DARWIN_ACL_ENTRY_DIRECTORY_INHERIT (1 << 6)
#define __DARWIN_ACL_ENTRY_LIMIT_INHERIT (1 << 7)
#define __DARWIN_ACL_ENTRY_ONLY_INHERIT (1 << 8)
#define __DARWIN_ACL_FLAG_NO_INHERIT (1 << 17)

#define ACL_MAX_ENTRIES 128

/* The aliases make this enum hold duplicate values, so a switch over acl_perm_t can have a case
   for only one name of each pair. */
typedef enum {
    ACL_READ_DATA = __DARWIN_ACL_READ_DATA,
    ACL_LIST_DIRECTORY = __DARWIN_ACL_LIST_DIRECTORY,
    ACL_WRITE_DATA = __DARWIN_ACL_WRITE_DATA,
    ACL_ADD_FILE = __DARWIN_ACL_ADD_FILE,
    ACL_EXECUTE = __DARWIN_ACL_EXECUTE,
    ACL_SEARCH = __DARWIN_ACL_SEARCH,
    ACL_DELETE = __DARWIN_ACL_DELETE,
    ACL_APPEND_DATA = __DARWIN_ACL_APPEND_DATA,
    ACL_ADD_SUBDIRECTORY = __DARWIN_ACL_ADD_SUBDIRECTORY,
    ACL_DELETE_CHILD = __DARWIN_ACL_DELETE_CHILD,
    ACL_READ_ATTRIBUTES = __DARWIN_ACL_READ_ATTRIBUTES,
    ACL_WRITE_ATTRIBUTES = __DARWIN_ACL_WRITE_ATTRIBUTES,
    ACL_READ_EXTATTRIBUTES = __DARWIN_ACL_READ_EXTATTRIBUTES,
    ACL_WRITE_EXTATTRIBUTES = __DARWIN_ACL_WRITE_EXTATTRIBUTES,
    ACL_READ_SECURITY = __DARWIN_ACL_READ_SECURITY,
    ACL_WRITE_SECURITY = __DARWIN_ACL_WRITE_SECURITY,
    ACL_CHANGE_OWNER = __DARWIN_ACL_CHANGE_OWNER,
    ACL_SYNCHRONIZE = __DARWIN_ACL_SYNCHRONIZE,
} acl_perm_t;

typedef enum {
    ACL_UNDEFINED_TAG = 0,
    ACL_EXTENDED_ALLOW = __DARWIN_ACL_EXTENDED_ALLOW,
    ACL_EXTENDED_DENY = __DARWIN_ACL_EXTENDED_DENY,
} acl_tag_t;

/* ACCESS is 0, so a zeroed acl_type_t means ACCESS, not EXTENDED; EXTENDED at 0x100 stays clear of
   the small numbers 0 to 5. */
typedef enum {
    ACL_TYPE_EXTENDED = 0x00000100,
    ACL_TYPE_ACCESS = 0x00000000,
    ACL_TYPE_DEFAULT = 0x00000001,
    ACL_TYPE_AFS = 0x00000002,
    ACL_TYPE_CODA = 0x00000003,
    ACL_TYPE_NTFS = 0x00000004,
    ACL_TYPE_NWFS = 0x00000005,
} acl_type_t;

/* These values go in acl_get_entry's entry_id: FIRST_ENTRY starts a walk over the entries, and
   NEXT_ENTRY continues from the entry returned last. */
typedef enum {
    ACL_FIRST_ENTRY = 0,
    ACL_NEXT_ENTRY = -1,
    ACL_LAST_ENTRY = -2,
} acl_entry_id_t;

/* DEFER_INHERIT (bit 0) and NO_INHERIT (bit 17) share no bit with the entry flags (bits 4 to 8),
   so one acl_flagset_t can hold both kinds. */
typedef enum {
    ACL_FLAG_DEFER_INHERIT = (1 << 0),
    ACL_FLAG_NO_INHERIT = __DARWIN_ACL_FLAG_NO_INHERIT,
    ACL_ENTRY_INHERITED = __DARWIN_ACL_ENTRY_INHERITED,
    ACL_ENTRY_FILE_INHERIT = __DARWIN_ACL_ENTRY_FILE_INHERIT,
    ACL_ENTRY_DIRECTORY_INHERIT = __DARWIN_ACL_ENTRY_DIRECTORY_INHERIT,
    ACL_ENTRY_LIMIT_INHERIT = __DARWIN_ACL_ENTRY_LIMIT_INHERIT,
    ACL_ENTRY_ONLY_INHERIT = __DARWIN_ACL_ENTRY_ONLY_INHERIT,
} acl_flag_t;

/* The structures are only declared, so callers hold them through the pointer typedefs below and
   work on them only with these functions. */
struct _acl;
struct _acl_entry;
struct _acl_permset;
struct _acl_flagset;
typedef struct _acl *acl_t;
typedef struct _acl_entry *acl_entry_t;
typedef struct _acl_permset *acl_permset_t;
typedef struct _acl_flagset *acl_flagset_t;
/* The 64-bit mask uses the same bit values as acl_perm_t and is read and written whole by the _np
   mask functions. */
typedef u_int64_t acl_permset_mask_t;

__BEGIN_DECLS
acl_t acl_dup(acl_t acl);
/* acl_free takes void * because it releases an acl_t as well as the text from acl_to_text and the
   qualifier from acl_get_qualifier. */
int acl_free(void *obj_p);
acl_t acl_init(int count);
int acl_copy_entry(acl_entry_t dest_d, acl_entry_t src_d);
/* acl_create_entry takes acl_t * because adding an entry may move the list, and the caller's
   pointer is then updated. */
int acl_create_entry(acl_t *acl_p, acl_entry_t *entry_p);
int acl_create_entry_np(acl_t *acl_p, acl_entry_t *entry_p, int entry_index);
int acl_delete_entry(acl_t acl, acl_entry_t entry_d);
int acl_get_entry(acl_t acl, int entry_id, acl_entry_t *entry_p);
int acl_valid(acl_t acl);
int acl_valid_fd_np(int fd, acl_type_t type, acl_t acl);
int acl_valid_file_np(const char *path, acl_type_t type, acl_t acl);
int acl_valid_link_np(const char *path, acl_type_t type, acl_t acl);
int acl_add_perm(acl_permset_t permset_d, acl_perm_t perm);
int acl_calc_mask(acl_t *acl_p);
int acl_clear_perms(acl_permset_t permset_d);
int acl_delete_perm(acl_permset_t permset_d, acl_perm_t perm);
int acl_get_perm_np(acl_permset_t permset_d, acl_perm_t perm);
int acl_get_permset(acl_entry_t entry_d, acl_permset_t *permset_p);
int acl_set_permset(acl_entry_t entry_d, acl_permset_t permset_d);
int acl_maximal_permset_mask_np(acl_permset_mask_t *mask_p);
int acl_get_permset_mask_np(acl_entry_t entry_d, acl_permset_mask_t *mask_p);
int acl_set_permset_mask_np(acl_entry_t entry_d, acl_permset_mask_t mask);
int acl_add_flag_np(acl_flagset_t flagset_d, acl_flag_t flag);
int acl_clear_flags_np(acl_flagset_t flagset_d);
int acl_delete_flag_np(acl_flagset_t flagset_d, acl_flag_t flag);
int acl_get_flag_np(acl_flagset_t flagset_d, acl_flag_t flag);
int acl_get_flagset_np(void *obj_p, acl_flagset_t *flagset_p);
int acl_set_flagset_np(void *obj_p, acl_flagset_t flagset_d);
void *acl_get_qualifier(acl_entry_t entry_d);
int acl_get_tag_type(acl_entry_t entry_d, acl_tag_t *tag_type_p);
int acl_set_qualifier(acl_entry_t entry_d, const void *tag_qualifier_p);
int acl_set_tag_type(acl_entry_t entry_d, acl_tag_t tag_type);
int acl_delete_def_file(const char *path_p);
acl_t acl_get_fd(int fd);
acl_t acl_get_fd_np(int fd, acl_type_t type);
acl_t acl_get_file(const char *path_p, acl_type_t type);
acl_t acl_get_link_np(const char *path_p, acl_type_t type);
int acl_set_fd(int fd, acl_t acl);
int acl_set_fd_np(int fd, acl_t acl, acl_type_t acl_type);
int acl_set_file(const char *path_p, acl_type_t type, acl_t acl);
int acl_set_link_np(const char *path_p, acl_type_t type, acl_t acl);
/* acl_copy_ext writes the list in its external form into a caller buffer of size bytes, which
   acl_size measures, and acl_copy_int builds an acl_t back from that form. */
ssize_t acl_copy_ext(void *buf_p, acl_t acl, ssize_t size);
ssize_t acl_copy_ext_native(void *buf_p, acl_t acl, ssize_t size);
acl_t acl_copy_int(const void *buf_p);
acl_t acl_copy_int_native(const void *buf_p);
acl_t acl_from_text(const char *buf_p);
ssize_t acl_size(acl_t acl);
/* The returned text is allocated and is released with acl_free. */
char *acl_to_text(acl_t acl, ssize_t *len_p);
__END_DECLS

#endif /* _SYS_ACL_H */
