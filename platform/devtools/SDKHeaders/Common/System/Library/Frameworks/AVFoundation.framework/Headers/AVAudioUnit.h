/* AVAudioUnit.h: a node that wraps an audio unit, made from its component description, with both faces of the unit:
 * the version 2 instance and the AUAudioUnit. */
#import <AVFoundation/AVAudioNode.h>
#include <AudioToolbox/AudioUnit.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0)) API_UNAVAILABLE(watchos)
@interface AVAudioUnit : AVAudioNode
+ (void)instantiateWithComponentDescription:(AudioComponentDescription)audioComponentDescription
                                    options:(AudioComponentInstantiationOptions)options
                          completionHandler:(void (^)(__kindof AVAudioUnit *_Nullable audioUnit,
                                                      NSError *_Nullable error))completionHandler
    API_AVAILABLE(macos(10.11), ios(9.0), tvos(9.0));
- (BOOL)loadAudioUnitPresetAtURL:(NSURL *)url error:(NSError **)outError;
@property (nonatomic, readonly) AudioComponentDescription audioComponentDescription;
@property (nonatomic, readonly) AudioUnit audioUnit;
@property (nonatomic, readonly) NSString *name;
@property (nonatomic, readonly) NSString *manufacturerName;
@property (nonatomic, readonly) NSUInteger version;
@end

NS_ASSUME_NONNULL_END
