/* AUAudioUnit.h: audio units as Objective-C objects: made from a component description, their input and output
 * busses and formats, render resources and the render block, and (for input and output units) the device, the
 * output provider and the hardware's start and stop. */
#ifndef AudioToolbox_AUAudioUnit_h
#define AudioToolbox_AUAudioUnit_h

#ifdef __OBJC__
#import <Foundation/Foundation.h>
#include <AudioToolbox/AUComponent.h>
#include <AudioToolbox/AudioComponent.h>

@class AVAudioFormat;
@class AUAudioUnitBus, AUAudioUnitBusArray;

NS_ASSUME_NONNULL_BEGIN

typedef uint32_t AUAudioFrameCount;
typedef uint32_t AUAudioChannelCount;
/* OSStatus result, noErr (0) on success. */
typedef OSStatus AUAudioUnitStatus;
typedef int64_t AUEventSampleTime;
typedef UInt32 AUAudioObjectID;

typedef NS_ENUM(NSInteger, AUAudioUnitBusType) {
    AUAudioUnitBusTypeInput = 1,
    AUAudioUnitBusTypeOutput = 2
} API_AVAILABLE(macos(10.11), ios(9.0));

/* Called by the unit while rendering to fetch input for inputBusNumber into inputData. */
typedef AUAudioUnitStatus (^AURenderPullInputBlock)(AudioUnitRenderActionFlags *actionFlags,
                                                     const AudioTimeStamp *timestamp, AUAudioFrameCount frameCount,
                                                     NSInteger inputBusNumber, AudioBufferList *inputData);
/* Called by the host once per render cycle for frameCount frames, at most maximumFramesToRender;
   pullInputBlock, if given, is how the unit gets its input. It runs on the audio thread, so it
   should not block or allocate. */
typedef AUAudioUnitStatus (^AURenderBlock)(AudioUnitRenderActionFlags *actionFlags, const AudioTimeStamp *timestamp,
                                           AUAudioFrameCount frameCount, NSInteger outputBusNumber,
                                           AudioBufferList *outputData,
                                           AURenderPullInputBlock _Nullable pullInputBlock);
/* Signals that frameCount frames of input are ready on inputBusNumber; the handler fetches them by
   calling renderBlock. */
typedef void (^AUInputHandler)(AudioUnitRenderActionFlags *actionFlags, const AudioTimeStamp *timestamp,
                               AUAudioFrameCount frameCount, NSInteger inputBusNumber);

/* Made from a component description, directly or through the asynchronous class method; render
   resources must be allocated before renderBlock is called. */
API_AVAILABLE(macos(10.11), ios(9.0))
@interface AUAudioUnit : NSObject
- (instancetype)init NS_UNAVAILABLE;
- (nullable instancetype)initWithComponentDescription:(AudioComponentDescription)componentDescription
                                              options:(AudioComponentInstantiationOptions)options
                                                error:(NSError **)outError NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithComponentDescription:(AudioComponentDescription)componentDescription
                                                error:(NSError **)outError;
+ (void)instantiateWithComponentDescription:(AudioComponentDescription)componentDescription
                                    options:(AudioComponentInstantiationOptions)options
                          completionHandler:(void (^)(AUAudioUnit *_Nullable audioUnit,
                                                      NSError *_Nullable error))completionHandler;
@property (readonly) AudioComponent component;
@property (readonly) AudioComponentDescription componentDescription;
@property (readonly, copy, nullable) NSString *componentName;
@property (readonly, copy, nullable) NSString *audioUnitName;
@property (readonly, copy, nullable) NSString *manufacturerName;
@property (readonly) uint32_t componentVersion;
- (BOOL)allocateRenderResourcesAndReturnError:(NSError **)outError;
- (void)deallocateRenderResources;
/* True between allocateRenderResourcesAndReturnError: and deallocateRenderResources; bus formats
   and maximumFramesToRender are set while it is false. */
@property (readonly) BOOL renderResourcesAllocated;
- (void)reset;
@property (readonly) AUAudioUnitBusArray *inputBusses;
@property (readonly) AUAudioUnitBusArray *outputBusses;
/* Fetch the block once, outside the audio thread, and keep it, so rendering doesn't send
   Objective-C messages. */
@property (readonly) AURenderBlock renderBlock;
/* Upper bound on frameCount for renderBlock, applied at the next allocation of render resources. */
@property AUAudioFrameCount maximumFramesToRender;
/* Delay in seconds the unit adds to its audio; tailTime is how long it keeps sounding after its
   input stops. */
@property (readonly) NSTimeInterval latency;
@property (readonly) NSTimeInterval tailTime;
@property NSInteger renderQuality;
@property BOOL shouldBypassEffect;
@property (readonly) BOOL canProcessInPlace;
@property (getter=isRenderingOffline) BOOL renderingOffline;
/* The unit's whole state as a property-list dictionary, for saving and restoring it. */
@property (copy, nullable) NSDictionary<NSString *, id> *fullState;
@property (readonly) BOOL providesUserInterface API_AVAILABLE(macos(10.13), ios(11.0));
@end

/* Units that do input and output: their device and the blocks that give and take the audio. */
@interface AUAudioUnit (AUAudioInputOutputUnit)
@property (nonatomic, readonly) BOOL canPerformInput;
@property (nonatomic, readonly) BOOL canPerformOutput;
@property (nonatomic, getter=isInputEnabled) BOOL inputEnabled;
@property (nonatomic, getter=isOutputEnabled) BOOL outputEnabled;
/* Called on the audio thread to supply the audio an output unit sends to the device. */
@property (nonatomic, copy, nullable) AURenderPullInputBlock outputProvider;
@property (nonatomic, copy, nullable) AUInputHandler inputHandler;
#if TARGET_OS_OSX
/* The audio device this unit uses, changed with setDeviceID:error:; macOS only. */
@property (nonatomic, readonly) AUAudioObjectID deviceID API_AVAILABLE(macos(10.11));
- (BOOL)setDeviceID:(AUAudioObjectID)deviceID error:(NSError **)outError API_AVAILABLE(macos(10.11));
#endif
@property (nonatomic, readonly) NSTimeInterval deviceInputLatency API_AVAILABLE(macos(10.13), ios(11.0));
@property (nonatomic, readonly) NSTimeInterval deviceOutputLatency API_AVAILABLE(macos(10.13), ios(11.0));
/* True between startHardwareAndReturnError: and stopHardware. */
@property (nonatomic, readonly, getter=isRunning) BOOL running API_AVAILABLE(macos(10.15), ios(13.0));
- (BOOL)startHardwareAndReturnError:(NSError **)outError;
- (void)stopHardware;
@end

/* The input or output busses of a unit, indexed as an array. */
API_AVAILABLE(macos(10.11), ios(9.0))
@interface AUAudioUnitBusArray : NSObject <NSFastEnumeration>
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithAudioUnit:(AUAudioUnit *)owner
                          busType:(AUAudioUnitBusType)busType
                           busses:(NSArray<AUAudioUnitBus *> *)busArray NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithAudioUnit:(AUAudioUnit *)owner busType:(AUAudioUnitBusType)busType;
/* Subscript indices run from 0 to count - 1. */
@property (readonly) NSUInteger count;
- (AUAudioUnitBus *)objectAtIndexedSubscript:(NSUInteger)index;
/* setBusCount:error: can change the count only when this is true. */
@property (readonly, getter=isCountChangeable) BOOL countChangeable;
- (BOOL)setBusCount:(NSUInteger)count error:(NSError **)outError;
/* Assign, not retained, so the array doesn't keep its owner alive; the owner must outlive the
   array. */
@property (readonly, assign) AUAudioUnit *ownerAudioUnit;
@property (readonly) AUAudioUnitBusType busType;
@end

/* One bus of a unit: its format, whether it is enabled, and its name. */
API_AVAILABLE(macos(10.11), ios(9.0))
@interface AUAudioUnitBus : NSObject
@property (readonly) AVAudioFormat *format;
- (BOOL)setFormat:(AVAudioFormat *)format error:(NSError **)outError;
@property (getter=isEnabled) BOOL enabled;
@property (copy, nullable) NSString *name;
@property (readonly) NSUInteger index;
@property (readonly) AUAudioUnitBusType busType;
@property (readonly, assign) AUAudioUnit *ownerAudioUnit;
/* Channel layout tags this bus accepts, boxed as numbers. */
@property (copy, nullable) NSArray<NSNumber *> *supportedChannelLayoutTags;
@property double contextPresentationLatency;
- (nullable instancetype)initWithFormat:(AVAudioFormat *)format error:(NSError **)outError;
@end

NS_ASSUME_NONNULL_END

#endif /* __OBJC__ */

#endif /* AudioToolbox_AUAudioUnit_h */
