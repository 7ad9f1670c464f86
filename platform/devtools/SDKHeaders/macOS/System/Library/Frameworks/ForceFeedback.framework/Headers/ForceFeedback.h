/* ForceFeedback.h: force feedback devices (joysticks, wheels) and the effects they play: their description,
   creation, parameters and playback. */
#ifndef _FORCEFEEDBACK_H
#define _FORCEFEEDBACK_H

#include <ForceFeedback/ForceFeedbackConstants.h>
#include <IOKit/IOKitLib.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Opaque handle to an opened device: FFCreateDevice fills it from an IOKit service, every FFDevice
   call takes it, and FFReleaseDevice ends it, after which it must not be passed again. */
typedef void *FFDeviceObjectReference;
/* Opaque handle to one effect: FFDeviceCreateEffect makes it on a device, the FFEffect calls drive
   it, and FFDeviceReleaseEffect frees it together with the device handle it came from. */
typedef void *FFEffectObjectReference;

typedef struct FFENVELOPE {
    /* dwSize here and in FFEFFECT holds the byte size of the struct itself, which the caller sets,
       for example to sizeof(FFENVELOPE). */
    DWORD dwSize;
    DWORD dwAttackLevel;
    DWORD dwAttackTime;
    DWORD dwFadeLevel;
    DWORD dwFadeTime;
} FFENVELOPE, *PFFENVELOPE;

/* Complete effect definition. It is passed to FFDeviceCreateEffect and read or written by
   FFEffectGetParameters and FFEffectSetParameters, whose FFEffectParameterFlag argument selects
   the members that take part. */
typedef struct FFEFFECT {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwDuration;
    DWORD dwSamplePeriod;
    DWORD dwGain;
    DWORD dwTriggerButton;
    DWORD dwTriggerRepeatInterval;
    /* cAxes is the entry count of both rgdwAxes and rglDirection, so each of the caller's two
       arrays must hold that many values. */
    DWORD cAxes;
    LPDWORD rgdwAxes;
    LPLONG rglDirection;
    PFFENVELOPE lpEnvelope;
    /* cbTypeSpecificParams is the byte size of the block at lpvTypeSpecificParams, which is one of
       the structs below matching the effect type's UUID; for a ramp it is sizeof(FFRAMPFORCE). */
    DWORD cbTypeSpecificParams;
    void *lpvTypeSpecificParams;
    DWORD dwStartDelay;
} FFEFFECT, *PFFEFFECT;

typedef struct FFCONSTANTFORCE {
    LONG lMagnitude;
} FFCONSTANTFORCE, *PFFCONSTANTFORCE;

typedef struct FFRAMPFORCE {
    LONG lStart;
    LONG lEnd;
} FFRAMPFORCE, *PFFRAMPFORCE;

typedef struct FFPERIODIC {
    DWORD dwMagnitude;
    LONG lOffset;
    DWORD dwPhase;
    DWORD dwPeriod;
} FFPERIODIC, *PFFPERIODIC;

typedef struct FFCONDITION {
    LONG lOffset;
    LONG lPositiveCoefficient;
    LONG lNegativeCoefficient;
    DWORD dwPositiveSaturation;
    DWORD dwNegativeSaturation;
    LONG lDeadBand;
} FFCONDITION, *PFFCONDITION;

/* cSamples counts every value in rglForceData across all channels, so two channels of 50 samples
   each give cSamples 100. */
typedef struct FFCUSTOMFORCE {
    DWORD cChannels;
    DWORD dwSamplePeriod;
    DWORD cSamples;
    LPLONG rglForceData;
} FFCUSTOMFORCE, *PFFCUSTOMFORCE;

typedef struct FFCAPABILITIES {
    NumVersion ffSpecVer;
    UInt32 supportedEffects;
    UInt32 emulatedEffects;
    UInt32 subType;
    UInt32 numFfAxes;
    UInt8 ffAxes[32];
    UInt32 storageCapacity;
    UInt32 playbackCapacity;
    NumVersion firmwareVer;
    NumVersion hardwareVer;
    NumVersion driverVer;
} FFCAPABILITIES, *PFFCAPABILITIES;

/* Each function reports its outcome as an HRESULT, and output parameters only carry a result when
   that status signals success. */
extern HRESULT FFCreateDevice(io_service_t hidDevice, FFDeviceObjectReference *pDeviceReference);
extern HRESULT FFReleaseDevice(FFDeviceObjectReference deviceReference);
extern HRESULT FFIsForceFeedback(io_service_t hidDevice);
extern HRESULT FFDeviceCreateEffect(FFDeviceObjectReference deviceReference, CFUUIDRef uuidRef, FFEFFECT *pEffectDefinition, FFEffectObjectReference *pEffectReference);
extern HRESULT FFDeviceReleaseEffect(FFDeviceObjectReference deviceReference, FFEffectObjectReference effectReference);
extern HRESULT FFDeviceEscape(FFDeviceObjectReference deviceReference, void *pFFEffectEscape);
extern HRESULT FFDeviceGetForceFeedbackState(FFDeviceObjectReference deviceReference, UInt32 *pFFState);
extern HRESULT FFDeviceSendForceFeedbackCommand(FFDeviceObjectReference deviceReference, FFCommandFlag flags);
extern HRESULT FFDeviceSetForceFeedbackProperty(FFDeviceObjectReference deviceReference, FFProperty property, void *pValue);
/* Unlike the setter, this getter also takes ioDataSize, the byte size of the buffer at pValue. */
extern HRESULT FFDeviceGetForceFeedbackProperty(FFDeviceObjectReference deviceReference, FFProperty property, void *pValue, UInt32 ioDataSize);
extern HRESULT FFDeviceSetCooperativeLevel(FFDeviceObjectReference deviceReference, void *taskIdentifier, FFCooperativeLevelFlag flags);
extern HRESULT FFDeviceGetForceFeedbackCapabilities(FFDeviceObjectReference deviceReference, FFCAPABILITIES *pFFCapabilities);
/* FFEffectDownload puts the effect on the device, FFEffectStart plays it for the given number of
   iterations, FFEffectStop halts it and FFEffectUnload takes it off the device. */
extern HRESULT FFEffectDownload(FFEffectObjectReference effectReference);
extern HRESULT FFEffectGetEffectStatus(FFEffectObjectReference effectReference, FFEffectStatusFlag *pFlags);
extern HRESULT FFEffectGetParameters(FFEffectObjectReference effectReference, FFEFFECT *pFFEffect, FFEffectParameterFlag flags);
extern HRESULT FFEffectSetParameters(FFEffectObjectReference effectReference, FFEFFECT *pFFEffect, FFEffectParameterFlag flags);
extern HRESULT FFEffectStart(FFEffectObjectReference effectReference, UInt32 iterations, FFEffectStartFlag flags);
extern HRESULT FFEffectStop(FFEffectObjectReference effectReference);
extern HRESULT FFEffectUnload(FFEffectObjectReference effectReference);

#ifdef __cplusplus
}
#endif

#endif /* _FORCEFEEDBACK_H */
