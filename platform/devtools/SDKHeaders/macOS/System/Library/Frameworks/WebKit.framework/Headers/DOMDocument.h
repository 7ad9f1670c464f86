/* DOMDocument.h: a document: its root element and body, creating nodes and finding elements. */
#import <WebKit/DOMNode.h>

/* Forward declarations let the mutually referring DOM headers name each other's classes without
   importing each other in a cycle. */
@class DOMAttr, DOMCSSStyleDeclaration, DOMDocumentFragment, DOMElement, DOMHTMLAnchorElement, DOMHTMLBRElement,
    DOMHTMLCollection, DOMHTMLDivElement, DOMHTMLDocument, DOMHTMLElement, DOMHTMLHRElement, DOMHTMLLinkElement,
    DOMNamedNodeMap, DOMNodeList, DOMObject, DOMRange;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMDocument : DOMNode
@property (nullable, readonly, strong) DOMElement *documentElement;
/* Nullable and writable: reading gives nil for a document without a body, and assigning replaces
   the current body element. */
@property (nullable, strong) DOMHTMLElement *body;
@property (copy) NSString *title;
/* Nullable, so a caller must handle nil before building anything from the address. */
@property (nullable, readonly, copy) NSString *URL;
/* Under the DOM rules, assigning sets or updates the one cookie the string names, while reading
   returns every cookie visible to the document joined into one string. */
@property (copy) NSString *cookie;
- (DOMElement *)createElement:(NSString *)tagName;
- (DOMNode *)createTextNode:(NSString *)data;
- (nullable DOMElement *)getElementById:(NSString *)elementId;
- (DOMNodeList *)getElementsByTagName:(NSString *)tagname;
- (DOMNodeList *)getElementsByClassName:(NSString *)classNames;
- (nullable DOMElement *)querySelector:(NSString *)selectors;
- (DOMNodeList *)querySelectorAll:(NSString *)selectors;
- (DOMRange *)createRange;
@end

NS_ASSUME_NONNULL_END
