/* DOMHTMLDivElement.h: a <div> element. */
#import <WebKit/DOMHTMLElement.h>

@class DOMAttr, DOMCSSStyleDeclaration, DOMDocument, DOMDocumentFragment, DOMElement, DOMHTMLAnchorElement,
    DOMHTMLBRElement, DOMHTMLCollection, DOMHTMLDocument, DOMHTMLHRElement, DOMHTMLLinkElement, DOMNamedNodeMap,
    DOMNode, DOMNodeList, DOMObject, DOMRange;

/* Inside the non-null region align is a non-nil string reflecting the align attribute, the old way
   to set the horizontal alignment of the div's content. */
NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMHTMLDivElement : DOMHTMLElement
@property (copy) NSString *align;
@end

NS_ASSUME_NONNULL_END
