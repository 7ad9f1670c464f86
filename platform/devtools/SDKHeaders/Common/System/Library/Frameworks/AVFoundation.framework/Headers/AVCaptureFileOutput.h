/* AVCaptureFileOutput.h: capture outputs that record to a file: starting and stopping a recording with a delegate
 * told when it starts and finishes, its limits, and the movie file output with its per-connection settings. */
#import <AVFoundation/AVCapture.h>
#import <AVFoundation/AVMetadataItem.h>
#import <AVFoundation/AVSettings.h>

@protocol AVCaptureFileOutputRecordingDelegate;

/* Inside this region, pointer parameters and properties count as non-null unless marked nullable.
   Here that leaves outputFileURL, the metadata array, the argument to setOutputSettings and the
   finish callback's error as the only values that may be nil. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.7), ios(4.0), macCatalyst(14.0)) API_UNAVAILABLE(tvos)
@interface AVCaptureFileOutput : AVCaptureOutput
@property (nonatomic, readonly, nullable) NSURL *outputFileURL;
- (void)startRecordingToOutputFileURL:(NSURL *)outputFileURL
                    recordingDelegate:(id<AVCaptureFileOutputRecordingDelegate>)delegate;
- (void)stopRecording;
/* Both flags are readonly, so callers change the recording state through the start, stop, pause
   and resume methods rather than by assigning these properties. */
@property (nonatomic, readonly, getter=isRecording) BOOL recording;
@property (nonatomic, readonly, getter=isRecordingPaused) BOOL recordingPaused API_AVAILABLE(macos(10.7), ios(18.0));
- (void)pauseRecording API_AVAILABLE(macos(10.7), ios(18.0));
- (void)resumeRecording API_AVAILABLE(macos(10.7), ios(18.0));
/* These two readonly readings report on the file being written. The three writable properties
   below set the matching limits. */
@property (nonatomic, readonly) CMTime recordedDuration;
@property (nonatomic, readonly) int64_t recordedFileSize;
/* The writable limits on a recording use CMTime for its length and int64_t byte counts for its
   file size and the free disk space. */
@property (nonatomic) CMTime maxRecordedDuration;
@property (nonatomic) int64_t maxRecordedFileSize;
@property (nonatomic) int64_t minFreeDiskSpaceLimit;
@end

API_AVAILABLE(macos(10.7), ios(4.0), macCatalyst(14.0)) API_UNAVAILABLE(tvos)
@protocol AVCaptureFileOutputRecordingDelegate <NSObject>
@optional
- (void)captureOutput:(AVCaptureFileOutput *)output
    didStartRecordingToOutputFileAtURL:(NSURL *)fileURL
                       fromConnections:(NSArray<AVCaptureConnection *> *)connections;
- (void)captureOutput:(AVCaptureFileOutput *)output
    didPauseRecordingToOutputFileAtURL:(NSURL *)fileURL
                       fromConnections:(NSArray<AVCaptureConnection *> *)connections API_AVAILABLE(macos(10.7), ios(18.0));
- (void)captureOutput:(AVCaptureFileOutput *)output
    didResumeRecordingToOutputFileAtURL:(NSURL *)fileURL
                        fromConnections:(NSArray<AVCaptureConnection *> *)connections
    API_AVAILABLE(macos(10.7), ios(18.0));
/* Only this callback is required, so every recording delegate must implement the finish
   notification. The start, pause and resume callbacks stay optional, and the error passed here is
   nullable. */
@required
- (void)captureOutput:(AVCaptureFileOutput *)output
    didFinishRecordingToOutputFileAtURL:(NSURL *)outputFileURL
                        fromConnections:(NSArray<AVCaptureConnection *> *)connections
                                  error:(nullable NSError *)error;
@end

API_AVAILABLE(macos(10.7), ios(4.0), macCatalyst(14.0)) API_UNAVAILABLE(tvos)
@interface AVCaptureMovieFileOutput : AVCaptureFileOutput
- (instancetype)init;
+ (instancetype)new;
@property (nonatomic) CMTime movieFragmentInterval;
/* The copy attribute means the assigned array is copied, so later changes to the caller's array do
   not reach the output. Assigning nil is allowed. */
@property (nonatomic, copy, nullable) NSArray<AVMetadataItem *> *metadata;
@property (nonatomic, readonly) NSArray<AVVideoCodecType> *availableVideoCodecTypes API_AVAILABLE(macos(10.15), ios(10.0));
- (NSDictionary<NSString *, id> *)outputSettingsForConnection:(AVCaptureConnection *)connection
    API_AVAILABLE(macos(10.7), ios(10.0));
- (void)setOutputSettings:(nullable NSDictionary<NSString *, id> *)outputSettings
            forConnection:(AVCaptureConnection *)connection API_AVAILABLE(macos(10.7), ios(10.0));
- (BOOL)recordsVideoOrientationAndMirroringChangesAsMetadataTrackForConnection:(AVCaptureConnection *)connection
    API_AVAILABLE(ios(9.0)) API_UNAVAILABLE(macos);
- (void)setRecordsVideoOrientationAndMirroringChanges:(BOOL)doRecordChanges
                                asMetadataTrackForConnection:(AVCaptureConnection *)connection
    API_AVAILABLE(ios(9.0)) API_UNAVAILABLE(macos);
@end

NS_ASSUME_NONNULL_END
