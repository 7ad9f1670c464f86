/* QCPlugInViewController.h: the view controller of a plug-in's settings pane, loaded from a nib and bound to the
   plug-in. */
#import <AppKit/AppKit.h>

@class QCPlugIn;

API_AVAILABLE(macos(10.5))
@interface QCPlugInViewController : NSViewController
- (instancetype)initWithPlugIn:(QCPlugIn *)plugIn viewNibName:(NSString *)name;
- (QCPlugIn *)plugIn;
@end

