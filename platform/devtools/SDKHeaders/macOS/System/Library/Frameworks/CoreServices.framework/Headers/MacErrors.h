/*
 * MacErrors.h: the result codes of the Carbon managers: files and volumes, resources, memory, processes, aliases
 * and the system at large. (noErr and the most general codes come with MacTypes.h.)
 */
#ifndef __MACERRORS__
#define __MACERRORS__

#include <MacTypes.h>

/* Values here are not one run: -1 to -3, -33 to -61, -120 to -124, -1300 to -1311, -1327 and -1400
   to -1429. Classify a code by naming it, not by one range test. */
enum {
    qErr = -1,
    vTypErr = -2,
    corErr = -3,
    dirFulErr = -33,
    dskFulErr = -34,
    nsvErr = -35,
    ioErr = -36,
    bdNamErr = -37,
    fnOpnErr = -38,
    eofErr = -39,
    posErr = -40,
    mFulErr = -41,
    tmfoErr = -42,
    wPrErr = -44,
    fLckdErr = -45,
    vLckdErr = -46,
    fBsyErr = -47,
    dupFNErr = -48,
    opWrErr = -49,
    rfNumErr = -51,
    gfpErr = -52,
    volOffLinErr = -53,
    permErr = -54,
    volOnLinErr = -55,
    nsDrvErr = -56,
    noMacDskErr = -57,
    extFSErr = -58,
    fsRnErr = -59,
    badMDBErr = -60,
    wrPermErr = -61,
    dirNFErr = -120,
    tmwdoErr = -121,
    badMovErr = -122,
    wrgVolTypErr = -123,
    volGoneErr = -124,
    fidNotFound = -1300,
    fidExists = -1301,
    notAFileErr = -1302,
    diffVolErr = -1303,
    catChangedErr = -1304,
    desktopDamagedErr = -1305,
    sameFileErr = -1306,
    badFidErr = -1307,
    notARemountErr = -1308,
    fileBoundsErr = -1309,
    fsDataTooBigErr = -1310,
    volVMBusyErr = -1311,
    badFCBErr = -1327,
    errFSUnknownCall = -1400,
    errFSBadFSRef = -1401,
    errFSBadForkName = -1402,
    errFSBadBuffer = -1403,
    errFSBadForkRef = -1404,
    errFSBadInfoBitmap = -1405,
    errFSMissingCatInfo = -1406,
    errFSNotAFolder = -1407,
    errFSForkNotFound = -1409,
    errFSNameTooLong = -1410,
    errFSMissingName = -1411,
    errFSBadPosMode = -1412,
    errFSBadAllocFlags = -1413,
    errFSNoMoreItems = -1417,
    errFSBadItemCount = -1418,
    errFSBadSearchParams = -1419,
    errFSRefsDifferent = -1420,
    errFSForkExists = -1421,
    errFSBadIteratorFlags = -1422,
    errFSIteratorNotFound = -1423,
    errFSIteratorNotSupported = -1424,
    errFSQuotaExceeded = -1425,
    errFSOperationNotSupported = -1426,
    errFSAttributeNotFound = -1427,
    errFSPropertyNotValid = -1428,
    errFSNotEnoughSpaceForOperation = -1429
};

/* Not in numeric order: afpItemNotFound (-5012) comes after afpObjectTypeErr (-5025). */
enum {
    cfragNoSymbolErr = -2812,
    afpAccessDenied = -5000,
    afpObjectNotFound = -5018,
    afpObjectTypeErr = -5025,
    afpItemNotFound = -5012
};

enum {
    /* resErr (-100) sits last, although its value lies outside the -188 to -199 span of the rest. */
    resourceInMemory = -188,
    writingPastEnd = -189,
    inputOutOfBounds = -190,
    resNotFound = -192,
    resFNotFound = -193,
    addResFailed = -194,
    addRefFailed = -195,
    rmvResFailed = -196,
    rmvRefFailed = -197,
    resAttrErr = -198,
    mapReadErr = -199,
    resErr = -100
};

enum {
    /* memROZWarn and memROZError share -99, so a switch can list only one of them as a case label;
       two equal case values do not compile. */
    memROZWarn = -99,
    memROZError = -99,
    memAdrErr = -110,
    memAZErr = -113,
    memPCErr = -114,
    memBCErr = -115,
    memSCErr = -116,
    memLockedErr = -117
};

enum {
    /* The codes run -601 to -610 here and -620 to -625 in the next block, each block without
       holes, so a range check over one block does hold. */
    memFragErr = -601,
    appModeErr = -602,
    protocolErr = -603,
    hardwareConfigErr = -604,
    appMemFullErr = -605,
    appIsDaemon = -606,
    bufferIsSmall = -607,
    noOutstandingHLE = -608,
    connectionInvalid = -609,
    noUserInteractionAllowed = -610
};

enum {
    notEnoughMemoryErr = -620,
    notHeldErr = -621,
    cannotMakeContiguousErr = -622,
    notLockedErr = -623,
    interruptsMaskedErr = -624,
    cannotDeferErr = -625
};

enum {
    kMPIterationEndErr = -29275,
    kMPPrivilegedErr = -29276,
    kMPProcessCreatedErr = -29288,
    kMPProcessTerminatedErr = -29289,
    kMPTaskCreatedErr = -29290,
    kMPTaskBlockedErr = -29291,
    kMPTaskStoppedErr = -29292,
    kMPBlueBlockingErr = -29293,
    kMPDeletedErr = -29295,
    kMPTimeoutErr = -29296,
    kMPTaskAbortedErr = -29297,
    kMPInsufficientResourcesErr = -29298,
    kMPInvalidIDErr = -29299
};

enum {
    /* Several values reappear under other names: errOSACantAccess equals errAENoSuchObject
       (-1728), and errOSAParameterMismatch equals errAEWrongNumberArgs (-1721). */
    errOSACantCoerce = -1700,
    errOSACantAccess = -1728,
    errOSAGeneralError = -2700,
    errOSADivideByZero = -2701,
    errOSANumericOverflow = -2702,
    errOSACantLaunch = -2703,
    errOSAAppNotHighLevelEventAware = -2704,
    errOSACorruptTerminology = -2705,
    errOSAStackOverflow = -2706,
    errOSAInternalTableOverflow = -2707,
    errOSADataBlockTooLarge = -2708,
    errOSACantGetTerminology = -2709,
    errOSACantCreate = -2710,
    errOSASyntaxError = -2740,
    errOSASyntaxTypeError = -2741,
    errOSATokenTooLong = -2742,
    errOSAMissingParameter = -1701,
    errOSAParameterMismatch = -1721,
    errOSADuplicateParameter = -2750,
    errOSADuplicateProperty = -2751,
    errOSADuplicateHandler = -2752,
    errOSAUndefinedVariable = -2753,
    errOSAInconsistentDeclarations = -2754,
    errOSAControlFlowError = -2755
};

/* The errors of scripts, as the scripting components report them. */
enum {
    /* From OSASyntaxError on, each name equals the errOSA name with the same suffix above; for
       example, both syntax-error names are -2740. The spellings are interchangeable in comparisons
       but cannot both be case labels in one switch. */
    errOSATypeError = -1703,
    errOSACantAssign = -10006,
    OSAMessageNotUnderstood = -1708,
    OSAUndefinedHandler = -1717,
    OSAIllegalAccess = -1723,
    OSAIllegalIndex = -1719,
    OSAIllegalRange = -1720,
    OSAIllegalAssign = -10003,
    OSASyntaxError = -2740,
    OSASyntaxTypeError = -2741,
    OSATokenTooLong = -2742,
    OSAMissingParameter = -1701,
    OSAParameterMismatch = -1721,
    OSADuplicateParameter = -2750,
    OSADuplicateProperty = -2751,
    OSADuplicateHandler = -2752,
    OSAUndefinedVariable = -2753,
    OSAInconsistentDeclarations = -2754,
    OSAControlFlowError = -2755
};

enum {
    kLocalesBufferTooSmallErr = -30001,
    kUCOutputBufferTooSmall = -25340,
    kUCTextBreakLocatorMissingType = -25341
};

enum {
    /* errAEImpossibleRange, errAEWrongNumberArgs, errAEAccessorNotFound, errAENotModifiable and
       errAEWriteDenied reuse -1720, -1721, -1723, -10003 and -10006 from the OSA blocks. */
    errAEImpossibleRange = -1720,
    errAEWrongNumberArgs = -1721,
    errAEAccessorNotFound = -1723,
    errAENoSuchLogical = -1725,
    errAEBadTestKey = -1726,
    errAENotAnObjSpec = -1727,
    errAENoSuchObject = -1728,
    errAENegativeCount = -1729,
    errAEEmptyListContainer = -1730,
    errAEUnknownObjectType = -1731,
    errAERecordingIsAlreadyOn = -1732,
    errAEReceiveTerminate = -1733,
    errAEReceiveEscapeCurrent = -1734,
    errAEEventFailed = -1735,
    errAETargetAddressNotPermitted = -1742,
    errAENotASingleObject = -10014,
    errAECantHandleClass = -10010,
    errAECantSupplyType = -10009,
    errAECantUndo = -10015,
    errAEInTransaction = -10011,
    errAELocalOnly = -10016,
    errAENoSuchTransaction = -10012,
    errAENoUserSelection = -10013,
    errAENotModifiable = -10003,
    errAEPrivilegeError = -10004,
    errAEReadDenied = -10000,
    errAEWriteDenied = -10006,
    errAEIndexTooLarge = -10007,
    errAEBadKeyForm = -10002,
    errAEStreamBadNesting = -1739,
    errAEStreamAlreadyConverted = -1740
};

/* C++ exceptions turned into result codes at an API's boundary. */
enum {
    /* Each name after errCppGeneral carries the name of a standard C++ exception class, pairing
       std::bad_alloc with -32001 and std::out_of_range with -32009. */
    errCppGeneral = -32000,
    errCppbad_alloc = -32001,
    errCppbad_cast = -32002,
    errCppbad_exception = -32003,
    errCppbad_typeid = -32004,
    errCpplogic_error = -32005,
    errCppdomain_error = -32006,
    errCppinvalid_argument = -32007,
    errCpplength_error = -32008,
    errCppout_of_range = -32009,
    errCppruntime_error = -32010,
    errCppoverflow_error = -32011,
    errCpprange_error = -32012,
    errCppunderflow_error = -32013,
    errCppios_base_failure = -32014,
    errCppLastSystemDefinedError = -32020,
    errCppLastUserDefinedError = -32049
};

/* A Core Foundation call that failed without saying why. */
enum {
    coreFoundationUnknownErr = -4960
};

/* The POSIX errors (errno values) as Carbon errors: kPOSIXErrorBase plus the errno value. */
enum {
    /* For example, errno ENOENT (2 on this platform) becomes 100000 + 2 = 100002, and subtracting
       kPOSIXErrorBase recovers it. These values are positive, unlike every other code in this
       file, so a test that treats only negative results as failures passes them as success. */
    kPOSIXErrorBase = 100000,
    /* They exceed 32767, so they need a 32-bit result type; kept in a 16-bit one, 100002 wraps to
       100002 - 131072 = -31070. */
    kPOSIXErrorEPERM = 100001,
    kPOSIXErrorENOENT = 100002,
    kPOSIXErrorESRCH = 100003,
    kPOSIXErrorEINTR = 100004,
    kPOSIXErrorEIO = 100005,
    kPOSIXErrorENXIO = 100006,
    kPOSIXErrorE2BIG = 100007,
    kPOSIXErrorENOEXEC = 100008,
    kPOSIXErrorEBADF = 100009,
    kPOSIXErrorECHILD = 100010,
    kPOSIXErrorEDEADLK = 100011,
    kPOSIXErrorENOMEM = 100012,
    kPOSIXErrorEACCES = 100013,
    kPOSIXErrorEFAULT = 100014,
    kPOSIXErrorENOTBLK = 100015,
    kPOSIXErrorEBUSY = 100016,
    kPOSIXErrorEEXIST = 100017,
    kPOSIXErrorEXDEV = 100018,
    kPOSIXErrorENODEV = 100019,
    kPOSIXErrorENOTDIR = 100020,
    kPOSIXErrorEISDIR = 100021,
    kPOSIXErrorEINVAL = 100022,
    kPOSIXErrorENFILE = 100023,
    kPOSIXErrorEMFILE = 100024,
    kPOSIXErrorENOTTY = 100025,
    kPOSIXErrorETXTBSY = 100026,
    kPOSIXErrorEFBIG = 100027,
    kPOSIXErrorENOSPC = 100028,
    kPOSIXErrorESPIPE = 100029,
    kPOSIXErrorEROFS = 100030,
    kPOSIXErrorEMLINK = 100031,
    kPOSIXErrorEPIPE = 100032,
    kPOSIXErrorEDOM = 100033,
    kPOSIXErrorERANGE = 100034,
    kPOSIXErrorEAGAIN = 100035,
    kPOSIXErrorEINPROGRESS = 100036,
    kPOSIXErrorEALREADY = 100037,
    kPOSIXErrorENOTSOCK = 100038,
    kPOSIXErrorEDESTADDRREQ = 100039,
    kPOSIXErrorEMSGSIZE = 100040,
    kPOSIXErrorEPROTOTYPE = 100041,
    kPOSIXErrorENOPROTOOPT = 100042,
    kPOSIXErrorEPROTONOSUPPORT = 100043,
    kPOSIXErrorESOCKTNOSUPPORT = 100044,
    kPOSIXErrorENOTSUP = 100045,
    kPOSIXErrorEPFNOSUPPORT = 100046,
    kPOSIXErrorEAFNOSUPPORT = 100047,
    kPOSIXErrorEADDRINUSE = 100048,
    kPOSIXErrorEADDRNOTAVAIL = 100049,
    kPOSIXErrorENETDOWN = 100050,
    kPOSIXErrorENETUNREACH = 100051,
    kPOSIXErrorENETRESET = 100052,
    kPOSIXErrorECONNABORTED = 100053,
    kPOSIXErrorECONNRESET = 100054,
    kPOSIXErrorENOBUFS = 100055,
    kPOSIXErrorEISCONN = 100056,
    kPOSIXErrorENOTCONN = 100057,
    kPOSIXErrorESHUTDOWN = 100058,
    kPOSIXErrorETOOMANYREFS = 100059,
    kPOSIXErrorETIMEDOUT = 100060,
    kPOSIXErrorECONNREFUSED = 100061,
    kPOSIXErrorELOOP = 100062,
    kPOSIXErrorENAMETOOLONG = 100063,
    kPOSIXErrorEHOSTDOWN = 100064,
    kPOSIXErrorEHOSTUNREACH = 100065,
    /* The trailing comma after the last enumerator is valid in C99 and in C++11 and later. */
    kPOSIXErrorENOTEMPTY = 100066,
};

#endif /* __MACERRORS__ */
