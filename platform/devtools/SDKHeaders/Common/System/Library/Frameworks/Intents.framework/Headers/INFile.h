/* INFile.h: a file an intent carries (the audio message or file attachment of a message): its data or URL, name and
   uniform type identifier. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0))
@interface INFile : NSObject <NSSecureCoding>
+ (INFile *)fileWithData:(NSData *)data filename:(NSString *)filename typeIdentifier:(nullable NSString *)typeIdentifier;
+ (INFile *)fileWithFileURL:(NSURL *)fileURL
                   filename:(nullable NSString *)filename
             typeIdentifier:(nullable NSString *)typeIdentifier;
@property (readonly, copy) NSData *data;
@property (copy) NSString *filename;
@property (readonly, copy, nullable) NSString *typeIdentifier;
@property (readonly, strong, nullable) NSURL *fileURL;
@end

NS_ASSUME_NONNULL_END
