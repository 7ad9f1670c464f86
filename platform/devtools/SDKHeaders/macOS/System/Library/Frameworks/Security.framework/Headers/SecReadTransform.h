/* SecReadTransform.h: the transform that reads its input from a stream. */
#ifndef _SEC_READ_TRANSFORM_H__
#define _SEC_READ_TRANSFORM_H__

#include <Security/SecTransform.h>

CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

SecTransformRef SecTransformCreateReadTransformWithReadStream(CFReadStreamRef inputStream)
    __SEC_TRANSFORM_DEPRECATED;

CF_IMPLICIT_BRIDGING_DISABLED
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif /* _SEC_READ_TRANSFORM_H__ */
