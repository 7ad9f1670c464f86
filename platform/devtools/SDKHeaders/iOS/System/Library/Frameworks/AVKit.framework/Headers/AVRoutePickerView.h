/* AVRoutePickerView.h: the button that picks where audio and video play (AirPlay, Bluetooth), and its delegate. */
#import <AVKit/AVKitDefines.h>
#import <UIKit/UIKit.h>

/* The forward declaration lets the delegate property below name the protocol, which is declared in
   full only after the class. */
@protocol AVRoutePickerViewDelegate;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(11.0), tvos(11.0), macos(10.15))
@interface AVRoutePickerView : UIView
@property (nonatomic, weak, nullable) id<AVRoutePickerViewDelegate> delegate;
/* null_resettable means the setter accepts nil to restore a default, while the getter never
   returns nil. */
@property (nonatomic, strong, null_resettable) UIColor *activeTintColor;
@property (nonatomic) BOOL prioritizesVideoDevices API_AVAILABLE(ios(13.0));
@end

API_AVAILABLE(ios(11.0), tvos(11.0), macos(10.15))
@protocol AVRoutePickerViewDelegate <NSObject>
@optional
- (void)routePickerViewWillBeginPresentingRoutes:(AVRoutePickerView *)routePickerView;
- (void)routePickerViewDidEndPresentingRoutes:(AVRoutePickerView *)routePickerView;
/* Both methods are optional, so a delegate may implement either, both or neither. */
@end

NS_ASSUME_NONNULL_END
