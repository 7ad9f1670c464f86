/* libxml/xpath.h: evaluating XPath expressions over a document: contexts, results and node sets. */
#ifndef __XML_XPATH_H__
#define __XML_XPATH_H__

#include <libxml/xmlversion.h>
#include <libxml/xmlerror.h>
#include <libxml/tree.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _xmlXPathContext xmlXPathContext;
typedef xmlXPathContext *xmlXPathContextPtr;
typedef struct _xmlXPathParserContext xmlXPathParserContext;
typedef xmlXPathParserContext *xmlXPathParserContextPtr;
typedef struct _xmlXPathCompExpr xmlXPathCompExpr;
typedef xmlXPathCompExpr *xmlXPathCompExprPtr;

/* Codes stored in xmlXPathParserContext.error. Only XPATH_EXPRESSION_OK, which is 0, means no
   error, and that is the value xmlXPathCheckError and CHECK_ERROR test against. */
typedef enum {
    XPATH_EXPRESSION_OK = 0,
    XPATH_NUMBER_ERROR,
    XPATH_UNFINISHED_LITERAL_ERROR,
    XPATH_START_LITERAL_ERROR,
    XPATH_VARIABLE_REF_ERROR,
    XPATH_UNDEF_VARIABLE_ERROR,
    XPATH_INVALID_PREDICATE_ERROR,
    XPATH_EXPR_ERROR,
    XPATH_UNCLOSED_ERROR,
    XPATH_UNKNOWN_FUNC_ERROR,
    XPATH_INVALID_OPERAND,
    XPATH_INVALID_TYPE,
    XPATH_INVALID_ARITY,
    XPATH_INVALID_CTXT_SIZE,
    XPATH_INVALID_CTXT_POSITION,
    XPATH_MEMORY_ERROR,
    XPTR_SYNTAX_ERROR,
    XPTR_RESOURCE_ERROR,
    XPTR_SUB_RESOURCE_ERROR,
    XPATH_UNDEF_PREFIX_ERROR,
    XPATH_ENCODING_ERROR,
    XPATH_INVALID_CHAR_ERROR,
    XPATH_INVALID_CTXT,
    XPATH_STACK_ERROR,
    XPATH_FORBID_VARIABLE_ERROR,
    XPATH_OP_LIMIT_EXCEEDED,
    XPATH_RECURSION_LIMIT_EXCEEDED
} xmlXPathError;

typedef struct _xmlNodeSet xmlNodeSet;
typedef xmlNodeSet *xmlNodeSetPtr;
/* A growable array of node pointers: the first nodeNr entries of nodeTab are in the set, out of
   nodeMax allocated. Slots past nodeNr are not part of the set. The macros below treat a NULL set
   as an empty one. */
struct _xmlNodeSet {
    int nodeNr;
    int nodeMax;
    xmlNodePtr *nodeTab;
};

/* Says which member of xmlXPathObject holds the value. xmlXPathStackIsNodeSet accepts
   XPATH_XSLT_TREE along with XPATH_NODESET, so code that takes node sets should accept both. */
typedef enum {
    XPATH_UNDEFINED = 0,
    XPATH_NODESET = 1,
    XPATH_BOOLEAN = 2,
    XPATH_NUMBER = 3,
    XPATH_STRING = 4,
    XPATH_POINT = 5,
    XPATH_RANGE = 6,
    XPATH_LOCATIONSET = 7,
    XPATH_USERS = 8,
    XPATH_XSLT_TREE = 9
} xmlXPathObjectType;

typedef struct _xmlXPathObject xmlXPathObject;
typedef xmlXPathObject *xmlXPathObjectPtr;
/* Only the member matching type is meaningful: nodesetval for node sets and XSLT trees, and
   boolval, floatval or stringval for the scalar types. The user and index pairs serve the
   remaining types. */
struct _xmlXPathObject {
    xmlXPathObjectType type;
    xmlNodeSetPtr nodesetval;
    int boolval;
    double floatval;
    xmlChar *stringval;
    void *user;
    int index;
    void *user2;
    int index2;
};

/* An extension function finds its nargs arguments on the parser context's value stack, with the
   last argument on top. It leaves its one result there, which the xmlXPathReturn macros push. */
typedef void (*xmlXPathFunction)(xmlXPathParserContextPtr ctxt, int nargs);
typedef xmlXPathFunction (*xmlXPathFuncLookupFunc)(void *ctxt, const xmlChar *name, const xmlChar *ns_uri);
typedef xmlXPathObjectPtr (*xmlXPathVariableLookupFunc)(void *ctxt, const xmlChar *name, const xmlChar *ns_uri);

/* doc and node are the document and the context node an expression is evaluated against. Names
   registered with the xmlXPathRegister calls are kept in nsHash, funcHash and varHash. contextSize
   and proximityPosition give the values of last() and position(). */
struct _xmlXPathContext {
    xmlDocPtr doc;
    xmlNodePtr node;
    int nb_variables_unused;
    int max_variables_unused;
    void *varHash;
    int nb_types;
    int max_types;
    void *types;
    int nb_funcs_unused;
    int max_funcs_unused;
    void *funcHash;
    int nb_axis;
    int max_axis;
    void *axis;
    xmlNsPtr *namespaces;
    int nsNr;
    void *user;
    int contextSize;
    int proximityPosition;
    int xptr;
    xmlNodePtr here;
    xmlNodePtr origin;
    void *nsHash;
    xmlXPathVariableLookupFunc varLookupFunc;
    void *varLookupData;
    void *extra;
    const xmlChar *function;
    const xmlChar *functionURI;
    xmlXPathFuncLookupFunc funcLookupFunc;
    void *funcLookupData;
    xmlNsPtr *tmpNsList;
    int tmpNsNr;
    void *userData;
    xmlStructuredErrorFunc error;
    xmlError lastError;
    xmlNodePtr debugNode;
    xmlDictPtr dict;
    int flags;
    void *cache;
    /* opLimit caps opCount, the count of operations done during evaluation, and going past it is
       reported as XPATH_OP_LIMIT_EXCEEDED. */
    unsigned long opLimit;
    unsigned long opCount;
    int depth;
};

/* cur walks the expression text from base while it is parsed. The evaluation stack is valueTab,
   holding valueNr entries out of valueMax, and value caches its top entry for the stack macros.
   valueFrame is the depth where the current function's arguments begin, which CHECK_ARITY compares
   against. */
struct _xmlXPathParserContext {
    const xmlChar *cur;
    const xmlChar *base;
    int error;
    xmlXPathContextPtr context;
    xmlXPathObjectPtr value;
    int valueNr;
    int valueMax;
    xmlXPathObjectPtr *valueTab;
    xmlXPathCompExprPtr comp;
    int xptr;
    xmlNodePtr ancestor;
    int valueFrame;
};

/* A NULL set has length 0, so a result's nodesetval can be passed without a check. */
#define xmlXPathNodeSetGetLength(ns) ((ns) ? (ns)->nodeNr : 0)
/* Returns NULL instead of reading outside the array: with nodeNr 3, indexes 0 to 2 give nodes,
   while -1 or 3 give NULL. */
#define xmlXPathNodeSetItem(ns, index)                                                                              \
    ((((ns) != NULL) && ((index) >= 0) && ((index) < (ns)->nodeNr)) ? (ns)->nodeTab[(index)] : NULL)
/* A set also counts as empty when nodeTab is NULL, whatever nodeNr holds. */
#define xmlXPathNodeSetIsEmpty(ns) (((ns) == NULL) || ((ns)->nodeNr == 0) || ((ns)->nodeTab == NULL))

XMLPUBFUN void XMLCALL xmlXPathInit(void);
/* Each context from xmlXPathNewContext is released with xmlXPathFreeContext. The document it was
   given is not freed with it. */
XMLPUBFUN xmlXPathContextPtr XMLCALL xmlXPathNewContext(xmlDocPtr doc);
XMLPUBFUN void XMLCALL xmlXPathFreeContext(xmlXPathContextPtr ctxt);
XMLPUBFUN int XMLCALL xmlXPathContextSetCache(xmlXPathContextPtr ctxt, int active, int value, int options);
/* Parses and evaluates str in one step, returning a new object that the caller frees with
   xmlXPathFreeObject, or NULL on failure. xmlXPathNodeEval first makes node the context node. */
XMLPUBFUN xmlXPathObjectPtr XMLCALL xmlXPathEval(const xmlChar *str, xmlXPathContextPtr ctx);
XMLPUBFUN xmlXPathObjectPtr XMLCALL xmlXPathEvalExpression(const xmlChar *str, xmlXPathContextPtr ctxt);
XMLPUBFUN xmlXPathObjectPtr XMLCALL xmlXPathNodeEval(xmlNodePtr node, const xmlChar *str, xmlXPathContextPtr ctx);
XMLPUBFUN int XMLCALL xmlXPathSetContextNode(xmlNodePtr node, xmlXPathContextPtr ctx);
/* Compiling once and then running xmlXPathCompiledEval many times avoids reparsing. The compiled
   form is freed with xmlXPathFreeCompExpr. */
XMLPUBFUN xmlXPathCompExprPtr XMLCALL xmlXPathCompile(const xmlChar *str);
XMLPUBFUN xmlXPathCompExprPtr XMLCALL xmlXPathCtxtCompile(xmlXPathContextPtr ctxt, const xmlChar *str);
XMLPUBFUN xmlXPathObjectPtr XMLCALL xmlXPathCompiledEval(xmlXPathCompExprPtr comp, xmlXPathContextPtr ctx);
XMLPUBFUN int XMLCALL xmlXPathCompiledEvalToBoolean(xmlXPathCompExprPtr comp, xmlXPathContextPtr ctxt);
XMLPUBFUN void XMLCALL xmlXPathFreeCompExpr(xmlXPathCompExprPtr comp);
/* xmlXPathFreeObject frees the object together with its node set. xmlXPathFreeNodeSetList frees
   the object but leaves its node set to the caller. Freeing a set never frees the nodes it points
   to. */
XMLPUBFUN void XMLCALL xmlXPathFreeObject(xmlXPathObjectPtr obj);
XMLPUBFUN void XMLCALL xmlXPathFreeNodeSet(xmlNodeSetPtr obj);
XMLPUBFUN void XMLCALL xmlXPathFreeNodeSetList(xmlXPathObjectPtr obj);
XMLPUBFUN xmlXPathObjectPtr XMLCALL xmlXPathObjectCopy(xmlXPathObjectPtr val);
XMLPUBFUN int XMLCALL xmlXPathCmpNodes(xmlNodePtr node1, xmlNodePtr node2);
/* These follow XPath's conversion rules: a number is true unless it is 0 or NaN, and a string or
   node set is true unless it is empty. The string casts return newly allocated strings, which the
   caller frees with xmlFree. */
XMLPUBFUN int XMLCALL xmlXPathCastNumberToBoolean(double val);
XMLPUBFUN int XMLCALL xmlXPathCastStringToBoolean(const xmlChar *val);
XMLPUBFUN int XMLCALL xmlXPathCastNodeSetToBoolean(xmlNodeSetPtr ns);
XMLPUBFUN int XMLCALL xmlXPathCastToBoolean(xmlXPathObjectPtr val);
XMLPUBFUN double XMLCALL xmlXPathCastToNumber(xmlXPathObjectPtr val);
XMLPUBFUN xmlChar *XMLCALL xmlXPathCastNumberToString(double val);
XMLPUBFUN xmlChar *XMLCALL xmlXPathCastNodeToString(xmlNodePtr node);
XMLPUBFUN xmlChar *XMLCALL xmlXPathCastNodeSetToString(xmlNodeSetPtr ns);
XMLPUBFUN xmlChar *XMLCALL xmlXPathCastToString(xmlXPathObjectPtr val);
/* xmlXPathIsInf gives 1 for positive infinity, -1 for negative infinity and 0 otherwise. */
XMLPUBFUN int XMLCALL xmlXPathIsNaN(double val);
XMLPUBFUN int XMLCALL xmlXPathIsInf(double val);

#ifdef __cplusplus
}
#endif

#endif /* __XML_XPATH_H__ */
