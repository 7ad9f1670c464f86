/*
 * Turns clang's types into spellings that a generated declaration can use. XASpellingOfValueType
 * looks only at pointer types (or any type when `address` is set). It walks typedefs and pointees
 * until it meets a typedef or tag outside the SDK, and such a type is respelt by
 * spelledThroughTag. Every other type keeps clang's spelling. XAWithoutQualifiers and
 * XADeclarableType work on printed type text: they strip clang's annotations and turn down
 * spellings a declaration cannot hold.
 */
#include "platform/devtools/completion/XACompletionValueTypes.h"

std::string XAStringOfCXString(CXString text) {
    const char *characters = clang_getCString(text);
    std::string result = characters ? characters : "";
    clang_disposeString(text);
    return result;
}

namespace {

constexpr auto toString = XAStringOfCXString;

// Whether the type, or what it points to, is named by a declaration outside the SDK: a typedef or a tag of the project.
bool namesProjectDeclaration(CXType type, const XADeclaredInSDK &declaredInSDK) {
    // The walk is capped at 32 steps. A chain that does not end by then counts as naming no
    // project declaration.
    for (int depth = 0; depth < 32; ++depth) {
        switch (type.kind) {
        case CXType_Elaborated:
            type = clang_Type_getNamedType(type);
            break;
        case CXType_Typedef: {
            const CXCursor declaration = clang_getTypeDeclaration(type);
            // A typedef outside the SDK settles the answer at once, even when what it names is an
            // SDK type.
            if (!declaredInSDK(declaration)) {
                return true;
            }
            type = clang_getTypedefDeclUnderlyingType(declaration);
            break;
        }
        case CXType_Pointer:
            type = clang_getPointeeType(type);
            break;
        case CXType_Record:
        case CXType_Enum:
            return !declaredInSDK(clang_getTypeDeclaration(type));
        default:
            return false;
        }
    }
    return false;
}

// A C pointer spelt without the project's typedefs (with `stars` more): through the tag of the struct or union it
// points to ("struct _channel_group_t *"), as the built-in type it points to ("float **"), else `void *`.
std::string spelledThroughTag(CXType type, std::string stars) {
    // Canonical types drop every typedef. `AEChannelGroupRef` becomes `struct _channel_group_t *`,
    // so the loop adds one star and gives `struct _channel_group_t *`. With `address`, `stars`
    // starts at "*" and the result is `struct _channel_group_t **`.
    CXType pointee = clang_getCanonicalType(type);
    while (pointee.kind == CXType_Pointer) {
        stars += "*";
        pointee = clang_getCanonicalType(clang_getPointeeType(pointee));
    }
    // A built-in pointee keeps its own name plus the counted stars: a `float **` through a project
    // typedef stays `float **`.
    if (pointee.kind >= CXType_FirstBuiltin && pointee.kind <= CXType_LastBuiltin) {
        return toString(clang_getTypeSpelling(pointee)) + " " + stars;
    }
    if (pointee.kind != CXType_Record) {
        return "void *";
    }
    const CXCursor declaration = clang_getTypeDeclaration(pointee);
    const CXCursorKind kind = clang_getCursorKind(declaration);
    const std::string tag = toString(clang_getCursorSpelling(declaration));
    const CXCursorKind scope = clang_getCursorKind(clang_getCursorSemanticParent(declaration));
    // A declaration inside `extern "C"` counts as file scope, where the forward declaration
    // `struct tag;` in the generated header can reach it.
    const bool global = scope == CXCursor_TranslationUnit || scope == CXCursor_LinkageSpec; // not in a namespace
    // Only a plain, named struct or union tag can be forward-declared. Enums, unnamed tags and
    // spellings containing a space fall back to `void *`.
    if ((kind != CXCursor_StructDecl && kind != CXCursor_UnionDecl) || !global || tag.empty() ||
        tag.find(' ') != std::string::npos || clang_Cursor_isAnonymous(declaration)) {
        return "void *";
    }
    return std::string(clang_isConstQualifiedType(pointee) ? "const " : "") +
           (kind == CXCursor_UnionDecl ? "union " : "struct ") + tag + " " + stars;
}

} // namespace

std::string XASpellingOfValueType(CXType type, const XADeclaredInSDK &declaredInSDK, bool address) {
    if (type.kind == CXType_Invalid) {
        return "";
    }
    // With `address` the result is always a pointer. So a non-pointer value of a project typedef
    // of a struct also goes through its tag, giving `struct S *`.
    const bool pointer = address || clang_getCanonicalType(type).kind == CXType_Pointer;
    if (pointer && namesProjectDeclaration(type, declaredInSDK)) {
        return spelledThroughTag(type, address ? "*" : "");
    }
    const std::string spelling = toString(clang_getTypeSpelling(type));
    // A spelling already ending in '*' gets no space: `NSString *` becomes `NSString **`, while
    // `int` becomes `int *`.
    return address ? spelling + (spelling.ends_with('*') ? "*" : " *") : spelling;
}

std::string XAWithoutQualifiers(std::string type) {
    for (const char *qualifier : {"__strong", "__weak", "__autoreleasing", "__unsafe_unretained", "_Nullable",
                                  "_Nonnull", "_Null_unspecified", "__kindof "}) {
        // Every occurrence of each qualifier is erased, not only the first. The spaces left around
        // an erased qualifier stay and are trimmed by XADeclarableType.
        for (std::size_t at; (at = type.find(qualifier)) != std::string::npos;) {
            type.erase(at, std::char_traits<char>::length(qualifier));
        }
    }
    return type;
}

std::string XADeclarableType(std::string type) {
    // Cuts from the first " (aka " to the end, so `NSUInteger (aka unsigned long)` becomes
    // `NSUInteger`.
    if (const std::size_t aka = type.find(" (aka "); aka != std::string::npos) {
        type.erase(aka);
    }
    type = XAWithoutQualifiers(std::move(type));
    while (!type.empty() && type.back() == ' ') {
        type.pop_back();
    }
    type.erase(0, type.find_first_not_of(' '));
    // "<dependent type>", "<overloaded function type>": clang's placeholders where an expression has no type yet.
    if (type.empty() || type.front() == '<' || type.find('(') != std::string::npos ||
        type.find('[') != std::string::npos || type.find("struct (") != std::string::npos ||
        type.find("anonymous") != std::string::npos) {
        // A '(' marks block and function pointer spellings and '[' marks arrays. Neither can be
        // written as a plain declared type, so both give an empty result.
        return "";
    }
    return type;
}
