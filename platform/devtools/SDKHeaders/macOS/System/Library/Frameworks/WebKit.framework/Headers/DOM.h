/* DOM.h: the Objective-C document object model of legacy web views: nodes, elements, documents, ranges, events. */
#import <Foundation/Foundation.h>
#import <WebKit/WebScriptObject.h>

/* Every class below is deprecated from macOS 10.14, so using them there raises deprecation
   warnings; each derives from WebScriptObject through DOMObject. */
NS_ASSUME_NONNULL_BEGIN

@class DOMDocument, DOMDocumentFragment, DOMElement, DOMNodeList, DOMRange, DOMHTMLCollection, DOMCSSStyleDeclaration;

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMObject : WebScriptObject
@end

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMNode : DOMObject
@property (readonly, copy) NSString *nodeName;
/* copy properties store their own copy of a string set on them, so later changes to a mutable
   string do not reach the node. */
@property (nullable, copy) NSString *nodeValue;
/* The node kind as a DOM standard number, for example 1 for an element, 3 for text and 9 for a
   document. */
@property (readonly) unsigned short nodeType;
@property (nullable, readonly, strong) DOMNode *parentNode;
/* childNodes is never nil: a node without children gives a list of length 0, which hasChildNodes
   also reports. */
@property (readonly, strong) DOMNodeList *childNodes;
@property (nullable, readonly, strong) DOMNode *firstChild;
@property (nullable, readonly, strong) DOMNode *lastChild;
@property (nullable, readonly, strong) DOMNode *previousSibling;
@property (nullable, readonly, strong) DOMNode *nextSibling;
@property (nullable, readonly, strong) DOMDocument *ownerDocument;
@property (nullable, copy) NSString *textContent;
/* parentElement is nil where parentNode is not an element, as for the document's root element. */
@property (nullable, readonly, strong) DOMElement *parentElement;
- (nullable DOMNode *)insertBefore:(DOMNode *)newChild refChild:(nullable DOMNode *)refChild;
- (nullable DOMNode *)replaceChild:(DOMNode *)newChild oldChild:(DOMNode *)oldChild;
- (nullable DOMNode *)removeChild:(DOMNode *)oldChild;
- (nullable DOMNode *)appendChild:(DOMNode *)newChild;
- (BOOL)hasChildNodes;
- (DOMNode *)cloneNode:(BOOL)deep;
@end

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMNodeList : DOMObject
@property (readonly) unsigned length;
- (nullable DOMNode *)item:(unsigned)index;
/* item: takes indexes 0 through length - 1 and gives nil outside them, so a list of length 3
   answers nil for index 3. */
@end

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMElement : DOMNode
@property (readonly, copy) NSString *tagName;
/* style reads and writes the element's inline style declaration, not the computed style. */
@property (readonly, strong) DOMCSSStyleDeclaration *style;
@property (copy) NSString *className;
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
/* offsetLeft and offsetTop are measured from offsetParent, declared below, and offsetWidth and
   offsetHeight include borders. */
@property (readonly) int offsetTop;
@property (readonly) int offsetWidth;
@property (readonly) int offsetHeight;
@property (readonly) int clientLeft API_AVAILABLE(macos(10.5));
@property (readonly) int clientTop API_AVAILABLE(macos(10.5));
/* clientWidth and clientHeight exclude borders and scroll bars. */
@property (readonly) int clientWidth;
@property (readonly) int clientHeight;
/* scrollLeft and scrollTop can be set to scroll; their useful range ends at scrollWidth -
   clientWidth, so content 800 wide in a box 600 wide scrolls to at most 200. */
@property int scrollLeft;
@property int scrollTop;
@property (readonly) int scrollWidth;
@property (readonly) int scrollHeight;
@property (nullable, readonly, strong) DOMElement *offsetParent;
/* Its neighbours and children that are elements, text and comments left out. */
@property (nullable, readonly, strong) DOMElement *firstElementChild API_AVAILABLE(macos(10.6));
@property (nullable, readonly, strong) DOMElement *lastElementChild API_AVAILABLE(macos(10.6));
@property (nullable, readonly, strong) DOMElement *previousElementSibling API_AVAILABLE(macos(10.6));
@property (nullable, readonly, strong) DOMElement *nextElementSibling API_AVAILABLE(macos(10.6));
/* childElementCount counts only element children, so it can be less than childNodes.length. */
@property (readonly) unsigned childElementCount API_AVAILABLE(macos(10.6));
@end

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMHTMLElement : DOMElement
@property (copy) NSString *idName;
/* These reflect the element's HTML attributes; setting innerHTML replaces its children with parsed
   markup, and outerHTML replaces the element itself. */
@property (copy) NSString *title;
@property (copy) NSString *innerHTML;
@property (copy) NSString *outerHTML;
/* children holds only element children, unlike childNodes, and like other DOM collections it
   follows later changes to the tree. */
@property (readonly, strong) DOMHTMLCollection *children;
- (void)click;
@end

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMHTMLCollection : DOMObject
@property (readonly) unsigned length;
- (nullable DOMNode *)item:(unsigned)index;
- (nullable DOMNode *)namedItem:(NSString *)name;
/* namedItem: matches an element's id or name attribute. */
@end

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMCSSStyleDeclaration : DOMObject
@property (copy) NSString *cssText;
- (NSString *)getPropertyValue:(NSString *)propertyName;
- (void)setProperty:(NSString *)propertyName value:(NSString *)value priority:(NSString *)priority;
/* priority is an empty string or "important"; getPropertyValue: answers an empty string for a
   property not set. */
@end

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMDocument : DOMNode
@property (nullable, readonly, strong) DOMElement *documentElement;
/* body and title can be set; cookie is read and written as one string of name=value pairs. */
@property (nullable, strong) DOMHTMLElement *body;
@property (copy) NSString *title;
@property (nullable, readonly, copy) NSString *URL;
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

/* Nodes held together outside a document, to be inserted into one at once. */
API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMDocumentFragment : DOMNode
@end

/* The document of an HTML page: its parts, the element that has the focus, and writing into it while it loads. */
API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMHTMLDocument : DOMDocument
@property (readonly, strong) DOMHTMLCollection *embeds;
@property (readonly, strong) DOMHTMLCollection *plugins;
@property (readonly, strong) DOMHTMLCollection *scripts;
@property (readonly) int width;
@property (readonly) int height;
@property (copy) NSString *dir;
/* designMode takes "on" or "off"; "on" makes the whole document editable. */
@property (copy) NSString *designMode;
/* compatMode is "CSS1Compat" in standards mode and "BackCompat" in quirks mode. */
@property (readonly, copy) NSString *compatMode;
@property (nullable, readonly, strong) DOMElement *activeElement;
/* These colour strings reflect the legacy attributes of the body element. */
@property (copy) NSString *bgColor;
@property (copy) NSString *fgColor;
@property (copy) NSString *alinkColor;
@property (copy) NSString *linkColor;
@property (copy) NSString *vlinkColor;
- (void)open;
- (void)close;
- (void)write:(NSString *)text;
- (void)writeln:(NSString *)text;
- (void)clear;
- (void)captureEvents;
- (void)releaseEvents;
- (BOOL)hasFocus;
@end

/* A <link> element: a style sheet or another resource the page links to. */
API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMHTMLLinkElement : DOMHTMLElement
@property BOOL disabled;
@property (copy) NSString *charset;
/* href holds the attribute text; absoluteLinkURL below gives it resolved against the document's
   address as an NSURL. */
@property (copy) NSString *href;
@property (copy) NSString *hreflang;
@property (copy) NSString *media;
@property (copy) NSString *rel;
@property (copy) NSString *rev;
@property (copy) NSString *target;
@property (copy) NSString *type;
@property (nullable, readonly, copy) NSURL *absoluteLinkURL;
@end

/* A <div> element. */
API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMHTMLDivElement : DOMHTMLElement
@property (copy) NSString *align;
@end

/* A <br> element. */
API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMHTMLBRElement : DOMHTMLElement
@property (copy) NSString *clear;
@end

/* An <hr> element. */
API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMHTMLHRElement : DOMHTMLElement
@property (copy) NSString *align;
/* noShade is a flag, while size and width stay strings as written in the attributes. */
@property BOOL noShade;
@property (copy) NSString *size;
@property (copy) NSString *width;
@end

/* An <a> element: a link and where it leads. */
API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMHTMLAnchorElement : DOMHTMLElement
@property (copy) NSString *charset;
/* coords is read together with shape, which names the area's geometry. */
@property (copy) NSString *coords;
@property (copy) NSString *href;
@property (copy) NSString *hreflang;
@property (copy) NSString *name;
@property (copy) NSString *rel;
@property (copy) NSString *rev;
@property (copy) NSString *shape;
@property (copy) NSString *target;
@property (copy) NSString *type;
@property (nullable, readonly, copy) NSURL *absoluteLinkURL;
@end

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMRange : DOMObject
@property (readonly, strong) DOMNode *startContainer;
/* An offset counts characters when its container is a text node and child nodes otherwise, so
   startOffset 2 in an element falls after its second child. */
@property (readonly) int startOffset;
@property (readonly, strong) DOMNode *endContainer;
@property (readonly) int endOffset;
/* collapsed is true when start and end are the same point, which collapse: produces toward the
   start or the end. */
@property (readonly) BOOL collapsed;
@property (readonly, copy) NSString *text;
- (void)selectNode:(DOMNode *)refNode;
- (void)selectNodeContents:(DOMNode *)refNode;
- (void)collapse:(BOOL)toStart;
- (DOMDocumentFragment *)cloneContents;
- (NSString *)toString;
@end

NS_ASSUME_NONNULL_END
