/*
 * CFPlugIn.h: plug-ins: bundles that register factories, which make instances of plug-in types named by UUIDs, as
 * the Info.plist keys of the plug-in or its dynamic registration declare.
 */
#ifndef __COREFOUNDATION_CFPLUGIN__
#define __COREFOUNDATION_CFPLUGIN__

#if !defined(COREFOUNDATION_CFPLUGINCOM_SEPARATE)
/* Defaults to 1, which keeps the #include of CFPlugInCOM.h at the end of this header from running.
   Define it as 0 before including this header to get the COM definitions too. */
#define COREFOUNDATION_CFPLUGINCOM_SEPARATE 1
#endif

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFArray.h>
#include <CoreFoundation/CFBundle.h>
#include <CoreFoundation/CFString.h>
#include <CoreFoundation/CFURL.h>
#include <CoreFoundation/CFUUID.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

/* A plug-in is its bundle. */
typedef struct CF_BRIDGED_TYPE(id) __CFBundle *CFPlugInRef;

/* The Info.plist keys of a plug-in. */
CF_EXPORT const CFStringRef kCFPlugInDynamicRegistrationKey;
CF_EXPORT const CFStringRef kCFPlugInDynamicRegisterFunctionKey;
CF_EXPORT const CFStringRef kCFPlugInUnloadFunctionKey;
CF_EXPORT const CFStringRef kCFPlugInFactoriesKey;
CF_EXPORT const CFStringRef kCFPlugInTypesKey;

typedef void (*CFPlugInDynamicRegisterFunction)(CFPlugInRef plugIn);
typedef void (*CFPlugInUnloadFunction)(CFPlugInRef plugIn);
/* Called with the allocator and the UUID of the type wanted. It returns a new instance of that
   type, or NULL when it cannot make one. */
typedef void *_Nullable (*CFPlugInFactoryFunction)(CFAllocatorRef _Nullable allocator, CFUUIDRef typeUUID);

CF_EXPORT CFTypeID CFPlugInGetTypeID(void);
CF_EXPORT CFPlugInRef _Nullable CFPlugInCreate(CFAllocatorRef _Nullable allocator, CFURLRef plugInURL);
CF_EXPORT CFBundleRef CFPlugInGetBundle(CFPlugInRef plugIn);
CF_EXPORT void CFPlugInSetLoadOnDemand(CFPlugInRef plugIn, Boolean flag);
CF_EXPORT Boolean CFPlugInIsLoadOnDemand(CFPlugInRef plugIn);

/* The array holds the UUIDs of factories registered for typeUUID. It comes back retained, so the
   caller releases it, and it may be NULL. */
CF_EXPORT CFArrayRef _Nullable CFPlugInFindFactoriesForPlugInType(CFUUIDRef typeUUID) CF_RETURNS_RETAINED;
CF_EXPORT CFArrayRef _Nullable CFPlugInFindFactoriesForPlugInTypeInPlugIn(CFUUIDRef typeUUID, CFPlugInRef plugIn)
    CF_RETURNS_RETAINED;
/* Makes an instance of typeUUID through the factory registered as factoryUUID, and gives NULL when
   that cannot be done. */
CF_EXPORT void *_Nullable CFPlugInInstanceCreate(CFAllocatorRef _Nullable allocator, CFUUIDRef factoryUUID,
                                                 CFUUIDRef typeUUID);

/* Registration, for plug-ins that register themselves and for the host's own factories. */
CF_EXPORT Boolean CFPlugInRegisterFactoryFunction(CFUUIDRef factoryUUID, CFPlugInFactoryFunction func);
/* Names the factory function by its symbol in the plug-in's bundle instead of by pointer, so
   registering does not need the code loaded. */
CF_EXPORT Boolean CFPlugInRegisterFactoryFunctionByName(CFUUIDRef factoryUUID, CFPlugInRef plugIn,
                                                        CFStringRef functionName);
CF_EXPORT Boolean CFPlugInUnregisterFactory(CFUUIDRef factoryUUID);
/* Links a factory to a type; these links are what the find functions above search. */
CF_EXPORT Boolean CFPlugInRegisterPlugInType(CFUUIDRef factoryUUID, CFUUIDRef typeUUID);
CF_EXPORT Boolean CFPlugInUnregisterPlugInType(CFUUIDRef factoryUUID, CFUUIDRef typeUUID);

/* The instance count of a factory, which keeps its plug-in loaded. */
CF_EXPORT void CFPlugInAddInstanceForFactory(CFUUIDRef factoryID);
/* Each CFPlugInAddInstanceForFactory made when a factory creates an instance needs exactly one
   call here when that instance goes away. An unmatched add leaves the count above zero and the
   plug-in loaded. */
CF_EXPORT void CFPlugInRemoveInstanceForFactory(CFUUIDRef factoryID);

/* Instances of the older plug-in model. */
typedef struct __CFPlugInInstance *CFPlugInInstanceRef;
typedef Boolean (*CFPlugInInstanceGetInterfaceFunction)(CFPlugInInstanceRef instance, CFStringRef interfaceName,
                                                        void *_Nullable *_Nullable ftbl);
typedef void (*CFPlugInInstanceDeallocateInstanceDataFunction)(void *instanceData);
CF_EXPORT Boolean CFPlugInInstanceGetInterfaceFunctionTable(CFPlugInInstanceRef instance, CFStringRef interfaceName,
                                                            void *_Nullable *_Nullable ftbl);
/* Not retained, so the caller must not release the returned name. */
CF_EXPORT CFStringRef CFPlugInInstanceGetFactoryName(CFPlugInInstanceRef instance) CF_RETURNS_NOT_RETAINED;
CF_EXPORT void *CFPlugInInstanceGetInstanceData(CFPlugInInstanceRef instance);
CF_EXPORT CFTypeID CFPlugInInstanceGetTypeID(void);
/* Allocates instanceDataSize bytes of instance data, reachable through
   CFPlugInInstanceGetInstanceData. deallocateInstanceFunction receives that data when the instance
   is freed, and getInterfaceFunction answers CFPlugInInstanceGetInterfaceFunctionTable for it. */
CF_EXPORT CFPlugInInstanceRef CFPlugInInstanceCreateWithInstanceDataSize(
    CFAllocatorRef _Nullable allocator, CFIndex instanceDataSize,
    CFPlugInInstanceDeallocateInstanceDataFunction deallocateInstanceFunction, CFStringRef factoryName,
    CFPlugInInstanceGetInterfaceFunction getInterfaceFunction);

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#if !COREFOUNDATION_CFPLUGINCOM_SEPARATE
#include <CoreFoundation/CFPlugInCOM.h>
#endif

#endif /* __COREFOUNDATION_CFPLUGIN__ */
