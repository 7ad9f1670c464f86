/* NSGlyphGenerator.h: the object that turns characters into glyphs for a glyph storage, such as a layout manager. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSLayoutManager.h>

NS_ASSUME_NONNULL_BEGIN

/* The layout options of a glyph storage. */
enum {
    NSShowControlGlyphs = (1 << 0),
    NSShowInvisibleGlyphs = (1 << 1),
    NSWantsBidiLevels = (1 << 2)
};

@protocol NSGlyphStorage
- (void)insertGlyphs:(const NSGlyph *)glyphs
                  length:(NSUInteger)length
    forStartingGlyphAtIndex:(NSUInteger)glyphIndex
             characterIndex:(NSUInteger)charIndex;
- (void)setIntAttribute:(NSInteger)attributeTag value:(NSInteger)val forGlyphAtIndex:(NSUInteger)glyphIndex;
- (NSAttributedString *)attributedString;
- (NSUInteger)layoutOptions;
@end

/* A layout manager is the glyph storage of its glyph generator: it holds the text's glyphs. */
@interface NSLayoutManager (NSGlyphStorage) <NSGlyphStorage>
@end

@interface NSGlyphGenerator : NSObject
- (void)generateGlyphsForGlyphStorage:(id<NSGlyphStorage>)glyphStorage
            desiredNumberOfCharacters:(NSUInteger)nChars
                           glyphIndex:(nullable NSUInteger *)glyphIndex
                       characterIndex:(nullable NSUInteger *)charIndex;
@property (class, readonly, strong) NSGlyphGenerator *sharedGlyphGenerator;
@end

NS_ASSUME_NONNULL_END
