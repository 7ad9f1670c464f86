/* NSImageCell.h: image cells, and how image views and cells align and frame their images. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSCell.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSImageAlignment) {
    /* Center is 0; the rest run in declared order from Top at 1 through TopLeft 2, TopRight 3,
       Left 4, Bottom 5, BottomLeft 6 and BottomRight 7 to Right at 8. */
    NSImageAlignCenter = 0,
    NSImageAlignTop,
    NSImageAlignTopLeft,
    NSImageAlignTopRight,
    NSImageAlignLeft,
    NSImageAlignBottom,
    NSImageAlignBottomLeft,
    NSImageAlignBottomRight,
    NSImageAlignRight
};

typedef NS_ENUM(NSUInteger, NSImageFrameStyle) {
    /* None is 0, then Photo 1, GrayBezel 2, Groove 3 and Button 4. */
    NSImageFrameNone = 0,
    NSImageFramePhoto,
    NSImageFrameGrayBezel,
    NSImageFrameGroove,
    NSImageFrameButton
};

/* The three properties use the same enum types as the matching properties of NSImageView. */
@interface NSImageCell : NSCell <NSCopying, NSCoding>
@property NSImageAlignment imageAlignment;
@property NSImageScaling imageScaling;
@property NSImageFrameStyle imageFrameStyle;
@end

NS_ASSUME_NONNULL_END
