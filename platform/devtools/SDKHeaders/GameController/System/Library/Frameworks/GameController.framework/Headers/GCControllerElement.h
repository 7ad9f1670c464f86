/* GCControllerElement.h: one input of a controller (a button, an axis, a directional pad, a touchpad), its names and
 * symbols as the user mapped them, and whether the system's own gestures (the Home button's) take it first. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, GCSystemGestureState) {
    GCSystemGestureStateEnabled = 0,
    GCSystemGestureStateAlwaysReceive,
    GCSystemGestureStateDisabled
} API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));

API_AVAILABLE(macos(10.9), ios(7.0), tvos(7.0))
@interface GCControllerElement : NSObject
/* The element this one belongs to: the directional pad of an axis, for instance. */
@property (nonatomic, weak, readonly, nullable) GCControllerElement *collection;
@property (nonatomic, readonly, getter=isAnalog) BOOL analog;
@property (nonatomic, readonly, getter=isBoundToSystemGesture) BOOL boundToSystemGesture
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
@property (nonatomic) GCSystemGestureState preferredSystemGestureState API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
@property (nonatomic, strong, nullable) NSString *sfSymbolsName API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
@property (nonatomic, strong, nullable) NSString *localizedName API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
@property (nonatomic, strong, nullable) NSString *unmappedSfSymbolsName API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
@property (nonatomic, strong, nullable) NSString *unmappedLocalizedName API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
@property (nonatomic, readonly) NSSet<NSString *> *aliases API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
@end

NS_ASSUME_NONNULL_END
