/* GCPhysicalInputProfile.h: all the inputs of a device, found by name (the names of GCInputNames.h) or enumerated by
 * kind, with one handler for any change; the gamepad profiles build on it. */
#import <Foundation/Foundation.h>
#import <GameController/GCControllerAxisInput.h>
#import <GameController/GCControllerButtonInput.h>
#import <GameController/GCControllerDirectionPad.h>
#import <GameController/GCControllerTouchpad.h>
#import <GameController/GCDevice.h>

NS_ASSUME_NONNULL_BEGIN

/* Public from macOS 11, iOS 14 and tvOS 14, but the superclass of the gamepad profiles since their first releases, so
   declared without a release of its own; its members carry theirs. */
@interface GCPhysicalInputProfile : NSObject
@property (nonatomic, readonly, weak) id<GCDevice> device
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* Unlike the copy handlers of the gamepad subclasses, this one is atomic and is declared on the
   base class. It receives the profile and the element that changed. */
@property (atomic, copy, nullable) void (^valueDidChangeHandler)(GCPhysicalInputProfile *profile,
                                                                 GCControllerElement *element)
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* An NSTimeInterval, so the value is a double in seconds. */
@property (atomic, readonly) NSTimeInterval lastEventTimestamp
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* Goes with the mapping methods declared below, which translate between physical input names and
   element aliases. All three are available only from macOS 12, iOS 15 and tvOS 15. */
@property (atomic, readonly) BOOL hasRemappedElements API_AVAILABLE(macos(12.0), ios(15.0), tvos(15.0));
/* Holds every element, keyed by the names in GCInputNames.h. The buttons, axes, dpads and
   touchpads dictionaries that follow are narrower views of the same elements, split by kind. */
@property (nonatomic, readonly, strong) NSDictionary<NSString *, GCControllerElement *> *elements
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
@property (nonatomic, readonly, strong) NSDictionary<NSString *, GCControllerButtonInput *> *buttons
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
@property (nonatomic, readonly, strong) NSDictionary<NSString *, GCControllerAxisInput *> *axes
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
@property (nonatomic, readonly, strong) NSDictionary<NSString *, GCControllerDirectionPad *> *dpads
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
@property (nonatomic, readonly, strong) NSDictionary<NSString *, GCControllerTouchpad *> *touchpads
    API_AVAILABLE(macos(11.3), ios(14.5), tvos(14.5));
/* The all... sets hold the same elements without names. They are unordered and suit enumeration
   rather than lookup. */
@property (nonatomic, readonly, strong) NSSet<GCControllerElement *> *allElements
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
@property (nonatomic, readonly, strong) NSSet<GCControllerButtonInput *> *allButtons
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
@property (nonatomic, readonly, strong) NSSet<GCControllerAxisInput *> *allAxes
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
@property (nonatomic, readonly, strong) NSSet<GCControllerDirectionPad *> *allDpads
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* The touchpad members need macOS 11.3, iOS 14.5 or tvOS 14.5, which is later than the other
   members. */
@property (nonatomic, readonly, strong) NSSet<GCControllerTouchpad *> *allTouchpads
    API_AVAILABLE(macos(11.3), ios(14.5), tvos(14.5));
- (nullable __kindof GCControllerElement *)objectForKeyedSubscript:(NSString *)key
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
- (instancetype)capture
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
- (void)setStateFromPhysicalInput:(GCPhysicalInputProfile *)physicalInput
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
- (NSString *)mappedElementAliasForPhysicalInputName:(NSString *)inputName
    API_AVAILABLE(macos(12.0), ios(15.0), tvos(15.0));
- (NSSet<NSString *> *)mappedPhysicalInputNamesForElementAlias:(NSString *)elementAlias
    API_AVAILABLE(macos(12.0), ios(15.0), tvos(15.0));
/* objectForKeyedSubscript: makes profile[GCInputButtonA] work. It returns a nullable __kindof
   element, so the result can be assigned to a button pointer without a cast but must still be
   checked for nil. */
@end

NS_ASSUME_NONNULL_END
