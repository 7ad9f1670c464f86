/* OSAKit.h: Open Scripting Architecture scripts (AppleScript and the other installed languages) as objects. */
#import <OSAKit/OSALanguage.h>
#import <OSAKit/OSAScript.h>
