/* NSPrintInfo.h: the settings of a print job: paper, orientation, margins, pagination and scaling. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>

@class NSPrinter;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSPaperOrientation) {
    /* Portrait is 0 and landscape is 1. This enum is signed, unlike the pagination mode below. */
    NSPaperOrientationPortrait = 0,
    NSPaperOrientationLandscape = 1
};

/* The pagination modes are 0, 1 and 2 with an unsigned base type, and they are used for both the
   horizontal and the vertical pagination properties. */
typedef NS_ENUM(NSUInteger, NSPrintingPaginationMode) {
    NSPrintingPaginationModeAutomatic = 0,
    NSPrintingPaginationModeFit = 1,
    NSPrintingPaginationModeClip = 2
};
/* Each old name is a static const equal to its new value, so old and new compare equal. Every file
   that includes this header gets its own copy, with no exported symbol. */
static const NSPrintingPaginationMode NSAutoPagination API_DEPRECATED_WITH_REPLACEMENT("NSPrintingPaginationModeAutomatic", macos(10.0, 10.14)) = NSPrintingPaginationModeAutomatic;
static const NSPrintingPaginationMode NSFitPagination API_DEPRECATED_WITH_REPLACEMENT("NSPrintingPaginationModeFit", macos(10.0, 10.14)) = NSPrintingPaginationModeFit;
static const NSPrintingPaginationMode NSClipPagination API_DEPRECATED_WITH_REPLACEMENT("NSPrintingPaginationModeClip", macos(10.0, 10.14)) = NSPrintingPaginationModeClip;
static const NSPaperOrientation NSPortraitOrientation API_DEPRECATED_WITH_REPLACEMENT("NSPaperOrientationPortrait", macos(10.0, 10.14)) = NSPaperOrientationPortrait;
static const NSPaperOrientation NSLandscapeOrientation API_DEPRECATED_WITH_REPLACEMENT("NSPaperOrientationLandscape", macos(10.0, 10.14)) = NSPaperOrientationLandscape;

/* These keys index the dictionary given to initWithDictionary: and returned by dictionary. The
   disposition key pairs with the disposition values declared just below and with the
   jobDisposition property. */
typedef NSString *NSPrintInfoAttributeKey NS_TYPED_ENUM;
APPKIT_EXTERN NSPrintInfoAttributeKey const NSPrintJobDisposition;
APPKIT_EXTERN NSPrintInfoAttributeKey const NSPrintJobSavingURL;
APPKIT_EXTERN NSPrintInfoAttributeKey const NSPrintHeaderAndFooter;
APPKIT_EXTERN NSPrintInfoAttributeKey const NSPrintSelectionOnly;
APPKIT_EXTERN NSPrintInfoAttributeKey const NSPrintCopies;
typedef NSString *NSPrintJobDispositionValue NS_TYPED_ENUM;
APPKIT_EXTERN NSPrintJobDispositionValue const NSPrintSpoolJob;
APPKIT_EXTERN NSPrintJobDispositionValue const NSPrintPreviewJob;
APPKIT_EXTERN NSPrintJobDispositionValue const NSPrintSaveJob;
APPKIT_EXTERN NSPrintJobDispositionValue const NSPrintCancelJob;

/* The shared print info is a copy property, so assigning it stores a copy. Later changes to the
   caller's object do not reach the shared one unless it is assigned again. */
@interface NSPrintInfo : NSObject <NSCopying, NSCoding>
@property (class, copy) NSPrintInfo *sharedPrintInfo;
- (instancetype)initWithDictionary:(NSDictionary<NSPrintInfoAttributeKey, id> *)attributes NS_DESIGNATED_INITIALIZER;
- (instancetype)init;
- (NSMutableDictionary<NSPrintInfoAttributeKey, id> *)dictionary;
/* The paper name is nullable and settable, while the localized name is read-only and nullable, so
   both need nil checks before display. */
@property (nullable, copy) NSString *paperName;
@property (nullable, readonly, copy) NSString *localizedPaperName API_AVAILABLE(macos(10.7));
@property NSSize paperSize;
@property NSPaperOrientation orientation;
/* Scaling and the four margins are CGFloat, and both centring flags use is-prefixed getters. */
@property CGFloat scalingFactor;
@property CGFloat leftMargin;
@property CGFloat rightMargin;
@property CGFloat topMargin;
@property CGFloat bottomMargin;
@property (getter=isHorizontallyCentered) BOOL horizontallyCentered;
@property (getter=isVerticallyCentered) BOOL verticallyCentered;
@property NSPrintingPaginationMode horizontalPagination;
@property NSPrintingPaginationMode verticalPagination;
/* The job disposition and the printer are copy properties, so setting them stores a copy of the
   value passed in. */
@property (copy) NSPrintJobDispositionValue jobDisposition;
@property (copy) NSPrinter *printer;
- (void)setUpPrintOperationDefaultValues;
/* The imageable bounds are read-only, so code cannot set this rectangle directly. */
@property (readonly) NSRect imageablePageBounds;
/* printSettings is read-only, but its type is a mutable dictionary. The pointer cannot be
   replaced, yet entries can be changed in place. */
@property (readonly, strong) NSMutableDictionary<NSString *, id> *printSettings;
@property (getter=isSelectionOnly) BOOL selectionOnly;
- (void)updateFromPMPrintSettings;
@end

NS_ASSUME_NONNULL_END
