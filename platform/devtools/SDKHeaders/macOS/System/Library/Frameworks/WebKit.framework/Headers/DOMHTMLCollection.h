/* DOMHTMLCollection.h: a list of elements of an HTML document, read by index or name. */
#import <WebKit/DOMObject.h>

@class DOMAttr, DOMCSSStyleDeclaration, DOMDocument, DOMDocumentFragment, DOMElement, DOMHTMLAnchorElement,
    DOMHTMLBRElement, DOMHTMLDivElement, DOMHTMLDocument, DOMHTMLElement, DOMHTMLHRElement, DOMHTMLLinkElement,
    DOMNamedNodeMap, DOMNode, DOMNodeList, DOMRange;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMHTMLCollection : DOMObject
@property (readonly) unsigned length;
- (nullable DOMNode *)item:(unsigned)index;
- (nullable DOMNode *)namedItem:(NSString *)name;
@end

NS_ASSUME_NONNULL_END
