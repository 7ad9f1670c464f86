/* DOMHTMLElement.h: an element of an HTML document: its identifier, title and markup. */
#import <WebKit/DOMElement.h>

@class DOMAttr, DOMCSSStyleDeclaration, DOMDocument, DOMDocumentFragment, DOMHTMLAnchorElement, DOMHTMLBRElement,
    DOMHTMLCollection, DOMHTMLDivElement, DOMHTMLDocument, DOMHTMLHRElement, DOMHTMLLinkElement, DOMNamedNodeMap,
    DOMNode, DOMNodeList, DOMObject, DOMRange;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMHTMLElement : DOMElement
@property (copy) NSString *idName;
@property (copy) NSString *title;
/* Assigning innerHTML parses the string and replaces the children; assigning outerHTML replaces
   the element itself, which then leaves the tree. */
@property (copy) NSString *innerHTML;
@property (copy) NSString *outerHTML;
/* Lists element children only, readable by index or by name. */
@property (readonly, strong) DOMHTMLCollection *children;
- (void)click;
@end

NS_ASSUME_NONNULL_END
