/* MusicPlayer.h: MIDI sequences, their tracks with their properties and events (iterated, moved, copied and merged),
   and the player that plays them through an AUGraph or to MIDI endpoints, in beats, seconds or host time. */
#ifndef AudioToolbox_MusicPlayer_h
#define AudioToolbox_MusicPlayer_h

#include <CoreAudioTypes/CoreAudioTypes.h>
#include <CoreFoundation/CoreFoundation.h>
#include <AudioToolbox/AUGraph.h>
#include <AudioToolbox/MusicDevice.h>
#include <CoreMIDI/MIDIServices.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Pointers in the declarations up to the matching end macro default to non-null. Only those marked
   __nullable, mostly the handles that creators write through out pointers, may be NULL. */
CF_ASSUME_NONNULL_BEGIN

typedef Float64 MusicTimeStamp;
/* These four handles point to opaque structs and are used only through the functions below. Each
   is made by its New… function (tracks by MusicSequenceNewTrack) and released by the matching
   Dispose… function. */
typedef struct OpaqueMusicPlayer *MusicPlayer;
typedef struct OpaqueMusicSequence *MusicSequence;
typedef struct OpaqueMusicTrack *MusicTrack;
typedef struct OpaqueMusicEventIterator *MusicEventIterator;
typedef UInt32 MusicEventType;

/* MusicEventIteratorGetEventInfo reports one of these codes, and MusicEventIteratorSetEventInfo
   takes one. The code tells the caller how to read the untyped data pointer that goes with it. */
CF_ENUM(MusicEventType) {
    kMusicEventType_NULL = 0,
    kMusicEventType_ExtendedNote = 1,
    kMusicEventType_ExtendedControl = 2,
    kMusicEventType_ExtendedTempo = 3,
    kMusicEventType_User = 4,
    kMusicEventType_Meta = 5,
    kMusicEventType_MIDINoteMessage = 6,
    kMusicEventType_MIDIChannelMessage = 7,
    kMusicEventType_MIDIRawData = 8,
    kMusicEventType_Parameter = 9,
    kMusicEventType_AUPreset = 10
};

/* The two non-zero IDs are four-character codes packed into a UInt32. AnyType is 0 and can be
   passed as the type hint to the load functions. */
typedef CF_ENUM(UInt32, MusicSequenceFileTypeID) {
    kMusicSequenceFile_AnyType = 0,
    kMusicSequenceFile_MIDIType = 'midi',
    kMusicSequenceFile_iMelodyType = 'imel'
};

/* PreserveTracks is 0, so it means only that bit 0 (ChannelsToTracks) is clear. Passing 0 as
   inFlags selects it. */
typedef CF_OPTIONS(UInt32, MusicSequenceLoadFlags) {
    kMusicSequenceLoadSMF_PreserveTracks = 0,
    kMusicSequenceLoadSMF_ChannelsToTracks = (1U << 0)
};

/* Channel, note and both velocities each fit a byte. The duration is a Float32 kept with the note
   itself, so it can be fractional. */
typedef struct MIDINoteMessage {
    UInt8 channel;
    UInt8 note;
    UInt8 velocity;
    UInt8 releaseVelocity;
    Float32 duration;
} MIDINoteMessage;

/* Laid out as a MIDI status byte and up to two data bytes. The reserved byte pads the struct to
   four bytes. */
typedef struct MIDIChannelMessage {
    UInt8 status;
    UInt8 data1;
    UInt8 data2;
    UInt8 reserved;
} MIDIChannelMessage;

/* data is a trailing array of length bytes, so the buffer must be allocated past sizeof. For a
   5-byte message, offsetof(MIDIRawData, data) is 4, so at least 4 + 5 = 9 bytes are needed. */
typedef struct MIDIRawData {
    UInt32 length;
    UInt8 data[1];
} MIDIRawData;

/* The three unused bytes place dataLength at offset 4 and data at offset 8. A 3-byte payload
   therefore needs at least 8 + 3 = 11 bytes. */
typedef struct MIDIMetaEvent {
    UInt8 metaEventType;
    UInt8 unused1;
    UInt8 unused2;
    UInt8 unused3;
    UInt32 dataLength;
    UInt8 data[1];
} MIDIMetaEvent;

/* The tempo is a single Float64 field. MusicTrackNewExtendedTempoEvent takes the same value as a
   bare Float64 rather than this struct. */
typedef struct ExtendedTempoEvent {
    Float64 bpm;
} ExtendedTempoEvent;

/* The length of a track with no end set: the end of every track. */
#define kMusicTimeStamp_EndOfTrack 1000000000.0

/* The properties of a track (MusicTrackGetProperty, MusicTrackSetProperty). */
CF_ENUM(UInt32) {
    /* These IDs go to MusicTrackSetProperty and MusicTrackGetProperty, whose untyped data pointer
       and length must match the property's type. For LoopInfo that type is MusicTrackLoopInfo,
       which is usually 16 bytes once its SInt32 is padded after the Float64. */
    kSequenceTrackProperty_LoopInfo = 0,
    kSequenceTrackProperty_OffsetTime = 1,
    kSequenceTrackProperty_MuteStatus = 2,
    kSequenceTrackProperty_SoloStatus = 3,
    kSequenceTrackProperty_AutomatedParameters = 4,
    kSequenceTrackProperty_TrackLength = 5,
    kSequenceTrackProperty_TimeResolution = 6
};

/* Each sequence type is a four-character code. MusicSequenceSetSequenceType and
   MusicSequenceGetSequenceType pass it. */
typedef CF_ENUM(UInt32, MusicSequenceType) {
    kMusicSequenceType_Beats = 'beat',
    kMusicSequenceType_Seconds = 'secs',
    kMusicSequenceType_Samples = 'samp'
};

/* These flags go to MusicSequenceFileCreate and MusicSequenceFileCreateData. Default is 0, and
   EraseFile is bit 0. */
typedef CF_OPTIONS(UInt32, MusicSequenceFileFlags) {
    kMusicSequenceFileFlags_Default = 0,
    kMusicSequenceFileFlags_EraseFile = 1
};

/* loopDuration is a MusicTimeStamp like every other time here. numberOfLoops is signed. */
typedef struct MusicTrackLoopInfo {
    MusicTimeStamp loopDuration;
    SInt32 numberOfLoops;
} MusicTrackLoopInfo;

/* Built like MIDIRawData, with a byte count followed by a trailing array. MusicTrackNewUserEvent
   stores it, and MusicSequenceUserCallback receives it back as inEventData. */
typedef struct MusicEventUserData {
    UInt32 length;
    UInt8 data[1];
} MusicEventUserData;

/* extendedParams is the last field and itself ends in the trailing mControls array. Any extra
   control entries therefore extend past the end of this struct too. */
typedef struct ExtendedNoteOnEvent {
    MusicDeviceInstrumentID instrumentID;
    MusicDeviceGroupID groupID;
    Float32 duration;
    MusicDeviceNoteParams extendedParams;
} ExtendedNoteOnEvent;

typedef struct ExtendedControlEvent {
    MusicDeviceGroupID groupID;
    AudioUnitParameterID controlID;
    AudioUnitParameterValue value;
} ExtendedControlEvent;

/* The target parameter is addressed by three values together (ID, scope and element), and value is
   what gets written to it. */
typedef struct ParameterEvent {
    AudioUnitParameterID parameterID;
    AudioUnitScope scope;
    AudioUnitElement element;
    AudioUnitParameterValue value;
} ParameterEvent;

/* The preset is a Core Foundation property list reference, addressed by scope and element like a
   parameter event. */
typedef struct AUPresetEvent {
    AudioUnitScope scope;
    AudioUnitElement element;
    CFPropertyListRef preset;
} AUPresetEvent;

/* A time as bar, beat and subbeat of a sequence's time signature. */
typedef struct CABarBeatTime {
    /* A reading of this struct should take subbeat together with subbeatDivisor, which
       MusicSequenceBeatsToBarBeatTime fills from its inSubbeatDivisor argument. The reserved field
       pads the four UInt16 fields to eight bytes. */
    SInt32 bar;
    UInt16 beat;
    UInt16 subbeat;
    UInt16 subbeatDivisor;
    UInt16 reserved;
} CABarBeatTime;

/* Called as the player passes a user event of a sequence. */
typedef void (*MusicSequenceUserCallback)(void *__nullable inClientData, MusicSequence inSequence,
                                          MusicTrack inTrack, MusicTimeStamp inEventTime,
                                          const MusicEventUserData *inEventData, MusicTimeStamp inStartSliceBeat,
                                          MusicTimeStamp inEndSliceBeat);

/* The new handle is written through outPlayer on success and must later go to DisposeMusicPlayer. */
extern OSStatus NewMusicPlayer(MusicPlayer __nullable *__nonnull outPlayer) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus DisposeMusicPlayer(MusicPlayer inPlayer) API_AVAILABLE(macos(10.0), ios(5.0));
/* The sequence argument is nullable, so a player can be left with no sequence.
   MusicPlayerGetSequence can then write NULL. */
extern OSStatus MusicPlayerSetSequence(MusicPlayer inPlayer, MusicSequence __nullable inSequence)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicPlayerGetSequence(MusicPlayer inPlayer, MusicSequence __nullable *__nonnull outSequence)
    API_AVAILABLE(macos(10.3), ios(5.0));
/* Player time is a MusicTimeStamp. MusicPlayerGetTime reads it back through outTime. */
extern OSStatus MusicPlayerSetTime(MusicPlayer inPlayer, MusicTimeStamp inTime) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicPlayerGetTime(MusicPlayer inPlayer, MusicTimeStamp *outTime)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicPlayerPreroll(MusicPlayer inPlayer) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicPlayerStart(MusicPlayer inPlayer) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicPlayerStop(MusicPlayer inPlayer) API_AVAILABLE(macos(10.0), ios(5.0));
/* The playing state is returned through the Boolean pointer, and the OSStatus carries only success
   or failure. */
extern OSStatus MusicPlayerIsPlaying(MusicPlayer inPlayer, Boolean *outIsPlaying)
    API_AVAILABLE(macos(10.2), ios(5.0));
/* The rate is a Float64 scalar on the player. MusicPlayerGetPlayRateScalar reads it back. */
extern OSStatus MusicPlayerSetPlayRateScalar(MusicPlayer inPlayer, Float64 inScaleRate)
    API_AVAILABLE(macos(10.3), ios(5.0));

/* Writes the new sequence through outSequence. It is released with DisposeMusicSequence, and
   tracks are added with MusicSequenceNewTrack. */
extern OSStatus NewMusicSequence(MusicSequence __nullable *__nonnull outSequence)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus DisposeMusicSequence(MusicSequence inSequence) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicSequenceNewTrack(MusicSequence inSequence, MusicTrack __nullable *__nonnull outTrack)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicSequenceDisposeTrack(MusicSequence inSequence, MusicTrack inTrack)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicSequenceGetTrackCount(MusicSequence inSequence, UInt32 *outNumberOfTracks)
    API_AVAILABLE(macos(10.0), ios(5.0));
/* Looks a track up by index. MusicSequenceGetTrackCount gives the count, and
   MusicSequenceGetTrackIndex maps a track back to its index. */
extern OSStatus MusicSequenceGetIndTrack(MusicSequence inSequence, UInt32 inTrackIndex,
                                         MusicTrack __nullable *__nonnull outTrack) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicSequenceGetTempoTrack(MusicSequence inSequence, MusicTrack __nullable *__nonnull outTrack)
    API_AVAILABLE(macos(10.1), ios(5.0));
/* The graph argument is nullable, so a sequence can be detached from any AUGraph.
   MusicSequenceGetAUGraph may then write NULL. */
extern OSStatus MusicSequenceSetAUGraph(MusicSequence inSequence, AUGraph __nullable inGraph)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicSequenceGetAUGraph(MusicSequence inSequence, AUGraph __nullable *__nonnull outGraph)
    API_AVAILABLE(macos(10.0), ios(5.0));
/* Loads from a file URL, while MusicSequenceFileLoadData takes the same file contents as CFData.
   Both take a type hint, which may be kMusicSequenceFile_AnyType, and load flags. */
extern OSStatus MusicSequenceFileLoad(MusicSequence inSequence, CFURLRef inFileRef,
                                      MusicSequenceFileTypeID inFileTypeHint, MusicSequenceLoadFlags inFlags)
    API_AVAILABLE(macos(10.5), ios(5.0));
extern OSStatus MusicSequenceFileLoadData(MusicSequence inSequence, CFDataRef inData,
                                          MusicSequenceFileTypeID inFileTypeHint, MusicSequenceLoadFlags inFlags)
    API_AVAILABLE(macos(10.5), ios(5.0));

/* Each MusicTrackNew…Event function adds one event at inTimeStamp and reads the message through a
   const pointer. The variable-length types must be allocated with room for their trailing bytes. */
extern OSStatus MusicTrackNewMIDINoteEvent(MusicTrack inTrack, MusicTimeStamp inTimeStamp,
                                           const MIDINoteMessage *inMessage) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicTrackNewMIDIChannelEvent(MusicTrack inTrack, MusicTimeStamp inTimeStamp,
                                              const MIDIChannelMessage *inMessage)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicTrackNewMIDIRawDataEvent(MusicTrack inTrack, MusicTimeStamp inTimeStamp,
                                              const MIDIRawData *inRawData) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicTrackNewExtendedTempoEvent(MusicTrack inTrack, MusicTimeStamp inTimeStamp, Float64 inBPM)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicTrackNewMetaEvent(MusicTrack inTrack, MusicTimeStamp inTimeStamp,
                                       const MIDIMetaEvent *inMetaEvent) API_AVAILABLE(macos(10.0), ios(5.0));
/* Routes the track to an AUNode, a node of an AUGraph. MusicTrackGetDestNode reads it back. */
extern OSStatus MusicTrackSetDestNode(MusicTrack inTrack, AUNode inNode) API_AVAILABLE(macos(10.0), ios(5.0));

extern OSStatus MusicPlayerGetPlayRateScalar(MusicPlayer inPlayer, Float64 *outScaleRate)
    API_AVAILABLE(macos(10.3), ios(5.0));
/* Converts between beats and host time in both directions, with MusicPlayerGetBeatsForHostTime as
   the reverse. */
extern OSStatus MusicPlayerGetHostTimeForBeats(MusicPlayer inPlayer, MusicTimeStamp inBeats, UInt64 *outHostTime)
    API_AVAILABLE(macos(10.2), ios(5.0));
extern OSStatus MusicPlayerGetBeatsForHostTime(MusicPlayer inPlayer, UInt64 inHostTime, MusicTimeStamp *outBeats)
    API_AVAILABLE(macos(10.2), ios(5.0));

extern OSStatus MusicSequenceGetTrackIndex(MusicSequence inSequence, MusicTrack inTrack, UInt32 *outTrackIndex)
    API_AVAILABLE(macos(10.0), ios(5.0));
/* Sets one MIDI endpoint for the whole sequence. MusicTrackSetDestMIDIEndpoint sets an endpoint
   for a single track. */
extern OSStatus MusicSequenceSetMIDIEndpoint(MusicSequence inSequence, MIDIEndpointRef inEndpoint)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicSequenceSetSequenceType(MusicSequence inSequence, MusicSequenceType inType)
    API_AVAILABLE(macos(10.5), ios(5.0));
extern OSStatus MusicSequenceGetSequenceType(MusicSequence inSequence, MusicSequenceType *outType)
    API_AVAILABLE(macos(10.5), ios(5.0));
/* Writes the sequence to a URL, while MusicSequenceFileCreateData returns the same bytes as CFData
   through outData. Both take file flags and an SInt16 resolution. */
extern OSStatus MusicSequenceFileCreate(MusicSequence inSequence, CFURLRef inFileRef, MusicSequenceFileTypeID inFileType,
                                       MusicSequenceFileFlags inFlags, SInt16 inResolution)
    API_AVAILABLE(macos(10.5), ios(5.0));
extern OSStatus MusicSequenceFileCreateData(MusicSequence inSequence, MusicSequenceFileTypeID inFileType,
                                           MusicSequenceFileFlags inFlags, SInt16 inResolution,
                                           CFDataRef __nullable *__nonnull outData) API_AVAILABLE(macos(10.5), ios(5.0));
extern OSStatus MusicSequenceReverse(MusicSequence inSequence) API_AVAILABLE(macos(10.0), ios(5.0));
/* MusicSequenceGetBeatsForSeconds converts the other way on the same sequence. */
extern OSStatus MusicSequenceGetSecondsForBeats(MusicSequence inSequence, MusicTimeStamp inBeats, Float64 *outSeconds)
    API_AVAILABLE(macos(10.2), ios(5.0));
extern OSStatus MusicSequenceGetBeatsForSeconds(MusicSequence inSequence, Float64 inSeconds, MusicTimeStamp *outBeats)
    API_AVAILABLE(macos(10.2), ios(5.0));
/* Both the callback and inClientData are nullable. The client data pointer is passed back
   unchanged as the callback's first argument. */
extern OSStatus MusicSequenceSetUserCallback(MusicSequence inSequence, MusicSequenceUserCallback __nullable inCallback,
                                            void *__nullable inClientData) API_AVAILABLE(macos(10.3), ios(5.0));
/* Converts beats to bar, beat and subbeat, with the subbeat unit set by inSubbeatDivisor.
   MusicSequenceBarBeatTimeToBeats takes a CABarBeatTime back to beats. */
extern OSStatus MusicSequenceBeatsToBarBeatTime(MusicSequence inSequence, MusicTimeStamp inBeats,
                                               UInt32 inSubbeatDivisor, CABarBeatTime *outBarBeatTime)
    API_AVAILABLE(macos(10.5), ios(5.0));
extern OSStatus MusicSequenceBarBeatTimeToBeats(MusicSequence inSequence, const CABarBeatTime *inBarBeatTime,
                                               MusicTimeStamp *outBeats) API_AVAILABLE(macos(10.5), ios(5.0));
/* Returns the dictionary directly instead of an OSStatus, so this call gives no error code. */
extern CFDictionaryRef MusicSequenceGetInfoDictionary(MusicSequence inSequence) API_AVAILABLE(macos(10.5), ios(5.0));

extern OSStatus MusicTrackGetSequence(MusicTrack inTrack, MusicSequence __nullable *__nonnull outSequence)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicTrackGetDestNode(MusicTrack inTrack, AUNode *outNode) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicTrackSetDestMIDIEndpoint(MusicTrack inTrack, MIDIEndpointRef inEndpoint)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicTrackGetDestMIDIEndpoint(MusicTrack inTrack, MIDIEndpointRef *outEndpoint)
    API_AVAILABLE(macos(10.0), ios(5.0));
/* ioLength is in and out. It passes the size of the caller's buffer in and receives the size
   written, whereas the setter takes a plain inLength. */
extern OSStatus MusicTrackSetProperty(MusicTrack inTrack, UInt32 inPropertyID, void *inData, UInt32 inLength)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicTrackGetProperty(MusicTrack inTrack, UInt32 inPropertyID, void *outData, UInt32 *ioLength)
    API_AVAILABLE(macos(10.0), ios(5.0));
/* Moves the events between inStartTime and inEndTime by inMoveTime. */
extern OSStatus MusicTrackMoveEvents(MusicTrack inTrack, MusicTimeStamp inStartTime, MusicTimeStamp inEndTime,
                                    MusicTimeStamp inMoveTime) API_AVAILABLE(macos(10.0), ios(5.0));
/* MusicTrackClear and MusicTrackCut each take a start and end time marking the range they act on. */
extern OSStatus MusicTrackClear(MusicTrack inTrack, MusicTimeStamp inStartTime, MusicTimeStamp inEndTime)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicTrackCut(MusicTrack inTrack, MusicTimeStamp inStartTime, MusicTimeStamp inEndTime)
    API_AVAILABLE(macos(10.0), ios(5.0));
/* MusicTrackCopyInsert and MusicTrackMerge both take a source range on one track and an insert
   time on a destination track. */
extern OSStatus MusicTrackCopyInsert(MusicTrack inSourceTrack, MusicTimeStamp inSourceStartTime,
                                    MusicTimeStamp inSourceEndTime, MusicTrack inDestTrack,
                                    MusicTimeStamp inDestInsertTime) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicTrackMerge(MusicTrack inSourceTrack, MusicTimeStamp inSourceStartTime,
                               MusicTimeStamp inSourceEndTime, MusicTrack inDestTrack, MusicTimeStamp inDestInsertTime)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicTrackNewExtendedNoteEvent(MusicTrack inTrack, MusicTimeStamp inTimeStamp,
                                              const ExtendedNoteOnEvent *inInfo) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicTrackNewParameterEvent(MusicTrack inTrack, MusicTimeStamp inTimeStamp,
                                           const ParameterEvent *inInfo) API_AVAILABLE(macos(10.2), ios(5.0));
extern OSStatus MusicTrackNewUserEvent(MusicTrack inTrack, MusicTimeStamp inTimeStamp,
                                      const MusicEventUserData *inUserData) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicTrackNewAUPresetEvent(MusicTrack inTrack, MusicTimeStamp inTimeStamp,
                                          const AUPresetEvent *inPresetEvent) API_AVAILABLE(macos(10.3), ios(5.0));

/* Creates an iterator over one track. It is released with DisposeMusicEventIterator. */
extern OSStatus NewMusicEventIterator(MusicTrack inTrack, MusicEventIterator __nullable *__nonnull outIterator)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus DisposeMusicEventIterator(MusicEventIterator inIterator) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicEventIteratorSeek(MusicEventIterator inIterator, MusicTimeStamp inTimeStamp)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicEventIteratorNextEvent(MusicEventIterator inIterator) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicEventIteratorPreviousEvent(MusicEventIterator inIterator) API_AVAILABLE(macos(10.0), ios(5.0));
/* Writes the current event's time, type and size, and a const pointer to its data. The type
   decides which struct that data holds. */
extern OSStatus MusicEventIteratorGetEventInfo(MusicEventIterator inIterator, MusicTimeStamp *outTimeStamp,
                                              MusicEventType *outEventType,
                                              const void *__nullable *__nonnull outEventData,
                                              UInt32 *outEventDataSize) API_AVAILABLE(macos(10.0), ios(5.0));
/* Replaces the current event's type and data from an untyped pointer, which must point to the
   struct matching inEventType. */
extern OSStatus MusicEventIteratorSetEventInfo(MusicEventIterator inIterator, MusicEventType inEventType,
                                              const void *inEventData) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicEventIteratorSetEventTime(MusicEventIterator inIterator, MusicTimeStamp inTimeStamp)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicEventIteratorDeleteEvent(MusicEventIterator inIterator) API_AVAILABLE(macos(10.0), ios(5.0));
/* MusicEventIteratorHasPreviousEvent, MusicEventIteratorHasNextEvent and
   MusicEventIteratorHasCurrentEvent each report through a Boolean pointer and leave the iterator
   where it is. */
extern OSStatus MusicEventIteratorHasPreviousEvent(MusicEventIterator inIterator, Boolean *outHasPrevEvent)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicEventIteratorHasNextEvent(MusicEventIterator inIterator, Boolean *outHasNextEvent)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicEventIteratorHasCurrentEvent(MusicEventIterator inIterator, Boolean *outHasCurEvent)
    API_AVAILABLE(macos(10.2), ios(5.0));

CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* AudioToolbox_MusicPlayer_h */
