/* AVAudioBuffer.h: buffers of audio in a format: PCM buffers with their frames and per-channel samples, and
 * compressed buffers with their packets. */
#import <AVFoundation/AVAudioTypes.h>

@class AVAudioFormat;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(2.0), tvos(9.0))
@interface AVAudioBuffer : NSObject <NSCopying, NSMutableCopying>
@property (nonatomic, readonly) AVAudioFormat *format;
/* A read-only view of the Core Audio buffer list. mutableAudioBufferList gives a writable pointer
   for APIs that fill the buffer. */
@property (nonatomic, readonly) const AudioBufferList *audioBufferList;
@property (nonatomic, readonly) AudioBufferList *mutableAudioBufferList;
@end

API_AVAILABLE(macos(10.10), ios(8.0), watchos(2.0), tvos(9.0))
@interface AVAudioPCMBuffer : AVAudioBuffer
- (nullable instancetype)initWithPCMFormat:(AVAudioFormat *)format
                             frameCapacity:(AVAudioFrameCount)frameCapacity NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithPCMFormat:(AVAudioFormat *)format
                          bufferListNoCopy:(const AudioBufferList *)bufferList
                               deallocator:(void (^_Nullable)(const AudioBufferList *))deallocator
    NS_DESIGNATED_INITIALIZER API_AVAILABLE(macos(12.0), ios(15.0), watchos(8.0), tvos(15.0));
/* frameCapacity is fixed at creation, and frameLength counts the valid frames, never more than the
   capacity. A buffer made with capacity 4096 that holds 1024 decoded frames has a frameLength of
   1024. */
@property (nonatomic, readonly) AVAudioFrameCount frameCapacity;
@property (nonatomic) AVAudioFrameCount frameLength;
/* The step between successive samples of one channel: 1 for deinterleaved formats and the channel
   count for interleaved ones. */
@property (nonatomic, readonly) NSUInteger stride;
/* Only the accessor that matches the format's sample type is non-NULL. Each one is an array of
   channel pointers, so floatChannelData[c][f * stride] is frame f of channel c. */
@property (nonatomic, readonly) float *_Nonnull const *_Nullable floatChannelData;
@property (nonatomic, readonly) int16_t *_Nonnull const *_Nullable int16ChannelData;
@property (nonatomic, readonly) int32_t *_Nonnull const *_Nullable int32ChannelData;
@end

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0))
@interface AVAudioCompressedBuffer : AVAudioBuffer
- (instancetype)initWithFormat:(AVAudioFormat *)format
                packetCapacity:(AVAudioPacketCount)packetCapacity
             maximumPacketSize:(NSInteger)maximumPacketSize;
- (instancetype)initWithFormat:(AVAudioFormat *)format packetCapacity:(AVAudioPacketCount)packetCapacity;
@property (nonatomic, readonly) AVAudioPacketCount packetCapacity;
/* packetCount counts valid packets up to packetCapacity, and byteLength counts valid bytes of data
   up to byteCapacity. */
@property (nonatomic) AVAudioPacketCount packetCount;
@property (nonatomic, readonly) NSInteger maximumPacketSize;
@property (nonatomic, readonly) void *data;
@property (nonatomic, readonly) uint32_t byteCapacity API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
@property (nonatomic) uint32_t byteLength API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
/* Nullable; present for formats whose packets vary in size. */
@property (nonatomic, readonly, nullable) AudioStreamPacketDescription *packetDescriptions;
@end

NS_ASSUME_NONNULL_END
