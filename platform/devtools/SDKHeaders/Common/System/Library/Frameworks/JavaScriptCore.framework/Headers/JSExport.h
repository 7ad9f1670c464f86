/* JSExport.h: the protocol whose adopters' methods and properties a class exports to JavaScript, and the macro that
   exports a method under another name. */
#import <Foundation/Foundation.h>

@protocol JSExport
@end

#define JSExportAs(PropertyName, Selector) \
    @optional Selector __JS_EXPORT_AS__##PropertyName : (id)argument; @required Selector
