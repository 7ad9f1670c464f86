/* NSCustomImageRep.h: image representations drawn on demand, by a block or by a delegate's selector. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSImageRep.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSCustomImageRep : NSImageRep
- (instancetype)initWithSize:(NSSize)size
                     flipped:(BOOL)drawingHandlerShouldBeCalledWithFlippedContext
              drawingHandler:(BOOL (^)(NSRect dstRect))drawingHandler API_AVAILABLE(macos(10.8));
@property (nullable, readonly, copy) BOOL (^drawingHandler)(NSRect dstRect) API_AVAILABLE(macos(10.8));
- (instancetype)initWithDrawSelector:(SEL)selector delegate:(id)delegate;
@property (nullable, readonly) SEL drawSelector;
@property (nullable, readonly, weak) id delegate;
@end

NS_ASSUME_NONNULL_END
