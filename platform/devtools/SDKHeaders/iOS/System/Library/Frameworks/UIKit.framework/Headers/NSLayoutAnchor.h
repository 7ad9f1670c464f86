/* NSLayoutAnchor.h: layout anchors, which make constraints between the edges, centres and sizes of items. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>

/* These forward declarations let return types name NSLayoutConstraint and NSLayoutDimension
   without importing their headers. NSLayoutDimension is defined further down. */
@class NSLayoutConstraint, NSLayoutDimension;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(9.0))
@interface NSLayoutAnchor<AnchorType> : NSObject <NSCopying, NSCoding>
- (NSLayoutConstraint *)constraintEqualToAnchor:(NSLayoutAnchor<AnchorType> *)anchor NS_WARN_UNUSED_RESULT;
- (NSLayoutConstraint *)constraintGreaterThanOrEqualToAnchor:(NSLayoutAnchor<AnchorType> *)anchor NS_WARN_UNUSED_RESULT;
- (NSLayoutConstraint *)constraintLessThanOrEqualToAnchor:(NSLayoutAnchor<AnchorType> *)anchor NS_WARN_UNUSED_RESULT;
- (NSLayoutConstraint *)constraintEqualToAnchor:(NSLayoutAnchor<AnchorType> *)anchor
                                       constant:(CGFloat)c NS_WARN_UNUSED_RESULT;
- (NSLayoutConstraint *)constraintGreaterThanOrEqualToAnchor:(NSLayoutAnchor<AnchorType> *)anchor
                                                    constant:(CGFloat)c NS_WARN_UNUSED_RESULT;
- (NSLayoutConstraint *)constraintLessThanOrEqualToAnchor:(NSLayoutAnchor<AnchorType> *)anchor
                                                 constant:(CGFloat)c NS_WARN_UNUSED_RESULT;
@property (readonly, copy) NSString *name API_AVAILABLE(ios(10.0));
/* Weak, so the anchor doesn't keep its item alive, and the item reads nil once it has been freed.
   It is typed id rather than a view class. */
@property (readonly, nullable, weak) id item API_AVAILABLE(ios(10.0));
@property (readonly) BOOL hasAmbiguousLayout API_AVAILABLE(ios(10.0));
@end

@class NSLayoutXAxisAnchor, NSLayoutYAxisAnchor;

/* AnchorType is set to the subclass itself, so the inherited constraint methods take
   NSLayoutAnchor<NSLayoutXAxisAnchor *>. The compiler therefore flags a Y-axis anchor or a
   dimension passed to them. Lightweight generics are checked only at compile time; at run time the
   three subclasses share the inherited methods. */
API_AVAILABLE(ios(9.0))
@interface NSLayoutXAxisAnchor : NSLayoutAnchor<NSLayoutXAxisAnchor *>
- (NSLayoutDimension *)anchorWithOffsetToAnchor:(NSLayoutXAxisAnchor *)otherAnchor API_AVAILABLE(ios(10.0));
- (NSLayoutConstraint *)constraintEqualToSystemSpacingAfterAnchor:(NSLayoutXAxisAnchor *)anchor
                                                       multiplier:(CGFloat)multiplier API_AVAILABLE(ios(11.0));
/* anchorWithOffsetToAnchor: turns the gap between two X anchors into an NSLayoutDimension. That
   gap can then be tied to a width or to another gap with the dimension methods below, for example
   to keep two gaps equal. */
@end

API_AVAILABLE(ios(9.0))
@interface NSLayoutYAxisAnchor : NSLayoutAnchor<NSLayoutYAxisAnchor *>
- (NSLayoutDimension *)anchorWithOffsetToAnchor:(NSLayoutYAxisAnchor *)otherAnchor API_AVAILABLE(ios(10.0));
- (NSLayoutConstraint *)constraintEqualToSystemSpacingBelowAnchor:(NSLayoutYAxisAnchor *)anchor
                                                       multiplier:(CGFloat)multiplier API_AVAILABLE(ios(11.0));
/* The Y-axis class mirrors the X-axis one. Here system spacing is measured below an anchor, and
   there after one; NSLayoutDimension has neither method. */
@end

API_AVAILABLE(ios(9.0))
@interface NSLayoutDimension : NSLayoutAnchor<NSLayoutDimension *>
- (NSLayoutConstraint *)constraintEqualToConstant:(CGFloat)c NS_WARN_UNUSED_RESULT;
- (NSLayoutConstraint *)constraintGreaterThanOrEqualToConstant:(CGFloat)c NS_WARN_UNUSED_RESULT;
- (NSLayoutConstraint *)constraintLessThanOrEqualToConstant:(CGFloat)c NS_WARN_UNUSED_RESULT;
- (NSLayoutConstraint *)constraintEqualToAnchor:(NSLayoutDimension *)anchor
                                     multiplier:(CGFloat)m NS_WARN_UNUSED_RESULT;
- (NSLayoutConstraint *)constraintEqualToAnchor:(NSLayoutDimension *)anchor
                                     multiplier:(CGFloat)m
                                       constant:(CGFloat)c NS_WARN_UNUSED_RESULT;
- (NSLayoutConstraint *)constraintGreaterThanOrEqualToAnchor:(NSLayoutDimension *)anchor
                                                  multiplier:(CGFloat)m NS_WARN_UNUSED_RESULT;
- (NSLayoutConstraint *)constraintGreaterThanOrEqualToAnchor:(NSLayoutDimension *)anchor
                                                  multiplier:(CGFloat)m
                                                    constant:(CGFloat)c NS_WARN_UNUSED_RESULT;
- (NSLayoutConstraint *)constraintLessThanOrEqualToAnchor:(NSLayoutDimension *)anchor
                                               multiplier:(CGFloat)m NS_WARN_UNUSED_RESULT;
- (NSLayoutConstraint *)constraintLessThanOrEqualToAnchor:(NSLayoutDimension *)anchor
                                               multiplier:(CGFloat)m
                                                 constant:(CGFloat)c NS_WARN_UNUSED_RESULT;
/* Only dimensions take a multiplier or a bare constant. In the form first = m × second + c, m 0.5
   and c 10 against a 200-point second give 110 points. Every method in this class is
   NS_WARN_UNUSED_RESULT, so the compiler warns when the returned constraint is dropped. */
@end

NS_ASSUME_NONNULL_END
