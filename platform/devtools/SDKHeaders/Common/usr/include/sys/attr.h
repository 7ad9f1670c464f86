/* sys/attr.h: reading and setting file system attributes in bulk (getattrlist and its attribute bits). */
#ifndef _SYS_ATTR_H_
#define _SYS_ATTR_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>

typedef uint32_t attrgroup_t;
typedef uint32_t text_encoding_t;
typedef uint32_t fsobj_type_t;
typedef uint32_t fsobj_tag_t;
typedef uint32_t fsfile_type_t;
typedef uint32_t fsvolid_t;

/* The count of attrgroup_t fields in attrlist, to which bitmapcount must be set. */
#define ATTR_BIT_MAP_COUNT 5

/* getattrlist's attributes argument points at this; each group field selects attributes with the
   ATTR_ bits of that group. */
struct attrlist {
    u_short bitmapcount;
    u_int16_t reserved;
    attrgroup_t commonattr;
    attrgroup_t volattr;
    attrgroup_t dirattr;
    attrgroup_t fileattr;
    attrgroup_t forkattr;
};

/* The same five groups without the count header, which is the form ATTR_CMN_RETURNED_ATTRS
   reports. */
typedef struct attribute_set {
    attrgroup_t commonattr;
    attrgroup_t volattr;
    attrgroup_t dirattr;
    attrgroup_t fileattr;
    attrgroup_t forkattr;
} attribute_set_t;

/* The capabilities of a volume (ATTR_VOL_CAPABILITIES): its format and interfaces, each a bit set, and which of their
   bits it reports at all. */
typedef u_int32_t vol_capabilities_set_t[4];

/* Indexes into vol_capabilities_set_t: the FORMAT word holds VOL_CAP_FMT_ bits, and the INTERFACES
   word holds VOL_CAP_INT_ bits. */
#define VOL_CAPABILITIES_FORMAT 0
#define VOL_CAPABILITIES_INTERFACES 1
#define VOL_CAPABILITIES_RESERVED1 2
#define VOL_CAPABILITIES_RESERVED2 3

/* A capability bit counts only if the same bit is also set in valid at the same index; a volume is
   case-sensitive when capabilities[0] and valid[0] both have 0x100. */
typedef struct vol_capabilities_attr {
    vol_capabilities_set_t capabilities;
    vol_capabilities_set_t valid;
} vol_capabilities_attr_t;

#define VOL_CAP_FMT_PERSISTENTOBJECTIDS 0x00000001
#define VOL_CAP_FMT_SYMBOLICLINKS 0x00000002
#define VOL_CAP_FMT_HARDLINKS 0x00000004
#define VOL_CAP_FMT_JOURNAL 0x00000008
#define VOL_CAP_FMT_JOURNAL_ACTIVE 0x00000010
#define VOL_CAP_FMT_NO_ROOT_TIMES 0x00000020
#define VOL_CAP_FMT_SPARSE_FILES 0x00000040
#define VOL_CAP_FMT_ZERO_RUNS 0x00000080
#define VOL_CAP_FMT_CASE_SENSITIVE 0x00000100
#define VOL_CAP_FMT_CASE_PRESERVING 0x00000200
#define VOL_CAP_FMT_FAST_STATFS 0x00000400
#define VOL_CAP_FMT_2TB_FILESIZE 0x00000800
#define VOL_CAP_FMT_HIDDEN_FILES 0x00002000

#define VOL_CAP_INT_SEARCHFS 0x00000001
#define VOL_CAP_INT_ATTRLIST 0x00000002
#define VOL_CAP_INT_NFSEXPORT 0x00000004
#define VOL_CAP_INT_READDIRATTR 0x00000008
#define VOL_CAP_INT_EXCHANGEDATA 0x00000010
#define VOL_CAP_INT_COPYFILE 0x00000020
#define VOL_CAP_INT_ALLOCATE 0x00000040
#define VOL_CAP_INT_VOL_RENAME 0x00000080
#define VOL_CAP_INT_ADVLOCK 0x00000100
#define VOL_CAP_INT_FLOCK 0x00000200
#define VOL_CAP_INT_EXTENDED_SECURITY 0x00000400
#define VOL_CAP_INT_USERACCESS 0x00000800
#define VOL_CAP_INT_MANLOCK 0x00001000
#define VOL_CAP_INT_NAMEDSTREAMS 0x00002000
#define VOL_CAP_INT_EXTENDED_ATTR 0x00004000
#define VOL_CAP_INT_CLONE 0x00010000
#define VOL_CAP_INT_RENAME_SWAP 0x00040000
#define VOL_CAP_INT_RENAME_EXCL 0x00080000

/* This refers to variable-length data such as a name. attr_dataoffset is counted from the
   attrreference itself, which is why it is signed, and the data is attr_length bytes long. */
typedef struct attrreference {
    int32_t attr_dataoffset;
    u_int32_t attr_length;
} attrreference_t;

#define FSOPT_NOFOLLOW 0x00000001
#define FSOPT_NOINMEMUPDATE 0x00000002
#define FSOPT_REPORT_FULLSIZE 0x00000004
#define FSOPT_PACK_INVAL_ATTRS 0x00000008

#define ATTR_CMN_NAME 0x00000001
#define ATTR_CMN_DEVID 0x00000002
#define ATTR_CMN_FSID 0x00000004
#define ATTR_CMN_OBJTYPE 0x00000008
#define ATTR_CMN_OBJTAG 0x00000010
#define ATTR_CMN_OBJID 0x00000020
#define ATTR_CMN_OBJPERMANENTID 0x00000040
#define ATTR_CMN_PAROBJID 0x00000080
#define ATTR_CMN_SCRIPT 0x00000100
#define ATTR_CMN_CRTIME 0x00000200
#define ATTR_CMN_MODTIME 0x00000400
#define ATTR_CMN_CHGTIME 0x00000800
#define ATTR_CMN_ACCTIME 0x00001000
#define ATTR_CMN_BKUPTIME 0x00002000
#define ATTR_CMN_FNDRINFO 0x00004000
#define ATTR_CMN_OWNERID 0x00008000
#define ATTR_CMN_GRPID 0x00010000
#define ATTR_CMN_ACCESSMASK 0x00020000
#define ATTR_CMN_FLAGS 0x00040000
/* When requested, the reply starts with an attribute_set of the attributes actually returned,
   which may be fewer than were asked for. */
#define ATTR_CMN_RETURNED_ATTRS 0x80000000
#define ATTR_VOL_FSTYPE 0x00000001
#define ATTR_VOL_SIZE 0x00000004
#define ATTR_VOL_SPACEFREE 0x00000008
#define ATTR_VOL_SPACEAVAIL 0x00000010
#define ATTR_VOL_NAME 0x00002000
#define ATTR_VOL_CAPABILITIES 0x00020000
/* ATTR_VOL_INFO must be set in volattr whenever any other volume attribute is requested. */
#define ATTR_VOL_INFO 0x80000000
#define ATTR_FILE_LINKCOUNT 0x00000001
#define ATTR_FILE_TOTALSIZE 0x00000002
#define ATTR_FILE_ALLOCSIZE 0x00000004
#define ATTR_FILE_DATALENGTH 0x00000200

__BEGIN_DECLS
int getattrlist(const char *path, void *attributes, void *buffer, size_t size, unsigned int options);
int fgetattrlist(int fd, void *attributes, void *buffer, size_t size, unsigned int options);
int setattrlist(const char *path, void *attributes, void *buffer, size_t size, unsigned int options);
int fsetattrlist(int fd, void *attributes, void *buffer, size_t size, unsigned int options);
/* getattrlistbulk returns the attributes of several entries of the directory fd at once, and the
   number of entries packed, which is 0 at the end of the directory. */
int getattrlistbulk(int fd, void *attributes, void *buffer, size_t size, uint64_t options);
int exchangedata(const char *path1, const char *path2, unsigned int options);
__END_DECLS

#endif /* _SYS_ATTR_H_ */
