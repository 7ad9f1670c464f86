/* NSPredicateEditor.h: a rule editor that edits a predicate through the rows its templates make. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSRuleEditor.h>

@class NSPredicateEditorRowTemplate;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.5))
@interface NSPredicateEditor : NSRuleEditor
@property (nullable, copy) NSArray<NSPredicateEditorRowTemplate *> *rowTemplates;
@end

NS_ASSUME_NONNULL_END
