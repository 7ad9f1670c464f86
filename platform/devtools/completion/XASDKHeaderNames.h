#pragma once

// Which missing headers the SDK would provide. A header that an SDK of Apple's platforms holds but the SDK stand-in
// lacks is completed with an empty file; anything else (a project's own header, a generated "<Product>-Swift.h", a
// dependency that CocoaPods, Carthage or a submodule would install) stays a compiler error.
//
// SDK headers are those of Apple's frameworks (<AppKit/NSFoo.h>, from a list of framework names) and the system
// headers of usr/include (<syslog.h>, <sys/event.h>, <mach-o/dyld.h>, ...: the C library, POSIX, BSD and Mach
// headers, and the libraries the SDK ships, such as zlib and sqlite).

#include <optional>
#include <string>
#include <string_view>

// Where a missing SDK header goes, relative to the SDK's root: "System/Library/Frameworks/AppKit.framework/Headers/
// NSFoo.h" for <AppKit/NSFoo.h>, "usr/include/sys/event.h" for <sys/event.h>. No value for a header the SDK would
// not provide. `angled` tells <...> from "..." spellings: a quoted spelling is a system header only by its name.
std::optional<std::string> XASDKPathOfMissingHeader(std::string_view spelling, bool angled);

// Whether the name is one of Apple's SDK frameworks ("AppKit", "ServiceManagement").
bool XAIsAppleFrameworkName(std::string_view name);

// The SDK framework that a framework name stands for regardless of letter case, as the case-insensitive file systems
// of macOS find it ("Webkit" -> "WebKit"): one of Apple's frameworks, else a framework of the SDK at `sdkRoot`. Empty
// for a name no such framework has.
std::string XASDKFrameworkNameIgnoringCase(std::string_view name, const std::string &sdkRoot);

// The spelling of an SDK framework header that a spelling names with another letter case in the framework's name, the
// header's or both, as the case-insensitive file systems of macOS find it ("Appkit/Appkit.h" -> "AppKit/AppKit.h"):
// the framework's own name and the header's name as the SDK at `sdkRoot` has it (as spelt when the SDK lacks the
// header in any letter case). No value when the spelling is the SDK's own or names no SDK framework.
std::optional<std::string> XASDKFrameworkHeaderIgnoringCase(const std::string &spelling, const std::string &sdkRoot);

// The spelling of a header of the SDK's usr/include at `sdkRoot` that a spelling names in another letter case, as the
// case-insensitive file systems of macOS find it ("Libproc.h" -> "libproc.h", "Sys/Proc_info.h" -> "sys/proc_info.h").
// No value when the header is there as spelt, or no header of the SDK matches.
std::optional<std::string> XASDKSystemHeaderIgnoringCase(const std::string &spelling, const std::string &sdkRoot);

// Whether a function or value name not declared anywhere is one the SDK would declare: a name spelled as the SDK's C
// interfaces are (an upper-case start: CFRelease, SSLHandshake), or a lower-case one of the C library, POSIX, BSD,
// Mach and the SDK's C families (dispatch_, objc_, os_log, sqlite3_, ...). A lower-case name outside them is the
// project's own, perhaps misspelt, and stays an error. Leading underscores are not part of the family.
bool XAIsSDKFunctionName(std::string_view name);
