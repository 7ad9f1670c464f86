/* XCTSourceCodeContext.h: where in the source an issue arose: a file and line, and the call stack that led there. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.15), ios(14.0), tvos(14.0), watchos(7.0))
@interface XCTSourceCodeLocation : NSObject <NSSecureCoding>
- (instancetype)initWithFileURL:(NSURL *)fileURL lineNumber:(NSInteger)lineNumber NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithFilePath:(NSString *)filePath lineNumber:(NSInteger)lineNumber;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* The file is held only as a URL; the path initializer is a convenience initializer beside the
   designated initWithFileURL:lineNumber:. */
@property (readonly) NSURL *fileURL;
/* Signed NSInteger here, while _XCTFailureHandler takes its line number as NSUInteger. */
@property (readonly) NSInteger lineNumber;
@end

API_AVAILABLE(macos(10.15), ios(14.0), tvos(14.0), watchos(7.0))
@interface XCTSourceCodeSymbolInfo : NSObject <NSSecureCoding>
- (instancetype)initWithImageName:(NSString *)imageName
                       symbolName:(NSString *)symbolName
                         location:(nullable XCTSourceCodeLocation *)location NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
@property (readonly, copy) NSString *imageName;
@property (readonly, copy) NSString *symbolName;
/* Nullable, so a symbol can be described by image and symbol name without a file location. */
@property (readonly, nullable) XCTSourceCodeLocation *location;
@end

API_AVAILABLE(macos(10.15), ios(14.0), tvos(14.0), watchos(7.0))
@interface XCTSourceCodeFrame : NSObject <NSSecureCoding>
- (instancetype)initWithAddress:(uint64_t)address symbolInfo:(nullable XCTSourceCodeSymbolInfo *)symbolInfo
    NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithAddress:(uint64_t)address;
- (instancetype)init NS_UNAVAILABLE;
@property (readonly) uint64_t address;
@property (readonly, nullable) XCTSourceCodeSymbolInfo *symbolInfo;
/* symbolInfo and symbolicationError are both nullable. symbolInfoWithError: returns the info, or
   nil with an error through its out-parameter. */
@property (readonly, nullable) NSError *symbolicationError;
- (nullable XCTSourceCodeSymbolInfo *)symbolInfoWithError:(NSError **)outError;
@end

API_AVAILABLE(macos(10.15), ios(14.0), tvos(14.0), watchos(7.0))
@interface XCTSourceCodeContext : NSObject <NSSecureCoding>
- (instancetype)initWithCallStack:(NSArray<XCTSourceCodeFrame *> *)callStack
                         location:(nullable XCTSourceCodeLocation *)location NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithLocation:(nullable XCTSourceCodeLocation *)location;
- (instancetype)init;
/* A copied array of frames, each an address with optional symbol info; the location is kept
   separately and may be nil. initWithLocation: and init take no call stack. */
@property (readonly, copy) NSArray<XCTSourceCodeFrame *> *callStack;
@property (readonly, nullable) XCTSourceCodeLocation *location;
@end

NS_ASSUME_NONNULL_END
