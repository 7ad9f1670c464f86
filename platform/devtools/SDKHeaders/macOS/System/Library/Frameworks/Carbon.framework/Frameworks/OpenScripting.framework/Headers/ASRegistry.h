/* ASRegistry.h: the AppleScript registry: the keys of handler calls and records, and the codes of AppleScript's own
   events and classes. */
#ifndef __ASREGISTRY__
#define __ASREGISTRY__

#include <CoreServices/CoreServices.h>

enum {
    keyASReturning = 'Krtn',
    kASAppleScriptSuite = 'ascr',
    kASScriptEditorSuite = 'ToyS',
    kASTypeNamesSuite = 'tpnm',
    typeAETE = 'aete',
    typeAEUT = 'aeut',
    kGetAETE = 'gdte',
    kGetAEUT = 'gdut',
    kUpdateAEUT = 'udut',
    kUpdateAETE = 'udte',
    kCleanUpAEUT = 'cdut',
    kASComment = 'cmnt',
    kASLaunchEvent = 'noop',
    keyScszResource = 'scsz',
    typeScszResource = 'scsz',
    kASSubroutineEvent = 'psbr',
    keyASSubroutineName = 'snam',
    kASPrepositionalSubroutine = 'psbr',
    keyASPositionalArgs = 'parg',
    keyASUserRecordFields = 'usrf',
    keyASPrepositionGiven = 'givn',
    keyASPrepositionWith = 'with',
    keyASPrepositionWithout = 'wout',
    keyASArg = '$arg'
};

enum {
    typeUserRecordFields = 'list',
    cAppleScriptError = 'errn',
    cHandler = 'hand',
    cScript = 'scpt',
    cStorage = 'stor',
    pASVersion = 'vers',
    pASPrintLength = 'prln',
    pASPrintDepth = 'prdp',
    pASParent = 'pare'
};

/* Classes of AppleScript's values that have no Apple event type of their own. */
enum {
    cEventIdentifier = 'evnt',
    cMissingValue = 'msng'
};

#endif /* __ASREGISTRY__ */
