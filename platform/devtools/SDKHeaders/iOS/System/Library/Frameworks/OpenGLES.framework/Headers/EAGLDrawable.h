/* EAGLDrawable.h: surfaces that OpenGL ES renders into (a CAEAGLLayer), and their properties. */
#ifndef _EAGL_DRAWABLE_H_
#define _EAGL_DRAWABLE_H_

#import <OpenGLES/EAGL.h>

/* Object pointers here are nonnull unless marked nullable. */
NS_ASSUME_NONNULL_BEGIN

extern NSString *const kEAGLDrawablePropertyRetainedBacking OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The value for kEAGLDrawablePropertyColorFormat in drawableProperties is one of the color format
   strings that follow. */
extern NSString *const kEAGLDrawablePropertyColorFormat OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
extern NSString *const kEAGLColorFormatRGBA8 OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
extern NSString *const kEAGLColorFormatRGB565 OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The sRGB format string is available from 7.0, later than the other two. */
extern NSString *const kEAGLColorFormatSRGBA8 OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));

/* Any object with a drawableProperties dictionary of string keys can be a drawable and passed to
   renderbufferStorage:fromDrawable:. */
@protocol EAGLDrawable
@property (nullable, copy) NSDictionary<NSString *, id> *drawableProperties;
@end

@interface EAGLContext (EAGLContextDrawableAdditions)
- (BOOL)renderbufferStorage:(NSUInteger)target fromDrawable:(nullable id<EAGLDrawable>)drawable;
- (BOOL)presentRenderbuffer:(NSUInteger)target;
- (BOOL)presentRenderbuffer:(NSUInteger)target atTime:(CFTimeInterval)presentationTime API_AVAILABLE(ios(10.3));
- (BOOL)presentRenderbuffer:(NSUInteger)target afterMinimumDuration:(CFTimeInterval)duration
    API_AVAILABLE(ios(10.3));
/* Each method returns a BOOL for success. The atTime: and afterMinimumDuration: forms are
   available from 10.3 and take CFTimeInterval values. */
@end

NS_ASSUME_NONNULL_END

#endif /* _EAGL_DRAWABLE_H_ */
