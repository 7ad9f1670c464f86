#include "codemodel/clang/XATypeQueries.h"

#include "codemodel/clang/XAClassDeclarations.h"
#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XAMethodDeclarations.h"

#include <array>
#include <initializer_list>

namespace {

// The highest kind the tables know; every kind above it answers false.
constexpr int kLastKnownTypeKind = CXType_Elaborated;

using XATypeKindTable = std::array<bool, kLastKnownTypeKind + 1>;

constexpr XATypeKindTable tableOfKinds(std::initializer_list<CXTypeKind> kinds) {
    XATypeKindTable table{};
    for (CXTypeKind kind : kinds) {
        table[kind] = true;
    }
    return table;
}

constexpr XATypeKindTable tableOfKindRange(CXTypeKind first, CXTypeKind last) {
    XATypeKindTable table{};
    for (int kind = first; kind <= last; ++kind) {
        table[kind] = true;
    }
    return table;
}

constexpr XATypeKindTable kPointerKinds =
    tableOfKinds({CXType_NullPtr, CXType_ObjCId, CXType_ObjCClass, CXType_Pointer, CXType_BlockPointer,
                  CXType_ObjCObjectPointer, CXType_MemberPointer});
constexpr XATypeKindTable kRetainableKinds =
    tableOfKinds({CXType_ObjCId, CXType_ObjCClass, CXType_BlockPointer, CXType_ObjCObjectPointer});
constexpr XATypeKindTable kFloatingKinds =
    tableOfKinds({CXType_Float, CXType_Double, CXType_LongDouble, CXType_Float128});
constexpr XATypeKindTable kIntegerKinds = tableOfKindRange(CXType_Char_U, CXType_Int128);
constexpr XATypeKindTable kBoolKinds = tableOfKinds({CXType_Bool});

constexpr bool isInTable(const XATypeKindTable &table, int kind) {
    return kind >= 0 && kind <= kLastKnownTypeKind && table[kind];
}

static_assert(!isInTable(kIntegerKinds, CXType_Bool), "bool is not an integer kind");
static_assert(isInTable(kPointerKinds, CXType_NullPtr) && !isInTable(kRetainableKinds, CXType_NullPtr));

bool isFunctionLikeDeclaration(CXCursorKind kind) {
    return kind == CXCursor_FunctionDecl || kind == CXCursor_ObjCInstanceMethodDecl ||
           kind == CXCursor_ObjCClassMethodDecl;
}

// The expression below implicit conversions and parentheses that refers to the declaration itself (the message or
// property reference an unexposed expression stands for), not to a part of it such as a subscript's collection.
CXCursor expressionReferringTo(CXCursor expression, CXCursor declaration) {
    const XALibclangFunctions &clang = XALibclang::fn();
    while (expression.kind == CXCursor_UnexposedExpr || expression.kind == CXCursor_ParenExpr) {
        const CXCursor inner = XAChildAtIndex(expression, 0);
        if (clang.clang_Cursor_isNull(inner) ||
            !clang.clang_equalCursors(clang.clang_getCursorReferenced(inner), declaration)) {
            break;
        }
        expression = inner;
    }
    return expression;
}

// The type parameter of a class or category (a TemplateTypeParameter child) of that name, and its position among
// them; a category repeats its class's parameters. The null cursor when there is none.
struct XATypeParameterPosition {
    CXCursor parameter;
    unsigned index = 0;
};
XATypeParameterPosition typeParameterNamed(const std::string &name, CXCursor container) {
    const XALibclangFunctions &clang = XALibclang::fn();
    XATypeParameterPosition found{clang.clang_getNullCursor()};
    unsigned position = 0;
    XAVisitChildren(container, [&](CXCursor child) {
        if (child.kind != CXCursor_TemplateTypeParameter) {
            return CXChildVisit_Continue;
        }
        if (XAStringFromCXString(clang.clang_getCursorSpelling(child)) == name) {
            found = {child, position};
            return CXChildVisit_Break;
        }
        ++position;
        return CXChildVisit_Continue;
    });
    return found;
}

// libclang knows no declaration of a type parameter's type, so the parameter is known by its name.
std::string typeParameterName(CXType parameterType) {
    return XATypeSpelling(XAUnqualifiedType(parameterType)).value_or("");
}

// The type argument that a receiver of a specialised class type (NSArray<NSNumber *> *) gives a type parameter; no
// value for an unspecialised receiver.
std::optional<CXType> typeArgumentOfReceiver(const std::string &parameterName, CXCursor receiver) {
    const XALibclangFunctions &clang = XALibclang::fn();
    CXType receiverType = clang.clang_getCanonicalType(clang.clang_getCursorType(receiver));
    if (receiverType.kind != CXType_ObjCObjectPointer) {
        return std::nullopt;
    }
    const CXType object = clang.clang_getPointeeType(receiverType);
    const unsigned count = clang.clang_Type_getNumObjCTypeArgs(object);
    if (count == 0) {
        return std::nullopt;
    }
    // The class may be known first from a forward declaration, which lists no type parameters.
    const CXCursor classDecl =
        XAInterfaceDefinition(clang.clang_getTypeDeclaration(clang.clang_Type_getObjCObjectBaseType(object)));
    const XATypeParameterPosition position = typeParameterNamed(parameterName, classDecl);
    if (XAIsNullCursor(position.parameter) || position.index >= count) {
        return std::nullopt;
    }
    return XAPlainType(clang.clang_Type_getObjCTypeArg(object, position.index));
}

// `id` as the kind of its own, also where the type names it through the runtime's typedef.
CXType plainId(CXType type) {
    const CXType canonical = XALibclang::fn().clang_getCanonicalType(type);
    return canonical.kind == CXType_ObjCId ? canonical : type;
}

// What a type parameter in the type of a class's member stands for: the receiver's type argument, else the bound
// that the class or category declaring the member gives the parameter (id unless it names another).
CXType typeParameterOfReceiver(CXType parameterType, CXCursor member, CXCursor receiver) {
    const XALibclangFunctions &clang = XALibclang::fn();
    const std::string name = typeParameterName(parameterType);
    if (std::optional<CXType> argument = typeArgumentOfReceiver(name, receiver)) {
        return *argument;
    }
    const CXCursor parameter = typeParameterNamed(name, clang.clang_getCursorSemanticParent(member)).parameter;
    const CXType bound =
        XAIsNullCursor(parameter) ? XAInvalidTypeForTU(nullptr) : clang.clang_getTypedefDeclUnderlyingType(parameter);
    return plainId(bound.kind == CXType_Invalid ? clang.clang_getCanonicalType(parameterType) : XAPlainType(bound));
}

// What an Objective-C type parameter (the ObjectType of NSArray) stands for where the expression uses it: the type
// the compiler gave a message, what the receiver makes of it for a property, else the parameter's bound.
CXType typeParameterAsUsedBy(CXType parameterType, CXCursor expression, CXCursor declaration) {
    const XALibclangFunctions &clang = XALibclang::fn();
    const CXCursor used = expressionReferringTo(expression, declaration);
    if (used.kind == CXCursor_ObjCMessageExpr) {
        return plainId(XAPlainType(clang.clang_getCursorType(used)));
    }
    const CXCursor receiver =
        used.kind == CXCursor_MemberRefExpr ? XAChildAtIndex(used, 0) : clang.clang_getNullCursor();
    return typeParameterOfReceiver(parameterType, declaration, receiver);
}

// The subscript that an expression is, or that it converts implicitly or puts in parentheses.
std::optional<CXCursor> subscriptBelowConversions(CXCursor expression) {
    while (expression.kind == CXCursor_UnexposedExpr || expression.kind == CXCursor_ParenExpr) {
        if (XAIsObjCSubscriptExpr(expression)) {
            return expression;
        }
        if (XAChildCount(expression) != 1) {
            break;
        }
        expression = XAChildAtIndex(expression, 0);
    }
    return std::nullopt;
}

// The type of what a subscript reads: the result of the collection's objectAtIndexedSubscript: (an integer key) or
// objectForKeyedSubscript:, with a type parameter standing for what the collection makes of it. id for a collection
// typed id; the invalid type when the class declares no such method.
CXType subscriptElementType(CXCursor subscript) {
    const XALibclangFunctions &clang = XALibclang::fn();
    const CXCursor collection = XAChildAtIndex(subscript, 0);
    const CXType collectionType = clang.clang_getCanonicalType(clang.clang_getCursorType(collection));
    if (collectionType.kind == CXType_ObjCId) {
        return collectionType;
    }
    const int keyKind = clang.clang_getCanonicalType(clang.clang_getCursorType(XAChildAtIndex(subscript, 1))).kind;
    const bool indexed = XAIsIntegerTypeKind(keyKind) || XAIsBoolTypeKind(keyKind) || keyKind == CXType_Enum;
    const CXCursor method = XAFindInstanceMethodOfClass(
        XAInterfaceDefinition(clang.clang_getTypeDeclaration(
            clang.clang_Type_getObjCObjectBaseType(clang.clang_getPointeeType(collectionType)))),
        indexed ? "objectAtIndexedSubscript:" : "objectForKeyedSubscript:");
    if (XAIsNullCursor(method)) {
        return XAInvalidTypeForTU(clang.clang_Cursor_getTranslationUnit(subscript));
    }
    const CXType result = XAResolveInstancetype(XAPlainType(clang.clang_getCursorResultType(method)));
    return result.kind == CXType_ObjCTypeParam ? typeParameterOfReceiver(result, method, collection) : plainId(result);
}

} // namespace

bool XAIsPointerTypeKind(int kind) { return isInTable(kPointerKinds, kind); }
bool XAIsObjCRetainableTypeKind(int kind) { return isInTable(kRetainableKinds, kind); }
bool XAIsFloatingTypeKind(int kind) { return isInTable(kFloatingKinds, kind); }
bool XAIsIntegerTypeKind(int kind) { return isInTable(kIntegerKinds, kind); }
bool XAIsBoolTypeKind(int kind) { return isInTable(kBoolKinds, kind); }
bool XAIsNumericTypeKind(int kind) { return XAIsIntegerTypeKind(kind) || XAIsFloatingTypeKind(kind); }

CXType XAPlainType(CXType type) {
    const XALibclangFunctions &clang = XALibclang::fn();
    // Each step removes one wrapper; the number of wrappers is small and finite.
    for (;;) {
        if (type.kind == CXType_Elaborated) {
            type = clang.clang_Type_getNamedType(type);
        } else if (type.kind == CXType_Attributed) {
            type = clang.clang_Type_getModifiedType(type);
        } else {
            return type;
        }
    }
}

CXType XAUnqualifiedType(CXType type) {
    const CXType plain = XAPlainType(type);
    return plain.kind == CXType_Invalid ? plain : XAPlainType(XALibclang::fn().clang_getUnqualifiedType(plain));
}

std::optional<std::string> XATypeSpelling(CXType type) {
    return XAStringFromCXString(XALibclang::fn().clang_getTypeSpelling(type));
}

CXType XAInvalidTypeForTU(CXTranslationUnit translationUnit) {
    return CXType{CXType_Invalid, {nullptr, translationUnit}};
}

CXType XAResolveUnexposedType(CXType type) {
    return type.kind == CXType_Unexposed ? XALibclang::fn().clang_getCanonicalType(type) : type;
}

CXType XAResolveInstancetype(CXType type) {
    if (type.kind != CXType_Typedef || XATypeSpelling(type) != "instancetype") {
        return type;
    }
    return XALibclang::fn().clang_getCanonicalType(type);
}

CXType XACursorType(CXCursor cursor) {
    const XALibclangFunctions &clang = XALibclang::fn();
    const CXCursor expression = cursor;
    if (cursor.kind == CXCursor_MemberRefExpr || clang.clang_isReference(cursor.kind)) {
        cursor = clang.clang_getCursorReferenced(cursor);
    } else if (cursor.kind == CXCursor_UnexposedExpr) {
        const CXCursor referenced = clang.clang_getCursorReferenced(cursor);
        if (!clang.clang_Cursor_isNull(referenced)) {
            cursor = referenced;
        }
    }
    // A subscript is a message in disguise that refers to no declaration.
    if (cursor.kind == CXCursor_UnexposedExpr || cursor.kind == CXCursor_ParenExpr) {
        if (const std::optional<CXCursor> subscript = subscriptBelowConversions(cursor)) {
            return subscriptElementType(*subscript);
        }
    }
    if (clang.clang_Cursor_isNull(cursor)) {
        return XAInvalidTypeForTU(clang.clang_Cursor_getTranslationUnit(cursor));
    }
    const CXType type = isFunctionLikeDeclaration(cursor.kind)
                            ? XAResolveInstancetype(XAPlainType(clang.clang_getCursorResultType(cursor)))
                            : XAResolveUnexposedType(XAPlainType(clang.clang_getCursorType(cursor)));
    return type.kind == CXType_ObjCTypeParam ? typeParameterAsUsedBy(type, expression, cursor) : type;
}

CXTypeKind XACursorTypeKind(CXCursor cursor) { return XACursorType(cursor).kind; }

CXCursor XAClassDeclOfCursorType(CXCursor cursor) {
    const XALibclangFunctions &clang = XALibclang::fn();
    CXType type = XACursorType(cursor);
    if (type.kind == CXType_ObjCObjectPointer) {
        type = clang.clang_getCanonicalType(clang.clang_getPointeeType(type));
    }
    // libclang answers "no declaration" with a cursor of an invalid kind, which is not the null cursor.
    const CXCursor declaration = clang.clang_getTypeDeclaration(type);
    return clang.clang_isInvalid(declaration.kind) ? clang.clang_getNullCursor() : declaration;
}

CXType XATypedefUnderlyingType(CXType type) {
    const XALibclangFunctions &clang = XALibclang::fn();
    type = XAPlainType(type);
    const CXCursor declaration = clang.clang_getTypeDeclaration(type);
    if (clang.clang_Cursor_isNull(declaration)) {
        return type;
    }
    const CXType underlying = clang.clang_getTypedefDeclUnderlyingType(declaration);
    return underlying.kind == CXType_Invalid ? type : XAPlainType(underlying);
}

bool XACursorHasPointerType(CXCursor cursor) { return XAIsPointerTypeKind(XACursorTypeKind(cursor)); }

bool XACursorHasPointerOrBoolType(CXCursor cursor) {
    return XACursorHasPointerType(cursor) || XAIsBooleanType(XACursorType(cursor));
}

bool XAIsBooleanType(CXType type) {
    type = XAPlainType(type);
    if (type.kind == CXType_Bool) {
        return true;
    }
    const std::optional<std::string> spelling = XATypeSpelling(type);
    return spelling == "BOOL" || spelling == "bool" || spelling == "_Bool";
}

bool XAIsPointerToObjCClassNamed(std::string_view className, CXType type) {
    type = XAPlainType(type);
    if (type.kind != CXType_ObjCObjectPointer) {
        return false;
    }
    const CXType pointee = XALibclang::fn().clang_getPointeeType(type);
    return pointee.kind == CXType_ObjCInterface && XATypeSpelling(pointee) == className;
}
