/* NSString+UTAdditions.h: file paths built with the filename extension a type prefers. */
#import <Foundation/Foundation.h>
#import <UniformTypeIdentifiers/UTDefines.h>

@class UTType;

NS_ASSUME_NONNULL_BEGIN

@interface NSString (UTAdditions)
- (NSString *)stringByAppendingPathComponent:(NSString *)partialName
                            conformingToType:(UTType *)contentType
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0), watchos(7.0));
- (NSString *)stringByAppendingPathExtensionForType:(UTType *)contentType
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0), watchos(7.0));
@end

NS_ASSUME_NONNULL_END
