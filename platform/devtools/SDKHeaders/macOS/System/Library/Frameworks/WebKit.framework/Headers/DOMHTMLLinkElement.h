/* DOMHTMLLinkElement.h: a <link> element: a style sheet or another resource the page links to. */
#import <WebKit/DOMHTMLElement.h>

@class DOMAttr, DOMCSSStyleDeclaration, DOMDocument, DOMDocumentFragment, DOMElement, DOMHTMLAnchorElement,
    DOMHTMLBRElement, DOMHTMLCollection, DOMHTMLDivElement, DOMHTMLDocument, DOMHTMLHRElement, DOMNamedNodeMap, DOMNode,
    DOMNodeList, DOMObject, DOMRange;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMHTMLLinkElement : DOMHTMLElement
@property BOOL disabled;
@property (copy) NSString *charset;
@property (copy) NSString *href;
@property (copy) NSString *hreflang;
/* media holds a media query list such as "screen and (max-width: 600px)"; a linked style sheet
   applies only while it matches. */
@property (copy) NSString *media;
/* rel names the relation, for example "stylesheet", which decides how the linked resource is used. */
@property (copy) NSString *rel;
@property (copy) NSString *rev;
@property (copy) NSString *target;
@property (copy) NSString *type;
/* Like href but resolved to an absolute URL; nullable, so check for nil. */
@property (nullable, readonly, copy) NSURL *absoluteLinkURL;
@end

NS_ASSUME_NONNULL_END
