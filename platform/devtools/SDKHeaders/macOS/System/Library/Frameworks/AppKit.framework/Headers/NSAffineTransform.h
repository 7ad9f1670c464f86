/* NSAffineTransform.h: what AppKit adds to Foundation's affine transforms: transforming bezier paths and applying a
   transform to the current graphics context. */
#import <Foundation/NSAffineTransform.h>
#import <AppKit/AppKitDefines.h>

@class NSBezierPath;

NS_ASSUME_NONNULL_BEGIN

@interface NSAffineTransform (NSAppKitAdditions)
- (NSBezierPath *)transformBezierPath:(NSBezierPath *)path;
- (void)set;
- (void)concat;
@end

NS_ASSUME_NONNULL_END
