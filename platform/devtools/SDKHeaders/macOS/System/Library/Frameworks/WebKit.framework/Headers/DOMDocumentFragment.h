/* DOMDocumentFragment.h: nodes held together outside a document, to be inserted into one at once. */
#import <WebKit/DOMNode.h>

@class DOMAttr, DOMCSSStyleDeclaration, DOMDocument, DOMElement, DOMHTMLAnchorElement, DOMHTMLBRElement,
    DOMHTMLCollection, DOMHTMLDivElement, DOMHTMLDocument, DOMHTMLElement, DOMHTMLHRElement, DOMHTMLLinkElement,
    DOMNamedNodeMap, DOMNodeList, DOMObject, DOMRange;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMDocumentFragment : DOMNode
@end

NS_ASSUME_NONNULL_END
