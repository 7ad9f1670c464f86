/* UIGraphics.h: the current graphics context, filling and framing rectangles, and the older image contexts. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>

/* UIImage is named only as the return type of UIGraphicsGetImageFromCurrentImageContext. */
@class UIImage;

/* UIGraphicsGetCurrentContext is nullable and returns NULL when no context has been made current;
   it does not retain what it returns. */
NS_ASSUME_NONNULL_BEGIN

UIKIT_EXTERN CGContextRef _Nullable UIGraphicsGetCurrentContext(void) CF_RETURNS_NOT_RETAINED;
/* Contexts form a stack. A push makes a context current for UIKit drawing such as UIRectFill or
   UIColor setFill, and each push needs a matching UIGraphicsPopContext to restore the previous
   one. */
UIKIT_EXTERN void UIGraphicsPushContext(CGContextRef context);
UIKIT_EXTERN void UIGraphicsPopContext(void);
/* Filling uses the current context's fill colour, normally set beforehand with a UIColor's
   setFill. */
UIKIT_EXTERN void UIRectFill(CGRect rect);
/* Framing strokes the rect's outline with the current stroke colour rather than filling it. */
UIKIT_EXTERN void UIRectFrame(CGRect rect);
/* These variants take an explicit CGBlendMode for the fill or frame. */
UIKIT_EXTERN void UIRectFillUsingBlendMode(CGRect rect, CGBlendMode blendMode);
UIKIT_EXTERN void UIRectFrameUsingBlendMode(CGRect rect, CGBlendMode blendMode);
/* Clipping intersects with the existing clip, so a later call can only narrow the drawable area
   further. */
UIKIT_EXTERN void UIRectClip(CGRect rect);

/* The deprecated image context calls run in order: begin, draw, take the image, then end. Ending
   removes the context that the begin call made current. */
UIKIT_EXTERN void UIGraphicsBeginImageContext(CGSize size)
    API_DEPRECATED("Use UIGraphicsImageRenderer instead", ios(2.0, 17.0));
/* A scale of 0 uses the main screen's scale, and opaque YES omits the alpha channel. */
UIKIT_EXTERN void UIGraphicsBeginImageContextWithOptions(CGSize size, BOOL opaque, CGFloat scale)
    API_DEPRECATED("Use UIGraphicsImageRenderer instead", ios(4.0, 17.0));
/* The result is nil when the current context is not an image context. */
UIKIT_EXTERN UIImage *_Nullable UIGraphicsGetImageFromCurrentImageContext(void)
    API_DEPRECATED("Use UIGraphicsImageRenderer instead", ios(2.0, 17.0));
/* Ending an image context is deprecated from iOS 17, like the other calls in this group. */
UIKIT_EXTERN void UIGraphicsEndImageContext(void) API_DEPRECATED("Use UIGraphicsImageRenderer instead", ios(2.0, 17.0));

/* PDF contexts: pages begun one after another, links and destinations inside the document. */
UIKIT_EXTERN BOOL UIGraphicsBeginPDFContextToFile(NSString *path, CGRect bounds, NSDictionary *_Nullable documentInfo)
    API_AVAILABLE(ios(3.2));
/* Output goes into the given mutable data. The file variant instead returns NO when it cannot
   create its file. */
UIKIT_EXTERN void UIGraphicsBeginPDFContextToData(NSMutableData *data, CGRect bounds,
                                                  NSDictionary *_Nullable documentInfo) API_AVAILABLE(ios(3.2));
/* Each page must be begun with UIGraphicsBeginPDFPage or UIGraphicsBeginPDFPageWithInfo before
   drawing into it, and UIGraphicsEndPDFContext finishes the document. */
UIKIT_EXTERN void UIGraphicsEndPDFContext(void) API_AVAILABLE(ios(3.2));
/* Beginning a new page ends the previous one; UIGraphicsBeginPDFPage uses the context's bounds. */
UIKIT_EXTERN void UIGraphicsBeginPDFPage(void) API_AVAILABLE(ios(3.2));
UIKIT_EXTERN void UIGraphicsBeginPDFPageWithInfo(CGRect bounds, NSDictionary *_Nullable pageInfo)
    API_AVAILABLE(ios(3.2));
/* The result is the bounds of the current PDF context. */
UIKIT_EXTERN CGRect UIGraphicsGetPDFContextBounds(void) API_AVAILABLE(ios(3.2));
/* The URL link applies to the given rect on the current page. */
UIKIT_EXTERN void UIGraphicsSetPDFContextURLForRect(NSURL *url, CGRect rect) API_AVAILABLE(ios(3.2));
/* A named destination added here is the target for UIGraphicsSetPDFContextDestinationForRect calls
   that use the same name. */
UIKIT_EXTERN void UIGraphicsAddPDFContextDestinationAtPoint(NSString *name, CGPoint point) API_AVAILABLE(ios(3.2));
UIKIT_EXTERN void UIGraphicsSetPDFContextDestinationForRect(NSString *name, CGRect rect) API_AVAILABLE(ios(3.2));

NS_ASSUME_NONNULL_END
