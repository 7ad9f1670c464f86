/* NSCharacterSet.h: sets of Unicode characters, predefined (white space, letters, digits...) and custom. */
#import <Foundation/NSObject.h>
#import <Foundation/NSRange.h>
#import <Foundation/NSString.h>
#include <CoreFoundation/CFBase.h>

/* A forward declaration is enough because NSData appears here only as a pointer type, in the
   bitmap factory and the bitmapRepresentation property. */
@class NSData;

/* Inside this region every object pointer is nonnull unless marked nullable, so among these
   declarations only characterSetWithContentsOfFile: and initWithCoder: may yield nil. */
NS_ASSUME_NONNULL_BEGIN

enum {
    /* Declared in an anonymous enum, so the name is an integer constant that can be compared
       directly with unichar values. */
    NSOpenStepUnicodeReservedBase = 0xF400
};

/* An immutable set of code points. characterIsMember: tests 16-bit unichar values, which reach
   only plane 0, while longCharacterIsMember: tests any UTF32Char. hasMemberInPlane: lets a caller
   skip planes that hold nothing, and NSMutableCharacterSet below adds the editing methods. */
@interface NSCharacterSet : NSObject <NSCopying, NSMutableCopying, NSSecureCoding>

@property (readonly, class, copy) NSCharacterSet *controlCharacterSet;
/* Holds spaces and tabs but no line breaks; use the next property when newlines must also match. */
@property (readonly, class, copy) NSCharacterSet *whitespaceCharacterSet;
@property (readonly, class, copy) NSCharacterSet *whitespaceAndNewlineCharacterSet;
/* Covers every Unicode decimal digit, not only ASCII 0 to 9, so membership alone does not make a
   character fit for arithmetic such as c - '0'. */
@property (readonly, class, copy) NSCharacterSet *decimalDigitCharacterSet;
@property (readonly, class, copy) NSCharacterSet *letterCharacterSet;
@property (readonly, class, copy) NSCharacterSet *lowercaseLetterCharacterSet;
@property (readonly, class, copy) NSCharacterSet *uppercaseLetterCharacterSet;
@property (readonly, class, copy) NSCharacterSet *nonBaseCharacterSet;
@property (readonly, class, copy) NSCharacterSet *alphanumericCharacterSet;
@property (readonly, class, copy) NSCharacterSet *decomposableCharacterSet;
@property (readonly, class, copy) NSCharacterSet *illegalCharacterSet;
@property (readonly, class, copy) NSCharacterSet *punctuationCharacterSet;
@property (readonly, class, copy) NSCharacterSet *capitalizedLetterCharacterSet;
@property (readonly, class, copy) NSCharacterSet *symbolCharacterSet;
/* Line separators alone, a subset of whitespaceAndNewlineCharacterSet. */
@property (readonly, class, copy) NSCharacterSet *newlineCharacterSet API_AVAILABLE(macos(10.5), ios(2.0));

+ (NSCharacterSet *)characterSetWithRange:(NSRange)aRange;
+ (NSCharacterSet *)characterSetWithCharactersInString:(NSString *)aString;
+ (NSCharacterSet *)characterSetWithBitmapRepresentation:(NSData *)data;
+ (nullable NSCharacterSet *)characterSetWithContentsOfFile:(NSString *)fName;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;

- (BOOL)characterIsMember:(unichar)aCharacter;
/* Uses one bit per code point, so plane 0 alone takes 65536 / 8 = 8192 bytes;
   characterSetWithBitmapRepresentation: accepts the same format. */
@property (readonly, copy) NSData *bitmapRepresentation;
/* The complement over all code points, so it includes supplementary-plane characters that
   characterIsMember: cannot test; use longCharacterIsMember: on the result. */
@property (readonly, copy) NSCharacterSet *invertedSet;
- (BOOL)longCharacterIsMember:(UTF32Char)theLongChar;
- (BOOL)isSupersetOfSet:(NSCharacterSet *)theOtherSet;
- (BOOL)hasMemberInPlane:(uint8_t)thePlane;

@end

@interface NSMutableCharacterSet : NSCharacterSet <NSCopying, NSMutableCopying, NSSecureCoding>
- (void)addCharactersInRange:(NSRange)aRange;
- (void)removeCharactersInRange:(NSRange)aRange;
- (void)addCharactersInString:(NSString *)aString;
- (void)removeCharactersInString:(NSString *)aString;
- (void)formUnionWithCharacterSet:(NSCharacterSet *)otherSet;
- (void)formIntersectionWithCharacterSet:(NSCharacterSet *)otherSet;
- (void)invert;
/* The subclass redeclares each predefined set with a mutable return type, so the result can be
   edited with the methods above. */
@property (readonly, class, copy) NSMutableCharacterSet *controlCharacterSet;
@property (readonly, class, copy) NSMutableCharacterSet *whitespaceCharacterSet;
@property (readonly, class, copy) NSMutableCharacterSet *whitespaceAndNewlineCharacterSet;
@property (readonly, class, copy) NSMutableCharacterSet *decimalDigitCharacterSet;
@property (readonly, class, copy) NSMutableCharacterSet *letterCharacterSet;
@property (readonly, class, copy) NSMutableCharacterSet *lowercaseLetterCharacterSet;
@property (readonly, class, copy) NSMutableCharacterSet *uppercaseLetterCharacterSet;
@property (readonly, class, copy) NSMutableCharacterSet *nonBaseCharacterSet;
@property (readonly, class, copy) NSMutableCharacterSet *alphanumericCharacterSet;
@property (readonly, class, copy) NSMutableCharacterSet *decomposableCharacterSet;
@property (readonly, class, copy) NSMutableCharacterSet *illegalCharacterSet;
@property (readonly, class, copy) NSMutableCharacterSet *punctuationCharacterSet;
@property (readonly, class, copy) NSMutableCharacterSet *capitalizedLetterCharacterSet;
@property (readonly, class, copy) NSMutableCharacterSet *symbolCharacterSet;
@property (readonly, class, copy) NSMutableCharacterSet *newlineCharacterSet API_AVAILABLE(macos(10.5), ios(2.0));
+ (NSMutableCharacterSet *)characterSetWithRange:(NSRange)aRange;
+ (NSMutableCharacterSet *)characterSetWithCharactersInString:(NSString *)aString;
+ (NSMutableCharacterSet *)characterSetWithBitmapRepresentation:(NSData *)data;
+ (nullable NSMutableCharacterSet *)characterSetWithContentsOfFile:(NSString *)fName;
@end

NS_ASSUME_NONNULL_END
