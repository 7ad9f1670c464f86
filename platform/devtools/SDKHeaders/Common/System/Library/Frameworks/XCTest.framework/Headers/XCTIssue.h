/* XCTIssue.h: the issues a test records: assertion failures, thrown errors, uncaught exceptions, performance
 * regressions; with their descriptions, source location, error and attachments. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>
#import <XCTest/XCTSourceCodeContext.h>
#import <XCTest/XCTAttachment.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, XCTIssueType) {
    /* Explicit raw values 0 through 5. */
    XCTIssueTypeAssertionFailure = 0,
    XCTIssueTypeThrownError = 1,
    XCTIssueTypeUncaughtException = 2,
    XCTIssueTypePerformanceRegression = 3,
    XCTIssueTypeSystem = 4,
    XCTIssueTypeUnmatchedExpectedFailure = 5,
} API_AVAILABLE(macos(10.15), ios(14.0), tvos(14.0), watchos(7.0));

typedef NS_ENUM(NSInteger, XCTIssueSeverity) {
    /* The severities are 4 and 8, not 0 and 1, so 0 is not a valid severity. */
    XCTIssueSeverityWarning = 4,
    XCTIssueSeverityError = 8,
} API_AVAILABLE(macos(10.15), ios(14.0), tvos(14.0), watchos(7.0));

/* Every property here is readonly; XCTMutableIssue below redeclares them readwrite. The designated
   initializer requires a source code context and an attachments array, which may be empty. The
   shorter initializers take only a type and compact description, plus a severity from macOS 14 or
   iOS 17. Because init and new are unavailable, every issue starts with a type and a compact
   description. */
API_AVAILABLE(macos(10.15), ios(14.0), tvos(14.0), watchos(7.0))
@interface XCTIssue : NSObject <NSCopying, NSMutableCopying, NSSecureCoding>
- (instancetype)initWithType:(XCTIssueType)type
          compactDescription:(NSString *)compactDescription
         detailedDescription:(nullable NSString *)detailedDescription
           sourceCodeContext:(XCTSourceCodeContext *)sourceCodeContext
             associatedError:(nullable NSError *)associatedError
                 attachments:(NSArray<XCTAttachment *> *)attachments NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithType:(XCTIssueType)type compactDescription:(NSString *)compactDescription;
- (instancetype)initWithType:(XCTIssueType)type
          compactDescription:(NSString *)compactDescription
                    severity:(XCTIssueSeverity)severity API_AVAILABLE(macos(14.0), ios(17.0), tvos(17.0), watchos(10.0));
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@property (readonly) XCTIssueType type;
/* Available later than the class, as is the initializer with severity, so neither exists on
   earlier systems. */
@property (readonly) XCTIssueSeverity severity API_AVAILABLE(macos(14.0), ios(17.0), tvos(17.0), watchos(10.0));
@property (readonly, copy) NSString *compactDescription;
@property (readonly, copy, nullable) NSString *detailedDescription;
@property (readonly, strong) XCTSourceCodeContext *sourceCodeContext;
@property (readonly, strong, nullable) NSError *associatedError;
@property (readonly, copy) NSArray<XCTAttachment *> *attachments;
@end

API_AVAILABLE(macos(10.15), ios(14.0), tvos(14.0), watchos(7.0))
@interface XCTMutableIssue : XCTIssue
@property (readwrite) XCTIssueType type;
@property (readwrite) XCTIssueSeverity severity API_AVAILABLE(macos(14.0), ios(17.0), tvos(17.0), watchos(10.0));
@property (readwrite, copy) NSString *compactDescription;
@property (readwrite, copy, nullable) NSString *detailedDescription;
@property (readwrite, strong) XCTSourceCodeContext *sourceCodeContext;
@property (readwrite, strong, nullable) NSError *associatedError;
/* The setter copies, so later changes to an assigned mutable array do not reach the issue;
   addAttachment: appends one attachment instead. */
@property (readwrite, copy) NSArray<XCTAttachment *> *attachments;
- (void)addAttachment:(XCTAttachment *)attachment;
@end

NS_ASSUME_NONNULL_END
