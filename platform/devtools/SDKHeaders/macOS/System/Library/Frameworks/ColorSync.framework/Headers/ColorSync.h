/* ColorSync.h: colour management: ICC profiles, installed and by URL, and their descriptions. */
#ifndef __COLORSYNC__
#define __COLORSYNC__

#include <ColorSync/ColorSyncBase.h>
#include <ColorSync/ColorSyncProfile.h>

#endif /* __COLORSYNC__ */
