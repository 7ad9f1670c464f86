#pragma once

// The names that a project's own headers declare, read from their text. A parse sees only the headers a file
// reaches, and a framework of the project whose module fails to build shows none of its names: a class of a framework
// bundled with the project (found through a -F folder) could then be taken for an SDK gap and declared a second time.
// Reading the headers' text finds every such name before anything is completed.
//
// What counts as declared: the classes and protocols defined with @interface and @protocol (not categories and
// forward declarations), macros, typedefs (NS_ENUM and NS_OPTIONS among them), struct, union and enum tags that are
// defined, enumeration constants, functions, and extern variables. Names a header only uses are never counted.
// The methods that @interface (categories among them) and @protocol declare, properties' getters and setters
// included, count by their selectors: "-reject:" for an instance method, "+new" for a class method; those of a
// category or a protocol, which can add a method to a class of the SDK, count a second time under their category
// name (XACategoryMethodName).

#include "platform/devtools/support/XASDKCompletionJob.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The name under which a method (its key, "-reject:") that a category or protocol of the project declares counts
// again: only such a method makes a message to a class of the SDK valid that the SDK does not declare.
std::string XACategoryMethodName(const std::string &methodKey);

// The first keyword of a method key's selector, whatever its kind: "scanURL:" for "-scanURL:titleIndex:", "new" for
// "+new".
std::string XAFirstSelectorKeyword(const std::string &methodKey);

// The names one header's text declares.
std::set<std::string> XANamesDeclaredInHeaderText(const std::string &text);

// The classes one header's text names with @class (`@class A, B;`, `@class Box<T>;`).
std::set<std::string> XAClassesForwardDeclaredInHeaderText(const std::string &text);

// The names that the headers the compilations search declare: the headers of the -I and -iquote folders, of the
// frameworks in the -F folders and the prefix headers given with -include; folders inside `developerRoot` (the SDK
// and the developer directory) are left out. A framework whose module Swift sources make in part (its Modules folder
// holds <Name>.swiftmodule) also declares the classes its headers name with @class: its Swift classes, among them.
std::set<std::string> XAProjectHeaderNames(const std::vector<XACompletionCompilation> &compilations,
                                           const std::string &developerRoot);

// The framework folders the compilations search (-F), absolute; folders inside `developerRoot` are left out.
std::vector<std::string> XAProjectFrameworkFolders(const std::vector<XACompletionCompilation> &compilations,
                                                   const std::string &developerRoot);

// A framework header spelt with another letter case than a framework of the project's framework folders has it
// (<CocoaLUmberjack/DDLog.h> for CocoaLumberjack.framework), which the case-insensitive file systems of macOS find:
// its correct spelling ("CocoaLumberjack/DDLog.h"). No value when the framework's name is spelt as it is, or no
// framework of the folders holds the header.
std::optional<std::string> XAProjectFrameworkHeaderIgnoringCase(const std::string &spelling,
                                                                const std::vector<std::string> &frameworkFolders);

// The framework headers that the headers of the frameworks in those folders, or the source files, import (or include)
// with another letter case than the frameworks have them, which the case-insensitive file systems of macOS find. A
// module's build shows no error of its headers to the parse that fails by it: these are found before any parse.
struct XAMiscasedFrameworkImports {
    // The framework's name spelt with another case: each spelling with its correct one ("CocoaLUmberjack/DDLog.h" ->
    // "CocoaLumberjack/DDLog.h").
    std::map<std::string, std::string> spellings;
    // The framework's name spelt as it is, the header's with another case (<KeePassKit/NSString+KPKHexData.h> for
    // NSString+KPKHexdata.h): each path as spelt in its framework's Headers folder, with the path of the header it
    // means.
    std::map<std::string, std::string> headerFiles;
};
XAMiscasedFrameworkImports XAProjectFrameworkImportsIgnoringCase(const std::vector<std::string> &frameworkFolders,
                                                                 const std::vector<std::string> &sourceFiles);

// The files that the files, the headers of the frameworks in the framework folders, or the headers beside them that
// they import, import (or include) with quotes and with another letter case than they have, beside the importing file
// ("LemonVCModel.H" for LemonVCModel.h in the same folder, "CPWhitespaceRecogniser.h" in a bundled framework's
// Headers for CPWhiteSpaceRecogniser.h): the case-insensitive file systems of macOS find them there, before any header
// map or search path. Each path as spelt beside the importing file, with the path of the file it means. `read`, when
// given, receives every file read: the files, and the project's headers they reach through quoted imports.
std::map<std::string, std::string> XAQuotedImportsIgnoringCase(const std::vector<std::string> &files,
                                                               const std::vector<std::string> &frameworkFolders = {},
                                                               std::set<std::string> *read = nullptr);
