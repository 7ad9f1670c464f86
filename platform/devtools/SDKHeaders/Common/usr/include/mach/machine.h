/* mach/machine.h: the processor types and subtypes of the Mach kernel. */
#ifndef _MACH_MACHINE_H_
#define _MACH_MACHINE_H_
#pragma once

/* Both are 32 bits on these targets, unlike long, so Mach counts and processor types keep one size
   in 32- and 64-bit code. */
typedef int integer_t;
typedef unsigned int natural_t;
typedef integer_t cpu_type_t;
typedef integer_t cpu_subtype_t;
typedef integer_t cpu_threadtype_t;

/* The states of a processor whose time is counted in ticks. */
#define CPU_STATE_MAX 4
/* These are indices into per-processor tick arrays, for example ticks[CPU_STATE_IDLE];
   CPU_STATE_MAX is the length such an array needs. */
#define CPU_STATE_USER 0
#define CPU_STATE_SYSTEM 1
#define CPU_STATE_IDLE 2
#define CPU_STATE_NICE 3

/* The top byte of a cpu_type_t holds ABI flags and the rest the family, so CPU_TYPE_ARM64 is 12 |
   0x01000000 = 0x0100000C and CPU_TYPE_ARM64_32 is 0x0200000C; mask with ~CPU_ARCH_MASK to compare
   families. */
#define CPU_ARCH_MASK 0xff000000
#define CPU_ARCH_ABI64 0x01000000
#define CPU_ARCH_ABI64_32 0x02000000
#define CPU_TYPE_ANY ((cpu_type_t)-1)
#define CPU_TYPE_X86 ((cpu_type_t)7)
#define CPU_TYPE_X86_64 (CPU_TYPE_X86 | CPU_ARCH_ABI64)
#define CPU_TYPE_ARM ((cpu_type_t)12)
#define CPU_TYPE_ARM64 (CPU_TYPE_ARM | CPU_ARCH_ABI64)
#define CPU_TYPE_ARM64_32 (CPU_TYPE_ARM | CPU_ARCH_ABI64_32)
#define CPU_TYPE_I386 CPU_TYPE_X86
#define CPU_TYPE_POWERPC ((cpu_type_t)18)
#define CPU_TYPE_POWERPC64 (CPU_TYPE_POWERPC | CPU_ARCH_ABI64)
/* Capability bits such as CPU_SUBTYPE_LIB64 share the top byte of a subtype, so clear that byte
   with ~CPU_SUBTYPE_MASK before comparing against the values below. */
#define CPU_SUBTYPE_MASK 0xff000000
#define CPU_SUBTYPE_LIB64 0x80000000
#define CPU_SUBTYPE_MULTIPLE ((cpu_subtype_t)-1)
/* The same value 3 serves X86_ALL, X86_64_ALL and I386_ALL, so a subtype only has meaning together
   with its cpu_type_t. */
#define CPU_SUBTYPE_X86_ALL ((cpu_subtype_t)3)
#define CPU_SUBTYPE_X86_64_ALL ((cpu_subtype_t)3)
#define CPU_SUBTYPE_X86_64_H ((cpu_subtype_t)8)
#define CPU_SUBTYPE_I386_ALL ((cpu_subtype_t)3)
/* The macro adds the family to the model shifted four bits left: CPU_SUBTYPE_INTEL(5, 0) is 5, and
   a model of 1 in family 6 would give 6 + 16 = 22. */
#define CPU_SUBTYPE_INTEL(f, m) ((cpu_subtype_t)(f) + ((m) << 4))
#define CPU_SUBTYPE_386 CPU_SUBTYPE_INTEL(3, 0)
#define CPU_SUBTYPE_486 CPU_SUBTYPE_INTEL(4, 0)
#define CPU_SUBTYPE_586 CPU_SUBTYPE_INTEL(5, 0)
#define CPU_SUBTYPE_POWERPC_ALL ((cpu_subtype_t)0)
#define CPU_SUBTYPE_POWERPC_601 ((cpu_subtype_t)1)
#define CPU_SUBTYPE_POWERPC_602 ((cpu_subtype_t)2)
#define CPU_SUBTYPE_POWERPC_603 ((cpu_subtype_t)3)
#define CPU_SUBTYPE_POWERPC_603e ((cpu_subtype_t)4)
#define CPU_SUBTYPE_POWERPC_603ev ((cpu_subtype_t)5)
#define CPU_SUBTYPE_POWERPC_604 ((cpu_subtype_t)6)
#define CPU_SUBTYPE_POWERPC_604e ((cpu_subtype_t)7)
#define CPU_SUBTYPE_POWERPC_620 ((cpu_subtype_t)8)
#define CPU_SUBTYPE_POWERPC_750 ((cpu_subtype_t)9)
#define CPU_SUBTYPE_POWERPC_7400 ((cpu_subtype_t)10)
#define CPU_SUBTYPE_POWERPC_7450 ((cpu_subtype_t)11)
#define CPU_SUBTYPE_POWERPC_970 ((cpu_subtype_t)100)
/* The ARM subtypes are not listed in value order (V8 is 13, V7 is 9), but every value is distinct,
   so they can all be case labels of one switch. */
#define CPU_SUBTYPE_ARM_ALL ((cpu_subtype_t)0)
#define CPU_SUBTYPE_ARM_V4T ((cpu_subtype_t)5)
#define CPU_SUBTYPE_ARM_V6 ((cpu_subtype_t)6)
#define CPU_SUBTYPE_ARM_V5TEJ ((cpu_subtype_t)7)
#define CPU_SUBTYPE_ARM_XSCALE ((cpu_subtype_t)8)
#define CPU_SUBTYPE_ARM_V7F ((cpu_subtype_t)10)
#define CPU_SUBTYPE_ARM_V6M ((cpu_subtype_t)14)
#define CPU_SUBTYPE_ARM_V7M ((cpu_subtype_t)15)
#define CPU_SUBTYPE_ARM_V7EM ((cpu_subtype_t)16)
#define CPU_SUBTYPE_ARM_V8 ((cpu_subtype_t)13)
#define CPU_SUBTYPE_ARM_V7 ((cpu_subtype_t)9)
#define CPU_SUBTYPE_ARM_V7S ((cpu_subtype_t)11)
#define CPU_SUBTYPE_ARM_V7K ((cpu_subtype_t)12)
#define CPU_SUBTYPE_ARM64_ALL ((cpu_subtype_t)0)
#define CPU_SUBTYPE_ARM64_V8 ((cpu_subtype_t)1)
#define CPU_SUBTYPE_ARM64E ((cpu_subtype_t)2)
/* The pointer-authentication ABI flag of an arm64e slice, and the version of that ABI it carries. */
#define CPU_SUBTYPE_PTRAUTH_ABI 0x80000000
/* Bits 24 to 27 carry the version: for subtype 0x81000002 the mask leaves 0x01000000 and the shift
   gives 1, while the top bit is CPU_SUBTYPE_PTRAUTH_ABI and the low value 2 is CPU_SUBTYPE_ARM64E. */
#define CPU_SUBTYPE_ARM64_PTR_AUTH_MASK 0x0f000000
#define CPU_SUBTYPE_ARM64_PTR_AUTH_VERSION(x) (((x) & CPU_SUBTYPE_ARM64_PTR_AUTH_MASK) >> 24)
#define CPU_SUBTYPE_ARM64_32_ALL ((cpu_subtype_t)0)

/* The processor families that the sysctl hw.cpufamily answers. */
#define CPUFAMILY_UNKNOWN 0
/* The family values carry no bit fields that the code reads; compare them for equality only. */
#define CPUFAMILY_POWERPC_G3 0xcee41549
#define CPUFAMILY_POWERPC_G4 0x77c184ae
#define CPUFAMILY_POWERPC_G5 0xed76d8aa
#define CPUFAMILY_INTEL_6_13 0xaa33392b
#define CPUFAMILY_INTEL_PENRYN 0x78ea4fbc
#define CPUFAMILY_INTEL_NEHALEM 0x6b5a4cd2
#define CPUFAMILY_INTEL_WESTMERE 0x573b5eec
#define CPUFAMILY_INTEL_SANDYBRIDGE 0x5490b78c
#define CPUFAMILY_INTEL_IVYBRIDGE 0x1f65e835
#define CPUFAMILY_INTEL_HASWELL 0x10b282dc
#define CPUFAMILY_INTEL_BROADWELL 0x582ed09c
#define CPUFAMILY_INTEL_SKYLAKE 0x37fc219f
#define CPUFAMILY_INTEL_KABYLAKE 0x0f817246
#define CPUFAMILY_ARM_9 0xe73283ae
#define CPUFAMILY_ARM_11 0x8ff620d8
#define CPUFAMILY_ARM_XSCALE 0x53b005f5
#define CPUFAMILY_ARM_12 0xbd1b0ae9
#define CPUFAMILY_ARM_13 0x0cc90e64
#define CPUFAMILY_ARM_14 0x96077ef1
#define CPUFAMILY_ARM_15 0xa8511bca
#define CPUFAMILY_ARM_SWIFT 0x1e2d6381
#define CPUFAMILY_ARM_CYCLONE 0x37a09642
#define CPUFAMILY_ARM_TYPHOON 0x2c91a47e
#define CPUFAMILY_ARM_TWISTER 0x92fb37c8
#define CPUFAMILY_ARM_HURRICANE 0x67ceee93
#define CPUFAMILY_ARM_MONSOON_MISTRAL 0xe81e7ef6
#define CPUFAMILY_ARM_VORTEX_TEMPEST 0x07d34b9f
#define CPUFAMILY_ARM_LIGHTNING_THUNDER 0x462504d2
#define CPUFAMILY_ARM_FIRESTORM_ICESTORM 0x1b588bb3
/* Older names of two families, after the processors' model numbers. */
#define CPUFAMILY_INTEL_6_23 CPUFAMILY_INTEL_PENRYN
/* Each alias equals the family it names, so a switch cannot hold case labels for both an alias and
   its target. */
#define CPUFAMILY_INTEL_6_26 CPUFAMILY_INTEL_NEHALEM

#endif /* _MACH_MACHINE_H_ */
