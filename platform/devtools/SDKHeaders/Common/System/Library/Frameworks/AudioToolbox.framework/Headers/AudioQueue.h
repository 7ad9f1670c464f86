/* AudioQueue.h: audio queues that record and play buffers of audio, their parameters and properties. */
#ifndef AudioToolbox_AudioQueue_h
#define AudioToolbox_AudioQueue_h

#include <CoreAudioTypes/CoreAudioTypes.h>
#include <CoreFoundation/CoreFoundation.h>
#include <dispatch/dispatch.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Inside this region, every pointer not marked __nullable counts as non-null, so unmarked
   parameters such as outData and ioDataSize must be real addresses. */
CF_ASSUME_NONNULL_BEGIN

typedef UInt32 AudioQueuePropertyID;
/* Parameter values are 32-bit floats, so volume, rate and pan are all set and read as Float32. */
typedef UInt32 AudioQueueParameterID;
typedef Float32 AudioQueueParameterValue;
/* The queue handle is opaque. It comes only from one of the AudioQueueNew functions and stays
   valid until AudioQueueDispose. */
typedef struct OpaqueAudioQueue *AudioQueueRef;
/* A timeline belongs to one queue. It is created and disposed through the calls that take that
   same queue. */
typedef struct OpaqueAudioQueueTimeline *AudioQueueTimelineRef;

/* The errors are negative OSStatus values running from -66687 to -66671, with EnqueueDuringReset
   set apart at -66632. Compare results against the constants, not against a range. */
CF_ENUM(OSStatus) {
    kAudioQueueErr_InvalidBuffer = -66687,
    kAudioQueueErr_BufferEmpty = -66686,
    kAudioQueueErr_DisposalPending = -66685,
    kAudioQueueErr_InvalidProperty = -66684,
    kAudioQueueErr_InvalidPropertySize = -66683,
    kAudioQueueErr_InvalidParameter = -66682,
    kAudioQueueErr_CannotStart = -66681,
    kAudioQueueErr_InvalidDevice = -66680,
    kAudioQueueErr_BufferInQueue = -66679,
    kAudioQueueErr_InvalidRunState = -66678,
    kAudioQueueErr_InvalidQueueType = -66677,
    kAudioQueueErr_Permissions = -66676,
    kAudioQueueErr_InvalidPropertyValue = -66675,
    kAudioQueueErr_PrimeTimedOut = -66674,
    kAudioQueueErr_CodecNotFound = -66673,
    kAudioQueueErr_InvalidCodecAccess = -66672,
    kAudioQueueErr_QueueInvalidated = -66671,
    kAudioQueueErr_EnqueueDuringReset = -66632
};

/* The property IDs are multi-character literals packed into UInt32. They are used with Get, Set,
   GetPropertySize and the listener calls. */
CF_ENUM(AudioQueuePropertyID) {
    kAudioQueueProperty_IsRunning = 'aqrn',
    kAudioQueueDeviceProperty_SampleRate = 'aqsr',
    kAudioQueueDeviceProperty_NumberChannels = 'aqdc',
    kAudioQueueProperty_CurrentDevice = 'aqcd',
    kAudioQueueProperty_MagicCookie = 'aqmc',
    kAudioQueueProperty_MaximumOutputPacketSize = 'xops',
    kAudioQueueProperty_StreamDescription = 'aqft',
    kAudioQueueProperty_ChannelLayout = 'aqcl',
    kAudioQueueProperty_EnableLevelMetering = 'aqme',
    kAudioQueueProperty_CurrentLevelMeter = 'aqmv',
    kAudioQueueProperty_CurrentLevelMeterDB = 'aqmd',
    kAudioQueueProperty_DecodeBufferSizeFrames = 'dcbf',
    kAudioQueueProperty_ConverterError = 'qcve',
    kAudioQueueProperty_EnableTimePitch = 'q_tp',
    kAudioQueueProperty_TimePitchAlgorithm = 'qtpa',
    kAudioQueueProperty_TimePitchBypass = 'qtpb'
};

/* Parameter IDs are small integers, not character codes, and Pan is 13. The set has gaps, so do
   not loop from 1 to the count. */
CF_ENUM(AudioQueueParameterID) {
    kAudioQueueParam_Volume = 1,
    kAudioQueueParam_PlayRate = 2,
    kAudioQueueParam_Pitch = 3,
    kAudioQueueParam_VolumeRampTime = 4,
    kAudioQueueParam_Pan = 13
};

/* The queue allocates each buffer, and the const fields are fixed at allocation. The client fills
   and sizes the data and enqueues the buffer again. */
typedef struct AudioQueueBuffer {
    /* This is the byte capacity set at allocation. mAudioDataByteSize must never exceed it. */
    const UInt32 mAudioDataBytesCapacity;
    /* The pointer is const because the queue owns this memory. Write into it, but never reassign
       or free it. */
    void *const mAudioData;
    /* This counts the valid bytes. For example, 1024 frames of 16-bit stereo PCM at 4 bytes per
       frame gives 4096, which needs a capacity of at least 4096. */
    UInt32 mAudioDataByteSize;
    void *__nullable mUserData;
    /* This is zero for buffers from AudioQueueAllocateBuffer. Only the WithPacketDescriptions
       variant gives the buffer slots for descriptions. */
    const UInt32 mPacketDescriptionCapacity;
    /* This is null when the capacity is zero, so check it before writing descriptions. */
    AudioStreamPacketDescription *const __nullable mPacketDescriptions;
    /* This counts the descriptions in use and must stay at or below mPacketDescriptionCapacity. */
    UInt32 mPacketDescriptionCount;
} AudioQueueBuffer;
typedef AudioQueueBuffer *AudioQueueBufferRef;

/* This holds one channel's meter reading. It is filled when level metering is enabled and the
   current-level properties are read. */
typedef struct AudioQueueLevelMeterState {
    Float32 mAveragePower;
    Float32 mPeakPower;
} AudioQueueLevelMeterState;

/* The queue calls this when it has finished playing a buffer. The client refills it and enqueues
   it again, or leaves it idle. */
typedef void (*AudioQueueOutputCallback)(void *__nullable inUserData, AudioQueueRef inAQ,
                                         AudioQueueBufferRef inBuffer);
/* This receives a filled buffer with its start time. For constant-bitrate formats the description
   count is zero and the pointer may be null. */
typedef void (*AudioQueueInputCallback)(void *__nullable inUserData, AudioQueueRef inAQ, AudioQueueBufferRef inBuffer,
                                        const AudioTimeStamp *inStartTime, UInt32 inNumberPacketDescriptions,
                                        const AudioStreamPacketDescription *__nullable inPacketDescs);
/* The callback receives only the ID of the changed property. Read the new value with
   AudioQueueGetProperty. */
typedef void (*AudioQueuePropertyListenerProc)(void *__nullable inUserData, AudioQueueRef inAQ,
                                               AudioQueuePropertyID inID);
/* The block forms replace the function-pointer callbacks in the dispatch-queue constructors. They
   take no user data because the block captures its own context. */
typedef void (^AudioQueueOutputCallbackBlock)(AudioQueueRef inAQ, AudioQueueBufferRef inBuffer);
typedef void (^AudioQueueInputCallbackBlock)(AudioQueueRef inAQ, AudioQueueBufferRef inBuffer,
                                             const AudioTimeStamp *inStartTime, UInt32 inNumberPacketDescriptions,
                                             const AudioStreamPacketDescription *__nullable inPacketDescs);

/* If the run loop is null, callbacks run on a thread the queue owns. *outAQ is set only on
   success, so check the status before using it. */
extern OSStatus AudioQueueNewOutput(const AudioStreamBasicDescription *inFormat,
                                    AudioQueueOutputCallback inCallbackProc, void *__nullable inUserData,
                                    CFRunLoopRef __nullable inCallbackRunLoop,
                                    CFStringRef __nullable inCallbackRunLoopMode, UInt32 inFlags,
                                    AudioQueueRef __nullable *__nonnull outAQ) API_AVAILABLE(macos(10.5), ios(2.0));
extern OSStatus AudioQueueNewInput(const AudioStreamBasicDescription *inFormat, AudioQueueInputCallback inCallbackProc,
                                   void *__nullable inUserData, CFRunLoopRef __nullable inCallbackRunLoop,
                                   CFStringRef __nullable inCallbackRunLoopMode, UInt32 inFlags,
                                   AudioQueueRef __nullable *__nonnull outAQ) API_AVAILABLE(macos(10.5), ios(2.0));
/* The argument order differs from AudioQueueNewOutput: the out handle comes first and the callback
   block last. */
extern OSStatus AudioQueueNewOutputWithDispatchQueue(AudioQueueRef __nullable *__nonnull outAQ,
                                                     const AudioStreamBasicDescription *inFormat, UInt32 inFlags,
                                                     dispatch_queue_t inCallbackDispatchQueue,
                                                     AudioQueueOutputCallbackBlock inCallbackBlock)
    API_AVAILABLE(macos(10.10), ios(8.0));
extern OSStatus AudioQueueNewInputWithDispatchQueue(AudioQueueRef __nullable *__nonnull outAQ,
                                                    const AudioStreamBasicDescription *inFormat, UInt32 inFlags,
                                                    dispatch_queue_t inCallbackDispatchQueue,
                                                    AudioQueueInputCallbackBlock inCallbackBlock)
    API_AVAILABLE(macos(10.10), ios(8.0));
/* If inImmediate is true, the queue is torn down at once. If false, disposal waits until enqueued
   buffers finish. Buffers from this queue are invalid afterwards. */
extern OSStatus AudioQueueDispose(AudioQueueRef inAQ, Boolean inImmediate) API_AVAILABLE(macos(10.5), ios(2.0));
/* This buffer has no packet-description storage, so it suits PCM and constant-bitrate data. */
extern OSStatus AudioQueueAllocateBuffer(AudioQueueRef inAQ, UInt32 inBufferByteSize,
                                         AudioQueueBufferRef __nullable *__nonnull outBuffer)
    API_AVAILABLE(macos(10.5), ios(2.0));
/* This also reserves inNumberPacketDescriptions slots, as variable-bitrate data needs. */
extern OSStatus AudioQueueAllocateBufferWithPacketDescriptions(AudioQueueRef inAQ, UInt32 inBufferByteSize,
                                                               UInt32 inNumberPacketDescriptions,
                                                               AudioQueueBufferRef __nullable *__nonnull outBuffer)
    API_AVAILABLE(macos(10.6), ios(2.0));
extern OSStatus AudioQueueFreeBuffer(AudioQueueRef inAQ, AudioQueueBufferRef inBuffer)
    API_AVAILABLE(macos(10.5), ios(2.0));
/* For variable-bitrate playback, pass one description per packet. For PCM, pass 0 and null. */
extern OSStatus AudioQueueEnqueueBuffer(AudioQueueRef inAQ, AudioQueueBufferRef inBuffer, UInt32 inNumPacketDescs,
                                        const AudioStreamPacketDescription *__nullable inPacketDescs)
    API_AVAILABLE(macos(10.5), ios(2.0));
/* A null start time starts the queue as soon as possible. */
extern OSStatus AudioQueueStart(AudioQueueRef inAQ, const AudioTimeStamp *__nullable inStartTime)
    API_AVAILABLE(macos(10.5), ios(2.0));
/* Priming decodes enqueued data ahead of Start to cut startup latency. outNumberOfFramesPrepared
   may be null if the count is not needed. */
extern OSStatus AudioQueuePrime(AudioQueueRef inAQ, UInt32 inNumberOfFramesToPrepare,
                                UInt32 *__nullable outNumberOfFramesPrepared) API_AVAILABLE(macos(10.5), ios(2.0));
/* If inImmediate is false, enqueued buffers keep playing before the queue stops. Calling
   AudioQueueFlush first makes sure partial decoder output is played too. */
extern OSStatus AudioQueueStop(AudioQueueRef inAQ, Boolean inImmediate) API_AVAILABLE(macos(10.5), ios(2.0));
/* Pause keeps enqueued buffers and position, and AudioQueueStart resumes from there. */
extern OSStatus AudioQueuePause(AudioQueueRef inAQ) API_AVAILABLE(macos(10.5), ios(2.0));
extern OSStatus AudioQueueFlush(AudioQueueRef inAQ) API_AVAILABLE(macos(10.5), ios(2.0));
extern OSStatus AudioQueueReset(AudioQueueRef inAQ) API_AVAILABLE(macos(10.5), ios(2.0));
/* Parameters can also be set per buffer at enqueue time. These calls act on the queue as a whole. */
extern OSStatus AudioQueueGetParameter(AudioQueueRef inAQ, AudioQueueParameterID inParamID,
                                       AudioQueueParameterValue *outValue) API_AVAILABLE(macos(10.5), ios(2.0));
extern OSStatus AudioQueueSetParameter(AudioQueueRef inAQ, AudioQueueParameterID inParamID,
                                       AudioQueueParameterValue inValue) API_AVAILABLE(macos(10.5), ios(2.0));
/* *ioDataSize goes in as the buffer size and comes back as the bytes written. For variable-size
   properties, get the size with AudioQueueGetPropertySize first. */
extern OSStatus AudioQueueGetProperty(AudioQueueRef inAQ, AudioQueuePropertyID inID, void *outData,
                                      UInt32 *ioDataSize) API_AVAILABLE(macos(10.5), ios(2.0));
extern OSStatus AudioQueueSetProperty(AudioQueueRef inAQ, AudioQueuePropertyID inID, const void *inData,
                                      UInt32 inDataSize) API_AVAILABLE(macos(10.5), ios(2.0));
extern OSStatus AudioQueueGetPropertySize(AudioQueueRef inAQ, AudioQueuePropertyID inID, UInt32 *outDataSize)
    API_AVAILABLE(macos(10.5), ios(2.0));
/* A listener is identified by its property, proc and user data together. Removal must pass the
   same three values. */
extern OSStatus AudioQueueAddPropertyListener(AudioQueueRef inAQ, AudioQueuePropertyID inID,
                                              AudioQueuePropertyListenerProc inProc, void *__nullable inUserData)
    API_AVAILABLE(macos(10.5), ios(2.0));
extern OSStatus AudioQueueRemovePropertyListener(AudioQueueRef inAQ, AudioQueuePropertyID inID,
                                                 AudioQueuePropertyListenerProc inProc, void *__nullable inUserData)
    API_AVAILABLE(macos(10.5), ios(2.0));

/* A timeline lets AudioQueueGetCurrentTime report whether the queue's timing broke since the last
   call. */
extern OSStatus AudioQueueCreateTimeline(AudioQueueRef inAQ, AudioQueueTimelineRef __nullable *__nonnull outTimeline)
    API_AVAILABLE(macos(10.5), ios(2.0));
extern OSStatus AudioQueueDisposeTimeline(AudioQueueRef inAQ, AudioQueueTimelineRef inTimeline)
    API_AVAILABLE(macos(10.5), ios(2.0));
/* The returned sample time counts frames since the queue started. The discontinuity flag is
   written only when a timeline is given. */
extern OSStatus AudioQueueGetCurrentTime(AudioQueueRef inAQ, AudioQueueTimelineRef __nullable inTimeline,
                                         AudioTimeStamp *__nullable outTimeStamp,
                                         Boolean *__nullable outTimelineDiscontinuity)
    API_AVAILABLE(macos(10.5), ios(2.0));
/* This returns the device's current time, not the queue's. */
extern OSStatus AudioQueueDeviceGetCurrentTime(AudioQueueRef inAQ, AudioTimeStamp *outTimeStamp)
    API_AVAILABLE(macos(10.5), ios(2.0));

/* This closes the non-null region opened above. */
CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* AudioToolbox_AudioQueue_h */
