/* DOMCSSStyleDeclaration.h: the style properties of an element or a rule. */
#import <WebKit/DOMObject.h>

/* Forward declarations let these classes be named as pointer types in this header without
   importing their headers. */
@class DOMAttr, DOMDocument, DOMDocumentFragment, DOMElement, DOMHTMLAnchorElement, DOMHTMLBRElement, DOMHTMLCollection,
    DOMHTMLDivElement, DOMHTMLDocument, DOMHTMLElement, DOMHTMLHRElement, DOMHTMLLinkElement, DOMNamedNodeMap, DOMNode,
    DOMNodeList, DOMRange;

/* Up to the matching end marker every pointer is non-null unless marked nullable, so
   getPropertyValue: promises a string and setProperty:value:priority: expects non-nil arguments. */
NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMCSSStyleDeclaration : DOMObject
@property (copy) NSString *cssText;
- (NSString *)getPropertyValue:(NSString *)propertyName;
- (void)setProperty:(NSString *)propertyName value:(NSString *)value priority:(NSString *)priority;
@end

NS_ASSUME_NONNULL_END
