#pragma once

// Which Swift members implement the requirements of Objective-C protocols. Swift imports an Objective-C selector under
// a name that drops the words repeating its argument's type (`webView:didFinishNavigation:` is
// `webView(_:didFinish:)`), and exposes a member that implements a requirement under the requirement's selector: a
// member implements one when its base name and labels begin the selector's pieces and what is left of each piece ends
// the name of that argument's type.

#include "platform/devtools/swiftinterface/XASwiftDeclarations.h"

#include <string>

// Whether the member implements the requirement with this selector (a property's: its name).
bool XASwiftMemberImplementsRequirement(const XASwiftMember &member, const std::string &requirement);
