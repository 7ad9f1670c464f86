/* CAEAGLLayer.h: layers whose content OpenGL ES renders (iOS and tvOS). */
#import <QuartzCore/CALayer.h>
#import <OpenGLES/EAGLDrawable.h>

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("OpenGL ES is deprecated", ios(2.0, 12.0), tvos(9.0, 12.0)) API_UNAVAILABLE(macos, watchos)
@interface CAEAGLLayer : CALayer <EAGLDrawable>
@property BOOL presentsWithTransaction API_AVAILABLE(ios(9.0));
@end

NS_ASSUME_NONNULL_END
