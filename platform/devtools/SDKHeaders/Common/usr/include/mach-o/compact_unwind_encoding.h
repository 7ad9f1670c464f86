/*
 * mach-o/compact_unwind_encoding.h: the compact unwind encoding of the __TEXT,__unwind_info section: the 32-bit
 * word that says, per function and processor, how to restore the caller's registers (frame-based, frameless or
 * through DWARF), and the layout of the section's two-level index.
 */
#ifndef __COMPACT_UNWIND_ENCODING__
#define __COMPACT_UNWIND_ENCODING__
#pragma once

#include <sys/_types/_stdint.h>

typedef uint32_t compact_unwind_encoding_t;

/* Bits shared by every architecture. Bit 30 marks a function that has a language-specific data
   area. Bits 28-29 hold a 1-based index into the personality array, where 0 means none: for
   0x20000000, (encoding & UNWIND_PERSONALITY_MASK) >> 28 is 2, the second personality. */
enum {
    UNWIND_IS_NOT_FUNCTION_START = 0x80000000,
    UNWIND_HAS_LSDA = 0x40000000,
    UNWIND_PERSONALITY_MASK = 0x30000000,
};

/* 32-bit Intel code. */
enum {
    /* Bits 24-27 pick the mode, and the other fields depend on it. In EBP-frame mode, 15 bits hold
       five 3-bit register numbers saved at a 4-byte-unit offset below EBP. Frameless modes give
       the stack size, or for STACK_IND the offset of the instruction holding it, plus up to six
       saved registers as a 10-bit permutation. DWARF mode keeps only an offset into the DWARF
       unwind section. */
    UNWIND_X86_MODE_MASK = 0x0F000000,
    UNWIND_X86_MODE_EBP_FRAME = 0x01000000,
    UNWIND_X86_MODE_STACK_IMMD = 0x02000000,
    UNWIND_X86_MODE_STACK_IND = 0x03000000,
    UNWIND_X86_MODE_DWARF = 0x04000000,

    UNWIND_X86_EBP_FRAME_REGISTERS = 0x00007FFF,
    UNWIND_X86_EBP_FRAME_OFFSET = 0x00FF0000,

    UNWIND_X86_FRAMELESS_STACK_SIZE = 0x00FF0000,
    UNWIND_X86_FRAMELESS_STACK_ADJUST = 0x0000E000,
    UNWIND_X86_FRAMELESS_STACK_REG_COUNT = 0x00001C00,
    UNWIND_X86_FRAMELESS_STACK_REG_PERMUTATION = 0x000003FF,

    UNWIND_X86_DWARF_SECTION_OFFSET = 0x00FFFFFF,
};

/* The 3-bit register numbers stored in the fields above; 0 marks an empty slot. */
enum {
    UNWIND_X86_REG_NONE = 0,
    UNWIND_X86_REG_EBX = 1,
    UNWIND_X86_REG_ECX = 2,
    UNWIND_X86_REG_EDX = 3,
    UNWIND_X86_REG_EDI = 4,
    UNWIND_X86_REG_ESI = 5,
    UNWIND_X86_REG_EBP = 6,
};

/* 64-bit Intel code. */
enum {
    /* The same layout as the 32-bit form, using RBP and 8-byte units. */
    UNWIND_X86_64_MODE_MASK = 0x0F000000,
    UNWIND_X86_64_MODE_RBP_FRAME = 0x01000000,
    UNWIND_X86_64_MODE_STACK_IMMD = 0x02000000,
    UNWIND_X86_64_MODE_STACK_IND = 0x03000000,
    UNWIND_X86_64_MODE_DWARF = 0x04000000,

    UNWIND_X86_64_RBP_FRAME_REGISTERS = 0x00007FFF,
    UNWIND_X86_64_RBP_FRAME_OFFSET = 0x00FF0000,

    UNWIND_X86_64_FRAMELESS_STACK_SIZE = 0x00FF0000,
    UNWIND_X86_64_FRAMELESS_STACK_ADJUST = 0x0000E000,
    UNWIND_X86_64_FRAMELESS_STACK_REG_COUNT = 0x00001C00,
    UNWIND_X86_64_FRAMELESS_STACK_REG_PERMUTATION = 0x000003FF,

    UNWIND_X86_64_DWARF_SECTION_OFFSET = 0x00FFFFFF,
};

enum {
    UNWIND_X86_64_REG_NONE = 0,
    UNWIND_X86_64_REG_RBX = 1,
    UNWIND_X86_64_REG_R12 = 2,
    UNWIND_X86_64_REG_R13 = 3,
    UNWIND_X86_64_REG_R14 = 4,
    UNWIND_X86_64_REG_R15 = 5,
    UNWIND_X86_64_REG_RBP = 6,
};

/* 64-bit ARM code. */
enum {
    /* Frame mode sets one flag for each callee-saved register pair spilled. Frameless mode stores
       the stack size in bits 12-23 in 16-byte units, so 0x00003000 means 48 bytes. */
    UNWIND_ARM64_MODE_MASK = 0x0F000000,
    UNWIND_ARM64_MODE_FRAMELESS = 0x02000000,
    UNWIND_ARM64_MODE_DWARF = 0x03000000,
    UNWIND_ARM64_MODE_FRAME = 0x04000000,

    UNWIND_ARM64_FRAME_X19_X20_PAIR = 0x00000001,
    UNWIND_ARM64_FRAME_X21_X22_PAIR = 0x00000002,
    UNWIND_ARM64_FRAME_X23_X24_PAIR = 0x00000004,
    UNWIND_ARM64_FRAME_X25_X26_PAIR = 0x00000008,
    UNWIND_ARM64_FRAME_X27_X28_PAIR = 0x00000010,
    UNWIND_ARM64_FRAME_D8_D9_PAIR = 0x00000100,
    UNWIND_ARM64_FRAME_D10_D11_PAIR = 0x00000200,
    UNWIND_ARM64_FRAME_D12_D13_PAIR = 0x00000400,
    UNWIND_ARM64_FRAME_D14_D15_PAIR = 0x00000800,

    UNWIND_ARM64_FRAMELESS_STACK_SIZE_MASK = 0x00FFF000,
    UNWIND_ARM64_DWARF_SECTION_OFFSET = 0x00FFFFFF,
};

/* The section: a header, the encodings common to all pages, the personality functions, and a first-level index of
   the functions' pages, each of whose second-level pages is regular (full encodings) or compressed. */
#define UNWIND_SECTION_VERSION 1
/* Every offset is counted from the start of the section. */
struct unwind_info_section_header {
    uint32_t version;
    uint32_t commonEncodingsArraySectionOffset;
    uint32_t commonEncodingsArrayCount;
    uint32_t personalityArraySectionOffset;
    uint32_t personalityArrayCount;
    uint32_t indexSectionOffset;
    uint32_t indexCount;
};

/* First-level entries are sorted by functionOffset so a lookup can binary-search them. Each entry
   points to the second-level page covering functions from its offset up to the next entry's. */
struct unwind_info_section_header_index_entry {
    uint32_t functionOffset;
    uint32_t secondLevelPagesSectionOffset;
    uint32_t lsdaIndexArraySectionOffset;
};

struct unwind_info_section_header_lsda_index_entry {
    uint32_t functionOffset;
    uint32_t lsdaOffset;
};

struct unwind_info_regular_second_level_entry {
    uint32_t functionOffset;
    compact_unwind_encoding_t encoding;
};

#define UNWIND_SECOND_LEVEL_REGULAR 2
struct unwind_info_regular_second_level_page_header {
    uint32_t kind;
    uint16_t entryPageOffset;
    uint16_t entryCount;
};

#define UNWIND_SECOND_LEVEL_COMPRESSED 3
/* Each entry here is one 32-bit word. An encoding index below the header's
   commonEncodingsArrayCount refers to the common array; a larger one refers to this page's own
   encodings after that count is subtracted. */
struct unwind_info_compressed_second_level_page_header {
    uint32_t kind;
    uint16_t entryPageOffset;
    uint16_t entryCount;
    uint16_t encodingsPageOffset;
    uint16_t encodingsCount;
};

/* Splits a compressed entry: the low 24 bits are the function's offset from the first-level
   entry's functionOffset, and the top 8 bits are the encoding index. For 0x0300012C that gives
   offset 0x12C and index 3. */
#define UNWIND_INFO_COMPRESSED_ENTRY_FUNC_OFFSET(entry) ((entry) & 0x00FFFFFF)
#define UNWIND_INFO_COMPRESSED_ENTRY_ENCODING_INDEX(entry) (((entry) >> 24) & 0xFF)

#endif /* __COMPACT_UNWIND_ENCODING__ */
