/* CGContext.h: drawing destinations: graphics state, transformations, paths, colours and drawing. */
#ifndef CGCONTEXT_H_
#define CGCONTEXT_H_

#include <CoreGraphics/CGBase.h>
#include <CoreGraphics/CGAffineTransform.h>
#include <CoreGraphics/CGColor.h>
#include <CoreGraphics/CGColorSpace.h>
#include <CoreGraphics/CGGeometry.h>
#include <CoreGraphics/CGImage.h>
#include <CoreGraphics/CGPath.h>
#include <CoreGraphics/CGGradient.h>
#include <CoreGraphics/CGPattern.h>
#include <CoreGraphics/CGShading.h>
#include <CoreGraphics/CGPDFPage.h>
#include <CoreGraphics/CGFont.h>

/* Declares the Core Graphics drawing-context interface: an opaque, reference-counted CGContextRef
   that every call takes first, plus the enums that pick fill rules, blend modes, image
   interpolation and text rendering. A context keeps a graphics state (transformation matrix, clip,
   colours, line and text settings) that SaveGState pushes and RestoreGState pops. It also keeps
   one current path, which the Move and Add calls build and the fill, stroke, clip and DrawPath
   calls consume. The usual order is to set state, build a path, then paint or clip with it. Image,
   gradient, shading, layer and glyph calls paint directly through the current state and clip. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef struct CF_BRIDGED_TYPE(id) CGContext *CGContextRef;

/* Chooses how DrawPath and PathContainsPoint treat the path. Plain fill uses the nonzero winding
   rule and the EO variants use the even-odd rule. The FillStroke variants fill and then stroke the
   same path in one call. Example: for a five-pointed star drawn as one self-crossing line, nonzero
   fills the centre pentagon but even-odd leaves it empty. */
typedef CF_ENUM(int32_t, CGPathDrawingMode) {
    kCGPathFill,
    kCGPathEOFill,
    kCGPathStroke,
    kCGPathFillStroke,
    kCGPathEOFillStroke
};

/* Compositing operator used where new paint meets what the context already holds. It belongs to
   the graphics state, so a Save/Restore pair scopes it. From Clear onward the values are
   Porter-Duff operators: Copy replaces the destination and Clear erases it. */
typedef CF_ENUM(int32_t, CGBlendMode) {
    kCGBlendModeNormal,
    kCGBlendModeMultiply,
    kCGBlendModeScreen,
    kCGBlendModeOverlay,
    kCGBlendModeDarken,
    kCGBlendModeLighten,
    kCGBlendModeColorDodge,
    kCGBlendModeColorBurn,
    kCGBlendModeSoftLight,
    kCGBlendModeHardLight,
    kCGBlendModeDifference,
    kCGBlendModeExclusion,
    kCGBlendModeHue,
    kCGBlendModeSaturation,
    kCGBlendModeColor,
    kCGBlendModeLuminosity,
    kCGBlendModeClear,
    kCGBlendModeCopy,
    kCGBlendModeSourceIn,
    kCGBlendModeSourceOut,
    kCGBlendModeSourceAtop,
    kCGBlendModeDestinationOver,
    kCGBlendModeDestinationIn,
    kCGBlendModeDestinationOut,
    kCGBlendModeDestinationAtop,
    kCGBlendModeXOR,
    kCGBlendModePlusDarker,
    kCGBlendModePlusLighter
};

/* The explicit values do not follow quality order: Medium is 4 and High is 3. Compare these by
   name, never by numeric size. Default lets the context choose. */
typedef CF_ENUM(int32_t, CGInterpolationQuality) {
    kCGInterpolationDefault = 0,
    kCGInterpolationNone = 1,
    kCGInterpolationLow = 2,
    kCGInterpolationMedium = 4,
    kCGInterpolationHigh = 3
};

/* The Clip modes add the glyph outlines to the clip, after painting them or instead of painting
   them. Invisible places text without painting it. */
typedef CF_ENUM(int32_t, CGTextDrawingMode) {
    kCGTextFill,
    kCGTextStroke,
    kCGTextFillStroke,
    kCGTextInvisible,
    kCGTextFillClip,
    kCGTextStrokeClip,
    kCGTextFillStrokeClip,
    kCGTextClip
};

/* Reference counting: Retain hands back its argument so it can be used inline, and each Retain or
   Create must be balanced by one Release. */
CG_EXTERN CGContextRef _Nullable CGContextRetain(CGContextRef _Nullable c);
CG_EXTERN void CGContextRelease(CGContextRef _Nullable c);
/* Pushes a copy of the whole graphics state onto a stack, and RestoreGState pops it, undoing every
   CTM, clip, colour and line change made since. Calls must pair. A clip only ever shrinks, so this
   is the only way to widen it again. The current path is not part of the saved state. */
CG_EXTERN void CGContextSaveGState(CGContextRef _Nullable c);
CG_EXTERN void CGContextRestoreGState(CGContextRef _Nullable c);
/* Each CTM call prepends its transform, so the most recent call acts first on user coordinates.
   Example: TranslateCTM(10,0) then ScaleCTM(2,2) sends user point (1,0) through the scale to (2,0)
   and then the translate to (12,0). Issuing the two calls in reverse order gives (22,0). */
CG_EXTERN void CGContextScaleCTM(CGContextRef _Nullable c, CGFloat sx, CGFloat sy);
CG_EXTERN void CGContextTranslateCTM(CGContextRef _Nullable c, CGFloat tx, CGFloat ty);
/* The angle is in radians. */
CG_EXTERN void CGContextRotateCTM(CGContextRef _Nullable c, CGFloat angle);
/* Multiplies the given matrix onto the CTM in the same order as the Scale, Translate and Rotate
   calls. GetCTM returns the combined result. */
CG_EXTERN void CGContextConcatCTM(CGContextRef _Nullable c, CGAffineTransform transform);
CG_EXTERN CGAffineTransform CGContextGetCTM(CGContextRef _Nullable c);
/* Line settings are read when the stroke happens, not when the path is built, so set them before
   the stroke call. */
CG_EXTERN void CGContextSetLineWidth(CGContextRef _Nullable c, CGFloat width);
CG_EXTERN void CGContextSetLineCap(CGContextRef _Nullable c, CGLineCap cap);
CG_EXTERN void CGContextSetLineJoin(CGContextRef _Nullable c, CGLineJoin join);
/* Global alpha, from 0 to 1, multiplies the opacity of every later paint operation. */
CG_EXTERN void CGContextSetAlpha(CGContextRef _Nullable c, CGFloat alpha);
CG_EXTERN void CGContextSetBlendMode(CGContextRef _Nullable c, CGBlendMode mode);
/* Discards any current path. Most Add calls extend from the current point, so a subpath usually
   starts with MoveToPoint. */
CG_EXTERN void CGContextBeginPath(CGContextRef _Nullable c);
CG_EXTERN void CGContextMoveToPoint(CGContextRef _Nullable c, CGFloat x, CGFloat y);
CG_EXTERN void CGContextAddLineToPoint(CGContextRef _Nullable c, CGFloat x, CGFloat y);
/* Cubic Bezier from the current point, using control points (cp1x,cp1y) and (cp2x,cp2y), ending at
   (x,y). AddQuadCurveToPoint is the form with one control point. */
CG_EXTERN void CGContextAddCurveToPoint(CGContextRef _Nullable c, CGFloat cp1x, CGFloat cp1y, CGFloat cp2x,
                                        CGFloat cp2y, CGFloat x, CGFloat y);
/* Joins the current point back to the subpath's start with a straight segment, so a stroke gets a
   proper join there instead of two end caps. */
CG_EXTERN void CGContextClosePath(CGContextRef _Nullable c);
CG_EXTERN void CGContextAddRect(CGContextRef _Nullable c, CGRect rect);
CG_EXTERN void CGContextAddEllipseInRect(CGContextRef _Nullable c, CGRect rect);
/* Angles are in radians measured from the positive x axis. The clockwise argument is read as a
   boolean, nonzero meaning clockwise. If a current point exists, a straight segment from it to the
   arc's start is added first. */
CG_EXTERN void CGContextAddArc(CGContextRef _Nullable c, CGFloat x, CGFloat y, CGFloat radius, CGFloat startAngle,
                               CGFloat endAngle, int clockwise);
CG_EXTERN void CGContextAddPath(CGContextRef _Nullable c, CGPathRef _Nullable path);
/* Paints the current path in the given mode and then empties it, as FillPath, EOFillPath and
   StrokePath also do. Drawing the same shape twice therefore means rebuilding the path or adding
   it again from a CGPathRef. */
CG_EXTERN void CGContextDrawPath(CGContextRef _Nullable c, CGPathDrawingMode mode);
CG_EXTERN void CGContextFillPath(CGContextRef _Nullable c);
CG_EXTERN void CGContextEOFillPath(CGContextRef _Nullable c);
CG_EXTERN void CGContextStrokePath(CGContextRef _Nullable c);
CG_EXTERN void CGContextFillRect(CGContextRef _Nullable c, CGRect rect);
CG_EXTERN void CGContextStrokeRect(CGContextRef _Nullable c, CGRect rect);
CG_EXTERN void CGContextStrokeRectWithWidth(CGContextRef _Nullable c, CGRect rect, CGFloat width);
CG_EXTERN void CGContextClearRect(CGContextRef _Nullable c, CGRect rect);
CG_EXTERN void CGContextFillEllipseInRect(CGContextRef _Nullable c, CGRect rect);
CG_EXTERN void CGContextStrokeEllipseInRect(CGContextRef _Nullable c, CGRect rect);
/* Intersects the clip with the current path using the nonzero rule (EOClip uses even-odd), then
   empties the path. */
CG_EXTERN void CGContextClip(CGContextRef _Nullable c);
CG_EXTERN void CGContextClipToRect(CGContextRef _Nullable c, CGRect rect);
/* Colours stay in the graphics state until changed or restored. The fill colour drives fill and
   text-fill calls; the stroke colour drives stroke calls. */
CG_EXTERN void CGContextSetFillColorWithColor(CGContextRef _Nullable c, CGColorRef _Nullable color);
CG_EXTERN void CGContextSetStrokeColorWithColor(CGContextRef _Nullable c, CGColorRef _Nullable color);
/* Components run from 0 to 1. As a side effect, these calls also switch the matching colour space
   to device RGB. */
CG_EXTERN void CGContextSetRGBFillColor(CGContextRef _Nullable c, CGFloat red, CGFloat green, CGFloat blue,
                                        CGFloat alpha);
CG_EXTERN void CGContextSetRGBStrokeColor(CGContextRef _Nullable c, CGFloat red, CGFloat green, CGFloat blue,
                                          CGFloat alpha);
CG_EXTERN void CGContextSetGrayFillColor(CGContextRef _Nullable c, CGFloat gray, CGFloat alpha);
/* The shadow applies to everything drawn afterwards until the state is restored.
   SetShadowWithColor also sets the shadow's colour. */
CG_EXTERN void CGContextSetShadow(CGContextRef _Nullable c, CGSize offset, CGFloat blur);
CG_EXTERN void CGContextSetShadowWithColor(CGContextRef _Nullable c, CGSize offset, CGFloat blur,
                                           CGColorRef _Nullable color);
/* Scales the whole image to fill rect in user space. */
CG_EXTERN void CGContextDrawImage(CGContextRef _Nullable c, CGRect rect, CGImageRef _Nullable image);
/* Bounding box of the current clip in user space, so it changes with the CTM as well as with
   clipping. */
CG_EXTERN CGRect CGContextGetClipBoundingBox(CGContextRef _Nullable c);
/* Flush pushes pending drawing to the destination now, whereas Synchronize only marks it to be
   updated at the next chance. */
CG_EXTERN void CGContextFlush(CGContextRef _Nullable c);
CG_EXTERN void CGContextSynchronize(CGContextRef _Nullable c);
CG_EXTERN void CGContextSetMiterLimit(CGContextRef _Nullable c, CGFloat limit);
/* lengths holds count run lengths that alternate between painted and unpainted, and phase says how
   far into that sequence the first segment starts. Example: lengths {6,2} with phase 3 begins with
   3 painted units, then 2 blank, then 6 painted. */
CG_EXTERN void CGContextSetLineDash(CGContextRef _Nullable c, CGFloat phase, const CGFloat *_Nullable lengths,
                                    size_t count);
/* Sets the largest distance a flattened curve may stray from the true curve. Larger values mean
   fewer line segments and a coarser curve. */
CG_EXTERN void CGContextSetFlatness(CGContextRef _Nullable c, CGFloat flatness);
CG_EXTERN void CGContextAddQuadCurveToPoint(CGContextRef _Nullable c, CGFloat cpx, CGFloat cpy, CGFloat x, CGFloat y);
/* Adds count rectangles read from rects, each as its own closed subpath. */
CG_EXTERN void CGContextAddRects(CGContextRef _Nullable c, const CGRect *_Nullable rects, size_t count);
/* Connects the count points in order with straight lines; the first point starts a new subpath. */
CG_EXTERN void CGContextAddLines(CGContextRef _Nullable c, const CGPoint *_Nullable points, size_t count);
/* Adds an arc of the given radius that is tangent to two lines: from the current point to (x1,y1),
   and from (x1,y1) to (x2,y2). This rounds the corner at (x1,y1), so a current point must already
   exist. */
CG_EXTERN void CGContextAddArcToPoint(CGContextRef _Nullable c, CGFloat x1, CGFloat y1, CGFloat x2, CGFloat y2,
                                      CGFloat radius);
/* Replaces the current path with the outline its stroke would have under the current width, cap,
   join, dash and miter settings. The result can then be filled or used as a clip. */
CG_EXTERN void CGContextReplacePathWithStrokedPath(CGContextRef _Nullable c);
CG_EXTERN bool CGContextIsPathEmpty(CGContextRef _Nullable c);
CG_EXTERN CGPoint CGContextGetPathCurrentPoint(CGContextRef _Nullable c);
CG_EXTERN CGRect CGContextGetPathBoundingBox(CGContextRef _Nullable c);
/* Follows the Create rule: the caller owns the returned path and must release it. */
CG_EXTERN CGPathRef _Nullable CGContextCopyPath(CGContextRef _Nullable c);
/* Hit-tests point against the current path, using the mode's fill rule or stroke area, without
   consuming the path. */
CG_EXTERN bool CGContextPathContainsPoint(CGContextRef _Nullable c, CGPoint point, CGPathDrawingMode mode);
CG_EXTERN void CGContextFillRects(CGContextRef _Nullable c, const CGRect *_Nullable rects, size_t count);
/* Reads points in pairs, each pair forming one separate segment. Example: 4 points stroke 2
   segments, and the second and third points are not joined. */
CG_EXTERN void CGContextStrokeLineSegments(CGContextRef _Nullable c, const CGPoint *_Nullable points, size_t count);
CG_EXTERN void CGContextEOClip(CGContextRef _Nullable c);
/* Clips to the union of the count rectangles. */
CG_EXTERN void CGContextClipToRects(CGContextRef _Nullable c, const CGRect *rects, size_t count);
CG_EXTERN void CGContextClipToMask(CGContextRef _Nullable c, CGRect rect, CGImageRef _Nullable mask);
/* Set the colour space before using SetFillColor or SetStrokeColor, which read one component per
   channel of that space plus one for alpha. Example: after an RGB space, components must hold 4
   values. */
CG_EXTERN void CGContextSetFillColorSpace(CGContextRef _Nullable c, CGColorSpaceRef _Nullable space);
CG_EXTERN void CGContextSetStrokeColorSpace(CGContextRef _Nullable c, CGColorSpaceRef _Nullable space);
CG_EXTERN void CGContextSetFillColor(CGContextRef _Nullable c, const CGFloat *_Nullable components);
CG_EXTERN void CGContextSetStrokeColor(CGContextRef _Nullable c, const CGFloat *_Nullable components);
CG_EXTERN void CGContextSetGrayStrokeColor(CGContextRef _Nullable c, CGFloat gray, CGFloat alpha);
CG_EXTERN void CGContextSetCMYKFillColor(CGContextRef _Nullable c, CGFloat cyan, CGFloat magenta, CGFloat yellow,
                                         CGFloat black, CGFloat alpha);
CG_EXTERN void CGContextSetCMYKStrokeColor(CGContextRef _Nullable c, CGFloat cyan, CGFloat magenta, CGFloat yellow,
                                           CGFloat black, CGFloat alpha);
CG_EXTERN void CGContextSetRenderingIntent(CGContextRef _Nullable c, CGColorRenderingIntent intent);
/* Repeats the image, in tiles the size of rect, across the whole clip area, not just inside rect. */
CG_EXTERN void CGContextDrawTiledImage(CGContextRef _Nullable c, CGRect rect, CGImageRef _Nullable image);
CG_EXTERN CGInterpolationQuality CGContextGetInterpolationQuality(CGContextRef _Nullable c);
/* Chooses the quality used when images are scaled while drawing. */
CG_EXTERN void CGContextSetInterpolationQuality(CGContextRef _Nullable c, CGInterpolationQuality quality);
/* Paints across the current clip. The options say whether the end colours extend beyond the start
   and end points. */
CG_EXTERN void CGContextDrawLinearGradient(CGContextRef _Nullable c, CGGradientRef _Nullable gradient,
                                           CGPoint startPoint, CGPoint endPoint, CGGradientDrawingOptions options);
CG_EXTERN void CGContextDrawRadialGradient(CGContextRef _Nullable c, CGGradientRef _Nullable gradient,
                                           CGPoint startCenter, CGFloat startRadius, CGPoint endCenter,
                                           CGFloat endRadius, CGGradientDrawingOptions options);
/* Text calls combine the text matrix and text position with the CTM. The text matrix is not part
   of the state that SaveGState saves. */
CG_EXTERN void CGContextSetCharacterSpacing(CGContextRef _Nullable c, CGFloat spacing);
CG_EXTERN void CGContextSetTextPosition(CGContextRef _Nullable c, CGFloat x, CGFloat y);
CG_EXTERN CGPoint CGContextGetTextPosition(CGContextRef _Nullable c);
CG_EXTERN void CGContextSetTextMatrix(CGContextRef _Nullable c, CGAffineTransform t);
CG_EXTERN CGAffineTransform CGContextGetTextMatrix(CGContextRef _Nullable c);
CG_EXTERN void CGContextSetTextDrawingMode(CGContextRef _Nullable c, CGTextDrawingMode mode);
CG_EXTERN void CGContextSetFontSize(CGContextRef _Nullable c, CGFloat size);
CG_EXTERN void CGContextDrawPDFPage(CGContextRef _Nullable c, CGPDFPageRef _Nullable page);
/* Each page must be bracketed by BeginPage and EndPage, one pair per page; mediaBox gives the page
   bounds. */
CG_EXTERN void CGContextBeginPage(CGContextRef _Nullable c, const CGRect *_Nullable mediaBox);
CG_EXTERN void CGContextEndPage(CGContextRef _Nullable c);
/* Each Should* setting lives in the graphics state and takes effect only when the matching Allows*
   setting, which the context keeps, is also on. */
CG_EXTERN void CGContextSetShouldAntialias(CGContextRef _Nullable c, bool shouldAntialias);
CG_EXTERN void CGContextSetAllowsAntialiasing(CGContextRef _Nullable c, bool allowsAntialiasing);
CG_EXTERN void CGContextSetShouldSmoothFonts(CGContextRef _Nullable c, bool shouldSmoothFonts);
CG_EXTERN void CGContextSetAllowsFontSmoothing(CGContextRef _Nullable c, bool allowsFontSmoothing);
CG_EXTERN void CGContextSetShouldSubpixelPositionFonts(CGContextRef _Nullable c, bool shouldSubpixelPositionFonts);
CG_EXTERN void CGContextSetAllowsFontSubpixelPositioning(CGContextRef _Nullable c, bool allowsFontSubpixelPositioning);
CG_EXTERN void CGContextSetShouldSubpixelQuantizeFonts(CGContextRef _Nullable c, bool shouldSubpixelQuantizeFonts);
CG_EXTERN void CGContextSetAllowsFontSubpixelQuantization(CGContextRef _Nullable c,
                                                          bool allowsFontSubpixelQuantization);
/* Everything drawn until the matching EndTransparencyLayer is composited as a single image, so
   global alpha, blend mode and shadow apply to the group rather than to each object. The WithRect
   form limits the layer to rect. */
CG_EXTERN void CGContextBeginTransparencyLayer(CGContextRef _Nullable c, CFDictionaryRef _Nullable auxiliaryInfo);
CG_EXTERN void CGContextBeginTransparencyLayerWithRect(CGContextRef _Nullable c, CGRect rect,
                                                       CFDictionaryRef _Nullable auxInfo);
CG_EXTERN void CGContextEndTransparencyLayer(CGContextRef _Nullable c);
/* Maps user space to device space, and the Convert calls apply this transform or its inverse.
   Sizes convert without the translation part. */
CG_EXTERN CGAffineTransform CGContextGetUserSpaceToDeviceSpaceTransform(CGContextRef _Nullable c);
CG_EXTERN CGPoint CGContextConvertPointToDeviceSpace(CGContextRef _Nullable c, CGPoint point);
CG_EXTERN CGPoint CGContextConvertPointToUserSpace(CGContextRef _Nullable c, CGPoint point);
CG_EXTERN CGSize CGContextConvertSizeToDeviceSpace(CGContextRef _Nullable c, CGSize size);
CG_EXTERN CGSize CGContextConvertSizeToUserSpace(CGContextRef _Nullable c, CGSize size);
CG_EXTERN CGRect CGContextConvertRectToDeviceSpace(CGContextRef _Nullable c, CGRect rect);
CG_EXTERN CGRect CGContextConvertRectToUserSpace(CGContextRef _Nullable c, CGRect rect);
CG_EXTERN CFTypeID CGContextGetTypeID(void);

/* The encodings of text drawn with a font selected by name. */
typedef CF_ENUM(int32_t, CGTextEncoding) {
    /* Used only by the deprecated SelectFont text calls. */
    kCGEncodingFontSpecific,
    kCGEncodingMacRoman
} API_DEPRECATED("Use Core Text", macos(10.0, 10.9), ios(2.0, 7.0));

/* Glyphs drawn with the context's font. */
CG_EXTERN void CGContextSetFont(CGContextRef _Nullable c, CGFontRef _Nullable font);
/* Draws count glyphs, each at its own entry in Lpositions, in text space. It uses the font from
   SetFont and the size from SetFontSize. */
CG_EXTERN void CGContextShowGlyphsAtPositions(CGContextRef _Nullable c, const CGGlyph *_Nullable glyphs,
                                              const CGPoint *_Nullable Lpositions, size_t count);
/* Sets both font and encoding for ShowText and ShowTextAtPoint, which read length bytes of string
   in that encoding. */
CG_EXTERN void CGContextSelectFont(CGContextRef _Nullable c, const char *_Nullable name, CGFloat size,
                                   CGTextEncoding textEncoding) API_DEPRECATED("Use Core Text", macos(10.0, 10.9),
                                                                               ios(2.0, 7.0));
CG_EXTERN void CGContextShowTextAtPoint(CGContextRef _Nullable c, CGFloat x, CGFloat y, const char *_Nullable string,
                                        size_t length) API_DEPRECATED("Use Core Text", macos(10.0, 10.9),
                                                                      ios(2.0, 7.0));
CG_EXTERN void CGContextShowText(CGContextRef _Nullable c, const char *_Nullable string, size_t length)
    API_DEPRECATED("Use Core Text", macos(10.0, 10.9), ios(2.0, 7.0));
CG_EXTERN void CGContextShowGlyphs(CGContextRef _Nullable c, const CGGlyph *_Nullable g, size_t count)
    API_DEPRECATED("Use CGContextShowGlyphsAtPositions or Core Text", macos(10.0, 10.9), ios(2.0, 7.0));
CG_EXTERN void CGContextShowGlyphsAtPoint(CGContextRef _Nullable c, CGFloat x, CGFloat y,
                                          const CGGlyph *_Nullable glyphs, size_t count)
    API_DEPRECATED("Use CGContextShowGlyphsAtPositions or Core Text", macos(10.0, 10.9), ios(2.0, 7.0));
CG_EXTERN void CGContextShowGlyphsWithAdvances(CGContextRef _Nullable c, const CGGlyph *_Nullable glyphs,
                                               const CGSize *_Nullable advances, size_t count)
    API_DEPRECATED("Use CGContextShowGlyphsAtPositions or Core Text", macos(10.3, 10.9), ios(2.0, 7.0));
/* Offsets where pattern tiling begins, so cells can be aligned with the drawn content. */
CG_EXTERN void CGContextSetPatternPhase(CGContextRef _Nullable c, CGSize phase);
/* For an uncoloured pattern, components give the colour the cell is painted in, plus alpha. For a
   coloured pattern they hold alpha only. */
CG_EXTERN void CGContextSetFillPattern(CGContextRef _Nullable c, CGPatternRef _Nullable pattern,
                                       const CGFloat *_Nullable components);
CG_EXTERN void CGContextSetStrokePattern(CGContextRef _Nullable c, CGPatternRef _Nullable pattern,
                                         const CGFloat *_Nullable components);
/* Paints the shading over the whole current clip. */
CG_EXTERN void CGContextDrawShading(CGContextRef _Nullable c, CGShadingRef _Nullable shading)
    API_AVAILABLE(macos(10.2), ios(2.0));

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CGCONTEXT_H_ */
