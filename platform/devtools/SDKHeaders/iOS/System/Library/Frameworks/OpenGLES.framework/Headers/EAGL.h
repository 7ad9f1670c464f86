/* EAGL.h: OpenGL ES rendering contexts and their share groups. */
#ifndef _EAGL_H_
#define _EAGL_H_

#import <Foundation/Foundation.h>
#include <OpenGLES/OpenGLESAvailability.h>

/* Object pointers in this region are nonnull unless marked nullable. */
NS_ASSUME_NONNULL_BEGIN

#define EAGL_MAJOR_VERSION 1
#define EAGL_MINOR_VERSION 0

typedef NS_ENUM(NSUInteger, EAGLRenderingAPI) {
    /* Each raw value equals the major OpenGL ES version, so kEAGLRenderingAPIOpenGLES2 is 2. */
    kEAGLRenderingAPIOpenGLES1 = 1,
    kEAGLRenderingAPIOpenGLES2 = 2,
    kEAGLRenderingAPIOpenGLES3 = 3
};

/* The function writes the major and minor version through the two pointers, which must point at
   writable unsigned ints. */
OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0))
extern void EAGLGetVersion(unsigned int *major, unsigned int *minor);

/* Contexts in one share group share GL objects such as textures and buffers. */
OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0))
@interface EAGLSharegroup : NSObject
@property (nullable, copy, nonatomic) NSString *debugLabel API_AVAILABLE(ios(6.0));
@end

OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0))
@interface EAGLContext : NSObject
- (instancetype)init NS_UNAVAILABLE;
- (nullable instancetype)initWithAPI:(EAGLRenderingAPI)api;
- (nullable instancetype)initWithAPI:(EAGLRenderingAPI)api
                          sharegroup:(EAGLSharegroup *)sharegroup NS_DESIGNATED_INITIALIZER;
+ (BOOL)setCurrentContext:(nullable EAGLContext *)context;
+ (nullable EAGLContext *)currentContext;
/* The API is read-only, fixed by the initWithAPI: call that made the context. */
@property (readonly) EAGLRenderingAPI API;
/* The share group is nonnull, so every context has one; pass it to initWithAPI:sharegroup: to make
   a second context that shares its objects. */
@property (nonnull, readonly) EAGLSharegroup *sharegroup;
@property (nullable, copy, nonatomic) NSString *debugLabel API_AVAILABLE(ios(6.0));
/* multiThreaded is available from 7.1 and is read through isMultiThreaded. */
@property (getter=isMultiThreaded, nonatomic) BOOL multiThreaded API_AVAILABLE(ios(7.1));
@end

NS_ASSUME_NONNULL_END

#endif /* _EAGL_H_ */
