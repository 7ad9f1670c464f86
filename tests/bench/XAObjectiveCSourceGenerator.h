/*
 * Both functions build Objective-C text in an ostringstream and return it. Neither writes an
 * import, so the caller must put `#import <UIKit/UIKit.h>` ahead of the first class or category.
 * The text depends only on the arguments, so equal arguments give equal text. Two calls with the
 * same `name` would declare the same class or the same category methods twice, so each call needs
 * a distinct name.
 */
#pragma once

// Generated Objective-C code for the benchmarks that parse: classes of about 50 lines with properties and methods
// that send messages, branch and loop, on the UIKit stand-in.

#include <sstream>
#include <string>

// One class, a UIView subclass named `name`, with its interface and implementation.
inline std::string XAGeneratedObjectiveCClass(const std::string &name, int index) {
    std::ostringstream source;
    // `name` is both the class name and the contents of the `_title` string literal, so it must be
    // a valid identifier; `index` goes into `_count` as a decimal literal. For example,
    // "XAGenerated3" and 3 give "@interface XAGenerated3 : UIView" and "_count = 3;". `_title` and
    // `_count` are the ivars synthesized for the properties. `initWithFrame:` and `layoutSubviews`
    // override UIView, so the interface does not declare them. Each class is 51 lines, including
    // the trailing blank line, so 100 classes come to 5,100 lines.
    source << "@interface " << name << " : UIView\n"
           << "@property (nonatomic, copy) NSString *title;\n"
           << "@property (nonatomic) NSInteger count;\n"
           << "@property (nonatomic, weak) id delegate;\n"
           << "- (NSInteger)sumUpTo:(NSInteger)limit;\n"
           << "- (NSString *)describeItems:(NSArray *)items;\n"
           << "@end\n\n"
           << "@implementation " << name << "\n"
           << "- (instancetype)initWithFrame:(CGRect)frame {\n"
           << "    self = [super initWithFrame:frame];\n"
           << "    if (self) {\n"
           << "        _title = @\"" << name << "\";\n"
           << "        _count = " << index << ";\n"
           << "    }\n"
           << "    return self;\n"
           << "}\n\n"
           << "- (NSInteger)sumUpTo:(NSInteger)limit {\n"
           << "    NSInteger sum = 0;\n"
           << "    for (NSInteger value = 0; value < limit; value++) {\n"
           << "        if (value % 2 == 0 && value > self.count) {\n"
           << "            sum += value;\n"
           << "        } else {\n"
           << "            sum -= 1;\n"
           << "        }\n"
           << "    }\n"
           << "    return sum;\n"
           << "}\n\n"
           << "- (NSString *)describeItems:(NSArray *)items {\n"
           << "    NSMutableString *text = [NSMutableString string];\n"
           << "    for (id item in items) {\n"
           << "        [text appendString:[item description]];\n"
           << "        [text appendString:@\", \"];\n"
           << "    }\n"
           << "    if (text.length == 0) {\n"
           << "        return self.title;\n"
           << "    }\n"
           << "    return [text copy];\n"
           << "}\n\n"
           << "- (void)layoutSubviews {\n"
           << "    [super layoutSubviews];\n"
           << "    CGRect bounds = self.bounds;\n"
           << "    UIView *child = self.subviews.firstObject;\n"
           << "    child.frame = CGRectInset(bounds, 4, 4);\n"
           << "    [self setNeedsDisplay];\n"
           << "}\n"
           << "@end\n\n";
    // The text ends with a blank line, so consecutive classes appended by a caller stay separated.
    return source.str();
}

// Categories of framework classes, as real code adds them: one of NSString and one of UIView named after `name`, each
// declared and implemented, with instance and class methods.
inline std::string XAGeneratedObjectiveCCategories(const std::string &name) {
    std::ostringstream source;
    // `name` names both categories and prefixes every selector. "Feed", for example, gives
    // `Feed_trimmed`, `Feed_emptyString` and `Feed_refresh`, which keeps the methods of different
    // calls apart.
    source << "@interface NSString (" << name << ")\n"
           << "- (NSString *)" << name << "_trimmed;\n"
           << "+ (NSString *)" << name << "_emptyString;\n"
           << "@end\n\n"
           << "@implementation NSString (" << name << ")\n"
           << "- (NSString *)" << name << "_trimmed {\n"
           << "    return [self stringByTrimmingCharactersInSet:[NSCharacterSet whitespaceCharacterSet]];\n"
           << "}\n\n"
           << "+ (NSString *)" << name << "_emptyString {\n"
           << "    return [self string];\n"
           << "}\n"
           << "@end\n\n"
           << "@interface UIView (" << name << ")\n"
           << "- (void)" << name << "_refresh;\n"
           << "@end\n\n"
           << "@implementation UIView (" << name << ")\n"
           << "- (void)" << name << "_refresh {\n"
           << "    [self setNeedsLayout];\n"
           << "    [self setNeedsDisplay];\n"
           << "}\n"
           << "@end\n\n";
    // In the class method `self` is the receiving class, so `[self string]` returns an empty
    // string of that class.
    return source.str();
}
