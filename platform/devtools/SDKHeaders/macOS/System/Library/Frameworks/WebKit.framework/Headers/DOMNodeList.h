/* DOMNodeList.h: an ordered list of nodes, as children or query results are. */
#import <WebKit/DOMObject.h>

@class DOMAttr, DOMCSSStyleDeclaration, DOMDocument, DOMDocumentFragment, DOMElement, DOMHTMLAnchorElement,
    DOMHTMLBRElement, DOMHTMLCollection, DOMHTMLDivElement, DOMHTMLDocument, DOMHTMLElement, DOMHTMLHRElement,
    DOMHTMLLinkElement, DOMNamedNodeMap, DOMNode, DOMRange;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMNodeList : DOMObject
@property (readonly) unsigned length;
- (nullable DOMNode *)item:(unsigned)index;
@end

NS_ASSUME_NONNULL_END
