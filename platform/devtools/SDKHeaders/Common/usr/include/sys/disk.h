/*
 * sys/disk.h: the device control requests of disks: block size and count, the physical and maximum transfer sizes,
 * ejecting, flushing the cache, unmapping extents and the features a disk offers.
 */
#ifndef _SYS_DISK_H_
#define _SYS_DISK_H_
#pragma once

#include <sys/_types/_stdint.h>
#include <sys/ioctl.h>

/* A range of the disk, used in arrays by unmap and tiering requests. */
typedef struct {
    uint64_t offset;
    uint64_t length;
} dk_extent_t;

typedef struct {
    char path[128];
} dk_firmware_path_t;

typedef struct {
    uint64_t blockCount;
    uint32_t blockSize;
    /* The reserved fields are named by their bit offset: here 8 + 4 bytes put them at byte 12, bit
       96. */
    uint8_t reserved0096[4];
} dk_format_capacity_t;

/* The caller supplies the capacities array and its length in capacitiesCount. */
typedef struct {
    dk_format_capacity_t *capacities;
    uint32_t capacitiesCount;
    uint8_t reserved0096[4];
} dk_format_capacities_t;

typedef struct {
    uint64_t offset;
    uint64_t length;
    /* Two uint64_t fields put this at byte 16, bit 128. */
    uint8_t reserved0128[12];
    dev_t dev;
} dk_physical_extent_t;

/* extents points at a caller array of extentsCount ranges. */
typedef struct {
    dk_extent_t *extents;
    uint32_t extentsCount;
    uint32_t options;
    uint8_t reserved0096[4];
} dk_unmap_t;

typedef struct {
    dk_extent_t *extents;
    uint32_t extentsCount;
    uint8_t tier;
    uint8_t reserved0104[3];
} dk_set_tier_t;

typedef struct {
    uint64_t offset;
    uint64_t length;
    uint64_t options;
} dk_synchronize_t;

#define DK_FEATURE_BARRIER 0x00000002
#define DK_FEATURE_PRIORITY 0x00000004
#define DK_FEATURE_UNMAP 0x00000010
#define DK_FEATURE_FORCE_UNIT_ACCESS 0x00000001

#define DK_SYNCHRONIZE_OPTION_BARRIER 0x00000002

/* _IO, _IOR, _IOW and _IOWR pack the group 'd', the number, the argument type's size and the copy
   direction. DKIOCFORMAT and DKIOCGETFORMATCAPACITIES both use 26 but differ in direction and
   type, so their codes differ. */
#define DKIOCEJECT _IO('d', 21)
#define DKIOCSYNCHRONIZE _IOW('d', 22, dk_synchronize_t)
#define DKIOCFORMAT _IOW('d', 26, dk_format_capacity_t)
#define DKIOCGETFORMATCAPACITIES _IOWR('d', 26, dk_format_capacities_t)
/* Block size times block count gives the capacity: 512 × 1953525168 = 1000204886016 bytes. */
#define DKIOCGETBLOCKSIZE _IOR('d', 24, uint32_t)
#define DKIOCGETBLOCKCOUNT _IOR('d', 25, uint64_t)
#define DKIOCGETFIRMWAREPATH _IOR('d', 28, dk_firmware_path_t)
#define DKIOCISFORMATTED _IOR('d', 23, uint32_t)
#define DKIOCISWRITABLE _IOR('d', 29, uint32_t)
#define DKIOCREQUESTIDLE _IO('d', 30)
#define DKIOCUNMAP _IOW('d', 31, dk_unmap_t)
#define DKIOCGETMAXBLOCKCOUNTREAD _IOR('d', 64, uint64_t)
#define DKIOCGETMAXBLOCKCOUNTWRITE _IOR('d', 65, uint64_t)
#define DKIOCGETMAXBYTECOUNTREAD _IOR('d', 70, uint64_t)
#define DKIOCGETMAXBYTECOUNTWRITE _IOR('d', 71, uint64_t)
#define DKIOCGETMAXSEGMENTCOUNTREAD _IOR('d', 66, uint64_t)
#define DKIOCGETMAXSEGMENTCOUNTWRITE _IOR('d', 67, uint64_t)
#define DKIOCGETMAXSEGMENTBYTECOUNTREAD _IOR('d', 68, uint64_t)
#define DKIOCGETMAXSEGMENTBYTECOUNTWRITE _IOR('d', 69, uint64_t)
#define DKIOCGETMINSEGMENTALIGNMENTBYTECOUNT _IOR('d', 74, uint64_t)
#define DKIOCGETMAXSEGMENTADDRESSABLEBITCOUNT _IOR('d', 75, uint64_t)
#define DKIOCGETFEATURES _IOR('d', 76, uint32_t)
#define DKIOCGETPHYSICALBLOCKSIZE _IOR('d', 77, uint32_t)
#define DKIOCGETCOMMANDPOOLSIZE _IOR('d', 78, uint32_t)
#define DKIOCGETPHYSICALEXTENT _IOWR('d', 82, dk_physical_extent_t)
#define DKIOCSETTIER _IOW('d', 85, dk_set_tier_t)

#endif /* _SYS_DISK_H_ */
