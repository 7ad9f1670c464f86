#pragma once

// The signatures that the SDK's headers give selectors, for methods the completion declares in NSObject. A method
// completed in NSObject is one of every object, so it must not shadow what the SDK declares for its selector
// elsewhere: a getter `count` read on the result of a completed method gives NSUInteger as the SDK's collections
// declare it, never the `id` that the use alone suggests.

#include <clang-c/Index.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

struct XASDKMethodSignature {
    std::string returnType;
    std::vector<std::string> parameterTypes;
    std::string importSpelling; // the SDK header that declares it ("AppKit/NSArrayController.h")
};

// The SDK header (its import spelling) that declares a cursor of the parse; empty for a declaration outside the SDK.
using XASDKHeaderOfDeclaration = std::function<std::string(CXCursor declaration)>;

// For each method key ("-count", "+sharedThing", "-setValue:forKey:"), the signature the SDK's classes, categories and
// protocols declare for it, methods and properties alike; where they differ, the one most of them declare (the first
// of those on a tie). A key the SDK does not declare, or declares only with types a completed method cannot spell
// (blocks, function pointers, variadic methods), has none. A type parameter of a generic class (`ObjectType`) is `id`.
std::map<std::string, XASDKMethodSignature> XASDKSignaturesOf(CXTranslationUnit unit, const std::set<std::string> &keys,
                                                              const XASDKHeaderOfDeclaration &sdkHeaderOf);
