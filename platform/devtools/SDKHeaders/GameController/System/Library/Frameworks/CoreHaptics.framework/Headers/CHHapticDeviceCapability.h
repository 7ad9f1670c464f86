/* CHHapticDeviceCapability.h: whether the hardware plays haptics and audio, and the range of each parameter. */
#import <Foundation/Foundation.h>
#import <CoreHaptics/CHHapticEvent.h>
#import <CoreHaptics/CHHapticParameter.h>

/* Both attribute lookups are marked nullable, so a nil result is part of their contract, alongside
   an NSError out parameter. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0))
@protocol CHHapticParameterAttributes <NSObject>
@property (readonly) float minValue;
/* Read-only: minValue and maxValue give the range a parameter can take on this hardware, and
   defaultValue sits with them. */
@property (readonly) float maxValue;
@property (readonly) float defaultValue;
@end

API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0))
@protocol CHHapticDeviceCapability
@property (readonly) BOOL supportsHaptics;
/* Read-only; an object with this protocol comes from CHHapticEngine's capabilitiesForHardware. */
@property (readonly) BOOL supportsAudio;
- (nullable id<CHHapticParameterAttributes>)attributesForEventParameter:(CHHapticEventParameterID)inParameter
                                                              eventType:(CHHapticEventType)type
                                                                  error:(NSError **)outError;
- (nullable id<CHHapticParameterAttributes>)attributesForDynamicParameter:(CHHapticDynamicParameterID)inParameter
                                                                    error:(NSError **)outError;
@end

NS_ASSUME_NONNULL_END
