/* AudioConverter.h: converting audio between formats (sample rates, sample types, channel layouts, encodings): the
 * converter, its properties and the calls that feed it buffers. */
#ifndef AudioToolbox_AudioConverter_h
#define AudioToolbox_AudioConverter_h

#include <CoreAudioTypes/CoreAudioTypes.h>
#include <CoreFoundation/CoreFoundation.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Pointers are nonnull unless marked __nullable. */
CF_ASSUME_NONNULL_BEGIN

typedef struct OpaqueAudioConverter *AudioConverterRef;
typedef UInt32 AudioConverterPropertyID;

/* These property IDs are read and written with AudioConverterGetProperty and
   AudioConverterSetProperty. */
CF_ENUM(AudioConverterPropertyID) {
    kAudioConverterPropertyMinimumInputBufferSize = 'mibs',
    kAudioConverterPropertyMinimumOutputBufferSize = 'mobs',
    kAudioConverterPropertyMaximumInputPacketSize = 'xips',
    kAudioConverterPropertyMaximumOutputPacketSize = 'xops',
    kAudioConverterPropertyCalculateInputBufferSize = 'cibs',
    kAudioConverterPropertyCalculateOutputBufferSize = 'cobs',
    kAudioConverterSampleRateConverterComplexity = 'srca',
    kAudioConverterSampleRateConverterQuality = 'srcq',
    kAudioConverterCodecQuality = 'cdqu',
    kAudioConverterPrimeMethod = 'prmm',
    kAudioConverterPrimeInfo = 'prim',
    kAudioConverterChannelMap = 'chmp',
    kAudioConverterDecompressionMagicCookie = 'dmgc',
    kAudioConverterCompressionMagicCookie = 'cmgc',
    kAudioConverterEncodeBitRate = 'brat',
    kAudioConverterCurrentOutputStreamDescription = 'acod',
    kAudioConverterCurrentInputStreamDescription = 'acid',
    kAudioConverterInputChannelLayout = 'icl ',
    kAudioConverterOutputChannelLayout = 'ocl '
};

/* Converter errors are positive four-character codes. 'fmt?', '!siz' and 0x6F703F3F are also used
   by AudioFile and AudioFileStream, so the same value can come from more than one API. */
CF_ENUM(OSStatus) {
    kAudioConverterErr_FormatNotSupported = 'fmt?',
    kAudioConverterErr_OperationNotSupported = 0x6F703F3F,
    kAudioConverterErr_PropertyNotSupported = 'prop',
    kAudioConverterErr_InvalidInputSize = 'insz',
    kAudioConverterErr_InvalidOutputSize = 'otsz',
    kAudioConverterErr_UnspecifiedError = 'what',
    kAudioConverterErr_BadPropertySizeError = '!siz',
    kAudioConverterErr_RequiresPacketDescriptionsError = '!pkd',
    kAudioConverterErr_InputSampleRateOutOfRange = '!isr',
    kAudioConverterErr_OutputSampleRateOutOfRange = '!osr'
};

/* AudioConverterFillComplexBuffer calls this proc whenever it needs more input.
   ioNumberDataPackets goes in as the number wanted and comes back as the number supplied in
   ioData. Supplying 0 signals the end of the input. outDataPacketDescription is needed for
   variable-size packets, and a nonzero return stops the fill. */
typedef OSStatus (*AudioConverterComplexInputDataProc)(
    AudioConverterRef inAudioConverter, UInt32 *ioNumberDataPackets, AudioBufferList *ioData,
    AudioStreamPacketDescription *__nullable *__nullable outDataPacketDescription, void *__nullable inUserData);

/* This picks a converter from the two stream formats alone. */
extern OSStatus AudioConverterNew(const AudioStreamBasicDescription *inSourceFormat,
                                  const AudioStreamBasicDescription *inDestinationFormat,
                                  AudioConverterRef __nullable *__nonnull outAudioConverter)
    API_AVAILABLE(macos(10.1), ios(2.0));
/* This variant limits the choice of codec to the inNumberClassDescriptions entries of
   inClassDescriptions. */
extern OSStatus AudioConverterNewSpecific(const AudioStreamBasicDescription *inSourceFormat,
                                          const AudioStreamBasicDescription *inDestinationFormat,
                                          UInt32 inNumberClassDescriptions,
                                          const AudioClassDescription *inClassDescriptions,
                                          AudioConverterRef __nullable *__nonnull outAudioConverter)
    API_AVAILABLE(macos(10.4), ios(2.0));
extern OSStatus AudioConverterDispose(AudioConverterRef inAudioConverter) API_AVAILABLE(macos(10.1), ios(2.0));
/* Reset discards buffered input and state, for example after a seek, so stale audio is not
   emitted. */
extern OSStatus AudioConverterReset(AudioConverterRef inAudioConverter) API_AVAILABLE(macos(10.1), ios(2.0));
/* outSize and outWritable may each be NULL when only one of them is wanted. */
extern OSStatus AudioConverterGetPropertyInfo(AudioConverterRef inAudioConverter,
                                              AudioConverterPropertyID inPropertyID, UInt32 *__nullable outSize,
                                              Boolean *__nullable outWritable) API_AVAILABLE(macos(10.1), ios(2.0));
/* ioPropertyDataSize goes in as the capacity and comes back as the number of bytes written. */
extern OSStatus AudioConverterGetProperty(AudioConverterRef inAudioConverter, AudioConverterPropertyID inPropertyID,
                                          UInt32 *ioPropertyDataSize, void *outPropertyData)
    API_AVAILABLE(macos(10.1), ios(2.0));
extern OSStatus AudioConverterSetProperty(AudioConverterRef inAudioConverter, AudioConverterPropertyID inPropertyID,
                                          UInt32 inPropertyDataSize, const void *inPropertyData)
    API_AVAILABLE(macos(10.1), ios(2.0));
/* One contiguous input buffer of inInputDataSize bytes is converted into outOutputData.
   ioOutputDataSize goes in as the space available and comes back as the bytes produced. */
extern OSStatus AudioConverterConvertBuffer(AudioConverterRef inAudioConverter, UInt32 inInputDataSize,
                                            const void *inInputData, UInt32 *ioOutputDataSize, void *outOutputData)
    API_AVAILABLE(macos(10.1), ios(2.0));
/* ioOutputDataPacketSize goes in as the packet capacity of outOutputData and comes back as the
   packets produced. outPacketDescription receives per-packet sizes when the output has
   variable-size packets. */
extern OSStatus AudioConverterFillComplexBuffer(AudioConverterRef inAudioConverter,
                                                AudioConverterComplexInputDataProc inInputDataProc,
                                                void *__nullable inInputDataProcUserData,
                                                UInt32 *ioOutputDataPacketSize, AudioBufferList *outOutputData,
                                                AudioStreamPacketDescription *__nullable outPacketDescription)
    API_AVAILABLE(macos(10.2), ios(2.0));
/* This converts exactly inNumberPCMFrames frames from one AudioBufferList to another, with no
   input callback. */
extern OSStatus AudioConverterConvertComplexBuffer(AudioConverterRef inAudioConverter, UInt32 inNumberPCMFrames,
                                                   const AudioBufferList *inInputData, AudioBufferList *outOutputData)
    API_AVAILABLE(macos(10.7), ios(5.0));

CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* AudioToolbox_AudioConverter_h */
