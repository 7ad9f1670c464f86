/*
 * Collects, from a parsed translation unit, the Objective-C signatures that SDK classes,
 * categories and protocols declare for a set of wanted keys. XASDKSignaturesOf walks the top-level
 * cursors and enters linkage specs. It keeps each container whose SDK header the callback names
 * and hands it to searchContainer, which gathers the container's type parameters and members.
 * XAMemberSignatures turns each member into keyed signatures, with types spelt by
 * declarableSpelling, and count tallies equal signatures per key. For each key, the signature
 * given by the most declarations wins, and a tie goes to the one found first.
 */
#include "platform/devtools/completion/XACompletionSDKSignatures.h"

#include "platform/devtools/completion/XACompletionValueTypes.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

constexpr auto toString = XAStringOfCXString;

// The type spelt for a completed method, the container's type parameters made `id` (`ObjectType`,
// `NSArray<ObjectType> *`); empty for one a declaration cannot name so.
std::string declarableSpelling(CXType type, const std::set<std::string> &typeParameters) {
    std::string spelling = XADeclarableType(toString(clang_getTypeSpelling(type)));
    // Scans identifier by identifier, so a parameter name inside a longer name is left alone. For
    // example, with {ObjectType} as the type parameters, "NSArray<ObjectType> *" becomes
    // "NSArray<id> *".
    for (std::size_t at = 0; at < spelling.size();) {
        // Characters that cannot start an identifier are stepped over one at a time, digits
        // included.
        if (!std::isalpha(static_cast<unsigned char>(spelling[at])) && spelling[at] != '_') {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < spelling.size() &&
               (std::isalnum(static_cast<unsigned char>(spelling[end])) || spelling[end] == '_')) {
            ++end;
        }
        if (typeParameters.count(spelling.substr(at, end - at))) {
            spelling.replace(at, end - at, "id");
            // Resumes after the two letters of "id", since the replacement shortened the string.
            end = at + 2;
        }
        at = end;
    }
    return spelling;
}

// The signatures of the wanted keys that one member of a class, category or protocol declares: a method's, or a
// property's getter and (when writable) setter. Types are spelt only for the keys wanted.
class XAMemberSignatures {
public:
    // Only references are kept, so both sets must outlive this object; searchContainer builds it
    // within the lifetime of its own state.
    XAMemberSignatures(const std::set<std::string> &keys, const std::set<std::string> &typeParameters)
        : keys_(keys), typeParameters_(typeParameters) {}

    std::vector<std::pair<std::string, XASDKMethodSignature>> of(CXCursor member) const {
        std::vector<std::pair<std::string, XASDKMethodSignature>> found;
        const CXCursorKind kind = clang_getCursorKind(member);
        if (kind == CXCursor_ObjCInstanceMethodDecl || kind == CXCursor_ObjCClassMethodDecl) {
            // A key is "+" for a class method or "-" for an instance method, followed by the
            // selector, as in "-objectAtIndex:".
            const std::string key =
                (kind == CXCursor_ObjCClassMethodDecl ? "+" : "-") + toString(clang_getCursorSpelling(member));
            // Variadic methods give no signature.
            if (keys_.count(key) && !clang_Cursor_isVariadic(member)) {
                add(found, key, clang_getCursorResultType(member), parameterTypesOf(member));
            }
        } else if (kind == CXCursor_ObjCPropertyDecl) {
            const unsigned attributes = clang_Cursor_getObjCPropertyAttributes(member, 0);
            // Property keys use the accessor selectors, so a property named count gives "-count"
            // and "-setCount:", or "+" forms for a class property.
            const std::string prefix = (attributes & CXObjCPropertyAttr_class) ? "+" : "-";
            const std::string getter = prefix + toString(clang_Cursor_getObjCPropertyGetterName(member));
            const std::string setter = prefix + toString(clang_Cursor_getObjCPropertySetterName(member));
            const CXType type = clang_getCursorType(member);
            if (keys_.count(getter)) {
                add(found, getter, type, {});
            }
            // A readonly property gives no setter even when its setter key is wanted.
            if (keys_.count(setter) && !(attributes & CXObjCPropertyAttr_readonly)) {
                add(found, setter, kVoid, {type});
            }
        }
        return found;
    }

private:
    // A setter's result, which no cursor of the property gives.
    static constexpr CXType kVoid{CXType_Void, {nullptr, nullptr}};

    static std::vector<CXType> parameterTypesOf(CXCursor method) {
        std::vector<CXType> types;
        for (int index = 0, count = clang_Cursor_getNumArguments(method); index < count; ++index) {
            types.push_back(clang_getCursorType(clang_Cursor_getArgument(method, index)));
        }
        return types;
    }

    // Adds the signature unless a type of it cannot be spelt.
    void add(std::vector<std::pair<std::string, XASDKMethodSignature>> &found, const std::string &key,
             CXType returnType, const std::vector<CXType> &parameterTypes) const {
        // A void result is spelt directly rather than through declarableSpelling. The import
        // spelling is left empty here and set by searchContainer.
        XASDKMethodSignature signature{
            returnType.kind == CXType_Void ? "void" : declarableSpelling(returnType, typeParameters_), {}, ""};
        for (CXType type : parameterTypes) {
            signature.parameterTypes.push_back(declarableSpelling(type, typeParameters_));
        }
        // Drops the whole signature if its result or any parameter came out empty.
        if (!signature.returnType.empty() && std::find(signature.parameterTypes.begin(), signature.parameterTypes.end(),
                                                       "") == signature.parameterTypes.end()) {
            found.emplace_back(key, std::move(signature));
        }
    }

    const std::set<std::string> &keys_;
    const std::set<std::string> &typeParameters_;
};

// The signatures found for one key, each with the number of declarations that give it, in the order found.
using XATally = std::vector<std::pair<XASDKMethodSignature, int>>;

// Matches on result and parameter types only, so the import spelling of the first declaration
// found is kept for that signature.
void count(XATally &tally, const XASDKMethodSignature &signature) {
    for (auto &[known, declarations] : tally) {
        if (known.returnType == signature.returnType && known.parameterTypes == signature.parameterTypes) {
            ++declarations;
            return;
        }
    }
    tally.push_back({signature, 1});
}

struct XASearch {
    const std::set<std::string> &keys;
    const XASDKHeaderOfDeclaration &sdkHeaderOf;
    // Per key; an entry exists only after count has pushed into it, so no tally is empty.
    std::map<std::string, XATally> tallies;
};

void searchContainer(CXCursor container, const std::string &importSpelling, XASearch &search) {
    struct XAContainerSearch {
        std::set<std::string> typeParameters;
        std::vector<CXCursor> members;
    } state;
    // Type parameters are gathered first, before any member is read, so each member is spelt
    // against all of them. Only direct children are visited. Members of other kinds yield nothing
    // from XAMemberSignatures::of.
    clang_visitChildren(
        container,
        [](CXCursor child, CXCursor, CXClientData data) {
            auto *state = static_cast<XAContainerSearch *>(data);
            if (clang_getCursorKind(child) == CXCursor_TemplateTypeParameter) {
                state->typeParameters.insert(toString(clang_getCursorSpelling(child)));
            } else {
                state->members.push_back(child);
            }
            return CXChildVisit_Continue;
        },
        &state);
    const XAMemberSignatures members(search.keys, state.typeParameters);
    for (CXCursor member : state.members) {
        for (auto &[key, signature] : members.of(member)) {
            signature.importSpelling = importSpelling;
            count(search.tallies[key], signature);
        }
    }
}

} // namespace

std::map<std::string, XASDKMethodSignature> XASDKSignaturesOf(CXTranslationUnit unit, const std::set<std::string> &keys,
                                                              const XASDKHeaderOfDeclaration &sdkHeaderOf) {
    XASearch search{keys, sdkHeaderOf, {}};
    clang_visitChildren(
        clang_getTranslationUnitCursor(unit),
        [](CXCursor cursor, CXCursor, CXClientData data) {
            auto *search = static_cast<XASearch *>(data);
            const CXCursorKind kind = clang_getCursorKind(cursor);
            // Recurses into linkage-spec blocks so that containers declared inside them are found.
            // Every other cursor is not entered.
            if (kind == CXCursor_LinkageSpec) {
                return CXChildVisit_Recurse;
            }
            if (kind == CXCursor_ObjCInterfaceDecl || kind == CXCursor_ObjCCategoryDecl ||
                kind == CXCursor_ObjCProtocolDecl) {
                const std::string importSpelling = search->sdkHeaderOf(cursor);
                // Containers for which the callback names no SDK header are not searched, so their
                // declarations are never counted.
                if (!importSpelling.empty()) {
                    searchContainer(cursor, importSpelling, *search);
                }
            }
            return CXChildVisit_Continue;
        },
        &search);
    std::map<std::string, XASDKMethodSignature> signatures;
    for (const auto &[key, tally] : search.tallies) {
        // Safe because every tally has at least one entry. A later candidate replaces the current
        // one only when its count is strictly greater, so ties keep the earliest. Keys never found
        // are absent from the result.
        const auto *most = &tally.front();
        for (const auto &candidate : tally) {
            most = candidate.second > most->second ? &candidate : most;
        }
        signatures.emplace(key, most->first);
    }
    return signatures;
}
