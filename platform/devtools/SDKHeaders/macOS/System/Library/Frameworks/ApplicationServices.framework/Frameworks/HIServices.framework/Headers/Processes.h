/* Processes.h: the Process Manager's serial numbers of running applications, deprecated for NSRunningApplication. */
#ifndef __PROCESSES__
#define __PROCESSES__

#include <CoreFoundation/CoreFoundation.h>
#include <CoreServices/CoreServices.h>
#include <MacTypes.h>
#include <sys/types.h>

/* These values go in the low word of a ProcessSerialNumber whose high word is zero. For example,
   {0, kCurrentProcess} names the calling process without looking up its real number. */
enum {
    kNoProcess = 0,
    kSystemProcess = 1,
    kCurrentProcess = 2
};

/* Bits ORed into the inOptions argument of SetFrontProcessWithOptions. */
enum {
    kSetFrontProcessFrontWindowOnly = (1 << 0),
    kSetFrontProcessCausedByUser = (1 << 1)
};

typedef UInt32 ProcessApplicationTransformState;
/* TransformProcessType takes one of these states at a time, although each has a bit of its own. */
enum {
    kProcessTransformToForegroundApplication = 1,
    kProcessTransformToBackgroundApplication = 2,
    kProcessTransformToUIElementApplication = 4
};

/* The information ProcessInformationCopyDictionary returns: all of it. */
#define kProcessDictionaryIncludeAllInformationMask (long)0xFFFFFFFF

/* Bits ORed into launchControlFlags of LaunchParamBlockRec. */
typedef UInt32 LaunchFlags;
enum {
    launchContinue = 0x4000,
    launchNoFileFlags = 0x0800,
    launchUseMinimum = 0x0400,
    launchDontSwitch = 0x0200,
    launchAllow24Bit = 0x0100,
    launchInhibitDaemon = 0x0080
};

/* The event an application was launched with, passed on to it. */
struct AppParameters {
    struct {
        UInt16 what;
        UInt32 message;
        UInt32 when;
        Point where;
        UInt16 modifiers;
    } theMsgEvent;
    UInt32 eventRefCon;
    UInt32 messageLength;
};
typedef struct AppParameters AppParameters;
typedef AppParameters *AppParametersPtr;

/* What LaunchApplication launches and how, and the serial number it gives back. */
struct LaunchParamBlockRec {
    UInt32 reserved1;
    UInt16 reserved2;
    UInt16 launchBlockID;
    UInt32 launchEPBLength;
    UInt16 launchFileFlags;
    LaunchFlags launchControlFlags;
    FSRefPtr launchAppRef;
    /* LaunchApplication fills this in with the serial number of the process it started. */
    ProcessSerialNumber launchProcessSN;
    UInt32 launchPreferredSize;
    UInt32 launchMinimumSize;
    UInt32 launchAvailableSize;
    AppParametersPtr launchAppParameters;
};
typedef struct LaunchParamBlockRec LaunchParamBlockRec;
typedef LaunchParamBlockRec *LaunchPBPtr;

enum {
    /* A LaunchParamBlockRec passed to LaunchApplication carries extendedBlock in launchBlockID and
       extendedBlockLen in launchEPBLength. The 12 subtracted bytes are reserved1 (4), reserved2
       (2), launchBlockID (2) and launchEPBLength (4), so the length counts only the bytes after
       launchEPBLength. */
    extendedBlock = 0x4C43,
    extendedBlockLen = sizeof(LaunchParamBlockRec) - 12
};

/* What GetProcessInformation tells of a process: its name, type and creator, mode, launcher and application. */
struct ProcessInfoRec {
    /* The caller sets this to sizeof(ProcessInfoRec) before calling GetProcessInformation. It also
       points processName and processAppRef at its own storage, or sets them to NULL. */
    UInt32 processInfoLength;
    StringPtr processName;
    ProcessSerialNumber processNumber;
    UInt32 processType;
    OSType processSignature;
    /* Holds the mode bits below. Each one is a single bit, so test it with a bitwise AND. */
    UInt32 processMode;
    Ptr processLocation;
    UInt32 processSize;
    UInt32 processFreeMem;
    ProcessSerialNumber processLauncher;
    UInt32 processLaunchDate;
    UInt32 processActiveTime;
    FSRefPtr processAppRef;
};
typedef struct ProcessInfoRec ProcessInfoRec;
typedef ProcessInfoRec *ProcessInfoRecPtr;

enum {
    modeReserved = 0x01000000,
    modeControlPanel = 0x00080000,
    modeLaunchDontSwitch = 0x00040000,
    modeDeskAccessory = 0x00020000,
    modeMultiLaunch = 0x00010000,
    modeNeedSuspendResume = 0x00004000,
    modeCanBackground = 0x00001000,
    modeDoesActivateOnFGSwitch = 0x00000800,
    modeOnlyBackground = 0x00000400,
    modeGetFrontClicks = 0x00000200,
    modeGetAppDiedMsg = 0x00000100,
    mode32BitCompatible = 0x00000080,
    modeHighLevelEventAware = 0x00000040,
    modeLocalAndRemoteHLEvents = 0x00000020,
    modeStationeryAware = 0x00000010,
    modeUseTextEditServices = 0x00000008,
    modeDisplayManagerAware = 0x00000004
};

/* Every call below carries this mark except TransformProcessType. */
#define PROCESSES_DEPRECATED API_DEPRECATED("Use NSRunningApplication instead", macos(10.0, 10.9))

CF_EXTERN_C_BEGIN
OSStatus GetProcessForPID(pid_t pid, ProcessSerialNumber *psn) PROCESSES_DEPRECATED;
OSStatus GetProcessPID(const ProcessSerialNumber *psn, pid_t *pid) PROCESSES_DEPRECATED;
OSErr GetCurrentProcess(ProcessSerialNumber *PSN) PROCESSES_DEPRECATED;
OSErr GetFrontProcess(ProcessSerialNumber *PSN) PROCESSES_DEPRECATED;
/* Enumeration starts from {0, kNoProcess}. Each call replaces *PSN with the next process, and a
   non-zero error ends the walk. */
OSErr GetNextProcess(ProcessSerialNumber *PSN) PROCESSES_DEPRECATED;
OSErr GetProcessInformation(const ProcessSerialNumber *PSN, ProcessInfoRec *info) PROCESSES_DEPRECATED;
OSErr LaunchApplication(LaunchPBPtr LaunchParams) PROCESSES_DEPRECATED;
OSErr SetFrontProcess(const ProcessSerialNumber *PSN) PROCESSES_DEPRECATED;
OSStatus SetFrontProcessWithOptions(const ProcessSerialNumber *inProcess, OptionBits inOptions)
    PROCESSES_DEPRECATED;
/* {0, kCurrentProcess} and the real number of the same process differ field by field, so compare
   serial numbers with this call, not member by member. */
OSErr SameProcess(const ProcessSerialNumber *PSN1, const ProcessSerialNumber *PSN2, Boolean *result)
    PROCESSES_DEPRECATED;
OSStatus CopyProcessName(const ProcessSerialNumber *psn, CFStringRef *name) PROCESSES_DEPRECATED;
/* A Copy call: the caller releases the returned dictionary. */
CFDictionaryRef ProcessInformationCopyDictionary(const ProcessSerialNumber *PSN, UInt32 infoToReturn)
    PROCESSES_DEPRECATED;
OSStatus TransformProcessType(const ProcessSerialNumber *psn, ProcessApplicationTransformState transformState);
OSErr KillProcess(const ProcessSerialNumber *inProcess) PROCESSES_DEPRECATED;
OSErr WakeUpProcess(const ProcessSerialNumber *PSN) PROCESSES_DEPRECATED;
void ExitToShell(void) PROCESSES_DEPRECATED;
OSErr ShowHideProcess(const ProcessSerialNumber *psn, Boolean visible) PROCESSES_DEPRECATED;
Boolean IsProcessVisible(const ProcessSerialNumber *psn) PROCESSES_DEPRECATED;
CF_EXTERN_C_END

#endif /* __PROCESSES__ */
