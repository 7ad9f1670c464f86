/* NSPortCoder.h: the coder that distributed objects pass objects with, by copy or by reference. */
#import <Foundation/NSCoder.h>

/* These classes appear only as pointer types, so forward declarations suffice. */
@class NSConnection, NSPort, NSArray;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("Use NSXPCConnection instead", macos(10.0, 10.13)) API_UNAVAILABLE(ios)
@interface NSPortCoder : NSCoder
- (BOOL)isBycopy;
- (BOOL)isByref;
- (void)encodePortObject:(NSPort *)aport;
- (nullable NSPort *)decodePortObject;
- (nullable NSConnection *)connection API_DEPRECATED("", macos(10.0, 10.7));
/* isBycopy and isByref report whether the object now being encoded was marked bycopy or byref in
   the message being sent. */
@end

@interface NSObject (NSDistributedObjects)
@property (readonly) Class classForPortCoder API_DEPRECATED("", macos(10.0, 10.13)) API_UNAVAILABLE(ios);
- (nullable id)replacementObjectForPortCoder:(NSPortCoder *)coder
    API_DEPRECATED("", macos(10.0, 10.13)) API_UNAVAILABLE(ios);
/* replacementObjectForPortCoder: decides what is actually sent for an object, either the object
   itself to be copied or a proxy for it, and classForPortCoder names the class the receiver
   recreates. */
@end

NS_ASSUME_NONNULL_END
