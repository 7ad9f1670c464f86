/* WebFrame.h: a frame of a legacy web view: loading requests, strings and data, its document and children. */
#import <Cocoa/Cocoa.h>
#import <WebKit/DOM.h>
#import <JavaScriptCore/JavaScriptCore.h>

@class NSPrintInfo, NSPrintOperation, WebView, WebFrameView, WebDataSource, WebArchive, WebScriptObject;

/* Inside this region webView, frameView, childFrames and windowObject are non-nil, while the
   document and the data sources may be nil. */
NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("No longer supported; please adopt WKWebView.", macos(10.3, 10.14))
@interface WebFrame : NSObject
- (instancetype)initWithName:(NSString *)name webFrameView:(nullable WebFrameView *)view webView:(nullable WebView *)webView;
@property (readonly, copy) NSString *name;
/* Non-null and readonly: the view is given by initWithName:webFrameView:webView: and can't be
   changed afterwards. */
@property (readonly, strong) WebView *webView;
@property (readonly, strong) WebFrameView *frameView;
/* Nullable: nil when the frame holds no DOM document, so check before walking the tree. */
@property (nullable, readonly, strong) DOMDocument *DOMDocument;
/* The frame or iframe element that holds this frame in its parent's document; nil for a frame
   without one. */
@property (nullable, readonly, strong) DOMHTMLElement *frameElement;
- (void)loadRequest:(NSURLRequest *)request;
- (void)loadData:(NSData *)data MIMEType:(NSString *)MIMEType textEncodingName:(nullable NSString *)encodingName baseURL:(nullable NSURL *)URL;
- (void)loadHTMLString:(NSString *)string baseURL:(nullable NSURL *)URL;
- (void)loadAlternateHTMLString:(NSString *)string baseURL:(nullable NSURL *)baseURL forUnreachableURL:(nullable NSURL *)unreachableURL;
- (void)loadArchive:(WebArchive *)archive;
/* provisionalDataSource holds a load that has started but is not yet committed; dataSource holds
   the committed one, and either may be nil. */
@property (nullable, readonly, strong) WebDataSource *dataSource;
@property (nullable, readonly, strong) WebDataSource *provisionalDataSource;
- (void)stopLoading;
- (void)reload;
- (void)reloadFromOrigin;
- (nullable WebFrame *)findFrameNamed:(NSString *)name;
/* nil for the top frame; childFrames is non-null and empty when there are no subframes. */
@property (nullable, readonly, strong) WebFrame *parentFrame;
@property (readonly, copy) NSArray<WebFrame *> *childFrames;
/* The frame's script global object, the object scripts see as window. */
@property (readonly, strong) WebScriptObject *windowObject;
/* Two handles on the same JavaScript context: one for the C API, one as a JSContext object. */
@property (readonly) JSGlobalContextRef globalContext;
@property (readonly, strong) JSContext *javaScriptContext;
@end

/* A view that shows a frame's document (the HTML view, a PDF view), inside the frame's view. */
@protocol WebDocumentView <NSObject>
- (void)setDataSource:(WebDataSource *)dataSource;
- (void)dataSourceUpdated:(WebDataSource *)dataSource;
- (void)setNeedsLayout:(BOOL)flag;
- (void)layout;
- (void)viewWillMoveToHostWindow:(nullable NSWindow *)hostWindow;
- (void)viewDidMoveToHostWindow;
@end

/* A document view whose content is text: all of it and the selection, as strings and attributed strings. */
@protocol WebDocumentText <NSObject>
- (BOOL)supportsTextEncoding;
- (NSString *)string;
- (NSAttributedString *)attributedString;
- (NSString *)selectedString;
- (NSAttributedString *)selectedAttributedString;
- (void)selectAll;
- (void)deselectAll;
@end

API_DEPRECATED("No longer supported; please adopt WKWebView.", macos(10.3, 10.14))
@interface WebFrameView : NSView
@property (readonly, strong) NSView<WebDocumentView> *documentView;
/* Nullable: a view not yet attached to a frame gives nil. */
@property (nullable, readonly, strong) WebFrame *webFrame;
/* When NO the frame view shows no scroll bars and the user can't scroll it. */
@property BOOL allowsScrolling;
@property (readonly) BOOL canPrintHeadersAndFooters;
- (NSPrintOperation *)printOperationWithPrintInfo:(NSPrintInfo *)printInfo;
/* Tells whether the document view prints itself through printDocumentView instead of through
   printOperationWithPrintInfo:. */
@property (readonly) BOOL documentViewShouldHandlePrint;
- (void)printDocumentView;
@end

API_DEPRECATED("No longer supported; please adopt WKWebView.", macos(10.3, 10.14))
@interface WebDataSource : NSObject
- (instancetype)initWithRequest:(NSURLRequest *)request;
/* Nullable: nil until the load has produced data. */
@property (nullable, readonly, copy) NSData *data;
@property (readonly, strong) WebFrame *webFrame;
/* The request the load began with; request below is mutable and can differ from it, for example
   after a redirect. */
@property (nullable, readonly, strong) NSURLRequest *initialRequest;
@property (nullable, readonly, strong) NSMutableURLRequest *request;
@property (nullable, readonly, strong) NSURLResponse *response;
@property (nullable, readonly, copy) NSString *textEncodingName;
/* Read through the getter isLoading. */
@property (readonly, getter=isLoading) BOOL loading;
@property (nullable, readonly, copy) NSString *pageTitle;
/* Nullable; set when content was loaded with loadAlternateHTMLString:baseURL:forUnreachableURL:
   for an address that could not be reached. */
@property (nullable, readonly, strong) NSURL *unreachableURL;
@end

NS_ASSUME_NONNULL_END
