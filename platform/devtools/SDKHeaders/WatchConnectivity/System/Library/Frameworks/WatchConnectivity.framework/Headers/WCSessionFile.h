/* WCSessionFile.h: a file the counterpart app sent, as received, and a file transfer still under way. */
#import <WatchConnectivity/WCDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(9.0), watchos(2.0))
@interface WCSessionFile : NSObject
/* Valid only until the delegate method that hands the file over returns. */
@property (nonatomic, readonly) NSURL *fileURL;
@property (nonatomic, copy, readonly, nullable) NSDictionary<NSString *, id> *metadata;
@end

API_AVAILABLE(ios(9.0), watchos(2.0))
@interface WCSessionFileTransfer : NSObject
@property (nonatomic, readonly) WCSessionFile *file;
@property (nonatomic, readonly) NSProgress *progress API_AVAILABLE(ios(12.0), watchos(5.0));
@property (nonatomic, readonly, getter=isTransferring) BOOL transferring;
- (void)cancel;
@end

NS_ASSUME_NONNULL_END
