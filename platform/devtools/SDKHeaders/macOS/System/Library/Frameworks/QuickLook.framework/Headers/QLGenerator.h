/*
 * QLGenerator.h: Quick Look generator plug-ins: the requests for a thumbnail or a preview of one document that the
 * generator answers with an image, a drawing context or data, and the CFPlugIn interface the generator implements.
 */
#ifndef __QUICKLOOK_QLGENERATOR__
#define __QUICKLOOK_QLGENERATOR__

#include <CoreFoundation/CoreFoundation.h>
#include <CoreFoundation/CFPlugInCOM.h>
#include <CoreGraphics/CoreGraphics.h>
#include <CoreServices/CoreServices.h>
#include <QuickLook/QLBase.h>

QL_EXTERN_C_BEGIN

/* Thumbnail requests */
typedef struct __QLThumbnailRequest *QLThumbnailRequestRef;

/* For comparing with CFGetTypeID on an object of unknown type. */
QL_EXPORT CFTypeID QLThumbnailRequestGetTypeID(void);
/* Copy functions follow the Core Foundation create rule, so the caller must CFRelease their
   results; Get functions return objects it must not release. */
QL_EXPORT CFURLRef QLThumbnailRequestCopyURL(QLThumbnailRequestRef thumbnail);
QL_EXPORT CFDictionaryRef QLThumbnailRequestCopyOptions(QLThumbnailRequestRef thumbnail);
QL_EXPORT CFStringRef QLThumbnailRequestCopyContentUTI(QLThumbnailRequestRef thumbnail);
/* The largest size the thumbnail produced should have. */
QL_EXPORT CGSize QLThumbnailRequestGetMaximumSize(QLThumbnailRequestRef thumbnail);
QL_EXPORT CFBundleRef QLThumbnailRequestGetGeneratorBundle(QLThumbnailRequestRef thumbnail);
/* The callbacks are CFArray element callbacks, so the request can retain the object when it is set
   and release it when the request is done with it; QLThumbnailRequestGetDocumentObject hands the
   stored pointer back. */
QL_EXPORT void QLThumbnailRequestSetDocumentObject(QLThumbnailRequestRef thumbnail, const void *object,
                                                   const CFArrayCallBacks *callbacks);
QL_EXPORT const void *QLThumbnailRequestGetDocumentObject(QLThumbnailRequestRef thumbnail);
/* properties take the kQLThumbnailProperty keys below; this, the data and URL variants, and a
   flushed context are the ways to answer the request. */
QL_EXPORT void QLThumbnailRequestSetImage(QLThumbnailRequestRef thumbnail, CGImageRef image,
                                          CFDictionaryRef properties);
QL_EXPORT void QLThumbnailRequestSetImageWithData(QLThumbnailRequestRef thumbnail, CFDataRef data,
                                                  CFDictionaryRef properties);
QL_EXPORT void QLThumbnailRequestSetImageAtURL(QLThumbnailRequestRef thumbnail, CFURLRef url,
                                               CFDictionaryRef properties);
/* Drawing reaches the request only when the context is passed to QLThumbnailRequestFlushContext;
   the caller then releases it with CGContextRelease under the create rule. */
QL_EXPORT CGContextRef QLThumbnailRequestCreateContext(QLThumbnailRequestRef thumbnail, CGSize size,
                                                       Boolean isBitmap, CFDictionaryRef properties);
QL_EXPORT void QLThumbnailRequestFlushContext(QLThumbnailRequestRef thumbnail, CGContextRef context);
/* Gives the thumbnail as data of the content type contentTypeUTI; previewProperties uses the
   kQLPreviewProperty keys that describe that data. */
QL_EXPORT void QLThumbnailRequestSetThumbnailWithDataRepresentation(QLThumbnailRequestRef thumbnail, CFDataRef data,
                                                                    CFStringRef contentTypeUTI,
                                                                    CFDictionaryRef previewProperties,
                                                                    CFDictionaryRef properties);
QL_EXPORT void QLThumbnailRequestSetThumbnailWithURLRepresentation(QLThumbnailRequestRef thumbnail, CFURLRef url,
                                                                   CFStringRef contentTypeUTI,
                                                                   CFDictionaryRef previewProperties,
                                                                   CFDictionaryRef properties);
/* Slow generators should check this between steps and stop once it returns true. */
QL_EXPORT Boolean QLThumbnailRequestIsCancelled(QLThumbnailRequestRef thumbnail);

/* Keys of the properties of a thumbnail. */
QL_EXPORT const CFStringRef kQLThumbnailPropertyExtensionKey;
/* Keys of the properties dictionaries passed to the thumbnail set and context functions. */
QL_EXPORT const CFStringRef kQLThumbnailPropertyBadgeImageKey;
QL_EXPORT const CFStringRef kQLThumbnailPropertyBaseBundlePathKey;

/* Preview requests */
typedef struct __QLPreviewRequest *QLPreviewRequestRef;

/* Keys of preview properties: width and height size the preview, the encoding keys tell how text
   data is decoded, and attachments map content IDs to dictionaries with attachment data and MIME
   type. */
QL_EXPORT const CFStringRef kQLPreviewPropertyDisplayNameKey;
QL_EXPORT const CFStringRef kQLPreviewPropertyWidthKey;
QL_EXPORT const CFStringRef kQLPreviewPropertyHeightKey;
QL_EXPORT const CFStringRef kQLPreviewPropertyStringEncodingKey;
QL_EXPORT const CFStringRef kQLPreviewPropertyTextEncodingNameKey;
QL_EXPORT const CFStringRef kQLPreviewPropertyMIMETypeKey;
QL_EXPORT const CFStringRef kQLPreviewPropertyAttachmentsKey;
QL_EXPORT const CFStringRef kQLPreviewPropertyAttachmentDataKey;
QL_EXPORT const CFStringRef kQLPreviewPropertyPageElementXPathKey;
QL_EXPORT const CFStringRef kQLPreviewPropertyPDFStyleKey;
QL_EXPORT const CFStringRef kQLPreviewOptionCursorKey;
QL_EXPORT const CFStringRef kQLPreviewPropertyCursorKey;
/* The scheme of the URLs by which an HTML preview references its attachments. */
QL_EXPORT const CFStringRef kQLPreviewContentIDScheme;

/* Numbers stored under kQLPreviewPropertyPDFStyleKey; use the names, since the values are not
   consecutive. */
typedef enum {
    kQLPreviewPDFStandardStyle = 0,
    kQLPreviewPDFPagesWithThumbnailsOnRightStyle = 3,
    kQLPreviewPDFPagesWithThumbnailsOnLeftStyle = 4,
} QLPreviewPDFStyle;

/* The preview functions mirror the thumbnail ones, with the same Copy and Get ownership rules. */
QL_EXPORT CFTypeID QLPreviewRequestGetTypeID(void);
QL_EXPORT CFURLRef QLPreviewRequestCopyURL(QLPreviewRequestRef preview);
QL_EXPORT CFDictionaryRef QLPreviewRequestCopyOptions(QLPreviewRequestRef preview);
QL_EXPORT CFStringRef QLPreviewRequestCopyContentUTI(QLPreviewRequestRef preview);
QL_EXPORT CFBundleRef QLPreviewRequestGetGeneratorBundle(QLPreviewRequestRef preview);
QL_EXPORT void QLPreviewRequestSetDocumentObject(QLPreviewRequestRef preview, const void *object,
                                                 const CFArrayCallBacks *callbacks);
QL_EXPORT const void *QLPreviewRequestGetDocumentObject(QLPreviewRequestRef preview);
QL_EXPORT Boolean QLPreviewRequestIsCancelled(QLPreviewRequestRef preview);
/* contentTypeUTI says how data is read; an HTML preview names each attachment by a URL in the
   kQLPreviewContentIDScheme scheme, matched against the attachments property. */
QL_EXPORT void QLPreviewRequestSetDataRepresentation(QLPreviewRequestRef preview, CFDataRef data,
                                                     CFStringRef contentTypeUTI, CFDictionaryRef properties);
QL_EXPORT void QLPreviewRequestSetURLRepresentation(QLPreviewRequestRef preview, CFURLRef url,
                                                    CFStringRef contentTypeUTI, CFDictionaryRef properties);
QL_EXPORT CGContextRef QLPreviewRequestCreateContext(QLPreviewRequestRef preview, CGSize size, Boolean isBitmap,
                                                     CFDictionaryRef properties);
/* mediaBox sets the default page size; pages are begun and ended on the returned context, and the
   document reaches the request only at QLPreviewRequestFlushContext. */
QL_EXPORT CGContextRef QLPreviewRequestCreatePDFContext(QLPreviewRequestRef preview, const CGRect *mediaBox,
                                                        CFDictionaryRef auxiliaryInfo, CFDictionaryRef properties);
QL_EXPORT void QLPreviewRequestFlushContext(QLPreviewRequestRef preview, CGContextRef context);

/*
 * The generator's plug-in interface: the CFPlugIn type a generator's factory makes (5E2D9680-5022-40FA-B806-
 * 43349622E5B9), and the interface of its callbacks (865AF5E0-6D30-4345-951B-D37105754F2D) that QueryInterface
 * hands out.
 */
#define kQLGeneratorTypeID                                                                                           \
    CFUUIDGetConstantUUIDWithBytes(kCFAllocatorDefault, 0x5E, 0x2D, 0x96, 0x80, 0x50, 0x22, 0x40, 0xFA, 0xB8, 0x06, \
                                   0x43, 0x34, 0x96, 0x22, 0xE5, 0xB9)
#define kQLGeneratorCallbacksInterfaceID                                                                             \
    CFUUIDGetConstantUUIDWithBytes(kCFAllocatorDefault, 0x86, 0x5A, 0xF5, 0xE0, 0x6D, 0x30, 0x43, 0x45, 0x95, 0x1B, \
                                   0xD3, 0x71, 0x05, 0x75, 0x4F, 0x2D)

/* IUNKNOWN_C_GUTS puts the COM header (a reserved pointer, QueryInterface, AddRef, Release) first,
   so a pointer to this table also works as an IUnknown; every callback gets thisInterface, the
   instance QueryInterface handed out. */
typedef struct {
    IUNKNOWN_C_GUTS;
    /* Answers the request through the thumbnail set or flush functions and returns an OSStatus,
       noErr on success. */
    OSStatus (*GenerateThumbnailForURL)(void *thisInterface, QLThumbnailRequestRef thumbnail, CFURLRef url,
                                        CFStringRef contentTypeUTI, CFDictionaryRef options, CGSize maxSize);
    /* Lets the generator stop work on that request; polling QLThumbnailRequestIsCancelled is the
       other way to notice. */
    void (*CancelThumbnailGeneration)(void *thisInterface, QLThumbnailRequestRef thumbnail);
    OSStatus (*GeneratePreviewForURL)(void *thisInterface, QLPreviewRequestRef preview, CFURLRef url,
                                      CFStringRef contentTypeUTI, CFDictionaryRef options);
    void (*CancelPreviewGeneration)(void *thisInterface, QLPreviewRequestRef preview);
} QLGeneratorInterfaceStruct;

QL_EXTERN_C_END

#endif /* __QUICKLOOK_QLGENERATOR__ */
