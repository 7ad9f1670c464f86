/* DOMNamedNodeMap.h: the attributes of an element, read by name or index. */
#import <WebKit/DOMObject.h>

@class DOMAttr, DOMCSSStyleDeclaration, DOMDocument, DOMDocumentFragment, DOMElement, DOMHTMLAnchorElement,
    DOMHTMLBRElement, DOMHTMLCollection, DOMHTMLDivElement, DOMHTMLDocument, DOMHTMLElement, DOMHTMLHRElement,
    DOMHTMLLinkElement, DOMNode, DOMNodeList, DOMRange;

/* Every lookup returns a nullable node: getNamedItem: and item: give nil for a missing name or an
   index at or past length, such as 3 in a map of length 3, and setNamedItem: returns the node it
   replaced or nil. */
NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMNamedNodeMap : DOMObject
@property (readonly) unsigned length;
- (nullable DOMNode *)getNamedItem:(NSString *)name;
- (nullable DOMNode *)setNamedItem:(DOMNode *)node;
- (nullable DOMNode *)removeNamedItem:(NSString *)name;
- (nullable DOMNode *)item:(unsigned)index;
- (nullable DOMNode *)getNamedItemNS:(nullable NSString *)namespaceURI localName:(NSString *)localName
    API_AVAILABLE(macos(10.5));
- (nullable DOMNode *)setNamedItemNS:(DOMNode *)node API_AVAILABLE(macos(10.5));
- (nullable DOMNode *)removeNamedItemNS:(nullable NSString *)namespaceURI localName:(NSString *)localName
    API_AVAILABLE(macos(10.5));
@end

NS_ASSUME_NONNULL_END
