/* DOMRange.h: a range of a document between two boundary points, as a selection is. */
#import <WebKit/DOMObject.h>

@class DOMAttr, DOMCSSStyleDeclaration, DOMDocument, DOMDocumentFragment, DOMElement, DOMHTMLAnchorElement,
    DOMHTMLBRElement, DOMHTMLCollection, DOMHTMLDivElement, DOMHTMLDocument, DOMHTMLElement, DOMHTMLHRElement,
    DOMHTMLLinkElement, DOMNamedNodeMap, DOMNode, DOMNodeList;

/* Inside this region both containers are non-nil, so a range always has a start and an end node. */
NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMRange : DOMObject
@property (readonly, strong) DOMNode *startContainer;
/* Counts children when the container is an element and characters when it is a text node: offset 2
   in the text "hello" falls between "he" and "llo". */
@property (readonly) int startOffset;
@property (readonly, strong) DOMNode *endContainer;
@property (readonly) int endOffset;
/* YES when start and end coincide, as after collapse:, which moves one end onto the other. */
@property (readonly) BOOL collapsed;
/* The text the range covers as a plain string, with markup left out. */
@property (readonly, copy) NSString *text;
- (void)selectNode:(DOMNode *)refNode;
- (void)selectNodeContents:(DOMNode *)refNode;
- (void)collapse:(BOOL)toStart;
- (DOMDocumentFragment *)cloneContents;
- (NSString *)toString;
@end

NS_ASSUME_NONNULL_END
