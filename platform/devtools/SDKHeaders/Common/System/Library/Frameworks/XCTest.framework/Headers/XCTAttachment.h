/* XCTAttachment.h: data a test attaches to its results: files, images, strings, archived objects. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>
#if TARGET_OS_OSX
#import <AppKit/AppKit.h>
#else
#import <UIKit/UIKit.h>
#endif

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, XCTAttachmentLifetime) {
    XCTAttachmentLifetimeKeepAlways = 0,
    XCTAttachmentLifetimeDeleteOnSuccess = 1
} API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0));

/* Passed only to the attachmentWithImage:quality: factories; the values run from 0 to 2. */
typedef NS_ENUM(NSInteger, XCTImageQuality) {
    XCTImageQualityOriginal = 0,
    XCTImageQualityMedium = 1,
    XCTImageQualityLow = 2
} API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0));

/* The designated initializer takes a type identifier, name, payload and userInfo, each nullable,
   and init is unavailable; the class factories take nonnull arguments instead. The image factories
   take an NSImage (AppKit) when TARGET_OS_OSX is set and a UIImage (UIKit) otherwise, matching the
   imports above. Code calling them must therefore be compiled for the same platform. */
API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0))
@interface XCTAttachment : NSObject
- (instancetype)initWithUniformTypeIdentifier:(nullable NSString *)identifier
                                         name:(nullable NSString *)name
                                      payload:(nullable NSData *)payload
                                     userInfo:(nullable NSDictionary *)userInfo NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
+ (XCTAttachment *)attachmentWithData:(NSData *)payload;
+ (XCTAttachment *)attachmentWithData:(NSData *)payload uniformTypeIdentifier:(NSString *)identifier;
+ (XCTAttachment *)attachmentWithContentsOfFileAtURL:(NSURL *)url;
+ (XCTAttachment *)attachmentWithContentsOfFileAtURL:(NSURL *)url uniformTypeIdentifier:(NSString *)identifier;
+ (XCTAttachment *)attachmentWithCompressedContentsOfDirectoryAtURL:(NSURL *)url;
+ (XCTAttachment *)attachmentWithArchivableObject:(id<NSSecureCoding>)object;
+ (XCTAttachment *)attachmentWithPlistObject:(id)object;
+ (XCTAttachment *)attachmentWithString:(NSString *)string;
#if TARGET_OS_OSX
+ (XCTAttachment *)attachmentWithImage:(NSImage *)image;
+ (XCTAttachment *)attachmentWithImage:(NSImage *)image quality:(XCTImageQuality)quality;
#else
+ (XCTAttachment *)attachmentWithImage:(UIImage *)image;
+ (XCTAttachment *)attachmentWithImage:(UIImage *)image quality:(XCTImageQuality)quality;
#endif
/* Readonly and nonnull, although the designated initializer accepts a nil identifier. */
@property (readonly, copy) NSString *uniformTypeIdentifier;
/* name and userInfo stay settable after creation, and both setters copy. */
@property (nullable, copy) NSString *name;
@property (nullable, copy) NSDictionary *userInfo;
/* The only non-object property that stays settable; it takes an XCTAttachmentLifetime value, 0 or
   1. */
@property XCTAttachmentLifetime lifetime;
@end

NS_ASSUME_NONNULL_END
