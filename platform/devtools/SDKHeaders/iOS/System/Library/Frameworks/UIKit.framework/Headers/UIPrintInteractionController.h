/* UIPrintInteractionController.h: the shared controller that shows the printing options and prints an item, the
 * items, a formatter or a page renderer, with a delegate that follows the job. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIApplication.h>

/* The controller class is forward-declared here because the completion handler typedef below names
   it before its @interface appears. */
@class UIPrintInteractionController, UIPrintInfo, UIPrintPaper, UIPrintPageRenderer, UIPrintFormatter, UIView,
    UIBarButtonItem, UIViewController;
/* The protocol is forward-declared so the delegate property can name it, since the protocol is
   declared only after the class. */
@protocol UIPrintInteractionControllerDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef void (^UIPrintInteractionCompletionHandler)(UIPrintInteractionController *printInteractionController,
                                                    BOOL completed, NSError *_Nullable error)
    API_UNAVAILABLE(tvos);

API_AVAILABLE(ios(4.2)) API_UNAVAILABLE(tvos)
@interface UIPrintInteractionController : NSObject
@property (class, nonatomic, readonly, getter=isPrintingAvailable) BOOL printingAvailable;
/* printableUTIs, canPrintURL: and canPrintData: are class-level checks, so content can be tested
   before it is handed to the shared controller. */
@property (class, nonatomic, readonly) NSSet<NSString *> *printableUTIs;
+ (BOOL)canPrintURL:(NSURL *)url;
+ (BOOL)canPrintData:(NSData *)data;
@property (class, nonatomic, readonly) UIPrintInteractionController *sharedPrintController;

@property (nullable, nonatomic, strong) UIPrintInfo *printInfo;
/* The delegate is weak, so the controller does not keep it alive; the caller must hold a strong
   reference elsewhere or the delegate becomes nil. */
@property (nullable, nonatomic, weak) id<UIPrintInteractionControllerDelegate> delegate;
@property (nonatomic) BOOL showsPageRange API_DEPRECATED("Pages can be removed from the print preview", ios(4.2, 10.0));
@property (nonatomic) BOOL showsNumberOfCopies API_AVAILABLE(ios(7.0));
@property (nonatomic) BOOL showsPaperSelectionForLoadedPapers API_AVAILABLE(ios(8.0));
@property (nullable, nonatomic, readonly) UIPrintPaper *printPaper;

/* There are four ways to supply content. The page renderer and the formatter are held strongly,
   while a single item or an array of items is copied on assignment. */
@property (nullable, nonatomic, strong) UIPrintPageRenderer *printPageRenderer;
@property (nullable, nonatomic, strong) UIPrintFormatter *printFormatter;
@property (nullable, nonatomic, copy) id printingItem;
@property (nullable, nonatomic, copy) NSArray *printingItems;

- (BOOL)presentAnimated:(BOOL)animated completionHandler:(nullable UIPrintInteractionCompletionHandler)completion;
- (BOOL)presentFromRect:(CGRect)rect
                 inView:(UIView *)view
               animated:(BOOL)animated
      completionHandler:(nullable UIPrintInteractionCompletionHandler)completion;
- (BOOL)presentFromBarButtonItem:(UIBarButtonItem *)item
                        animated:(BOOL)animated
               completionHandler:(nullable UIPrintInteractionCompletionHandler)completion;
- (void)dismissAnimated:(BOOL)animated;
/* Each present method returns a BOOL and takes a nullable completion handler. The handler receives
   the controller, whether the job completed, and an NSError that may be nil. One variant presents
   from a rect in a view and another from a bar button item. */
@end

API_UNAVAILABLE(tvos)
@protocol UIPrintInteractionControllerDelegate <NSObject>
@optional
- (nullable UIViewController *)printInteractionControllerParentViewController:
    (UIPrintInteractionController *)printInteractionController;
- (UIPrintPaper *)printInteractionController:(UIPrintInteractionController *)printInteractionController
                                 choosePaper:(NSArray<UIPrintPaper *> *)paperList;
- (void)printInteractionControllerWillPresentPrinterOptions:(UIPrintInteractionController *)printInteractionController;
- (void)printInteractionControllerDidPresentPrinterOptions:(UIPrintInteractionController *)printInteractionController;
- (void)printInteractionControllerWillDismissPrinterOptions:(UIPrintInteractionController *)printInteractionController;
- (void)printInteractionControllerDidDismissPrinterOptions:(UIPrintInteractionController *)printInteractionController;
- (void)printInteractionControllerWillStartJob:(UIPrintInteractionController *)printInteractionController;
- (void)printInteractionControllerDidFinishJob:(UIPrintInteractionController *)printInteractionController;
- (CGFloat)printInteractionController:(UIPrintInteractionController *)printInteractionController
                    cutLengthForPaper:(UIPrintPaper *)paper API_AVAILABLE(ios(7.0));
/* Every delegate method is optional. choosePaper: must return one UIPrintPaper for the given list,
   and UIPrintPaper's bestPaperForPageSize:withPapersFromArray: can pick it from that same list.
   The will/did pairs bracket showing the printer options and running the job. */
@end

NS_ASSUME_NONNULL_END
