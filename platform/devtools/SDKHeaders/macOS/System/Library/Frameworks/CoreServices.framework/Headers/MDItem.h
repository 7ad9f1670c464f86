/*
 * MDItem.h: Spotlight metadata items: the metadata attributes of a file (its content type, dates, authors, media
 * properties, where it was downloaded from, ...), read by name.
 */
#ifndef __MDITEM__
#define __MDITEM__

#include <CoreFoundation/CoreFoundation.h>

/* Inside the implicit-bridging region, ARC and the analyzer read ownership from function names.
   Functions with Create or Copy in the name hand back a reference the caller must CFRelease; the
   others transfer none. */
CF_EXTERN_C_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

typedef struct __MDItem *MDItemRef;

/* Compare CFGetTypeID(obj) with this value to confirm that a CFTypeRef is an MDItem before casting
   it. */
CFTypeID MDItemGetTypeID(void) API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* Builds an item for the file at a path. By the Create rule the caller owns the result and
   releases it with CFRelease. */
MDItemRef MDItemCreate(CFAllocatorRef allocator, CFStringRef path) API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* Works like MDItemCreate but takes a CFURLRef. It needs macOS 10.6, so code targeting earlier
   releases must check availability before calling it. */
MDItemRef MDItemCreateWithURL(CFAllocatorRef allocator, CFURLRef url) API_AVAILABLE(macos(10.6))
    API_UNAVAILABLE(ios);
/* Turns an array of CFURLs into an array of items in one call, available from 10.7. The caller
   owns the returned array. */
CFArrayRef MDItemsCreateWithURLs(CFAllocatorRef allocator, CFArrayRef urls) API_AVAILABLE(macos(10.7))
    API_UNAVAILABLE(ios);
/* The return type is CFTypeRef because the value's type depends on the name: a CFString for
   kMDItemContentType, a CFDate for the date keys, a CFArray for kMDItemAuthors. Test CFGetTypeID
   before casting. The caller owns the result, which is NULL when the item lacks that attribute. */
CFTypeRef MDItemCopyAttribute(MDItemRef item, CFStringRef name) API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* names is a CFArray of attribute-name strings; the returned dictionary maps the names found to
   their values, and the caller owns it. */
CFDictionaryRef MDItemCopyAttributes(MDItemRef item, CFArrayRef names) API_AVAILABLE(macos(10.4))
    API_UNAVAILABLE(ios);
/* The names are variadic, so the list ends with NULL, as in MDItemCopyAttributeList(item,
   kMDItemTitle, kMDItemAuthors, NULL). */
CFDictionaryRef MDItemCopyAttributeList(MDItemRef item, ...) API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* Lists the attribute names this item has; the array can be passed straight back to
   MDItemCopyAttributes. */
CFArrayRef MDItemCopyAttributeNames(MDItemRef item) API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* The batch form, reading the same names from several items at once; available from 10.7. */
CFArrayRef MDItemsCopyAttributes(CFArrayRef items, CFArrayRef names) API_AVAILABLE(macos(10.7))
    API_UNAVAILABLE(ios);

/* Attribute names for the copy functions above, declared as extern constants, so code passes the
   symbols themselves. Each is marked API_UNAVAILABLE(ios), so a reference to one fails when
   building for iOS. */
extern const CFStringRef kMDItemAttributeChangeDate API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* kMDItemContentType holds one type identifier. kMDItemContentTypeTree holds an array of that type
   and the types it conforms to, so a test for a broad type such as public.image checks the tree. */
extern const CFStringRef kMDItemContentType API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemContentTypeTree API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemKeywords API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemTitle API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemAuthors API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemEditors API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemParticipants API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemProjects API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* Together with kMDItemWhereFroms, this describes a downloaded file: the download date and an
   array of source URL strings. */
extern const CFStringRef kMDItemDownloadedDate API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemWhereFroms API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemComment API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemCopyright API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemLastUsedDate API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemContentCreationDate API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemContentModificationDate API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemDateAdded API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* The duration is a CFNumber in seconds; items without timed media do not have this attribute. */
extern const CFStringRef kMDItemDurationSeconds API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemContactKeywords API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemVersion API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* kMDItemPixelCount is width times height; for example, 1920 × 1080 gives 2073600. */
extern const CFStringRef kMDItemPixelHeight API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemPixelWidth API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemPixelCount API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemColorSpace API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemBitsPerSample API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFlashOnOff API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFocalLength API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemAcquisitionMake API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemAcquisitionModel API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemISOSpeed API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemOrientation API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemLayerNames API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemWhiteBalance API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemAperture API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemProfileName API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemResolutionWidthDPI API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemResolutionHeightDPI API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemExposureMode API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemExposureTimeSeconds API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemEXIFVersion API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemCodecs API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemMediaTypes API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemStreamable API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemTotalBitRate API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemVideoBitRate API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemAudioBitRate API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemDeliveryType API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemAlbum API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemHasAlphaChannel API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemRedEyeOnOff API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemMeteringMode API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemMaxAperture API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFNumber API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemExposureProgram API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemExposureTimeString API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemHeadline API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemInstructions API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemCity API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemStateOrProvince API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemCountry API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemTextContent API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* kMDItemHTMLContent is the only name here available from 10.5. The others are 10.4, apart from
   the three deprecated ones at the end. */
extern const CFStringRef kMDItemHTMLContent API_AVAILABLE(macos(10.5)) API_UNAVAILABLE(ios);
/* The display name can differ from kMDItemFSName, the name on disk, for example when the extension
   is hidden. */
extern const CFStringRef kMDItemDisplayName API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFSName API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemPath API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* The kMDItemFS names describe file-system state: size in bytes, dates, owner IDs and Finder
   settings such as a custom icon or invisibility. */
extern const CFStringRef kMDItemFSSize API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFSCreationDate API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFSContentChangeDate API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFSOwnerUserID API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFSOwnerGroupID API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFSHasCustomIcon API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFSIsExtensionHidden API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFSIsStationery API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFSInvisible API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFSLabel API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFSNodeCount API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemKind API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemNumberOfPages API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemPageHeight API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemPageWidth API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFonts API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemEncodingApplications API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemCreator API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemURL API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemIdentifier API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemAudiences API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemSubject API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemTheme API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemDescription API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemOrganizations API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemLanguages API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemRights API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemPublishers API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemContributors API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemCoverage API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemRating API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemRatingDescription API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemPlayCount API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* Holds a bundle's identifier string, so queries can find an application by its ID rather than by
   its path. */
extern const CFStringRef kMDItemCFBundleIdentifier API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemInformation API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemLatitude API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemLongitude API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemAltitude API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemTimestamp API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemGPSTrack API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemSpeed API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemEmailAddresses API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemPhoneNumbers API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemRecipients API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFinderComment API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemUsedDates API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* An array of architecture names of an executable, such as x86_64 and arm64. */
extern const CFStringRef kMDItemExecutableArchitectures API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemExecutablePlatform API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemApplicationCategories API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemSecurityMethod API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* These three are deprecated with the range macos(10.4, 10.4), starting from the release they
   first appear in. Any use under a 10.4 or later target therefore draws a warning, and the empty
   message names no replacement. */
extern const CFStringRef kMDItemFSExists API_DEPRECATED("", macos(10.4, 10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFSIsReadable API_DEPRECATED("", macos(10.4, 10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDItemFSIsWriteable API_DEPRECATED("", macos(10.4, 10.4)) API_UNAVAILABLE(ios);

/* Ends the ownership-by-name region opened at the top, before the C linkage block closes.
   Declarations that follow this header are then no longer covered by it. */
CF_IMPLICIT_BRIDGING_DISABLED
CF_EXTERN_C_END

#endif /* __MDITEM__ */
