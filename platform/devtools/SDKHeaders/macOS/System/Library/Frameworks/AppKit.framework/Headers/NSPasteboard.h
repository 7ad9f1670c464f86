/* NSPasteboard.h: the pasteboards (general, find, drag) and the objects and types written to and read from them. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>

/* Every pointer declared between here and the matching end marker counts as nonnull unless it is
   marked nullable. So a nil objects array passed to writeObjects: breaks the contract, while
   results such as readObjectsForClasses:options: and pasteboardItems are explicitly allowed to be
   nil. */
NS_ASSUME_NONNULL_BEGIN

@class NSPasteboardItem;
/* These forward declarations let the NSPasteboard interface name the item class and the three
   protocols before their definitions further down. The writing and reading protocols are defined
   only after that interface closes. */
@protocol NSPasteboardWriting, NSPasteboardReading, NSPasteboardItemDataProvider;

/* The pasteboard type is a plain NSString pointer. NS_TYPED_EXTENSIBLE_ENUM marks it as an open
   family of string constants, so callers may pass their own type strings as well as the ones
   declared below. */
typedef NSString *NSPasteboardType NS_TYPED_EXTENSIBLE_ENUM;
/* Each type constant is declared extern and defined inside the framework, and its string value is
   not visible here. Code should compare against the constant itself rather than a literal copied
   from elsewhere. */
APPKIT_EXTERN NSPasteboardType const NSPasteboardTypeString API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSPasteboardType const NSPasteboardTypePDF API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSPasteboardType const NSPasteboardTypeTIFF API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSPasteboardType const NSPasteboardTypePNG API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSPasteboardType const NSPasteboardTypeRTF API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSPasteboardType const NSPasteboardTypeRTFD API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSPasteboardType const NSPasteboardTypeHTML API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSPasteboardType const NSPasteboardTypeTabularText API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSPasteboardType const NSPasteboardTypeFont API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSPasteboardType const NSPasteboardTypeRuler API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSPasteboardType const NSPasteboardTypeColor API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSPasteboardType const NSPasteboardTypeSound API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSPasteboardType const NSPasteboardTypeMultipleTextSelection API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSPasteboardType const NSPasteboardTypeTextFinderOptions API_AVAILABLE(macos(10.7));
APPKIT_EXTERN NSPasteboardType const NSPasteboardTypeURL API_AVAILABLE(macos(10.13));
APPKIT_EXTERN NSPasteboardType const NSPasteboardTypeFileURL API_AVAILABLE(macos(10.13));
/* The old PboardType names share the same typedef, so they still compile wherever a pasteboard
   type is expected. API_DEPRECATED_WITH_REPLACEMENT names the constant the deprecation warning
   points to. */
APPKIT_EXTERN NSPasteboardType const NSStringPboardType API_DEPRECATED_WITH_REPLACEMENT("NSPasteboardTypeString", macos(10.0, 10.14));
/* This constant has no one-for-one replacement. A single value holding many filenames becomes one
   pasteboard item per file, each carrying a file URL type, as its deprecation message says. */
APPKIT_EXTERN NSPasteboardType const NSFilenamesPboardType API_DEPRECATED("Create multiple pasteboard items with NSPasteboardTypeFileURL or kUTTypeFileURL instead", macos(10.0, 10.14));
APPKIT_EXTERN NSPasteboardType const NSTIFFPboardType API_DEPRECATED_WITH_REPLACEMENT("NSPasteboardTypeTIFF", macos(10.0, 10.14));
APPKIT_EXTERN NSPasteboardType const NSRTFPboardType API_DEPRECATED_WITH_REPLACEMENT("NSPasteboardTypeRTF", macos(10.0, 10.14));
APPKIT_EXTERN NSPasteboardType const NSRTFDPboardType API_DEPRECATED_WITH_REPLACEMENT("NSPasteboardTypeRTFD", macos(10.0, 10.14));
APPKIT_EXTERN NSPasteboardType const NSHTMLPboardType API_DEPRECATED_WITH_REPLACEMENT("NSPasteboardTypeHTML", macos(10.0, 10.14));
APPKIT_EXTERN NSPasteboardType const NSTabularTextPboardType API_DEPRECATED_WITH_REPLACEMENT("NSPasteboardTypeTabularText", macos(10.0, 10.14));
APPKIT_EXTERN NSPasteboardType const NSFontPboardType API_DEPRECATED_WITH_REPLACEMENT("NSPasteboardTypeFont", macos(10.0, 10.14));
APPKIT_EXTERN NSPasteboardType const NSColorPboardType API_DEPRECATED_WITH_REPLACEMENT("NSPasteboardTypeColor", macos(10.0, 10.14));
APPKIT_EXTERN NSPasteboardType const NSPDFPboardType API_DEPRECATED_WITH_REPLACEMENT("NSPasteboardTypePDF", macos(10.0, 10.14));
APPKIT_EXTERN NSPasteboardType const NSURLPboardType API_DEPRECATED_WITH_REPLACEMENT("NSPasteboardTypeURL", macos(10.0, 10.14));
APPKIT_EXTERN NSPasteboardType const NSFilesPromisePboardType API_DEPRECATED("Use NSFilePromiseProvider objects instead", macos(10.0, 10.14));
APPKIT_EXTERN NSPasteboardType const NSPICTPboardType API_DEPRECATED("Use NSPasteboardTypePDF or NSPasteboardTypeTIFF instead", macos(10.0, 10.6));
/* The replacement here is a type identifier string rather than a constant declared in this header.
   The later entries for vCard, ink text and file contents are the same, naming kUTType constants. */
APPKIT_EXTERN NSPasteboardType const NSPostScriptPboardType API_DEPRECATED_WITH_REPLACEMENT("com.adobe.encapsulated-postscript", macos(10.0, 10.14));
APPKIT_EXTERN NSPasteboardType const NSRulerPboardType API_DEPRECATED_WITH_REPLACEMENT("NSPasteboardTypeRuler", macos(10.0, 10.14));
APPKIT_EXTERN NSPasteboardType const NSMultipleTextSelectionPboardType API_DEPRECATED_WITH_REPLACEMENT("NSPasteboardTypeMultipleTextSelection", macos(10.5, 10.14));
APPKIT_EXTERN NSPasteboardType const NSFindPanelSearchOptionsPboardType API_DEPRECATED_WITH_REPLACEMENT("NSPasteboardTypeTextFinderOptions", macos(10.6, 10.14));
APPKIT_EXTERN NSPasteboardType const NSVCardPboardType API_DEPRECATED_WITH_REPLACEMENT("kUTTypeVCard", macos(10.0, 10.14));
APPKIT_EXTERN NSPasteboardType const NSInkTextPboardType API_DEPRECATED_WITH_REPLACEMENT("kUTTypeInkText", macos(10.0, 10.14));
APPKIT_EXTERN NSPasteboardType const NSFileContentsPboardType API_DEPRECATED_WITH_REPLACEMENT("kUTTypeData", macos(10.0, 10.14));

/* Names select one of the shared pasteboards through pasteboardWithName:. The three old PboardName
   constants below map onto the General, Find and Drag names, while Font and Ruler have no old
   counterpart listed. */
typedef NSString *NSPasteboardName NS_TYPED_EXTENSIBLE_ENUM;
APPKIT_EXTERN NSPasteboardName const NSPasteboardNameGeneral API_AVAILABLE(macos(10.13));
APPKIT_EXTERN NSPasteboardName const NSPasteboardNameFont API_AVAILABLE(macos(10.13));
APPKIT_EXTERN NSPasteboardName const NSPasteboardNameRuler API_AVAILABLE(macos(10.13));
APPKIT_EXTERN NSPasteboardName const NSPasteboardNameFind API_AVAILABLE(macos(10.13));
APPKIT_EXTERN NSPasteboardName const NSPasteboardNameDrag API_AVAILABLE(macos(10.13));
APPKIT_EXTERN NSPasteboardName const NSGeneralPboard API_DEPRECATED_WITH_REPLACEMENT("NSPasteboardNameGeneral", macos(10.0, 10.13));
APPKIT_EXTERN NSPasteboardName const NSFindPboard API_DEPRECATED_WITH_REPLACEMENT("NSPasteboardNameFind", macos(10.0, 10.13));
APPKIT_EXTERN NSPasteboardName const NSDragPboard API_DEPRECATED_WITH_REPLACEMENT("NSPasteboardNameDrag", macos(10.0, 10.13));

typedef NS_OPTIONS(NSUInteger, NSPasteboardContentsOptions) {
    /* This is the only option flag, bit 0, value 1, and it is passed to
       prepareForNewContentsWithOptions:. Passing 0 requests no options, so a new flag must take a
       free bit to stay combinable with |. */
    NSPasteboardContentsCurrentHostOnly = 1 << 0,
} API_AVAILABLE(macos(10.12));

/* These keys go into the options dictionary of readObjectsForClasses:options: and
   canReadObjectForClasses:options:, which both take the same nullable dictionary type. */
typedef NSString *NSPasteboardReadingOptionKey NS_TYPED_EXTENSIBLE_ENUM;
APPKIT_EXTERN NSPasteboardReadingOptionKey const NSPasteboardURLReadingFileURLsOnlyKey API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSPasteboardReadingOptionKey const NSPasteboardURLReadingContentsConformToTypesKey API_AVAILABLE(macos(10.6));

/* Instances come from the class-side factories, never from a public initializer listed here. Data
   then moves in one of two styles: as objects through writeObjects: and
   readObjectsForClasses:options:, or per type through declareTypes:owner: with setData:forType:
   and the matching getters. */
@interface NSPasteboard : NSObject
@property (class, readonly, strong) NSPasteboard *generalPasteboard;
+ (NSPasteboard *)pasteboardWithName:(NSPasteboardName)name;
+ (NSPasteboard *)pasteboardWithUniqueName;
+ (NSPasteboard *)pasteboardByFilteringFile:(NSString *)filename;
+ (NSPasteboard *)pasteboardByFilteringData:(NSData *)data ofType:(NSPasteboardType)type;
+ (NSPasteboard *)pasteboardByFilteringTypesInPasteboard:(NSPasteboard *)pboard;
/* The name is read-only and copied, so a pasteboard keeps the name it was obtained with for its
   whole life. */
@property (readonly, copy) NSPasteboardName name;
/* The change count is read-only. Comparing a saved value with the current one tells a client
   whether the contents changed without reading any data, and clearContents and the declare and add
   methods also return an NSInteger. */
@property (readonly) NSInteger changeCount;
- (void)releaseGlobally;
- (NSInteger)clearContents API_AVAILABLE(macos(10.6));
- (NSInteger)prepareForNewContentsWithOptions:(NSPasteboardContentsOptions)options API_AVAILABLE(macos(10.12));
- (BOOL)writeObjects:(NSArray<id<NSPasteboardWriting>> *)objects API_AVAILABLE(macos(10.6));
- (nullable NSArray *)readObjectsForClasses:(NSArray<Class> *)classArray options:(nullable NSDictionary<NSPasteboardReadingOptionKey, id> *)options API_AVAILABLE(macos(10.6));
/* The items array is nullable, so readers must handle nil as well as an empty array before
   indexing it or calling indexOfPasteboardItem:. */
@property (nullable, readonly, copy) NSArray<NSPasteboardItem *> *pasteboardItems API_AVAILABLE(macos(10.6));
- (NSUInteger)indexOfPasteboardItem:(NSPasteboardItem *)pasteboardItem API_AVAILABLE(macos(10.6));
- (BOOL)canReadItemWithDataConformingToTypes:(NSArray<NSString *> *)types API_AVAILABLE(macos(10.6));
- (BOOL)canReadObjectForClasses:(NSArray<Class> *)classArray options:(nullable NSDictionary<NSPasteboardReadingOptionKey, id> *)options API_AVAILABLE(macos(10.6));
- (NSInteger)declareTypes:(NSArray<NSPasteboardType> *)newTypes owner:(nullable id)newOwner;
- (NSInteger)addTypes:(NSArray<NSPasteboardType> *)newTypes owner:(nullable id)newOwner;
/* The type list is also nullable. availableTypeFromArray: returns nil when none of the offered
   types is present, so both paths need a nil check. */
@property (nullable, readonly, copy) NSArray<NSPasteboardType> *types;
- (nullable NSPasteboardType)availableTypeFromArray:(NSArray<NSPasteboardType> *)types;
- (BOOL)setData:(nullable NSData *)data forType:(NSPasteboardType)dataType;
- (BOOL)setPropertyList:(id)plist forType:(NSPasteboardType)dataType;
- (BOOL)setString:(NSString *)string forType:(NSPasteboardType)dataType;
- (nullable NSData *)dataForType:(NSPasteboardType)dataType;
- (nullable id)propertyListForType:(NSPasteboardType)dataType;
- (nullable NSString *)stringForType:(NSPasteboardType)dataType;
@end

typedef NS_OPTIONS(NSUInteger, NSPasteboardWritingOptions) {
    /* The single writing flag sits at bit 9, value 512. A writer returns it per type from
       writingOptionsForType:pasteboard:, and returning 0 sets no option. */
    NSPasteboardWritingPromised = 1 << 9,
} API_AVAILABLE(macos(10.6));

/* A writer first lists its types for a given pasteboard. It may then give options per type, and
   finally it supplies a property-list value for each type it listed. */
@protocol NSPasteboardWriting <NSObject>
@required
- (NSArray<NSPasteboardType> *)writableTypesForPasteboard:(NSPasteboard *)pasteboard;
/* @optional here covers only the options method, and the @required that follows makes
   pasteboardPropertyListForType: mandatory again. Moving a method across these markers changes
   what every conforming class must implement. */
@optional
- (NSPasteboardWritingOptions)writingOptionsForType:(NSPasteboardType)type pasteboard:(NSPasteboard *)pasteboard;
@required
- (nullable id)pasteboardPropertyListForType:(NSPasteboardType)type;
@end

typedef NS_OPTIONS(NSUInteger, NSPasteboardReadingOptions) {
    /* Reading as raw data is the zero value, so a reader that returns no bits gets data. The
       string, property-list and keyed-archive choices are bits 0, 1 and 2 (values 1, 2 and 4). */
    NSPasteboardReadingAsData = 0,
    NSPasteboardReadingAsString = 1 << 0,
    NSPasteboardReadingAsPropertyList = 1 << 1,
    NSPasteboardReadingAsKeyedArchive = 1 << 2,
} API_AVAILABLE(macos(10.6));

/* Only the class-side list of readable types is required. The reading options and the initializer
   are optional, and that initializer returns nullable so a reader can refuse a value it cannot
   decode. */
@protocol NSPasteboardReading <NSObject>
@required
+ (NSArray<NSPasteboardType> *)readableTypesForPasteboard:(NSPasteboard *)pasteboard;
@optional
+ (NSPasteboardReadingOptions)readingOptionsForType:(NSPasteboardType)type pasteboard:(NSPasteboard *)pasteboard;
- (nullable id)initWithPasteboardPropertyList:(id)propertyList ofType:(NSPasteboardType)type;
@end

@interface NSURL (NSPasteboardSupport) <NSPasteboardWriting, NSPasteboardReading>
+ (nullable NSURL *)URLFromPasteboard:(NSPasteboard *)pasteBoard;
- (void)writeToPasteboard:(NSPasteboard *)pasteBoard;
/* NSURL adopts both protocols, so URLs can go straight into writeObjects: and the NSURL class into
   readObjectsForClasses:options:. URLFromPasteboard: returns nil when no URL is read. */
@end

@interface NSString (NSPasteboardSupport) <NSPasteboardWriting, NSPasteboardReading>
@end

@interface NSPasteboardItem : NSObject <NSPasteboardWriting, NSPasteboardReading>
@property (readonly, copy) NSArray<NSPasteboardType> *types;
- (nullable NSPasteboardType)availableTypeFromArray:(NSArray<NSPasteboardType> *)types;
- (BOOL)setDataProvider:(id<NSPasteboardItemDataProvider>)dataProvider forTypes:(NSArray<NSPasteboardType> *)types;
- (BOOL)setData:(NSData *)data forType:(NSPasteboardType)type;
- (BOOL)setString:(NSString *)string forType:(NSPasteboardType)type;
- (BOOL)setPropertyList:(id)propertyList forType:(NSPasteboardType)type;
- (nullable NSData *)dataForType:(NSPasteboardType)type;
- (nullable NSString *)stringForType:(NSPasteboardType)type;
- (nullable id)propertyListForType:(NSPasteboardType)type;
/* An item adopts both protocols and mirrors the pasteboard's per-type setters and getters.
   setDataProvider:forTypes: hands the listed types to an object that supplies their data through
   the protocol below. */
@end

@protocol NSPasteboardItemDataProvider <NSObject>
@required
- (void)pasteboard:(nullable NSPasteboard *)pasteboard item:(NSPasteboardItem *)item provideDataForType:(NSPasteboardType)type;
/* A provider must implement the per-type data callback, but the finished callback is optional. The
   data callback receives a nullable pasteboard, so providers must not assume one is present. */
@optional
- (void)pasteboardFinishedWithDataProvider:(NSPasteboard *)pasteboard;
@end

NS_ASSUME_NONNULL_END
