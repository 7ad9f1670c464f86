/* DOMHTMLAnchorElement.h: an <a> element: a link and where it leads. */
#import <WebKit/DOMHTMLElement.h>

@class DOMAttr, DOMCSSStyleDeclaration, DOMDocument, DOMDocumentFragment, DOMElement, DOMHTMLBRElement,
    DOMHTMLCollection, DOMHTMLDivElement, DOMHTMLDocument, DOMHTMLHRElement, DOMHTMLLinkElement, DOMNamedNodeMap,
    DOMNode, DOMNodeList, DOMObject, DOMRange;

/* Inside this region the string properties are declared non-nil, so an absent attribute cannot be
   told apart from an empty one by reading them. */
NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMHTMLAnchorElement : DOMHTMLElement
@property (copy) NSString *charset;
@property (copy) NSString *coords;
/* Holds href as written, possibly relative; absoluteLinkURL resolves it against the document's
   base and is nullable, so check it before use. */
@property (copy) NSString *href;
@property (copy) NSString *hreflang;
@property (copy) NSString *name;
@property (copy) NSString *rel;
@property (copy) NSString *rev;
@property (copy) NSString *shape;
/* target names the frame or window the link opens in. */
@property (copy) NSString *target;
@property (copy) NSString *type;
@property (nullable, readonly, copy) NSURL *absoluteLinkURL;
@end

NS_ASSUME_NONNULL_END
