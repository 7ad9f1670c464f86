/*
 * CFXMLParser.h: Core Foundation's XML parser: a parser driven by callbacks that build the caller's own structure,
 * and the functions that parse a whole document into an XML tree. Deprecated: NSXMLParser, NSXMLDocument or
 * libxml2 replace them.
 */
#ifndef __COREFOUNDATION_CFXMLPARSER__
#define __COREFOUNDATION_CFXMLPARSER__

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFArray.h>
#include <CoreFoundation/CFData.h>
#include <CoreFoundation/CFDictionary.h>
#include <CoreFoundation/CFTree.h>
#include <CoreFoundation/CFURL.h>
#include <CoreFoundation/CFXMLNode.h>

/* Same region openers as CFXMLNode.h, closed in reverse order at the end of the file. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef struct __CFXMLParser *CFXMLParserRef;

/* The defined options occupy bits 0 to 5, from 0x01 to 0x20. kCFXMLParserAllOptions sets all 24
   low bits, 0x00FFFFFF, so it includes these and any later options up to bit 23. */
typedef CF_OPTIONS(CFOptionFlags, CFXMLParserOptions) {
    kCFXMLParserValidateDocument = (1UL << 0),
    kCFXMLParserSkipMetaData = (1UL << 1),
    kCFXMLParserReplacePhysicalEntities = (1UL << 2),
    kCFXMLParserSkipWhitespace = (1UL << 3),
    kCFXMLParserResolveExternalEntities = (1UL << 4),
    kCFXMLParserAddImpliedAttributes = (1UL << 5),
    kCFXMLParserAllOptions = 0x00FFFFFF,
    kCFXMLParserNoOptions = 0
};

/* Negative codes describe a parse that has not ended, 0 means success, and errors count up from 1.
   kCFXMLErrorUnexpectedEOF is 1, kCFXMLErrorMalformedStartTag is 9, and kCFXMLErrorNoData is 15. */
typedef CF_ENUM(CFIndex, CFXMLParserStatusCode) {
    kCFXMLStatusParseNotBegun = -2,
    kCFXMLStatusParseInProgress = -1,
    kCFXMLStatusParseSuccessful = 0,
    kCFXMLErrorUnexpectedEOF = 1,
    kCFXMLErrorUnknownEncoding,
    kCFXMLErrorEncodingConversionFailure,
    kCFXMLErrorMalformedProcessingInstruction,
    kCFXMLErrorMalformedDTD,
    kCFXMLErrorMalformedName,
    kCFXMLErrorMalformedCDSect,
    kCFXMLErrorMalformedCloseTag,
    kCFXMLErrorMalformedStartTag,
    kCFXMLErrorMalformedDocument,
    kCFXMLErrorElementlessDocument,
    kCFXMLErrorMalformedComment,
    kCFXMLErrorMalformedCharacterReference,
    kCFXMLErrorMalformedParsedCharacterData,
    kCFXMLErrorNoData
};

/* Called for each node the parser reads. The pointer returned is the caller's own object for that
   node, and the parser later hands it back as parent or child to the add-child and end callbacks. */
typedef void *_Nullable (*CFXMLParserCreateXMLStructureCallBack)(CFXMLParserRef parser, CFXMLNodeRef nodeDesc,
                                                                 void *_Nullable info);
/* parent and child are values earlier returned by the create-structure callback. The parser calls
   this to tell the caller how to link them. */
typedef void (*CFXMLParserAddChildCallBack)(CFXMLParserRef parser, void *parent, void *child, void *_Nullable info);
/* Called when the structure passed in, also a value returned by the create-structure callback, has
   received all its children. */
typedef void (*CFXMLParserEndXMLStructureCallBack)(CFXMLParserRef parser, void *xmlType, void *_Nullable info);
/* Returns the bytes of the external entity named by extID, or NULL when the caller does not supply
   them. */
typedef CFDataRef _Nullable (*CFXMLParserResolveExternalEntityCallBack)(CFXMLParserRef parser,
                                                                        CFXMLExternalID *extID, void *_Nullable info);
/* The Boolean result tells the parser whether to keep going after the error code it reports. */
typedef Boolean (*CFXMLParserHandleErrorCallBack)(CFXMLParserRef parser, CFXMLParserStatusCode error,
                                                  void *_Nullable info);
/* The table passed to the parser. version selects the layout, and each _Nullable callback may be
   left out. */
typedef struct {
    CFIndex version;
    CFXMLParserCreateXMLStructureCallBack _Nullable createXMLStructure;
    CFXMLParserAddChildCallBack _Nullable addChild;
    CFXMLParserEndXMLStructureCallBack _Nullable endXMLStructure;
    CFXMLParserResolveExternalEntityCallBack _Nullable resolveExternalEntity;
    CFXMLParserHandleErrorCallBack _Nullable handleError;
} CFXMLParserCallBacks;

typedef const void *_Nullable (*CFXMLParserRetainCallBack)(const void *_Nullable info);
typedef void (*CFXMLParserReleaseCallBack)(const void *_Nullable info);
typedef CFStringRef _Nullable (*CFXMLParserCopyDescriptionCallBack)(const void *_Nullable info);
/* info is handed to every callback as its last argument. retain and release, when given, let the
   parser hold info while the parser exists, and copyDescription describes it when the parser is
   printed. */
typedef struct {
    CFIndex version;
    void *_Nullable info;
    CFXMLParserRetainCallBack _Nullable retain;
    CFXMLParserReleaseCallBack _Nullable release;
    CFXMLParserCopyDescriptionCallBack _Nullable copyDescription;
} CFXMLParserContext;

CF_EXPORT CFTypeID CFXMLParserGetTypeID(void) CF_XML_DEPRECATED;
/* dataSource is _Nullable. When given, it is the URL of xmlData and reported by
   CFXMLParserGetSourceURL. versionOfNodes is the node version to build, as in CFXMLNodeCreate. */
CF_EXPORT CFXMLParserRef CFXMLParserCreate(CFAllocatorRef _Nullable allocator, CFDataRef xmlData,
                                           CFURLRef _Nullable dataSource, CFOptionFlags parseOptions,
                                           CFIndex versionOfNodes, CFXMLParserCallBacks *callBacks,
                                           CFXMLParserContext *_Nullable context) CF_XML_DEPRECATED;
/* Like CFXMLParserCreate, but the bytes come from dataSource itself, so the URL is required. */
CF_EXPORT CFXMLParserRef CFXMLParserCreateWithDataFromURL(CFAllocatorRef _Nullable allocator, CFURLRef dataSource,
                                                          CFOptionFlags parseOptions, CFIndex versionOfNodes,
                                                          CFXMLParserCallBacks *callBacks,
                                                          CFXMLParserContext *_Nullable context) CF_XML_DEPRECATED;
/* Copies the parser's context into the caller's struct, as the next call does for its callback
   table. */
CF_EXPORT void CFXMLParserGetContext(CFXMLParserRef parser, CFXMLParserContext *context) CF_XML_DEPRECATED;
CF_EXPORT void CFXMLParserGetCallBacks(CFXMLParserRef parser, CFXMLParserCallBacks *callBacks) CF_XML_DEPRECATED;
CF_EXPORT CFURLRef CFXMLParserGetSourceURL(CFXMLParserRef parser) CF_XML_DEPRECATED;
/* These three are most useful from inside a callback or after a failure. The location is where the
   parser is in the data, and the line number is the matching source line. */
CF_EXPORT CFIndex CFXMLParserGetLocation(CFXMLParserRef parser) CF_XML_DEPRECATED;
CF_EXPORT CFIndex CFXMLParserGetLineNumber(CFXMLParserRef parser) CF_XML_DEPRECATED;
/* Returns the top-level structure that the create-structure callback returned for the document
   node. */
CF_EXPORT void *CFXMLParserGetDocument(CFXMLParserRef parser) CF_XML_DEPRECATED;
CF_EXPORT CFXMLParserStatusCode CFXMLParserGetStatusCode(CFXMLParserRef parser) CF_XML_DEPRECATED;
CF_EXPORT CFStringRef CFXMLParserCopyErrorDescription(CFXMLParserRef parser) CF_XML_DEPRECATED;
/* Stops the parse and records errorCode and errorDescription, which the status and
   error-description getters then report. */
CF_EXPORT void CFXMLParserAbort(CFXMLParserRef parser, CFXMLParserStatusCode errorCode,
                                CFStringRef errorDescription) CF_XML_DEPRECATED;
/* Runs the whole parse, driving the callbacks. Returns true on success; otherwise
   CFXMLParserGetStatusCode and CFXMLParserCopyErrorDescription tell why. */
CF_EXPORT Boolean CFXMLParserParse(CFXMLParserRef parser) CF_XML_DEPRECATED;

/* Parses with built-in callbacks that build a CFXMLTree instead of caller structures. The options
   and node version mean the same as for CFXMLParserCreate. */
CF_EXPORT CFXMLTreeRef CFXMLTreeCreateFromData(CFAllocatorRef _Nullable allocator, CFDataRef xmlData,
                                               CFURLRef _Nullable dataSource, CFOptionFlags parseOptions,
                                               CFIndex versionOfNodes) CF_XML_DEPRECATED;
/* Like CFXMLTreeCreateFromData, but on failure it can fill errorDict with the keys declared at the
   end of this header. Both the pointer and the dictionary it receives are _Nullable. */
CF_EXPORT CFXMLTreeRef CFXMLTreeCreateFromDataWithError(CFAllocatorRef _Nullable allocator, CFDataRef xmlData,
                                                        CFURLRef _Nullable dataSource, CFOptionFlags parseOptions,
                                                        CFIndex versionOfNodes,
                                                        CFDictionaryRef _Nullable *_Nullable errorDict)
    CF_XML_DEPRECATED;
CF_EXPORT CFXMLTreeRef CFXMLTreeCreateWithDataFromURL(CFAllocatorRef _Nullable allocator, CFURLRef dataSource,
                                                      CFOptionFlags parseOptions, CFIndex versionOfNodes)
    CF_XML_DEPRECATED;
/* Turns a tree back into XML bytes by writing each node's string in tree order. */
CF_EXPORT CFDataRef CFXMLTreeCreateXMLData(CFAllocatorRef _Nullable allocator, CFXMLTreeRef xmlTree)
    CF_XML_DEPRECATED;
/* entitiesDictionary is _Nullable. When given, it adds entities beyond the standard ones to be
   replaced. The unescaping call below performs the reverse mapping with the same kind of
   dictionary. */
CF_EXPORT CFStringRef CFXMLCreateStringByEscapingEntities(CFAllocatorRef _Nullable allocator, CFStringRef string,
                                                          CFDictionaryRef _Nullable entitiesDictionary)
    CF_XML_DEPRECATED;
CF_EXPORT CFStringRef CFXMLCreateStringByUnescapingEntities(CFAllocatorRef _Nullable allocator, CFStringRef string,
                                                            CFDictionaryRef _Nullable entitiesDictionary)
    CF_XML_DEPRECATED;

/* The keys of the error dictionary of CFXMLTreeCreateFromDataWithError. */
CF_EXPORT const CFStringRef kCFXMLTreeErrorDescription CF_XML_DEPRECATED;
/* The line number and location match CFXMLParserGetLineNumber and CFXMLParserGetLocation at the
   point of failure, and the status code is a CFXMLParserStatusCode. */
CF_EXPORT const CFStringRef kCFXMLTreeErrorLineNumber CF_XML_DEPRECATED;
CF_EXPORT const CFStringRef kCFXMLTreeErrorLocation CF_XML_DEPRECATED;
CF_EXPORT const CFStringRef kCFXMLTreeErrorStatusCode CF_XML_DEPRECATED;

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFXMLPARSER__ */
