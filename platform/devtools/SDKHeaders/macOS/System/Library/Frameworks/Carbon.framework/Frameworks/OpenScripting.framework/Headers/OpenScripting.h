/* OpenScripting.h: the Open Scripting Architecture of Carbon: scripting components, AppleScript's own, the generic
   component that dispatches to them, and the AppleScript registry's event, class and key codes. */
#ifndef __OPENSCRIPTING__
#define __OPENSCRIPTING__

#include <OpenScripting/OSA.h>
#include <OpenScripting/OSAGeneric.h>
#include <OpenScripting/AppleScript.h>
#include <OpenScripting/ASRegistry.h>

#endif /* __OPENSCRIPTING__ */
