/* UIDocumentPickerViewController.h: the picker of documents in the Files app's locations, to open, import, export or
 * move them, and its delegate. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIViewController.h>

/* UTType is only declared forward here; it appears solely as the element type of the contentTypes
   arrays that the iOS 14 opening initializers take. */
@class UTType;
@class UIDocumentPickerViewController;

/* Inside this region a pointer without a nullability mark is nonnull, so urls, url and
   contentTypes must not be nil, while delegate and directoryURL are marked nullable and may be. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, UIDocumentPickerMode) {
    /* Raw values count up from zero: Import 0, Open 1, ExportToService 2, MoveToService 3. The
       whole type is deprecated from iOS 14, where the initializers taking UTType arrays or URL
       arrays replace it. */
    UIDocumentPickerModeImport,
    UIDocumentPickerModeOpen,
    UIDocumentPickerModeExportToService,
    UIDocumentPickerModeMoveToService
} API_DEPRECATED("Use the initializers that take content types or URLs", ios(8.0, 14.0)) API_UNAVAILABLE(tvos);

/* Every method here is optional, so a delegate may implement any subset. The plural
   didPickDocumentsAtURLs: from iOS 11 is the named replacement for the singular callback, which is
   deprecated at 11.0. */
API_UNAVAILABLE(tvos)
@protocol UIDocumentPickerDelegate <NSObject>
@optional
- (void)documentPicker:(UIDocumentPickerViewController *)controller
    didPickDocumentsAtURLs:(NSArray<NSURL *> *)urls API_AVAILABLE(ios(11.0));
- (void)documentPickerWasCancelled:(UIDocumentPickerViewController *)controller;
- (void)documentPicker:(UIDocumentPickerViewController *)controller
    didPickDocumentAtURL:(NSURL *)url API_DEPRECATED_WITH_REPLACEMENT("documentPicker:didPickDocumentsAtURLs:",
                                                                      ios(8.0, 11.0));
@end

API_AVAILABLE(ios(8.0)) API_UNAVAILABLE(tvos)
@interface UIDocumentPickerViewController : UIViewController
- (instancetype)initWithDocumentTypes:(NSArray<NSString *> *)allowedUTIs
                               inMode:(UIDocumentPickerMode)mode
    API_DEPRECATED_WITH_REPLACEMENT("initForOpeningContentTypes:asCopy:", ios(8.0, 14.0));
- (instancetype)initWithURL:(NSURL *)url inMode:(UIDocumentPickerMode)mode
    API_DEPRECATED_WITH_REPLACEMENT("initForExportingURLs:asCopy:", ios(8.0, 14.0));
- (instancetype)initWithURLs:(NSArray<NSURL *> *)urls inMode:(UIDocumentPickerMode)mode
    API_DEPRECATED_WITH_REPLACEMENT("initForExportingURLs:asCopy:", ios(11.0, 14.0));
- (instancetype)initForOpeningContentTypes:(NSArray<UTType *> *)contentTypes asCopy:(BOOL)asCopy
    API_AVAILABLE(ios(14.0));
- (instancetype)initForOpeningContentTypes:(NSArray<UTType *> *)contentTypes API_AVAILABLE(ios(14.0));
- (instancetype)initForExportingURLs:(NSArray<NSURL *> *)urls asCopy:(BOOL)asCopy API_AVAILABLE(ios(14.0));
- (instancetype)initForExportingURLs:(NSArray<NSURL *> *)urls API_AVAILABLE(ios(14.0));
/* Weak, so the picker does not keep its delegate alive and the reference becomes nil once the
   delegate is deallocated; something else has to hold the delegate. */
@property (nullable, nonatomic, weak) id<UIDocumentPickerDelegate> delegate;
/* Readonly from outside; of the shown initializers, only the deprecated inMode: ones take a mode. */
@property (nonatomic, assign, readonly) UIDocumentPickerMode documentPickerMode
    API_DEPRECATED("Use the initializers that take content types or URLs", ios(8.0, 14.0));
@property (nonatomic, assign) BOOL allowsMultipleSelection API_AVAILABLE(ios(11.0));
@property (assign, nonatomic) BOOL shouldShowFileExtensions API_AVAILABLE(ios(13.0));
@property (nullable, nonatomic, copy) NSURL *directoryURL API_AVAILABLE(ios(13.0));
@end

NS_ASSUME_NONNULL_END
