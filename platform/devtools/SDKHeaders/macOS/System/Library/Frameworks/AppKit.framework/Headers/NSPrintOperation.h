/* NSPrintOperation.h: print operations of views and data, with their print and page layout panels. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSPrintInfo.h>
#import <AppKit/NSPrintPanel.h>
#import <AppKit/NSPageLayout.h>

@class NSView, NSWindow, NSGraphicsContext, NSViewController, NSPDFPanel;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSPrintingPageOrder) {
    /* Page order needs a signed type for descending, which is −1. Special is 0, ascending is 1 and
       unknown is 2, so the zero value is special rather than unknown. */
    NSDescendingPageOrder = -1,
    NSSpecialPageOrder = 0,
    NSAscendingPageOrder = 1,
    NSUnknownPageOrder = 2
};

/* These two quality values are implicit, 0 and 1, and are read through the read-only
   preferredRenderingQuality property. */
typedef NS_ENUM(NSInteger, NSPrintRenderingQuality) {
    NSPrintRenderingQualityBest,
    NSPrintRenderingQualityResponsive
} API_AVAILABLE(macos(10.7));

/* Operations come from class factories for printing a view or for writing PDF or EPS output of a
   rect to data or a path. Only the EPS factory accepts nil data. */
@interface NSPrintOperation : NSObject
+ (NSPrintOperation *)printOperationWithView:(NSView *)view printInfo:(NSPrintInfo *)printInfo;
+ (NSPrintOperation *)PDFOperationWithView:(NSView *)view insideRect:(NSRect)rect toData:(NSMutableData *)data printInfo:(NSPrintInfo *)printInfo;
+ (NSPrintOperation *)PDFOperationWithView:(NSView *)view insideRect:(NSRect)rect toPath:(NSString *)path printInfo:(NSPrintInfo *)printInfo;
+ (NSPrintOperation *)EPSOperationWithView:(NSView *)view insideRect:(NSRect)rect toData:(nullable NSMutableData *)data printInfo:(NSPrintInfo *)printInfo;
+ (NSPrintOperation *)printOperationWithView:(NSView *)view;
+ (NSPrintOperation *)PDFOperationWithView:(NSView *)view insideRect:(NSRect)rect toData:(NSMutableData *)data;
/* The class-wide current operation is nullable and held strongly, so it can be cleared by
   assigning nil. */
@property (class, nullable, strong) NSPrintOperation *currentOperation;
@property (readonly, getter=isCopyingOperation) BOOL copyingOperation;
@property (readonly) NSPrintRenderingQuality preferredRenderingQuality API_AVAILABLE(macos(10.7));
@property (nullable, copy) NSString *jobTitle;
@property BOOL showsPrintPanel;
@property BOOL showsProgressPanel;
/* The print panel is strong and nonnull, while the PDF panel is strong and nullable. */
@property (strong) NSPrintPanel *printPanel;
@property (nullable, strong) NSPDFPanel *PDFPanel API_AVAILABLE(macos(10.9));
@property BOOL canSpawnSeparateThread;
/* Page order takes the signed enum declared above, including −1 for descending. */
@property NSPrintingPageOrder pageOrder;
- (void)runOperationModalForWindow:(NSWindow *)docWindow delegate:(nullable id)delegate didRunSelector:(nullable SEL)didRunSelector contextInfo:(nullable void *)contextInfo;
- (BOOL)runOperation;
@property (nullable, readonly, strong) NSView *view;
/* The operation's print info is copied on assignment, so later edits to the passed object do not
   affect this operation. */
@property (copy) NSPrintInfo *printInfo;
/* The graphics context is read-only and nullable. createContext returns a nullable context and is
   paired with destroyContext. */
@property (nullable, readonly, strong) NSGraphicsContext *context;
/* The page range is an NSRange, a location and a length, and currentPage is a signed NSInteger. */
@property (readonly) NSRange pageRange API_AVAILABLE(macos(10.5));
@property (readonly) NSInteger currentPage;
- (nullable NSGraphicsContext *)createContext;
- (void)destroyContext;
- (BOOL)deliverResult;
- (void)cleanUpOperation;
@end

NS_ASSUME_NONNULL_END
