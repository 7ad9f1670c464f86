/* NSURL+UTAdditions.h: file URLs built with the filename extension a type prefers. */
#import <Foundation/Foundation.h>
#import <UniformTypeIdentifiers/UTDefines.h>

@class UTType;

NS_ASSUME_NONNULL_BEGIN

@interface NSURL (UTAdditions)
/* Appends the component, adding the type's preferred extension unless the component already carries one of it. */
- (NSURL *)URLByAppendingPathComponent:(NSString *)partialName
                      conformingToType:(UTType *)contentType
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0), watchos(7.0));
- (NSURL *)URLByAppendingPathExtensionForType:(UTType *)contentType
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0), watchos(7.0));
@end

NS_ASSUME_NONNULL_END
