/* Finder.h: the Finder information of files and folders: types, creators, flags and locations. */
#ifndef __FINDER__
#define __FINDER__

#include <MacTypes.h>

enum {
    kCustomIconResource = -16455
};

/* Masks for finderFlags, fdFlags and frFlags. kColor (0x000E) is a three-bit field rather than a
   single flag: (flags & kColor) >> 1 gives 0 to 7. For example, flags 0x040A hold color 5 plus
   kHasCustomIcon. A color n is stored with (flags & ~kColor) | (n << 1). */
enum {
    kIsOnDesk = 0x0001,
    kColor = 0x000E,
    kIsShared = 0x0040,
    kHasNoINITs = 0x0080,
    kHasBeenInited = 0x0100,
    kHasCustomIcon = 0x0400,
    kIsStationery = 0x0800,
    kNameLocked = 0x1000,
    kHasBundle = 0x2000,
    kIsInvisible = 0x4000,
    kIsAlias = 0x8000
};

enum {
    kExtendedFlagsAreInvalid = 0x8000,
    kExtendedFlagHasCustomBadge = 0x0100,
    kExtendedFlagObjectIsBusy = 0x0080,
    kExtendedFlagHasRoutingInfo = 0x0004
};

/* Multi-character constants such as 'fdrp' pack four characters into one 32-bit value, with the
   first character in the highest byte under the compilers used for macOS, so they compare directly
   with an OSType. */
enum {
    kContainerFolderAliasType = 'fdrp',
    kContainerTrashAliasType = 'trsh',
    kContainerHardDiskAliasType = 'hdsk',
    kContainerFloppyAliasType = 'flpy',
    kContainerServerAliasType = 'srvr',
    kApplicationAliasType = 'adrp',
    kContainerAliasType = 'drop',
    kDesktopPrinterAliasType = 'dtpa',
    kContainerCDROMAliasType = 'cddr',
    kApplicationCPAliasType = 'acdp',
    kApplicationDAAliasType = 'addp',
    kPackageAliasType = 'fpka',
    kAppPackageAliasType = 'fapa'
};

/* The first and last codes differ only in their final byte, ' ' (0x20) and '?' (0x3F). So the test
   fileType >= kFirstMagicBusyFiletype && fileType <= kLastMagicBusyFiletype accepts exactly the 32
   codes 'bzy ' through 'bzy?'. */
enum {
    kFirstMagicBusyFiletype = 'bzy ',
    kLastMagicBusyFiletype = 'bzy?',
    kMagicBusyCreationDate = 0x4F3AFDB0
};

/* Point stores v before h, so the initializer {10, 20} sets v to 10 and h to 20. */
struct Point {
    short v;
    short h;
};
typedef struct Point Point;
typedef Point *PointPtr;

struct Rect {
    short top;
    short left;
    short bottom;
    short right;
};
typedef struct Rect Rect;
typedef Rect *RectPtr;

/* With natural alignment each record in this file is 16 bytes; FileInfo, for example, is
   4+4+2+4+2. FileInfo, FolderInfo, FInfo and DInfo all put their flags at byte 8 and their
   location at byte 10, so one view can be read as another. */
struct FileInfo {
    OSType fileType;
    OSType fileCreator;
    UInt16 finderFlags;
    Point location;
    UInt16 reservedField;
};
typedef struct FileInfo FileInfo;

struct FolderInfo {
    Rect windowBounds;
    UInt16 finderFlags;
    Point location;
    UInt16 reservedField;
};
typedef struct FolderInfo FolderInfo;

struct ExtendedFileInfo {
    SInt16 reserved1[4];
    UInt16 extendedFinderFlags;
    SInt16 reserved2;
    SInt32 putAwayFolderID;
};
typedef struct ExtendedFileInfo ExtendedFileInfo;

struct ExtendedFolderInfo {
    Point scrollPosition;
    SInt32 reserved1;
    UInt16 extendedFinderFlags;
    SInt16 reserved2;
    SInt32 putAwayFolderID;
};
typedef struct ExtendedFolderInfo ExtendedFolderInfo;

struct FInfo {
    OSType fdType;
    OSType fdCreator;
    UInt16 fdFlags;
    Point fdLocation;
    SInt16 fdFldr;
};
typedef struct FInfo FInfo;

/* fdScript and fdXFlags are one byte each, at offsets 8 and 9. At the same place ExtendedFileInfo
   keeps a two-byte extendedFinderFlags, so masks such as 0x0100 and 0x8000 do not fit the one-byte
   fdXFlags. */
struct FXInfo {
    SInt16 fdIconID;
    SInt16 fdReserved[3];
    SInt8 fdScript;
    SInt8 fdXFlags;
    SInt16 fdComment;
    SInt32 fdPutAway;
};
typedef struct FXInfo FXInfo;

struct DInfo {
    Rect frRect;
    UInt16 frFlags;
    Point frLocation;
    SInt16 frView;
};
typedef struct DInfo DInfo;

struct DXInfo {
    Point frScroll;
    SInt32 frOpenChain;
    SInt8 frScript;
    SInt8 frXFlags;
    SInt16 frComment;
    SInt32 frPutAway;
};
typedef struct DXInfo DXInfo;

#endif /* __FINDER__ */
