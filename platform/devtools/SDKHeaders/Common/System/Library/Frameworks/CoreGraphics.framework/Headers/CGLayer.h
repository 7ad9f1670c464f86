/* CGLayer.h: offscreen layers that a context draws into once and then draws, cached, many times. */
#ifndef CGLAYER_H_
#define CGLAYER_H_

#include <CoreGraphics/CGBase.h>
#include <CoreGraphics/CGContext.h>
#include <CoreGraphics/CGGeometry.h>
#include <CoreFoundation/CFDictionary.h>

/* Declares offscreen layers tied to a context. CGLayerCreateWithContext builds a layer of the
   given size that suits that context's destination. Drawing then goes into the context that
   CGLayerGetContext returns, and the DrawLayer calls paint the cached result into a context as
   often as needed. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef struct CF_BRIDGED_TYPE(id) CGLayer *CGLayerRef;

CG_EXTERN CGLayerRef __nullable CGLayerCreateWithContext(CGContextRef cg_nullable context, CGSize size,
                                                          CFDictionaryRef __nullable auxiliaryInfo)
    API_AVAILABLE(macos(10.4), ios(2.0));
CG_EXTERN CGLayerRef __nullable CGLayerRetain(CGLayerRef __nullable layer) API_AVAILABLE(macos(10.4), ios(2.0));
CG_EXTERN void CGLayerRelease(CGLayerRef __nullable layer) API_AVAILABLE(macos(10.4), ios(2.0));
CG_EXTERN CGSize CGLayerGetSize(CGLayerRef cg_nullable layer) API_AVAILABLE(macos(10.4), ios(2.0));
/* The layer owns this context, so callers must not release it. */
CG_EXTERN CGContextRef __nullable CGLayerGetContext(CGLayerRef cg_nullable layer) API_AVAILABLE(macos(10.4), ios(2.0));
/* InRect scales the layer to fill rect. AtPoint draws it at its own size with its origin at point. */
CG_EXTERN void CGContextDrawLayerInRect(CGContextRef cg_nullable context, CGRect rect, CGLayerRef cg_nullable layer)
    API_AVAILABLE(macos(10.4), ios(2.0));
CG_EXTERN void CGContextDrawLayerAtPoint(CGContextRef cg_nullable context, CGPoint point,
                                         CGLayerRef cg_nullable layer) API_AVAILABLE(macos(10.4), ios(2.0));
CG_EXTERN CFTypeID CGLayerGetTypeID(void) API_AVAILABLE(macos(10.4), ios(2.0));

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CGLAYER_H_ */
