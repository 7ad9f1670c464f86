/* mach-o/dyld.h: the images the dynamic loader has loaded, their headers, names and slides, and the executable's path. */
#ifndef _MACH_O_DYLD_H_
#define _MACH_O_DYLD_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/_types/_stddef.h>
#include <sys/_types/_stdint.h>
#include <stdbool.h>
#include <mach-o/loader.h>
#include <Availability.h>

/* Images are indexed from 0 to _dyld_image_count() minus 1. Another thread loading or unloading
   can change the list, so an index may name a different image from one call to the next. The slide
   is how far an image was loaded from the address it was linked at. */
__BEGIN_DECLS
uint32_t _dyld_image_count(void);
const struct mach_header *_dyld_get_image_header(uint32_t image_index);
intptr_t _dyld_get_image_vmaddr_slide(uint32_t image_index);
const char *_dyld_get_image_name(uint32_t image_index);
/* A function registered for added images is also called at once for each image already loaded. The
   removal callback runs for each image unloaded. */
void _dyld_register_func_for_add_image(void (*function)(const struct mach_header *header, intptr_t slide));
void _dyld_register_func_for_remove_image(void (*function)(const struct mach_header *header, intptr_t slide));
/* Both return a version packed as X.Y.Z into 0xXXXXYYZZ, so 1.2.3 is 0x00010203, or -1 when the
   library isn't found. */
int32_t NSVersionOfRunTimeLibrary(const char *library_name);
int32_t NSVersionOfLinkTimeLibrary(const char *library_name);
/* On entry *size is the buffer's capacity, and 0 is returned on success. If the path doesn't fit,
   the call returns -1 and sets *size to the length needed, so the caller retries with a larger
   buffer. */
int _NSGetExecutablePath(char *buffer, uint32_t *size);
/* Returns NULL when no loaded image contains address. */
const char *dyld_image_path_containing_address(const void *address);
bool _dyld_shared_cache_contains_path(const char *path) __API_AVAILABLE(macos(11.0), ios(14.0));

/* The object file images, modules and symbols of the loader's first interface, deprecated for dlopen() and dlsym()
   and never available beyond macOS. */
typedef struct __NSObjectFileImage *NSObjectFileImage;
/* Opaque handles for a fixed order of calls. First create an object file image and link it into a
   module. Then look up symbols in the module and take their addresses. Finally unlink the module
   and destroy the image. */
typedef struct __NSModule *NSModule;
typedef struct __NSSymbol *NSSymbol;

typedef enum {
    NSObjectFileImageFailure,
    NSObjectFileImageSuccess,
    NSObjectFileImageInappropriateFile,
    NSObjectFileImageArch,
    NSObjectFileImageFormat,
    NSObjectFileImageAccess
} NSObjectFileImageReturnCode;

typedef enum {
    NSLinkEditFileAccessError,
    NSLinkEditFileFormatError,
    NSLinkEditMachResourceError,
    NSLinkEditUnixResourceError,
    NSLinkEditOtherError,
    NSLinkEditWarningError,
    NSLinkEditMultiplyDefinedError,
    NSLinkEditUndefinedError
} NSLinkEditErrors;

/* Option bits are ORed together: NSLINKMODULE_OPTION_BINDNOW | NSLINKMODULE_OPTION_RETURN_ON_ERROR
   is 0x5. */
#define NSLINKMODULE_OPTION_NONE 0x0
#define NSLINKMODULE_OPTION_BINDNOW 0x1
#define NSLINKMODULE_OPTION_PRIVATE 0x2
#define NSLINKMODULE_OPTION_RETURN_ON_ERROR 0x4
#define NSLINKMODULE_OPTION_DONT_CALL_MOD_INIT_ROUTINES 0x8
#define NSLINKMODULE_OPTION_TRAILING_PHYS_NAME 0x10

#define NSUNLINKMODULE_OPTION_NONE 0x0
#define NSUNLINKMODULE_OPTION_KEEP_MEMORY_MAPPED 0x1
#define NSUNLINKMODULE_OPTION_RESET_LAZY_REFERENCES 0x2

#define NSLOOKUPSYMBOLINIMAGE_OPTION_BIND 0x0
#define NSLOOKUPSYMBOLINIMAGE_OPTION_BIND_NOW 0x1
#define NSLOOKUPSYMBOLINIMAGE_OPTION_BIND_FULLY 0x2
#define NSLOOKUPSYMBOLINIMAGE_OPTION_RETURN_ON_ERROR 0x4

#define NSADDIMAGE_OPTION_NONE 0x0
#define NSADDIMAGE_OPTION_RETURN_ON_ERROR 0x1
#define NSADDIMAGE_OPTION_WITH_SEARCHING 0x2
#define NSADDIMAGE_OPTION_RETURN_ONLY_IF_LOADED 0x4
#define NSADDIMAGE_OPTION_MATCH_FILENAME_BY_INSTALLNAME 0x8

NSObjectFileImageReturnCode NSCreateObjectFileImageFromFile(const char *pathName, NSObjectFileImage *objectFileImage)
    __OSX_DEPRECATED(10.1, 10.5, "dlopen()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
NSObjectFileImageReturnCode NSCreateObjectFileImageFromMemory(const void *address, size_t size,
                                                              NSObjectFileImage *objectFileImage)
    __OSX_DEPRECATED(10.1, 10.5, "dlopen()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
bool NSDestroyObjectFileImage(NSObjectFileImage objectFileImage)
    __OSX_DEPRECATED(10.1, 10.5, "dlclose()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
NSModule NSLinkModule(NSObjectFileImage objectFileImage, const char *moduleName, uint32_t options)
    __OSX_DEPRECATED(10.1, 10.5, "dlopen()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
bool NSUnLinkModule(NSModule module, uint32_t options)
    __OSX_DEPRECATED(10.1, 10.5, "dlclose()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
bool NSIsSymbolNameDefined(const char *symbolName)
    __OSX_DEPRECATED(10.1, 10.4, "dlsym()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
bool NSIsSymbolNameDefinedInImage(const struct mach_header *image, const char *symbolName)
    __OSX_DEPRECATED(10.1, 10.5, "dlsym()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
NSSymbol NSLookupAndBindSymbol(const char *symbolName)
    __OSX_DEPRECATED(10.1, 10.4, "dlsym()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
NSSymbol NSLookupSymbolInModule(NSModule module, const char *symbolName)
    __OSX_DEPRECATED(10.1, 10.5, "dlsym()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
NSSymbol NSLookupSymbolInImage(const struct mach_header *image, const char *symbolName, uint32_t options)
    __OSX_DEPRECATED(10.1, 10.5, "dlsym()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
const char *NSNameOfSymbol(NSSymbol symbol)
    __OSX_DEPRECATED(10.1, 10.5, "dladdr()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
void *NSAddressOfSymbol(NSSymbol symbol)
    __OSX_DEPRECATED(10.1, 10.5, "dlsym()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
NSModule NSModuleForSymbol(NSSymbol symbol)
    __OSX_DEPRECATED(10.1, 10.5, "dladdr()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
const char *NSNameOfModule(NSModule m)
    __OSX_DEPRECATED(10.1, 10.5, "dladdr()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
const char *NSLibraryNameForModule(NSModule m)
    __OSX_DEPRECATED(10.1, 10.5, "dladdr()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
/* After a call made with a RETURN_ON_ERROR option fails and returns, this reports the kind,
   number, file and text of the error. */
void NSLinkEditError(NSLinkEditErrors *c, int *errorNumber, const char **fileName, const char **errorString)
    __OSX_DEPRECATED(10.1, 10.5, "dlerror()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
bool NSAddLibrary(const char *pathName)
    __OSX_DEPRECATED(10.1, 10.4, "dlopen()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
bool NSAddLibraryWithSearching(const char *pathName)
    __OSX_DEPRECATED(10.1, 10.4, "dlopen()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
const struct mach_header *NSAddImage(const char *image_name, uint32_t options)
    __OSX_DEPRECATED(10.1, 10.5, "dlopen()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
const struct mach_header *_dyld_get_image_header_containing_address(const void *address)
    __OSX_DEPRECATED(10.3, 10.5, "dladdr()") __IOS_PROHIBITED __TVOS_PROHIBITED __WATCHOS_PROHIBITED;
__END_DECLS

#endif /* _MACH_O_DYLD_H_ */
