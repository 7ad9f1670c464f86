/* NSData.h: immutable and mutable byte buffers: creation from bytes, files and URLs, Base64, access and editing. */
#import <Foundation/NSObject.h>
#import <Foundation/NSRange.h>

/* Forward declarations, since these classes occur here only as pointer parameters. */
@class NSString, NSURL, NSError;

/* Only methods marked nullable may return nil. The file, URL, Base64 and compression methods do so
   on failure, filling *errorPtr where they take one. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, NSDataReadingOptions) {
    /* MappedIfSafe maps the file into memory only when the system judges it suitable, MappedAlways
       maps it whenever possible, and Uncached asks that the file not be cached.
       NSDataReadingMapped and NSMappedRead are aliases with the value 1. */
    NSDataReadingMappedIfSafe = 1UL << 0,
    NSDataReadingUncached = 1UL << 1,
    NSDataReadingMappedAlways API_AVAILABLE(macos(10.7), ios(5.0)) = 1UL << 3,
    NSDataReadingMapped = NSDataReadingMappedIfSafe,
    NSMappedRead = NSDataReadingMapped,
    NSUncachedRead = NSDataReadingUncached
};

/* The file protection choices share the top four bits as one numeric field, not independent flags.
   Extract them with options & NSDataWritingFileProtectionMask and compare for equality: 0x30000000
   & 0x20000000 is nonzero, so a bit test would mistake CompleteUnlessOpen for Complete. */
typedef NS_OPTIONS(NSUInteger, NSDataWritingOptions) {
    /* Atomic writes to an auxiliary file and then replaces the destination, so a failed write
       leaves the old file in place. WithoutOverwriting makes the write fail when the destination
       already exists. */
    NSDataWritingAtomic = 1UL << 0,
    NSDataWritingWithoutOverwriting API_AVAILABLE(macos(10.8), ios(6.0)) = 1UL << 1,
    NSDataWritingFileProtectionNone API_AVAILABLE(ios(4.0)) API_UNAVAILABLE(macos) = 0x10000000,
    NSDataWritingFileProtectionComplete API_AVAILABLE(ios(4.0)) API_UNAVAILABLE(macos) = 0x20000000,
    NSDataWritingFileProtectionCompleteUnlessOpen API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(macos) = 0x30000000,
    NSDataWritingFileProtectionCompleteUntilFirstUserAuthentication API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(macos) =
        0x40000000,
    NSDataWritingFileProtectionMask API_AVAILABLE(ios(4.0)) API_UNAVAILABLE(macos) = 0xf0000000,
    NSAtomicWrite = NSDataWritingAtomic
};

typedef NS_OPTIONS(NSUInteger, NSDataSearchOptions) {
    /* Backwards returns the last match in the range instead of the first. Anchored accepts only a
       match at the start of the search range, or at its end when combined with Backwards. When
       nothing matches, rangeOfData:options:range: returns a location of NSNotFound. */
    NSDataSearchBackwards = 1UL << 0,
    NSDataSearchAnchored = 1UL << 1
} API_AVAILABLE(macos(10.6), ios(4.0));

typedef NS_OPTIONS(NSUInteger, NSDataBase64EncodingOptions) {
    /* With neither line-length flag the output is one unbroken line; when a length is chosen but
       no line-ending flag, each break is CR LF. For example, 100 input bytes encode to 136
       characters, which the 64 option splits after characters 64 and 128. */
    NSDataBase64Encoding64CharacterLineLength = 1UL << 0,
    NSDataBase64Encoding76CharacterLineLength = 1UL << 1,
    NSDataBase64EncodingEndLineWithCarriageReturn = 1UL << 4,
    NSDataBase64EncodingEndLineWithLineFeed = 1UL << 5,
} API_AVAILABLE(macos(10.9), ios(7.0));

typedef NS_OPTIONS(NSUInteger, NSDataBase64DecodingOptions) {
    /* Without this flag, any character outside the Base64 alphabet, line breaks included, makes
       the decoding initializers return nil. With it, such characters are skipped. */
    NSDataBase64DecodingIgnoreUnknownCharacters = 1UL << 0
} API_AVAILABLE(macos(10.9), ios(7.0));

/* An immutable byte buffer whose contents are reached through length and bytes. The categories
   below add access, creation, Base64 and compression, and NSMutableData adds editing. */
@interface NSData : NSObject <NSCopying, NSMutableCopying, NSSecureCoding>
@property (readonly) NSUInteger length;
/* Points into storage owned by the object and is valid only while the object lives and, for
   mutable data, until its next change. NS_RETURNS_INNER_POINTER makes ARC keep the receiver alive
   while the pointer is used within an expression. */
@property (readonly) const void *bytes NS_RETURNS_INNER_POINTER;
@end

@interface NSData (NSExtendedData)
@property (readonly, copy) NSString *description;
- (void)getBytes:(void *)buffer length:(NSUInteger)length;
- (void)getBytes:(void *)buffer range:(NSRange)range;
- (BOOL)isEqualToData:(NSData *)other;
- (NSData *)subdataWithRange:(NSRange)range;
- (BOOL)writeToFile:(NSString *)path atomically:(BOOL)useAuxiliaryFile;
- (BOOL)writeToURL:(NSURL *)url atomically:(BOOL)atomically;
- (BOOL)writeToFile:(NSString *)path options:(NSDataWritingOptions)writeOptionsMask error:(NSError **)errorPtr;
- (BOOL)writeToURL:(NSURL *)url options:(NSDataWritingOptions)writeOptionsMask error:(NSError **)errorPtr;
- (NSRange)rangeOfData:(NSData *)dataToFind
               options:(NSDataSearchOptions)mask
                 range:(NSRange)searchRange API_AVAILABLE(macos(10.6), ios(4.0));
#if defined(__BLOCKS__)
- (void)enumerateByteRangesUsingBlock:(void(NS_NOESCAPE ^)(const void *bytes, NSRange byteRange, BOOL *stop))block
    API_AVAILABLE(macos(10.9), ios(7.0));
#endif
@end

@interface NSData (NSDataCreation)
+ (instancetype)data;
+ (instancetype)dataWithBytes:(nullable const void *)bytes length:(NSUInteger)length;
+ (instancetype)dataWithBytesNoCopy:(void *)bytes length:(NSUInteger)length;
+ (instancetype)dataWithBytesNoCopy:(void *)bytes length:(NSUInteger)length freeWhenDone:(BOOL)b;
+ (nullable instancetype)dataWithContentsOfFile:(NSString *)path
                                        options:(NSDataReadingOptions)readOptionsMask
                                          error:(NSError **)errorPtr;
+ (nullable instancetype)dataWithContentsOfURL:(NSURL *)url
                                       options:(NSDataReadingOptions)readOptionsMask
                                         error:(NSError **)errorPtr;
+ (nullable instancetype)dataWithContentsOfFile:(NSString *)path;
+ (nullable instancetype)dataWithContentsOfURL:(NSURL *)url;
- (instancetype)initWithBytes:(nullable const void *)bytes length:(NSUInteger)length;
- (instancetype)initWithBytesNoCopy:(void *)bytes length:(NSUInteger)length;
- (instancetype)initWithBytesNoCopy:(void *)bytes length:(NSUInteger)length freeWhenDone:(BOOL)b;
#if defined(__BLOCKS__)
- (instancetype)initWithBytesNoCopy:(void *)bytes
                             length:(NSUInteger)length
                        deallocator:(nullable void (^)(void *bytes, NSUInteger length))deallocator
    API_AVAILABLE(macos(10.9), ios(7.0));
#endif
- (nullable instancetype)initWithContentsOfFile:(NSString *)path
                                        options:(NSDataReadingOptions)readOptionsMask
                                          error:(NSError **)errorPtr;
- (nullable instancetype)initWithContentsOfURL:(NSURL *)url
                                       options:(NSDataReadingOptions)readOptionsMask
                                         error:(NSError **)errorPtr;
- (nullable instancetype)initWithContentsOfFile:(NSString *)path;
- (nullable instancetype)initWithContentsOfURL:(NSURL *)url;
- (instancetype)initWithData:(NSData *)data;
+ (instancetype)dataWithData:(NSData *)data;
@end

@interface NSData (NSDataBase64Encoding)
- (nullable instancetype)initWithBase64EncodedString:(NSString *)base64String
                                             options:(NSDataBase64DecodingOptions)options
    API_AVAILABLE(macos(10.9), ios(7.0));
- (NSString *)base64EncodedStringWithOptions:(NSDataBase64EncodingOptions)options API_AVAILABLE(macos(10.9), ios(7.0));
- (nullable id)initWithBase64Encoding:(NSString *)base64String
    API_DEPRECATED("Use initWithBase64EncodedString:options: instead", macos(10.6, 10.9), ios(4.0, 7.0));
- (NSString *)base64Encoding
    API_DEPRECATED("Use base64EncodedStringWithOptions: instead", macos(10.6, 10.9), ios(4.0, 7.0));
- (nullable instancetype)initWithBase64EncodedData:(NSData *)base64Data
                                           options:(NSDataBase64DecodingOptions)options
    API_AVAILABLE(macos(10.9), ios(7.0));
- (NSData *)base64EncodedDataWithOptions:(NSDataBase64EncodingOptions)options API_AVAILABLE(macos(10.9), ios(7.0));
@end

typedef NS_ENUM(NSInteger, NSDataCompressionAlgorithm) {
    /* Only the first value is given explicitly and the rest count up, so LZ4 = 1, LZMA = 2 and
       Zlib = 3. Zlib here means raw DEFLATE without the zlib header. */
    NSDataCompressionAlgorithmLZFSE = 0,
    NSDataCompressionAlgorithmLZ4,
    NSDataCompressionAlgorithmLZMA,
    NSDataCompressionAlgorithmZlib,
} API_AVAILABLE(macos(10.15), ios(13.0));

/* Each method returns a new object, or nil with *error set when the algorithm fails. Decompressing
   must use the same algorithm that compressed the data. */
@interface NSData (NSDataCompression)
- (nullable instancetype)decompressedDataUsingAlgorithm:(NSDataCompressionAlgorithm)algorithm
                                                  error:(NSError **)error API_AVAILABLE(macos(10.15), ios(13.0));
- (nullable instancetype)compressedDataUsingAlgorithm:(NSDataCompressionAlgorithm)algorithm
                                                error:(NSError **)error API_AVAILABLE(macos(10.15), ios(13.0));
@end

@interface NSMutableData : NSData
@property (readonly) void *mutableBytes NS_RETURNS_INNER_POINTER;
/* Writable here: setting a larger length appends zero bytes, a smaller one truncates, and either
   may move the mutableBytes storage. */
@property NSUInteger length;
@end

@interface NSMutableData (NSExtendedMutableData)
- (void)appendBytes:(const void *)bytes length:(NSUInteger)length;
- (void)appendData:(NSData *)other;
- (void)increaseLengthBy:(NSUInteger)extraLength;
- (void)replaceBytesInRange:(NSRange)range withBytes:(const void *)bytes;
- (void)resetBytesInRange:(NSRange)range;
- (void)setData:(NSData *)data;
- (void)replaceBytesInRange:(NSRange)range
                  withBytes:(nullable const void *)replacementBytes
                     length:(NSUInteger)replacementLength;
@end

@interface NSMutableData (NSMutableDataCompression)
- (BOOL)decompressUsingAlgorithm:(NSDataCompressionAlgorithm)algorithm
                           error:(NSError **)error API_AVAILABLE(macos(10.15), ios(13.0));
- (BOOL)compressUsingAlgorithm:(NSDataCompressionAlgorithm)algorithm
                         error:(NSError **)error API_AVAILABLE(macos(10.15), ios(13.0));
@end

@interface NSMutableData (NSMutableDataCreation)
+ (nullable instancetype)dataWithCapacity:(NSUInteger)aNumItems;
+ (nullable instancetype)dataWithLength:(NSUInteger)length;
- (nullable instancetype)initWithCapacity:(NSUInteger)capacity;
- (nullable instancetype)initWithLength:(NSUInteger)length;
@end

@interface NSData (NSDeprecated)
- (void)getBytes:(void *)buffer
    API_DEPRECATED("This method is unsafe because it could potentially cause buffer overruns. Use -getBytes:length: instead.",
                   macos(10.0, 10.10), ios(2.0, 8.0), watchos(2.0, 2.0), tvos(9.0, 9.0));
+ (nullable id)dataWithContentsOfMappedFile:(NSString *)path
    API_DEPRECATED("Use +dataWithContentsOfURL:options:error: and NSDataReadingMappedIfSafe or "
                   "NSDataReadingMappedAlways instead.",
                   macos(10.0, 10.10), ios(2.0, 8.0), watchos(2.0, 2.0), tvos(9.0, 9.0));
- (nullable id)initWithContentsOfMappedFile:(NSString *)path
    API_DEPRECATED("Use -initWithContentsOfURL:options:error: and NSDataReadingMappedIfSafe or "
                   "NSDataReadingMappedAlways instead.",
                   macos(10.0, 10.10), ios(2.0, 8.0), watchos(2.0, 2.0), tvos(9.0, 9.0));
@end

NS_ASSUME_NONNULL_END
