/* WebView.h: the legacy web view of macOS: loading into frames, delegates, preferences, scripting and zoom. */
#import <Cocoa/Cocoa.h>
#import <WebKit/WebFrame.h>

@class WebBackForwardList, WebHistoryItem, WebPreferences, WebScriptObject, WebDataSource, DOMElement, DOMRange,
    DOMCSSStyleDeclaration;

/* Inside this region only members marked nullable may be nil; mainFrame, for example, is promised
   non-nil. */
NS_ASSUME_NONNULL_BEGIN

extern NSString *WebElementDOMNodeKey;
/* Keys of the dictionary that elementAtPoint: returns; a key may be absent when the point holds no
   such thing, such as a link URL over plain text. */
extern NSString *WebElementFrameKey;
extern NSString *WebElementImageAltStringKey;
extern NSString *WebElementImageKey;
extern NSString *WebElementImageRectKey;
extern NSString *WebElementImageURLKey;
extern NSString *WebElementIsSelectedKey;
extern NSString *WebElementLinkURLKey;
extern NSString *WebElementLinkTargetFrameKey;
extern NSString *WebElementLinkTitleKey;
extern NSString *WebElementLinkLabelKey;

/* Posted as a load goes on; estimatedProgress holds the fraction done, from 0.0 to 1.0. */
extern NSString *WebViewProgressStartedNotification;
extern NSString *WebViewProgressEstimateChangedNotification;
extern NSString *WebViewProgressFinishedNotification;

/* Introduced in macOS 10.3 and deprecated in 10.14, so each use warns when the deployment target
   is 10.14 or later. */
API_DEPRECATED("No longer supported; please adopt WKWebView.", macos(10.3, 10.14))
@interface WebView : NSView
+ (BOOL)canShowMIMEType:(NSString *)MIMEType;
+ (BOOL)canShowMIMETypeAsHTML:(NSString *)MIMEType;
+ (NSArray<NSString *> *)MIMETypesShownAsHTML;
+ (NSURL *)URLFromPasteboard:(NSPasteboard *)pasteboard;
- (instancetype)initWithFrame:(NSRect)frame frameName:(nullable NSString *)frameName groupName:(nullable NSString *)groupName;
- (void)close;
@property BOOL shouldCloseWithWindow;
/* The delegates are declared weak: the view keeps no strong reference, so the owner must keep each
   delegate alive while it is set. */
@property (nullable, weak) id UIDelegate;
@property (nullable, weak) id resourceLoadDelegate;
@property (nullable, weak) id downloadDelegate;
@property (nullable, weak) id frameLoadDelegate;
@property (nullable, weak) id policyDelegate;
/* mainFrame is non-null for the life of the view, while selectedFrame is nil when no frame holds
   the selection. */
@property (readonly, strong) WebFrame *mainFrame;
@property (nullable, readonly, strong) WebFrame *selectedFrame;
/* Nullable: nil when keeping the list is turned off with setMaintainsBackForwardList:NO. */
@property (nullable, readonly, strong) WebBackForwardList *backForwardList;
- (void)setMaintainsBackForwardList:(BOOL)flag;
- (BOOL)goBack;
- (BOOL)goForward;
- (BOOL)goToBackForwardItem:(WebHistoryItem *)item;
/* 1.0 draws text at its normal size and 1.5 half again as large; makeTextLarger: and
   makeTextSmaller: step this value. */
@property float textSizeMultiplier;
/* applicationNameForUserAgent is added to the default user agent, while a non-nil customUserAgent
   replaces it whole. */
@property (nullable, copy) NSString *applicationNameForUserAgent;
@property (nullable, copy) NSString *customUserAgent;
- (NSString *)userAgentForURL:(NSURL *)URL;
@property (readonly) BOOL supportsTextEncoding;
/* A non-nil name overrides the encoding the page declares; nil goes back to the page's own. */
@property (nullable, copy) NSString *customTextEncodingName;
/* The CSS media type the page is styled for, such as "print"; nil uses the view's default. */
@property (nullable, copy) NSString *mediaStyle;
- (nullable NSString *)stringByEvaluatingJavaScriptFromString:(NSString *)script;
/* Nullable: check for nil before calling scripts through it. */
@property (nullable, readonly, strong) WebScriptObject *windowScriptObject;
/* null_resettable: assigning nil is allowed and resets it, and the getter is declared never to
   return nil. */
@property (null_resettable, strong) WebPreferences *preferences;
@property (nullable, copy) NSString *preferencesIdentifier;
/* The window to treat as the view's own while it is not placed in one. */
@property (nullable, strong) NSWindow *hostWindow;
- (BOOL)searchFor:(NSString *)string direction:(BOOL)forward caseSensitive:(BOOL)caseFlag wrap:(BOOL)wrapFlag;
+ (void)registerViewClass:(Class)viewClass representationClass:(Class)representationClass forMIMEType:(NSString *)MIMEType;
@property (nullable, copy) NSString *groupName;
/* Runs from 0.0 to 1.0, the same value the progress notifications report. */
@property (readonly) double estimatedProgress;
/* Read through the getter isLoading. */
@property (readonly, getter=isLoading) BOOL loading;
- (nullable NSDictionary *)elementAtPoint:(NSPoint)point;
@property (readonly, copy) NSArray<NSString *> *pasteboardTypesForSelection;
- (void)writeSelectionWithPasteboardTypes:(NSArray<NSString *> *)types toPasteboard:(NSPasteboard *)pasteboard;
- (NSArray *)pasteboardTypesForElement:(NSDictionary *)element;
- (void)writeElement:(NSDictionary *)element withPasteboardTypes:(NSArray *)types toPasteboard:(NSPasteboard *)pasteboard;
- (void)moveDragCaretToPoint:(NSPoint)point;
- (void)removeDragCaret;
/* When NO, whatever lies behind the view shows through where the page draws no background. */
@property BOOL drawsBackground;
@property BOOL shouldUpdateWhileOffscreen;
/* Assigning a URL string loads it in the main frame; reading gives the current one, or nil. */
@property (nullable, copy) NSString *mainFrameURL;
@property (nullable, readonly, copy) NSString *mainFrameTitle;
@property (nullable, readonly, strong) NSImage *mainFrameIcon;
/* Same as the main frame's DOMDocument; nil while it holds no document. */
@property (nullable, readonly, strong) DOMDocument *mainFrameDocument;
/* Read through the getter isEditable; when YES the user can edit the whole page. */
@property (getter=isEditable) BOOL editable;
- (IBAction)takeStringURLFrom:(nullable id)sender;
- (IBAction)stopLoading:(nullable id)sender;
- (IBAction)reload:(nullable id)sender;
- (IBAction)reloadFromOrigin:(nullable id)sender;
- (IBAction)goBack:(nullable id)sender;
- (IBAction)goForward:(nullable id)sender;
- (IBAction)makeTextLarger:(nullable id)sender;
- (IBAction)makeTextSmaller:(nullable id)sender;
- (IBAction)makeTextStandardSize:(nullable id)sender;
- (IBAction)toggleContinuousSpellChecking:(nullable id)sender;
- (IBAction)toggleSmartInsertDelete:(nullable id)sender;
/* These tell whether the matching action would do anything; goBack and goForward also return NO
   when there is no item to go to. */
@property (readonly) BOOL canGoBack;
@property (readonly) BOOL canGoForward;
@property (readonly) BOOL canMakeTextLarger;
@property (readonly) BOOL canMakeTextSmaller;
@property (readonly) BOOL canMakeTextStandardSize;
@end

/* The style that applies to an element of the page, after the style sheets (of a pseudo-element such as ":before",
 * or of the element itself for nil). */
@interface WebView (WebViewCSS)
- (nullable DOMCSSStyleDeclaration *)computedStyleForElement:(DOMElement *)element
                                               pseudoElement:(nullable NSString *)pseudoElement;
@end

/* Editing the content of a web view: its selection as a DOM range, and the style and checking of what is typed. */
@interface WebView (WebViewEditing)
- (nullable DOMRange *)editableDOMRangeForPoint:(NSPoint)point;
- (void)setSelectedDOMRange:(nullable DOMRange *)range affinity:(NSSelectionAffinity)selectionAffinity;
- (nullable DOMRange *)selectedDOMRange;
- (NSSelectionAffinity)selectionAffinity;
- (BOOL)maintainsInactiveSelection;
/* The style given to the text typed next; nil when none is set. */
@property (nullable, strong) DOMCSSStyleDeclaration *typingStyle;
/* When YES, cutting and pasting words adds or removes the spaces around them. */
@property BOOL smartInsertDeleteEnabled;
/* Read through the getter isContinuousSpellCheckingEnabled; toggleContinuousSpellChecking: flips
   it. */
@property (getter=isContinuousSpellCheckingEnabled) BOOL continuousSpellCheckingEnabled;
- (NSInteger)spellCheckerDocumentTag;
- (nullable DOMCSSStyleDeclaration *)styleDeclarationWithText:(NSString *)text;
@end

NS_ASSUME_NONNULL_END
