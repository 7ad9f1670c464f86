/* NSCandidateListTouchBarItem.h: the Touch Bar item that offers candidates (completions, corrections) for a text
   view or another client, its delegate told of selection and of showing the list, and the text input client's hook
   that supplies it. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSTouchBarItem.h>
#import <AppKit/NSView.h>

/* A forward class declaration is enough here, because the attributed string appears only as a
   pointer in the candidate block. */
@class NSAttributedString;
/* The delegate protocol is declared ahead of the class so that the delegate property can name it
   before its full definition further down. */
@protocol NSCandidateListTouchBarItemDelegate;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.12.2))
@interface NSCandidateListTouchBarItem<CandidateType> : NSTouchBarItem
@property (weak, nullable) NSView *client;
/* The delegate is weak, so the item does not keep it alive and the reference becomes nil once the
   delegate is freed. */
@property (weak, nullable) id<NSCandidateListTouchBarItemDelegate> delegate;
/* collapsed reports or sets whether the item is collapsed, and allowsCollapsing governs whether
   collapsing is permitted at all. */
@property (getter=isCollapsed) BOOL collapsed;
@property BOOL allowsCollapsing;
/* This is read-only. Changes to it are reported through the delegate's
   candidateListTouchBarItem:changedCandidateListVisibility:. */
@property (readonly, getter=isCandidateListVisible) BOOL candidateListVisible;
- (void)updateWithInsertionPointVisibility:(BOOL)isVisible;
@property BOOL allowsTextInputContextCandidates;
/* The block is copied on set. It receives a candidate and its NSInteger index and returns the
   attributed string for that candidate. It is nullable, so it can be left unset. */
@property (nullable, copy) NSAttributedString * (^attributedStringForCandidate)(CandidateType candidate,
                                                                              NSInteger index);
/* The list can be read only through this property. It is set together with a selected range and an
   optional original string through setCandidates:forSelectedRange:inString:. */
@property (readonly, copy) NSArray<CandidateType> *candidates;
- (void)setCandidates:(NSArray<CandidateType> *)candidates
             forSelectedRange:(NSRange)selectedRange
                     inString:(nullable NSString *)originalString;
/* null_resettable means assigning nil restores a default label, so the getter never returns nil. */
@property (readwrite, copy, null_resettable) NSString *customizationLabel;
@end

@protocol NSCandidateListTouchBarItemDelegate <NSObject>
@optional
- (void)candidateListTouchBarItem:(NSCandidateListTouchBarItem *)anItem
    beginSelectingCandidateAtIndex:(NSInteger)index API_AVAILABLE(macos(10.12.2));
- (void)candidateListTouchBarItem:(NSCandidateListTouchBarItem *)anItem
    changeSelectionFromCandidateAtIndex:(NSInteger)previousIndex
                                toIndex:(NSInteger)index API_AVAILABLE(macos(10.12.2));
- (void)candidateListTouchBarItem:(NSCandidateListTouchBarItem *)anItem
     endSelectingCandidateAtIndex:(NSInteger)index API_AVAILABLE(macos(10.12.2));
- (void)candidateListTouchBarItem:(NSCandidateListTouchBarItem *)anItem
    changedCandidateListVisibility:(BOOL)isVisible API_AVAILABLE(macos(10.12.2));
/* All four delegate methods are optional, so callers must check respondsToSelector: before calling
   them. */
@end

@interface NSView (NSCandidateListTouchBarItem)
@property (readonly, strong, nullable) NSCandidateListTouchBarItem *candidateListTouchBarItem API_AVAILABLE(macos(10.12.2));
/* This category gives every NSView a read-only, nullable candidateListTouchBarItem. */
@end

APPKIT_EXTERN NSTouchBarItemIdentifier const NSTouchBarItemIdentifierCandidateList API_AVAILABLE(macos(10.12.2));

NS_ASSUME_NONNULL_END
