/* ApplicationServices.h: the services applications stand on: Core Graphics, ColorSync, Core Text, Image I/O,
 * accessibility, processes, QuickDraw's remaining types. */
#ifndef __APPLICATIONSERVICES__
#define __APPLICATIONSERVICES__

#include <CoreServices/CoreServices.h>
#include <CoreGraphics/CoreGraphics.h>
#include <ColorSync/ColorSync.h>
#include <CoreText/CoreText.h>
#include <ImageIO/ImageIO.h>
#include <HIServices/HIServices.h>
#include <QD/QD.h>

#endif /* __APPLICATIONSERVICES__ */
