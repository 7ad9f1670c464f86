/* mach-o/arch.h: names and descriptions of processor architectures. */
#ifndef _MACH_O_ARCH_H_
#define _MACH_O_ARCH_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/_types/_stdint.h>
#include <mach/machine.h>
#include <architecture/byte_order.h>
#include <mach-o/fat.h>

/* Describes one architecture: its short name, CPU type and subtype, byte order and a readable
   description. */
typedef struct {
    const char *name;
    cpu_type_t cputype;
    cpu_subtype_t cpusubtype;
    enum NXByteOrder byteorder;
    const char *description;
} NXArchInfo;

/* The lookups return NULL when no architecture matches. NXGetAllArchInfos returns an array that
   ends with an entry whose name is NULL. */
__BEGIN_DECLS
const NXArchInfo *NXGetAllArchInfos(void);
const NXArchInfo *NXGetLocalArchInfo(void);
const NXArchInfo *NXGetArchInfoFromName(const char *name);
const NXArchInfo *NXGetArchInfoFromCpuType(cpu_type_t cputype, cpu_subtype_t cpusubtype);
void NXFreeArchInfo(const NXArchInfo *info);
/* Chooses, among nfat_archs slices, the one that runs best on the given CPU type and subtype, or
   NULL when none can run. The _64 form does the same for 64-bit slice records. */
const struct fat_arch *NXFindBestFatArch(cpu_type_t cputype, cpu_subtype_t cpusubtype, const struct fat_arch *fat_archs,
                                         uint32_t nfat_archs);
const struct fat_arch_64 *NXFindBestFatArch_64(cpu_type_t cputype, cpu_subtype_t cpusubtype,
                                               const struct fat_arch_64 *fat_archs64, uint32_t nfat_archs);
cpu_subtype_t NXCombineCpuSubtypes(cpu_type_t cputype, cpu_subtype_t cpusubtype1, cpu_subtype_t cpusubtype2);
__END_DECLS

#endif /* _MACH_O_ARCH_H_ */
