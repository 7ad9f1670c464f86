/*
 * AEDataModel.h: the data model of Apple events: descriptors (AEDesc) of typed data, lists, records and events,
 * with their type codes and the functions that create, read and dispose of them.
 */
#ifndef __AEDATAMODEL__
#define __AEDATAMODEL__

#include <MacTypes.h>
#include <CoreFoundation/CoreFoundation.h>

/* Type codes, keywords, event classes and event IDs are all FourCharCode, so any one of them can
   be passed where another is expected without a compiler error. */
typedef FourCharCode DescType;
typedef FourCharCode AEKeyword;
typedef FourCharCode AEEventClass;
typedef FourCharCode AEEventID;
/* The return ID is a signed 16-bit value, which is why kAutoGenerateReturnID below is -1 rather
   than a packed code. */
typedef SInt16 AEReturnID;
typedef SInt32 AETransactionID;
typedef SInt32 AESendMode;
typedef SInt8 AESendPriority;
/* AEDataStorage is a pointer to a pointer to an opaque type. Its contents are reached only through
   the calls below. */
typedef struct OpaqueAEDataStorageType *AEDataStorageType;
typedef AEDataStorageType *AEDataStorage;

/* A descriptor pairs a type code with storage for its bytes. Lists, records and whole Apple events
   all use this same struct. */
struct AEDesc {
    DescType descriptorType;
    /* The descriptor owns this storage, and it is released with AEDisposeDesc. */
    AEDataStorage dataHandle;
};
typedef struct AEDesc AEDesc;
typedef AEDesc *AEDescPtr;
typedef AEDesc AEAddressDesc;
/* These names alias AEDesc without creating new types, so the compiler accepts a plain descriptor
   where a list, record or event is asked for. At run time, descriptorType is what tells them
   apart. */
typedef AEDesc AEDescList;
typedef AEDescList AERecord;
typedef AERecord AppleEvent;
typedef AppleEvent *AppleEventPtr;

struct AEKeyDesc {
    AEKeyword descKey;
    AEDesc descContent;
};
typedef struct AEKeyDesc AEKeyDesc;

/* Several names share a value, so a switch cannot list both: typeSInt16 with typeSInt16Alias and
   typeShortInteger, typeSInt32 with typeInteger and typeLongInteger, typeIEEE32BitFloatingPoint
   with typeShortFloat, typeIEEE64BitFloatingPoint with typeFloat, and typeChar with typeText. */
enum {
    typeBoolean = 'bool',
    typeChar = 'TEXT',
    typeStyledUnicodeText = 'sutx',
    typeEncodedString = 'encs',
    typeUnicodeText = 'utxt',
    typeCString = 'cstr',
    typePString = 'pstr',
    typeUTF16ExternalRepresentation = 'ut16',
    typeUTF8Text = 'utf8',
    typeSInt16 = 'shor',
    typeUInt16 = 'ushr',
    typeSInt32 = 'long',
    typeUInt32 = 'magn',
    typeSInt64 = 'comp',
    typeUInt64 = 'ucom',
    typeIEEE32BitFloatingPoint = 'sing',
    typeIEEE64BitFloatingPoint = 'doub',
    type128BitFloatingPoint = 'ldbl',
    typeDecimalStruct = 'decm',
    typeAEList = 'list',
    typeAERecord = 'reco',
    typeAppleEvent = 'aevt',
    typeEventRecord = 'evrc',
    typeTrue = 'true',
    typeFalse = 'fals',
    typeAlias = 'alis',
    typeEnumerated = 'enum',
    typeType = 'type',
    typeAppParameters = 'appa',
    typeProperty = 'prop',
    typeFSRef = 'fsrf',
    typeFileURL = 'furl',
    typeBookmarkData = 'bmrk',
    typeKeyword = 'keyw',
    typeSectionH = 'sect',
    /* When passed as desiredType to a get call, typeWildCard returns the item in its stored type
       without coercion. */
    typeWildCard = '****',
    typeBest = 'best',
    typeApplSignature = 'sign',
    typeQDRectangle = 'qdrt',
    typeFixed = 'fixd',
    typeProcessSerialNumber = 'psn ',
    typeApplicationURL = 'aprl',
    typeNull = 'null',
    typeKernelProcessID = 'kpid',
    typeApplicationBundleID = 'bund',
    typeSInt16Alias = 'shor',
    typeShortInteger = 'shor',
    typeInteger = 'long',
    typeLongInteger = 'long',
    typeShortFloat = 'sing',
    typeFloat = 'doub',
    typeLongDateTime = 'ldt ',
    typeText = 'TEXT',
    typeData = 'tdta',
    typeObjectSpecifier = 'obj ',
    typeURL = 'url '
};

/* Names ending in Attr are keys for the attribute calls. keyProcessSerialNumber has the same value
   as typeProcessSerialNumber, and keyOriginalAddressAttr has the same value as keyAEContainer. */
enum {
    keyTransactionIDAttr = 'tran',
    keyReturnIDAttr = 'rtid',
    keyEventClassAttr = 'evcl',
    keyEventIDAttr = 'evid',
    keyAddressAttr = 'addr',
    keyOptionalKeywordAttr = 'optk',
    keyTimeoutAttr = 'timo',
    keyInteractLevelAttr = 'inte',
    keyEventSourceAttr = 'esrc',
    keyMissedKeywordAttr = 'miss',
    keyOriginalAddressAttr = 'from',
    keyAcceptTimeoutAttr = 'actm',
    keyReplyRequestedAttr = 'repq',
    keySenderEUIDAttr = 'seid',
    keySenderPIDAttr = 'spid',
    keyDirectObject = '----',
    keyErrorNumber = 'errn',
    keyErrorString = 'errs',
    keyProcessSerialNumber = 'psn ',
    keyPreDispatch = 'phac',
    keySelectProc = 'selh',
    keyAERecorderCount = 'recr',
    keyAEVersion = 'vers'
};

enum {
    /* -1 fits in the SInt16 AEReturnID and asks AECreateAppleEvent to generate a return ID. A
       transaction ID of 0 means no transaction. */
    kAutoGenerateReturnID = -1,
    kAnyTransactionID = 0
};

enum {
    /* The reply mode is a two-bit value, not separate flags: kAEWaitReply (3) equals kAENoReply |
       kAEQueueReply. Test it as (mode & 3) == kAEWaitReply, because a mask test for kAENoReply
       also matches waiting. */
    kAENoReply = 0x00000001,
    kAEQueueReply = 0x00000002,
    kAEWaitReply = 0x00000003,
    kAEDontReconnect = 0x00000080,
    kAEWantReceipt = 0x00000200,
    /* The interaction level is likewise a two-bit field at 0x30, with Always equal to Never | Can.
       For example, kAEWaitReply | kAECanInteract is 0x23: the bits 0x03 select waiting and the
       bits 0x20 select can-interact. */
    kAENeverInteract = 0x00000010,
    kAECanInteract = 0x00000020,
    kAEAlwaysInteract = 0x00000030,
    kAECanSwitchLayer = 0x00000040,
    /* The remaining options are single bits that lie outside both fields, so they can be ORed in
       without disturbing them. */
    kAEDontRecord = 0x00001000,
    kAEDontExecute = 0x00002000,
    kAEProcessNonReplyEvents = 0x00008000,
    kAEDoNotAutomaticallyAddAnnotationsToEvent = 0x00010000
};

enum {
    kAENormalPriority = 0x00000000,
    kAEHighPriority = 0x00000001
};

enum {
    /* Timeouts use negative sentinels, -1 for the default and -2 for none, which leaves the
       non-negative range for explicit timeouts. */
    kAEDefaultTimeout = -1,
    kNoTimeOut = -2
};

enum {
    /* errAECoercionFail through errAEIllegalIndex run from -1700 to -1719 without gaps. The later
       codes skip values, -1744 is listed before -1743, and procNotFound (-600) lies outside the
       range. */
    errAECoercionFail = -1700,
    errAEDescNotFound = -1701,
    errAECorruptData = -1702,
    errAEWrongDataType = -1703,
    errAENotAEDesc = -1704,
    errAEBadListItem = -1705,
    errAENewerVersion = -1706,
    errAENotAppleEvent = -1707,
    errAEEventNotHandled = -1708,
    errAEReplyNotValid = -1709,
    errAEUnknownSendMode = -1710,
    errAEWaitCanceled = -1711,
    errAETimeout = -1712,
    errAENoUserInteraction = -1713,
    errAENotASpecialFunction = -1714,
    errAEParamMissed = -1715,
    errAEUnknownAddressType = -1716,
    errAEHandlerNotFound = -1717,
    errAEReplyNotArrived = -1718,
    errAEIllegalIndex = -1719,
    errAEEventFiltered = -1725,
    errAEEventWouldRequireUserConsent = -1744,
    errAEEventNotPermitted = -1743,
    procNotFound = -600
};

/* A coercion handler reads fromDesc and writes a new descriptor of toType into toDesc, receiving
   back its refcon. The UPP is the same pointer type, so no wrapper is needed. */
typedef OSErr (*AECoerceDescProcPtr)(const AEDesc *fromDesc, DescType toType, SRefCon handlerRefcon, AEDesc *toDesc);
typedef AECoerceDescProcPtr AECoerceDescUPP;

/* Everything up to CF_EXTERN_C_END gets C linkage, so C++ callers link against the unmangled
   names. */
CF_EXTERN_C_BEGIN
OSErr AECreateDesc(DescType typeCode, const void *dataPtr, Size dataSize, AEDesc *result);
/* This releases the descriptor's storage. The results of the duplicate, coerce, create and
   get-desc calls each need their own dispose. */
OSErr AEDisposeDesc(AEDesc *theAEDesc);
OSErr AEDuplicateDesc(const AEDesc *theAEDesc, AEDesc *result);
/* This sets the descriptor to typeNull with no storage, so disposing it before anything is stored
   frees nothing. */
void AEInitializeDesc(AEDesc *desc);
/* Read this size first, then pass a buffer at least that large as maximumSize to AEGetDescData,
   which copies no more than maximumSize bytes. */
Size AEGetDescDataSize(const AEDesc *theAEDesc);
OSErr AEGetDescData(const AEDesc *theAEDesc, void *dataPtr, Size maximumSize);
OSErr AEReplaceDescData(DescType typeCode, const void *dataPtr, Size dataSize, AEDesc *theAEDesc);
OSErr AECoerceDesc(const AEDesc *theAEDesc, DescType toType, AEDesc *result);
OSErr AECoercePtr(DescType typeCode, const void *dataPtr, Size dataSize, DescType toType, AEDesc *result);
/* isRecord chooses a keyed record over a positional list. factoringPtr and factoredSize may be
   NULL and 0 when no factored prefix is wanted. */
OSErr AECreateList(const void *factoringPtr, Size factoredSize, Boolean isRecord, AEDescList *resultList);
OSErr AECountItems(const AEDescList *theAEDescList, long *theCount);
OSErr AEPutPtr(AEDescList *theAEDescList, long index, DescType typeCode, const void *dataPtr, Size dataSize);
OSErr AEPutDesc(AEDescList *theAEDescList, long index, const AEDesc *theAEDesc);
/* On a record, theAEKeyword receives the key of the item found. typeCode and actualSize report the
   stored type and the full size, which can exceed maximumSize if the buffer was too small. */
OSErr AEGetNthPtr(const AEDescList *theAEDescList, long index, DescType desiredType, AEKeyword *theAEKeyword,
                  DescType *typeCode, void *dataPtr, Size maximumSize, Size *actualSize);
OSErr AEGetNthDesc(const AEDescList *theAEDescList, long index, DescType desiredType, AEKeyword *theAEKeyword,
                   AEDesc *result);
OSErr AEDeleteItem(AEDescList *theAEDescList, long index);
/* The Param calls read and write an event's keyed parameters. The Attribute calls below use their
   own keys, such as keyEventClassAttr. */
OSErr AEPutParamPtr(AppleEvent *theAppleEvent, AEKeyword theAEKeyword, DescType typeCode, const void *dataPtr,
                    Size dataSize);
OSErr AEPutParamDesc(AppleEvent *theAppleEvent, AEKeyword theAEKeyword, const AEDesc *theAEDesc);
OSErr AEGetParamPtr(const AppleEvent *theAppleEvent, AEKeyword theAEKeyword, DescType desiredType,
                    DescType *actualType, void *dataPtr, Size maximumSize, Size *actualSize);
OSErr AEGetParamDesc(const AppleEvent *theAppleEvent, AEKeyword theAEKeyword, DescType desiredType,
                     AEDesc *result);
/* This reports a parameter's type and byte size without copying the data, so a buffer can be sized
   for AEGetParamPtr. */
OSErr AESizeOfParam(const AppleEvent *theAppleEvent, AEKeyword theAEKeyword, DescType *typeCode, Size *dataSize);
OSErr AEDeleteParam(AppleEvent *theAppleEvent, AEKeyword theAEKeyword);
OSErr AEGetAttributePtr(const AppleEvent *theAppleEvent, AEKeyword theAEKeyword, DescType desiredType,
                        DescType *typeCode, void *dataPtr, Size maximumSize, Size *actualSize);
OSErr AEGetAttributeDesc(const AppleEvent *theAppleEvent, AEKeyword theAEKeyword, DescType desiredType,
                         AEDesc *result);
OSErr AEPutAttributePtr(AppleEvent *theAppleEvent, AEKeyword theAEKeyword, DescType typeCode, const void *dataPtr,
                        Size dataSize);
OSErr AEPutAttributeDesc(AppleEvent *theAppleEvent, AEKeyword theAEKeyword, const AEDesc *theAEDesc);
/* This builds an event of the given class and ID, addressed to target. kAutoGenerateReturnID and
   kAnyTransactionID are the usual ID arguments, and the result must be disposed. */
OSErr AECreateAppleEvent(AEEventClass theAEEventClass, AEEventID theAEEventID, const AEAddressDesc *target,
                         AEReturnID returnID, AETransactionID transactionID, AppleEvent *result);
CF_EXTERN_C_END

/* A record's keyword-descriptor pairs are read and written as an event's parameters are. */
#define AEPutKeyPtr(theAERecord, theAEKeyword, typeCode, dataPtr, dataSize)                                          \
    AEPutParamPtr((theAERecord), (theAEKeyword), (typeCode), (dataPtr), (dataSize))
#define AEPutKeyDesc(theAERecord, theAEKeyword, theAEDesc) AEPutParamDesc((theAERecord), (theAEKeyword), (theAEDesc))
#define AEGetKeyPtr(theAERecord, theAEKeyword, desiredType, typeCode, dataPtr, maxSize, actualSize)                  \
    AEGetParamPtr((theAERecord), (theAEKeyword), (desiredType), (typeCode), (dataPtr), (maxSize), (actualSize))
#define AEGetKeyDesc(theAERecord, theAEKeyword, desiredType, result)                                                 \
    AEGetParamDesc((theAERecord), (theAEKeyword), (desiredType), (result))
#define AESizeOfKeyDesc(theAERecord, theAEKeyword, typeCode, dataSize)                                               \
    AESizeOfParam((theAERecord), (theAEKeyword), (typeCode), (dataSize))
#define AEDeleteKeyDesc(theAERecord, theAEKeyword) AEDeleteParam((theAERecord), (theAEKeyword))

#endif /* __AEDATAMODEL__ */
