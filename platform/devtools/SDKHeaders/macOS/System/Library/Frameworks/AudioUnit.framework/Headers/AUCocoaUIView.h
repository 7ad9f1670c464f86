/* AUCocoaUIView.h: the protocol of the factory a version 2 audio unit names for its Cocoa view. */
#import <Cocoa/Cocoa.h>
#include <AudioUnit/AudioUnit.h>

NS_ASSUME_NONNULL_BEGIN

@protocol AUCocoaUIBase
- (unsigned)interfaceVersion;
- (NSView *_Nullable)uiViewForAudioUnit:(AudioUnit)inAudioUnit withSize:(NSSize)inPreferredSize;
@end

NS_ASSUME_NONNULL_END
