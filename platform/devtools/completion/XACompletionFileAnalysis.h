#pragma once

// What one parse of a source file shows about the SDK declarations it lacks: its compiler errors, read together with
// the tokens around them, become uses (XACompletionDeclarations.h), type needs, headers to provide, and clashes of
// completed declarations.
//
//   error                                                   gives
//   '<AppKit/NSFoo.h>' file not found                       an empty SDK header, when the SDK would provide it;
//                                                           else the file is blocked (missing project file or
//                                                           dependency)
//   cannot find protocol declaration for 'P'                a protocol
//   unknown type name 'X' / use of undeclared identifier    a class before `*` or `<` in Objective-C (a struct in C),
//                                                           a receiver class in `[X sel]`, a typedef elsewhere, a
//                                                           constant (object-typed by an SDK naming pattern, else an
//                                                           enumeration constant) for an SDK-like name; nothing
//                                                           before a declaration's type (`EXPORT_MACRO BOOL f();`)
//   call to undeclared (library) function 'F'               a function (clang's own type for library functions)
//   no visible @interface for 'C' declares the selector     a method of C, or of its nearest SDK superclass
//   no known instance/class method for selector 'S'         a method sent to `id`, or a class method of the receiver
//   instance/class method '-S' not found (without ARC)      the same, of the class a note shows the receiver to be
//   property 'p' not found on object of type 'T'            a getter (and a setter when assigned); in NSObject, on
//                                                           the result of a completed method, typed as the SDK
//                                                           declares the selector elsewhere where it does
//   receiver type 'C' ... is a forward declaration          the class's @interface
//   initializing/assigning/sending/passing/returning ...    the type a completed function, constant or method needs
//   (id) to C pointer type requires a bridged cast;         that C pointer type; a number
//   illegal type used in a boxed expression
//   declaration/definition of 'X' must be imported from     the SDK header its note shows, imported
//   module 'M' before it is required
//   any error inside the generated header                   the declaration on that line clashes and is dropped
//   any error after a fatal one                             nothing but a missing header: clang skipped the
//                                                           includes after the fatal error

#include "platform/devtools/completion/XACompletionDeclarations.h"

#include <clang-c/Index.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The type a use needs for a completed symbol found at the use's place.
struct XACompletionTypeNeed {
    enum class Target { NameAtUse, MethodReturn, MethodParameter };
    Target target;
    std::string name; // the function or constant; the method's selector
    std::size_t parameterIndex = 0;
    std::string type;
};

// An Objective-C class as a parse sees it.
struct XAClassInParse {
    std::string superclass;
    bool sdk = false;           // declared in a system header of the SDK
    std::string importSpelling; // "AppKit/NSWindow.h" for a class of the SDK's frameworks
};

struct XAFileFindings {
    bool hasErrors = false;
    // Some errors lie in what the compile line's -include options read (the prefix header and what it imports).
    bool prefixHeaderErrors = false;
    // The first missing header the SDK would not provide, and whether it looks like a dependency
    // (<Framework/Header.h>, Pods/, Carthage/) rather than a project file.
    std::optional<std::string> blockingHeader;
    bool blockedByDependency = false;
    std::vector<XACompletionUse> uses;
    std::vector<XACompletionTypeNeed> typeNeeds;
    std::set<std::string> clashes; // completed names to drop
    std::set<std::string> values;  // names that a use shows to be values, never types
    // Names used where an integer constant expression is required: enumeration constants, never other constants;
    // true for a bit-field's width, which must be small.
    std::map<std::string, bool> constantExpressions;
    // Modules of the project (its frameworks' module maps) whose build failed: declarations given with -include do not
    // reach a module's build, so the completion has their headers included as they are.
    std::set<std::string> unbuiltModules;
    // SDK headers (import spellings) whose declarations the file uses where a module that declares them was loaded
    // but not imported ("definition of 'stat' must be imported from module 'Darwin.POSIX.sys.stat'"), and those that
    // declare the SDK's signatures of methods completed in NSObject: the completion imports them, as the SDK's own
    // headers would reach them.
    std::set<std::string> unreachableHeaders;
    // Names the project's own files declare (classes, protocols, functions, variables, typedefs, tags, enumeration
    // constants), and the names the SDK's headers declare, each with the header that declares it ("AppKit/NSView.h",
    // "sys/event.h"; empty for a header outside the SDK's folders).
    std::set<std::string> projectNames;
    std::map<std::string, std::string> sdkNames;
    std::map<std::string, XAClassInParse> classes; // the Objective-C classes the parse declares
    std::set<std::string> declaringFiles;          // the files whose declarations the parse read
    bool namesRead = true; // false: a parse without gaps that was not read (XAFileAnalysisContext)
    // The reading of a parse of local declarations only needed the others (XAFileAnalysisContext): its findings are
    // not to be used, and it recorded no SDK header.
    bool needsEveryDeclaration = false;
};

// What the SDK's headers declare, read once per completion: the first parse that reads a header records its names and
// classes, and later parses pass over its declarations (an SDK header declares the same in every file of a target,
// Objective-C and C files apart). Reading the SDK's declarations took most of a file's reading. Safe on any thread.
class XASDKHeaderDeclarations {
public:
    struct XAHeader {
        std::map<std::string, std::string> names; // the names it declares, with the header's import spelling
        std::map<std::string, XAClassInParse> classes;
    };

    std::shared_ptr<const XAHeader> find(const std::string &path, bool objectiveC) const {
        std::lock_guard lock(mutex_);
        auto known = headers_.find({path, objectiveC});
        return known == headers_.end() ? nullptr : known->second;
    }
    // Records a header's declarations, unless another parse recorded them first.
    void add(const std::string &path, bool objectiveC, XAHeader header) {
        std::lock_guard lock(mutex_);
        headers_.try_emplace({path, objectiveC}, std::make_shared<const XAHeader>(std::move(header)));
    }

private:
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, bool>, std::shared_ptr<const XAHeader>> headers_;
};

struct XAFileAnalysisContext {
    bool objectiveC = false;
    bool cPlusPlus = false; // C++ or Objective-C++: a call of an undeclared function is an undeclared identifier
    std::string sdkRoot;    // the SDK the file is parsed against
    std::string completionHeaderPath; // the generated header, to tell its errors apart
    std::string completionHeaderText;
    // What a precompiled preamble that the parse was given declares (its parse's findings), which a visit of the
    // parse does not reach; null without one. Its classes are known to the parse's reading; its names are not
    // repeated in the parse's findings.
    const XAFileFindings *preamble = nullptr;
    // The SDK headers' declarations that earlier parses read, which this parse's findings leave out; null: none.
    XASDKHeaderDeclarations *sdkHeaders = nullptr;
    // The enumeration constants the generated header declares: a message's argument that names one is an integer
    // (clang drops a message whose argument is undeclared, so its method is completed only after the constant).
    const std::set<std::string> *completedEnumerationConstants = nullptr;
    // The project's framework folders (-F), where a framework header spelt with another letter case is found as
    // macOS finds it; null: none.
    const std::vector<std::string> *projectFrameworkFolders = nullptr;
    // False: a parse without a diagnostic that calls for completion is not read at all, its findings saying only
    // that (`namesRead` false). Reading the names visits every declaration the parse reaches, those of the modules it
    // loads too, which takes more time than the parse itself.
    bool readsParseWithoutGaps = true;
    // The parse was made to visit its own declarations only (clang_createIndex's first argument), not those of the
    // precompiled preamble and the modules it loads, which the preamble's findings hold: the reading then reports
    // whatever needs the others (`needsEveryDeclaration`).
    bool localDeclarationsOnly = false;
};

// Reads the parse: the names it declares (but those of SDK headers an earlier parse read; none of a parse without gaps
// when the context says so), and (for a parse with errors) what the errors ask for.
XAFileFindings XAAnalyseTranslationUnit(CXTranslationUnit unit, const XAFileAnalysisContext &context);
