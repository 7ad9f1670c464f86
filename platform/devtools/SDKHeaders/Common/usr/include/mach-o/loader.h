/*
 * mach-o/loader.h: the layout of Mach-O files: the header, the load commands (segments, sections, symbol tables,
 * libraries, UUIDs, versions) and their constants.
 */
#ifndef _MACHO_LOADER_H_
#define _MACHO_LOADER_H_
#pragma once

#include <sys/_types/_stdint.h>
#include <mach/machine.h>
#include <mach/vm_prot.h>

/* Starts every thin Mach-O image: ncmds load commands follow it directly and fill sizeofcmds
   bytes, so a walker begins 28 bytes past the header and stops after ncmds commands. */
struct mach_header {
    uint32_t magic;
    cpu_type_t cputype;
    cpu_subtype_t cpusubtype;
    uint32_t filetype;
    uint32_t ncmds;
    uint32_t sizeofcmds;
    uint32_t flags;
};

/* The 32-bit header plus reserved, 32 bytes, so the load commands after it start 8-byte aligned. */
struct mach_header_64 {
    uint32_t magic;
    cpu_type_t cputype;
    cpu_subtype_t cpusubtype;
    uint32_t filetype;
    uint32_t ncmds;
    uint32_t sizeofcmds;
    uint32_t flags;
    uint32_t reserved;
};

/* Each CIGAM value is its MAGIC with the four bytes reversed (0xfeedface read in the other order
   is 0xcefaedfe), so reading a CIGAM value means every field must be swapped before use. */
#define MH_MAGIC 0xfeedface
#define MH_CIGAM 0xcefaedfe
#define MH_MAGIC_64 0xfeedfacf
#define MH_CIGAM_64 0xcffaedfe

#define MH_OBJECT 0x1
#define MH_EXECUTE 0x2
#define MH_FVMLIB 0x3
#define MH_CORE 0x4
#define MH_PRELOAD 0x5
#define MH_DYLIB 0x6
#define MH_DYLINKER 0x7
#define MH_BUNDLE 0x8
#define MH_DYLIB_STUB 0x9
#define MH_DSYM 0xa
#define MH_KEXT_BUNDLE 0xb

/* Bits of flags, each a distinct power of two, tested with & and combined with |; MH_PIE with
   MH_TWOLEVEL is 0x200000 | 0x80 = 0x200080. */
#define MH_NOUNDEFS 0x1
#define MH_INCRLINK 0x2
#define MH_DYLDLINK 0x4
#define MH_BINDATLOAD 0x8
#define MH_PREBOUND 0x10
#define MH_SPLIT_SEGS 0x20
#define MH_LAZY_INIT 0x40
#define MH_TWOLEVEL 0x80
#define MH_FORCE_FLAT 0x100
#define MH_NOMULTIDEFS 0x200
#define MH_NOFIXPREBINDING 0x400
#define MH_PREBINDABLE 0x800
#define MH_ALLMODSBOUND 0x1000
#define MH_SUBSECTIONS_VIA_SYMBOLS 0x2000
#define MH_CANONICAL 0x4000
#define MH_WEAK_DEFINES 0x8000
#define MH_BINDS_TO_WEAK 0x10000
#define MH_ALLOW_STACK_EXECUTION 0x20000
#define MH_ROOT_SAFE 0x40000
#define MH_SETUID_SAFE 0x80000
#define MH_NO_REEXPORTED_DYLIBS 0x100000
#define MH_PIE 0x200000
#define MH_DEAD_STRIPPABLE_DYLIB 0x400000
#define MH_HAS_TLV_DESCRIPTORS 0x800000
#define MH_NO_HEAP_EXECUTION 0x1000000
#define MH_APP_EXTENSION_SAFE 0x02000000
#define MH_NLIST_OUTOFSYNC_WITH_DYLDINFO 0x04000000
#define MH_SIM_SUPPORT 0x08000000
#define MH_DYLIB_IN_CACHE 0x80000000

/* Every load command begins with these two words, so a walker can read cmd and then step cmdsize
   bytes to the next command even for kinds it does not know; cmdsize counts the whole command,
   including the strings or section entries it carries. */
struct load_command {
    uint32_t cmd;
    uint32_t cmdsize;
};

/* Compare cmd with the full constant: LC_MAIN is 0x28 | 0x80000000 = 0x80000028, and masking this
   bit off would make LC_DYLD_INFO and LC_DYLD_INFO_ONLY look alike. */
#define LC_REQ_DYLD 0x80000000
#define LC_SEGMENT 0x1
#define LC_SYMTAB 0x2
#define LC_SYMSEG 0x3
#define LC_THREAD 0x4
#define LC_UNIXTHREAD 0x5
#define LC_LOADFVMLIB 0x6
#define LC_IDFVMLIB 0x7
#define LC_IDENT 0x8
#define LC_FVMFILE 0x9
#define LC_PREPAGE 0xa
#define LC_DYSYMTAB 0xb
#define LC_LOAD_DYLIB 0xc
#define LC_ID_DYLIB 0xd
#define LC_LOAD_DYLINKER 0xe
#define LC_ID_DYLINKER 0xf
#define LC_PREBOUND_DYLIB 0x10
#define LC_ROUTINES 0x11
#define LC_SUB_FRAMEWORK 0x12
#define LC_SUB_UMBRELLA 0x13
#define LC_SUB_CLIENT 0x14
#define LC_SUB_LIBRARY 0x15
#define LC_TWOLEVEL_HINTS 0x16
#define LC_PREBIND_CKSUM 0x17
#define LC_LOAD_WEAK_DYLIB (0x18 | LC_REQ_DYLD)
#define LC_SEGMENT_64 0x19
#define LC_ROUTINES_64 0x1a
#define LC_UUID 0x1b
#define LC_RPATH (0x1c | LC_REQ_DYLD)
#define LC_CODE_SIGNATURE 0x1d
#define LC_SEGMENT_SPLIT_INFO 0x1e
#define LC_REEXPORT_DYLIB (0x1f | LC_REQ_DYLD)
#define LC_LAZY_LOAD_DYLIB 0x20
#define LC_ENCRYPTION_INFO 0x21
#define LC_DYLD_INFO 0x22
#define LC_DYLD_INFO_ONLY (0x22 | LC_REQ_DYLD)
#define LC_LOAD_UPWARD_DYLIB (0x23 | LC_REQ_DYLD)
#define LC_VERSION_MIN_MACOSX 0x24
#define LC_VERSION_MIN_IPHONEOS 0x25
#define LC_FUNCTION_STARTS 0x26
#define LC_DYLD_ENVIRONMENT 0x27
#define LC_MAIN (0x28 | LC_REQ_DYLD)
#define LC_DATA_IN_CODE 0x29
#define LC_SOURCE_VERSION 0x2A
#define LC_DYLIB_CODE_SIGN_DRS 0x2B
#define LC_ENCRYPTION_INFO_64 0x2C
#define LC_LINKER_OPTION 0x2D
#define LC_LINKER_OPTIMIZATION_HINT 0x2E
#define LC_VERSION_MIN_TVOS 0x2F
#define LC_VERSION_MIN_WATCHOS 0x30
#define LC_NOTE 0x31
#define LC_BUILD_VERSION 0x32
#define LC_DYLD_EXPORTS_TRIE (0x33 | LC_REQ_DYLD)
#define LC_DYLD_CHAINED_FIXUPS (0x34 | LC_REQ_DYLD)

/* Locates a NUL-terminated string inside the same load command; offset counts from the command's
   first byte, so a name placed right after a 24-byte dylib_command has offset 24 and must end
   within cmdsize. */
union lc_str {
    uint32_t offset;
};

/* nsects section entries follow directly inside the command, so cmdsize is 56 + nsects * 68;
   fileoff and filesize place the bytes in the file, vmaddr and vmsize in memory, and memory beyond
   filesize up to vmsize is zero-filled. */
struct segment_command {
    uint32_t cmd;
    uint32_t cmdsize;
    /* Sixteen bytes with no room kept for a terminator, so compare with strncmp(segname, name,
       16). */
    char segname[16];
    uint32_t vmaddr;
    uint32_t vmsize;
    uint32_t fileoff;
    uint32_t filesize;
    vm_prot_t maxprot;
    vm_prot_t initprot;
    uint32_t nsects;
    uint32_t flags;
};

/* The flags of a segment. */
#define SG_HIGHVM 0x1
#define SG_FVMLIB 0x2
#define SG_NORELOC 0x4
#define SG_PROTECTED_VERSION_1 0x8
#define SG_READ_ONLY 0x10

/* The same layout with 64-bit addresses and sizes, followed by nsects section_64 entries, so
   cmdsize is 72 + nsects * 80, which is 312 bytes for three sections. */
struct segment_command_64 {
    uint32_t cmd;
    uint32_t cmdsize;
    char segname[16];
    uint64_t vmaddr;
    uint64_t vmsize;
    uint64_t fileoff;
    uint64_t filesize;
    vm_prot_t maxprot;
    vm_prot_t initprot;
    uint32_t nsects;
    uint32_t flags;
};

/* addr and size place the section in memory, offset places it in the file, reloff and nreloc give
   its relocation entries, and align is a power-of-two exponent, so 3 means 8 bytes. */
struct section {
    char sectname[16];
    char segname[16];
    uint32_t addr;
    uint32_t size;
    uint32_t offset;
    uint32_t align;
    uint32_t reloff;
    uint32_t nreloc;
    uint32_t flags;
    uint32_t reserved1;
    uint32_t reserved2;
};

/* Unlike addr and size, offset stays 32 bits, so the section's file data must start below 4 GiB. */
struct section_64 {
    char sectname[16];
    char segname[16];
    uint64_t addr;
    uint64_t size;
    uint32_t offset;
    uint32_t align;
    uint32_t reloff;
    uint32_t nreloc;
    uint32_t flags;
    uint32_t reserved1;
    uint32_t reserved2;
    uint32_t reserved3;
};

#define SEG_PAGEZERO "__PAGEZERO"
#define SEG_TEXT "__TEXT"
#define SECT_TEXT "__text"
#define SEG_DATA "__DATA"
#define SECT_DATA "__data"
#define SECT_BSS "__bss"
#define SECT_COMMON "__common"
#define SEG_OBJC "__OBJC"
#define SEG_LINKEDIT "__LINKEDIT"
#define SEG_IMPORT "__IMPORT"

/* flags & SECTION_TYPE yields one S_ value, compared for equality, and flags & SECTION_ATTRIBUTES
   yields attribute bits; 0x80000400 is type 0, S_REGULAR, with both instruction attributes set. */
#define SECTION_TYPE 0x000000ff
#define SECTION_ATTRIBUTES 0xffffff00
#define S_REGULAR 0x0
#define S_ZEROFILL 0x1
#define S_CSTRING_LITERALS 0x2
#define S_NON_LAZY_SYMBOL_POINTERS 0x6
#define S_LAZY_SYMBOL_POINTERS 0x7
#define S_SYMBOL_STUBS 0x8
#define S_MOD_INIT_FUNC_POINTERS 0x9
#define S_MOD_TERM_FUNC_POINTERS 0xa
#define S_LAZY_DYLIB_SYMBOL_POINTERS 0x10
#define S_THREAD_LOCAL_VARIABLES 0x13
#define S_ATTR_PURE_INSTRUCTIONS 0x80000000
#define S_ATTR_SOME_INSTRUCTIONS 0x00000400

/* Entries of the indirect symbol table that name no symbol: a local one, an absolute one, or both. */
#define INDIRECT_SYMBOL_LOCAL 0x80000000
#define INDIRECT_SYMBOL_ABS 0x40000000

/* Versions are packed as 16 bits major, 8 bits minor and 8 bits patch, so 0x00010203 reads 1.2.3. */
struct dylib {
    union lc_str name;
    uint32_t timestamp;
    uint32_t current_version;
    uint32_t compatibility_version;
};

/* The order of the commands that load libraries gives each library its ordinal, counted from 1,
   which symbols and bind opcodes use to name where an undefined symbol comes from. */
struct dylib_command {
    uint32_t cmd;
    uint32_t cmdsize;
    struct dylib dylib;
};

/* The fixed virtual memory shared libraries of the first releases, and the commands that name them. */
struct fvmlib {
    union lc_str name;
    uint32_t minor_version;
    uint32_t header_addr;
};

struct fvmlib_command {
    uint32_t cmd;
    uint32_t cmdsize;
    struct fvmlib fvmlib;
};

struct fvmfile_command {
    uint32_t cmd;
    uint32_t cmdsize;
    union lc_str name;
    uint32_t header_addr;
};

/* Umbrella frameworks and the frameworks, clients and libraries under them. */
struct sub_framework_command {
    uint32_t cmd;
    uint32_t cmdsize;
    union lc_str umbrella;
};

struct sub_client_command {
    uint32_t cmd;
    uint32_t cmdsize;
    union lc_str client;
};

struct sub_umbrella_command {
    uint32_t cmd;
    uint32_t cmdsize;
    union lc_str sub_umbrella;
};

struct sub_library_command {
    uint32_t cmd;
    uint32_t cmdsize;
    union lc_str sub_library;
};

/* A library a prebound executable was bound against, with a bit for each of its modules that was linked. */
struct prebound_dylib_command {
    uint32_t cmd;
    uint32_t cmdsize;
    union lc_str name;
    uint32_t nmodules;
    union lc_str linked_modules;
};

struct dylinker_command {
    uint32_t cmd;
    uint32_t cmdsize;
    union lc_str name;
};

struct rpath_command {
    uint32_t cmd;
    uint32_t cmdsize;
    union lc_str path;
};

/* The thread states of LC_THREAD and LC_UNIXTHREAD follow this header, each a flavor, a count and the state. */
struct thread_command {
    uint32_t cmd;
    uint32_t cmdsize;
};

/* The initialization routine of a library, which dyld calls before any other of its code. */
struct routines_command {
    uint32_t cmd;
    uint32_t cmdsize;
    uint32_t init_address;
    uint32_t init_module;
    uint32_t reserved1;
    uint32_t reserved2;
    uint32_t reserved3;
    uint32_t reserved4;
    uint32_t reserved5;
    uint32_t reserved6;
};

struct routines_command_64 {
    uint32_t cmd;
    uint32_t cmdsize;
    uint64_t init_address;
    uint64_t init_module;
    uint64_t reserved1;
    uint64_t reserved2;
    uint64_t reserved3;
    uint64_t reserved4;
    uint64_t reserved5;
    uint64_t reserved6;
};

/* symoff is the file offset of nsyms nlist or nlist_64 entries; stroff and strsize bound the
   string table that each entry's n_strx indexes. */
struct symtab_command {
    uint32_t cmd;
    uint32_t cmdsize;
    uint32_t symoff;
    uint32_t nsyms;
    uint32_t stroff;
    uint32_t strsize;
};

/* Splits the symbol table into three contiguous runs (local, defined external, undefined), each a
   first index and a count; indirectsymoff locates nindirectsyms 32-bit symbol indexes that pointer
   and stub sections reach through their reserved1. */
struct dysymtab_command {
    uint32_t cmd;
    uint32_t cmdsize;
    uint32_t ilocalsym;
    uint32_t nlocalsym;
    uint32_t iextdefsym;
    uint32_t nextdefsym;
    uint32_t iundefsym;
    uint32_t nundefsym;
    uint32_t tocoff;
    uint32_t ntoc;
    uint32_t modtaboff;
    uint32_t nmodtab;
    uint32_t extrefsymoff;
    uint32_t nextrefsyms;
    uint32_t indirectsymoff;
    uint32_t nindirectsyms;
    uint32_t extreloff;
    uint32_t nextrel;
    uint32_t locreloff;
    uint32_t nlocrel;
};

/* An entry of the table of contents of a dynamic library: a defined external symbol and the module that defines it,
   sorted by symbol name (dysymtab_command's tocoff and ntoc). */
struct dylib_table_of_contents {
    uint32_t symbol_index;
    uint32_t module_index;
};

/* A module (an object file) of a dynamic library: its symbols, relocations and initialization routines
   (dysymtab_command's modtaboff and nmodtab). */
struct dylib_module {
    uint32_t module_name;
    uint32_t iextdefsym;
    uint32_t nextdefsym;
    uint32_t irefsym;
    uint32_t nrefsym;
    uint32_t ilocalsym;
    uint32_t nlocalsym;
    uint32_t iextrel;
    uint32_t nextrel;
    uint32_t iinit_iterm;
    uint32_t ninit_nterm;
    uint32_t objc_module_info_addr;
    uint32_t objc_module_info_size;
};

struct dylib_module_64 {
    uint32_t module_name;
    uint32_t iextdefsym;
    uint32_t nextdefsym;
    uint32_t irefsym;
    uint32_t nrefsym;
    uint32_t ilocalsym;
    uint32_t nlocalsym;
    uint32_t iextrel;
    uint32_t nextrel;
    uint32_t iinit_iterm;
    uint32_t ninit_nterm;
    uint32_t objc_module_info_size;
    uint64_t objc_module_info_addr;
};

/* An entry of the reference table of a dynamic library (dysymtab_command's extrefsymoff and nextrefsyms). */
struct dylib_reference {
    /* A 24-bit symbol index and 8 bits of flags packed in one word, so isym tops out at 16777215. */
    uint32_t isym : 24, flags : 8;
};

/* Hints of the two-level namespace: where each undefined symbol's library is in the table of contents. */
struct twolevel_hints_command {
    uint32_t cmd;
    uint32_t cmdsize;
    uint32_t offset;
    uint32_t nhints;
};

struct twolevel_hint {
    /* 8 bits of library index and 24 bits of table-of-contents index; the command's offset and
       nhints locate the array of these. */
    uint32_t isub_image : 8, itoc : 24;
};

struct prebind_cksum_command {
    uint32_t cmd;
    uint32_t cmdsize;
    uint32_t cksum;
};

struct symseg_command {
    uint32_t cmd;
    uint32_t cmdsize;
    uint32_t offset;
    uint32_t size;
};

struct ident_command {
    uint32_t cmd;
    uint32_t cmdsize;
};

struct uuid_command {
    uint32_t cmd;
    uint32_t cmdsize;
    uint8_t uuid[16];
};

/* The one layout for every command that only points at a byte range of the file, such as
   LC_CODE_SIGNATURE, LC_FUNCTION_STARTS or LC_DYLD_CHAINED_FIXUPS; cmd alone tells how to read
   that range. */
struct linkedit_data_command {
    uint32_t cmd;
    uint32_t cmdsize;
    uint32_t dataoff;
    uint32_t datasize;
};

/* cryptoff and cryptsize give the encrypted file range, and a cryptid of 0 means it is not
   encrypted. */
struct encryption_info_command {
    uint32_t cmd;
    uint32_t cmdsize;
    uint32_t cryptoff;
    uint32_t cryptsize;
    uint32_t cryptid;
};

/* pad brings the command to 24 bytes, a multiple of 8, where the 32-bit form is 20. */
struct encryption_info_command_64 {
    uint32_t cmd;
    uint32_t cmdsize;
    uint32_t cryptoff;
    uint32_t cryptsize;
    uint32_t cryptid;
    uint32_t pad;
};

struct version_min_command {
    uint32_t cmd;
    uint32_t cmdsize;
    uint32_t version;
    uint32_t sdk;
};

/* ntools build_tool_version entries follow inside the command, so cmdsize is 24 + ntools * 8;
   minos and sdk use the major.minor.patch packing of dylib versions. */
struct build_version_command {
    uint32_t cmd;
    uint32_t cmdsize;
    uint32_t platform;
    uint32_t minos;
    uint32_t sdk;
    uint32_t ntools;
};

struct build_tool_version {
    uint32_t tool;
    uint32_t version;
};

/* The tools of build_tool_version. */
#define TOOL_CLANG 1
#define TOOL_SWIFT 2
#define TOOL_LD 3
#define TOOL_LLD 4

/* What dyld needs to load an image since macOS 10.6: its rebasing, binding, weak and lazy binding, and exports, each
   an offset and size in __LINKEDIT. */
struct dyld_info_command {
    uint32_t cmd;
    uint32_t cmdsize;
    uint32_t rebase_off;
    uint32_t rebase_size;
    uint32_t bind_off;
    uint32_t bind_size;
    uint32_t weak_bind_off;
    uint32_t weak_bind_size;
    uint32_t lazy_bind_off;
    uint32_t lazy_bind_size;
    uint32_t export_off;
    uint32_t export_size;
};

/* The high nibble of a rebase byte selects the opcode and the low nibble is its immediate, so 0x11
   sets the type to 1, REBASE_TYPE_POINTER; ULEB forms read operands from the bytes that follow. */
#define REBASE_TYPE_POINTER 1
#define REBASE_TYPE_TEXT_ABSOLUTE32 2
#define REBASE_TYPE_TEXT_PCREL32 3

#define REBASE_OPCODE_MASK 0xF0
#define REBASE_IMMEDIATE_MASK 0x0F
#define REBASE_OPCODE_DONE 0x00
#define REBASE_OPCODE_SET_TYPE_IMM 0x10
#define REBASE_OPCODE_SET_SEGMENT_AND_OFFSET_ULEB 0x20
#define REBASE_OPCODE_ADD_ADDR_ULEB 0x30
#define REBASE_OPCODE_ADD_ADDR_IMM_SCALED 0x40
#define REBASE_OPCODE_DO_REBASE_IMM_TIMES 0x50
#define REBASE_OPCODE_DO_REBASE_ULEB_TIMES 0x60
#define REBASE_OPCODE_DO_REBASE_ADD_ADDR_ULEB 0x70
#define REBASE_OPCODE_DO_REBASE_ULEB_TIMES_SKIPPING_ULEB 0x80

#define BIND_TYPE_POINTER 1
#define BIND_TYPE_TEXT_ABSOLUTE32 2
#define BIND_TYPE_TEXT_PCREL32 3

/* These ordinals sit in the low nibble of BIND_OPCODE_SET_DYLIB_SPECIAL_IMM and are sign-extended
   when read, so -2 is written as the byte 0x3E. */
#define BIND_SPECIAL_DYLIB_SELF 0
#define BIND_SPECIAL_DYLIB_MAIN_EXECUTABLE -1
#define BIND_SPECIAL_DYLIB_FLAT_LOOKUP -2
#define BIND_SPECIAL_DYLIB_WEAK_LOOKUP -3

#define BIND_SYMBOL_FLAGS_WEAK_IMPORT 0x1
#define BIND_SYMBOL_FLAGS_NON_WEAK_DEFINITION 0x8

/* The same split as rebase: 0x12 sets the dylib ordinal to 2, and SET_SYMBOL_TRAILING_FLAGS_IMM
   carries BIND_SYMBOL_FLAGS_ bits in its immediate, with a NUL-terminated name after it. */
#define BIND_OPCODE_MASK 0xF0
#define BIND_IMMEDIATE_MASK 0x0F
#define BIND_OPCODE_DONE 0x00
#define BIND_OPCODE_SET_DYLIB_ORDINAL_IMM 0x10
#define BIND_OPCODE_SET_DYLIB_ORDINAL_ULEB 0x20
#define BIND_OPCODE_SET_DYLIB_SPECIAL_IMM 0x30
#define BIND_OPCODE_SET_SYMBOL_TRAILING_FLAGS_IMM 0x40
#define BIND_OPCODE_SET_TYPE_IMM 0x50
#define BIND_OPCODE_SET_ADDEND_SLEB 0x60
#define BIND_OPCODE_SET_SEGMENT_AND_OFFSET_ULEB 0x70
#define BIND_OPCODE_ADD_ADDR_ULEB 0x80
#define BIND_OPCODE_DO_BIND 0x90
#define BIND_OPCODE_DO_BIND_ADD_ADDR_ULEB 0xA0
#define BIND_OPCODE_DO_BIND_ADD_ADDR_IMM_SCALED 0xB0
#define BIND_OPCODE_DO_BIND_ULEB_TIMES_SKIPPING_ULEB 0xC0
#define BIND_OPCODE_THREADED 0xD0
#define BIND_SUBOPCODE_THREADED_SET_BIND_ORDINAL_TABLE_SIZE_ULEB 0x00
#define BIND_SUBOPCODE_THREADED_APPLY 0x01

/* The kind is compared after & EXPORT_SYMBOL_FLAGS_KIND_MASK, and the bits above it are
   independent, so 0x05 is a thread-local symbol that is also a weak definition. */
#define EXPORT_SYMBOL_FLAGS_KIND_MASK 0x03
#define EXPORT_SYMBOL_FLAGS_KIND_REGULAR 0x00
#define EXPORT_SYMBOL_FLAGS_KIND_THREAD_LOCAL 0x01
#define EXPORT_SYMBOL_FLAGS_KIND_ABSOLUTE 0x02
#define EXPORT_SYMBOL_FLAGS_WEAK_DEFINITION 0x04
#define EXPORT_SYMBOL_FLAGS_REEXPORT 0x08
#define EXPORT_SYMBOL_FLAGS_STUB_AND_RESOLVER 0x10

/* Options the linker passes on from the object files (-framework, -l). */
struct linker_option_command {
    /* count NUL-terminated strings follow the command, inside cmdsize. */
    uint32_t cmd;
    uint32_t cmdsize;
    uint32_t count;
};

/* Arbitrary data of an owner, in the file, that the kernel and dyld leave alone. */
struct note_command {
    /* offset and size locate the owner's data in the file rather than in the command; data_owner
       has no room for a terminator. */
    uint32_t cmd;
    uint32_t cmdsize;
    char data_owner[16];
    uint64_t offset;
    uint64_t size;
};

/* Packs five numbers, A.B.C.D.E, into 24, 10, 10, 10 and 10 bits from the top. */
struct source_version_command {
    uint32_t cmd;
    uint32_t cmdsize;
    uint64_t version;
};

/* entryoff is a file offset within __TEXT, and a stacksize of 0 leaves the main thread's stack at
   its default. */
struct entry_point_command {
    uint32_t cmd;
    uint32_t cmdsize;
    uint64_t entryoff;
    uint64_t stacksize;
};

/* The values of build_version_command.platform; each simulator has a value of its own, apart from
   its device. */
#define PLATFORM_MACOS 1
#define PLATFORM_IOS 2
#define PLATFORM_TVOS 3
#define PLATFORM_WATCHOS 4
#define PLATFORM_BRIDGEOS 5
#define PLATFORM_MACCATALYST 6
#define PLATFORM_IOSSIMULATOR 7
#define PLATFORM_TVOSSIMULATOR 8
#define PLATFORM_WATCHOSSIMULATOR 9
#define PLATFORM_DRIVERKIT 10
#define PLATFORM_VISIONOS 11
#define PLATFORM_VISIONOSSIMULATOR 12

#endif /* _MACHO_LOADER_H_ */
