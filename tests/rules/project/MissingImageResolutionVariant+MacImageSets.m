| fixture: mac-image-sets
// A macOS application's asset catalog: Toolbar has its 1x and 2x images and leaves empty the universal 3x slot that
// Xcode puts in every new image set; Badge has its 1x image only and names 2x and 3x files that are not there.

//--- on macOS, which has no 3x screens, only the missing 2x image is reported
void f(void);
// expect-file: App/Images.xcassets/Badge.imageset
// expect-info: Asset catalog ‘Images’, set ‘Badge’: The ‘x2 scale, Universal’ version of this image is missing.

//--- on iOS the empty and the missing 3x images are reported as well
| project: {"platform": "iphoneos"}
void f(void);
// expect-file: App/Images.xcassets/Toolbar.imageset
// expect-info: Asset catalog ‘Images’, set ‘Toolbar’: The ‘x3 scale, Universal’ version of this image is missing.
// expect-file: App/Images.xcassets/Badge.imageset
// expect-info: Asset catalog ‘Images’, set ‘Badge’: The ‘x2 scale, Universal’ version of this image is missing.
// expect-file: App/Images.xcassets/Badge.imageset
// expect-info: Asset catalog ‘Images’, set ‘Badge’: The ‘x3 scale, Universal’ version of this image is missing.
