/* UIPopoverPresentationController.h: the presentation of a view controller in a popover, and its delegate. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIPresentationController.h>
#import <UIKit/UIBarButtonItem.h>
#import <UIKit/UIPopoverSupport.h>
#import <UIKit/UIPopoverBackgroundView.h>

@class UIPopoverPresentationController, UIPopoverBackgroundView;

NS_ASSUME_NONNULL_BEGIN

@protocol UIPopoverPresentationControllerDelegate <UIAdaptivePresentationControllerDelegate>
@optional
- (void)prepareForPopoverPresentation:(UIPopoverPresentationController *)popoverPresentationController;
- (BOOL)popoverPresentationControllerShouldDismissPopover:
    (UIPopoverPresentationController *)popoverPresentationController
    API_DEPRECATED_WITH_REPLACEMENT("presentationControllerShouldDismiss:", ios(8.0, 13.0));
- (void)popoverPresentationControllerDidDismissPopover:(UIPopoverPresentationController *)popoverPresentationController
    API_DEPRECATED_WITH_REPLACEMENT("presentationControllerDidDismiss:", ios(8.0, 13.0));
- (void)popoverPresentationController:(UIPopoverPresentationController *)popoverPresentationController
          willRepositionPopoverToRect:(inout CGRect *)rect
                               inView:(inout UIView *_Nonnull *_Nonnull)view;
@end

API_AVAILABLE(ios(8.0))
@interface UIPopoverPresentationController : UIPresentationController
@property (nullable, nonatomic, weak) id<UIPopoverPresentationControllerDelegate> delegate;
/* These are the arrow directions the system may choose from. The direction it picks is read back
   from arrowDirection after presentation. */
@property (nonatomic, assign) UIPopoverArrowDirection permittedArrowDirections;
/* The popover points at sourceRect, given in sourceView's coordinates. Either sourceView or
   barButtonItem must be set before presenting. */
@property (nullable, nonatomic, strong) UIView *sourceView;
@property (nonatomic, assign) CGRect sourceRect;
/* With YES, the popover may cover the source rect when space is short, rather than being made
   smaller. */
@property (nonatomic, assign) BOOL canOverlapSourceViewRect API_AVAILABLE(ios(9.0));
@property (nullable, nonatomic, strong) UIBarButtonItem *barButtonItem;
@property (nonatomic, readonly) UIPopoverArrowDirection arrowDirection;
/* Taps on these views pass through to them instead of dismissing the popover. */
@property (nullable, nonatomic, copy) NSArray<__kindof UIView *> *passthroughViews;
@property (nullable, nonatomic, copy) UIColor *backgroundColor;
@property (nonatomic, readwrite) UIEdgeInsets popoverLayoutMargins;
/* This must be a subclass of UIPopoverBackgroundView, whose class methods give the arrow's size
   and the content insets. */
@property (nullable, nonatomic, readwrite, strong) Class popoverBackgroundViewClass;
@end

NS_ASSUME_NONNULL_END
