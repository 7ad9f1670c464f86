/* Keyboards.h: the physical layouts of keyboards (ANSI, ISO, JIS). */
#ifndef __KEYBOARDS__
#define __KEYBOARDS__

#include <MacTypes.h>
#include <CoreFoundation/CoreFoundation.h>

CF_EXTERN_C_BEGIN

enum {
    kKeyboardJIS = 'JIS ',
    kKeyboardANSI = 'ANSI',
    kKeyboardISO = 'ISO ',
    kKeyboardUnknown = kUnknownType
};

typedef UInt32 PhysicalKeyboardLayoutType;

extern PhysicalKeyboardLayoutType KBGetLayoutType(SInt16 iKeyboardType);

CF_EXTERN_C_END

#endif /* __KEYBOARDS__ */
