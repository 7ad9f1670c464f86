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
// included, count by their selectors: "-reject:" for an instance method, "+new" for a class method.

#include "platform/devtools/XASDKCompletionJob.h"

#include <set>
#include <string>
#include <vector>

// The names one header's text declares.
std::set<std::string> XANamesDeclaredInHeaderText(const std::string &text);

// The names that the headers the compilations search declare: the headers of the -I and -iquote folders, of the
// frameworks in the -F folders and the prefix headers given with -include; folders inside `developerRoot` (the SDK
// and the developer directory) are left out.
std::set<std::string> XAProjectHeaderNames(const std::vector<XACompletionCompilation> &compilations,
                                           const std::string &developerRoot);
