/* storage/IOCDMediaBSDClient.h: the requests a program sends with ioctl to a CD's BSD device (/dev/rdiskN): reading
   sectors with the areas it chooses, a track's ISRC, the disc's MCN and table of contents, and the drive's speed. */
#ifndef _IOKIT_STORAGE_IOCDMEDIABSDCLIENT_H
#define _IOKIT_STORAGE_IOCDMEDIABSDCLIENT_H

#include <sys/ioctl.h>
#include <sys/types.h>
#include <IOKit/storage/IOCDTypes.h>

/* Reads sectors from offset (in bytes of the areas asked for) into buffer. */
typedef struct {
    u_int64_t offset;
    u_int8_t sectorArea;  /* CDSectorArea */
    u_int8_t sectorType;  /* CDSectorType */
#ifdef __LP64__
    u_int8_t reserved0080[10];
#else
    u_int8_t reserved0080[6];
#endif
    u_int32_t bufferLength;
    void *buffer;
} dk_cd_read_t;

typedef struct {
    CDISRC isrc;
    u_int8_t track;
    u_int8_t reserved0112[2];
} dk_cd_read_isrc_t;

typedef struct {
    CDMCN mcn;
    u_int8_t reserved0112[2];
} dk_cd_read_mcn_t;

/* Reads the table of contents, the PMA, the ATIP or CD-TEXT (format: CDTOCFormat) into buffer. */
typedef struct {
    u_int8_t format;
    u_int8_t formatAsTime;
    u_int8_t reserved0016[5];
    union {
        u_int8_t session;
        u_int8_t track;
    } address;
#ifdef __LP64__
    u_int8_t reserved0064[6];
#else
    u_int8_t reserved0064[2];
#endif
    u_int16_t bufferLength;
    void *buffer;
} dk_cd_read_toc_t;

#define DKIOCCDREAD _IOWR('d', 96, dk_cd_read_t)
#define DKIOCCDREADISRC _IOWR('d', 97, dk_cd_read_isrc_t)
#define DKIOCCDREADMCN _IOWR('d', 98, dk_cd_read_mcn_t)
#define DKIOCCDREADTOC _IOWR('d', 100, dk_cd_read_toc_t)
#define DKIOCCDGETSPEED _IOR('d', 102, u_int16_t)
#define DKIOCCDSETSPEED _IOW('d', 102, u_int16_t)

#endif /* _IOKIT_STORAGE_IOCDMEDIABSDCLIENT_H */
