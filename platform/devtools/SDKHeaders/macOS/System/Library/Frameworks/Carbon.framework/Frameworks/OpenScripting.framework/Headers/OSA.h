/* OSA.h: scripting components of the Open Scripting Architecture: loading, compiling, storing and running scripts
   by their identifiers, their contexts, handlers and properties, the errors they report, and the procedures a
   client puts in place of a component's own for sending Apple events and for staying responsive. */
#ifndef __OSA__
#define __OSA__

#include <CoreServices/CoreServices.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Every OSA call below returns this type: 0 (noErr) on success, otherwise one of the negative
   errOSA codes further down or an Apple Event Manager or Component Manager error passed through. */
typedef ComponentResult OSAError;
/* A handle the scripting component issues for a compiled script, a script value or a context, and
   it is valid only with the component instance that issued it; kOSANullScript (0) is never a live
   handle. */
typedef UInt32 OSAID;

/* Four-character codes: the component type and generic subtype used to open a scripting component,
   the file type and suite, the selectors OSAGetScriptInfo and OSASetScriptInfo take, and the
   dialect record with its keys. */
enum {
    /* Every scripting component registers under this type, and its subtype picks the language;
       opening the generic subtype gives the component that hands work to the others. */
    kOSAComponentType = 'osa ',
    kOSAGenericScriptingComponentSubtype = 'scpt',
    kOSAFileType = 'osas',
    kOSASuite = 'ascr',
    kOSARecordedText = 'recd',
    /* This and the three selectors after it are read through OSAGetScriptInfo with a script's
       OSAID, and the answer comes back in the long result. */
    kOSAScriptIsModified = 'modi',
    kOSAScriptIsTypeCompiledScript = 'cscr',
    kOSAScriptIsTypeScriptValue = 'valu',
    kOSAScriptIsTypeScriptContext = 'cntx',
    /* Passed as a desiredType, it lets the component pick the descriptor type itself instead of
       converting to one the caller names. */
    kOSAScriptBestType = 'best',
    kOSACanGetSource = 'gsrc',
    /* A dialect is described by a record of this type whose fields sit under the four keyDialect
       keys that follow. */
    typeOSADialectInfo = 'difo',
    keyOSADialectName = 'dnam',
    keyOSADialectCode = 'dcod',
    keyOSADialectLangCode = 'dlcd',
    keyOSADialectScriptCode = 'dscd',
    /* Both aliases share the generic subtype's code, so stored scripts are tagged with the same
       code the generic component is opened with. */
    kOSAScriptResourceType = kOSAGenericScriptingComponentSubtype,
    typeOSAGenericStorage = kOSAScriptResourceType,
};

/* As a script or context argument, 0 means none: for example, an execute call given kOSANullScript
   as its context runs without a context the caller made. */
enum { kOSANullScript = 0 };

/* Bit flags for the SInt32 modeFlags argument, combined with bitwise OR; 0 under either name asks
   for default behaviour. */
enum {
    kOSANullMode = 0,
    kOSAModeNull = 0,
    /* A script compiled or stored with this bit keeps no source, so OSAGetSource on it cannot
       succeed (errOSASourceNotAvailable). */
    kOSAModePreventGetSource = 0x00000001,
    /* Asks OSACompile for a context instead of a plain compiled script, so the result can hold
       handlers and properties. */
    kOSAModeCompileIntoContext = 0x00000002,
    kOSAModeAugmentContext = 0x00000004,
    kOSAModeDisplayForHumans = 0x00000008,
    /* These four take their values from the Apple Event Manager's send modes, so the same bits
       pass unchanged to the sends a script makes. */
    kOSAModeNeverInteract = kAENeverInteract,
    kOSAModeCanInteract = kAECanInteract,
    kOSAModeAlwaysInteract = kAEAlwaysInteract,
    kOSAModeDontReconnect = kAEDontReconnect,
    kOSAModeCantSwitchLayer = 0x00000040,
    kOSAModeDoRecord = 0x00001000,
    /* Shares the value 0x00000001 with kOSAModePreventGetSource, so a flags word cannot tell the
       two apart; which is meant depends on the call that reads it. */
    kOSAModeDontDefine = 0x00000001,
    /* When a context is stored, its parent context is left out of the stored data. */
    kOSAModeDontStoreParent = 0x00010000,
    kOSAModeDispatchToDirectObject = 0x00020000,
    kOSAModeDontGetDataForArguments = 0x00040000,
    kOSAModeFullyQualifyDescriptors = 0x00080000,
};

/* What a component supports (OSAGetScriptInfo of kOSANullScript, or the component's flags). */
enum {
    /* Single bits, starting at 0x0002, to test with a bitwise AND: for example, flags of 0x0006
       mean compiling (0x0002) and getting source (0x0004) are supported and nothing else. */
    kOSASupportsCompiling = 0x0002,
    kOSASupportsGetSource = 0x0004,
    kOSASupportsAECoercion = 0x0008,
    kOSASupportsAESending = 0x0010,
    kOSASupportsRecording = 0x0020,
    kOSASupportsConvenience = 0x0040,
    kOSASupportsDialects = 0x0080,
    kOSASupportsEventHandling = 0x0100,
};

/* The parts of the last error (OSAScriptError). */
enum {
    /* Selectors for OSAScriptError; the first two reuse the Apple Event keys for error number and
       text, so the same codes work in an error reply. */
    kOSAErrorNumber = keyErrorNumber,
    kOSAErrorMessage = keyErrorString,
    kOSAErrorBriefMessage = 'errb',
    kOSAErrorApp = 'erap',
    kOSAErrorPartialResult = 'ptlr',
    kOSAErrorOffendingObject = 'erob',
    kOSAErrorExpectedType = 'errt',
    /* The selector and the descriptor type share one code: asking for this part returns a record
       of typeOSAErrorRange holding the two source offsets keyed below. */
    kOSAErrorRange = 'erng',
    typeOSAErrorRange = 'erng',
    keyOSASourceStart = 'srcs',
    keyOSASourceEnd = 'srce',
};

/* The errors of the components themselves. */
enum {
    /* The components' own error codes run from -1750 to -1763; -1755 and -1760 are not used here. */
    errOSASystemError = -1750,
    errOSAInvalidID = -1751,
    errOSABadStorageType = -1752,
    /* Reports that the script itself failed rather than the component; its number, message and
       source range are then read with OSAScriptError. */
    errOSAScriptError = -1753,
    errOSABadSelector = -1754,
    errOSASourceNotAvailable = -1756,
    errOSANoSuchDialect = -1757,
    errOSADataFormatObsolete = -1758,
    errOSADataFormatTooNew = -1759,
    /* These two take the Apple Event Manager's codes, so callers see one value whichever layer
       noticed the fault. */
    errOSACorruptData = errAECorruptData,
    errOSARecordingIsAlreadyOn = errAERecordingIsAlreadyOn,
    errOSAComponentMismatch = -1761,
    errOSACantOpenComponent = -1762,
    errOSACantStorePointers = -1763,
};

/* A client's replacement for creating Apple events; the component passes back the refCon given to
   OSASetCreateProc unchanged. */
typedef OSErr (*OSACreateAppleEventProcPtr)(AEEventClass theAEEventClass, AEEventID theAEEventID,
                                            const AEAddressDesc *target, short returnID, SInt32 transactionID,
                                            AppleEvent *result, SRefCon refCon);
/* A client's replacement for sending Apple events, taking the send arguments plus the refCon given
   to OSASetSendProc. */
typedef OSErr (*OSASendProcPtr)(const AppleEvent *theAppleEvent, AppleEvent *reply, AESendMode sendMode,
                                AESendPriority sendPriority, SInt32 timeOutInTicks, AEIdleUPP idleProc,
                                AEFilterUPP filterProc, SRefCon refCon);
/* Called by the component while a script runs, so the client can stay responsive; it receives the
   refCon given to OSASetActiveProc. */
typedef OSErr (*OSAActiveProcPtr)(SRefCon refCon);
/* Each UPP type is the plain function-pointer type, so a ProcPtr can be passed wherever these UPPs
   are expected. */
typedef OSACreateAppleEventProcPtr OSACreateAppleEventUPP;
typedef OSASendProcPtr OSASendUPP;
typedef OSAActiveProcPtr OSAActiveUPP;

/* Each New...UPP is paired with the matching Dispose...UPP, to be called once the component no
   longer holds the procedure. */
extern OSACreateAppleEventUPP NewOSACreateAppleEventUPP(OSACreateAppleEventProcPtr userRoutine);
extern OSASendUPP NewOSASendUPP(OSASendProcPtr userRoutine);
extern OSAActiveUPP NewOSAActiveUPP(OSAActiveProcPtr userRoutine);
extern void DisposeOSACreateAppleEventUPP(OSACreateAppleEventUPP userUPP);
extern void DisposeOSASendUPP(OSASendUPP userUPP);
extern void DisposeOSAActiveUPP(OSAActiveUPP userUPP);
/* Calls userUPP with the other arguments and returns its result. */
extern OSErr InvokeOSASendUPP(const AppleEvent *theAppleEvent, AppleEvent *reply, AESendMode sendMode,
                              AESendPriority sendPriority, SInt32 timeOutInTicks, AEIdleUPP idleProc,
                              AEFilterUPP filterProc, SRefCon refCon, OSASendUPP userUPP);
extern OSErr InvokeOSAActiveUPP(SRefCon refCon, OSAActiveUPP userUPP);

/* Scripts: loading and storing, running, showing values, and the errors they leave. */
extern OSAError OSALoad(ComponentInstance scriptingComponent, const AEDesc *scriptData, SInt32 modeFlags,
                        OSAID *resultingScriptID);
/* Serialises a script, value or context into a descriptor the caller then owns; asking for
   typeOSAGenericStorage tags the data so the generic component can later pick the language that
   loads it. */
extern OSAError OSAStore(ComponentInstance scriptingComponent, OSAID scriptID, DescType desiredType, SInt32 modeFlags,
                         AEDesc *resultingScriptData);
/* Loads from a file URL rather than a descriptor and returns a new OSAID in resultingScriptID. */
extern OSAError OSALoadFile(ComponentInstance scriptingComponent, CFURLRef scriptFileURL, Boolean *storable,
                            SInt32 modeFlags, OSAID *resultingScriptID);
extern OSAError OSAStoreFile(ComponentInstance scriptingComponent, OSAID scriptID, DescType desiredType,
                             SInt32 modeFlags, CFURLRef scriptFileURL);
/* Runs a compiled script in a context (kOSANullScript for none) and returns a new value ID, which
   the caller later releases with OSADispose. */
extern OSAError OSAExecute(ComponentInstance scriptingComponent, OSAID compiledScriptID, OSAID contextID,
                           SInt32 modeFlags, OSAID *resultingScriptValueID);
/* Turns a script value into text of desiredType; kOSAModeDisplayForHumans changes how the text is
   formed. */
extern OSAError OSADisplay(ComponentInstance scriptingComponent, OSAID scriptValueID, DescType desiredType,
                           SInt32 modeFlags, AEDesc *resultingText);
/* Reads one part of the last error, chosen by a kOSAError selector, typically after a call
   returned errOSAScriptError. */
extern OSAError OSAScriptError(ComponentInstance scriptingComponent, OSType selector, DescType desiredType,
                               AEDesc *resultingErrorDescription);
/* Releases an OSAID; afterwards the ID is no longer valid for this component. */
extern OSAError OSADispose(ComponentInstance scriptingComponent, OSAID scriptID);
extern OSAError OSASetScriptInfo(ComponentInstance scriptingComponent, OSAID scriptID, OSType selector, long value);
/* With kOSANullScript as scriptID, the answer describes the component itself, for example its
   kOSASupports bits. */
extern OSAError OSAGetScriptInfo(ComponentInstance scriptingComponent, OSAID scriptID, OSType selector, long *result);
/* Installs the procedure called while scripts run, together with the refCon it is passed back;
   OSAGetActiveProc returns the pair currently in force. */
extern OSAError OSASetActiveProc(ComponentInstance scriptingComponent, OSAActiveUPP activeProc, SRefCon refCon);
extern OSAError OSAGetActiveProc(ComponentInstance scriptingComponent, OSAActiveUPP *activeProc, SRefCon *refCon);
extern OSAError OSAScriptingComponentName(ComponentInstance scriptingComponent,
                                          AEDesc *resultingScriptingComponentName);

/* Compiling, source, and coercion to and from descriptors. */
extern OSAError OSACompile(ComponentInstance scriptingComponent, const AEDesc *sourceData, SInt32 modeFlags,
                           OSAID *previousAndResultingScriptID);
/* Makes toID refer to a copy of what fromID refers to, so the two can be changed or disposed
   separately. */
extern OSAError OSACopyID(ComponentInstance scriptingComponent, OSAID fromID, OSAID *toID);
/* Gives back a script's source as desiredType; fails for scripts compiled with
   kOSAModePreventGetSource. */
extern OSAError OSAGetSource(ComponentInstance scriptingComponent, OSAID scriptID, DescType desiredType,
                             AEDesc *resultingSourceData);
/* Converts between ordinary Apple Event descriptors and script values, in both directions across
   this call and the next. */
extern OSAError OSACoerceFromDesc(ComponentInstance scriptingComponent, const AEDesc *scriptData, SInt32 modeFlags,
                                  OSAID *resultingScriptID);
extern OSAError OSACoerceToDesc(ComponentInstance scriptingComponent, OSAID scriptID, DescType desiredType,
                                SInt32 modeFlags, AEDesc *result);

/* Sending Apple events, recording, and the convenience calls. */
extern OSAError OSASetSendProc(ComponentInstance scriptingComponent, OSASendUPP sendProc, SRefCon refCon);
/* Returns the send procedure and refCon currently installed by OSASetSendProc. */
extern OSAError OSAGetSendProc(ComponentInstance scriptingComponent, OSASendUPP *sendProc, SRefCon *refCon);
/* Installs the procedure the component calls in place of creating Apple events itself, with the
   refCon passed back to it. */
extern OSAError OSASetCreateProc(ComponentInstance scriptingComponent, OSACreateAppleEventUPP createProc,
                                 SRefCon refCon);
extern OSAError OSAGetCreateProc(ComponentInstance scriptingComponent, OSACreateAppleEventUPP *createProc,
                                 SRefCon *refCon);
/* Sets the target used for events a script sends without naming one. */
extern OSAError OSASetDefaultTarget(ComponentInstance scriptingComponent, const AEAddressDesc *target);
/* In/out: the ID names the compiled script that recorded events go into; starting while already
   recording gives errOSARecordingIsAlreadyOn. */
extern OSAError OSAStartRecording(ComponentInstance scriptingComponent, OSAID *compiledScriptToModifyID);
extern OSAError OSAStopRecording(ComponentInstance scriptingComponent, OSAID compiledScriptID);
/* Loads and executes in one call, returning only the value ID for the caller to dispose. */
extern OSAError OSALoadExecute(ComponentInstance scriptingComponent, const AEDesc *scriptData, OSAID contextID,
                               SInt32 modeFlags, OSAID *resultingScriptValueID);
/* Compiles and executes in one call; only the returned value ID needs disposing. */
extern OSAError OSACompileExecute(ComponentInstance scriptingComponent, const AEDesc *sourceData, OSAID contextID,
                                  SInt32 modeFlags, OSAID *resultingScriptValueID);
/* Compiles, executes and displays in one call, so the result arrives as text and no OSAID is left
   for the caller to dispose. */
extern OSAError OSADoScript(ComponentInstance scriptingComponent, const AEDesc *sourceData, OSAID contextID,
                            DescType desiredType, SInt32 modeFlags, AEDesc *resultingText);

/* Contexts, their handlers and properties, and the events a script handles. */
extern OSAError OSAMakeContext(ComponentInstance scriptingComponent, const AEDesc *contextName, OSAID parentContext,
                               OSAID *resultingContextID);
/* Installs the handler the component uses to continue dispatching an Apple event, with the refCon
   passed back to it. */
extern OSAError OSASetResumeDispatchProc(ComponentInstance scriptingComponent, AEEventHandlerUPP resumeDispatchProc,
                                         SRefCon refCon);
extern OSAError OSAGetResumeDispatchProc(ComponentInstance scriptingComponent,
                                         AEEventHandlerUPP *resumeDispatchProc, SRefCon *refCon);
/* Runs the context's handler for an Apple event and returns its result as a value ID. */
extern OSAError OSAExecuteEvent(ComponentInstance scriptingComponent, const AppleEvent *theAppleEvent,
                                OSAID contextID, SInt32 modeFlags, OSAID *resultingScriptValueID);
/* Like OSAExecuteEvent, but puts the result into the reply Apple event instead of returning an ID. */
extern OSAError OSADoEvent(ComponentInstance scriptingComponent, const AppleEvent *theAppleEvent, OSAID contextID,
                           SInt32 modeFlags, AppleEvent *reply);
/* Handlers and properties are looked up by name, passed as a descriptor, inside the given context;
   the Names calls list every name as a descriptor list. */
extern OSAError OSASetHandler(ComponentInstance scriptingComponent, SInt32 modeFlags, OSAID contextID,
                              const AEDesc *handlerName, OSAID compiledScriptID);
extern OSAError OSAGetHandler(ComponentInstance scriptingComponent, SInt32 modeFlags, OSAID contextID,
                              const AEDesc *handlerName, OSAID *compiledScriptID);
extern OSAError OSAGetHandlerNames(ComponentInstance scriptingComponent, SInt32 modeFlags, OSAID contextID,
                                   AEDescList *resultingHandlerNames);
extern OSAError OSASetProperty(ComponentInstance scriptingComponent, SInt32 modeFlags, OSAID contextID,
                               const AEDesc *variableName, OSAID scriptValueID);
extern OSAError OSAGetProperty(ComponentInstance scriptingComponent, SInt32 modeFlags, OSAID contextID,
                               const AEDesc *variableName, OSAID *resultingScriptValueID);
extern OSAError OSAGetPropertyNames(ComponentInstance scriptingComponent, SInt32 modeFlags, OSAID contextID,
                                    AEDescList *resultingPropertyNames);

#ifdef __cplusplus
}
#endif

#endif /* __OSA__ */
