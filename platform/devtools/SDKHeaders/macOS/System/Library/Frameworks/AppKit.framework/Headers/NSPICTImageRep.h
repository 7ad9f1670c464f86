/* NSPICTImageRep.h: image representations of QuickDraw pictures (PICT), which the system no longer renders. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSImageRep.h>

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("PICT is no longer supported", macos(10.0, 14.0))
@interface NSPICTImageRep : NSImageRep
+ (nullable instancetype)imageRepWithData:(NSData *)pictData;
- (nullable instancetype)initWithData:(NSData *)pictData;
@property (readonly, copy) NSData *PICTRepresentation;
@property (readonly) NSRect boundingBox;
@end

NS_ASSUME_NONNULL_END
