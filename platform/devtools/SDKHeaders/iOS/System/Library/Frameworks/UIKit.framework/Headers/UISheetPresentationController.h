/* UISheetPresentationController.h: the presentation of a view controller in a sheet that rests at detents (medium,
 * large or custom heights), and its delegate. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIPresentationController.h>

@class UISheetPresentationController, UITraitCollection;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *UISheetPresentationControllerDetentIdentifier NS_TYPED_EXTENSIBLE_ENUM
    API_AVAILABLE(ios(15.0)) API_UNAVAILABLE(tvos, watchos);

/* The identifier strings of the two built-in detents; the typed extensible enum lets custom
   detents add their own identifiers of the same type. */
UIKIT_EXTERN const UISheetPresentationControllerDetentIdentifier UISheetPresentationControllerDetentIdentifierMedium
    API_AVAILABLE(ios(15.0)) API_UNAVAILABLE(tvos, watchos);
UIKIT_EXTERN const UISheetPresentationControllerDetentIdentifier UISheetPresentationControllerDetentIdentifierLarge
    API_AVAILABLE(ios(15.0)) API_UNAVAILABLE(tvos, watchos);
/* Passing it as preferredCornerRadius asks for the system default radius. */
UIKIT_EXTERN const CGFloat UISheetPresentationControllerAutomaticDimension API_AVAILABLE(ios(16.0))
    API_UNAVAILABLE(tvos, watchos);
/* Returned from a custom detent's resolver to leave that detent out for the current context. */
UIKIT_EXTERN const CGFloat UISheetPresentationControllerDetentInactive API_AVAILABLE(ios(16.0))
    API_UNAVAILABLE(tvos, watchos);

API_AVAILABLE(ios(16.0)) API_UNAVAILABLE(tvos, watchos)
@protocol UISheetPresentationControllerDetentResolutionContext <NSObject>
@property (nonatomic, readonly) UITraitCollection *containerTraitCollection;
/* The largest height a detent may resolve to in this container, so a resolver can scale it:
   returning maximumDetentValue * 0.3 with a maximum of 800 points gives 240. */
@property (nonatomic, readonly) CGFloat maximumDetentValue;
@end

API_AVAILABLE(ios(15.0)) API_UNAVAILABLE(tvos, watchos)
@interface UISheetPresentationControllerDetent : NSObject
+ (instancetype)mediumDetent;
+ (instancetype)largeDetent;
+ (instancetype)customDetentWithIdentifier:(nullable UISheetPresentationControllerDetentIdentifier)identifier
                                  resolver:(CGFloat (^)(id<UISheetPresentationControllerDetentResolutionContext>
                                                            context))resolver API_AVAILABLE(ios(16.0));
/* For a custom detent created with a nil identifier, a unique one is generated. */
@property (nonatomic, readonly) UISheetPresentationControllerDetentIdentifier identifier API_AVAILABLE(ios(16.0));
- (CGFloat)resolvedValueInContext:(id<UISheetPresentationControllerDetentResolutionContext>)context
    API_AVAILABLE(ios(16.0));
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* init and new are unavailable, so detents come only from the three factory methods above. */
@end

API_AVAILABLE(ios(15.0)) API_UNAVAILABLE(tvos, watchos)
@protocol UISheetPresentationControllerDelegate <UIAdaptivePresentationControllerDelegate>
@optional
- (void)sheetPresentationControllerDidChangeSelectedDetentIdentifier:
    (UISheetPresentationController *)sheetPresentationController;
/* Called when the user drags the sheet to a different detent, not when selectedDetentIdentifier is
   set in code. */
@end

API_AVAILABLE(ios(15.0)) API_UNAVAILABLE(tvos, watchos)
@interface UISheetPresentationController : UIPresentationController
@property (nullable, nonatomic, weak) id<UISheetPresentationControllerDelegate> delegate;
@property (nullable, nonatomic, strong) UIView *sourceView;
@property (nonatomic) BOOL prefersEdgeAttachedInCompactHeight;
@property (nonatomic) BOOL widthFollowsPreferredContentSizeWhenEdgeAttached;
@property (nonatomic) BOOL prefersGrabberVisible;
@property (nonatomic) CGFloat preferredCornerRadius;
/* Copied on set; the array must not be empty and is listed from the smallest detent to the
   largest. */
@property (nonatomic, copy) NSArray<UISheetPresentationControllerDetent *> *detents;
/* nil selects the smallest detent. */
@property (nullable, nonatomic, copy) UISheetPresentationControllerDetentIdentifier selectedDetentIdentifier;
/* nil dims the content behind the sheet at every detent. Naming the medium detent leaves the
   content undimmed at medium but dimmed at large. */
@property (nullable, nonatomic, copy) UISheetPresentationControllerDetentIdentifier largestUndimmedDetentIdentifier;
/* When YES, scrolling a scroll view inside the sheet at its top edge expands the sheet to a larger
   detent before the content scrolls. */
@property (nonatomic) BOOL prefersScrollingExpandsWhenScrolledToEdge;
- (void)animateChanges:(void(NS_NOESCAPE ^)(void))changes;
- (void)invalidateDetents API_AVAILABLE(ios(16.0));
/* Changes to detents or to the selected detent made inside an animateChanges: block are animated.
   invalidateDetents makes custom resolvers run again after the inputs they read have changed. */
@end

NS_ASSUME_NONNULL_END
