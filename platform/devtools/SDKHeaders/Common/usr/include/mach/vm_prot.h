/* mach/vm_prot.h: the protection bits of virtual memory. */
#ifndef _MACH_VM_PROT_H_
#define _MACH_VM_PROT_H_
#pragma once

/* Protections are bit flags combined with |; VM_PROT_DEFAULT is 0x03, VM_PROT_ALL is 0x07. */
typedef int vm_prot_t;

#define VM_PROT_NONE ((vm_prot_t)0x00)
#define VM_PROT_READ ((vm_prot_t)0x01)
#define VM_PROT_WRITE ((vm_prot_t)0x02)
#define VM_PROT_EXECUTE ((vm_prot_t)0x04)
#define VM_PROT_DEFAULT (VM_PROT_READ | VM_PROT_WRITE)
#define VM_PROT_ALL (VM_PROT_READ | VM_PROT_WRITE | VM_PROT_EXECUTE)
/* VM_PROT_COPY (0x10) lies outside VM_PROT_ALL's bits, so masking with VM_PROT_ALL drops it. */
#define VM_PROT_COPY ((vm_prot_t)0x10)

#endif /* _MACH_VM_PROT_H_ */
