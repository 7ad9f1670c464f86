/* mach/vm_map.h: the virtual-memory calls on a task's address space in the width of the caller's addresses. */
#ifndef _vm_map_user_
#define _vm_map_user_
#pragma once

#include <string.h>
#include <sys/cdefs.h>
#include <mach/kern_return.h>
#include <mach/notify.h>
#include <mach/mach_types.h>
#include <mach/vm_region.h>

__BEGIN_DECLS

kern_return_t vm_allocate(vm_map_t target_task, vm_address_t *address, vm_size_t size, int flags);
/* set_maximum TRUE changes the region's maximum protection and FALSE changes its current one,
   which may not exceed the maximum. */
kern_return_t vm_protect(vm_map_t target_task, vm_address_t address, vm_size_t size, boolean_t set_maximum,
                         vm_prot_t new_protection);
/* This copies into the caller's buffer at data and reports the bytes copied in *outsize. vm_read
   instead places the copy in new memory that the caller later releases with vm_deallocate. */
kern_return_t vm_read_overwrite(vm_map_t target_task, vm_address_t address, vm_size_t size, vm_address_t data,
                                vm_size_t *outsize);
kern_return_t vm_deallocate(vm_map_t target_task, vm_address_t address, vm_size_t size);
kern_return_t vm_read(vm_map_t target_task, vm_address_t address, vm_size_t size, vm_offset_t *data,
                      mach_msg_type_number_t *dataCnt);
kern_return_t vm_write(vm_map_t target_task, vm_address_t address, vm_offset_t data, mach_msg_type_number_t dataCnt);
/* Finds the first region at or after *address and returns its start and size through the same
   pointers. Calling again with address + size therefore walks the map. */
kern_return_t vm_region(vm_map_t target_task, vm_address_t *address, vm_size_t *size, vm_region_flavor_t flavor,
                        vm_region_info_t info, mach_msg_type_number_t *infoCnt, mach_port_t *object_name);
kern_return_t vm_region_64(vm_map_t target_task, vm_address_t *address, vm_size_t *size, vm_region_flavor_t flavor,
                           vm_region_info_t info, mach_msg_type_number_t *infoCnt, mach_port_t *object_name);
/* *nesting_depth is, on entry, how deep to descend into submaps and, on return, the depth of the
   region found. */
kern_return_t vm_region_recurse_64(vm_map_t target_task, vm_address_t *address, vm_size_t *size,
                                   natural_t *nesting_depth, vm_region_recurse_info_t info,
                                   mach_msg_type_number_t *infoCnt);
/* mask gives alignment: the chosen address has every bit of mask clear, so 0xFFFF asks for a 64
   KiB boundary. */
kern_return_t vm_map(vm_map_t target_task, vm_address_t *address, vm_size_t size, vm_address_t mask, int flags,
                     mem_entry_name_port_t object, vm_offset_t offset, boolean_t copy, vm_prot_t cur_protection,
                     vm_prot_t max_protection, vm_inherit_t inheritance);
kern_return_t vm_remap(vm_map_t target_task, vm_address_t *target_address, vm_size_t size, vm_address_t mask,
                       int flags, vm_map_t src_task, vm_address_t src_address, boolean_t copy,
                       vm_prot_t *cur_protection, vm_prot_t *max_protection, vm_inherit_t inheritance);
kern_return_t mach_make_memory_entry(vm_map_t target_task, vm_size_t *size, vm_offset_t offset, vm_prot_t permission,
                                     mach_port_t *object_handle, mem_entry_name_port_t parent_entry);
kern_return_t mach_make_memory_entry_64(vm_map_t target_task, memory_object_size_t *size,
                                        memory_object_offset_t offset, vm_prot_t permission,
                                        mach_port_t *object_handle, mem_entry_name_port_t parent_entry);

__END_DECLS

#endif /* _vm_map_user_ */
