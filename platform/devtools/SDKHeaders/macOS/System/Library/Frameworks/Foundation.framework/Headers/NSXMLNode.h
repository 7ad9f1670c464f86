/* NSXMLNode.h: the nodes of XML trees: kinds, names, values, children, XPath and XQuery (macOS only). */
#import <Foundation/NSObject.h>
#import <Foundation/NSXMLNodeOptions.h>

/* These types appear only as pointers or generic parameters, so forward declarations suffice. */
@class NSArray<ObjectType>, NSDictionary<KeyType, ObjectType>, NSError, NSString, NSURL, NSXMLDocument, NSXMLElement;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSXMLNodeKind) {
    /* Kinds count up by one from Invalid = 0 in the order listed, so Document is 1, Element 2,
       Attribute 3 and NotationDeclaration 12; inserting a kind mid-list would renumber every one
       after it. */
    NSXMLInvalidKind = 0,
    NSXMLDocumentKind,
    NSXMLElementKind,
    NSXMLAttributeKind,
    NSXMLNamespaceKind,
    NSXMLProcessingInstructionKind,
    NSXMLCommentKind,
    NSXMLTextKind,
    NSXMLDTDKind,
    NSXMLEntityDeclarationKind,
    NSXMLAttributeDeclarationKind,
    NSXMLElementDeclarationKind,
    NSXMLNotationDeclarationKind
};

/* init is unavailable and initWithKind:options: is the designated initializer, so nodes come from
   the initWithKind: initializers or the class factories, which return id so their result assigns
   to an NSXMLElement or NSXMLDocument pointer without a cast. */
@interface NSXMLNode : NSObject <NSCopying>
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithKind:(NSXMLNodeKind)kind;
- (instancetype)initWithKind:(NSXMLNodeKind)kind options:(NSXMLNodeOptions)options NS_DESIGNATED_INITIALIZER;
+ (id)document;
+ (id)documentWithRootElement:(NSXMLElement *)element;
+ (id)elementWithName:(NSString *)name;
+ (id)elementWithName:(NSString *)name stringValue:(NSString *)string;
+ (id)attributeWithName:(NSString *)name stringValue:(NSString *)stringValue;
+ (id)textWithStringValue:(NSString *)stringValue;
+ (id)commentWithStringValue:(NSString *)stringValue;
/* Readonly, so a node's kind is set once, through the initializer that took it. */
@property (readonly) NSXMLNodeKind kind;
@property (nullable, copy) NSString *name;
@property (nullable, strong) id objectValue;
@property (nullable, copy) NSString *stringValue;
@property (readonly) NSUInteger index;
@property (readonly) NSUInteger level;
@property (nullable, readonly, strong) NSXMLDocument *rootDocument;
@property (nullable, readonly, copy) NSXMLNode *parent;
/* childCount is a plain NSUInteger, while children and childAtIndex: are both nullable and must be
   checked for nil. */
@property (readonly) NSUInteger childCount;
@property (nullable, readonly, copy) NSArray<NSXMLNode *> *children;
- (nullable NSXMLNode *)childAtIndex:(NSUInteger)index;
@property (nullable, readonly, copy) NSXMLNode *previousSibling;
@property (nullable, readonly, copy) NSXMLNode *nextSibling;
@property (nullable, readonly, copy) NSXMLNode *previousNode;
@property (nullable, readonly, copy) NSXMLNode *nextNode;
- (void)detach;
@property (nullable, readonly, copy) NSString *XPath;
@property (nullable, readonly, copy) NSString *localName;
@property (nullable, readonly, copy) NSString *prefix;
@property (nullable, copy) NSString *URI;
@property (readonly, copy) NSString *description;
@property (readonly, copy) NSString *XMLString;
- (NSString *)XMLStringWithOptions:(NSXMLNodeOptions)options;
- (nullable NSArray<__kindof NSXMLNode *> *)nodesForXPath:(NSString *)xpath error:(NSError **)error;
- (nullable NSArray *)objectsForXQuery:(NSString *)xquery error:(NSError **)error;
/* Both query methods return nil on failure and, following the Cocoa NSError ** convention, fill
   *error when a pointer is given. */
@end

NS_ASSUME_NONNULL_END
