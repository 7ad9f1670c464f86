/* AppleScript.h: AppleScript's own scripting component: its subtype, its initialisation and the styles of its
   source text. */
#ifndef __APPLESCRIPT__
#define __APPLESCRIPT__

#include <OpenScripting/OSA.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
    typeAppleScript = 'ascr',
    kAppleScriptSubtype = typeAppleScript,
    typeASStorage = typeAppleScript,
};

enum {
    kASSelectInit = 0x1001,
    kASSelectSetSourceStyles = 0x1002,
    kASSelectGetSourceStyles = 0x1003,
    kASSelectGetSourceStyleNames = 0x1004,
    kASSelectCopySourceAttributes = 0x1005,
    kASSelectSetSourceAttributes = 0x1006,
};

enum { kASHasOpenHandler = 'hsod' };

extern OSAError ASInit(ComponentInstance scriptingComponent, SInt32 modeFlags, SInt32 minStackSize,
                       SInt32 preferredStackSize, SInt32 maxStackSize, SInt32 minHeapSize, SInt32 preferredHeapSize,
                       SInt32 maxHeapSize);
extern OSAError ASCopySourceAttributes(ComponentInstance scriptingComponent, CFArrayRef *resultingSourceAttributes);
extern OSAError ASSetSourceAttributes(ComponentInstance scriptingComponent, CFArrayRef sourceAttributes);

#ifdef __cplusplus
}
#endif

#endif /* __APPLESCRIPT__ */
