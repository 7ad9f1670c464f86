/*
 * NSScriptWhoseTests.h: the references scripts make to objects (by index, name, unique ID, range, relative position
 * or test) and the one an object gives of itself; the tests of "whose" clauses, and the comparison methods every
 * object answers for them.
 */
#import <Foundation/NSObject.h>

/* The generic NSArray is forward-declared with its type parameter, so NSArray<NSNumber *> and
   NSArray<NSSpecifierTest *> below compile. */
@class NSAppleEventDescriptor, NSArray<ObjectType>, NSNumber, NSScriptClassDescription, NSScriptObjectSpecifier,
    NSScriptWhoseTest, NSSpecifierTest, NSString;

NS_ASSUME_NONNULL_BEGIN

NS_ENUM(NSInteger){
    /* These are the codes evaluationErrorNumber holds. NSNoSpecifierError (0) means success, and
       the others take the values 1 through 6 in the order listed. */
    NSNoSpecifierError = 0,
    NSNoTopLevelContainersSpecifierError,
    NSContainerSpecifierError,
    NSUnknownKeySpecifierError,
    NSInvalidIndexSpecifierError,
    NSInternalSpecifierError,
    NSOperationNotSupportedForKeySpecifierError
};

/* NSPositionalSpecifier uses these values: after or before the specified object, at the beginning
   or end of it as a container, or replacing it. They run from 0 through 4. */
typedef NS_ENUM(NSUInteger, NSInsertionPosition) {
    NSPositionAfter,
    NSPositionBefore,
    NSPositionBeginning,
    NSPositionEnd,
    NSPositionReplace
};

/* NSRelativeSpecifier uses these to pick the element just after (0) or just before (1) its
   baseSpecifier. */
typedef NS_ENUM(NSUInteger, NSRelativePosition) {
    NSRelativeAfter = 0,
    NSRelativeBefore
};

/* These values choose among the elements that pass an NSWhoseSpecifier test. Only
   NSIndexSubelement uses the matching startSubelementIndex or endSubelementIndex, and
   NSNoSubelement as the end identifier leaves the result a single choice rather than a range. */
typedef NS_ENUM(NSUInteger, NSWhoseSubelementIdentifier) {
    NSIndexSubelement = 0,
    NSEverySubelement = 1,
    NSMiddleSubelement = 2,
    NSRandomSubelement = 3,
    NSNoSubelement = 4
};

/* Specifiers form a chain: each one names a key, meaning elements or a property, inside the object
   that its containerSpecifier picks. Evaluation walks from the top-level container down to this
   specifier. */
@interface NSScriptObjectSpecifier : NSObject <NSCoding>
+ (nullable NSScriptObjectSpecifier *)objectSpecifierWithDescriptor:(NSAppleEventDescriptor *)descriptor
    API_AVAILABLE(macos(10.5));
- (instancetype)initWithContainerSpecifier:(NSScriptObjectSpecifier *)container key:(NSString *)property;
- (instancetype)initWithContainerClassDescription:(NSScriptClassDescription *)classDesc
                               containerSpecifier:(nullable NSScriptObjectSpecifier *)container
                                              key:(NSString *)property NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)inCoder NS_DESIGNATED_INITIALIZER;
/* childSpecifier is assign while containerSpecifier is retain. A specifier owns its container but
   only points back at its child, which avoids a retain cycle; childSpecifier must not be used
   after the child is freed. */
@property (nullable, assign) NSScriptObjectSpecifier *childSpecifier;
@property (nullable, retain) NSScriptObjectSpecifier *containerSpecifier;
/* containerIsObjectBeingTested marks specifiers inside a whose test that refer to the element
   under test rather than to an outer container. containerIsRangeContainerObject does the same for
   the start and end specifiers of a range. */
@property BOOL containerIsObjectBeingTested;
@property BOOL containerIsRangeContainerObject;
/* key is the key-value coding key looked up on each container object. */
@property (copy) NSString *key;
@property (nullable, retain) NSScriptClassDescription *containerClassDescription;
@property (nullable, readonly, retain) NSScriptClassDescription *keyClassDescription;
- (nullable NSInteger *)indicesOfObjectsByEvaluatingWithContainer:(id)container
                                                            count:(NSInteger *)count NS_RETURNS_INNER_POINTER;
- (nullable id)objectsByEvaluatingWithContainers:(id)containers;
/* objectsByEvaluatingSpecifier evaluates the whole chain from the top-level container. On failure
   it is nil, and evaluationErrorNumber and evaluationErrorSpecifier tell which error occurred and
   at which link. */
@property (nullable, readonly, retain) id objectsByEvaluatingSpecifier;
/* After an evaluation this holds one of the specifier error codes above, NSNoSpecifierError when
   it succeeded. */
@property NSInteger evaluationErrorNumber;
@property (nullable, readonly, retain) NSScriptObjectSpecifier *evaluationErrorSpecifier;
/* descriptor turns the specifier into an Apple event descriptor, the reverse of
   objectSpecifierWithDescriptor:. */
@property (nullable, readonly, copy) NSAppleEventDescriptor *descriptor API_AVAILABLE(macos(10.5));
@end

@interface NSObject (NSScriptObjectReferences)
@property (nullable, readonly, retain) NSScriptObjectSpecifier *objectSpecifier;
- (nullable NSArray<NSNumber *> *)indicesOfObjectsByEvaluatingObjectSpecifier:(NSScriptObjectSpecifier *)specifier;
@end

@interface NSIndexSpecifier : NSScriptObjectSpecifier
- (instancetype)initWithContainerClassDescription:(NSScriptClassDescription *)classDesc
                               containerSpecifier:(nullable NSScriptObjectSpecifier *)container
                                              key:(NSString *)property
                                            index:(NSInteger)index NS_DESIGNATED_INITIALIZER;
/* The index counts from zero, and a negative index counts from the end, so in a container of five
   elements -1 selects the same element as 4. */
@property NSInteger index;
@end

@interface NSMiddleSpecifier : NSScriptObjectSpecifier
@end

@interface NSNameSpecifier : NSScriptObjectSpecifier
- (nullable instancetype)initWithCoder:(NSCoder *)inCoder NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithContainerClassDescription:(NSScriptClassDescription *)classDesc
                               containerSpecifier:(nullable NSScriptObjectSpecifier *)container
                                              key:(NSString *)property
                                             name:(NSString *)name NS_DESIGNATED_INITIALIZER;
/* name selects the element whose name matches this string. */
@property (copy) NSString *name;
@end

@interface NSPositionalSpecifier : NSObject
- (instancetype)initWithPosition:(NSInsertionPosition)position
                 objectSpecifier:(NSScriptObjectSpecifier *)specifier NS_DESIGNATED_INITIALIZER;
/* position is one of the NSInsertionPosition values, applied relative to the object that
   objectSpecifier picks. */
@property (readonly) NSInsertionPosition position;
@property (readonly, retain) NSScriptObjectSpecifier *objectSpecifier;
- (void)setInsertionClassDescription:(NSScriptClassDescription *)classDescription;
- (void)evaluate;
/* insertionContainer, insertionKey, insertionIndex and insertionReplaces have meaning only after
   evaluate, which needs setInsertionClassDescription: to have set the class of the object being
   inserted. */
@property (nullable, readonly, retain) id insertionContainer;
@property (nullable, readonly, copy) NSString *insertionKey;
@property (readonly) NSInteger insertionIndex;
/* insertionReplaces is YES for NSPositionReplace, where the new object takes the place of the
   specified one instead of going beside it. */
@property (readonly) BOOL insertionReplaces;
@end

@interface NSPropertySpecifier : NSScriptObjectSpecifier
@end

@interface NSRandomSpecifier : NSScriptObjectSpecifier
@end

@interface NSRangeSpecifier : NSScriptObjectSpecifier
- (nullable instancetype)initWithCoder:(NSCoder *)inCoder NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithContainerClassDescription:(NSScriptClassDescription *)classDesc
                               containerSpecifier:(nullable NSScriptObjectSpecifier *)container
                                              key:(NSString *)property
                                   startSpecifier:(nullable NSScriptObjectSpecifier *)startSpec
                                     endSpecifier:(nullable NSScriptObjectSpecifier *)endSpec
    NS_DESIGNATED_INITIALIZER;
/* The start and end specifiers are resolved relative to the range's own container, which
   containerIsRangeContainerObject marks on them. A nil start or end leaves that side of the range
   open. */
@property (nullable, retain) NSScriptObjectSpecifier *startSpecifier;
@property (nullable, retain) NSScriptObjectSpecifier *endSpecifier;
@end

@interface NSRelativeSpecifier : NSScriptObjectSpecifier
- (nullable instancetype)initWithCoder:(NSCoder *)inCoder NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithContainerClassDescription:(NSScriptClassDescription *)classDesc
                               containerSpecifier:(nullable NSScriptObjectSpecifier *)container
                                              key:(NSString *)property
                                 relativePosition:(NSRelativePosition)relPos
                                    baseSpecifier:(nullable NSScriptObjectSpecifier *)baseSpecifier
    NS_DESIGNATED_INITIALIZER;
/* The element chosen lies directly after or before the one baseSpecifier picks, according to
   relativePosition. */
@property NSRelativePosition relativePosition;
@property (nullable, retain) NSScriptObjectSpecifier *baseSpecifier;
@end

@interface NSUniqueIDSpecifier : NSScriptObjectSpecifier
- (nullable instancetype)initWithCoder:(NSCoder *)inCoder NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithContainerClassDescription:(NSScriptClassDescription *)classDesc
                               containerSpecifier:(nullable NSScriptObjectSpecifier *)container
                                              key:(NSString *)property
                                         uniqueID:(id)uniqueID NS_DESIGNATED_INITIALIZER;
/* uniqueID is copied, so later changes to the caller's object do not alter the specifier. */
@property (copy) id uniqueID;
@end

@interface NSWhoseSpecifier : NSScriptObjectSpecifier
- (nullable instancetype)initWithCoder:(NSCoder *)inCoder NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithContainerClassDescription:(NSScriptClassDescription *)classDesc
                               containerSpecifier:(nullable NSScriptObjectSpecifier *)container
                                              key:(NSString *)property
                                             test:(NSScriptWhoseTest *)test NS_DESIGNATED_INITIALIZER;
/* test decides which elements match, and the start and end subelement identifiers with their
   indexes then choose among those matches. */
@property (retain) NSScriptWhoseTest *test;
@property NSWhoseSubelementIdentifier startSubelementIdentifier;
@property NSInteger startSubelementIndex;
@property NSWhoseSubelementIdentifier endSubelementIdentifier;
@property NSInteger endSubelementIndex;
@end

typedef NS_ENUM(NSUInteger, NSTestComparisonOperation) {
    /* The operators NSSpecifierTest applies, from 0 through 7 in the order listed. The last three
       work on strings and collections and correspond to scriptingBeginsWith:, scriptingEndsWith:
       and scriptingContains:. */
    NSEqualToComparison = 0,
    NSLessThanOrEqualToComparison,
    NSLessThanComparison,
    NSGreaterThanOrEqualToComparison,
    NSGreaterThanComparison,
    NSBeginsWithComparison,
    NSEndsWithComparison,
    NSContainsComparison
};

/* isTrue runs the test against the element currently being examined, and subclasses supply the
   actual check. */
@interface NSScriptWhoseTest : NSObject <NSCoding>
- (BOOL)isTrue;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)inCoder NS_DESIGNATED_INITIALIZER;
@end

@interface NSLogicalTest : NSScriptWhoseTest
- (instancetype)initAndTestWithTests:(NSArray<NSSpecifierTest *> *)subTests NS_DESIGNATED_INITIALIZER;
- (instancetype)initOrTestWithTests:(NSArray<NSSpecifierTest *> *)subTests NS_DESIGNATED_INITIALIZER;
- (instancetype)initNotTestWithTest:(NSScriptWhoseTest *)subTest NS_DESIGNATED_INITIALIZER;
/* The and and or forms combine an array of NSSpecifierTest, while the not form negates a single
   test of any NSScriptWhoseTest kind, including another logical test. */
@end

@interface NSSpecifierTest : NSScriptWhoseTest
- (instancetype)init NS_UNAVAILABLE;
- (nullable instancetype)initWithCoder:(NSCoder *)inCoder NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithObjectSpecifier:(nullable NSScriptObjectSpecifier *)obj1
                     comparisonOperator:(NSTestComparisonOperation)compOp
                             testObject:(nullable id)obj2 NS_DESIGNATED_INITIALIZER;
/* Plain init is unavailable, so every instance carries the object specifier whose result is
   compared with the test object through the given operator. */
@end

@interface NSObject (NSComparisonMethods)
- (BOOL)isEqualTo:(nullable id)object;
- (BOOL)isLessThanOrEqualTo:(nullable id)object;
- (BOOL)isLessThan:(nullable id)object;
- (BOOL)isGreaterThanOrEqualTo:(nullable id)object;
- (BOOL)isGreaterThan:(nullable id)object;
- (BOOL)isNotEqualTo:(nullable id)object;
- (BOOL)doesContain:(id)object;
- (BOOL)isLike:(NSString *)object;
- (BOOL)isCaseInsensitiveLike:(NSString *)object;
/* isLike: and isCaseInsensitiveLike: match the receiver against a wildcard pattern in which *
   stands for any run of characters and ? for one character, the second ignoring case. */
@end

@interface NSObject (NSScriptingComparisonMethods)
- (BOOL)scriptingIsEqualTo:(id)object;
- (BOOL)scriptingIsLessThanOrEqualTo:(id)object;
- (BOOL)scriptingIsLessThan:(id)object;
- (BOOL)scriptingIsGreaterThanOrEqualTo:(id)object;
- (BOOL)scriptingIsGreaterThan:(id)object;
- (BOOL)scriptingBeginsWith:(id)object;
- (BOOL)scriptingEndsWith:(id)object;
- (BOOL)scriptingContains:(id)object;
/* A whose test calls these scripting comparisons, so a class can compare differently for scripts
   without changing isEqualTo: and the other NSComparisonMethods. */
@end

NS_ASSUME_NONNULL_END
