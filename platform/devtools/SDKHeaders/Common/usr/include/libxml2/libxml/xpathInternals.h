/*
 * libxml/xpathInternals.h: what extension functions of XPath use: registering functions, variables and namespaces,
 * popping their arguments, returning their results and reporting errors; and the node set and object constructors.
 */
#ifndef __XML_XPATH_INTERNALS_H__
#define __XML_XPATH_INTERNALS_H__

#include <libxml/xmlversion.h>
#include <libxml/xpath.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Reports err through xmlXPatherror with the file and line where the macro is expanded, then
   stores it in ctxt->error so later CHECK_ERROR tests see it. With a NULL ctxt the error is
   reported but not stored. */
#define xmlXPathSetError(ctxt, err)                                                                                 \
    {                                                                                                               \
        xmlXPatherror((ctxt), __FILE__, __LINE__, (err));                                                           \
        if ((ctxt) != NULL)                                                                                         \
            (ctxt)->error = (err);                                                                                  \
    }
#define xmlXPathSetArityError(ctxt) xmlXPathSetError((ctxt), XPATH_INVALID_ARITY)
#define xmlXPathSetTypeError(ctxt) xmlXPathSetError((ctxt), XPATH_INVALID_TYPE)
/* Unlike xmlXPathSetError, these dereference ctxt without a NULL test. The next two also need
   ctxt->context to be set. */
#define xmlXPathGetError(ctxt) ((ctxt)->error)
#define xmlXPathCheckError(ctxt) ((ctxt)->error != XPATH_EXPRESSION_OK)
#define xmlXPathGetDocument(ctxt) ((ctxt)->context->doc)
#define xmlXPathGetContextNode(ctxt) ((ctxt)->context->node)
/* Only looks at the top of the stack, without popping it. An empty stack, where value is NULL,
   gives false, and an XSLT result tree counts as a node set. */
#define xmlXPathStackIsNodeSet(ctxt)                                                                                \
    (((ctxt)->value != NULL) &&                                                                                     \
     (((ctxt)->value->type == XPATH_NODESET) || ((ctxt)->value->type == XPATH_XSLT_TREE)))
/* True when the top value wraps an external pointer; false on an empty stack. */
#define xmlXPathStackIsExternal(ctxt) ((ctxt->value != NULL) && (ctxt->value->type == XPATH_USERS))
/* Clears from the last entry down, nulling each slot until nodeNr is 0: with nodeNr 2, nodeTab[1]
   and then nodeTab[0] are cleared. nodeTab and nodeMax are kept so the set can be refilled without
   reallocating, and the nodes themselves are untouched. */
#define xmlXPathEmptyNodeSet(ns)                                                                                    \
    {                                                                                                               \
        while ((ns)->nodeNr > 0)                                                                                    \
            (ns)->nodeTab[--(ns)->nodeNr] = NULL;                                                                   \
    }
/* CHECK_ERROR and CHECK_ERROR0 expect a variable named ctxt in scope and return early once an
   error is stored. The first is for void functions; the second returns 0 from functions that
   return a number or pointer. */
#define CHECK_ERROR                                                                                                 \
    if (ctxt->error != XPATH_EXPRESSION_OK)                                                                         \
    return
#define CHECK_ERROR0                                                                                                \
    if (ctxt->error != XPATH_EXPRESSION_OK)                                                                         \
    return (0)
/* XP_ERROR and XP_ERROR0 record X through xmlXPathErr and then leave the function, with the same
   split between void and value-returning functions. */
#define XP_ERROR(X)                                                                                                 \
    {                                                                                                               \
        xmlXPathErr(ctxt, X);                                                                                       \
        return;                                                                                                     \
    }
#define XP_ERROR0(X)                                                                                                \
    {                                                                                                               \
        xmlXPathErr(ctxt, X);                                                                                       \
        return (0);                                                                                                 \
    }
/* Opens an extension function whose parameters are named ctxt and nargs, with checks in this
   order. A NULL ctxt returns silently, and a call with other than x arguments sets
   XPATH_INVALID_ARITY. Fewer than x values above valueFrame sets XPATH_STACK_ERROR: with
   valueFrame 4 and x 2, valueNr must be at least 6, so 5 fails. */
#define CHECK_ARITY(x)                                                                                              \
    if (ctxt == NULL)                                                                                               \
        return;                                                                                                     \
    if (nargs != (x))                                                                                               \
        XP_ERROR(XPATH_INVALID_ARITY);                                                                              \
    if (ctxt->valueNr < ctxt->valueFrame + (x))                                                                     \
        XP_ERROR(XPATH_STACK_ERROR);

/* Each macro wraps its value in a new object and pushes it as the function's result, so a function
   pushes exactly one. The empty node set comes from passing NULL to xmlXPathNewNodeSet. */
#define xmlXPathReturnBoolean(ctxt, val) valuePush((ctxt), xmlXPathNewBoolean(val))
#define xmlXPathReturnTrue(ctxt) xmlXPathReturnBoolean((ctxt), 1)
#define xmlXPathReturnFalse(ctxt) xmlXPathReturnBoolean((ctxt), 0)
#define xmlXPathReturnNumber(ctxt, val) valuePush((ctxt), xmlXPathNewFloat(val))
#define xmlXPathReturnString(ctxt, str) valuePush((ctxt), xmlXPathWrapString(str))
#define xmlXPathReturnEmptyString(ctxt) valuePush((ctxt), xmlXPathNewCString(""))
#define xmlXPathReturnNodeSet(ctxt, ns) valuePush((ctxt), xmlXPathWrapNodeSet(ns))
#define xmlXPathReturnEmptyNodeSet(ctxt) valuePush((ctxt), xmlXPathNewNodeSet(NULL))
#define xmlXPathReturnExternal(ctxt, val) valuePush((ctxt), xmlXPathWrapExternal(val))

/* Each pop removes the top value and converts it, so arguments come off in reverse order: for f(a,
   b) the first pop yields b. Check xmlXPathCheckError after popping, since a failed pop stores its
   error in ctxt. */
XMLPUBFUN int XMLCALL xmlXPathPopBoolean(xmlXPathParserContextPtr ctxt);
XMLPUBFUN double XMLCALL xmlXPathPopNumber(xmlXPathParserContextPtr ctxt);
XMLPUBFUN xmlChar *XMLCALL xmlXPathPopString(xmlXPathParserContextPtr ctxt);
XMLPUBFUN xmlNodeSetPtr XMLCALL xmlXPathPopNodeSet(xmlXPathParserContextPtr ctxt);
XMLPUBFUN void *XMLCALL xmlXPathPopExternal(xmlXPathParserContextPtr ctxt);
/* Work on the raw stack and keep value pointing at the new top. The object valuePop returns is the
   caller's to free. */
XMLPUBFUN xmlXPathObjectPtr XMLCALL valuePop(xmlXPathParserContextPtr ctxt);
XMLPUBFUN int XMLCALL valuePush(xmlXPathParserContextPtr ctxt, xmlXPathObjectPtr value);

/* xmlXPatherror takes the source file and line that xmlXPathSetError supplies; xmlXPathErr takes
   only the code and is what XP_ERROR calls. */
XMLPUBFUN void XMLCALL xmlXPatherror(xmlXPathParserContextPtr ctxt, const char *file, int line, int no);
XMLPUBFUN void XMLCALL xmlXPathErr(xmlXPathParserContextPtr ctxt, int error);

/* Prefixed names in expressions resolve through the prefixes registered here, looked up by
   xmlXPathNsLookup. xmlXPathRegisteredNsCleanup drops them all. */
XMLPUBFUN int XMLCALL xmlXPathRegisterNs(xmlXPathContextPtr ctxt, const xmlChar *prefix, const xmlChar *ns_uri);
XMLPUBFUN const xmlChar *XMLCALL xmlXPathNsLookup(xmlXPathContextPtr ctxt, const xmlChar *prefix);
XMLPUBFUN void XMLCALL xmlXPathRegisteredNsCleanup(xmlXPathContextPtr ctxt);
XMLPUBFUN int XMLCALL xmlXPathRegisterFunc(xmlXPathContextPtr ctxt, const xmlChar *name, xmlXPathFunction f);
XMLPUBFUN int XMLCALL xmlXPathRegisterFuncNS(xmlXPathContextPtr ctxt, const xmlChar *name, const xmlChar *ns_uri,
                                             xmlXPathFunction f);
XMLPUBFUN int XMLCALL xmlXPathRegisterVariable(xmlXPathContextPtr ctxt, const xmlChar *name,
                                               xmlXPathObjectPtr value);
XMLPUBFUN xmlXPathFunction XMLCALL xmlXPathFunctionLookup(xmlXPathContextPtr ctxt, const xmlChar *name);
XMLPUBFUN xmlXPathObjectPtr XMLCALL xmlXPathVariableLookup(xmlXPathContextPtr ctxt, const xmlChar *name);
/* Each cleanup drops every function or variable registered on ctxt. */
XMLPUBFUN void XMLCALL xmlXPathRegisteredFuncsCleanup(xmlXPathContextPtr ctxt);
XMLPUBFUN void XMLCALL xmlXPathRegisteredVariablesCleanup(xmlXPathContextPtr ctxt);

XMLPUBFUN xmlXPathObjectPtr XMLCALL xmlXPathNewString(const xmlChar *val);
XMLPUBFUN xmlXPathObjectPtr XMLCALL xmlXPathNewCString(const char *val);
/* The New calls take const input, while the Wrap calls take non-const strings that the new object
   keeps. */
XMLPUBFUN xmlXPathObjectPtr XMLCALL xmlXPathWrapString(xmlChar *val);
XMLPUBFUN xmlXPathObjectPtr XMLCALL xmlXPathWrapCString(char *val);
XMLPUBFUN xmlXPathObjectPtr XMLCALL xmlXPathNewFloat(double val);
XMLPUBFUN xmlXPathObjectPtr XMLCALL xmlXPathNewBoolean(int val);
/* Builds a set holding the one node given, or an empty set for NULL. */
XMLPUBFUN xmlXPathObjectPtr XMLCALL xmlXPathNewNodeSet(xmlNodePtr val);
XMLPUBFUN xmlXPathObjectPtr XMLCALL xmlXPathNewValueTree(xmlNodePtr val);
XMLPUBFUN xmlXPathObjectPtr XMLCALL xmlXPathWrapNodeSet(xmlNodeSetPtr val);
XMLPUBFUN xmlXPathObjectPtr XMLCALL xmlXPathWrapExternal(void *val);
XMLPUBFUN xmlNodeSetPtr XMLCALL xmlXPathNodeSetCreate(xmlNodePtr val);
/* xmlXPathNodeSetAdd skips a node that is already present. xmlXPathNodeSetAddUnique leaves that
   check out, so its caller must know val is absent. */
XMLPUBFUN int XMLCALL xmlXPathNodeSetAdd(xmlNodeSetPtr cur, xmlNodePtr val);
XMLPUBFUN int XMLCALL xmlXPathNodeSetAddUnique(xmlNodeSetPtr cur, xmlNodePtr val);
XMLPUBFUN int XMLCALL xmlXPathNodeSetContains(xmlNodeSetPtr cur, xmlNodePtr val);
XMLPUBFUN void XMLCALL xmlXPathNodeSetDel(xmlNodeSetPtr cur, xmlNodePtr val);
/* Sorts into document order. xmlXPathNodeSetMerge adds val2's nodes to val1 without duplicates,
   creating a set when val1 is NULL. */
XMLPUBFUN void XMLCALL xmlXPathNodeSetSort(xmlNodeSetPtr set);
XMLPUBFUN xmlNodeSetPtr XMLCALL xmlXPathNodeSetMerge(xmlNodeSetPtr val1, xmlNodeSetPtr val2);
XMLPUBFUN xmlChar *XMLCALL xmlXPathParseName(xmlXPathParserContextPtr ctxt);
XMLPUBFUN xmlChar *XMLCALL xmlXPathParseNCName(xmlXPathParserContextPtr ctxt);
/* Both pop their two operands from the stack. For xmlXPathCompareValues, inf picks less-than over
   greater-than and strict excludes equality, so inf 1 with strict 0 tests a <= b. */
XMLPUBFUN int XMLCALL xmlXPathEqualValues(xmlXPathParserContextPtr ctxt);
XMLPUBFUN int XMLCALL xmlXPathCompareValues(xmlXPathParserContextPtr ctxt, int inf, int strict);
XMLPUBFUN void XMLCALL xmlXPathStringFunction(xmlXPathParserContextPtr ctxt, int nargs);
XMLPUBFUN void XMLCALL xmlXPathContainsFunction(xmlXPathParserContextPtr ctxt, int nargs);
XMLPUBFUN void XMLCALL xmlXPathStartsWithFunction(xmlXPathParserContextPtr ctxt, int nargs);

#ifdef __cplusplus
}
#endif

#endif /* __XML_XPATH_INTERNALS_H__ */
