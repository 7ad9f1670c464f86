/* NSStringDrawing.h: measuring and drawing strings and attributed strings in the current graphics context. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSAttributedString.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSInteger, NSStringDrawingOptions) {
    /* The options take bits 0 through 5. LineFragmentOrigin is 1, FontLeading 2, DeviceMetrics 8
       and TruncatesLastVisibleLine 32, while the two deprecated members hold 4 and 16. Each bit is
       distinct, so options combine with OR; for example, LineFragmentOrigin | FontLeading is 3. */
    NSStringDrawingUsesLineFragmentOrigin = 1 << 0,
    NSStringDrawingUsesFontLeading = 1 << 1,
    NSStringDrawingUsesDeviceMetrics = 1 << 3,
    NSStringDrawingTruncatesLastVisibleLine API_AVAILABLE(macos(10.5)) = 1 << 5,
    NSStringDrawingDisableScreenFontSubstitution API_DEPRECATED("", macos(10.0, 10.11)) = (1 << 2),
    NSStringDrawingOneShot API_DEPRECATED("", macos(10.0, 10.11)) = (1 << 4)
} API_AVAILABLE(macos(10.0));

/* The NSString methods take their font and other attributes as a nullable dictionary on each call. */
@interface NSString (NSStringDrawing)
- (NSSize)sizeWithAttributes:(nullable NSDictionary<NSAttributedStringKey, id> *)attrs API_AVAILABLE(macos(10.0));
- (void)drawAtPoint:(NSPoint)point withAttributes:(nullable NSDictionary<NSAttributedStringKey, id> *)attrs API_AVAILABLE(macos(10.0));
- (void)drawInRect:(NSRect)rect withAttributes:(nullable NSDictionary<NSAttributedStringKey, id> *)attrs API_AVAILABLE(macos(10.0));
- (void)drawWithRect:(NSRect)rect options:(NSStringDrawingOptions)options attributes:(nullable NSDictionary<NSAttributedStringKey, id> *)attributes context:(nullable id)context API_AVAILABLE(macos(10.11));
- (NSRect)boundingRectWithSize:(NSSize)size options:(NSStringDrawingOptions)options attributes:(nullable NSDictionary<NSAttributedStringKey, id> *)attributes context:(nullable id)context API_AVAILABLE(macos(10.11));
/* Only drawWithRect:options:attributes:context: and
   boundingRectWithSize:options:attributes:context: are marked from macOS 10.11. The other three
   are marked from 10.0. */
@end

@interface NSAttributedString (NSStringDrawing)
@property (readonly) NSSize size;
- (void)drawAtPoint:(NSPoint)point API_AVAILABLE(macos(10.0));
- (void)drawInRect:(NSRect)rect API_AVAILABLE(macos(10.0));
- (void)drawWithRect:(NSRect)rect options:(NSStringDrawingOptions)options context:(nullable id)context API_AVAILABLE(macos(10.11));
- (NSRect)boundingRectWithSize:(NSSize)size options:(NSStringDrawingOptions)options context:(nullable id)context API_AVAILABLE(macos(10.11));
/* The attributed string carries its own attributes, so none of its methods takes an attributes
   dictionary, and its size is a readonly property. */
@end

/* The forms without a drawing context, of before 10.11. */
@interface NSString (NSStringDrawingDeprecated)
- (void)drawWithRect:(NSRect)rect options:(NSStringDrawingOptions)options attributes:(nullable NSDictionary<NSAttributedStringKey, id> *)attributes API_DEPRECATED("Use -drawWithRect:options:attributes:context: instead", macos(10.0, 10.11));
- (NSRect)boundingRectWithSize:(NSSize)size options:(NSStringDrawingOptions)options attributes:(nullable NSDictionary<NSAttributedStringKey, id> *)attributes API_DEPRECATED("Use -boundingRectWithSize:options:attributes:context: instead", macos(10.0, 10.11));
@end

@interface NSAttributedString (NSStringDrawingDeprecated)
- (void)drawWithRect:(NSRect)rect options:(NSStringDrawingOptions)options API_DEPRECATED("Use -drawWithRect:options:context: instead", macos(10.0, 10.11));
- (NSRect)boundingRectWithSize:(NSSize)size options:(NSStringDrawingOptions)options API_DEPRECATED("Use -boundingRectWithSize:options:context: instead", macos(10.0, 10.11));
/* Each deprecated method in the two categories above names the replacement that adds a context
   argument. */
@end

NS_ASSUME_NONNULL_END
