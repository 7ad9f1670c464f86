#pragma once

// The type a completed member takes or gives for a value whose type the parse knows. The generated header comes
// before the project's own headers, so a type it names must not be one the project declares. A C pointer to a struct
// or union of the project (`AEChannelGroupRef`, a typedef of `struct _channel_group_t *`) is spelt through the tag,
// which the header declares ahead (`struct _channel_group_t;`): the member then takes exactly the project's pointer.
// A C pointer to anything else of the project that no tag names is `void *`; an Objective-C object pointer, a
// block or a number keeps its spelling (the completion makes an object of the project `id`, a number `long`).

#include <clang-c/Index.h>

#include <functional>
#include <string>

// The text of a libclang string, which is disposed of.
std::string XAStringOfCXString(CXString text);

// Whether a declaration lies in the SDK (a system header, or a header of the SDK's folders).
using XADeclaredInSDK = std::function<bool(CXCursor declaration)>;

// The spelling of the value's type for a completed declaration, or with `address` of a pointer to the value
// (`&count`); empty for an invalid type.
std::string XASpellingOfValueType(CXType type, const XADeclaredInSDK &declaredInSDK, bool address = false);

// The type without its ownership, nullability and `__kindof` qualifiers.
std::string XAWithoutQualifiers(std::string type);

// A type as clang prints it, made into a type for a declaration: without "(aka ...)", ownership and nullability
// qualifiers and __kindof. Empty for a type a declaration cannot name this way (blocks, function pointers).
std::string XADeclarableType(std::string type);
