/*
 * Files.h: the File Manager: file system references (FSRef), catalog information, forks, iterating folders,
 * copying, moving and trashing objects, volumes, and the conversions between references, paths and URLs.
 * Deprecated throughout: use NSFileManager and NSURL.
 */
#ifndef __FILES__
#define __FILES__

#include <CoreFoundation/CoreFoundation.h>
#include <CoreServices/Finder.h>
#include <CoreServices/MacErrors.h>
#include <CoreServices/TextCommon.h>
#include <CoreServices/UTCUtils.h>
#include <MacTypes.h>
#include <sys/types.h>
#include <sys/fcntl.h>

CF_EXTERN_C_BEGIN

#define FILES_DEPRECATED(replacement) API_DEPRECATED(replacement, macos(10.0, 10.8))

typedef SInt16 FSVolumeRefNum;
typedef int FSIORefNum;
typedef SInt32 DirID;

enum {
    // Zero is never a valid volume number; FSGetVolumeInfo takes it together with a nonzero
    // volumeIndex to walk the mounted volumes by position instead.
    kFSInvalidVolumeRefNum = 0
};

struct FSRef {
    // Opaque 80 bytes: two references to the same object need not hold equal bytes, so they are
    // compared with FSCompareFSRefs, not memcmp.
    UInt8 hidden[80];
};
typedef struct FSRef FSRef;
typedef FSRef *FSRefPtr;

struct FSSpec {
    UInt8 hidden[70];
};
typedef struct FSSpec FSSpec;
typedef FSSpec *FSSpecPtr;
typedef FSSpecPtr *FSSpecHandle;
typedef FSSpecPtr FSSpecArrayPtr;
typedef const FSSpec *ConstFSSpecPtr;

struct HFSUniStr255 {
    // length counts UniChars, at most 255, and the text is not terminated: the name "abc" has
    // length 3, with unicode[0] to unicode[2] set.
    UInt16 length;
    UniChar unicode[255];
};
typedef struct HFSUniStr255 HFSUniStr255;
typedef const HFSUniStr255 *ConstHFSUniStr255Param;

enum {
    // Access modes for FSOpenFork: fsRdWrPerm, 0x03, is fsRdPerm | fsWrPerm, and the deny bits
    // 0x10 and 0x20 are ORed on top to keep other openers out.
    fsCurPerm = 0x00,
    fsRdPerm = 0x01,
    fsWrPerm = 0x02,
    fsRdWrPerm = 0x03,
    fsRdWrShPerm = 0x04,
    fsRdDenyPerm = 0x10,
    fsWrDenyPerm = 0x20
};

/* The cache and read-verify hints of the positioning mode of a fork read or write. */
enum {
    // Each Bit value is the position of its Mask, so pleaseCacheMask is 1 << 4 = 0x0010; rdVerify
    // and forceRead share bit 6, and newLineCharMask keeps the high byte free for the newline
    // character, as in fsFromStart | newLineMask | ('\r' << 8).
    pleaseCacheBit = 4,
    pleaseCacheMask = 0x0010,
    noCacheBit = 5,
    noCacheMask = 0x0020,
    rdVerifyBit = 6,
    rdVerifyMask = 0x0040,
    rdVerify = 64,
    forceReadBit = 6,
    forceReadMask = 0x0040,
    newLineBit = 7,
    newLineMask = 0x0080,
    newLineCharMask = 0xFF00
};

enum {
    // The low bits of positionMode: fsFromStart counts positionOffset from byte 0, fsFromLEOF from
    // the end of the fork, fsFromMark from the current position, and fsAtMark ignores the offset.
    fsAtMark = 0,
    fsFromStart = 1,
    fsFromLEOF = 2,
    fsFromMark = 3
};

// whichInfo in FSGetCatalogInfo and FSSetCatalogInfo names the FSCatalogInfo fields to read or
// write; fields whose bit is clear carry no data.
typedef UInt32 FSCatalogInfoBitmap;
enum {
    kFSCatInfoNone = 0x00000000,
    kFSCatInfoTextEncoding = 0x00000001,
    kFSCatInfoNodeFlags = 0x00000002,
    kFSCatInfoVolume = 0x00000004,
    kFSCatInfoParentDirID = 0x00000008,
    kFSCatInfoNodeID = 0x00000010,
    kFSCatInfoCreateDate = 0x00000020,
    kFSCatInfoContentMod = 0x00000040,
    kFSCatInfoAttrMod = 0x00000080,
    kFSCatInfoAccessDate = 0x00000100,
    kFSCatInfoBackupDate = 0x00000200,
    kFSCatInfoPermissions = 0x00000400,
    kFSCatInfoFinderInfo = 0x00000800,
    kFSCatInfoFinderXInfo = 0x00001000,
    kFSCatInfoValence = 0x00002000,
    kFSCatInfoDataSizes = 0x00004000,
    kFSCatInfoRsrcSizes = 0x00008000,
    kFSCatInfoSharingFlags = 0x00010000,
    kFSCatInfoUserPrivs = 0x00020000,
    kFSCatInfoUserAccess = 0x00080000,
    kFSCatInfoSetOwnership = 0x00100000,
    kFSCatInfoFSFileSecurityRef = 0x00400000,
    // kFSCatInfoAllDates, 0x3E0, is the five date bits 0x20 to 0x200 ORed; Gettable, 0x3FFFF,
    // covers bits 0 to 17; Settable, 0x1FE3, covers bits 0, 1 and 5 to 12, so volume, parent, node
    // ID, valence and sizes are read-only.
    kFSCatInfoAllDates = 0x000003E0,
    kFSCatInfoGettableInfo = 0x0003FFFF,
    kFSCatInfoSettableInfo = 0x00001FE3
};

enum {
    // Bits of FSCatalogInfo.nodeFlags, each Mask being 1 shifted by its Bit: nodeFlags &
    // kFSNodeIsDirectoryMask, 0x10, is nonzero for a folder.
    kFSNodeLockedBit = 0,
    kFSNodeLockedMask = 0x0001,
    kFSNodeResOpenBit = 2,
    kFSNodeResOpenMask = 0x0004,
    kFSNodeDataOpenBit = 3,
    kFSNodeDataOpenMask = 0x0008,
    kFSNodeIsDirectoryBit = 4,
    kFSNodeIsDirectoryMask = 0x0010,
    kFSNodeCopyProtectBit = 6,
    kFSNodeCopyProtectMask = 0x0040,
    kFSNodeForkOpenBit = 7,
    kFSNodeForkOpenMask = 0x0080,
    kFSNodeHardLinkBit = 8,
    kFSNodeHardLinkMask = 0x00000100
};

// Laid out as 4 + 4 + 1 + 1 + 2 + 4 = 16 bytes, the same size as FSCatalogInfo.permissions, so
// that array can be read and written through an FSPermissionInfo pointer.
struct FSPermissionInfo {
    UInt32 userID;
    UInt32 groupID;
    UInt8 reserved1;
    UInt8 userAccess;
    UInt16 mode;
    UInt32 reserved2;
};
typedef struct FSPermissionInfo FSPermissionInfo;

// Only the fields named in whichInfo carry data; valence is the count of items inside a folder,
// and the logical and physical sizes are a fork's length and the space it occupies.
struct FSCatalogInfo {
    UInt16 nodeFlags;
    FSVolumeRefNum volume;
    UInt32 parentDirID;
    UInt32 nodeID;
    UInt8 sharingFlags;
    UInt8 userPrivileges;
    UInt8 reserved1;
    UInt8 reserved2;
    UTCDateTime createDate;
    UTCDateTime contentModDate;
    UTCDateTime attributeModDate;
    UTCDateTime accessDate;
    UTCDateTime backupDate;
    UInt32 permissions[4];
    UInt8 finderInfo[16];
    UInt8 extFinderInfo[16];
    UInt64 dataLogicalSize;
    UInt64 dataPhysicalSize;
    UInt64 rsrcLogicalSize;
    UInt64 rsrcPhysicalSize;
    UInt32 valence;
    TextEncoding textEncodingHint;
};
typedef struct FSCatalogInfo FSCatalogInfo;
typedef FSCatalogInfo *FSCatalogInfoPtr;

typedef UInt32 FSVolumeInfoBitmap;
// kFSVolInfoGettableInfo, 0xFFFF, takes all sixteen bits; kFSVolInfoSettableInfo, 0x3004, is only
// Flags 0x2000, FinderInfo 0x1000 and BackupDate 0x0004.
enum {
    kFSVolInfoNone = 0x0000,
    kFSVolInfoCreateDate = 0x0001,
    kFSVolInfoModDate = 0x0002,
    kFSVolInfoBackupDate = 0x0004,
    kFSVolInfoCheckedDate = 0x0008,
    kFSVolInfoFileCount = 0x0010,
    kFSVolInfoDirCount = 0x0020,
    kFSVolInfoSizes = 0x0040,
    kFSVolInfoBlocks = 0x0080,
    kFSVolInfoNextAlloc = 0x0100,
    kFSVolInfoRsrcClump = 0x0200,
    kFSVolInfoDataClump = 0x0400,
    kFSVolInfoNextID = 0x0800,
    kFSVolInfoFinderInfo = 0x1000,
    kFSVolInfoFlags = 0x2000,
    kFSVolInfoFSInfo = 0x4000,
    kFSVolInfoDriveInfo = 0x8000,
    kFSVolInfoGettableInfo = 0xFFFF,
    kFSVolInfoSettableInfo = 0x3004
};

// What FSGetVolumeInfo reports of a mounted volume.
struct FSVolumeInfo {
    UTCDateTime createDate;
    UTCDateTime modifyDate;
    UTCDateTime backupDate;
    UTCDateTime checkedDate;
    UInt32 fileCount;
    UInt32 folderCount;
    // totalBytes and freeBytes are 64-bit while the block counts are 32-bit, so byte figures come
    // from these fields rather than from blockSize times totalBlocks.
    UInt64 totalBytes;
    UInt64 freeBytes;
    UInt32 blockSize;
    UInt32 totalBlocks;
    UInt32 freeBlocks;
    UInt32 nextAllocation;
    UInt32 rsrcClumpSize;
    UInt32 dataClumpSize;
    UInt32 nextCatalogID;
    UInt8 finderInfo[32];
    UInt16 flags;
    UInt16 filesystemID;
    UInt16 signature;
    UInt16 driveNumber;
    FSIORefNum driverRefNum;
};
typedef struct FSVolumeInfo FSVolumeInfo;
typedef FSVolumeInfo *FSVolumeInfoPtr;

// Opened on a folder with FSOpenIterator, read in batches by FSGetCatalogInfoBulk, and ended with
// FSCloseIterator.
typedef struct OpaqueFSIterator *FSIterator;
typedef OptionBits FSIteratorFlags;
enum {
    // kFSIterateFlat lists only the folder's direct children, and kFSIterateSubtree descends;
    // kFSIterateReserved is every bit but the low two, 0xFFFFFFFC, cast to int to keep the
    // enumerator in range.
    kFSIterateFlat = 0,
    kFSIterateSubtree = 1,
    kFSIterateDelete = 2,
    kFSIterateReserved = (int)0xFFFFFFFC
};

enum {
    kFSPathMakeRefDefaultOptions = 0,
    kFSPathMakeRefDoNotFollowLeafSymlink = 0x01
};

enum {
    // Options ORed into FSCopyObjectSync and FSMoveObjectSync; each is a distinct bit, so 0x05
    // asks for overwrite and no move across volumes.
    kFSFileOperationDefaultOptions = 0,
    kFSFileOperationOverwrite = 0x01,
    kFSFileOperationSkipSourcePermissionErrors = 0x02,
    kFSFileOperationDoNotMoveAcrossVolumes = 0x04,
    kFSFileOperationSkipPreflight = 0x08
};

enum {
    // Options for FSReplaceObject, again single bits that can be combined.
    kFSReplaceObjectDefaultOptions = 0,
    kFSReplaceObjectReplaceMetadata = 0x01,
    kFSReplaceObjectSaveOriginalAsABackup = 0x02,
    kFSReplaceObjectPreservePermissionInfo = 0x04,
    kFSReplaceObjectPreserveUniqueness = 0x08,
    kFSReplaceObjectDoNotCheckObjectWriteAccess = 0x10
};

/* The parameter blocks of the File Manager's low-level calls (PB...Sync), which older code fills by hand. */
struct QElem {
    // A singly linked queue header: qLink points at the next element, and qData[1] stands for data
    // that runs past the declared end.
    struct QElem *qLink;
    short qType;
    short qData[1];
};
typedef struct QElem QElem;
typedef QElem *QElemPtr;
typedef union ParamBlockRec ParamBlockRec;
typedef ParamBlockRec *ParmBlkPtr;
typedef void (*IOCompletionProcPtr)(ParmBlkPtr paramBlock);
typedef IOCompletionProcPtr IOCompletionUPP;

// Starts with the same qLink and qType fields as QElem, so the block can sit in a queue; ioResult
// is volatile because it can be written outside the caller's flow of control.
struct FSRefParam {
    QElemPtr qLink;
    short qType;
    short ioTrap;
    Ptr ioCmdAddr;
    IOCompletionUPP ioCompletion;
    volatile OSErr ioResult;
    ConstStringPtr ioNamePtr;
    short ioVRefNum;
    SInt16 reserved1;
    UInt8 reserved2;
    UInt8 reserved3;
    const FSRef *ref;
    FSCatalogInfoBitmap whichInfo;
    FSCatalogInfo *catInfo;
    UniCharCount nameLength;
    const UniChar *name;
    long ioDirID;
    FSSpecPtr legacyFile;
    FSRef *parentRef;
    FSRef *newRef;
    TextEncoding textEncodingHint;
    HFSUniStr255 *outName;
};
typedef struct FSRefParam FSRefParam;
typedef FSRefParam *FSRefParamPtr;

// path is a NUL-terminated UTF-8 byte string; isDirectory, when not NULL, receives whether the
// object is a folder.
OSStatus FSPathMakeRef(const UInt8 *path, FSRef *ref, Boolean *isDirectory) FILES_DEPRECATED("use NSURL");
OSStatus FSPathMakeRefWithOptions(const UInt8 *path, OptionBits options, FSRef *ref, Boolean *isDirectory)
    FILES_DEPRECATED("use NSURL");
// pathBufferSize is the byte size of path, with the terminator included.
OSStatus FSRefMakePath(const FSRef *ref, UInt8 *path, UInt32 pathBufferSize) FILES_DEPRECATED("use NSURL");
// whichInfo selects the catalog fields; each of outName, fsSpec and parentRef may be NULL when not
// wanted.
OSErr FSGetCatalogInfo(const FSRef *ref, FSCatalogInfoBitmap whichInfo, FSCatalogInfo *catalogInfo,
                       HFSUniStr255 *outName, FSSpecPtr fsSpec, FSRef *parentRef)
    FILES_DEPRECATED("use NSURL resource values");
OSErr FSSetCatalogInfo(const FSRef *ref, FSCatalogInfoBitmap whichInfo, const FSCatalogInfo *catalogInfo)
    FILES_DEPRECATED("use NSURL resource values");
OSErr FSGetVolumeInfo(FSVolumeRefNum volume, ItemCount volumeIndex, FSVolumeRefNum *actualVolume,
                      FSVolumeInfoBitmap whichInfo, FSVolumeInfo *info, HFSUniStr255 *volumeName, FSRef *rootDirectory)
    FILES_DEPRECATED("use NSURL resource values");
// catalogInfos, refs, specs and names are arrays of at least maximumObjects entries, and
// actualObjects reports how many were filled, which can be fewer on the last batch.
OSErr FSGetCatalogInfoBulk(FSIterator iterator, ItemCount maximumObjects, ItemCount *actualObjects,
                           Boolean *containerChanged, FSCatalogInfoBitmap whichInfo, FSCatalogInfo *catalogInfos,
                           FSRef *refs, FSSpecPtr specs, HFSUniStr255 *names)
    FILES_DEPRECATED("use NSFileManager");
OSErr FSOpenIterator(const FSRef *container, FSIteratorFlags iteratorFlags, FSIterator *iterator)
    FILES_DEPRECATED("use NSFileManager");
OSErr FSCloseIterator(FSIterator iterator) FILES_DEPRECATED("use NSFileManager");
OSErr FSCompareFSRefs(const FSRef *ref1, const FSRef *ref2) FILES_DEPRECATED("compare NSURL file reference URLs");
OSErr PBMakeFSRefUnicodeSync(FSRefParam *paramBlock) FILES_DEPRECATED("use NSURL");
OSErr FSMakeFSRefUnicode(const FSRef *parentRef, UniCharCount nameLength, const UniChar *name,
                         TextEncoding textEncodingHint, FSRef *newRef) FILES_DEPRECATED("use NSURL");
OSErr FSCreateFileUnicode(const FSRef *parentRef, UniCharCount nameLength, const UniChar *name,
                          FSCatalogInfoBitmap whichInfo, const FSCatalogInfo *catalogInfo, FSRef *newRef,
                          FSSpecPtr newSpec) FILES_DEPRECATED("use NSFileManager");
OSErr FSCreateDirectoryUnicode(const FSRef *parentRef, UniCharCount nameLength, const UniChar *name,
                               FSCatalogInfoBitmap whichInfo, const FSCatalogInfo *catalogInfo, FSRef *newRef,
                               FSSpecPtr newSpec, UInt32 *newDirID) FILES_DEPRECATED("use NSFileManager");
OSErr FSDeleteObject(const FSRef *ref) FILES_DEPRECATED("use NSFileManager");
OSErr FSMoveObject(const FSRef *ref, const FSRef *destDirectory, FSRef *newRef)
    FILES_DEPRECATED("use NSFileManager");
OSErr FSExchangeObjects(const FSRef *ref, const FSRef *destRef) FILES_DEPRECATED("use NSFileManager");
OSErr FSRenameUnicode(const FSRef *ref, UniCharCount nameLength, const UniChar *name, TextEncoding textEncodingHint,
                      FSRef *newRef) FILES_DEPRECATED("use NSFileManager");
OSErr FSGetDataForkName(HFSUniStr255 *dataForkName) FILES_DEPRECATED("use NSFileHandle");
OSErr FSGetResourceForkName(HFSUniStr255 *resourceForkName) FILES_DEPRECATED("use NSFileHandle");
// forkName comes from FSGetDataForkName or FSGetResourceForkName, and permissions from the
// fs...Perm values above; the fork number written to forkRefNum is closed with FSCloseFork.
OSErr FSOpenFork(const FSRef *ref, UniCharCount forkNameLength, const UniChar *forkName, SInt8 permissions,
                 FSIORefNum *forkRefNum) FILES_DEPRECATED("use NSFileHandle");
// positionMode combines an fsFrom... mode with the hint bits; actualCount can come back below
// requestCount at the end of the fork.
OSErr FSReadFork(FSIORefNum forkRefNum, UInt16 positionMode, SInt64 positionOffset, ByteCount requestCount,
                 void *buffer, ByteCount *actualCount) FILES_DEPRECATED("use NSFileHandle");
OSErr FSWriteFork(FSIORefNum forkRefNum, UInt16 positionMode, SInt64 positionOffset, ByteCount requestCount,
                  const void *buffer, ByteCount *actualCount) FILES_DEPRECATED("use NSFileHandle");
OSErr FSGetForkSize(FSIORefNum forkRefNum, SInt64 *forkSize) FILES_DEPRECATED("use NSFileHandle");
OSErr FSSetForkSize(FSIORefNum forkRefNum, UInt16 positionMode, SInt64 positionOffset)
    FILES_DEPRECATED("use NSFileHandle");
OSErr FSCloseFork(FSIORefNum forkRefNum) FILES_DEPRECATED("use NSFileHandle");
OSStatus FSCopyObjectSync(const FSRef *source, const FSRef *destDir, CFStringRef destName, FSRef *target,
                          OptionBits options) FILES_DEPRECATED("use NSFileManager");
OSStatus FSMoveObjectSync(const FSRef *source, const FSRef *destDir, CFStringRef destName, FSRef *target,
                          OptionBits options) FILES_DEPRECATED("use NSFileManager");
OSStatus FSMoveObjectToTrashSync(const FSRef *source, FSRef *target, OptionBits options)
    FILES_DEPRECATED("use -[NSFileManager trashItemAtURL:resultingItemURL:error:]");
OSStatus FSPathCopyObjectSync(const char *sourcePath, const char *destDirPath, CFStringRef destName,
                              char **targetPath, OptionBits options) FILES_DEPRECATED("use NSFileManager");
OSStatus FSPathMoveObjectSync(const char *sourcePath, const char *destDirPath, CFStringRef destName,
                              char **targetPath, OptionBits options) FILES_DEPRECATED("use NSFileManager");
OSStatus FSPathMoveObjectToTrashSync(const char *sourcePath, char **targetPath, OptionBits options)
    FILES_DEPRECATED("use -[NSFileManager trashItemAtURL:resultingItemURL:error:]");
OSStatus FSReplaceObject(const FSRef *originalObject, const FSRef *replacementObject, CFStringRef newName,
                         CFStringRef temporaryName, const FSRef *temporaryDirectory, OptionBits flags,
                         FSRef *resultObject) FILES_DEPRECATED("use NSFileManager");
OSStatus FSGetTemporaryDirectoryForReplaceObject(const FSRef *originalObject, FSRef *temporaryDirectory,
                                                 OptionBits flags) FILES_DEPRECATED("use NSFileManager");
// Create rule: the returned CFString belongs to the caller, who releases it.
CFStringRef FSCreateStringFromHFSUniStr(CFAllocatorRef alloc, const HFSUniStr255 *uniStr)
    FILES_DEPRECATED("use NSString");
// The reverse conversion; the target holds at most 255 UniChars, so longer strings cannot fit.
OSStatus FSGetHFSUniStrFromString(CFStringRef theString, HFSUniStr255 *uniStr) FILES_DEPRECATED("use NSString");
OSStatus FSCopyURLForVolume(FSVolumeRefNum vRefNum, CFURLRef *url) FILES_DEPRECATED("use NSURL");
// When the volume cannot be ejected because a process refuses, that process's ID is written to
// dissenter.
OSStatus FSEjectVolumeSync(FSVolumeRefNum vRefNum, OptionBits flags, pid_t *dissenter)
    FILES_DEPRECATED("use -[NSWorkspace unmountAndEjectDeviceAtURL:error:]");
OSStatus FSUnmountVolumeSync(FSVolumeRefNum vRefNum, OptionBits flags, pid_t *dissenter)
    FILES_DEPRECATED("use -[NSWorkspace unmountAndEjectDeviceAtURL:error:]");
OSErr FSDetermineIfRefIsEnclosedByFolder(FSVolumeRefNum volumeRefNum, OSType folderType, const FSRef *inRef,
                                         Boolean *outResult) FILES_DEPRECATED("use NSFileManager");

/* File system notifications: telling the Finder and other subscribers that a directory changed. */
typedef UInt32 FNMessage;
// The only message defined here, sent by FNNotify to subscribers of the changed directory.
enum {
    kFNDirectoryModifiedMessage = 1
};
enum {
    kFNNoImplicitAllSubscription = (1 << 0),
    kFNNotifyInBackground = (1 << 1)
};
typedef struct OpaqueFNSubscriptionRef *FNSubscriptionRef;
typedef void (*FNSubscriptionProcPtr)(FNMessage message, OptionBits flags, void *refcon,
                                      FNSubscriptionRef subscription);
typedef FNSubscriptionProcPtr FNSubscriptionUPP;
OSStatus FNNotify(const FSRef *ref, FNMessage message, OptionBits flags) API_AVAILABLE(macos(10.0));
OSStatus FNNotifyByPath(const UInt8 *path, FNMessage message, OptionBits flags) API_AVAILABLE(macos(10.0));
OSStatus FNNotifyAll(FNMessage message, OptionBits flags) API_AVAILABLE(macos(10.0));
// On this platform a UPP is the same type as the plain procedure pointer, as the typedef shows,
// yet each NewFNSubscriptionUPP is still paired with DisposeFNSubscriptionUPP.
FNSubscriptionUPP NewFNSubscriptionUPP(FNSubscriptionProcPtr userRoutine) API_AVAILABLE(macos(10.0));
void DisposeFNSubscriptionUPP(FNSubscriptionUPP userUPP) API_AVAILABLE(macos(10.0));
void InvokeFNSubscriptionUPP(FNMessage message, OptionBits flags, void *refcon, FNSubscriptionRef subscription,
                             FNSubscriptionUPP userUPP) API_AVAILABLE(macos(10.0));
// refcon is handed back to callback on every call; each subscription written to subscription ends
// with FNUnsubscribe.
OSStatus FNSubscribe(const FSRef *directoryRef, FNSubscriptionUPP callback, void *refcon, OptionBits flags,
                     FNSubscriptionRef *subscription) API_AVAILABLE(macos(10.0));
OSStatus FNSubscribeByPath(const UInt8 *directoryPath, FNSubscriptionUPP callback, void *refcon, OptionBits flags,
                           FNSubscriptionRef *subscription) API_AVAILABLE(macos(10.0));
OSStatus FNUnsubscribe(FNSubscriptionRef subscription) API_AVAILABLE(macos(10.0));
OSStatus FNGetDirectoryForSubscription(FNSubscriptionRef subscription, FSRef *ref) API_AVAILABLE(macos(10.0));

CF_EXTERN_C_END

#endif /* __FILES__ */
