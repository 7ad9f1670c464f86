/* AudioUnitParameters.h: the parameters of Apple's own audio units, by unit. */
#ifndef AudioUnit_AudioUnitParameters_h
#define AudioUnit_AudioUnitParameters_h

#include <AudioToolbox/AUComponent.h>
#include <AudioToolbox/AudioUnitProperties.h>

// The HAL output unit's volume has the ID 14, not zero as on the mixers.
CF_ENUM(AudioUnitParameterID) {
    // The HAL output unit.
    kHALOutputParam_Volume = 14
};

// The meter IDs are spaced 1000 apart, well above the control IDs 0 to 2.
CF_ENUM(AudioUnitParameterID) {
    kMultiChannelMixerParam_Volume = 0,
    kMultiChannelMixerParam_Enable = 1,
    kMultiChannelMixerParam_Pan = 2,
    kMultiChannelMixerParam_PreAveragePower = 1000,
    kMultiChannelMixerParam_PrePeakHoldLevel = 2000,
    kMultiChannelMixerParam_PostAveragePower = 3000,
    kMultiChannelMixerParam_PostPeakHoldLevel = 4000
};

CF_ENUM(AudioUnitParameterID) {
    kStereoMixerParam_Volume = 0,
    kStereoMixerParam_Pan = 1
};

CF_ENUM(AudioUnitParameterID) {
    kMatrixMixerParam_Volume = 0,
    kMatrixMixerParam_Enable = 1
};

CF_ENUM(AudioUnitParameterID) {
    kVarispeedParam_PlaybackRate = 0,
    kVarispeedParam_PlaybackCents = 1
};

// The IDs 2, 3 and 5 are unused here, so the numbering is not contiguous.
CF_ENUM(AudioUnitParameterID) {
    kNewTimePitchParam_Rate = 0,
    kNewTimePitchParam_Pitch = 1,
    kNewTimePitchParam_Overlap = 4,
    kNewTimePitchParam_EnablePeakLocking = 6
};

/* The N-band equaliser: its global gain, and per band (the band's index added to each) whether it is bypassed, its
   filter type, frequency, gain and bandwidth. */
CF_ENUM(AudioUnitParameterID) {
    // For example, band 3's gain is 4000 + 3 = 4003. Since the groups are 1000 apart, a band index
    // of 1000 or more would run into the next group.
    kAUNBandEQParam_GlobalGain = 0,
    kAUNBandEQParam_BypassBand = 1000,
    kAUNBandEQParam_FilterType = 2000,
    kAUNBandEQParam_Frequency = 3000,
    kAUNBandEQParam_Gain = 4000,
    kAUNBandEQParam_Bandwidth = 5000
};

// These are the values for a band's FilterType parameter. The count is 11, so valid types run from
// 0 to 10.
CF_ENUM(long) {
    kAUNBandEQFilterType_Parametric = 0,
    kAUNBandEQFilterType_2ndOrderButterworthLowPass = 1,
    kAUNBandEQFilterType_2ndOrderButterworthHighPass = 2,
    kAUNBandEQFilterType_ResonantLowPass = 3,
    kAUNBandEQFilterType_ResonantHighPass = 4,
    kAUNBandEQFilterType_BandPass = 5,
    kAUNBandEQFilterType_BandStop = 6,
    kAUNBandEQFilterType_LowShelf = 7,
    kAUNBandEQFilterType_HighShelf = 8,
    kAUNBandEQFilterType_ResonantLowShelf = 9,
    kAUNBandEQFilterType_ResonantHighShelf = 10,
    kNumAUNBandEQFilterTypes = 11
};

// Wet/dry mix, time, feedback and lowpass cutoff are separate IDs from 0 to 3.
CF_ENUM(AudioUnitParameterID) {
    kDelayParam_WetDryMix = 0,
    kDelayParam_DelayTime = 1,
    kDelayParam_Feedback = 2,
    kDelayParam_LopassCutoff = 3
};

#endif
