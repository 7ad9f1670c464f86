/* DOMHTMLHRElement.h: an <hr> element. */
#import <WebKit/DOMHTMLElement.h>

@class DOMAttr, DOMCSSStyleDeclaration, DOMDocument, DOMDocumentFragment, DOMElement, DOMHTMLAnchorElement,
    DOMHTMLBRElement, DOMHTMLCollection, DOMHTMLDivElement, DOMHTMLDocument, DOMHTMLLinkElement, DOMNamedNodeMap,
    DOMNode, DOMNodeList, DOMObject, DOMRange;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMHTMLHRElement : DOMHTMLElement
@property (copy) NSString *align;
/* noShade stands for a boolean attribute: YES adds it and NO removes it. */
@property BOOL noShade;
@property (copy) NSString *size;
/* size and width are strings as in the attribute, such as "50%", not numbers. */
@property (copy) NSString *width;
@end

NS_ASSUME_NONNULL_END
