/* NSSpellProtocol.h: the messages the spelling panel sends along the responder chain: replace the misspelled word
   with the one chosen, and ignore a word for the rest of the document. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

@protocol NSChangeSpelling
- (void)changeSpelling:(nullable id)sender;
@end

@protocol NSIgnoreMisspelledWords
- (void)ignoreSpelling:(nullable id)sender;
@end

NS_ASSUME_NONNULL_END
