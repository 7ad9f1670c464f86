/* NSResponder.h: responders: the chain that events and actions travel along. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSEvent.h>
#import <AppKit/NSPasteboard.h>

/* Forward declarations let the method signatures below name these classes without needing their
   full interfaces at this point. */
@class NSEvent, NSMenu, NSUndoManager, NSWindow, NSError, NSUserActivity, NSCoder;

/* Pointer types up to the matching end macro count as nonnull unless marked nullable, so the event
   arguments of the handlers below must not be nil. */
NS_ASSUME_NONNULL_BEGIN

@interface NSResponder : NSObject <NSCoding>
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
/* Weak, so one link in the chain does not keep the next object alive, and it becomes nil when that
   object is freed. A nil next responder ends the chain. Event messages that reach the end go to
   noResponderFor:, and tryToPerform:with: walks the same chain, returning NO when no responder
   handles the action. */
@property (nullable, weak) NSResponder *nextResponder;
- (BOOL)tryToPerform:(SEL)action with:(nullable id)object;
- (BOOL)performKeyEquivalent:(NSEvent *)event;
/* Read-only here and overridden by subclasses that take keyboard focus; NSResponder itself answers
   NO. The window consults it before calling becomeFirstResponder, and either of the two methods
   below can return NO to refuse gaining or giving up focus, leaving the current first responder in
   place. */
@property (readonly) BOOL acceptsFirstResponder;
- (BOOL)becomeFirstResponder;
- (BOOL)resignFirstResponder;
- (void)mouseDown:(NSEvent *)event;
- (void)rightMouseDown:(NSEvent *)event;
- (void)mouseDragged:(NSEvent *)event;
- (void)mouseUp:(NSEvent *)event;
- (void)mouseMoved:(NSEvent *)event;
- (void)mouseEntered:(NSEvent *)event;
- (void)mouseExited:(NSEvent *)event;
- (void)scrollWheel:(NSEvent *)event;
- (void)keyDown:(NSEvent *)event;
- (void)keyUp:(NSEvent *)event;
- (void)flagsChanged:(NSEvent *)event;
- (void)interpretKeyEvents:(NSArray<NSEvent *> *)eventArray;
/* Strong reference: the responder keeps its contextual menu alive for as long as it holds it. */
@property (nullable, strong) NSMenu *menu;
- (void)noResponderFor:(SEL)eventSelector;
- (void)rightMouseDragged:(NSEvent *)event;
- (void)rightMouseUp:(NSEvent *)event;
- (void)otherMouseDown:(NSEvent *)event;
- (void)otherMouseDragged:(NSEvent *)event;
- (void)otherMouseUp:(NSEvent *)event;
- (void)tabletPoint:(NSEvent *)event;
- (void)tabletProximity:(NSEvent *)event;
- (void)cursorUpdate:(NSEvent *)event API_AVAILABLE(macos(10.5));
- (void)magnifyWithEvent:(NSEvent *)event API_AVAILABLE(macos(10.5));
- (void)rotateWithEvent:(NSEvent *)event API_AVAILABLE(macos(10.5));
- (void)swipeWithEvent:(NSEvent *)event API_AVAILABLE(macos(10.5));
- (void)beginGestureWithEvent:(NSEvent *)event API_AVAILABLE(macos(10.5));
- (void)endGestureWithEvent:(NSEvent *)event API_AVAILABLE(macos(10.5));
- (void)smartMagnifyWithEvent:(NSEvent *)event API_AVAILABLE(macos(10.8));
- (void)changeModeWithEvent:(NSEvent *)event API_AVAILABLE(macos(10.15));
- (void)touchesBeganWithEvent:(NSEvent *)event API_AVAILABLE(macos(10.6));
- (void)touchesMovedWithEvent:(NSEvent *)event API_AVAILABLE(macos(10.6));
- (void)touchesEndedWithEvent:(NSEvent *)event API_AVAILABLE(macos(10.6));
- (void)touchesCancelledWithEvent:(NSEvent *)event API_AVAILABLE(macos(10.6));
- (void)quickLookWithEvent:(NSEvent *)event API_AVAILABLE(macos(10.8));
- (void)pressureChangeWithEvent:(NSEvent *)event API_AVAILABLE(macos(10.10.3));
- (BOOL)performMnemonic:(NSString *)string;
- (BOOL)shouldBeTreatedAsInkEvent:(NSEvent *)event API_AVAILABLE(macos(10.15));
- (BOOL)wantsScrollEventsForSwipeTrackingOnAxis:(NSEventGestureAxis)axis API_AVAILABLE(macos(10.7));
- (BOOL)wantsForwardedScrollEventsForAxis:(NSEventGestureAxis)axis API_AVAILABLE(macos(10.7));
- (nullable id)supplementalTargetForAction:(SEL)action sender:(nullable id)sender API_AVAILABLE(macos(10.7));
- (BOOL)validateProposedFirstResponder:(NSResponder *)responder forEvent:(nullable NSEvent *)event API_AVAILABLE(macos(10.7));
- (nullable id)validRequestorForSendType:(nullable NSPasteboardType)sendType returnType:(nullable NSPasteboardType)returnType;
- (void)flushBufferedKeyEvents;
- (void)helpRequested:(NSEvent *)eventPtr;
- (void)showContextHelp:(nullable id)sender;
- (void)performTextFinderAction:(nullable id)sender API_AVAILABLE(macos(10.7));
- (void)newWindowForTab:(nullable id)sender API_AVAILABLE(macos(10.12));
- (void)encodeRestorableStateWithCoder:(NSCoder *)coder API_AVAILABLE(macos(10.7));
- (void)restoreStateWithCoder:(NSCoder *)coder API_AVAILABLE(macos(10.7));
- (void)invalidateRestorableState API_AVAILABLE(macos(10.7));
/* Class-level list of key paths whose values are saved with the object's restorable state; a
   change to one of them marks that state as needing to be written again, as
   invalidateRestorableState does by hand. */
@property (class, readonly, copy) NSArray<NSString *> *restorableStateKeyPaths API_AVAILABLE(macos(10.7));
/* Strong reference to the activity this responder takes part in; updateUserActivityState: is where
   the responder writes its current state into that activity before the activity is handed off. */
@property (nullable, strong) NSUserActivity *userActivity API_AVAILABLE(macos(10.10));
- (void)updateUserActivityState:(NSUserActivity *)userActivity API_AVAILABLE(macos(10.10));
/* Read-only here; the inherited implementation asks the next responder. A view therefore usually
   ends up with its window's undo manager, and nil comes back when nothing along the chain supplies
   one. */
@property (nullable, readonly, strong) NSUndoManager *undoManager;
- (void)presentError:(NSError *)error modalForWindow:(NSWindow *)window delegate:(nullable id)delegate
    didPresentSelector:(nullable SEL)didPresentSelector contextInfo:(nullable void *)contextInfo;
- (BOOL)presentError:(NSError *)error;
- (NSError *)willPresentError:(NSError *)error;
/* presentError: and its sheet variant first pass the error through willPresentError:, which may
   return a different error, then hand it on to the next responder. The application object at the
   end of the chain shows the alert. Overriding willPresentError: is the place to rewrite an
   error's message for one part of the chain. */
@end

/* The action messages of the standard key bindings, sent along the responder chain. */
@protocol NSStandardKeyBindingResponding <NSObject>
@optional
- (void)insertText:(id)insertString;
- (void)doCommandBySelector:(SEL)selector;
- (void)moveForward:(nullable id)sender;
- (void)moveRight:(nullable id)sender;
- (void)moveBackward:(nullable id)sender;
- (void)moveLeft:(nullable id)sender;
- (void)moveUp:(nullable id)sender;
- (void)moveDown:(nullable id)sender;
- (void)moveWordForward:(nullable id)sender;
- (void)moveWordBackward:(nullable id)sender;
- (void)moveToBeginningOfLine:(nullable id)sender;
- (void)moveToEndOfLine:(nullable id)sender;
- (void)moveToBeginningOfParagraph:(nullable id)sender;
- (void)moveToEndOfParagraph:(nullable id)sender;
- (void)moveToEndOfDocument:(nullable id)sender;
- (void)moveToBeginningOfDocument:(nullable id)sender;
- (void)pageDown:(nullable id)sender;
- (void)pageUp:(nullable id)sender;
- (void)centerSelectionInVisibleArea:(nullable id)sender;
- (void)moveBackwardAndModifySelection:(nullable id)sender;
- (void)moveForwardAndModifySelection:(nullable id)sender;
- (void)moveWordForwardAndModifySelection:(nullable id)sender;
- (void)moveWordBackwardAndModifySelection:(nullable id)sender;
- (void)moveUpAndModifySelection:(nullable id)sender;
- (void)moveDownAndModifySelection:(nullable id)sender;
- (void)moveToBeginningOfLineAndModifySelection:(nullable id)sender;
- (void)moveToEndOfLineAndModifySelection:(nullable id)sender;
- (void)moveToBeginningOfParagraphAndModifySelection:(nullable id)sender;
- (void)moveToEndOfParagraphAndModifySelection:(nullable id)sender;
- (void)moveToEndOfDocumentAndModifySelection:(nullable id)sender;
- (void)moveToBeginningOfDocumentAndModifySelection:(nullable id)sender;
- (void)pageDownAndModifySelection:(nullable id)sender;
- (void)pageUpAndModifySelection:(nullable id)sender;
- (void)moveParagraphForwardAndModifySelection:(nullable id)sender;
- (void)moveParagraphBackwardAndModifySelection:(nullable id)sender;

/* Movements by visual direction, for text laid out right to left as well as left to right. */
- (void)moveWordRight:(nullable id)sender;
- (void)moveWordLeft:(nullable id)sender;
- (void)moveRightAndModifySelection:(nullable id)sender;
- (void)moveLeftAndModifySelection:(nullable id)sender;
- (void)moveWordRightAndModifySelection:(nullable id)sender;
- (void)moveWordLeftAndModifySelection:(nullable id)sender;
- (void)moveToLeftEndOfLine:(nullable id)sender API_AVAILABLE(macos(10.6));
- (void)moveToRightEndOfLine:(nullable id)sender API_AVAILABLE(macos(10.6));
- (void)moveToLeftEndOfLineAndModifySelection:(nullable id)sender API_AVAILABLE(macos(10.6));
- (void)moveToRightEndOfLineAndModifySelection:(nullable id)sender API_AVAILABLE(macos(10.6));

- (void)scrollPageUp:(nullable id)sender;
- (void)scrollPageDown:(nullable id)sender;
- (void)scrollLineUp:(nullable id)sender;
- (void)scrollLineDown:(nullable id)sender;
- (void)scrollToBeginningOfDocument:(nullable id)sender;
- (void)scrollToEndOfDocument:(nullable id)sender;
- (void)transpose:(nullable id)sender;
- (void)transposeWords:(nullable id)sender;
- (void)selectAll:(nullable id)sender;
- (void)selectParagraph:(nullable id)sender;
- (void)selectLine:(nullable id)sender;
- (void)selectWord:(nullable id)sender;
- (void)indent:(nullable id)sender;
- (void)insertTab:(nullable id)sender;
- (void)insertBacktab:(nullable id)sender;
- (void)insertNewline:(nullable id)sender;
- (void)insertParagraphSeparator:(nullable id)sender;
- (void)insertNewlineIgnoringFieldEditor:(nullable id)sender;
- (void)insertTabIgnoringFieldEditor:(nullable id)sender;
- (void)insertLineBreak:(nullable id)sender API_AVAILABLE(macos(10.5));
- (void)insertContainerBreak:(nullable id)sender API_AVAILABLE(macos(10.5));
- (void)insertSingleQuoteIgnoringSubstitution:(nullable id)sender API_AVAILABLE(macos(10.5));
- (void)insertDoubleQuoteIgnoringSubstitution:(nullable id)sender API_AVAILABLE(macos(10.5));
- (void)changeCaseOfLetter:(nullable id)sender;
- (void)uppercaseWord:(nullable id)sender;
- (void)lowercaseWord:(nullable id)sender;
- (void)capitalizeWord:(nullable id)sender;
- (void)deleteForward:(nullable id)sender;
- (void)deleteBackward:(nullable id)sender;
- (void)deleteBackwardByDecomposingPreviousCharacter:(nullable id)sender;
- (void)deleteWordForward:(nullable id)sender;
- (void)deleteWordBackward:(nullable id)sender;
- (void)deleteToBeginningOfLine:(nullable id)sender;
- (void)deleteToEndOfLine:(nullable id)sender;
- (void)deleteToBeginningOfParagraph:(nullable id)sender;
- (void)deleteToEndOfParagraph:(nullable id)sender;
- (void)yank:(nullable id)sender;
- (void)complete:(nullable id)sender;
- (void)setMark:(nullable id)sender;
- (void)deleteToMark:(nullable id)sender;
- (void)selectToMark:(nullable id)sender;
- (void)swapWithMark:(nullable id)sender;
- (void)cancelOperation:(nullable id)sender;

/* Writing direction: of the paragraphs (base) or of the selected text. */
- (void)makeBaseWritingDirectionNatural:(nullable id)sender API_AVAILABLE(macos(10.6));
- (void)makeBaseWritingDirectionLeftToRight:(nullable id)sender API_AVAILABLE(macos(10.6));
- (void)makeBaseWritingDirectionRightToLeft:(nullable id)sender API_AVAILABLE(macos(10.6));
- (void)makeTextWritingDirectionNatural:(nullable id)sender API_AVAILABLE(macos(10.6));
- (void)makeTextWritingDirectionLeftToRight:(nullable id)sender API_AVAILABLE(macos(10.6));
- (void)makeTextWritingDirectionRightToLeft:(nullable id)sender API_AVAILABLE(macos(10.6));

- (void)quickLookPreviewItems:(nullable id)sender API_AVAILABLE(macos(10.8));
/* Every method in this protocol is optional: a responder implements only the actions it handles,
   and key bindings send each selector along the chain until a responder that implements it is
   found. The category that follows declares NSResponder itself as adopting the protocol, so these
   selectors can be named on any responder without a cast. */
@end

@interface NSResponder (NSStandardKeyBindingMethods) <NSStandardKeyBindingResponding>
@end

NS_ASSUME_NONNULL_END
