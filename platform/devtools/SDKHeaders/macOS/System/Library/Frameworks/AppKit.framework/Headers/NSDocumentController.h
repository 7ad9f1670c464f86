/* NSDocumentController.h: the application's documents: opening, creating and presenting errors for them. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSUserInterfaceValidation.h>

/* Forward declarations are enough here because the interface uses these classes only as pointer
   types. */
@class NSDocument, NSWindow, NSOpenPanel, NSMenuItem;

/* Inside this region every pointer not marked nullable is nonnull, so addDocument:,
   documentForURL: and presentError: need non-nil arguments, while results such as currentDocument,
   documentForURL: and the completion handlers' document and error may be nil and must be checked. */
NS_ASSUME_NONNULL_BEGIN

@interface NSDocumentController : NSObject <NSCoding>
@property (class, readonly, strong) __kindof NSDocumentController *sharedDocumentController;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
/* The __kindof element type lets a document taken from this array be assigned to a pointer of an
   NSDocument subclass without a cast; sharedDocumentController and currentDocument use the same
   marking. */
@property (readonly, copy) NSArray<__kindof NSDocument *> *documents;
/* Nullable, so it can read nil and callers must test it before sending it messages that expect a
   document. */
@property (nullable, readonly, strong) __kindof NSDocument *currentDocument;
/* Nullable string, so code that hands it to makeUntitledDocumentOfType:, which takes a nonnull
   type name, must check it for nil first. */
@property (nullable, readonly, copy) NSString *defaultType;
- (void)addDocument:(NSDocument *)document;
- (void)removeDocument:(NSDocument *)document;
- (void)presentError:(NSError *)error
        modalForWindow:(NSWindow *)window
              delegate:(nullable id)delegate
    didPresentSelector:(nullable SEL)didPresentSelector
           contextInfo:(nullable void *)contextInfo;
- (BOOL)presentError:(NSError *)error;
- (NSError *)willPresentError:(NSError *)error;
- (nullable __kindof NSDocument *)documentForURL:(NSURL *)url;
- (nullable __kindof NSDocument *)documentForWindow:(NSWindow *)window;
@property (readonly) BOOL hasEditedDocuments;
/* Read-write NSTimeInterval, so the delay is given in seconds, as with every Foundation time
   interval. */
@property NSTimeInterval autosavingDelay;
- (IBAction)newDocument:(nullable id)sender;
- (IBAction)openDocument:(nullable id)sender;
- (IBAction)saveAllDocuments:(nullable id)sender;
- (IBAction)clearRecentDocuments:(nullable id)sender;
- (nullable __kindof NSDocument *)openUntitledDocumentAndDisplay:(BOOL)displayDocument error:(NSError **)outError;
- (nullable __kindof NSDocument *)makeUntitledDocumentOfType:(NSString *)typeName error:(NSError **)outError;
- (void)openDocumentWithContentsOfURL:(NSURL *)url display:(BOOL)displayDocument completionHandler:(void (^)(NSDocument *_Nullable document, BOOL documentWasAlreadyOpen, NSError *_Nullable error))completionHandler API_AVAILABLE(macos(10.7));
- (nullable __kindof NSDocument *)makeDocumentWithContentsOfURL:(NSURL *)url ofType:(NSString *)typeName error:(NSError **)outError;
- (nullable id)openDocumentWithContentsOfURL:(NSURL *)url display:(BOOL)displayDocument error:(NSError **)outError API_DEPRECATED("Use -openDocumentWithContentsOfURL:display:completionHandler: instead", macos(10.4, 10.7));
- (void)reopenDocumentForURL:(nullable NSURL *)urlOrNil withContentsOfURL:(NSURL *)contentsURL display:(BOOL)displayDocument completionHandler:(void (^)(NSDocument *_Nullable document, BOOL documentWasAlreadyOpen, NSError *_Nullable error))completionHandler API_AVAILABLE(macos(10.7));
- (nullable NSArray<NSURL *> *)URLsFromRunningOpenPanel;
- (NSInteger)runModalOpenPanel:(NSOpenPanel *)openPanel forTypes:(nullable NSArray<NSString *> *)types;
- (void)beginOpenPanelWithCompletionHandler:(void (^)(NSArray<NSURL *> *_Nullable))completionHandler API_AVAILABLE(macos(10.8));
- (void)beginOpenPanel:(NSOpenPanel *)openPanel forTypes:(nullable NSArray<NSString *> *)inTypes completionHandler:(void (^)(NSInteger result))completionHandler API_AVAILABLE(macos(10.8));
- (void)closeAllDocumentsWithDelegate:(nullable id)delegate didCloseAllSelector:(nullable SEL)didCloseAllSelector contextInfo:(nullable void *)contextInfo;
- (void)reviewUnsavedDocumentsWithAlertTitle:(nullable NSString *)title cancellable:(BOOL)cancellable delegate:(nullable id)delegate didReviewAllSelector:(nullable SEL)didReviewAllSelector contextInfo:(nullable void *)contextInfo;
/* Read-only NSUInteger, so the bound can be read but not changed through this property. */
@property (readonly) NSUInteger maximumRecentDocumentCount;
- (void)noteNewRecentDocument:(NSDocument *)document;
- (void)noteNewRecentDocumentURL:(NSURL *)url;
/* Nonnull array, so with no recent entries it is empty rather than nil; noteNewRecentDocument: and
   noteNewRecentDocumentURL: are the declared ways to add an entry. */
@property (readonly, copy) NSArray<NSURL *> *recentDocumentURLs;
/* Class names come back as strings; documentClassForType: returns a nullable Class, which must be
   checked before it is used to make a document. */
@property (readonly, copy) NSArray<NSString *> *documentClassNames;
- (nullable Class)documentClassForType:(NSString *)typeName;
- (nullable NSString *)displayNameForType:(NSString *)typeName;
- (nullable NSString *)typeForContentsOfURL:(NSURL *)url error:(NSError **)outError;
- (BOOL)validateUserInterfaceItem:(id<NSValidatedUserInterfaceItem>)item;
- (nullable NSString *)currentDirectory;
@end

NS_ASSUME_NONNULL_END
