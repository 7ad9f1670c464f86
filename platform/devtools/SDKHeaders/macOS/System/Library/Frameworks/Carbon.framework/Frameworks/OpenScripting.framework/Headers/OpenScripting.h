/* OpenScripting.h: the Open Scripting Architecture of Carbon: the AppleScript registry's event, class and key codes. */
#ifndef __OPENSCRIPTING__
#define __OPENSCRIPTING__

#include <OpenScripting/ASRegistry.h>

#endif /* __OPENSCRIPTING__ */
