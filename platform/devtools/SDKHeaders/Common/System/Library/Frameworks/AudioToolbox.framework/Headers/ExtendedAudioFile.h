/* ExtendedAudioFile.h: audio files read and written in a client format that the file's own format is converted to
   and from. */
#ifndef AudioToolbox_ExtendedAudioFile_h
#define AudioToolbox_ExtendedAudioFile_h

#include <AudioToolbox/AudioFile.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Unmarked pointers below are non-null. */
CF_ASSUME_NONNULL_BEGIN

typedef struct OpaqueExtAudioFile *ExtAudioFileRef;
typedef UInt32 ExtAudioFilePropertyID;

/* ClientDataFormat sets the format that reads return and writes accept, and the file converts to
   and from it. FileDataFormat describes the file itself. */
CF_ENUM(ExtAudioFilePropertyID) {
    kExtAudioFileProperty_FileDataFormat = 'ffmt',
    kExtAudioFileProperty_FileChannelLayout = 'fclo',
    kExtAudioFileProperty_ClientDataFormat = 'cfmt',
    kExtAudioFileProperty_ClientChannelLayout = 'cclo',
    kExtAudioFileProperty_AudioFile = 'afil',
    kExtAudioFileProperty_FileMaxPacketSize = 'fmps',
    kExtAudioFileProperty_ClientMaxPacketSize = 'cmps',
    kExtAudioFileProperty_FileLengthFrames = '#frm'
};

/* The errors run contiguously from -66561 down to -66570. NonPCMClientFormat reports a client
   format that is not PCM. */
CF_ENUM(OSStatus) {
    kExtAudioFileError_InvalidProperty = -66561,
    kExtAudioFileError_InvalidPropertySize = -66562,
    kExtAudioFileError_NonPCMClientFormat = -66563,
    kExtAudioFileError_InvalidChannelMap = -66564,
    kExtAudioFileError_InvalidOperationOrder = -66565,
    kExtAudioFileError_InvalidDataFormat = -66566,
    kExtAudioFileError_MaxPacketSizeUnknown = -66567,
    kExtAudioFileError_InvalidSeek = -66568,
    kExtAudioFileError_AsyncWriteTooLarge = -66569,
    kExtAudioFileError_AsyncWriteBufferOverflow = -66570
};

/* The file opens for reading. *outExtAudioFile is set only on success and must be released with
   ExtAudioFileDispose. */
extern OSStatus ExtAudioFileOpenURL(CFURLRef inURL, ExtAudioFileRef __nullable *__nonnull outExtAudioFile)
    API_AVAILABLE(macos(10.5), ios(2.1));
/* The caller keeps ownership of inFileID, and disposing of the wrapper does not close it. */
extern OSStatus ExtAudioFileWrapAudioFileID(AudioFileID inFileID, Boolean inForWriting,
                                            ExtAudioFileRef __nullable *__nonnull outExtAudioFile)
    API_AVAILABLE(macos(10.4), ios(2.1));
/* The file is written in inStreamDesc's format. To write other data, set a client format before
   the first write. */
extern OSStatus ExtAudioFileCreateWithURL(CFURLRef inURL, AudioFileTypeID inFileType,
                                          const AudioStreamBasicDescription *inStreamDesc,
                                          const AudioChannelLayout *__nullable inChannelLayout, UInt32 inFlags,
                                          ExtAudioFileRef __nullable *__nonnull outExtAudioFile)
    API_AVAILABLE(macos(10.5), ios(2.1));
extern OSStatus ExtAudioFileDispose(ExtAudioFileRef inExtAudioFile) API_AVAILABLE(macos(10.4), ios(2.1));
/* *ioNumberFrames goes in as the frames wanted and comes back as the frames read. Zero means end
   of file. */
extern OSStatus ExtAudioFileRead(ExtAudioFileRef inExtAudioFile, UInt32 *ioNumberFrames, AudioBufferList *ioData)
    API_AVAILABLE(macos(10.4), ios(2.1));
extern OSStatus ExtAudioFileWrite(ExtAudioFileRef inExtAudioFile, UInt32 inNumberFrames, const AudioBufferList *ioData)
    API_AVAILABLE(macos(10.4), ios(2.1));
/* Call once with 0 frames and null data to set up the internal buffers before writing from a
   realtime thread. */
extern OSStatus ExtAudioFileWriteAsync(ExtAudioFileRef inExtAudioFile, UInt32 inNumberFrames,
                                       const AudioBufferList *__nullable ioData) API_AVAILABLE(macos(10.4), ios(2.1));
/* The offset is in the file's own frames, not in client-format frames. */
extern OSStatus ExtAudioFileSeek(ExtAudioFileRef inExtAudioFile, SInt64 inFrameOffset)
    API_AVAILABLE(macos(10.4), ios(2.1));
extern OSStatus ExtAudioFileTell(ExtAudioFileRef inExtAudioFile, SInt64 *outFrameOffset)
    API_AVAILABLE(macos(10.4), ios(2.1));
/* Either output may be null. */
extern OSStatus ExtAudioFileGetPropertyInfo(ExtAudioFileRef inExtAudioFile, ExtAudioFilePropertyID inPropertyID,
                                            UInt32 *__nullable outSize, Boolean *__nullable outWritable)
    API_AVAILABLE(macos(10.4), ios(2.1));
/* *ioPropertyDataSize goes in as the buffer size and comes back as the bytes written. */
extern OSStatus ExtAudioFileGetProperty(ExtAudioFileRef inExtAudioFile, ExtAudioFilePropertyID inPropertyID,
                                        UInt32 *ioPropertyDataSize, void *outPropertyData)
    API_AVAILABLE(macos(10.4), ios(2.1));
extern OSStatus ExtAudioFileSetProperty(ExtAudioFileRef inExtAudioFile, ExtAudioFilePropertyID inPropertyID,
                                        UInt32 inPropertyDataSize, const void *inPropertyData)
    API_AVAILABLE(macos(10.4), ios(2.1));

CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* AudioToolbox_ExtendedAudioFile_h */
