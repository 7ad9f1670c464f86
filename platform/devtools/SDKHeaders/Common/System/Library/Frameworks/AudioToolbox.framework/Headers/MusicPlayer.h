/* MusicPlayer.h: MIDI sequences, their tracks and events, and the player that plays them through an AUGraph. */
#ifndef AudioToolbox_MusicPlayer_h
#define AudioToolbox_MusicPlayer_h

#include <CoreAudioTypes/CoreAudioTypes.h>
#include <CoreFoundation/CoreFoundation.h>
#include <AudioToolbox/AUGraph.h>

#if defined(__cplusplus)
extern "C" {
#endif

CF_ASSUME_NONNULL_BEGIN

typedef Float64 MusicTimeStamp;
typedef struct OpaqueMusicPlayer *MusicPlayer;
typedef struct OpaqueMusicSequence *MusicSequence;
typedef struct OpaqueMusicTrack *MusicTrack;
typedef struct OpaqueMusicEventIterator *MusicEventIterator;
typedef UInt32 MusicEventType;

CF_ENUM(MusicEventType) {
    kMusicEventType_NULL = 0,
    kMusicEventType_ExtendedNote = 1,
    kMusicEventType_ExtendedTempo = 3,
    kMusicEventType_User = 4,
    kMusicEventType_Meta = 5,
    kMusicEventType_MIDINoteMessage = 6,
    kMusicEventType_MIDIChannelMessage = 7,
    kMusicEventType_MIDIRawData = 8,
    kMusicEventType_Parameter = 9,
    kMusicEventType_AUPreset = 10
};

typedef CF_ENUM(UInt32, MusicSequenceFileTypeID) {
    kMusicSequenceFile_AnyType = 0,
    kMusicSequenceFile_MIDIType = 'midi',
    kMusicSequenceFile_iMelodyType = 'imel'
};

typedef CF_OPTIONS(UInt32, MusicSequenceLoadFlags) {
    kMusicSequenceLoadSMF_PreserveTracks = 0,
    kMusicSequenceLoadSMF_ChannelsToTracks = (1U << 0)
};

typedef struct MIDINoteMessage {
    UInt8 channel;
    UInt8 note;
    UInt8 velocity;
    UInt8 releaseVelocity;
    Float32 duration;
} MIDINoteMessage;

typedef struct MIDIChannelMessage {
    UInt8 status;
    UInt8 data1;
    UInt8 data2;
    UInt8 reserved;
} MIDIChannelMessage;

typedef struct MIDIRawData {
    UInt32 length;
    UInt8 data[1];
} MIDIRawData;

typedef struct MIDIMetaEvent {
    UInt8 metaEventType;
    UInt8 unused1;
    UInt8 unused2;
    UInt8 unused3;
    UInt32 dataLength;
    UInt8 data[1];
} MIDIMetaEvent;

typedef struct ExtendedTempoEvent {
    Float64 bpm;
} ExtendedTempoEvent;

extern OSStatus NewMusicPlayer(MusicPlayer __nullable *__nonnull outPlayer) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus DisposeMusicPlayer(MusicPlayer inPlayer) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicPlayerSetSequence(MusicPlayer inPlayer, MusicSequence __nullable inSequence)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicPlayerGetSequence(MusicPlayer inPlayer, MusicSequence __nullable *__nonnull outSequence)
    API_AVAILABLE(macos(10.3), ios(5.0));
extern OSStatus MusicPlayerSetTime(MusicPlayer inPlayer, MusicTimeStamp inTime) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicPlayerGetTime(MusicPlayer inPlayer, MusicTimeStamp *outTime)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicPlayerPreroll(MusicPlayer inPlayer) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicPlayerStart(MusicPlayer inPlayer) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicPlayerStop(MusicPlayer inPlayer) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicPlayerIsPlaying(MusicPlayer inPlayer, Boolean *outIsPlaying)
    API_AVAILABLE(macos(10.2), ios(5.0));
extern OSStatus MusicPlayerSetPlayRateScalar(MusicPlayer inPlayer, Float64 inScaleRate)
    API_AVAILABLE(macos(10.3), ios(5.0));

extern OSStatus NewMusicSequence(MusicSequence __nullable *__nonnull outSequence)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus DisposeMusicSequence(MusicSequence inSequence) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicSequenceNewTrack(MusicSequence inSequence, MusicTrack __nullable *__nonnull outTrack)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicSequenceDisposeTrack(MusicSequence inSequence, MusicTrack inTrack)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicSequenceGetTrackCount(MusicSequence inSequence, UInt32 *outNumberOfTracks)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicSequenceGetIndTrack(MusicSequence inSequence, UInt32 inTrackIndex,
                                         MusicTrack __nullable *__nonnull outTrack) API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicSequenceGetTempoTrack(MusicSequence inSequence, MusicTrack __nullable *__nonnull outTrack)
    API_AVAILABLE(macos(10.1), ios(5.0));
extern OSStatus MusicSequenceSetAUGraph(MusicSequence inSequence, AUGraph __nullable inGraph)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicSequenceGetAUGraph(MusicSequence inSequence, AUGraph __nullable *__nonnull outGraph)
    API_AVAILABLE(macos(10.0), ios(5.0));
extern OSStatus MusicSequenceFileLoad(MusicSequence inSequence, CFURLRef inFileRef,
                                      MusicSequenceFileTypeID inFileTypeHint, MusicSequenceLoadFlags inFlags)
    API_AVAILABLE(macos(10.5), ios(5.0));
extern OSStatus MusicSequenceFileLoadData(MusicSequence inSequence, CFDataRef inData,
                                          MusicSequenceFileTypeID inFileTypeHint, MusicSequenceLoadFlags inFlags)
    API_AVAILABLE(macos(10.5), ios(5.0));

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
extern OSStatus MusicTrackSetDestNode(MusicTrack inTrack, AUNode inNode) API_AVAILABLE(macos(10.0), ios(5.0));

CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* AudioToolbox_MusicPlayer_h */
