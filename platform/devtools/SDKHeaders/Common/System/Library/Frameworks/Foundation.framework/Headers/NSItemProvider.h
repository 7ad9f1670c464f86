/*
 * NSItemProvider.h: an item handed between processes (a share or action extension and its host, drag and drop, the
 * pasteboard) as representations of several types that are loaded only when asked for; the protocols through which
 * objects write themselves into and read themselves out of such items.
 */
#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>
#import <Foundation/NSURL.h>

@class NSArray<ObjectType>, NSData, NSDictionary<KeyType, ObjectType>, NSError, NSProgress;

/* Pointers without annotation are nonnull up to NS_ASSUME_NONNULL_END. The older block-based
   handler types use _Null_unspecified, which leaves their nullability open. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSItemProviderRepresentationVisibility) {
    /* Decides which processes may load a representation: All is any process, OwnProcess only the
       one that registered it. Value 1 exists only on iOS and value 2 only on macOS, so the numbers
       stay distinct across platforms. */
    NSItemProviderRepresentationVisibilityAll = 0,
    NSItemProviderRepresentationVisibilityTeam API_AVAILABLE(ios(11.0)) API_UNAVAILABLE(macos) = 1,
    NSItemProviderRepresentationVisibilityGroup API_AVAILABLE(macos(10.13)) API_UNAVAILABLE(ios) = 2,
    NSItemProviderRepresentationVisibilityOwnProcess = 3,
} API_AVAILABLE(macos(10.13), ios(11.0));

/* A bit mask holding a single option. With OpenInPlace set on a file representation, a receiver
   may get the original file rather than a copy, and
   loadInPlaceFileRepresentationForTypeIdentifier: reports which one it got through isInPlace. */
typedef NS_OPTIONS(NSInteger, NSItemProviderFileOptions) {
    NSItemProviderFileOptionOpenInPlace = 1,
} API_AVAILABLE(macos(10.13), ios(11.0));

/* Adopted by classes that write themselves into providers. The class property lists the type
   identifiers they can produce, best first, and the provider later calls the required load method
   for whichever of them a receiver asks for. */
API_AVAILABLE(macos(10.13), ios(11.0))
@protocol NSItemProviderWriting <NSObject>
@property (class, NS_NONATOMIC_IOSONLY, readonly, copy) NSArray<NSString *> *writableTypeIdentifiersForItemProvider;
/* Optional: an instance may offer its own list of types, and the class or the instance may give
   each type its own visibility. */
@optional
@property (NS_NONATOMIC_IOSONLY, readonly, copy) NSArray<NSString *> *writableTypeIdentifiersForItemProvider;
+ (NSItemProviderRepresentationVisibility)itemProviderVisibilityForRepresentationWithTypeIdentifier:
    (NSString *)typeIdentifier;
- (NSItemProviderRepresentationVisibility)itemProviderVisibilityForRepresentationWithTypeIdentifier:
    (NSString *)typeIdentifier;
/* Called for one of the listed type identifiers, possibly asynchronously. The writer answers
   through completionHandler with data or an error, and may return an NSProgress to report progress
   and allow cancelling, or nil. */
@required
- (nullable NSProgress *)loadDataWithTypeIdentifier:(NSString *)typeIdentifier
                   forItemProviderCompletionHandler:(void (^)(NSData *_Nullable data,
                                                              NSError *_Nullable error))completionHandler;
@end

API_AVAILABLE(macos(10.13), ios(11.0))
@protocol NSItemProviderReading <NSObject>
@property (class, NS_NONATOMIC_IOSONLY, readonly, copy) NSArray<NSString *> *readableTypeIdentifiersForItemProvider;
+ (nullable instancetype)objectWithItemProviderData:(NSData *)data
                                     typeIdentifier:(NSString *)typeIdentifier
                                              error:(NSError **)outError;
/* Adopted by classes that read themselves out of providers: objectWithItemProviderData: builds an
   instance from data of one of the readable types, or returns nil and fills *outError. */
@end

typedef void (^NSItemProviderCompletionHandler)(_Nullable __kindof id<NSSecureCoding> item,
                                                NSError *_Null_unspecified error);
/* The older registration form. The provider calls this handler with a completion handler to answer
   through, the class the requester expects, and an options dictionary, such as one holding
   NSItemProviderPreferredImageSizeKey. */
typedef void (^NSItemProviderLoadHandler)(_Null_unspecified NSItemProviderCompletionHandler completionHandler,
                                          _Null_unspecified Class expectedValueClass,
                                          NSDictionary *_Null_unspecified options);

/* The sending side registers representations, each with a load handler that runs only when a
   receiver asks for that type. The receiving side asks through the load methods. */
API_AVAILABLE(macos(10.10), ios(8.0))
@interface NSItemProvider : NSObject <NSCopying>
- (instancetype)init NS_DESIGNATED_INITIALIZER;

- (void)registerDataRepresentationForTypeIdentifier:(NSString *)typeIdentifier
                                         visibility:(NSItemProviderRepresentationVisibility)visibility
                                        loadHandler:(NSProgress *_Nullable (^)(
                                                        void (^completionHandler)(NSData *_Nullable data,
                                                                                  NSError *_Nullable error)))loadHandler
    API_AVAILABLE(macos(10.13), ios(11.0));
- (void)registerFileRepresentationForTypeIdentifier:(NSString *)typeIdentifier
                                        fileOptions:(NSItemProviderFileOptions)fileOptions
                                         visibility:(NSItemProviderRepresentationVisibility)visibility
                                        loadHandler:(NSProgress *_Nullable (^)(
                                                        void (^completionHandler)(NSURL *_Nullable url, BOOL coordinated,
                                                                                  NSError *_Nullable error)))loadHandler
    API_AVAILABLE(macos(10.13), ios(11.0));

/* Type identifiers are listed in registration order. The conformance checks follow the type
   hierarchy, so a provider holding public.jpeg answers YES when asked for public.image. The URL
   from loadFileRepresentationForTypeIdentifier: points at a temporary copy that is removed once
   the completion handler returns, so the file must be copied or opened inside it. */
@property (copy, readonly, atomic) NSArray<NSString *> *registeredTypeIdentifiers;
- (NSArray<NSString *> *)registeredTypeIdentifiersWithFileOptions:(NSItemProviderFileOptions)fileOptions
    API_AVAILABLE(macos(10.13), ios(11.0));
- (BOOL)hasItemConformingToTypeIdentifier:(NSString *)typeIdentifier;
- (BOOL)hasRepresentationConformingToTypeIdentifier:(NSString *)typeIdentifier
                                        fileOptions:(NSItemProviderFileOptions)fileOptions
    API_AVAILABLE(macos(10.13), ios(11.0));

- (NSProgress *)loadDataRepresentationForTypeIdentifier:(NSString *)typeIdentifier
                                      completionHandler:(void (^)(NSData *_Nullable data,
                                                                  NSError *_Nullable error))completionHandler
    API_AVAILABLE(macos(10.13), ios(11.0));
- (NSProgress *)loadFileRepresentationForTypeIdentifier:(NSString *)typeIdentifier
                                      completionHandler:(void (^)(NSURL *_Nullable url,
                                                                  NSError *_Nullable error))completionHandler
    API_AVAILABLE(macos(10.13), ios(11.0));
- (nullable NSProgress *)loadInPlaceFileRepresentationForTypeIdentifier:(NSString *)typeIdentifier
                                                      completionHandler:(void (^)(NSURL *_Nullable url, BOOL isInPlace,
                                                                                  NSError *_Nullable error))
                                                                            completionHandler
    API_AVAILABLE(macos(10.13), ios(11.0));

/* A file name the receiver may use when it saves what it loads; nil when none was given. */
@property (nullable, copy, atomic) NSString *suggestedName API_AVAILABLE(macos(10.14), ios(11.0));

- (instancetype)initWithObject:(id<NSItemProviderWriting>)object API_AVAILABLE(macos(10.13), ios(11.0));
- (void)registerObject:(id<NSItemProviderWriting>)object
            visibility:(NSItemProviderRepresentationVisibility)visibility API_AVAILABLE(macos(10.13), ios(11.0));
- (void)registerObjectOfClass:(Class<NSItemProviderWriting>)aClass
                   visibility:(NSItemProviderRepresentationVisibility)visibility
                  loadHandler:(NSProgress *_Nullable (^)(
                                  void (^completionHandler)(id<NSItemProviderWriting> _Nullable object,
                                                            NSError *_Nullable error)))loadHandler
    API_AVAILABLE(macos(10.13), ios(11.0));
- (BOOL)canLoadObjectOfClass:(Class<NSItemProviderReading>)aClass API_AVAILABLE(macos(10.13), ios(11.0));
- (NSProgress *)loadObjectOfClass:(Class<NSItemProviderReading>)aClass
                completionHandler:(void (^)(__kindof id<NSItemProviderReading> _Nullable object,
                                            NSError *_Nullable error))completionHandler
    API_AVAILABLE(macos(10.13), ios(11.0));

- (instancetype)initWithItem:(nullable id<NSSecureCoding>)item
              typeIdentifier:(nullable NSString *)typeIdentifier NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithContentsOfURL:(null_unspecified NSURL *)fileURL;
- (void)registerItemForTypeIdentifier:(NSString *)typeIdentifier loadHandler:(NSItemProviderLoadHandler)loadHandler;
- (void)loadItemForTypeIdentifier:(NSString *)typeIdentifier
                          options:(nullable NSDictionary *)options
                completionHandler:(nullable NSItemProviderCompletionHandler)completionHandler;
/* With loadItemForTypeIdentifier:, the class the item is coerced to comes from the item type
   declared in the completion block, and the options reach the registered load handler. */
@end

/* Strings and URLs write themselves into items and read themselves out of them. */
API_AVAILABLE(macos(10.13), ios(11.0))
@interface NSString (NSItemProvider) <NSItemProviderReading, NSItemProviderWriting>
@end

API_AVAILABLE(macos(10.13), ios(11.0))
@interface NSURL (NSItemProvider) <NSItemProviderReading, NSItemProviderWriting>
@end

FOUNDATION_EXTERN NSString *const NSItemProviderPreferredImageSizeKey API_AVAILABLE(macos(10.10), ios(8.0));

/* previewImageHandler is an NSItemProviderLoadHandler that loadPreviewImageWithOptions: calls. The
   preferred size travels in the options dictionary under NSItemProviderPreferredImageSizeKey. */
@interface NSItemProvider (NSPreviewSupport)
@property (nullable, copy, atomic) NSItemProviderLoadHandler previewImageHandler API_AVAILABLE(macos(10.10), ios(8.0));
- (void)loadPreviewImageWithOptions:(null_unspecified NSDictionary *)options
                  completionHandler:(null_unspecified NSItemProviderCompletionHandler)completionHandler
    API_AVAILABLE(macos(10.10), ios(8.0));
@end

/* What the JavaScript of a Safari action extension hands over (its run function's results) and gets back. */
FOUNDATION_EXTERN NSString *_Null_unspecified const NSExtensionJavaScriptPreprocessingResultsKey
    API_AVAILABLE(ios(8.0)) API_UNAVAILABLE(macos);
/* The results of the script's run function reach the extension under the preprocessing key. A
   dictionary the extension returns under the finalize key is passed to the script's finalize
   function. */
FOUNDATION_EXTERN NSString *_Null_unspecified const NSExtensionJavaScriptFinalizeArgumentKey
    API_AVAILABLE(ios(8.0)) API_UNAVAILABLE(macos);

/* Errors from the load calls carry this domain and one of the codes below. */
FOUNDATION_EXTERN NSString *const NSItemProviderErrorDomain API_AVAILABLE(macos(10.10), ios(8.0));

/* The codes are negative and spaced by hundreds. The last three name an unavailable item, an item
   of a class other than the one expected, and a conversion between types that can't be made. */
typedef NS_ENUM(NSInteger, NSItemProviderErrorCode) {
    NSItemProviderUnknownError = -1,
    NSItemProviderItemUnavailableError = -1000,
    NSItemProviderUnexpectedValueClassError = -1100,
    NSItemProviderUnavailableCoercionError = -1200,
} API_AVAILABLE(macos(10.10), ios(8.0));

NS_ASSUME_NONNULL_END
