/* Pasteboard.h: the Pasteboard Manager, Core Foundation's access to the clipboard, the find pasteboard and the
 * pasteboards of drags: items, their flavors (uniform type identifiers) and promised files. */
#ifndef __PASTEBOARD__
#define __PASTEBOARD__

#include <CoreFoundation/CoreFoundation.h>
#include <MacTypes.h>

CF_EXTERN_C_BEGIN

typedef struct OpaquePasteboardRef *PasteboardRef;
typedef void *PasteboardItemID;

/* The flavor types of promised files: the URL a promised file will have, and the type of its content. */
#define kPasteboardTypeFileURLPromise CFSTR("com.apple.pasteboard.promised-file-url")
#define kPasteboardTypeFilePromiseContent CFSTR("com.apple.pasteboard.promised-file-content-type")

/* The system's pasteboards by name, and a name that makes a new, unique pasteboard. */
#define kPasteboardClipboard CFSTR("com.apple.pasteboard.clipboard")
#define kPasteboardFind CFSTR("com.apple.pasteboard.find")
#define kPasteboardUniqueName ((CFStringRef)NULL)

enum {
    badPasteboardSyncErr = -25130,
    badPasteboardIndexErr = -25131,
    badPasteboardItemErr = -25132,
    badPasteboardFlavorErr = -25133,
    duplicatePasteboardFlavorErr = -25134,
    notPasteboardOwnerErr = -25135,
    noPasteboardPromiseKeeperErr = -25136
};

typedef CF_OPTIONS(OptionBits, PasteboardSyncFlags) {
    kPasteboardModified = (1 << 0),
    kPasteboardClientIsOwner = (1 << 1)
};

typedef CF_OPTIONS(OptionBits, PasteboardFlavorFlags) {
    kPasteboardFlavorNoFlags = 0,
    kPasteboardFlavorSenderOnly = (1 << 0),
    kPasteboardFlavorSenderTranslated = (1 << 1),
    kPasteboardFlavorNotSaved = (1 << 2),
    kPasteboardFlavorRequestOnly = (1 << 3),
    kPasteboardFlavorSystemTranslated = (1 << 8),
    kPasteboardFlavorPromised = (1 << 9)
};

extern CFTypeID PasteboardGetTypeID(void);
extern OSStatus PasteboardCreate(CFStringRef inName, PasteboardRef *outPasteboard);
extern PasteboardSyncFlags PasteboardSynchronize(PasteboardRef inPasteboard);
extern OSStatus PasteboardClear(PasteboardRef inPasteboard);
extern OSStatus PasteboardCopyName(PasteboardRef inPasteboard, CFStringRef *outName);
extern OSStatus PasteboardGetItemCount(PasteboardRef inPasteboard, ItemCount *outItemCount);
extern OSStatus PasteboardGetItemIdentifier(PasteboardRef inPasteboard, CFIndex inIndex, PasteboardItemID *outItem);
extern OSStatus PasteboardCopyItemFlavors(PasteboardRef inPasteboard, PasteboardItemID inItem,
                                          CFArrayRef *outFlavorTypes);
extern OSStatus PasteboardGetItemFlavorFlags(PasteboardRef inPasteboard, PasteboardItemID inItem,
                                             CFStringRef inFlavorType, PasteboardFlavorFlags *outFlags);
extern OSStatus PasteboardCopyItemFlavorData(PasteboardRef inPasteboard, PasteboardItemID inItem,
                                             CFStringRef inFlavorType, CFDataRef *outData);
extern OSStatus PasteboardPutItemFlavor(PasteboardRef inPasteboard, PasteboardItemID inItem, CFStringRef inFlavorType,
                                        CFDataRef inData, PasteboardFlavorFlags inFlags);
extern OSStatus PasteboardCopyPasteLocation(PasteboardRef inPasteboard, CFURLRef *outPasteLocation);
extern OSStatus PasteboardSetPasteLocation(PasteboardRef inPasteboard, CFURLRef inPasteLocation);

CF_EXTERN_C_END

#endif /* __PASTEBOARD__ */
