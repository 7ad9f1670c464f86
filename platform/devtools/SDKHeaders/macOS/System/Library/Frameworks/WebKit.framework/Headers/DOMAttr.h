/* DOMAttr.h: an attribute of an element: its name, value and the element that holds it. */
#import <WebKit/DOMNode.h>

@class DOMCSSStyleDeclaration, DOMDocument, DOMDocumentFragment, DOMElement, DOMHTMLAnchorElement, DOMHTMLBRElement,
    DOMHTMLCollection, DOMHTMLDivElement, DOMHTMLDocument, DOMHTMLElement, DOMHTMLHRElement, DOMHTMLLinkElement,
    DOMNamedNodeMap, DOMNodeList, DOMObject, DOMRange;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMAttr : DOMNode
@property (readonly, copy) NSString *name;
@property (readonly) BOOL specified;
@property (copy) NSString *value;
@property (nullable, readonly, strong) DOMElement *ownerElement;
@property (nullable, readonly, strong) DOMCSSStyleDeclaration *style API_AVAILABLE(macos(10.5));
@end

NS_ASSUME_NONNULL_END
