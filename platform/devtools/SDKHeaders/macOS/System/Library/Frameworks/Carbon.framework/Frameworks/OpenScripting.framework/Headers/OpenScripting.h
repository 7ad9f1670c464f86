/* OpenScripting.h: the Open Scripting Architecture of Carbon: scripting components, AppleScript's own, and the
   generic component that dispatches to them. */
#ifndef __OPENSCRIPTING__
#define __OPENSCRIPTING__

#include <OpenScripting/OSA.h>
#include <OpenScripting/OSAGeneric.h>
#include <OpenScripting/AppleScript.h>

#endif /* __OPENSCRIPTING__ */
