/* AVRoutePickerView.h: the button that picks where audio and video play (AirPlay, Bluetooth), and its delegate. */
#import <AVKit/AVKitDefines.h>
#import <AVFoundation/AVFoundation.h>
#import <AppKit/AppKit.h>

/* Forward declaration for the delegate property of the view declared below. */
@protocol AVRoutePickerViewDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, AVRoutePickerViewButtonState) {
    /* Implicit values run 0 to 3: Normal, NormalHighlighted, Active and ActiveHighlighted. */
    AVRoutePickerViewButtonStateNormal,
    AVRoutePickerViewButtonStateNormalHighlighted,
    AVRoutePickerViewButtonStateActive,
    AVRoutePickerViewButtonStateActiveHighlighted
} API_AVAILABLE(macos(10.15));

/* Button colors are kept per state. The getter's result is nonnull inside the assume-nonnull
   region, while the setter accepts nil for the color. */
API_AVAILABLE(macos(10.15))
@interface AVRoutePickerView : NSView
@property (nonatomic, weak, nullable) id<AVRoutePickerViewDelegate> delegate;
@property (nonatomic, nullable) AVPlayer *player;
/* Read as isRoutePickerButtonBordered through its custom getter. */
@property (nonatomic, getter=isRoutePickerButtonBordered) BOOL routePickerButtonBordered;
- (NSColor *)routePickerButtonColorForState:(AVRoutePickerViewButtonState)state;
- (void)setRoutePickerButtonColor:(nullable NSColor *)color forState:(AVRoutePickerViewButtonState)state;
/* Requires macOS 13, later than the class's 10.15, so it needs its own availability check. */
@property (nonatomic) BOOL prioritizesVideoDevices API_AVAILABLE(macos(13.0));
@end

API_AVAILABLE(macos(10.15))
@protocol AVRoutePickerViewDelegate <NSObject>
@optional
- (void)routePickerViewWillBeginPresentingRoutes:(AVRoutePickerView *)routePickerView;
- (void)routePickerViewDidEndPresentingRoutes:(AVRoutePickerView *)routePickerView;
/* Both presentation callbacks are optional and bracket the showing of the route list. */
@end

NS_ASSUME_NONNULL_END
