| fixture: resources-ios
#import <UIKit/UIKit.h>

//--- resources and image sets that nothing names are reported; files the system reads are not
// (PrivacyInfo.xcprivacy, Localizable.xcstrings, AppIcon.icon, Settings.bundle)
void nothingNamed(void) {}
// expect-file: App/logo.png
// expect-file: App/logo@2x.png
// expect-file: App/badge~ipad.png
// expect-file: App/Credits.rtf
// expect-file: App/help.html
// expect-file: App/unused.png
// expect-file: App/Images.xcassets/Star.imageset
// expect-file: App/Images.xcassets/Moon.imageset

//--- names in string literals of the code make resources used
void namesInCode(void) {
    [UIImage imageNamed:@"logo"];
    const char *badge = "images/badge~ipad.png";
    [UIImage imageNamed:@"Star"];
    [[NSBundle mainBundle] URLForResource:@"help" withExtension:@"html"];
    (void)badge;
}
// expect-file: App/Credits.rtf
// expect-file: App/unused.png
// expect-file: App/Images.xcassets/Moon.imageset

//--- names that macro expansions put into the file make resources used, from a header's macros and the file's own
| file: Images.h
#define LOGO_IMAGE [UIImage imageNamed:@"logo"]
#define IMAGE_NAMED(name) [UIImage imageNamed:name]
| file: Screen.m
#import "Images.h"
#define HELP_URL [[NSBundle mainBundle] URLForResource:@"help" withExtension:@"html"]
#define BADGE_PATH "images/badge~ipad.png"
void namesInMacros(void) {
    (void)LOGO_IMAGE;
    (void)IMAGE_NAMED(@"Star");
    (void)HELP_URL;
    const char *badge = BADGE_PATH;
    (void)badge;
}
// expect-file: App/Credits.rtf
// expect-file: App/unused.png
// expect-file: App/Images.xcassets/Moon.imageset

//--- a name assembled at run time is not recognised
void assembledName(int index) {
    [UIImage imageNamed:@"logo"];
    [UIImage imageNamed:@"Star"];
    [UIImage imageNamed:@"badge"];
    [UIImage imageNamed:@"help.html"];
    [UIImage imageNamed:[NSString stringWithFormat:@"unused%d", index]];
    [UIImage imageNamed:@"Credits.rtf"];
    [UIImage imageNamed:@"Moon"];
}
// expect-file: App/unused.png

//--- names in string literals of the target's Swift code make resources used; comments and interpolations name none
void nothingNamedInObjectiveC(void) {}
// expect-file: App/help.html
// expect-file: App/unused.png
// expect-file: App/Images.xcassets/Moon.imageset
| file: Toolbar.swift
import UIKit

final class Toolbar: NSObject {
    let browse = UIImage(named: "logo")
    let names = ["images/badge~ipad.png", #"Credits.rtf"#, "Star"]
    // UIImage(named: "help.html")
    /* "Moon" is /* not */ named */
    func unused(_ index: Int) -> String { return "unused\(index).png" }
}
