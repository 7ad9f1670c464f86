/* DOMObject.h: the root of the legacy document object model's classes, scriptable objects of the page. */
#import <WebKit/WebScriptObject.h>

@class DOMAttr, DOMCSSStyleDeclaration, DOMDocument, DOMDocumentFragment, DOMElement, DOMHTMLAnchorElement,
    DOMHTMLBRElement, DOMHTMLCollection, DOMHTMLDivElement, DOMHTMLDocument, DOMHTMLElement, DOMHTMLHRElement,
    DOMHTMLLinkElement, DOMNamedNodeMap, DOMNode, DOMNodeList, DOMRange;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMObject : WebScriptObject
@end

NS_ASSUME_NONNULL_END
