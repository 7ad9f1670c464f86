/* DOMHTMLBRElement.h: a <br> element. */
#import <WebKit/DOMHTMLElement.h>

@class DOMAttr, DOMCSSStyleDeclaration, DOMDocument, DOMDocumentFragment, DOMElement, DOMHTMLAnchorElement,
    DOMHTMLCollection, DOMHTMLDivElement, DOMHTMLDocument, DOMHTMLHRElement, DOMHTMLLinkElement, DOMNamedNodeMap,
    DOMNode, DOMNodeList, DOMObject, DOMRange;

/* Inside the non-null region clear is a non-nil string; it reflects the clear attribute, which
   says on which sides the line below the break moves past floats. */
NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMHTMLBRElement : DOMHTMLElement
@property (copy) NSString *clear;
@end

NS_ASSUME_NONNULL_END
