| fixture: resources-nib-wrapper
#import <Cocoa/Cocoa.h>

//--- a nib wrapper of Interface Builder 3, copied as it is, could archive any class, so nothing is reported
@interface PanelView : NSView
@end
@implementation PanelView
- (void)awakeFromNib {
    [super awakeFromNib];
}
@end
@interface Unarchived : NSView
@end
@implementation Unarchived
- (void)awakeFromNib {
    [super awakeFromNib];
}
@end
