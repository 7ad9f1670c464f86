/*
 * mach-o/swap.h: converting the structures of Mach-O and fat files between byte orders, in place, to the order
 * the target names.
 */
#ifndef _MACH_O_SWAP_H_
#define _MACH_O_SWAP_H_
#pragma once

#include <sys/_types/_stdint.h>
#include <sys/cdefs.h>
#include <architecture/byte_order.h>
#include <mach-o/fat.h>
#include <mach-o/loader.h>
#include <mach-o/nlist.h>

/* Each function rewrites the structures it is given in place, in target_byte_order; the functions
   that take a count convert that many consecutive entries. */
__BEGIN_DECLS

void swap_fat_header(struct fat_header *fat_header, enum NXByteOrder target_byte_order);
void swap_fat_arch(struct fat_arch *fat_archs, uint32_t nfat_arch, enum NXByteOrder target_byte_order);
/* ncmds, cmdsize, nsects and nsymbols decide how far a reader goes, so in a file whose magic reads
   as a CIGAM value each header must be converted before its counts are used. */
void swap_mach_header(struct mach_header *mh, enum NXByteOrder target_byte_order);
void swap_mach_header_64(struct mach_header_64 *mh, enum NXByteOrder target_byte_order);
/* Takes the two-word prefix that every command shares, which is what a reader needs to learn cmd
   and cmdsize before choosing the swap function for that kind. */
void swap_load_command(struct load_command *lc, enum NXByteOrder target_byte_order);
void swap_segment_command(struct segment_command *sg, enum NXByteOrder target_byte_order);
void swap_segment_command_64(struct segment_command_64 *sg, enum NXByteOrder target_byte_order);
/* Give it the entries just past a segment command, together with that command's nsects, read only
   after the segment command itself has been converted. */
void swap_section(struct section *s, uint32_t nsects, enum NXByteOrder target_byte_order);
void swap_section_64(struct section_64 *s, uint32_t nsects, enum NXByteOrder target_byte_order);
void swap_symtab_command(struct symtab_command *st, enum NXByteOrder target_byte_order);
void swap_dysymtab_command(struct dysymtab_command *dyst, enum NXByteOrder target_byte_sex);
void swap_dylib_command(struct dylib_command *dl, enum NXByteOrder target_byte_sex);
void swap_dylinker_command(struct dylinker_command *dyld, enum NXByteOrder target_byte_sex);
void swap_uuid_command(struct uuid_command *uuid_cmd, enum NXByteOrder target_byte_sex);
void swap_rpath_command(struct rpath_command *rpath_cmd, enum NXByteOrder target_byte_sex);
void swap_linkedit_data_command(struct linkedit_data_command *ld, enum NXByteOrder target_byte_sex);
void swap_version_min_command(struct version_min_command *ver_cmd, enum NXByteOrder target_byte_sex);
void swap_entry_point_command(struct entry_point_command *ep, enum NXByteOrder target_byte_sex);
void swap_source_version_command(struct source_version_command *sv, enum NXByteOrder target_byte_sex);
void swap_encryption_command(struct encryption_info_command *ec, enum NXByteOrder target_byte_sex);
void swap_encryption_command_64(struct encryption_info_command_64 *ec, enum NXByteOrder target_byte_sex);
void swap_nlist(struct nlist *symbols, uint32_t nsymbols, enum NXByteOrder target_byte_order);
void swap_nlist_64(struct nlist_64 *symbols, uint32_t nsymbols, enum NXByteOrder target_byte_order);

__END_DECLS

#endif /* _MACH_O_SWAP_H_ */
