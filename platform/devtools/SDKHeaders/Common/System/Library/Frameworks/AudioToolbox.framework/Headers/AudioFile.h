/* AudioFile.h: reading and writing audio files: their types, permissions, properties, bytes and packets. */
#ifndef AudioToolbox_AudioFile_h
#define AudioToolbox_AudioFile_h

#include <CoreAudioTypes/CoreAudioTypes.h>
#include <CoreFoundation/CoreFoundation.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Pointers are nonnull unless marked __nullable. */
CF_ASSUME_NONNULL_BEGIN

typedef UInt32 AudioFileTypeID;
typedef UInt32 AudioFilePropertyID;
typedef struct OpaqueAudioFileID *AudioFileID;

/* File type IDs are passed to AudioFileCreateWithURL, or given as a hint to AudioFileOpenURL. */
CF_ENUM(AudioFileTypeID) {
    kAudioFileAIFFType = 'AIFF',
    kAudioFileAIFCType = 'AIFC',
    kAudioFileWAVEType = 'WAVE',
    kAudioFileRF64Type = 'RF64',
    kAudioFileSoundDesigner2Type = 'Sd2f',
    kAudioFileNextType = 'NeXT',
    kAudioFileMP3Type = 'MPG3',
    kAudioFileMP2Type = 'MPG2',
    kAudioFileMP1Type = 'MPG1',
    kAudioFileAC3Type = 'ac-3',
    kAudioFileAAC_ADTSType = 'adts',
    kAudioFileMPEG4Type = 'mp4f',
    kAudioFileM4AType = 'm4af',
    kAudioFileM4BType = 'm4bf',
    kAudioFileCAFType = 'caff',
    kAudioFile3GPType = '3gpp',
    kAudioFile3GP2Type = '3gp2',
    kAudioFileAMRType = 'amrf',
    kAudioFileFLACType = 'flac'
};

/* Most file errors are four-character codes. -38, -39, -40 and -43 are the classic Mac OS
   not-open, end-of-file, position and file-not-found codes. AudioFileStream reuses several of the
   same values. */
CF_ENUM(OSStatus) {
    kAudioFileUnspecifiedError = 'wht?',
    kAudioFileUnsupportedFileTypeError = 'typ?',
    kAudioFileUnsupportedDataFormatError = 'fmt?',
    kAudioFileUnsupportedPropertyError = 'pty?',
    kAudioFileBadPropertySizeError = '!siz',
    kAudioFilePermissionsError = 'prm?',
    kAudioFileNotOptimizedError = 'optm',
    kAudioFileInvalidChunkError = 'chk?',
    kAudioFileDoesNotAllow64BitDataSizeError = 'off?',
    kAudioFileInvalidPacketOffsetError = 'pck?',
    kAudioFileInvalidFileError = 'dta?',
    kAudioFileOperationNotSupportedError = 0x6F703F3F,
    kAudioFileNotOpenError = -38,
    kAudioFileEndOfFileError = -39,
    kAudioFilePositionError = -40,
    kAudioFileFileNotFoundError = -43
};

/* EraseFile lets creation replace an existing file. DontPageAlignAudioData leaves out the padding
   that would align the audio data to a page boundary. */
typedef CF_OPTIONS(UInt32, AudioFileFlags) {
    kAudioFileFlags_EraseFile = 1,
    kAudioFileFlags_DontPageAlignAudioData = 2
};

/* The stored type is a signed 8-bit value. ReadWrite (3) is Read (1) | Write (2). */
typedef CF_ENUM(SInt8, AudioFilePermissions) {
    kAudioFileReadPermission = 0x01,
    kAudioFileWritePermission = 0x02,
    kAudioFileReadWritePermission = 0x03
};

/* Property IDs for the AudioFileGetProperty family. 'optm' also appears as
   kAudioFileNotOptimizedError, but in a separate enum with a different role. */
CF_ENUM(AudioFilePropertyID) {
    kAudioFilePropertyFileFormat = 'ffmt',
    kAudioFilePropertyDataFormat = 'dfmt',
    kAudioFilePropertyIsOptimized = 'optm',
    kAudioFilePropertyMagicCookieData = 'mgic',
    kAudioFilePropertyAudioDataByteCount = 'bcnt',
    kAudioFilePropertyAudioDataPacketCount = 'pcnt',
    kAudioFilePropertyMaximumPacketSize = 'psze',
    kAudioFilePropertyDataOffset = 'doff',
    kAudioFilePropertyChannelLayout = 'cmap',
    kAudioFilePropertyInfoDictionary = 'info',
    kAudioFilePropertyPacketSizeUpperBound = 'pkub',
    kAudioFilePropertyEstimatedDuration = 'edur',
    kAudioFilePropertyBitRate = 'brat',
    kAudioFilePropertyPacketTableInfo = 'pnfo',
    kAudioFilePropertyAudioTrackCount = 'atct'
};

/* The frames a file's packets prime and pad the audio with, and how many frames are valid. */
typedef struct AudioFilePacketTableInfo {
    /* Valid frames are the decoded frames minus priming and remainder. For example, 100 packets of
       1024 frames give 102400 frames; with 2112 priming and 288 remainder frames, 100000 are
       valid. */
    SInt64 mNumberValidFrames;
    /* Priming frames are dropped from the start of the decoded audio. */
    SInt32 mPrimingFrames;
    /* Remainder frames are dropped from the end of the decoded audio. */
    SInt32 mRemainderFrames;
} AudioFilePacketTableInfo;

/* This creates a new file in inFormat. Without kAudioFileFlags_EraseFile, an existing file is not
   replaced. */
extern OSStatus AudioFileCreateWithURL(CFURLRef inFileRef, AudioFileTypeID inFileType,
                                       const AudioStreamBasicDescription *inFormat, AudioFileFlags inFlags,
                                       AudioFileID __nullable *__nonnull outAudioFile)
    API_AVAILABLE(macos(10.5), ios(2.0));
/* inFileTypeHint may be 0 when the type is unknown, leaving the file type to be determined from
   the file itself. */
extern OSStatus AudioFileOpenURL(CFURLRef inFileRef, AudioFilePermissions inPermissions,
                                 AudioFileTypeID inFileTypeHint, AudioFileID __nullable *__nonnull outAudioFile)
    API_AVAILABLE(macos(10.5), ios(2.0));
extern OSStatus AudioFileClose(AudioFileID inAudioFile) API_AVAILABLE(macos(10.2), ios(2.0));
/* Optimizing rewrites the file layout. kAudioFileNotOptimizedError is the status tied to a file
   that is not optimized. */
extern OSStatus AudioFileOptimize(AudioFileID inAudioFile) API_AVAILABLE(macos(10.2), ios(2.0));
/* ioNumBytes goes in as the number of bytes requested and comes back as the number read. A short
   read at the end of the data can come with kAudioFileEndOfFileError. */
extern OSStatus AudioFileReadBytes(AudioFileID inAudioFile, Boolean inUseCache, SInt64 inStartingByte,
                                   UInt32 *ioNumBytes, void *outBuffer) API_AVAILABLE(macos(10.2), ios(2.0));
extern OSStatus AudioFileWriteBytes(AudioFileID inAudioFile, Boolean inUseCache, SInt64 inStartingByte,
                                    UInt32 *ioNumBytes, const void *inBuffer) API_AVAILABLE(macos(10.2), ios(2.0));
/* ioNumBytes and ioNumPackets go in as the buffer and packet capacities and come back as the
   amounts filled. outPacketDescriptions receives per-packet offsets and sizes for variable-size
   formats. */
extern OSStatus AudioFileReadPacketData(AudioFileID inAudioFile, Boolean inUseCache, UInt32 *ioNumBytes,
                                        AudioStreamPacketDescription *__nullable outPacketDescriptions,
                                        SInt64 inStartingPacket, UInt32 *ioNumPackets, void *__nullable outBuffer)
    API_AVAILABLE(macos(10.6), ios(2.2));
/* Writing starts at packet inStartingPacket. ioNumPackets comes back as the number of packets
   actually written. */
extern OSStatus AudioFileWritePackets(AudioFileID inAudioFile, Boolean inUseCache, UInt32 inNumBytes,
                                      const AudioStreamPacketDescription *__nullable inPacketDescriptions,
                                      SInt64 inStartingPacket, UInt32 *ioNumPackets, const void *inBuffer)
    API_AVAILABLE(macos(10.2), ios(2.0));
/* Unlike the converter and stream headers, writability is returned here as a UInt32 rather than a
   Boolean. */
extern OSStatus AudioFileGetPropertyInfo(AudioFileID inAudioFile, AudioFilePropertyID inPropertyID,
                                         UInt32 *__nullable outDataSize, UInt32 *__nullable isWritable)
    API_AVAILABLE(macos(10.2), ios(2.0));
/* ioDataSize goes in as the capacity of outPropertyData and comes back as the number of bytes
   written. */
extern OSStatus AudioFileGetProperty(AudioFileID inAudioFile, AudioFilePropertyID inPropertyID, UInt32 *ioDataSize,
                                     void *outPropertyData) API_AVAILABLE(macos(10.2), ios(2.0));
extern OSStatus AudioFileSetProperty(AudioFileID inAudioFile, AudioFilePropertyID inPropertyID, UInt32 inDataSize,
                                     const void *inPropertyData) API_AVAILABLE(macos(10.2), ios(2.0));

CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* AudioToolbox_AudioFile_h */
