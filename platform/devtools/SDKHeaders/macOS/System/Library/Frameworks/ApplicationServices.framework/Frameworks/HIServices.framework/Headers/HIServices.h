/* HIServices.h: accessibility, the Process Manager, the Pasteboard Manager and the drawing of icons. */
#ifndef __HISERVICES__
#define __HISERVICES__

#include <HIServices/AXError.h>
#include <HIServices/AXConstants.h>
#include <HIServices/AXValue.h>
#include <HIServices/AXUIElement.h>
#include <HIServices/AXTextMarker.h>
#include <HIServices/Processes.h>
#include <HIServices/Pasteboard.h>
#include <HIServices/Icons.h>

#endif /* __HISERVICES__ */
