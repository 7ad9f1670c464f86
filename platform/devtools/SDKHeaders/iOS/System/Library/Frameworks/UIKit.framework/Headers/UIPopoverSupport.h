/* UIPopoverSupport.h: the directions of a popover's arrow. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, UIPopoverArrowDirection) {
    /* Each direction takes its own bit (Up 1, Down 2, Left 4, Right 8), so directions combine with
       bitwise OR. Any is their OR, 15. Unknown sets every bit of NSUInteger, so it also passes a
       test for any single direction. */
    UIPopoverArrowDirectionUp = 1UL << 0,
    UIPopoverArrowDirectionDown = 1UL << 1,
    UIPopoverArrowDirectionLeft = 1UL << 2,
    UIPopoverArrowDirectionRight = 1UL << 3,
    UIPopoverArrowDirectionAny = UIPopoverArrowDirectionUp | UIPopoverArrowDirectionDown |
                                 UIPopoverArrowDirectionLeft | UIPopoverArrowDirectionRight,
    UIPopoverArrowDirectionUnknown = NSUIntegerMax
};

NS_ASSUME_NONNULL_END
