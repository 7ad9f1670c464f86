/* AVAudioApplication.h: the application's own audio state: its permission to record and the muting of its input. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, AVAudioApplicationRecordPermission) {
    /* Multi-character constants, whose integer values are implementation-defined in C; compare
       against the named cases rather than storing or printing the numbers. */
    AVAudioApplicationRecordPermissionUndetermined = 'undt',
    AVAudioApplicationRecordPermissionDenied = 'deny',
    AVAudioApplicationRecordPermissionGranted = 'grnt'
} API_AVAILABLE(macos(14.0), ios(17.0), watchos(10.0), tvos(17.0));

/* Posted when the input mute state changes; userInfo carries the new state under
   AVAudioApplicationMuteStateKey. */
extern NSNotificationName const AVAudioApplicationInputMuteStateChangeNotification
    API_AVAILABLE(macos(14.0), ios(17.0), watchos(10.0)) API_UNAVAILABLE(tvos);
extern NSString *const AVAudioApplicationMuteStateKey
    API_AVAILABLE(macos(14.0), ios(17.0), watchos(10.0)) API_UNAVAILABLE(tvos);

/* init is unavailable, so the only instance comes from sharedInstance. */
API_AVAILABLE(macos(14.0), ios(17.0), watchos(10.0), tvos(17.0))
@interface AVAudioApplication : NSObject
+ (AVAudioApplication *)sharedInstance;
- (instancetype)init NS_UNAVAILABLE;
- (BOOL)setInputMuted:(BOOL)muted
                error:(NSError **)outError API_AVAILABLE(macos(14.0), ios(17.0), watchos(10.0)) API_UNAVAILABLE(tvos);
@property (readonly, nonatomic, getter=isInputMuted) BOOL inputMuted
    API_AVAILABLE(macos(14.0), ios(17.0), watchos(10.0)) API_UNAVAILABLE(tvos);
/* Reads Undetermined until requestRecordPermissionWithCompletionHandler: has asked the user; the
   handler's granted flag holds the answer. */
@property (readonly) AVAudioApplicationRecordPermission recordPermission;
+ (void)requestRecordPermissionWithCompletionHandler:(void (^)(BOOL granted))response;
@end

NS_ASSUME_NONNULL_END
