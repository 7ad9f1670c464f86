/*
 * tcl.h: the C interface of the Tcl 8.5 interpreter that macOS carries: interpreters, reference-counted values
 * (Tcl_Obj), commands written in C, evaluation, results and errors, lists, dictionaries, variables and the limits
 * on a script's running time.
 */
#ifndef _TCL
#define _TCL

#include <stdio.h>
#include <stdarg.h>
#include <sys/_types/_stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The numbers and the strings name the same version: major 8, minor 5 and serial 9 make patch
   level 8.5.9, and release level 2 equals TCL_FINAL_RELEASE, so this is a final release rather
   than an alpha or beta. */
#define TCL_MAJOR_VERSION 8
#define TCL_MINOR_VERSION 5
#define TCL_RELEASE_LEVEL 2
#define TCL_RELEASE_SERIAL 9
#define TCL_VERSION "8.5"
#define TCL_PATCH_LEVEL "8.5.9"

#define TCL_ALPHA_RELEASE 0
#define TCL_BETA_RELEASE 1
#define TCL_FINAL_RELEASE 2

/* Older code marks read-only parameters with these. */
#ifndef CONST
#define CONST const
#endif
#ifndef CONST84
/* Because of the guard, a program that defines CONST84 itself before including this header, for
   example as empty, keeps its own definition, and that changes every prototype below that uses it. */
#define CONST84 const
#endif
#ifndef CONST84_RETURN
/* Returned strings marked this way are read-only: callers must not write into what Tcl_GetVar or
   Tcl_GetStringResult hand back. */
#define CONST84_RETURN const
#endif
#ifndef CONST86
#define CONST86
#endif
#ifndef VOID
#define VOID void
#endif
#ifndef _ANSI_ARGS_
#define _ANSI_ARGS_(x) x
#endif
#define EXTERN extern
#define TCL_STORAGE_CLASS
#define TCLAPI extern

/* Tcl stores this pointer when a command, timer or handler is registered and passes it back
   unchanged to the callback, without looking at it. */
typedef void *ClientData;
typedef long long Tcl_WideInt;
typedef unsigned long long Tcl_WideUInt;
/* These are plain casts that neither check range nor round. Tcl_DoubleAsWide(2.9) gives 2 and
   Tcl_DoubleAsWide(-2.9) gives -2, because a double converts to an integer by truncating toward
   zero, and the double must lie within Tcl_WideInt's range. Tcl_LongAsWide narrows its argument to
   long before widening it. */
#define Tcl_WideAsLong(value) ((long)(value))
#define Tcl_LongAsWide(value) ((Tcl_WideInt)(long)(value))
#define Tcl_WideAsDouble(value) ((double)(value))
#define Tcl_DoubleAsWide(value) ((Tcl_WideInt)(double)(value))

/* The results of commands and scripts. */
#define TCL_OK 0
/* TCL_ERROR leaves the message in the interpreter's result. RETURN, BREAK and CONTINUE are not
   errors: they unwind to the enclosing proc or loop, which turns them back into TCL_OK. */
#define TCL_ERROR 1
#define TCL_RETURN 2
#define TCL_BREAK 3
#define TCL_CONTINUE 4

/* Each Tcl_DString has this many bytes of inline storage, so a string of up to 199 bytes plus its
   terminating null needs no heap allocation. */
#define TCL_RESULT_SIZE 200
/* Buffer size for a double written as text: 17 digits plus 10 bytes for sign, decimal point,
   exponent and terminating null, 27 in all. */
#define TCL_DOUBLE_SPACE (TCL_MAX_PREC + 10)
/* Seventeen significant digits are enough to write any IEEE double so that it reads back as the
   same value. */
#define TCL_MAX_PREC 17
/* A 64-bit signed integer needs at most 19 digits plus a sign and a terminating null, 21 bytes, so
   24 covers every long and Tcl_WideInt. */
#define TCL_INTEGER_SPACE 24

/* Flags of evaluation and of variable access. */
#define TCL_NO_EVAL 0x10000
/* The evaluation flags sit from bit 16 upward, clear of the variable flags below 0x400, so the two
   groups never share a bit. TCL_EVAL_GLOBAL runs the script at global level rather than in the
   caller's frame; TCL_EVAL_DIRECT skips compiling it to bytecode. */
#define TCL_EVAL_GLOBAL 0x20000
#define TCL_EVAL_DIRECT 0x40000
#define TCL_EVAL_INVOKE 0x80000
/* GLOBAL_ONLY and NAMESPACE_ONLY limit name lookup to the global or the current namespace.
   APPEND_VALUE and LIST_ELEMENT combine: 4|8 = 12 appends the new value as a quoted list element,
   the way lappend does. */
#define TCL_GLOBAL_ONLY 1
#define TCL_NAMESPACE_ONLY 2
#define TCL_APPEND_VALUE 4
#define TCL_LIST_ELEMENT 8
/* Without this flag a failing variable access only returns NULL or TCL_ERROR; with it, the
   interpreter result explains why. */
#define TCL_LEAVE_ERR_MSG 0x200

/* What a limit restricts. */
#define TCL_LIMIT_COMMANDS 0x01
/* Bits that name a limit to the Tcl_Limit calls: the first counts evaluated commands, the second
   compares against a Tcl_Time deadline. */
#define TCL_LIMIT_TIME 0x02

/* How the interpreter frees a result string. */
typedef void(Tcl_FreeProc)(char *blockPtr);
/* These are marker values that are only compared, never called. TCL_STATIC keeps the string as is,
   TCL_VOLATILE has the interpreter copy it at once, and TCL_DYNAMIC has it freed later with
   Tcl_Free. Any other pointer is called later to free the string. */
#define TCL_STATIC ((Tcl_FreeProc *)0)
#define TCL_VOLATILE ((Tcl_FreeProc *)1)
#define TCL_DYNAMIC ((Tcl_FreeProc *)3)

/* An interpreter. Its fields are for old code; new code uses Tcl_GetObjResult and Tcl_SetObjResult. */
typedef struct Tcl_Interp {
    /* Tcl_GetErrorLine and Tcl_SetErrorLine read and write errorLine, the script line where an
       error arose; result and freeProc follow the Tcl_FreeProc markers above. */
    char *result;
    Tcl_FreeProc *freeProc;
    int errorLine;
} Tcl_Interp;

typedef struct Tcl_Command_ *Tcl_Command;
typedef struct Tcl_Channel_ *Tcl_Channel;
typedef struct Tcl_Namespace Tcl_Namespace;
typedef struct Tcl_Encoding_ *Tcl_Encoding;
typedef struct Tcl_TimerToken_ *Tcl_TimerToken;
typedef struct Tcl_Trace_ *Tcl_Trace;
typedef struct Tcl_Var_ *Tcl_Var;

struct Tcl_Obj;

/* A value's type: how it converts to and from its string form. */
typedef void(Tcl_FreeInternalRepProc)(struct Tcl_Obj *objPtr);
typedef void(Tcl_DupInternalRepProc)(struct Tcl_Obj *srcPtr, struct Tcl_Obj *dupPtr);
typedef void(Tcl_UpdateStringProc)(struct Tcl_Obj *objPtr);
typedef int(Tcl_SetFromAnyProc)(Tcl_Interp *interp, struct Tcl_Obj *objPtr);

/* name is the key under which Tcl_RegisterObjType stores the type and Tcl_GetObjType finds it. */
typedef struct Tcl_ObjType {
    char *name;
    /* If set, it releases what internalRep holds before the object changes type or is freed. */
    Tcl_FreeInternalRepProc *freeIntRepProc;
    Tcl_DupInternalRepProc *dupIntRepProc;
    /* It rebuilds bytes from internalRep when the string form is wanted and bytes is NULL. */
    Tcl_UpdateStringProc *updateStringProc;
    /* It parses the string form into this type, as Tcl_ConvertToType asks, and reports failure
       through interp. */
    Tcl_SetFromAnyProc *setFromAnyProc;
} Tcl_ObjType;

/* A value, shared by reference count; its string form and its internal form are each made when first needed. */
typedef struct Tcl_Obj {
    /* Tcl_NewObj and the other constructors return a count of 0, and whoever keeps the value calls
       Tcl_IncrRefCount. */
    int refCount;
    /* NULL means the string form is out of date and is rebuilt on the next Tcl_GetString.
       Otherwise it ends in a null, and length counts the bytes before that null. */
    char *bytes;
    int length;
    /* NULL means the value is only a string; otherwise the type selects which member of
       internalRep has meaning. */
    Tcl_ObjType *typePtr;
    union {
        long longValue;
        double doubleValue;
        void *otherValuePtr;
        Tcl_WideInt wideValue;
        struct {
            void *ptr1;
            void *ptr2;
        } twoPtrValue;
        struct {
            void *ptr;
            unsigned long value;
        } ptrAndLongRep;
    } internalRep;
} Tcl_Obj;

void TclFreeObj(Tcl_Obj *objPtr);
/* Tcl_DecrRefCount frees at a count of 0 or below. A value incremented once is freed by its
   matching decrement (1 to 0), and a fresh value with count 0 passed straight to Tcl_DecrRefCount
   is freed at once (0 to -1). */
#define Tcl_IncrRefCount(objPtr) ++(objPtr)->refCount
/* objPtr is evaluated only once, into _tclObj, and the do-while(0) lets the macro stand as a
   single statement after an unbraced if. */
#define Tcl_DecrRefCount(objPtr)                                                                                    \
    do {                                                                                                            \
        Tcl_Obj *_tclObj = (objPtr);                                                                                \
        if (--_tclObj->refCount <= 0) {                                                                             \
            TclFreeObj(_tclObj);                                                                                    \
        }                                                                                                           \
    } while (0)
/* A count of exactly 1 is unshared. The calls that change a value in place require an unshared
   object, and Tcl panics otherwise, so take Tcl_DuplicateObj first. */
#define Tcl_IsShared(objPtr) ((objPtr)->refCount > 1)

/* A time as seconds and microseconds, with usec kept in 0..999999: 1.5 s is sec 1, usec 500000. */
typedef struct Tcl_Time {
    long sec;
    long usec;
} Tcl_Time;

/* Tcl_DictObjFirst fills it and Tcl_DictObjNext advances it. If the loop stops before done is set,
   it must be released with Tcl_DictObjDone, and the dictionary must not change while it is in use. */
typedef struct Tcl_DictSearch {
    void *next;
    int epoch;
    void *dictionaryPtr;
} Tcl_DictSearch;

/* Commands written in C. */
typedef int(Tcl_CmdProc)(ClientData clientData, Tcl_Interp *interp, int argc, CONST84 char *argv[]);
/* Tcl_CmdProc gets its words as strings and Tcl_ObjCmdProc as Tcl_Obj values, which saves
   conversions; in both, word 0 is the command name. */
typedef int(Tcl_ObjCmdProc)(ClientData clientData, Tcl_Interp *interp, int objc, struct Tcl_Obj *const *objv);
typedef void(Tcl_CmdDeleteProc)(ClientData clientData);
typedef void(Tcl_InterpDeleteProc)(ClientData clientData, Tcl_Interp *interp);
typedef void(Tcl_TimerProc)(ClientData clientData);
typedef void(Tcl_ExitProc)(ClientData clientData);
typedef int(Tcl_AppInitProc)(Tcl_Interp *interp);
typedef void(Tcl_LimitHandlerProc)(ClientData clientData, Tcl_Interp *interp);
typedef void(Tcl_LimitHandlerDeleteProc)(ClientData clientData);

/* Tcl_GetCommandInfo fills it. isNativeObjectProc is nonzero when the command was made with
   Tcl_CreateObjCommand; otherwise objProc is a wrapper that converts the values to strings and
   calls proc. */
typedef struct Tcl_CmdInfo {
    int isNativeObjectProc;
    Tcl_ObjCmdProc *objProc;
    ClientData objClientData;
    Tcl_CmdProc *proc;
    ClientData clientData;
    Tcl_CmdDeleteProc *deleteProc;
    ClientData deleteData;
    Tcl_Namespace *namespacePtr;
} Tcl_CmdInfo;

/* string first points at staticSpace and moves to heap memory once an append outgrows it.
   Tcl_DStringFree releases that memory and resets the string to empty. length excludes the
   terminating null. */
typedef struct Tcl_DString {
    char *string;
    int length;
    int spaceAvl;
    char staticSpace[TCL_RESULT_SIZE];
} Tcl_DString;
#define Tcl_DStringLength(dsPtr) ((dsPtr)->length)
#define Tcl_DStringValue(dsPtr) ((dsPtr)->string)

/* Interpreters. */
Tcl_Interp *Tcl_CreateInterp(void);
/* Deletion only marks the interpreter; its memory goes once every Tcl_Preserve on it has been
   matched by Tcl_Release, and Tcl_InterpDeleted reports the mark in the meantime. */
void Tcl_DeleteInterp(Tcl_Interp *interp);
int Tcl_InterpDeleted(Tcl_Interp *interp);
int Tcl_Init(Tcl_Interp *interp);
void Tcl_FindExecutable(const char *argv0);
void Tcl_Preserve(ClientData data);
void Tcl_Release(ClientData data);
/* A nonzero isSafe strips the new child of commands that reach files and processes, as
   Tcl_MakeSafe does to an existing interpreter. */
Tcl_Interp *Tcl_CreateSlave(Tcl_Interp *interp, const char *slaveName, int isSafe);
int Tcl_MakeSafe(Tcl_Interp *interp);
void Tcl_CallWhenDeleted(Tcl_Interp *interp, Tcl_InterpDeleteProc *proc, ClientData clientData);
void Tcl_Main(int argc, char **argv, Tcl_AppInitProc *appInitProc);
void Tcl_Exit(int status);
void Tcl_Finalize(void);

/* Commands. */
Tcl_Command Tcl_CreateObjCommand(Tcl_Interp *interp, const char *cmdName, Tcl_ObjCmdProc *proc,
                                 ClientData clientData, Tcl_CmdDeleteProc *deleteProc);
/* If deleteProc is not NULL, it is called with clientData when the command is deleted or its
   interpreter goes away, which is the place to free clientData. An existing command of the same
   name is replaced. */
Tcl_Command Tcl_CreateCommand(Tcl_Interp *interp, const char *cmdName, Tcl_CmdProc *proc, ClientData clientData,
                              Tcl_CmdDeleteProc *deleteProc);
int Tcl_DeleteCommand(Tcl_Interp *interp, const char *cmdName);
int Tcl_GetCommandInfo(Tcl_Interp *interp, const char *cmdName, Tcl_CmdInfo *infoPtr);
int Tcl_SetCommandInfo(Tcl_Interp *interp, const char *cmdName, const Tcl_CmdInfo *infoPtr);
/* objc is how many leading words of objv to repeat: with objc 1 and message "name ?value?",
   command foo yields: wrong # args: should be "foo name ?value?". */
void Tcl_WrongNumArgs(Tcl_Interp *interp, int objc, Tcl_Obj *const objv[], const char *message);
/* tablePtr is a NULL-terminated array of strings. A unique abbreviation also matches, the found
   index is cached in objPtr, and on failure the message lists the choices. */
int Tcl_GetIndexFromObj(Tcl_Interp *interp, Tcl_Obj *objPtr, CONST84 char **tablePtr, const char *msg, int flags,
                        int *indexPtr);

/* Evaluation. */
int Tcl_Eval(Tcl_Interp *interp, const char *script);
/* A numBytes of -1 means the script runs up to its terminating null. */
int Tcl_EvalEx(Tcl_Interp *interp, const char *script, int numBytes, int flags);
/* The bytecode compiled for objPtr is kept in the object, so evaluating the same object again
   skips compiling it. */
int Tcl_EvalObjEx(Tcl_Interp *interp, Tcl_Obj *objPtr, int flags);
int Tcl_EvalObjv(Tcl_Interp *interp, int objc, Tcl_Obj *const objv[], int flags);
int Tcl_EvalFile(Tcl_Interp *interp, const char *fileName);
int Tcl_GlobalEval(Tcl_Interp *interp, const char *command);
/* The string arguments are joined into one script, and the list ends with a NULL pointer. */
int Tcl_VarEval(Tcl_Interp *interp, ...);
int Tcl_ExprLong(Tcl_Interp *interp, const char *expr, long *ptr);
int Tcl_ExprDouble(Tcl_Interp *interp, const char *expr, double *ptr);
int Tcl_ExprBoolean(Tcl_Interp *interp, const char *expr, int *ptr);
int Tcl_ExprObj(Tcl_Interp *interp, Tcl_Obj *objPtr, Tcl_Obj **resultPtrPtr);
int Tcl_CommandComplete(const char *cmd);

/* Results and errors. */
void Tcl_SetObjResult(Tcl_Interp *interp, Tcl_Obj *resultObjPtr);
/* The result object belongs to the interpreter; to keep it past the next evaluation, call
   Tcl_IncrRefCount on it. */
Tcl_Obj *Tcl_GetObjResult(Tcl_Interp *interp);
void Tcl_SetResult(Tcl_Interp *interp, char *result, Tcl_FreeProc *freeProc);
CONST84_RETURN char *Tcl_GetStringResult(Tcl_Interp *interp);
void Tcl_ResetResult(Tcl_Interp *interp);
/* Like Tcl_SetErrorCode, it takes strings ended by NULL: Tcl_AppendResult(interp, "no file ",
   name, NULL) appends two strings. */
void Tcl_AppendResult(Tcl_Interp *interp, ...);
void Tcl_AppendElement(Tcl_Interp *interp, const char *element);
void Tcl_AddErrorInfo(Tcl_Interp *interp, const char *message);
void Tcl_AddObjErrorInfo(Tcl_Interp *interp, const char *message, int length);
void Tcl_SetErrorCode(Tcl_Interp *interp, ...);
void Tcl_SetObjErrorCode(Tcl_Interp *interp, Tcl_Obj *errorObjPtr);
/* Returns the dictionary that catch -options gives: -code and -level, plus -errorinfo, -errorcode
   and -errorline for errors. */
Tcl_Obj *Tcl_GetReturnOptions(Tcl_Interp *interp, int result);
int Tcl_SetReturnOptions(Tcl_Interp *interp, Tcl_Obj *options);
int Tcl_GetErrorLine(Tcl_Interp *interp);
void Tcl_SetErrorLine(Tcl_Interp *interp, int lineNum);
void Tcl_SetErrno(int err);
int Tcl_GetErrno(void);
CONST84_RETURN char *Tcl_PosixError(Tcl_Interp *interp);
CONST84_RETURN char *Tcl_ErrnoMsg(int err);
/* Prints the formatted message and aborts the process; it does not return. */
void Tcl_Panic(const char *format, ...);

/* Values. */
Tcl_Obj *Tcl_NewObj(void);
/* Returns an unshared copy with count 0, which is how to change a value that other holders can
   see. */
Tcl_Obj *Tcl_DuplicateObj(Tcl_Obj *objPtr);
/* A length of -1 takes bytes up to their terminating null; otherwise exactly length bytes are
   copied. */
Tcl_Obj *Tcl_NewStringObj(const char *bytes, int length);
Tcl_Obj *Tcl_NewUnicodeObj(const unsigned short *unicode, int numChars);
Tcl_Obj *Tcl_NewIntObj(int intValue);
Tcl_Obj *Tcl_NewLongObj(long longValue);
Tcl_Obj *Tcl_NewWideIntObj(Tcl_WideInt wideValue);
Tcl_Obj *Tcl_NewDoubleObj(double doubleValue);
Tcl_Obj *Tcl_NewBooleanObj(int boolValue);
Tcl_Obj *Tcl_NewByteArrayObj(const unsigned char *bytes, int length);
/* Each of the objc elements gains a reference; objc 0 makes an empty list. */
Tcl_Obj *Tcl_NewListObj(int objc, Tcl_Obj *const objv[]);
Tcl_Obj *Tcl_NewDictObj(void);
Tcl_Obj *Tcl_ObjPrintf(const char *format, ...) __attribute__((__format__(__printf__, 1, 2)));
/* The returned string belongs to the object and stays valid only until the object changes or is
   freed. */
char *Tcl_GetString(Tcl_Obj *objPtr);
char *Tcl_GetStringFromObj(Tcl_Obj *objPtr, int *lengthPtr);
/* Counts characters, not bytes: "aé" is 3 bytes in UTF-8 but 2 characters. */
int Tcl_GetCharLength(Tcl_Obj *objPtr);
unsigned char *Tcl_GetByteArrayFromObj(Tcl_Obj *objPtr, int *lengthPtr);
unsigned char *Tcl_SetByteArrayLength(Tcl_Obj *objPtr, int length);
/* The Get...FromObj calls store the value and return TCL_OK, or return TCL_ERROR. interp may be
   NULL to skip the error message. A successful conversion is cached in the object. */
int Tcl_GetIntFromObj(Tcl_Interp *interp, Tcl_Obj *objPtr, int *intPtr);
int Tcl_GetLongFromObj(Tcl_Interp *interp, Tcl_Obj *objPtr, long *longPtr);
int Tcl_GetWideIntFromObj(Tcl_Interp *interp, Tcl_Obj *objPtr, Tcl_WideInt *widePtr);
int Tcl_GetDoubleFromObj(Tcl_Interp *interp, Tcl_Obj *objPtr, double *doublePtr);
int Tcl_GetBooleanFromObj(Tcl_Interp *interp, Tcl_Obj *objPtr, int *boolPtr);
int Tcl_GetInt(Tcl_Interp *interp, const char *src, int *intPtr);
int Tcl_GetDouble(Tcl_Interp *interp, const char *src, double *doublePtr);
int Tcl_GetBoolean(Tcl_Interp *interp, const char *src, int *boolPtr);
/* The Set and Append calls change the value in place and discard its old forms, so the object must
   be unshared. */
void Tcl_SetStringObj(Tcl_Obj *objPtr, const char *bytes, int length);
void Tcl_SetIntObj(Tcl_Obj *objPtr, int intValue);
void Tcl_SetLongObj(Tcl_Obj *objPtr, long longValue);
void Tcl_SetWideIntObj(Tcl_Obj *objPtr, Tcl_WideInt wideValue);
void Tcl_SetDoubleObj(Tcl_Obj *objPtr, double doubleValue);
void Tcl_SetBooleanObj(Tcl_Obj *objPtr, int boolValue);
void Tcl_SetByteArrayObj(Tcl_Obj *objPtr, const unsigned char *bytes, int length);
void Tcl_AppendToObj(Tcl_Obj *objPtr, const char *bytes, int length);
void Tcl_AppendObjToObj(Tcl_Obj *objPtr, Tcl_Obj *appendObjPtr);
void Tcl_AppendStringsToObj(Tcl_Obj *objPtr, ...);
void Tcl_AppendPrintfToObj(Tcl_Obj *objPtr, const char *format, ...) __attribute__((__format__(__printf__, 2, 3)));
void Tcl_AppendFormatToObj(Tcl_Interp *interp, Tcl_Obj *objPtr, const char *format, int objc,
                           Tcl_Obj *const objv[]);
Tcl_Obj *Tcl_Format(Tcl_Interp *interp, const char *format, int objc, Tcl_Obj *const objv[]);
Tcl_ObjType *Tcl_GetObjType(const char *typeName);
void Tcl_RegisterObjType(Tcl_ObjType *typePtr);
/* Calls typePtr's setFromAnyProc when the object holds a different type. */
int Tcl_ConvertToType(Tcl_Interp *interp, Tcl_Obj *objPtr, Tcl_ObjType *typePtr);
/* Needed after changing internalRep directly, so that the next Tcl_GetString rebuilds bytes
   instead of returning stale text. */
void Tcl_InvalidateStringRep(Tcl_Obj *objPtr);

/* Lists. */
int Tcl_ListObjAppendElement(Tcl_Interp *interp, Tcl_Obj *listPtr, Tcl_Obj *objPtr);
int Tcl_ListObjAppendList(Tcl_Interp *interp, Tcl_Obj *listPtr, Tcl_Obj *elemListPtr);
/* objvPtr points into the list's own array, which stays valid only until the list changes. */
int Tcl_ListObjGetElements(Tcl_Interp *interp, Tcl_Obj *listPtr, int *objcPtr, Tcl_Obj ***objvPtr);
int Tcl_ListObjIndex(Tcl_Interp *interp, Tcl_Obj *listPtr, int index, Tcl_Obj **objPtrPtr);
int Tcl_ListObjLength(Tcl_Interp *interp, Tcl_Obj *listPtr, int *lengthPtr);
/* Removes count elements from index first and inserts the objc new ones there: first 1 and count 2
   on {a b c d} with objv {x} give {a x d}. */
int Tcl_ListObjReplace(Tcl_Interp *interp, Tcl_Obj *listPtr, int first, int count, int objc,
                       Tcl_Obj *const objv[]);
void Tcl_SetListObj(Tcl_Obj *objPtr, int objc, Tcl_Obj *const objv[]);
/* argv comes back as one block, strings included, and is freed with a single Tcl_Free; Tcl_Merge
   quotes each element, so splitting its result gives argv back. */
int Tcl_SplitList(Tcl_Interp *interp, const char *listStr, int *argcPtr, CONST84 char ***argvPtr);
char *Tcl_Merge(int argc, CONST84 char *const *argv);

/* Dictionaries. */
int Tcl_DictObjPut(Tcl_Interp *interp, Tcl_Obj *dictPtr, Tcl_Obj *keyPtr, Tcl_Obj *valuePtr);
int Tcl_DictObjGet(Tcl_Interp *interp, Tcl_Obj *dictPtr, Tcl_Obj *keyPtr, Tcl_Obj **valuePtrPtr);
int Tcl_DictObjRemove(Tcl_Interp *interp, Tcl_Obj *dictPtr, Tcl_Obj *keyPtr);
int Tcl_DictObjSize(Tcl_Interp *interp, Tcl_Obj *dictPtr, int *sizePtr);
/* done becomes 1 when the entries run out, at once for an empty dictionary; until then the key and
   value pointers hold the current entry. */
int Tcl_DictObjFirst(Tcl_Interp *interp, Tcl_Obj *dictPtr, Tcl_DictSearch *searchPtr, Tcl_Obj **keyPtrPtr,
                     Tcl_Obj **valuePtrPtr, int *donePtr);
void Tcl_DictObjNext(Tcl_DictSearch *searchPtr, Tcl_Obj **keyPtrPtr, Tcl_Obj **valuePtrPtr, int *donePtr);
void Tcl_DictObjDone(Tcl_DictSearch *searchPtr);

/* Variables. */
CONST84_RETURN char *Tcl_SetVar(Tcl_Interp *interp, const char *varName, const char *newValue, int flags);
CONST84_RETURN char *Tcl_GetVar(Tcl_Interp *interp, const char *varName, int flags);
/* A NULL part2 treats part1 as a whole name, scalar or like a(b); otherwise part1 is an array and
   part2 its element. */
Tcl_Obj *Tcl_SetVar2Ex(Tcl_Interp *interp, const char *part1, const char *part2, Tcl_Obj *newValuePtr, int flags);
Tcl_Obj *Tcl_GetVar2Ex(Tcl_Interp *interp, const char *part1, const char *part2, int flags);
Tcl_Obj *Tcl_ObjSetVar2(Tcl_Interp *interp, Tcl_Obj *part1Ptr, Tcl_Obj *part2Ptr, Tcl_Obj *newValuePtr,
                        int flags);
Tcl_Obj *Tcl_ObjGetVar2(Tcl_Interp *interp, Tcl_Obj *part1Ptr, Tcl_Obj *part2Ptr, int flags);
int Tcl_UnsetVar(Tcl_Interp *interp, const char *varName, int flags);
int Tcl_LinkVar(Tcl_Interp *interp, const char *varName, char *addr, int type);
void Tcl_UnlinkVar(Tcl_Interp *interp, const char *varName);

/* Packages. */
int Tcl_PkgProvide(Tcl_Interp *interp, const char *name, const char *version);
CONST84_RETURN char *Tcl_PkgRequire(Tcl_Interp *interp, const char *name, const char *version, int exact);
const char *Tcl_InitStubs(Tcl_Interp *interp, const char *version, int exact);

/* Limits on a script's commands and running time. */
int Tcl_LimitReady(Tcl_Interp *interp);
/* Returns TCL_ERROR once a limit has passed and its handlers have not raised it, which unwinds the
   running script. */
int Tcl_LimitCheck(Tcl_Interp *interp);
int Tcl_LimitExceeded(Tcl_Interp *interp);
void Tcl_LimitSetCommands(Tcl_Interp *interp, int commandLimit);
void Tcl_LimitSetTime(Tcl_Interp *interp, Tcl_Time *timeLimitPtr);
/* With granularity n, only every nth check does the comparison: with 10, nine checks in ten return
   at once. */
void Tcl_LimitSetGranularity(Tcl_Interp *interp, int type, int granularity);
int Tcl_LimitTypeEnabled(Tcl_Interp *interp, int type);
int Tcl_LimitTypeExceeded(Tcl_Interp *interp, int type);
void Tcl_LimitTypeSet(Tcl_Interp *interp, int type);
void Tcl_LimitTypeReset(Tcl_Interp *interp, int type);
int Tcl_LimitGetCommands(Tcl_Interp *interp);
void Tcl_LimitGetTime(Tcl_Interp *interp, Tcl_Time *timeLimitPtr);
int Tcl_LimitGetGranularity(Tcl_Interp *interp, int type);
/* handlerProc runs when the limit is hit and may extend it; deleteProc frees clientData when the
   handler is removed. */
void Tcl_LimitAddHandler(Tcl_Interp *interp, int type, Tcl_LimitHandlerProc *handlerProc, ClientData clientData,
                         Tcl_LimitHandlerDeleteProc *deleteProc);
void Tcl_LimitRemoveHandler(Tcl_Interp *interp, int type, Tcl_LimitHandlerProc *handlerProc,
                            ClientData clientData);
void Tcl_GetTime(Tcl_Time *timeBuf);

/* Events and timers. */
int Tcl_DoOneEvent(int flags);
/* Runs proc once with clientData, no sooner than milliseconds later and while the event loop runs;
   passing the token to Tcl_DeleteTimerHandler cancels it before it fires. */
Tcl_TimerToken Tcl_CreateTimerHandler(int milliseconds, Tcl_TimerProc *proc, ClientData clientData);
void Tcl_DeleteTimerHandler(Tcl_TimerToken token);
void Tcl_CreateExitHandler(Tcl_ExitProc *proc, ClientData clientData);
/* One bit per event kind, from 2 to 32. TCL_ALL_EVENTS is every bit except TCL_DONT_WAIT, so
   Tcl_DoOneEvent blocks; adding TCL_DONT_WAIT makes it only poll, and it then returns 0 if nothing
   was ready. */
#define TCL_DONT_WAIT (1 << 1)
#define TCL_WINDOW_EVENTS (1 << 2)
#define TCL_FILE_EVENTS (1 << 3)
#define TCL_TIMER_EVENTS (1 << 4)
#define TCL_IDLE_EVENTS (1 << 5)
#define TCL_ALL_EVENTS (~TCL_DONT_WAIT)

/* Dynamic strings and memory. */
void Tcl_DStringInit(Tcl_DString *dsPtr);
/* Tcl_DStringInit must come before the first append. A length of -1 appends up to the terminating
   null. */
char *Tcl_DStringAppend(Tcl_DString *dsPtr, const char *bytes, int length);
char *Tcl_DStringAppendElement(Tcl_DString *dsPtr, const char *element);
void Tcl_DStringFree(Tcl_DString *dsPtr);
/* Moves the text into the interpreter's result and leaves dsPtr empty but still usable. */
void Tcl_DStringResult(Tcl_Interp *interp, Tcl_DString *dsPtr);
void Tcl_DStringSetLength(Tcl_DString *dsPtr, int length);
/* Tcl_Alloc panics rather than return on failure, while Tcl_AttemptAlloc returns NULL. Memory from
   either goes back through Tcl_Free, not the C library's free. */
char *Tcl_Alloc(unsigned int size);
void Tcl_Free(char *ptr);
char *Tcl_Realloc(char *ptr, unsigned int size);
char *Tcl_AttemptAlloc(unsigned int size);
#define ckalloc(x) Tcl_Alloc(x)
#define ckfree(x) Tcl_Free(x)
#define ckrealloc(x, y) Tcl_Realloc((x), (y))

/* Channels. */
Tcl_Channel Tcl_GetStdChannel(int type);
int Tcl_WriteChars(Tcl_Channel chan, const char *src, int srcLen);
int Tcl_WriteObj(Tcl_Channel chan, Tcl_Obj *objPtr);
int Tcl_Flush(Tcl_Channel chan);
#define TCL_STDIN (1 << 1)
#define TCL_STDOUT (1 << 2)
#define TCL_STDERR (1 << 3)

/* Encodings and UTF-8 strings. */
Tcl_Encoding Tcl_GetEncoding(Tcl_Interp *interp, const char *name);
/* Each encoding obtained must be released with Tcl_FreeEncoding. A NULL name, like a NULL encoding
   in the conversions, means the system encoding. */
void Tcl_FreeEncoding(Tcl_Encoding encoding);
/* The conversions initialize dsPtr themselves and return its string, which is released with
   Tcl_DStringFree; an srcLen of -1 means up to the null. */
char *Tcl_ExternalToUtfDString(Tcl_Encoding encoding, const char *src, int srcLen, Tcl_DString *dsPtr);
char *Tcl_UtfToExternalDString(Tcl_Encoding encoding, const char *src, int srcLen, Tcl_DString *dsPtr);
int Tcl_NumUtfChars(const char *src, int length);
/* Returns 1 when the whole of str fits pattern, where * matches any run, ? one character, [...] a
   set, and backslash quotes. */
int Tcl_StringMatch(const char *str, const char *pattern);

#ifdef __cplusplus
}
#endif

#endif /* _TCL */
