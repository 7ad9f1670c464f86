| project: {"platform": "macosx"}
#import <AppKit/AppKit.h>

@interface Inspector : NSObject
@property (weak) NSView *inspectedView;
@property (weak) id target;
@property (strong) NSView *strongView;
@property (weak) NSObject *object;
@end

//--- a font assigned to a weak property with dot syntax and through the setter is reported
void inspect(Inspector *inspector, NSFont *font) {
    ↓inspector.object = font;
    // expect-info: Weak references cannot be created to instances of the NSFont class. The object property is declared weak.
    ↓[inspector setTarget:font];
    ↓inspector.target = font;
}

//--- fonts made by class methods are reported through dot syntax and the setter
void remember(Inspector *inspector) {
    ↓inspector.object = [NSFont systemFontOfSize:12];
    // expect-info: instances of the NSFont class
    ↓[inspector setTarget:[NSFont userFixedPitchFontOfSize:12]];
}

//--- a strong property, a value typed id or with another class, a colour space, a text view and nil are not reported
void keep(Inspector *inspector, NSTextView *textView, id anything, NSView *view, NSFont *font) {
    inspector.object = [NSColorSpace genericRGBColorSpace];
    inspector.inspectedView = textView;
    [inspector setInspectedView:textView];
    inspector.strongView = textView;
    [inspector setStrongView:textView];
    inspector.target = (id)font;
    inspector.inspectedView = anything;
    inspector.inspectedView = view;
    inspector.inspectedView = nil;
    [inspector setInspectedView:nil];
    NSView *plain = inspector.inspectedView;
    (void)plain;
}

//--- a subclass whose own declaration lacks the macro is not looked into
@interface CodeFont : NSFont
@end
void show(Inspector *inspector, CodeFont *codeFont) {
    inspector.object = codeFont;
    [inspector setTarget:codeFont];
}

//--- a class of the project declared with the macro is reported
NS_AUTOMATED_REFCOUNT_WEAK_UNAVAILABLE
@interface Glyph : NSObject
@end
void hold(Inspector *inspector, Glyph *glyph) {
    ↓inspector.target = glyph;
    // expect-info: instances of the Glyph class
}
