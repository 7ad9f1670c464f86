/* AVAudioUnitEQ.h: a multi-band equaliser, each band a filter of a type with its frequency, bandwidth and gain. */
#import <AVFoundation/AVAudioUnitEffect.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, AVAudioUnitEQFilterType) {
    AVAudioUnitEQFilterTypeParametric = 0,
    AVAudioUnitEQFilterTypeLowPass = 1,
    AVAudioUnitEQFilterTypeHighPass = 2,
    AVAudioUnitEQFilterTypeResonantLowPass = 3,
    AVAudioUnitEQFilterTypeResonantHighPass = 4,
    AVAudioUnitEQFilterTypeBandPass = 5,
    AVAudioUnitEQFilterTypeBandStop = 6,
    AVAudioUnitEQFilterTypeLowShelf = 7,
    AVAudioUnitEQFilterTypeHighShelf = 8,
    AVAudioUnitEQFilterTypeResonantLowShelf = 9,
    AVAudioUnitEQFilterTypeResonantHighShelf = 10
} API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0)) API_UNAVAILABLE(watchos);

/* Settings of one band. Init is unavailable, so instances come from an AVAudioUnitEQ's bands
   array, and writing to them changes that unit. */
API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0)) API_UNAVAILABLE(watchos)
@interface AVAudioUnitEQFilterParameters : NSObject
- (instancetype)init NS_UNAVAILABLE;
@property (nonatomic) AVAudioUnitEQFilterType filterType;
@property (nonatomic) float frequency;
/* Width of the band in octaves around frequency. */
@property (nonatomic) float bandwidth;
/* Boost or cut of the band, in dB. */
@property (nonatomic) float gain;
/* When YES, this band is skipped and the other bands still apply. */
@property (nonatomic) BOOL bypass;
@end

API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0)) API_UNAVAILABLE(watchos)
@interface AVAudioUnitEQ : AVAudioUnitEffect
- (instancetype)initWithNumberOfBands:(NSUInteger)numberOfBands;
/* Holds one entry per band requested from initWithNumberOfBands:, so asking for 10 bands gives an
   array of 10. */
@property (nonatomic, readonly) NSArray<AVAudioUnitEQFilterParameters *> *bands;
/* Gain in dB applied to the whole signal on top of the bands. */
@property (nonatomic) float globalGain;
@end

NS_ASSUME_NONNULL_END
