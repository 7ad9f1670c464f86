/* DOMHTMLDocument.h: the document of an HTML page: its parts, the element that has the focus, and writing into it while
   it loads. */
#import <WebKit/DOMDocument.h>

@class DOMAttr, DOMCSSStyleDeclaration, DOMDocumentFragment, DOMElement, DOMHTMLAnchorElement, DOMHTMLBRElement,
    DOMHTMLCollection, DOMHTMLDivElement, DOMHTMLElement, DOMHTMLHRElement, DOMHTMLLinkElement, DOMNamedNodeMap,
    DOMNode, DOMNodeList, DOMObject, DOMRange;

/* Inside this region the collections and strings are declared non-nil, while activeElement stays
   nullable. */
NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMHTMLDocument : DOMDocument
@property (readonly, strong) DOMHTMLCollection *embeds;
@property (readonly, strong) DOMHTMLCollection *plugins;
@property (readonly, strong) DOMHTMLCollection *scripts;
/* width and height are the document's size in CSS pixels as whole numbers, and can only be read. */
@property (readonly) int width;
@property (readonly) int height;
@property (copy) NSString *dir;
/* designMode takes "on" or "off"; "on" makes the whole document editable. */
@property (copy) NSString *designMode;
/* compatMode reads "BackCompat" for a page in quirks mode and "CSS1Compat" for one in standards
   mode. */
@property (readonly, copy) NSString *compatMode;
/* Nullable: under the DOM rules it is often the body when no other element has focus, and nil when
   there is none. */
@property (nullable, readonly, strong) DOMElement *activeElement;
/* These colour properties reflect the old body attributes for the background, the text and the
   link colours. */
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

NS_ASSUME_NONNULL_END
