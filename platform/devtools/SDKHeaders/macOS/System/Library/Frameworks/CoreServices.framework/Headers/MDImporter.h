/* MDImporter.h: the plug-in interfaces of Spotlight importers, which read a file's metadata into attributes, and of
   exporters, which write attributes back into a file. */
#ifndef __MDIMPORTER__
#define __MDIMPORTER__

#include <CoreFoundation/CoreFoundation.h>
#include <CoreFoundation/CFPlugInCOM.h>

/* Each use of the ID macros below calls CFUUIDCreateFromString. Every use therefore returns a
   reference that the caller owns under the Create rule. */
CF_EXTERN_C_BEGIN

/* 8B08C4BF-415B-11D8-B3F9-0003936726FC */
#define kMDImporterTypeID CFUUIDCreateFromString(kCFAllocatorDefault, CFSTR("8B08C4BF-415B-11D8-B3F9-0003936726FC"))
/* 6EBC27C4-899C-11D8-84A3-0003936726FC */
#define kMDImporterInterfaceID                                                                                       \
    CFUUIDCreateFromString(kCFAllocatorDefault, CFSTR("6EBC27C4-899C-11D8-84A3-0003936726FC"))
/* 13F60F02-36AE-4F6E-A3A7-52BBC2ACAF62 */
#define kMDImporterURLInterfaceID                                                                                    \
    CFUUIDCreateFromString(kCFAllocatorDefault, CFSTR("13F60F02-36AE-4F6E-A3A7-52BBC2ACAF62"))
/* B41C6074-7DFB-4057-969D-31C8E861A8D4 */
#define kMDExporterInterfaceID                                                                                       \
    CFUUIDCreateFromString(kCFAllocatorDefault, CFSTR("B41C6074-7DFB-4057-969D-31C8E861A8D4"))

typedef struct MDImporterInterfaceStruct {
    /* IUNKNOWN_C_GUTS lays out the COM header: a reserved field, then QueryInterface, AddRef and
       Release. The importer's own function pointer must follow it for the table to match the
       interface. */
    IUNKNOWN_C_GUTS;
    /* thisInterface is the plug-in instance. The importer adds values to the mutable attributes
       dictionary for the file at pathToFile and reports success through the Boolean. */
    Boolean (*ImporterImportData)(void *thisInterface, CFMutableDictionaryRef attributes, CFStringRef contentTypeUTI,
                                  CFStringRef pathToFile);
} MDImporterInterfaceStruct;

typedef struct MDImporterURLInterfaceStruct {
    IUNKNOWN_C_GUTS;
    Boolean (*ImporterImportURLData)(void *thisInterface, CFMutableDictionaryRef attributes,
                                     CFStringRef contentTypeUTI, CFURLRef urlForFile);
} MDImporterURLInterfaceStruct;

typedef struct MDExporterInterfaceStruct {
    IUNKNOWN_C_GUTS;
    /* The exporter gets an immutable dictionary and writes its attributes into the file at
       urlForFile; the member keeps the ImporterExportData name. */
    Boolean (*ImporterExportData)(void *thisInterface, CFDictionaryRef attributes, CFStringRef contentTypeUTI,
                                  CFURLRef urlForFile);
} MDExporterInterfaceStruct;

CF_EXTERN_C_END

#endif /* __MDIMPORTER__ */
