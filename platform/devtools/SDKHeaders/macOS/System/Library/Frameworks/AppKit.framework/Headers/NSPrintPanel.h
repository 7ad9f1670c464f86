/* NSPrintPanel.h: the print panel, its options and the accessory view controllers that add settings to it. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>

@class NSPrintInfo, NSViewController, NSWindow;

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSInteger, NSPrintPanelOptions) {
    /* The option bits are 0 through 5, then 8 (256) and 17 (131072). They combine with |, so
       copies with page range is 1|2 = 3. */
    NSPrintPanelShowsCopies = 1 << 0,
    NSPrintPanelShowsPageRange = 1 << 1,
    NSPrintPanelShowsPaperSize = 1 << 2,
    NSPrintPanelShowsOrientation = 1 << 3,
    NSPrintPanelShowsScaling = 1 << 4,
    NSPrintPanelShowsPrintSelection API_AVAILABLE(macos(10.6)) = 1 << 5,
    NSPrintPanelShowsPageSetupAccessory = 1 << 8,
    NSPrintPanelShowsPreview = 1 << 17
};

/* Job style hints are string constants set through the nullable, copied jobStyleHint property. */
typedef NSString *NSPrintPanelJobStyleHint NS_TYPED_ENUM;
APPKIT_EXTERN NSPrintPanelJobStyleHint const NSPrintPhotoJobStyleHint;
APPKIT_EXTERN NSPrintPanelJobStyleHint const NSPrintAllPresetsJobStyleHint API_AVAILABLE(macos(10.13));
APPKIT_EXTERN NSPrintPanelJobStyleHint const NSPrintNoPresetsJobStyleHint API_AVAILABLE(macos(10.13));

/* Each dictionary returned by localizedSummaryItems maps these two keys, the item name and its
   description, to strings. */
typedef NSString *NSPrintPanelAccessorySummaryKey NS_TYPED_ENUM;
APPKIT_EXTERN NSPrintPanelAccessorySummaryKey const NSPrintPanelAccessorySummaryItemNameKey API_AVAILABLE(macos(10.5));
APPKIT_EXTERN NSPrintPanelAccessorySummaryKey const NSPrintPanelAccessorySummaryItemDescriptionKey
    API_AVAILABLE(macos(10.5));

/* What an accessory view controller of the print panel tells the panel: a summary of its settings, and the key
   paths whose changes redraw the preview. */
@protocol NSPrintPanelAccessorizing
- (NSArray<NSDictionary<NSPrintPanelAccessorySummaryKey, NSString *> *> *)localizedSummaryItems;
/* Methods before this marker fall under the protocol's default required section, so
   localizedSummaryItems is mandatory and only the preview key-path method may be omitted. */
@optional
- (NSSet<NSString *> *)keyPathsForValuesAffectingPreview;
@end

@interface NSPrintPanel : NSObject
+ (NSPrintPanel *)printPanel;
- (void)addAccessoryController:(NSViewController<NSPrintPanelAccessorizing> *)accessoryController
    API_AVAILABLE(macos(10.5));
- (void)removeAccessoryController:(NSViewController<NSPrintPanelAccessorizing> *)accessoryController
    API_AVAILABLE(macos(10.5));
/* The accessory list is read-only and copied. It changes only through addAccessoryController: and
   removeAccessoryController:. */
@property (readonly, copy) NSArray<NSViewController<NSPrintPanelAccessorizing> *> *accessoryControllers
    API_AVAILABLE(macos(10.5));
/* The panel's options hold the signed option mask declared above. */
@property NSPrintPanelOptions options;
- (void)setDefaultButtonTitle:(nullable NSString *)defaultButtonTitle API_AVAILABLE(macos(10.5));
- (nullable NSString *)defaultButtonTitle API_AVAILABLE(macos(10.5));
@property (copy) NSString *helpAnchor;
@property (nullable, copy) NSPrintPanelJobStyleHint jobStyleHint;
- (void)beginSheetWithPrintInfo:(NSPrintInfo *)printInfo modalForWindow:(NSWindow *)docWindow delegate:(nullable id)delegate didEndSelector:(nullable SEL)didEndSelector contextInfo:(nullable void *)contextInfo;
- (NSInteger)runModalWithPrintInfo:(NSPrintInfo *)printInfo;
- (NSInteger)runModal;
/* The panel's print info is read-only and strong, and nothing here sets it directly. */
@property (readonly, strong) NSPrintInfo *printInfo;
@end

NS_ASSUME_NONNULL_END
