/* Aliases.h: alias records, the persistent references to files that survive moves and renames (use bookmarks). */
#ifndef __ALIASES__
#define __ALIASES__

#include <CoreServices/Files.h>

/* Gives the declarations below C linkage when this header is compiled as C++, so calls bind to the
   library's unmangled names; the matching end macro at the bottom closes it. */
CF_EXTERN_C_BEGIN

#define ALIASES_DEPRECATED API_DEPRECATED("use NSURL bookmark data", macos(10.0, 10.8))

struct AliasRecord {
    /* The record is opaque: sizeof gives only these six bytes, so code never reads the fields and
       gets the byte count of an alias from GetAliasSize instead. */
    UInt8 hidden[6];
};
typedef struct AliasRecord AliasRecord;
typedef AliasRecord *AliasPtr;
/* A handle is a pointer to a master pointer, so the block holding the record can move while the
   handle stays valid; each function below takes the handle, never the record itself. */
typedef AliasPtr *AliasHandle;

typedef UInt32 FSAliasInfoBitmap;
typedef UInt32 FSResolveAliasFlags;
typedef UInt32 FSAliasFlags;

/* Bit flags ORed into the rulesMask of FSMatchAliasBulk; each value is one distinct bit, so for
   example kARMNoUI | kARMSearch gives 0x102 and each rule can be tested alone. */
enum {
    kARMMountVol = 0x00000001,
    kARMNoUI = 0x00000002,
    kARMMultVols = 0x00000008,
    kARMSearch = 0x00000100,
    kARMSearchMore = 0x00000200,
    kARMSearchRelFirst = 0x00000400,
    kARMTryFileIDFirst = 0x00000800
};

/* A separate flag set: 0x2 here means try the file ID first, while 0x2 in the kARM set is
   kARMNoUI, so values from the two sets must not be mixed in one mask. */
enum {
    kResolveAliasFileNoUI = 0x00000001,
    kResolveAliasTryFileIDFirst = 0x00000002
};

/* Bits of FSAliasInfoBitmap that mark which FSAliasInfo fields FSCopyAliasInfo fills; for example
   0x9 marks the volume creation date and isDirectory, and zero marks none. */
enum {
    kFSAliasInfoNone = 0x00000000,
    kFSAliasInfoVolumeCreateDate = 0x00000001,
    kFSAliasInfoTargetCreateDate = 0x00000002,
    kFSAliasInfoFinderInfo = 0x00000004,
    kFSAliasInfoIsDirectory = 0x00000008,
    kFSAliasInfoIDs = 0x00000010,
    kFSAliasInfoFSInfo = 0x00000020,
    kFSAliasInfoVolumeFlags = 0x00000040
};

struct FSAliasInfo {
    UTCDateTime volumeCreateDate;
    UTCDateTime targetCreateDate;
    OSType fileType;
    OSType fileCreator;
    UInt32 parentDirID;
    UInt32 nodeID;
    UInt16 filesystemID;
    UInt16 signature;
    Boolean volumeIsBootVolume;
    Boolean volumeIsAutomounted;
    Boolean volumeIsEjectable;
    Boolean volumeHasPersistentFileIDs;
    Boolean isDirectory;
};
typedef struct FSAliasInfo FSAliasInfo;
typedef FSAliasInfo *FSAliasInfoPtr;

OSErr FSNewAlias(const FSRef *fromFile, const FSRef *target, AliasHandle *inAlias) ALIASES_DEPRECATED;
OSErr FSNewAliasMinimal(const FSRef *target, AliasHandle *inAlias) ALIASES_DEPRECATED;
OSStatus FSNewAliasFromPath(const char *fromFilePath, const char *targetPath, OptionBits flags,
                            AliasHandle *inAlias, Boolean *isDirectory) ALIASES_DEPRECATED;
OSErr FSIsAliasFile(const FSRef *fileRef, Boolean *aliasFileFlag, Boolean *folderFlag) ALIASES_DEPRECATED;
OSErr FSResolveAliasWithMountFlags(const FSRef *fromFile, AliasHandle inAlias, FSRef *target,
                                   Boolean *wasChanged, unsigned long mountFlags) ALIASES_DEPRECATED;
OSErr FSResolveAlias(const FSRef *fromFile, AliasHandle alias, FSRef *target, Boolean *wasChanged)
    ALIASES_DEPRECATED;
OSErr FSResolveAliasFileWithMountFlags(FSRef *theRef, Boolean resolveAliasChains, Boolean *targetIsFolder,
                                       Boolean *wasAliased, unsigned long mountFlags) ALIASES_DEPRECATED;
OSErr FSResolveAliasFile(FSRef *theRef, Boolean resolveAliasChains, Boolean *targetIsFolder, Boolean *wasAliased)
    ALIASES_DEPRECATED;
OSErr FSFollowFinderAlias(FSRef *fromFile, AliasHandle alias, Boolean logon, FSRef *target, Boolean *wasChanged)
    ALIASES_DEPRECATED;
OSErr FSUpdateAlias(const FSRef *fromFile, const FSRef *target, AliasHandle alias, Boolean *wasChanged)
    ALIASES_DEPRECATED;
/* The CFString written to pathString follows the Core Foundation copy rule, so the caller must
   release it with CFRelease. */
OSStatus FSCopyAliasInfo(AliasHandle inAlias, HFSUniStr255 *targetName, HFSUniStr255 *volumeName,
                         CFStringRef *pathString, FSAliasInfoBitmap *whichInfo, FSAliasInfoPtr info) ALIASES_DEPRECATED;
OSStatus FSMatchAliasBulk(const FSRef *fromFile, unsigned long rulesMask, AliasHandle inAlias, short *aliasCount,
                          FSRef *aliasList, Boolean *needsUpdate, void *aliasFilter, void *yourDataPtr)
    ALIASES_DEPRECATED;
Size GetAliasSize(AliasHandle alias) ALIASES_DEPRECATED;
UInt32 GetAliasUserType(AliasHandle alias) ALIASES_DEPRECATED;
void SetAliasUserType(AliasHandle alias, OSType userType) ALIASES_DEPRECATED;

CF_EXTERN_C_END

#endif /* __ALIASES__ */
