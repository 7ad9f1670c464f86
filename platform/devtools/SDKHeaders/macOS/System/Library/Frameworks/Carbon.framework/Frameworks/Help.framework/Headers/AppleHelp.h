/* AppleHelp.h: Help Viewer's entry points: a help book's page or anchor, a search of the registered books, and the
   registration of the books of an application bundle. */
#ifndef __APPLEHELP__
#define __APPLEHELP__

#include <CoreServices/CoreServices.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef SInt16 AHTOCType;
enum {
    kAHInternalHelpBook = 0,
    kAHApplicationHelpBook = 2,
};

extern OSStatus AHSearch(CFStringRef bookname, CFStringRef query) API_AVAILABLE(macos(10.0));
extern OSStatus AHGotoMainTOC(AHTOCType toctype) API_AVAILABLE(macos(10.0));
extern OSStatus AHGotoPage(CFStringRef bookname, CFStringRef path, CFStringRef anchor) API_AVAILABLE(macos(10.0));
extern OSStatus AHLookupAnchor(CFStringRef bookname, CFStringRef anchor) API_AVAILABLE(macos(10.0));
extern OSStatus AHRegisterHelpBookWithURL(CFURLRef bundleURL) API_AVAILABLE(macos(10.6));

#ifdef __cplusplus
}
#endif

#endif /* __APPLEHELP__ */
