/* ColorSync.h: colour management: ICC profiles, installed and by URL, and their descriptions; devices and the
   identifiers of displays. */
#ifndef __COLORSYNC__
#define __COLORSYNC__

#include <ColorSync/ColorSyncBase.h>
#include <ColorSync/ColorSyncProfile.h>
#include <ColorSync/ColorSyncDevice.h>

#endif /* __COLORSYNC__ */
