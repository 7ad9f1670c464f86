/* AVAudioFile.h: an audio file read into and written from PCM buffers, in its file format and in the processing
 * format its buffers use. */
#import <AVFoundation/AVAudioFormat.h>

/* Only a forward declaration is needed because the read and write methods take the buffer by
   pointer; code that creates a buffer still imports the buffer class's own header. */
@class AVAudioPCMBuffer;

/* Up to the END marker, unannotated object pointers are nonnull, so passing nil for a URL,
   settings dictionary or buffer breaks the contract; only the initializers' results are marked
   nullable. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(2.0), tvos(9.0))
@interface AVAudioFile : NSObject
- (instancetype)init NS_UNAVAILABLE;
- (nullable instancetype)initForReading:(NSURL *)fileURL error:(NSError **)outError;
- (nullable instancetype)initForReading:(NSURL *)fileURL
                           commonFormat:(AVAudioCommonFormat)format
                            interleaved:(BOOL)interleaved
                                  error:(NSError **)outError;
- (nullable instancetype)initForWriting:(NSURL *)fileURL
                               settings:(NSDictionary<NSString *, id> *)settings
                                  error:(NSError **)outError;
- (nullable instancetype)initForWriting:(NSURL *)fileURL
                               settings:(NSDictionary<NSString *, id> *)settings
                           commonFormat:(AVAudioCommonFormat)format
                            interleaved:(BOOL)interleaved
                                  error:(NSError **)outError;
- (void)close API_AVAILABLE(macos(15.0), ios(18.0), watchos(11.0), tvos(18.0));
- (BOOL)readIntoBuffer:(AVAudioPCMBuffer *)buffer error:(NSError **)outError;
- (BOOL)readIntoBuffer:(AVAudioPCMBuffer *)buffer frameCount:(AVAudioFrameCount)frames error:(NSError **)outError;
- (BOOL)writeFromBuffer:(const AVAudioPCMBuffer *)buffer error:(NSError **)outError;
@property (nonatomic, readonly) BOOL isOpen API_AVAILABLE(macos(15.0), ios(18.0), watchos(11.0), tvos(18.0));
@property (nonatomic, readonly) NSURL *url;
@property (nonatomic, readonly) AVAudioFormat *fileFormat;
/* Buffers handed to the read and write methods must be in this format, not in fileFormat; the
   initializers that take commonFormat and interleaved choose it. */
@property (nonatomic, readonly) AVAudioFormat *processingFormat;
@property (nonatomic, readonly) AVAudioFramePosition length;
/* The only writable property: setting it moves where the next read or write starts, and each read
   or write advances it by the number of frames it transferred. */
@property (nonatomic) AVAudioFramePosition framePosition;
@end

NS_ASSUME_NONNULL_END
