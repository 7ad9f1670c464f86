/* CMSampleBuffer.h: buffers of media samples: their timing, image or block buffer, format and attachments. */
#ifndef CMSAMPLEBUFFER_H
#define CMSAMPLEBUFFER_H

#include <CoreMedia/CMBase.h>
#include <CoreMedia/CMTime.h>
#include <CoreMedia/CMFormatDescription.h>
#include <CoreMedia/CMBlockBuffer.h>
#include <CoreVideo/CoreVideo.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef struct CM_BRIDGED_TYPE(id) opaqueCMSampleBuffer *CMSampleBufferRef;

/* A buffer carries either one timing entry per sample or a single entry shared by samples of equal
   duration. For example, 1024 PCM frames at 48 kHz can use one entry with duration 1/48000 and PTS
   0, which places the frames at 0, 1/48000, 2/48000 and so on. decodeTimeStamp may be invalid when
   decode order equals presentation order. */
typedef struct {
    CMTime duration;
    CMTime presentationTimeStamp;
    CMTime decodeTimeStamp;
} CMSampleTimingInfo;

/* All three times in this entry are invalid. It can be used as an initializer or where timing is
   unknown. */
CM_EXPORT const CMSampleTimingInfo kCMTimingInfoInvalid API_AVAILABLE(macos(10.7), ios(4.0));

/* ShouldPropagate marks an attachment meant to follow onto buffers derived from the one it is set
   on. ShouldNotPropagate keeps it with that object alone. Whether it is actually carried over
   depends on the code doing the deriving. */
typedef CF_ENUM(uint32_t, CMAttachmentMode) {
    kCMAttachmentMode_ShouldNotPropagate = 0,
    kCMAttachmentMode_ShouldPropagate = 1
};

/* Any CF object that holds attachments qualifies, including sample buffers and CoreVideo buffers.
   That is why CMGetAttachment and CMSetAttachment below take this general type. */
typedef CFTypeRef CMAttachmentBearerRef;

/* The keys of a sample's attachments (the dictionaries of CMSampleBufferGetSampleAttachmentsArray). */
CM_EXPORT const CFStringRef kCMSampleAttachmentKey_NotSync API_AVAILABLE(macos(10.7), ios(4.0));
/* These keys live in the per-sample dictionaries, not in the buffer-level store used by
   CMGetAttachment. Their values are CFBooleans, and an absent key counts as false. A sample with
   no NotSync entry is therefore a sync sample. */
CM_EXPORT const CFStringRef kCMSampleAttachmentKey_PartialSync API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT const CFStringRef kCMSampleAttachmentKey_DependsOnOthers API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT const CFStringRef kCMSampleAttachmentKey_IsDependedOnByOthers API_AVAILABLE(macos(10.7), ios(4.0));
/* DisplayImmediately and DoNotDisplay tell a renderer how to show a sample once it has been
   decoded. */
CM_EXPORT const CFStringRef kCMSampleAttachmentKey_DisplayImmediately API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT const CFStringRef kCMSampleAttachmentKey_DoNotDisplay API_AVAILABLE(macos(10.7), ios(4.0));

/* Makes a sample buffer's data ready when it is created without it. */
typedef OSStatus (*CMSampleBufferMakeDataReadyCallback)(CMSampleBufferRef sbuf, void *CM_NULLABLE makeDataReadyRefcon);

CM_EXPORT CFTypeID CMSampleBufferGetTypeID(void) API_AVAILABLE(macos(10.7), ios(4.0));
/* When dataReady is false, the callback is called with its refcon when the data is needed.
   Alternatively, the data can be supplied later with SetDataBuffer followed by SetDataReady.
   numSampleSizeEntries is 0 when sizes are unknown, 1 when all samples share a size, or
   numSamples. For example, 10 samples of 188 bytes can use one entry of 188, giving a total of
   1880. */
CM_EXPORT OSStatus CMSampleBufferCreate(CFAllocatorRef CM_NULLABLE allocator, CMBlockBufferRef CM_NULLABLE dataBuffer,
                                        Boolean dataReady,
                                        CMSampleBufferMakeDataReadyCallback CM_NULLABLE makeDataReadyCallback,
                                        void *CM_NULLABLE makeDataReadyRefcon,
                                        CMFormatDescriptionRef CM_NULLABLE formatDescription, CMItemCount numSamples,
                                        CMItemCount numSampleTimingEntries,
                                        const CMSampleTimingInfo *CM_NULLABLE sampleTimingArray,
                                        CMItemCount numSampleSizeEntries, const size_t *CM_NULLABLE sampleSizeArray,
                                        CM_RETURNS_RETAINED_PARAMETER CMSampleBufferRef CM_NULLABLE *CM_NONNULL sampleBufferOut)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* This is CMSampleBufferCreate with dataReady already true and no callback. */
CM_EXPORT OSStatus CMSampleBufferCreateReady(CFAllocatorRef CM_NULLABLE allocator,
                                             CMBlockBufferRef CM_NULLABLE dataBuffer,
                                             CMFormatDescriptionRef CM_NULLABLE formatDescription,
                                             CMItemCount numSamples, CMItemCount numSampleTimingEntries,
                                             const CMSampleTimingInfo *CM_NULLABLE sampleTimingArray,
                                             CMItemCount numSampleSizeEntries, const size_t *CM_NULLABLE sampleSizeArray,
                                             CM_RETURNS_RETAINED_PARAMETER CMSampleBufferRef CM_NULLABLE *CM_NONNULL sampleBufferOut)
    API_AVAILABLE(macos(10.10), ios(8.0));
/* The description must match the image buffer, which CMVideoFormatDescriptionMatchesImageBuffer
   can check. The single timing entry covers the one frame. */
CM_EXPORT OSStatus CMSampleBufferCreateReadyWithImageBuffer(
    CFAllocatorRef CM_NULLABLE allocator, CVImageBufferRef imageBuffer, CMVideoFormatDescriptionRef formatDescription,
    const CMSampleTimingInfo *sampleTiming,
    CM_RETURNS_RETAINED_PARAMETER CMSampleBufferRef CM_NULLABLE *CM_NONNULL sampleBufferOut)
    API_AVAILABLE(macos(10.10), ios(8.0));
/* This installs the data for a buffer made without any. A buffer holds at most one data buffer. */
CM_EXPORT OSStatus CMSampleBufferSetDataBuffer(CMSampleBufferRef sbuf, CMBlockBufferRef dataBuffer)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* Call this only after the data has been installed and filled. Until then
   CMSampleBufferDataIsReady returns false. */
CM_EXPORT OSStatus CMSampleBufferSetDataReady(CMSampleBufferRef sbuf) API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT Boolean CMSampleBufferIsValid(CMSampleBufferRef sbuf) API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT Boolean CMSampleBufferDataIsReady(CMSampleBufferRef sbuf) API_AVAILABLE(macos(10.7), ios(4.0));
/* After invalidation CMSampleBufferIsValid returns false. */
CM_EXPORT OSStatus CMSampleBufferInvalidate(CMSampleBufferRef sbuf) API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT CMItemCount CMSampleBufferGetNumSamples(CMSampleBufferRef sbuf) API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT CMTime CMSampleBufferGetDuration(CMSampleBufferRef sbuf) API_AVAILABLE(macos(10.7), ios(4.0));
/* With several samples this is the earliest presentation time among them, which is not always the
   first sample's time in decode order. */
CM_EXPORT CMTime CMSampleBufferGetPresentationTimeStamp(CMSampleBufferRef sbuf) API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT CMTime CMSampleBufferGetDecodeTimeStamp(CMSampleBufferRef sbuf) API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT CMTime CMSampleBufferGetOutputPresentationTimeStamp(CMSampleBufferRef sbuf) API_AVAILABLE(macos(10.7), ios(4.0));
/* This follows a two-call pattern. First pass 0 and NULL to learn timingArrayEntriesNeededOut,
   then allocate that many entries and call again. */
CM_EXPORT OSStatus CMSampleBufferGetSampleTimingInfoArray(CMSampleBufferRef sbuf, CMItemCount numSampleTimingEntries,
                                                          CMSampleTimingInfo *CM_NULLABLE timingArrayOut,
                                                          CMItemCount *CM_NULLABLE timingArrayEntriesNeededOut)
    API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT size_t CMSampleBufferGetTotalSampleSize(CMSampleBufferRef sbuf) API_AVAILABLE(macos(10.7), ios(4.0));
/* The image buffer is non-NULL only for buffers built from an image buffer. Buffers built on block
   data return their data through CMSampleBufferGetDataBuffer instead. */
CM_EXPORT CVImageBufferRef CM_NULLABLE CMSampleBufferGetImageBuffer(CMSampleBufferRef sbuf)
    API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT CMBlockBufferRef CM_NULLABLE CMSampleBufferGetDataBuffer(CMSampleBufferRef sbuf)
    API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT CMFormatDescriptionRef CM_NULLABLE CMSampleBufferGetFormatDescription(CMSampleBufferRef sbuf)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* When createIfNecessary is true, one mutable dictionary per sample is created if missing, and the
   keys above can be set on each. When it is false, NULL means no sample has attachments yet. */
CM_EXPORT CFArrayRef CM_NULLABLE CMSampleBufferGetSampleAttachmentsArray(CMSampleBufferRef sbuf,
                                                                         Boolean createIfNecessary)
    API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT OSStatus CMSampleBufferCreateForImageBuffer(
    CFAllocatorRef CM_NULLABLE allocator, CVImageBufferRef imageBuffer, Boolean dataReady,
    void *CM_NULLABLE makeDataReadyCallback, void *CM_NULLABLE makeDataReadyRefcon,
    CMVideoFormatDescriptionRef formatDescription, const CMSampleTimingInfo *sampleTiming,
    CM_RETURNS_RETAINED_PARAMETER CMSampleBufferRef CM_NULLABLE *CM_NONNULL sampleBufferOut)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* The copy is a new sample buffer that refers to the same block or image buffer, so the sample
   bytes are not duplicated. */
CM_EXPORT OSStatus CMSampleBufferCreateCopy(CFAllocatorRef CM_NULLABLE allocator, CMSampleBufferRef sbuf,
                                            CM_RETURNS_RETAINED_PARAMETER CMSampleBufferRef CM_NULLABLE *CM_NONNULL
                                                sampleBufferOut) API_AVAILABLE(macos(10.7), ios(4.0));
/* The new timing array replaces the old one and follows the same count rules as at creation. */
CM_EXPORT OSStatus CMSampleBufferCreateCopyWithNewTiming(
    CFAllocatorRef CM_NULLABLE allocator, CMSampleBufferRef originalSBuf, CMItemCount numSampleTimingEntries,
    const CMSampleTimingInfo *CM_NULLABLE sampleTimingArray,
    CM_RETURNS_RETAINED_PARAMETER CMSampleBufferRef CM_NULLABLE *CM_NONNULL sampleBufferOut)
    API_AVAILABLE(macos(10.7), ios(4.0));

/* These calls work on buffer-level attachments. attachmentModeOut reports how the value was
   stored, and the returned value is not retained. */
CM_EXPORT CFTypeRef CM_NULLABLE CMGetAttachment(CMAttachmentBearerRef target, CFStringRef key,
                                                CMAttachmentMode *CM_NULLABLE attachmentModeOut)
    API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT void CMSetAttachment(CMAttachmentBearerRef target, CFStringRef key, CFTypeRef CM_NULLABLE value,
                               CMAttachmentMode attachmentMode) API_AVAILABLE(macos(10.7), ios(4.0));
/* Only attachments stored with the given mode are gathered. The dictionary is returned retained
   and must be released by the caller. */
CM_EXPORT CFDictionaryRef CM_NULLABLE CMCopyDictionaryOfAttachments(CFAllocatorRef CM_NULLABLE allocator,
                                                                     CMAttachmentBearerRef target,
                                                                     CMAttachmentMode attachmentMode)
    CF_RETURNS_RETAINED API_AVAILABLE(macos(10.7), ios(4.0));

/* The audio of a sample buffer: its buffer list (backed by a retained block buffer), packet descriptions and samples. */
enum {
    /* This flag requests 16-byte-aligned buffers. When the sample's data is not aligned, that can
       mean the bytes are copied into a new block. */
    kCMSampleBufferFlag_AudioBufferList_Assure16ByteAlignment = (1L << 0)
};
/* First call with bufferListOut set to NULL to learn bufferListSizeNeededOut, then allocate and
   call again. A two-buffer non-interleaved stereo list needs offsetof(AudioBufferList, mBuffers) +
   2 * sizeof(AudioBuffer). The list's mBuffers point into the retained block buffer, so release
   that block only after the list is no longer used. */
CM_EXPORT OSStatus CMSampleBufferGetAudioBufferListWithRetainedBlockBuffer(
    CMSampleBufferRef sbuf, size_t *CM_NULLABLE bufferListSizeNeededOut,
    AudioBufferList *CM_NULLABLE bufferListOut, size_t bufferListSize, CFAllocatorRef CM_NULLABLE blockBufferStructureAllocator,
    CFAllocatorRef CM_NULLABLE blockBufferBlockAllocator, uint32_t flags,
    CM_RETURNS_RETAINED_PARAMETER CMBlockBufferRef CM_NULLABLE *CM_NULLABLE blockBufferOut) API_AVAILABLE(macos(10.7), ios(4.0));
/* The pointer refers to the sample buffer's own packet descriptions and is valid while the sample
   buffer is retained. */
CM_EXPORT OSStatus CMSampleBufferGetAudioStreamPacketDescriptionsPtr(
    CMSampleBufferRef sbuf, const AudioStreamPacketDescription *CM_NULLABLE *CM_NULLABLE packetDescriptionsPointerOut,
    size_t *CM_NULLABLE packetDescriptionsSizeOut) API_AVAILABLE(macos(10.7), ios(4.0));
/* This copies frames frameOffset through frameOffset+numFrames-1 into caller-allocated buffers.
   For example, an offset of 256 with 512 frames copies frames 256 to 767. */
CM_EXPORT OSStatus CMSampleBufferCopyPCMDataIntoAudioBufferList(CMSampleBufferRef sbuf, int32_t frameOffset,
                                                                int32_t numFrames, AudioBufferList *bufferList)
    API_AVAILABLE(macos(10.9), ios(7.0));
/* The list's data becomes the new data buffer, so the sample buffer must not already have one. */
CM_EXPORT OSStatus CMSampleBufferSetDataBufferFromAudioBufferList(CMSampleBufferRef sbuf, CFAllocatorRef CM_NULLABLE blockBufferStructureAllocator,
                                                                  CFAllocatorRef CM_NULLABLE blockBufferBlockAllocator, uint32_t flags,
                                                                  const AudioBufferList *bufferList)
    API_AVAILABLE(macos(10.7), ios(4.0));

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CMSAMPLEBUFFER_H */
