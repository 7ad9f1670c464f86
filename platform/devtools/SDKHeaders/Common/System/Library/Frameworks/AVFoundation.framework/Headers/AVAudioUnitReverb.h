/* AVAudioUnitReverb.h: a reverb with factory presets of rooms and halls, and its wet/dry mix. */
#import <AVFoundation/AVAudioUnitEffect.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, AVAudioUnitReverbPreset) {
    /* Each value selects a room character that loadFactoryPreset: applies to the unit. */
    AVAudioUnitReverbPresetSmallRoom = 0,
    AVAudioUnitReverbPresetMediumRoom = 1,
    AVAudioUnitReverbPresetLargeRoom = 2,
    AVAudioUnitReverbPresetMediumHall = 3,
    AVAudioUnitReverbPresetLargeHall = 4,
    AVAudioUnitReverbPresetPlate = 5,
    AVAudioUnitReverbPresetMediumChamber = 6,
    AVAudioUnitReverbPresetLargeChamber = 7,
    AVAudioUnitReverbPresetCathedral = 8,
    AVAudioUnitReverbPresetLargeRoom2 = 9,
    AVAudioUnitReverbPresetMediumHall2 = 10,
    AVAudioUnitReverbPresetMediumHall3 = 11,
    AVAudioUnitReverbPresetLargeHall2 = 12
} API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0)) API_UNAVAILABLE(watchos);

/* A reverb whose character comes only from a factory preset, with the wet/dry blend as its one
   other setting. */
API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0)) API_UNAVAILABLE(watchos)
@interface AVAudioUnitReverb : AVAudioUnitEffect
- (void)loadFactoryPreset:(AVAudioUnitReverbPreset)preset;
/* Percentage blend of processed and original signal, from 0 (all original) to 100 (all reverb). */
@property (nonatomic) float wetDryMix;
@end

NS_ASSUME_NONNULL_END
