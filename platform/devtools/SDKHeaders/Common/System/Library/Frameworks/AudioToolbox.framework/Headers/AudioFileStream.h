/* AudioFileStream.h: parsing audio file data as it arrives (from the network, say) into its properties and packets,
   with callbacks for each property found and each run of packets parsed. */
#ifndef AudioToolbox_AudioFileStream_h
#define AudioToolbox_AudioFileStream_h

#include <CoreAudioTypes/CoreAudioTypes.h>
#include <CoreFoundation/CoreFoundation.h>
#include <AudioToolbox/AudioFile.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Pointers are nonnull unless marked __nullable. */
CF_ASSUME_NONNULL_BEGIN

typedef CF_OPTIONS(UInt32, AudioFileStreamPropertyFlags) {
    /* A listener sees PropertyIsCached when the parser already holds the value. Setting
       CacheProperty in ioFlags asks the parser to keep it. */
    kAudioFileStreamPropertyFlag_PropertyIsCached = 1,
    kAudioFileStreamPropertyFlag_CacheProperty = 2
};

typedef CF_OPTIONS(UInt32, AudioFileStreamParseFlags) {
    /* Pass Discontinuity to AudioFileStreamParseBytes when the bytes do not follow on from the
       previous call, such as after a seek. */
    kAudioFileStreamParseFlag_Discontinuity = 1
};

typedef CF_OPTIONS(UInt32, AudioFileStreamSeekFlags) {
    /* Seek sets OffsetIsEstimated in ioFlags when the returned byte offset is only an estimate. */
    kAudioFileStreamSeekFlag_OffsetIsEstimated = 1
};

typedef UInt32 AudioFileStreamPropertyID;
typedef struct OpaqueAudioFileStreamID *AudioFileStreamID;

/* The parser calls this from inside AudioFileStreamParseBytes each time it finds a property. Read
   the value with AudioFileStreamGetProperty. */
typedef void (*AudioFileStream_PropertyListenerProc)(void *inClientData, AudioFileStreamID inAudioFileStream,
                                                     AudioFileStreamPropertyID inPropertyID,
                                                     AudioFileStreamPropertyFlags *ioFlags);
/* The parser passes a run of parsed packets to this proc. inPacketDescriptions is NULL when the
   data has constant-size packets. */
typedef void (*AudioFileStream_PacketsProc)(void *inClientData, UInt32 inNumberBytes, UInt32 inNumberPackets,
                                            const void *inInputData,
                                            AudioStreamPacketDescription *__nullable inPacketDescriptions);

/* These codes share their values with the matching AudioFile errors. DataUnavailable ('more')
   means the parser needs more bytes before it can answer. */
CF_ENUM(OSStatus) {
    kAudioFileStreamError_UnsupportedFileType = 'typ?',
    kAudioFileStreamError_UnsupportedDataFormat = 'fmt?',
    kAudioFileStreamError_UnsupportedProperty = 'pty?',
    kAudioFileStreamError_BadPropertySize = '!siz',
    kAudioFileStreamError_NotOptimized = 'optm',
    kAudioFileStreamError_InvalidPacketOffset = 'pck?',
    kAudioFileStreamError_InvalidFile = 'dta?',
    kAudioFileStreamError_ValueUnknown = 'unk?',
    kAudioFileStreamError_DataUnavailable = 'more',
    kAudioFileStreamError_IllegalOperation = 'nope',
    kAudioFileStreamError_UnspecifiedError = 'wht?',
    kAudioFileStreamError_DiscontinuityCantRecover = 'dsc!'
};

CF_ENUM(AudioFileStreamPropertyID) {
    /* Once ReadyToProducePackets is reported, packets begin arriving through the packets proc. */
    kAudioFileStreamProperty_ReadyToProducePackets = 'redy',
    kAudioFileStreamProperty_FileFormat = 'ffmt',
    kAudioFileStreamProperty_DataFormat = 'dfmt',
    kAudioFileStreamProperty_FormatList = 'flst',
    kAudioFileStreamProperty_MagicCookieData = 'mgic',
    kAudioFileStreamProperty_AudioDataByteCount = 'bcnt',
    kAudioFileStreamProperty_AudioDataPacketCount = 'pcnt',
    kAudioFileStreamProperty_MaximumPacketSize = 'psze',
    kAudioFileStreamProperty_DataOffset = 'doff',
    kAudioFileStreamProperty_ChannelLayout = 'cmap',
    kAudioFileStreamProperty_PacketToFrame = 'pkfr',
    kAudioFileStreamProperty_FrameToPacket = 'frpk',
    kAudioFileStreamProperty_PacketToByte = 'pkby',
    kAudioFileStreamProperty_ByteToPacket = 'bypk',
    kAudioFileStreamProperty_PacketTableInfo = 'pnfo',
    kAudioFileStreamProperty_PacketSizeUpperBound = 'pkub',
    kAudioFileStreamProperty_AverageBytesPerPacket = 'abpp',
    kAudioFileStreamProperty_BitRate = 'brat',
    kAudioFileStreamProperty_InfoDictionary = 'info'
};

/* inClientData is passed unchanged to both callbacks. inFileTypeHint may be 0 when the type is
   unknown. */
extern OSStatus AudioFileStreamOpen(void *__nullable inClientData,
                                    AudioFileStream_PropertyListenerProc inPropertyListenerProc,
                                    AudioFileStream_PacketsProc inPacketsProc, AudioFileTypeID inFileTypeHint,
                                    AudioFileStreamID __nullable *__nonnull outAudioFileStream)
    API_AVAILABLE(macos(10.5), ios(2.0));
/* The property listener and packets proc both run synchronously inside this call, on the caller's
   thread. */
extern OSStatus AudioFileStreamParseBytes(AudioFileStreamID inAudioFileStream, UInt32 inDataByteSize,
                                          const void *__nullable inData, AudioFileStreamParseFlags inFlags)
    API_AVAILABLE(macos(10.5), ios(2.0));
/* This returns the byte offset of packet inPacketOffset. Resume by parsing bytes from that offset
   with the Discontinuity flag set. */
extern OSStatus AudioFileStreamSeek(AudioFileStreamID inAudioFileStream, SInt64 inPacketOffset,
                                    SInt64 *outDataByteOffset, AudioFileStreamSeekFlags *ioFlags)
    API_AVAILABLE(macos(10.5), ios(2.0));
extern OSStatus AudioFileStreamGetPropertyInfo(AudioFileStreamID inAudioFileStream,
                                               AudioFileStreamPropertyID inPropertyID,
                                               UInt32 *__nullable outPropertyDataSize, Boolean *__nullable outWritable)
    API_AVAILABLE(macos(10.5), ios(2.0));
/* Properties such as PacketToFrame and ByteToPacket convert values: the data goes in with the
   input set and comes back holding the answer. */
extern OSStatus AudioFileStreamGetProperty(AudioFileStreamID inAudioFileStream, AudioFileStreamPropertyID inPropertyID,
                                           UInt32 *ioPropertyDataSize, void *outPropertyData)
    API_AVAILABLE(macos(10.5), ios(2.0));
extern OSStatus AudioFileStreamSetProperty(AudioFileStreamID inAudioFileStream, AudioFileStreamPropertyID inPropertyID,
                                           UInt32 inPropertyDataSize, const void *inPropertyData)
    API_AVAILABLE(macos(10.5), ios(2.0));
/* No callbacks are made after the stream is closed. */
extern OSStatus AudioFileStreamClose(AudioFileStreamID inAudioFileStream) API_AVAILABLE(macos(10.5), ios(2.0));

/* This closes the nonnull region opened at the top of the file. */
CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* AudioToolbox_AudioFileStream_h */
