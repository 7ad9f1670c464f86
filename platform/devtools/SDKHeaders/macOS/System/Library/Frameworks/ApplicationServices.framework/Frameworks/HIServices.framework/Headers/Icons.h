/* Icons.h: drawing an icon of Icon Services into a Quartz context, aligned and transformed (selected, disabled, with
 * a label colour) as the Finder draws it. */
#ifndef __ICONS__
#define __ICONS__

#include <CoreGraphics/CoreGraphics.h>
#include <CoreServices/CoreServices.h>
#include <QD/QuickdrawTypes.h>

CF_EXTERN_C_BEGIN

typedef SInt16 IconAlignmentType;
/* Bits 0–1 choose the vertical alignment (none, center, top or bottom), and bits 2–3 choose the
   horizontal one (none, center 0x04, left 0x08 or right 0x0C). The two are ORed together, so
   kAlignTopRight is 0x02 | 0x0C = 0x0E. */
enum {
    kAlignNone = 0x00,
    kAlignVerticalCenter = 0x01,
    kAlignTop = 0x02,
    kAlignBottom = 0x03,
    kAlignHorizontalCenter = 0x04,
    kAlignAbsoluteCenter = kAlignVerticalCenter | kAlignHorizontalCenter,
    kAlignCenterTop = kAlignTop | kAlignHorizontalCenter,
    kAlignCenterBottom = kAlignBottom | kAlignHorizontalCenter,
    kAlignLeft = 0x08,
    kAlignCenterLeft = kAlignVerticalCenter | kAlignLeft,
    kAlignTopLeft = kAlignTop | kAlignLeft,
    kAlignBottomLeft = kAlignBottom | kAlignLeft,
    kAlignRight = 0x0C,
    kAlignCenterRight = kAlignVerticalCenter | kAlignRight,
    kAlignTopRight = kAlignTop | kAlignRight,
    kAlignBottomRight = kAlignBottom | kAlignRight
};

typedef SInt16 IconTransformType;
/* The low byte holds a state number (1–3), not separate flags, so states don't combine. A label
   number from 1 to 7 sits in bits 8–10, and the selected bit 0x4000 is ORed on top, so
   kTransformSelectedOpen is 0x4003. */
enum {
    kTransformNone = 0x00,
    kTransformDisabled = 0x01,
    kTransformOffline = 0x02,
    kTransformOpen = 0x03,
    kTransformLabel1 = 0x0100,
    kTransformLabel2 = 0x0200,
    kTransformLabel3 = 0x0300,
    kTransformLabel4 = 0x0400,
    kTransformLabel5 = 0x0500,
    kTransformLabel6 = 0x0600,
    kTransformLabel7 = 0x0700,
    kTransformSelected = 0x4000,
    kTransformSelectedDisabled = kTransformSelected | kTransformDisabled,
    kTransformSelectedOffline = kTransformSelected | kTransformOffline,
    kTransformSelectedOpen = kTransformSelected | kTransformOpen
};

typedef OptionBits PlotIconRefFlags;
/* These are single bits at positions 1 and 2. Zero is the normal case. */
enum {
    kPlotIconRefNormalFlags = 0,
    kPlotIconRefNoImage = (1 << 1),
    kPlotIconRefNoMask = (1 << 2)
};

/* inAlign and inTransform take values composed from the two enums above, and inFlags takes the
   PlotIconRefFlags bits. */
OSStatus PlotIconRefInContext(CGContextRef inContext, const CGRect *inRect, IconAlignmentType inAlign,
                              IconTransformType inTransform, const RGBColor *inLabelColor, PlotIconRefFlags inFlags,
                              IconRef inIconRef);

CF_EXTERN_C_END

#endif /* __ICONS__ */
