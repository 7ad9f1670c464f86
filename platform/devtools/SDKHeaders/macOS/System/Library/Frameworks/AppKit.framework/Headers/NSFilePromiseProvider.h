/* NSFilePromiseProvider.h: dragging a file that does not exist yet: the pasteboard writer that promises it, and the
   delegate that names and writes it when the drop happens. */
#import <Foundation/Foundation.h>
#import <AppKit/NSPasteboard.h>

@protocol NSFilePromiseProviderDelegate;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.12))
@interface NSFilePromiseProvider : NSObject <NSPasteboardWriting>
@property (copy) NSString *fileType;
@property (weak, nullable) id<NSFilePromiseProviderDelegate> delegate;
@property (strong, nullable) id userInfo;
- (instancetype)initWithFileType:(NSString *)fileType delegate:(id<NSFilePromiseProviderDelegate>)delegate;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
@end

@protocol NSFilePromiseProviderDelegate <NSObject>
- (NSString *)filePromiseProvider:(NSFilePromiseProvider *)filePromiseProvider fileNameForType:(NSString *)fileType;
- (void)filePromiseProvider:(NSFilePromiseProvider *)filePromiseProvider writePromiseToURL:(NSURL *)url
          completionHandler:(void (^)(NSError *_Nullable errorOrNil))completionHandler;
@optional
- (NSOperationQueue *)operationQueueForFilePromiseProvider:(NSFilePromiseProvider *)filePromiseProvider;
@end

NS_ASSUME_NONNULL_END
