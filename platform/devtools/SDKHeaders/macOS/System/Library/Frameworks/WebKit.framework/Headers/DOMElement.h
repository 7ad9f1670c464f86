/* DOMElement.h: an element of a document: its tag, attributes, style, box in the layout and element neighbours. */
#import <WebKit/DOMNode.h>

@class DOMAttr, DOMCSSStyleDeclaration, DOMDocument, DOMDocumentFragment, DOMHTMLAnchorElement, DOMHTMLBRElement,
    DOMHTMLCollection, DOMHTMLDivElement, DOMHTMLDocument, DOMHTMLElement, DOMHTMLHRElement, DOMHTMLLinkElement,
    DOMNamedNodeMap, DOMNodeList, DOMObject, DOMRange;

/* Inside this region every pointer is non-null unless marked nullable, so getAttribute: promises a
   string while getAttributeNS:localName: and querySelector: may return nil. */
NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMElement : DOMNode
@property (readonly, copy) NSString *tagName;
/* Non-null and readonly: the declaration object itself can't be replaced, but its properties can
   be changed through setProperty:value:priority: to restyle the element inline. */
@property (readonly, strong) DOMCSSStyleDeclaration *style;
/* Holds the whole class attribute as one space-separated string; assigning replaces every class at
   once, so adding one class means reading, appending and writing back. */
@property (copy) NSString *className;
/* Assigning innerText replaces all of the element's children with the given text. */
@property (copy) NSString *innerText;
- (NSString *)getAttribute:(NSString *)name;
- (void)setAttribute:(NSString *)name value:(NSString *)value;
- (void)removeAttribute:(NSString *)name;
- (BOOL)hasAttribute:(NSString *)name;
- (DOMNodeList *)getElementsByTagName:(NSString *)name;
- (nullable DOMElement *)querySelector:(NSString *)selectors;
- (DOMNodeList *)querySelectorAll:(NSString *)selectors;
- (void)focus;
- (void)blur;
- (void)scrollIntoView:(BOOL)alignWithTop;
/* The element's box in the layout, in CSS pixels, and how far its content is scrolled. */
@property (readonly) int offsetLeft;
@property (readonly) int offsetTop;
/* offsetWidth counts content, padding and border: 100 of content with 10 of padding and 2 of
   border on each side gives 124, while clientWidth leaves out the border and gives 120. */
@property (readonly) int offsetWidth;
@property (readonly) int offsetHeight;
@property (readonly) int clientLeft API_AVAILABLE(macos(10.5));
@property (readonly) int clientTop API_AVAILABLE(macos(10.5));
@property (readonly) int clientWidth;
@property (readonly) int clientHeight;
/* scrollLeft and scrollTop are the only writable measures; scrollTop runs from 0 to scrollHeight
   minus clientHeight, so 500 and 200 allow at most 300. */
@property int scrollLeft;
@property int scrollTop;
@property (readonly) int scrollWidth;
@property (readonly) int scrollHeight;
/* offsetLeft and offsetTop are measured from this element's box; it is nil, for example, when the
   element is not displayed. */
@property (nullable, readonly, strong) DOMElement *offsetParent;
/* Its neighbours and children that are elements, text and comments left out. */
@property (nullable, readonly, strong) DOMElement *firstElementChild API_AVAILABLE(macos(10.6));
/* These skip text and comment nodes, so they can be nil even where firstChild or nextSibling is
   not. */
@property (nullable, readonly, strong) DOMElement *lastElementChild API_AVAILABLE(macos(10.6));
@property (nullable, readonly, strong) DOMElement *previousElementSibling API_AVAILABLE(macos(10.6));
@property (nullable, readonly, strong) DOMElement *nextElementSibling API_AVAILABLE(macos(10.6));
/* Counts only element children: two elements separated by three text nodes give 2 here, while
   childNodes has length 5. */
@property (readonly) unsigned childElementCount API_AVAILABLE(macos(10.6));
- (nullable DOMAttr *)getAttributeNode:(NSString *)name;
- (nullable DOMAttr *)setAttributeNode:(DOMAttr *)newAttr;
- (nullable DOMAttr *)removeAttributeNode:(DOMAttr *)oldAttr;
- (nullable NSString *)getAttributeNS:(nullable NSString *)namespaceURI localName:(NSString *)localName
    API_AVAILABLE(macos(10.5));
- (void)setAttributeNS:(nullable NSString *)namespaceURI qualifiedName:(NSString *)qualifiedName value:(NSString *)value
    API_AVAILABLE(macos(10.5));
- (BOOL)hasAttributeNS:(nullable NSString *)namespaceURI localName:(NSString *)localName API_AVAILABLE(macos(10.5));
- (DOMNodeList *)getElementsByClassName:(NSString *)name API_AVAILABLE(macos(10.6));
@end

NS_ASSUME_NONNULL_END
