/* XCUIElementQuery.h: queries that find elements of an application by type, identifier, predicate and position. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>
#import <XCTest/XCUIElementTypes.h>
#import <XCTest/XCUIElementTypeQueryProvider.h>

@class XCUIElement;

NS_ASSUME_NONNULL_BEGIN

@interface XCUIElementQuery : NSObject <XCUIElementTypeQueryProvider>
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* Resolves to the one element that matches. Using it fails when no element or more than one
   element matches, so firstMatch or elementBoundByIndex: suit queries that can return several
   results. */
@property (readonly) XCUIElement *element;
/* Each read resolves the query against the current interface again, so two reads can differ if the
   interface changed in between. */
@property (readonly) NSUInteger count;
- (XCUIElement *)elementAtIndex:(NSUInteger)index XCT_DEPRECATED_WITH_REPLACEMENT("elementBoundByIndex");
- (XCUIElement *)elementBoundByIndex:(NSUInteger)index;
- (XCUIElement *)elementMatchingPredicate:(NSPredicate *)predicate;
- (XCUIElement *)elementMatchingType:(XCUIElementType)elementType identifier:(nullable NSString *)identifier;
- (XCUIElement *)objectForKeyedSubscript:(NSString *)key;
@property (readonly, copy) NSArray<XCUIElement *> *allElementsBoundByAccessibilityElement;
/* Each element in this array is tied to its position, as with elementBoundByIndex:. If the list
   changes afterwards, an entry can refer to a different element. */
@property (readonly, copy) NSArray<XCUIElement *> *allElementsBoundByIndex;
/* Returns the first match without requiring the match to be unique, as firstMatch on XCUIElement
   does. */
@property (readonly) XCUIElement *firstMatch;
- (XCUIElementQuery *)descendantsMatchingType:(XCUIElementType)type;
- (XCUIElementQuery *)childrenMatchingType:(XCUIElementType)type;
- (XCUIElementQuery *)matchingPredicate:(NSPredicate *)predicate;
- (XCUIElementQuery *)matchingType:(XCUIElementType)elementType identifier:(nullable NSString *)identifier;
- (XCUIElementQuery *)matchingIdentifier:(NSString *)identifier;
- (XCUIElementQuery *)containingPredicate:(NSPredicate *)predicate;
- (XCUIElementQuery *)containingType:(XCUIElementType)elementType identifier:(nullable NSString *)identifier;
/* Describes the query and its matches, for use in logs and failure messages. */
@property (readonly, copy) NSString *debugDescription;
@end

NS_ASSUME_NONNULL_END
