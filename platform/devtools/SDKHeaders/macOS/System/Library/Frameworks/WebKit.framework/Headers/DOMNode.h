/* DOMNode.h: a node of a document: its kind, name, value and attributes, its place in the tree, and changes to its
   children. */
#import <WebKit/DOMObject.h>

@class DOMAttr, DOMCSSStyleDeclaration, DOMDocument, DOMDocumentFragment, DOMElement, DOMHTMLAnchorElement,
    DOMHTMLBRElement, DOMHTMLCollection, DOMHTMLDivElement, DOMHTMLDocument, DOMHTMLElement, DOMHTMLHRElement,
    DOMHTMLLinkElement, DOMNamedNodeMap, DOMNodeList, DOMRange;

NS_ASSUME_NONNULL_BEGIN

/* The kinds of node that nodeType tells. */
enum {
    /* Compared with nodeType, an unsigned short: a text node gives 3 and a document fragment 11,
       so test with equality, not as bit flags. */
    DOM_ELEMENT_NODE = 1,
    DOM_ATTRIBUTE_NODE = 2,
    DOM_TEXT_NODE = 3,
    DOM_CDATA_SECTION_NODE = 4,
    DOM_ENTITY_REFERENCE_NODE = 5,
    DOM_ENTITY_NODE = 6,
    DOM_PROCESSING_INSTRUCTION_NODE = 7,
    DOM_COMMENT_NODE = 8,
    DOM_DOCUMENT_NODE = 9,
    DOM_DOCUMENT_TYPE_NODE = 10,
    DOM_DOCUMENT_FRAGMENT_NODE = 11,
    DOM_NOTATION_NODE = 12
} API_DEPRECATED("No longer supported", macos(10.4, 10.14));

/* Introduced in macOS 10.4 and deprecated in 10.14, so each use warns when the deployment target
   is 10.14 or later. */
API_DEPRECATED("No longer supported", macos(10.4, 10.14))
@interface DOMNode : DOMObject
@property (readonly, copy) NSString *nodeName;
/* nil for elements and documents, and the text for text, comment and attribute nodes; assigning to
   a node whose value is nil has no effect. */
@property (nullable, copy) NSString *nodeValue;
@property (readonly) unsigned short nodeType;
/* nil for a document, and for a node not yet inserted or already removed. */
@property (nullable, readonly, strong) DOMNode *parentNode;
/* Non-null: a node without children gives a list of length 0, not nil. */
@property (readonly, strong) DOMNodeList *childNodes;
@property (nullable, readonly, strong) DOMNode *firstChild;
@property (nullable, readonly, strong) DOMNode *lastChild;
@property (nullable, readonly, strong) DOMNode *previousSibling;
@property (nullable, readonly, strong) DOMNode *nextSibling;
@property (nullable, readonly, strong) DOMDocument *ownerDocument;
/* Reading joins the text of all descendants; assigning replaces every child with a single text
   node. */
@property (nullable, copy) NSString *textContent;
/* nil when the parent is not an element, so for the root element it is nil even though parentNode
   is the document. */
@property (nullable, readonly, strong) DOMElement *parentElement;
- (nullable DOMNode *)insertBefore:(DOMNode *)newChild refChild:(nullable DOMNode *)refChild;
- (nullable DOMNode *)replaceChild:(DOMNode *)newChild oldChild:(DOMNode *)oldChild;
- (nullable DOMNode *)removeChild:(DOMNode *)oldChild;
- (nullable DOMNode *)appendChild:(DOMNode *)newChild;
- (BOOL)hasChildNodes;
- (DOMNode *)cloneNode:(BOOL)deep;
/* nil for nodes other than elements; hasAttributes answers without fetching the map. */
@property (nullable, readonly, strong) DOMNamedNodeMap *attributes;
@property (nullable, readonly, copy) NSString *namespaceURI;
/* prefix is the only writable part of the qualified name; namespaceURI and localName can only be
   read. */
@property (nullable, copy) NSString *prefix;
@property (nullable, readonly, copy) NSString *localName;
@property (nullable, readonly, copy) NSString *baseURI API_AVAILABLE(macos(10.5));
/* YES when the node lies in an editable region, as when the document's designMode is "on". */
@property (readonly) BOOL isContentEditable API_AVAILABLE(macos(10.5));
- (BOOL)hasAttributes;
- (void)normalize;
- (BOOL)isSupported:(NSString *)feature version:(nullable NSString *)version API_AVAILABLE(macos(10.5));
- (BOOL)isSameNode:(nullable DOMNode *)other API_AVAILABLE(macos(10.5));
- (BOOL)isEqualNode:(nullable DOMNode *)other API_AVAILABLE(macos(10.5));
- (nullable NSString *)lookupPrefix:(nullable NSString *)namespaceURI API_AVAILABLE(macos(10.5));
- (nullable NSString *)lookupNamespaceURI:(nullable NSString *)prefix API_AVAILABLE(macos(10.5));
- (BOOL)isDefaultNamespace:(nullable NSString *)namespaceURI API_AVAILABLE(macos(10.5));
- (unsigned short)compareDocumentPosition:(nullable DOMNode *)other API_AVAILABLE(macos(10.6));
- (BOOL)contains:(nullable DOMNode *)other API_AVAILABLE(macos(10.5));
@end

NS_ASSUME_NONNULL_END
