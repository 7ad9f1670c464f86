#pragma once

// The Objective-C method declarations of a translation unit by selector: what the compiler's method pool offers for a
// message whose receiver does not name a class (`id`, `Class`), from the system's headers and the project's code.

#include "codemodel/XALibclang.h"

#include <string>
#include <vector>

// The declarations that the cursor's unit sees of an instance method (kind CXCursor_ObjCInstanceMethodDecl) or a
// class method (CXCursor_ObjCClassMethodDecl) with the selector: method declarations of classes, categories,
// extensions, protocols and implementations, with the accessors of properties, in the files the unit parsed and in
// the headers of its modules and precompiled header (there found by their text, a property as its declaration). A
// unit's methods are gathered once, and each selector searched once, while the unit's memo is open.
std::vector<CXCursor> XAMethodDeclarationsOfSelector(CXCursor cursorOfUnit, const std::string &selector,
                                                     CXCursorKind kind);
