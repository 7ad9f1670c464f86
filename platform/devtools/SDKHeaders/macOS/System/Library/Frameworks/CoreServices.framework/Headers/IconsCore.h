/*
 * IconsCore.h: Icon Services: icon references for files, types and the system's standard icons, and icon families
 * (the contents of .icns files) with their element types.
 */
#ifndef __ICONSCORE__
#define __ICONSCORE__

#include <CoreServices/Files.h>

/* Declarations up to CF_EXTERN_C_END have C linkage under C++. IconRef points to a struct that is
   never defined here, so only the functions below can look inside it. */
CF_EXTERN_C_BEGIN

typedef struct OpaqueIconRef *IconRef;
/* A bit mask: kIconServicesNormalUsageFlag is 0, meaning no bits set, and the other flags are
   combined with |. For example, 0x1 | 0x2 gives 0x3. */
typedef UInt32 IconServicesUsageFlags;
typedef UInt32 IconSelectorValue;

enum {
    kIconServicesNormalUsageFlag = 0x00000000,
    kIconServicesNoBadgeFlag = 0x00000001,
    kIconServicesUpdateIfNeededFlag = 0x00000002
};

/* Each bit picks one size and depth, so kSelectorLarge32Bit | kSelectorLarge8BitMask gives 0x18
   and selects both. kSelectorAllAvailableData needs the (int) cast because an enum constant must
   fit an int. It becomes -1, which turns back into 0xFFFFFFFF when passed as the UInt32
   IconSelectorValue. */
enum {
    kSelectorLarge1Bit = 0x00000001,
    kSelectorLarge4Bit = 0x00000002,
    kSelectorLarge8Bit = 0x00000004,
    kSelectorLarge32Bit = 0x00000008,
    kSelectorLarge8BitMask = 0x00000010,
    kSelectorSmall1Bit = 0x00000100,
    kSelectorSmall8BitMask = 0x00001000,
    kSelectorHuge32Bit = 0x00080000,
    kSelectorHuge8BitMask = 0x00100000,
    kSelectorThumbnail32Bit = 0x01000000,
    kSelectorThumbnail8BitMask = 0x02000000,
    kSelectorAllAvailableData = (int)0xFFFFFFFF
};

/* Codes for IconFamilyElement.elementType and for the iconType argument of Get/SetIconFamilyData;
   kIconFamilyType is the code for the family as a whole. */
enum {
    kIconFamilyType = 'icns',
    kHuge1BitMask = 'ich#',
    kHuge8BitData = 'ich8',
    kHuge32BitData = 'ih32',
    kHuge8BitMask = 'h8mk',
    kLarge1BitMask = 'ICN#',
    kLarge4BitData = 'icl4',
    kLarge8BitData = 'icl8',
    kLarge32BitData = 'il32',
    kLarge8BitMask = 'l8mk',
    kSmall1BitMask = 'ics#',
    kSmall4BitData = 'ics4',
    kSmall8BitData = 'ics8',
    kSmall32BitData = 'is32',
    kSmall8BitMask = 's8mk',
    kThumbnail32BitData = 'it32',
    kThumbnail8BitMask = 't8mk',
    kIconServices16PixelDataARGB = 'ic04',
    kIconServices32PixelDataARGB = 'ic05',
    kIconServices48PixelDataARGB = 'ic06',
    kIconServices128PixelDataARGB = 'ic07',
    kIconServices256PixelDataARGB = 'ic08',
    kIconServices512PixelDataARGB = 'ic09',
    kIconServices1024PixelDataARGB = 'ic10',
    kTileIconVariant = 'tile',
    kRolloverIconVariant = 'over',
    kDropIconVariant = 'drop',
    kOpenIconVariant = 'open',
    kOpenDropIconVariant = 'odrp'
};

/* Some codes repeat others. kSystemIconsCreator and kSystemFolderIcon are both 'macs', and
   kGenericQuestionMarkIcon and kQuestionMarkIcon are both 'ques'. kTrashIcon, kGenericHardDiskIcon
   and kGenericFileServerIcon equal alias types in Finder.h. A switch over these constants cannot
   list both members of such a pair. */
enum {
    kSystemIconsCreator = 'macs',
    kGenericDocumentIcon = 'docu',
    kGenericEditionFileIcon = 'edtf',
    kGenericApplicationIcon = 'APPL',
    kGenericFolderIcon = 'fldr',
    kGenericFileServerIcon = 'srvr',
    kGenericHardDiskIcon = 'hdsk',
    kGenericNetworkIcon = 'gnet',
    kGenericRemovableMediaIcon = 'rmov',
    kGenericURLIcon = 'gurl',
    kGenericQuestionMarkIcon = 'ques',
    kGenericStationeryIcon = 'sdoc',
    kClippingUnknownTypeIcon = 'clpu',
    kClippingPictureTypeIcon = 'clpp',
    kClippingTextTypeIcon = 'clpt',
    kClippingSoundTypeIcon = 'clps',
    kGenericWindowIcon = 'gwin',
    kTrashIcon = 'trsh',
    kFullTrashIcon = 'ftrh',
    kDesktopIcon = 'desk',
    kAlertNoteIcon = 'note',
    kAlertCautionIcon = 'caut',
    kAlertStopIcon = 'stop',
    kToolbarFavoritesIcon = 'tfav',
    kToolbarDesktopFolderIcon = 'tdsk',
    kToolbarHomeIcon = 'thom',
    kToolbarApplicationsFolderIcon = 'tAps',
    kToolbarDocumentsFolderIcon = 'tdoc',
    kToolbarDownloadsFolderIcon = 'tdwn',
    kUserFolderIcon = 'ufld',
    kApplicationsFolderIcon = 'apps',
    kPrivateFolderIcon = 'prvf',
    kLockedIcon = 'lock',
    kUnlockedIcon = 'ulck',
    kConnectToIcon = 'cnct',
    kBurningIcon = 'burn',
    kEjectMediaIcon = 'ejec',
    kDeleteAliasIcon = 'dali',
    kForwardArrowIcon = 'faro',
    kBackwardArrowIcon = 'baro',
    kAppleLogoIcon = 'capl',
    kAliasBadgeIcon = 'abdg',
    kGenericPreferencesIcon = 'pref',
    kGenericFontIcon = 'ffil',
    kInternetLocationHTTPIcon = 'ilht',
    kClipboardIcon = 'CLIP',
    kSharedFolderIcon = 'shfl'
};

enum {
    kGenericCDROMIcon = 'cddr',
    kGenericComponentIcon = 'thng',
    kGenericDeskAccessoryIcon = 'APPD',
    kGenericExtensionIcon = 'INIT',
    kGenericFloppyIcon = 'flpy',
    kGenericIDiskIcon = 'idsk',
    kGenericMoverObjectIcon = 'movr',
    kGenericPCCardIcon = 'pcmc',
    kGenericRAMDiskIcon = 'ramd',
    kGenericSharedLibaryIcon = 'shlb',
    kGenericSuitcaseIcon = 'suit',
    kGenericWORMIcon = 'worm',
    kUserIDiskIcon = 'udsk',
    kOpenFolderIcon = 'ofld',
    kDropFolderIcon = 'dbox',
    kMountedFolderIcon = 'mntd',
    kOwnedFolderIcon = 'ownd',
    kPublicFolderIcon = 'pubf',
    kSystemFolderIcon = 'macs'
};

enum {
    kAppleTalkIcon = 'atlk',
    kAppleTalkZoneIcon = 'atzn',
    kAFPServerIcon = 'afps',
    kFTPServerIcon = 'ftps',
    kHTTPServerIcon = 'htps',
    kIPFileServerIcon = 'isrv',
    kInternetLocationFTPIcon = 'ilft',
    kInternetLocationAppleShareIcon = 'ilaf',
    kInternetLocationAppleTalkZoneIcon = 'ilat',
    kInternetLocationFileIcon = 'ilfi',
    kInternetLocationMailIcon = 'ilma',
    kInternetLocationNewsIcon = 'ilnw',
    kInternetLocationGenericIcon = 'ilge'
};

enum {
    kUserIcon = 'user',
    kOwnerIcon = 'susr',
    kGroupIcon = 'grup',
    kGuestUserIcon = 'gusr'
};

enum {
    kAppleMenuIcon = 'sapl',
    kFavoritesIcon = 'favr',
    kGridIcon = 'grid',
    kHelpIcon = 'help',
    kKeepArrangedIcon = 'arng',
    kNoFilesIcon = 'nfil',
    kNoFolderIcon = 'nfld',
    kNoWriteIcon = 'nwrt',
    kProtectedApplicationFolderIcon = 'papp',
    kProtectedSystemFolderIcon = 'psys',
    kRecentItemsIcon = 'rcnt',
    kShortcutIcon = 'shrt',
    kSortAscendingIcon = 'asnd',
    kSortDescendingIcon = 'dsnd',
    kQuestionMarkIcon = 'ques',
    kRightContainerArrowIcon = 'rcar'
};

/* elementData[1] stands for data that runs on past the struct, so sizeof does not give an
   element's size. The next element is reached by stepping elementSize bytes, which in the .icns
   format also counts the 8-byte type-and-size header. */
struct IconFamilyElement {
    OSType elementType;
    SInt32 elementSize;
    unsigned char elementData[1];
};
typedef struct IconFamilyElement IconFamilyElement;

/* The family has the same shape one level up: an 8-byte header, then elements packed back to back
   until resourceSize bytes are used. */
struct IconFamilyResource {
    OSType resourceType;
    SInt32 resourceSize;
    IconFamilyElement elements[1];
};
typedef struct IconFamilyResource IconFamilyResource;
typedef IconFamilyResource *IconFamilyPtr;
/* A handle to the family: dereference twice, as in (*h)->resourceSize, to reach the data. */
typedef IconFamilyPtr *IconFamilyHandle;

/* An IconRef returned through an out parameter by the Get and Register functions is a reference
   the caller must balance with ReleaseIconRef. AcquireIconRef adds one more reference, which needs
   its own release. */
OSErr GetIconRef(SInt16 vRefNum, OSType creator, OSType iconType, IconRef *theIconRef);
OSErr GetIconRefFromFolder(SInt16 vRefNum, SInt32 parentFolderID, SInt32 folderID, SInt8 attributes,
                           SInt8 accessPrivileges, IconRef *theIconRef);
/* inWhichInfo tells which fields of inCatalogInfo the caller has filled in. */
OSStatus GetIconRefFromFileInfo(const FSRef *inRef, UniCharCount inFileNameLength, const UniChar *inFileName,
                                FSCatalogInfoBitmap inWhichInfo, const FSCatalogInfo *inCatalogInfo,
                                IconServicesUsageFlags inUsageFlags, IconRef *outIconRef, SInt16 *outLabel);
OSStatus GetIconRefFromTypeInfo(OSType inCreator, OSType inType, CFStringRef inExtension, CFStringRef inMIMEType,
                                IconServicesUsageFlags inUsageFlags, IconRef *outIconRef);
OSStatus GetIconRefFromIconFamilyPtr(const IconFamilyResource *inIconFamilyPtr, Size inSize, IconRef *outIconRef);
OSStatus GetIconRefFromComponent(void *inComponent, IconRef *outIconRef);
OSErr RegisterIconRefFromIconFamily(OSType creator, OSType iconType, IconFamilyHandle iconFamily,
                                    IconRef *theIconRef);
OSStatus RegisterIconRefFromFSRef(OSType creator, OSType iconType, const FSRef *iconFile, IconRef *theIconRef);
OSErr UnregisterIconRef(OSType creator, OSType iconType);
OSErr UpdateIconRef(IconRef theIconRef);
OSErr OverrideIconRef(IconRef oldIconRef, IconRef newIconRef);
OSErr RemoveIconRefOverride(IconRef theIconRef);
/* The result is a new IconRef built from a background and a foreground; IsIconRefComposite splits
   one back into those two parts. */
OSErr CompositeIconRef(IconRef backgroundIconRef, IconRef foregroundIconRef, IconRef *compositeIconRef);
OSErr IsIconRefComposite(IconRef compositeIconRef, IconRef *backgroundIconRef, IconRef *foregroundIconRef);
Boolean IsValidIconRef(IconRef theIconRef);
Boolean IsDataAvailableInIconRef(OSType inIconKind, IconRef inIconRef);
UInt16 GetIconRefOwners(IconRef theIconRef, UInt16 *owners);
OSErr AcquireIconRef(IconRef theIconRef);
OSErr ReleaseIconRef(IconRef theIconRef);
OSErr FlushIconRefsByVolume(SInt16 vRefNum);
OSStatus ReadIconFromFSRef(const FSRef *ref, IconFamilyHandle *iconFamily);
/* whichIcons takes the kSelector bits above, and the new family is returned through *iconFamily. */
OSErr IconRefToIconFamily(IconRef theIconRef, IconSelectorValue whichIcons, IconFamilyHandle *iconFamily);
/* iconType is one of the element codes above, for example kLarge32BitData, and h carries that
   element's data. */
OSErr SetIconFamilyData(IconFamilyHandle iconFamily, OSType iconType, Handle h);
OSErr GetIconFamilyData(IconFamilyHandle iconFamily, OSType iconType, Handle h);

CF_EXTERN_C_END

#endif /* __ICONSCORE__ */
