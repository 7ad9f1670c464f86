/* NSTextStorage.h: the attributed string of the text system, which notifies its layout managers of edits. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>

/* Forward declarations only. The font and colour classes are needed by the scripting category
   below. */
@class NSLayoutManager, NSFont, NSColor;
@protocol NSTextStorageDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, NSTextStorageEditActions) {
    /* Each kind of edit is a single bit, so the kinds combine with bitwise OR: an edit that both
       replaces characters and restyles them carries 1|2 = 3. */
    NSTextStorageEditedAttributes = (1 << 0),
    NSTextStorageEditedCharacters = (1 << 1)
} API_AVAILABLE(macos(10.11));

@interface NSTextStorage : NSMutableAttributedString
@property (readonly, copy) NSArray<NSLayoutManager *> *layoutManagers;
- (void)addLayoutManager:(NSLayoutManager *)aLayoutManager;
- (void)removeLayoutManager:(NSLayoutManager *)aLayoutManager;
/* These three are the same values, in the same order, that edited:range:changeInLength: takes and
   that the delegate callbacks receive. */
@property (readonly) NSTextStorageEditActions editedMask;
@property (readonly) NSRange editedRange;
/* Signed because an edit can shrink the text: replacing 5 characters with 2 gives -3. */
@property (readonly) NSInteger changeInLength;
/* Weak, so the storage does not keep its delegate alive, and the property reads nil once the
   delegate is deallocated. */
@property (nullable, weak) id<NSTextStorageDelegate> delegate;
- (void)edited:(NSTextStorageEditActions)editedMask range:(NSRange)editedRange changeInLength:(NSInteger)delta;
- (void)processEditing;
- (void)ensureAttributesAreFixedInRange:(NSRange)range;
@property (readonly) BOOL fixesAttributesLazily;
@end

@protocol NSTextStorageDelegate <NSObject>
@optional
- (void)textStorage:(NSTextStorage *)textStorage
    willProcessEditing:(NSTextStorageEditActions)editedMask
                 range:(NSRange)editedRange
        changeInLength:(NSInteger)delta API_AVAILABLE(macos(10.11));
- (void)textStorage:(NSTextStorage *)textStorage
    didProcessEditing:(NSTextStorageEditActions)editedMask
                range:(NSRange)editedRange
       changeInLength:(NSInteger)delta API_AVAILABLE(macos(10.11));
@end

/* The text storage as AppleScript sees it: its runs, paragraphs, words and characters, and one font and colour. */
@interface NSTextStorage (NSTextStorageScripting)
@property (copy) NSArray<NSTextStorage *> *attributeRuns;
@property (copy) NSArray<NSTextStorage *> *paragraphs;
@property (copy) NSArray<NSTextStorage *> *words;
@property (copy) NSArray<NSTextStorage *> *characters;
@property (nullable, copy) NSFont *font;
@property (nullable, copy) NSColor *foregroundColor;
@end

APPKIT_EXTERN NSNotificationName NSTextStorageWillProcessEditingNotification;
APPKIT_EXTERN NSNotificationName NSTextStorageDidProcessEditingNotification;

NS_ASSUME_NONNULL_END
