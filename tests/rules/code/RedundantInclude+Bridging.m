| fixture: bridging-header

//--- an import of the bridging header that the prefix header also makes is not reported, the same in a source file is
#import "Bridged-Swift.h"
↓#import "../App/Common.h"

NSString *noteText(void) {
    return [[Note new] text];
}

//--- with system headers reported, nothing is reported in the generated Swift interface, which imports them too
| options: {"ignoreSystemHeaders": false}
#import "Bridged-Swift.h"
↓#import <UIKit/UIKit.h>
// expect-file: App/Legacy.h
