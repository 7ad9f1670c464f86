/* MusicDevice.h: sending MIDI events to music device audio units, and starting and stopping their notes. */
#ifndef AudioUnit_MusicDevice_h
#define AudioUnit_MusicDevice_h

#include <AudioToolbox/AUComponent.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Every pointer in the declarations up to the matching end macro is taken as non-null unless
   marked otherwise. The out pointer of MusicDeviceStartNote and the data of MusicDeviceSysEx
   therefore must be real pointers. */
CF_ASSUME_NONNULL_BEGIN

typedef UInt32 MusicDeviceInstrumentID;
typedef UInt32 MusicDeviceGroupID;
/* MusicDeviceStartNote writes this id through outNoteInstanceID. MusicDeviceStopNote takes it
   back, with a group id, to end that note. */
typedef UInt32 NoteInstanceID;
typedef AudioComponentInstance MusicDeviceComponent;

/* A note's pitch, velocity and further controls, as an extended note starts it. */
struct NoteParamsControlValue {
    AudioUnitParameterID mID;
    AudioUnitParameterValue mValue;
};
typedef struct NoteParamsControlValue NoteParamsControlValue;

struct MusicDeviceNoteParams {
    UInt32 argCount;
    Float32 mPitch;
    Float32 mVelocity;
    /* mControls is declared with one element and is the last field, so more entries can follow it
       in memory when the struct is allocated larger than sizeof(MusicDeviceNoteParams). */
    NoteParamsControlValue mControls[1];
};
typedef struct MusicDeviceNoteParams MusicDeviceNoteParams;

/* Both names have the value 0xFFFFFFFF, the largest UInt32, so they cannot be told apart by value.
   What they mean depends on the parameter or field they are passed in. */
enum { kMusicNoteEvent_UseGroupInstrument = 0xFFFFFFFF, kMusicNoteEvent_Unused = 0xFFFFFFFF };

/* The status and two data bytes of one MIDI channel message are each widened to UInt32.
   inOffsetSampleFrame shifts the event by that many sample frames. */
extern OSStatus MusicDeviceMIDIEvent(MusicDeviceComponent inUnit, UInt32 inStatus, UInt32 inData1, UInt32 inData2,
                                     UInt32 inOffsetSampleFrame) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicDeviceStartNote(MusicDeviceComponent inUnit, MusicDeviceInstrumentID inInstrument,
                                     MusicDeviceGroupID inGroupID, NoteInstanceID *outNoteInstanceID,
                                     UInt32 inOffsetSampleFrame, const MusicDeviceNoteParams *inParams)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicDeviceStopNote(MusicDeviceComponent inUnit, MusicDeviceGroupID inGroupID,
                                    NoteInstanceID inNoteInstanceID, UInt32 inOffsetSampleFrame)
    API_AVAILABLE(macos(10.0), ios(5.0));
/* The system-exclusive message is passed as a byte pointer plus its byte count in inLength. */
extern OSStatus MusicDeviceSysEx(MusicDeviceComponent inUnit, const UInt8 *inData, UInt32 inLength)
    API_AVAILABLE(macos(10.0), ios(5.0));

CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* AudioUnit_MusicDevice_h */
