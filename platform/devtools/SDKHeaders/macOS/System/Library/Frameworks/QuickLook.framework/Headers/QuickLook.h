/*
 * QuickLook.h: previews and thumbnails: the requests that generator plug-ins answer, thumbnail images of files, and
 * the items a preview shows.
 */
#include <QuickLook/QLBase.h>
#include <QuickLook/QLGenerator.h>
#include <QuickLook/QLThumbnailImage.h>

#if defined(__OBJC__)
#import <QuickLook/QLPreviewItem.h>
#endif
