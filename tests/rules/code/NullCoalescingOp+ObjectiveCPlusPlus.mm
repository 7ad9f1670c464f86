#import <Foundation/Foundation.h>

//--- Objective-C++ has the idiom of Objective-C: reported
NSString *chosen(NSString *name, NSString *fallback) { return ↓name ? name : fallback; }
