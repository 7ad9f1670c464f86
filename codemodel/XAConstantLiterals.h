#pragma once

// Objective-C collection and number literals that Apple's clang makes compile-time constants.
//
// Apple's clang emits a literal array, dictionary or number whose elements are themselves literals as a constant
// object, so projects initialise globals with them (`NSArray *const kNames = @[@"a", @"b"];`). The libclang the checker
// loads has no such constants and rejects each of these initialisers with "initializer element is not a compile-time
// constant", an error that Xcode never shows: it must not count against the file.

#include "codemodel/XALibclang.h"

// Whether the diagnostic is that error for an initialiser made only of literals: `@`, brackets, braces, commas,
// colons, minus signs, string and number literals, YES, NO, true and false. An initialiser with any other token (a
// name of a constant, a call, a macro of the project) is not one of them: its error stands.
bool XAIsErrorOnConstantLiteral(CXTranslationUnit translationUnit, CXDiagnostic diagnostic);
