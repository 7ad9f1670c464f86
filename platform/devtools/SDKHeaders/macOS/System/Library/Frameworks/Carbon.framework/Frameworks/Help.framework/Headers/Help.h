/* Help.h: Carbon's Apple Help: opening help books at a page, an anchor or a search. */
#ifndef __HELP__
#define __HELP__

#include <Help/AppleHelp.h>

#endif /* __HELP__ */
