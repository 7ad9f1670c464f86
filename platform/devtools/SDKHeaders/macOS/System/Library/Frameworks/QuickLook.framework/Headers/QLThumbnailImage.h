/* QLThumbnailImage.h: making the thumbnail image of a file synchronously, as the Finder shows it. */
#ifndef __QUICKLOOK_QLTHUMBNAILIMAGE__
#define __QUICKLOOK_QLTHUMBNAILIMAGE__

#include <CoreFoundation/CoreFoundation.h>
#include <CoreGraphics/CoreGraphics.h>
#include <QuickLook/QLBase.h>

QL_EXTERN_C_BEGIN

/* Options: whether the thumbnail is drawn as an icon (a CFBoolean), and its scale factor (a CFNumber). */
QL_EXPORT const CFStringRef kQLThumbnailOptionIconModeKey;
QL_EXPORT const CFStringRef kQLThumbnailOptionScaleFactorKey;

QL_EXPORT CGImageRef QLThumbnailImageCreate(CFAllocatorRef allocator, CFURLRef url, CGSize maxThumbnailSize,
                                            CFDictionaryRef options)
    API_AVAILABLE(macos(10.5));

QL_EXTERN_C_END

#endif /* __QUICKLOOK_QLTHUMBNAILIMAGE__ */
