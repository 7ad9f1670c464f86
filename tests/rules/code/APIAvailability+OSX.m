| project: {"platform": "macosx", "deploymentTarget": "10.9"}
#import <Foundation/Foundation.h>

//--- OS X availability is read from the macos entries
BOOL hasX(NSString *s) {
    return ↓[s containsString:@"x"]; // expect: id=-[NSString containsString:]
}
// expect-info: since 10.10, but the minimum deployment target is 10.9

//--- the OS X version equal to the deployment target is not reported
| project: {"deploymentTarget": "10.10"}
BOOL hasX(NSString *s) {
    return [s containsString:@"x"];
}

//--- availability given only for iOS is not reported in an OS X target
void touchOnly(void) __attribute__((availability(ios, introduced = 9.0)));
void macOnly(void) __attribute__((availability(macosx, introduced = 10.12)));
void run(void) {
    touchOnly();
    ↓macOnly();
}

//--- a message to an instance of a subclass of the declaring class names the receiver's class
| project: {"deploymentTarget": "10.7"}
#import <AppKit/AppKit.h>
NSLayoutConstraint *pin(NSLayoutYAxisAnchor *anchor, NSLayoutYAxisAnchor *other) {
    return ↓[anchor constraintEqualToAnchor:other]; // expect: id=-[NSLayoutYAxisAnchor constraintEqualToAnchor:]
}

//--- a message to Class or id is available when one declaration of its selector that the unit sees is
| project: {"deploymentTarget": "10.7"}
#import <AppKit/AppKit.h>
id make(Class someClass) {
    id made = [someClass new];
    return made;
}
NSString *labelOf(id anything) {
    NSString *l = [anything label];
    return l;
}

//--- a message to id whose selector only a later class declares is still reported, naming that class
| project: {"deploymentTarget": "10.7"}
id converted(id anything, id unit) {
    return ↓[anything measurementByConvertingToUnit:unit]; // expect: id=-[NSMeasurement measurementByConvertingToUnit:]
}
// expect-info: since 10.12, but the minimum deployment target is 10.7

//--- with modules the declarations of the imported modules are seen
| project: {"deploymentTarget": "10.7", "modules": true}
#import <AppKit/AppKit.h>
id make(Class someClass) {
    id made = [someClass new];
    return made;
}
NSString *labelOf(id anything) {
    return [anything label];
}
id converted(id anything, id unit) {
    return ↓[anything measurementByConvertingToUnit:unit]; // expect: id=-[NSMeasurement measurementByConvertingToUnit:]
}
