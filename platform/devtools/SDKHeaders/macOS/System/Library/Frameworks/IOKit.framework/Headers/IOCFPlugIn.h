/* IOCFPlugIn.h: the Core Foundation plug-ins through which user programs reach the user clients of I/O Kit services
   (USB devices, HID devices, ...), and the interface every such plug-in starts with. */
#ifndef _IOKIT_IOCFPLUGIN_H_
#define _IOKIT_IOCFPLUGIN_H_

#include <CoreFoundation/CoreFoundation.h>
#include <CoreFoundation/CFPlugInCOM.h>
#include <IOKit/IOKitLib.h>

/* C244E858-109C-11D4-91D4-0050E4C6426F */
#define kIOCFPlugInInterfaceID                                                                                       \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0xC2, 0x44, 0xE8, 0x58, 0x10, 0x9C, 0x11, 0xD4, 0x91, 0xD4, 0x00, 0x50,     \
                                   0xE4, 0xC6, 0x42, 0x6F)

/* The last field has no trailing semicolon, so each use written as IOCFPLUGINBASE; supplies it;
   every function pointer takes the plug-in object itself as its first argument. */
#define IOCFPLUGINBASE                                                                                               \
    UInt16 version;                                                                                                  \
    UInt16 revision;                                                                                                 \
    IOReturn (*Probe)(void *thisPointer, CFDictionaryRef propertyTable, io_service_t service, SInt32 *order);        \
    IOReturn (*Start)(void *thisPointer, CFDictionaryRef propertyTable, io_service_t service);                       \
    IOReturn (*Stop)(void *thisPointer)

/* IUNKNOWN_C_GUTS comes first so the structure starts with the COM IUnknown layout and can be
   reached through QueryInterface, AddRef and Release before the I/O Kit entries. */
typedef struct IOCFPlugInInterfaceStruct {
    IUNKNOWN_C_GUTS;
    IOCFPLUGINBASE;
} IOCFPlugInInterface;

/* C linkage, so C++ callers link to these functions by their plain names. */
CF_EXTERN_C_BEGIN
kern_return_t IOCreatePlugInInterfaceForService(io_service_t service, CFUUIDRef pluginType, CFUUIDRef interfaceType,
                                                IOCFPlugInInterface ***theInterface, SInt32 *theScore);
/* COM-style: a handle is a pointer to a pointer to this table, so calls go through
   (*handle)->Start(handle, ...); the creator writes such a handle through its triple pointer, and
   this function takes that same handle back. */
kern_return_t IODestroyPlugInInterface(IOCFPlugInInterface **interface);
CF_EXTERN_C_END

#endif /* _IOKIT_IOCFPLUGIN_H_ */
