/* expat.h: the Expat stream-oriented XML parser of the system: a parser is fed the document in pieces and calls the
 * handlers it was given for elements, character data and the rest, as it reads them. */
#ifndef Expat_INCLUDED
#define Expat_INCLUDED 1
#pragma once

#include <stdlib.h>

#ifdef __cplusplus
extern "C" {
#endif

#define XMLCALL
#define XMLIMPORT

/* Characters as the parser hands them over: UTF-8. */
typedef char XML_Char;
/* Error and version text from XML_ErrorString and XML_ExpatVersion comes as plain char strings. */
typedef char XML_LChar;
/* Byte indexes are signed (long), unlike the unsigned XML_Size that line and column numbers use. */
typedef long XML_Index;
typedef unsigned long XML_Size;

typedef unsigned char XML_Bool;
#define XML_TRUE ((XML_Bool)1)
#define XML_FALSE ((XML_Bool)0)

/* The parser struct is opaque, so callers hold only the XML_Parser pointer and reach its state
   through the functions below. */
struct XML_ParserStruct;
typedef struct XML_ParserStruct *XML_Parser;

/* XML_STATUS_ERROR is 0, so `if (!XML_Parse(...))` catches failures. XML_STATUS_SUSPENDED is 2,
   which is also non-zero, so a test like that treats a suspension as success. */
enum XML_Status {
    XML_STATUS_ERROR = 0,
    XML_STATUS_OK = 1,
    XML_STATUS_SUSPENDED = 2
};
/* Each enumerator is also defined as a macro of the same name, so `#ifdef XML_STATUS_SUSPENDED`
   can detect it; the macro expands to the enumerator itself. */
#define XML_STATUS_ERROR XML_STATUS_ERROR
#define XML_STATUS_OK XML_STATUS_OK
#define XML_STATUS_SUSPENDED XML_STATUS_SUSPENDED

/* XML_ERROR_NONE is 0 and the rest count up in declaration order, so XML_ERROR_SYNTAX is 2 and
   XML_ERROR_SUSPEND_PE is 37. The values must match the ones the library returns, so inserting or
   moving a name shifts every later code. */
enum XML_Error {
    XML_ERROR_NONE,
    XML_ERROR_NO_MEMORY,
    XML_ERROR_SYNTAX,
    XML_ERROR_NO_ELEMENTS,
    XML_ERROR_INVALID_TOKEN,
    XML_ERROR_UNCLOSED_TOKEN,
    XML_ERROR_PARTIAL_CHAR,
    XML_ERROR_TAG_MISMATCH,
    XML_ERROR_DUPLICATE_ATTRIBUTE,
    XML_ERROR_JUNK_AFTER_DOC_ELEMENT,
    XML_ERROR_PARAM_ENTITY_REF,
    XML_ERROR_UNDEFINED_ENTITY,
    XML_ERROR_RECURSIVE_ENTITY_REF,
    XML_ERROR_ASYNC_ENTITY,
    XML_ERROR_BAD_CHAR_REF,
    XML_ERROR_BINARY_ENTITY_REF,
    XML_ERROR_ATTRIBUTE_EXTERNAL_ENTITY_REF,
    XML_ERROR_MISPLACED_XML_PI,
    XML_ERROR_UNKNOWN_ENCODING,
    XML_ERROR_INCORRECT_ENCODING,
    XML_ERROR_UNCLOSED_CDATA_SECTION,
    XML_ERROR_EXTERNAL_ENTITY_HANDLING,
    XML_ERROR_NOT_STANDALONE,
    XML_ERROR_UNEXPECTED_STATE,
    XML_ERROR_ENTITY_DECLARED_IN_PE,
    XML_ERROR_FEATURE_REQUIRES_XML_DTD,
    XML_ERROR_CANT_CHANGE_FEATURE_ONCE_PARSING,
    XML_ERROR_UNBOUND_PREFIX,
    XML_ERROR_UNDECLARING_PREFIX,
    XML_ERROR_INCOMPLETE_PE,
    XML_ERROR_XML_DECL,
    XML_ERROR_TEXT_DECL,
    XML_ERROR_PUBLICID,
    XML_ERROR_SUSPENDED,
    XML_ERROR_NOT_SUSPENDED,
    XML_ERROR_ABORTED,
    XML_ERROR_FINISHED,
    XML_ERROR_SUSPEND_PE
};

/* Whether parameter entities (and the external DTD subset) are parsed. */
enum XML_ParamEntityParsing {
    XML_PARAM_ENTITY_PARSING_NEVER,
    XML_PARAM_ENTITY_PARSING_UNLESS_STANDALONE,
    XML_PARAM_ENTITY_PARSING_ALWAYS
};

/* XML_ParserCreate_MM takes this suite, and the parser then allocates through these functions.
   Memory from malloc_fcn or realloc_fcn must be releasable by free_fcn. */
typedef struct {
    void *(*malloc_fcn)(size_t size);
    void *(*realloc_fcn)(void *ptr, size_t size);
    void (*free_fcn)(void *ptr);
} XML_Memory_Handling_Suite;

/* The handlers; `userData` is what XML_SetUserData gave (the parser, by default). Attributes come as name, value,
 * name, value, ..., ended by a null pointer. */
typedef void(XMLCALL *XML_StartElementHandler)(void *userData, const XML_Char *name, const XML_Char **atts);
typedef void(XMLCALL *XML_EndElementHandler)(void *userData, const XML_Char *name);
/* `s` is not null-terminated, so only `len` bytes may be read. A single run of text may arrive
   split across several calls. */
typedef void(XMLCALL *XML_CharacterDataHandler)(void *userData, const XML_Char *s, int len);
typedef void(XMLCALL *XML_ProcessingInstructionHandler)(void *userData, const XML_Char *target,
                                                        const XML_Char *data);
typedef void(XMLCALL *XML_CommentHandler)(void *userData, const XML_Char *data);
typedef void(XMLCALL *XML_StartCdataSectionHandler)(void *userData);
typedef void(XMLCALL *XML_EndCdataSectionHandler)(void *userData);
/* Receives the document text that no other handler set on the parser took. */
typedef void(XMLCALL *XML_DefaultHandler)(void *userData, const XML_Char *s, int len);
typedef void(XMLCALL *XML_StartNamespaceDeclHandler)(void *userData, const XML_Char *prefix, const XML_Char *uri);
typedef void(XMLCALL *XML_EndNamespaceDeclHandler)(void *userData, const XML_Char *prefix);

XMLIMPORT XML_Parser XMLCALL XML_ParserCreate(const XML_Char *encoding);
/* With namespace processing, element and attribute names reach the handlers as the namespace URI,
   the separator and the local name joined into one string. */
XMLIMPORT XML_Parser XMLCALL XML_ParserCreateNS(const XML_Char *encoding, XML_Char namespaceSeparator);
XMLIMPORT XML_Parser XMLCALL XML_ParserCreate_MM(const XML_Char *encoding,
                                                 const XML_Memory_Handling_Suite *memsuite,
                                                 const XML_Char *namespaceSeparator);
/* Readies an existing parser for a new document, and reports failure as XML_FALSE. */
XMLIMPORT XML_Bool XMLCALL XML_ParserReset(XML_Parser parser, const XML_Char *encoding);
XMLIMPORT void XMLCALL XML_ParserFree(XML_Parser parser);

XMLIMPORT void XMLCALL XML_SetUserData(XML_Parser parser, void *userData);
/* A macro rather than a call: it reads the first pointer-sized field of the parser struct, so it
   relies on the user data being stored first. */
#define XML_GetUserData(parser) (*(void **)(parser))
XMLIMPORT void XMLCALL XML_UseParserAsHandlerArg(XML_Parser parser);
XMLIMPORT enum XML_Status XMLCALL XML_SetEncoding(XML_Parser parser, const XML_Char *encoding);
XMLIMPORT int XMLCALL XML_SetParamEntityParsing(XML_Parser parser, enum XML_ParamEntityParsing parsing);

XMLIMPORT void XMLCALL XML_SetElementHandler(XML_Parser parser, XML_StartElementHandler start,
                                             XML_EndElementHandler end);
XMLIMPORT void XMLCALL XML_SetStartElementHandler(XML_Parser parser, XML_StartElementHandler handler);
XMLIMPORT void XMLCALL XML_SetEndElementHandler(XML_Parser parser, XML_EndElementHandler handler);
XMLIMPORT void XMLCALL XML_SetCharacterDataHandler(XML_Parser parser, XML_CharacterDataHandler handler);
XMLIMPORT void XMLCALL XML_SetProcessingInstructionHandler(XML_Parser parser,
                                                           XML_ProcessingInstructionHandler handler);
XMLIMPORT void XMLCALL XML_SetCommentHandler(XML_Parser parser, XML_CommentHandler handler);
XMLIMPORT void XMLCALL XML_SetCdataSectionHandler(XML_Parser parser, XML_StartCdataSectionHandler start,
                                                  XML_EndCdataSectionHandler end);
XMLIMPORT void XMLCALL XML_SetDefaultHandler(XML_Parser parser, XML_DefaultHandler handler);
XMLIMPORT void XMLCALL XML_SetDefaultHandlerExpand(XML_Parser parser, XML_DefaultHandler handler);
XMLIMPORT void XMLCALL XML_SetNamespaceDeclHandler(XML_Parser parser, XML_StartNamespaceDeclHandler start,
                                                   XML_EndNamespaceDeclHandler end);

/* Parses the next piece of the document; isFinal is true for the last. */
XMLIMPORT enum XML_Status XMLCALL XML_Parse(XML_Parser parser, const char *s, int len, int isFinal);
/* Returns a buffer of at least `len` bytes that the parser owns. Fill it, then call
   XML_ParseBuffer with the number of bytes actually written; this avoids the copy XML_Parse makes
   of `s`. A null result means no buffer was given. */
XMLIMPORT void *XMLCALL XML_GetBuffer(XML_Parser parser, int len);
XMLIMPORT enum XML_Status XMLCALL XML_ParseBuffer(XML_Parser parser, int len, int isFinal);
/* Called from inside a handler. With `resumable` true, the running parse returns
   XML_STATUS_SUSPENDED and XML_ResumeParser continues it later; with false, parsing is aborted. */
XMLIMPORT enum XML_Status XMLCALL XML_StopParser(XML_Parser parser, XML_Bool resumable);
XMLIMPORT enum XML_Status XMLCALL XML_ResumeParser(XML_Parser parser);

/* After an XML_STATUS_ERROR result, this gives the cause, and the three position calls below give
   where parsing stopped. */
XMLIMPORT enum XML_Error XMLCALL XML_GetErrorCode(XML_Parser parser);
XMLIMPORT const XML_LChar *XMLCALL XML_ErrorString(enum XML_Error code);
XMLIMPORT XML_Size XMLCALL XML_GetCurrentLineNumber(XML_Parser parser);
XMLIMPORT XML_Size XMLCALL XML_GetCurrentColumnNumber(XML_Parser parser);
XMLIMPORT XML_Index XMLCALL XML_GetCurrentByteIndex(XML_Parser parser);
XMLIMPORT const XML_LChar *XMLCALL XML_ExpatVersion(void);

#ifdef __cplusplus
}
#endif

#endif /* Expat_INCLUDED */
