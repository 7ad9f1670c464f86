#include "platform/devtools/xcodebuild/XAXcodebuildBuildCompiler.h"

#include "core/XAPathComponentNames.h"
#include "core/XAPaths.h"
#include "core/XAString.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace {

// ---- Languages ----

struct XALanguageOfType {
    std::string_view fileType;
    XASourceLanguage language;
};

// Matched exactly against a file's type before the extension table is consulted; a "sourcecode."
// type not listed here ends the lookup with no language.
constexpr XALanguageOfType kLanguagesOfTypes[] = {
    {"sourcecode.c.c", XASourceLanguage::C},
    {"sourcecode.c.objc", XASourceLanguage::ObjectiveC},
    {"sourcecode.cpp.cpp", XASourceLanguage::CPlusPlus},
    {"sourcecode.cpp.objcpp", XASourceLanguage::ObjectiveCPlusPlus},
    // The name that projects of early Xcode releases gave Objective-C++ files, which Xcode still compiles as such
    // (Cog's plug-ins keep it).
    {"sourcecode.c.objcpp", XASourceLanguage::ObjectiveCPlusPlus},
};

struct XALanguageOfExtension {
    std::string_view extension;
    XASourceLanguage language;
};

// Case matters: ".C" is C++, ".c" is C.
constexpr XALanguageOfExtension kLanguagesOfExtensions[] = {
    {"c", XASourceLanguage::C},
    {"m", XASourceLanguage::ObjectiveC},
    {"mm", XASourceLanguage::ObjectiveCPlusPlus},
    {"M", XASourceLanguage::ObjectiveCPlusPlus},
    {"cpp", XASourceLanguage::CPlusPlus},
    {"cc", XASourceLanguage::CPlusPlus},
    {"cxx", XASourceLanguage::CPlusPlus},
    {"cp", XASourceLanguage::CPlusPlus},
    {"c++", XASourceLanguage::CPlusPlus},
    {"C", XASourceLanguage::CPlusPlus},
};

// True for both Objective-C dialects; with XAIsCPlusPlusLanguage it decides whether a
// language-restricted table entry applies.
bool isObjectiveC(XASourceLanguage language) {
    return language == XASourceLanguage::ObjectiveC || language == XASourceLanguage::ObjectiveCPlusPlus;
}

// ---- Warning settings ----

enum XALanguageMask : unsigned { kAll = 0, kCPlusPlusOnly = 1, kObjectiveCOnly = 2 };

// One row per warning setting; the four string fields together decide which flags YES,
// YES_AGGRESSIVE, YES_ERROR and NO produce in XAWarningFlagsForSetting.
struct XAWarningSetting {
    std::string_view setting;
    std::string_view warning; // the -W name of YES; empty when `yes` and `no` say everything
    // Compared by equality in appliesTo, not tested as bits, so only kCPlusPlusOnly and
    // kObjectiveCOnly restrict an entry; any other value applies to every language.
    unsigned languages = kAll;
    std::string_view aggressive = {}; // the flags of YES_AGGRESSIVE (blank-separated), when they differ from YES's
    std::string_view yes = {};        // a flag of YES that is not -W<warning>
    std::string_view no = {};         // a flag of NO that is not -Wno-<warning>
};

// In the order of Xcode's compile lines, which matters where a warning group and a warning of it are both set: the
// group comes first (-Wconversion before -Wno-sign-conversion, -Wno-conversion before -Wbool-conversion), so that a
// warning switched off stays off (and no error) whatever its group says. The settings Xcode added later come last, as
// its lines have them after the SDK (-Wprotocol ... -Wno-sign-conversion ... -Wunguarded-availability).
constexpr XAWarningSetting kWarningSettings[] = {
    {"GCC_WARN_INHIBIT_ALL_WARNINGS", "", kAll, {}, "-w", {}},
    {"GCC_WARN_PEDANTIC", "", kAll, {}, "-pedantic", {}},
    {"GCC_WARN_ABOUT_MISSING_FIELD_INITIALIZERS", "missing-field-initializers"},
    {"GCC_WARN_ABOUT_MISSING_PROTOTYPES", "missing-prototypes"},
    {"GCC_WARN_ABOUT_RETURN_TYPE", "return-type"},
    {"CLANG_WARN_DOCUMENTATION_COMMENTS", "documentation"},
    {"CLANG_WARN_UNREACHABLE_CODE", "unreachable-code"},
    {"CLANG_WARN_QUOTED_INCLUDE_IN_FRAMEWORK_HEADER", "quoted-include-in-framework-header"},
    {"CLANG_WARN_FRAMEWORK_INCLUDE_PRIVATE_FROM_PUBLIC", "framework-include-private-from-public"},
    {"CLANG_WARN_OBJC_IMPLICIT_ATOMIC_PROPERTIES", "implicit-atomic-properties", kObjectiveCOnly},
    {"CLANG_WARN_DIRECT_OBJC_ISA_USAGE", "deprecated-objc-isa-usage", kObjectiveCOnly},
    {"CLANG_WARN_OBJC_INTERFACE_IVARS", "objc-interface-ivars", kObjectiveCOnly},
    {"CLANG_WARN_OBJC_ROOT_CLASS", "objc-root-class", kObjectiveCOnly},
    {"CLANG_WARN_OBJC_REPEATED_USE_OF_WEAK", "arc-repeated-use-of-weak", kObjectiveCOnly,
     "-Warc-repeated-use-of-weak -Warc-maybe-repeated-use-of-weak"},
    {"CLANG_WARN_OBJC_EXPLICIT_OWNERSHIP_TYPE", "explicit-ownership-type", kObjectiveCOnly},
    {"CLANG_WARN_OBJC_IMPLICIT_RETAIN_SELF", "implicit-retain-self", kObjectiveCOnly},
    {"CLANG_WARN_OBJC_MISSING_PROPERTY_SYNTHESIS", "objc-missing-property-synthesis", kObjectiveCOnly},
    {"CLANG_WARN_OBJC_RECEIVER_WEAK", "receiver-is-weak", kObjectiveCOnly},
    {"CLANG_WARN__ARC_BRIDGE_CAST_NONARC", "arc-bridge-casts-disallowed-in-nonarc", kObjectiveCOnly},
    {"CLANG_WARN__DUPLICATE_METHOD_MATCH", "duplicate-method-match", kObjectiveCOnly},
    {"GCC_WARN_NON_VIRTUAL_DESTRUCTOR", "non-virtual-dtor", kCPlusPlusOnly},
    {"GCC_WARN_HIDDEN_VIRTUAL_FUNCTIONS", "overloaded-virtual", kCPlusPlusOnly},
    {"CLANG_WARN__EXIT_TIME_DESTRUCTORS", "exit-time-destructors", kCPlusPlusOnly},
    {"GCC_WARN_EFFECTIVE_CPLUSPLUS_VIOLATIONS", "effc++", kCPlusPlusOnly},
    {"GCC_WARN_INITIALIZER_NOT_FULLY_BRACKETED", "missing-braces"},
    {"GCC_WARN_MISSING_PARENTHESES", "parentheses"},
    {"GCC_WARN_CHECK_SWITCH_STATEMENTS", "switch"},
    {"GCC_WARN_UNUSED_FUNCTION", "unused-function"},
    {"GCC_WARN_UNUSED_LABEL", "unused-label"},
    {"GCC_WARN_UNUSED_PARAMETER", "unused-parameter"},
    {"GCC_WARN_UNUSED_VARIABLE", "unused-variable"},
    {"GCC_WARN_UNUSED_VALUE", "unused-value"},
    {"CLANG_WARN_EMPTY_BODY", "empty-body"},
    {"GCC_WARN_UNINITIALIZED_AUTOS", "uninitialized", kAll, "-Wuninitialized -Wconditional-uninitialized"},
    {"GCC_WARN_UNKNOWN_PRAGMAS", "unknown-pragmas"},
    {"GCC_WARN_SHADOW", "shadow"},
    {"GCC_WARN_FOUR_CHARACTER_CONSTANTS", "four-char-constants"},
    {"CLANG_WARN_SUSPICIOUS_IMPLICIT_CONVERSION", "conversion"},
    {"CLANG_WARN_CONSTANT_CONVERSION", "constant-conversion"},
    {"CLANG_WARN_INT_CONVERSION", "int-conversion"},
    {"CLANG_WARN_BOOL_CONVERSION", "bool-conversion"},
    {"CLANG_WARN_ENUM_CONVERSION", "enum-conversion"},
    {"CLANG_WARN_FLOAT_CONVERSION", "float-conversion"},
    {"CLANG_WARN_NON_LITERAL_NULL_CONVERSION", "non-literal-null-conversion"},
    {"CLANG_WARN_OBJC_LITERAL_CONVERSION", "objc-literal-conversion", kObjectiveCOnly},
    {"CLANG_WARN_NULLABLE_TO_NONNULL_CONVERSION", "nullable-to-nonnull-conversion"},
    {"CLANG_WARN_ASSIGN_ENUM", "assign-enum"},
    {"GCC_WARN_64_TO_32_BIT_CONVERSION", "shorten-64-to-32"},
    {"GCC_WARN_ABOUT_POINTER_SIGNEDNESS", "pointer-sign"},
    {"GCC_WARN_ABOUT_MISSING_NEWLINE", "newline-eof"},
    {"GCC_WARN_MULTIPLE_DEFINITION_TYPES_FOR_SELECTOR", "selector", kObjectiveCOnly},
    {"GCC_WARN_STRICT_SELECTOR_MATCH", "strict-selector-match", kObjectiveCOnly},
    {"GCC_WARN_UNDECLARED_SELECTOR", "undeclared-selector", kObjectiveCOnly},
    {"CLANG_WARN_DEPRECATED_OBJC_IMPLEMENTATIONS", "deprecated-implementations", kObjectiveCOnly},
    {"CLANG_WARN_IMPLICIT_FALLTHROUGH", "implicit-fallthrough"},
    {"CLANG_WARN_CXX0X_EXTENSIONS", "c++11-extensions", kCPlusPlusOnly},
    {"GCC_WARN_SIGN_COMPARE", "sign-compare"},
    {"GCC_WARN_TYPECHECK_CALLS_TO_PRINTF", "", kAll, {}, {}, "-Wno-format"},
    {"GCC_WARN_ALLOW_INCOMPLETE_PROTOCOL", "protocol", kObjectiveCOnly},
    {"GCC_WARN_ABOUT_DEPRECATED_FUNCTIONS", "deprecated-declarations"},
    {"GCC_WARN_ABOUT_INVALID_OFFSETOF_MACRO", "invalid-offsetof", kCPlusPlusOnly},
    {"CLANG_WARN_IMPLICIT_SIGN_CONVERSION", "sign-conversion"},
    {"CLANG_WARN_INFINITE_RECURSION", "infinite-recursion"},
    {"CLANG_WARN_SUSPICIOUS_MOVE", "move", kCPlusPlusOnly},
    {"CLANG_WARN_COMMA", "comma"},
    {"CLANG_WARN_BLOCK_CAPTURE_AUTORELEASING", "block-capture-autoreleasing", kObjectiveCOnly},
    {"CLANG_WARN_STRICT_PROTOTYPES", "strict-prototypes"},
    {"CLANG_WARN_RANGE_LOOP_ANALYSIS", "range-loop-analysis", kCPlusPlusOnly},
    {"CLANG_WARN_SEMICOLON_BEFORE_METHOD_BODY", "semicolon-before-method-body", kObjectiveCOnly},
    {"CLANG_WARN_UNGUARDED_AVAILABILITY", "unguarded-availability-new", kAll, "-Wunguarded-availability"},
    {"CLANG_WARN_DELETE_NON_VIRTUAL_DTOR", "delete-non-virtual-dtor", kCPlusPlusOnly},
    {"CLANG_WARN_PRAGMA_PACK", "pragma-pack"},
    {"CLANG_WARN_ATOMIC_IMPLICIT_SEQ_CST", "atomic-implicit-seq-cst"},
    {"CLANG_WARN_MISSING_NOESCAPE", "missing-noescape", kObjectiveCOnly},
    {"CLANG_WARN_COMPLETION_HANDLER_MISUSE", "completion-handler", kObjectiveCOnly},
    {"CLANG_WARN_VEXING_PARSE", "vexing-parse", kCPlusPlusOnly},
};

// kAll entries apply everywhere; an Objective-C-only entry such as objc-root-class yields no flag
// for a .c or .cpp file, and a C++-only one none for C or Objective-C.
bool appliesTo(const XAWarningSetting &entry, XASourceLanguage language) {
    if (entry.languages == kCPlusPlusOnly) {
        return XAIsCPlusPlusLanguage(language);
    }
    return entry.languages != kObjectiveCOnly || isObjectiveC(language);
}

// Linear search for the exact setting name; names outside the table give nullptr, which makes
// XAWarningFlagsForSetting return no flags.
const XAWarningSetting *warningSetting(std::string_view setting) {
    for (const XAWarningSetting &entry : kWarningSettings) {
        if (entry.setting == setting) {
            return &entry;
        }
    }
    return nullptr;
}

// The warnings of -Wconversion whose settings Xcode leaves off by default (its lines carry -Wno-sign-conversion,
// -Wno-float-conversion and -Wno-shorten-64-to-32 where a project sets nothing).
bool isOffByDefaultInConversionGroup(std::string_view setting) {
    // Only these three get the default "NO" flag written when the conversion group is on; other
    // members of the group keep whatever the group turns on.
    return setting == "CLANG_WARN_IMPLICIT_SIGN_CONVERSION" || setting == "CLANG_WARN_FLOAT_CONVERSION" ||
           setting == "GCC_WARN_64_TO_32_BIT_CONVERSION";
}

// ---- Recursive search paths ----

constexpr std::size_t kMaximumRecursiveFolders = 5000;

// Folders Xcode's EXCLUDED_RECURSIVE_SEARCH_PATH_SUBDIRECTORIES leaves out of a recursive search path.
bool isExcludedFromRecursiveSearch(const std::string &name) {
    // Empty names, hidden names starting with '.', "CVS" and names wrapped in parentheses such as
    // "(old)" are skipped, along with everything below them.
    if (name.empty() || name.front() == '.' || name == "CVS" || (name.front() == '(' && name.back() == ')')) {
        return true;
    }
    // Bundle-like folders are judged by extension; the "xcode" prefix catches names such as
    // "App.xcodeproj".
    const std::string extension = xa_pathExtension(name);
    return extension == "nib" || extension == "lproj" || extension == "framework" || extension == "gch" ||
           extension == "xcassets" || extension == "pbproj" || extension == "pbxproj" || extension.starts_with("xcode");
}

// Folder names in the order a Mac's case-insensitive file system lists them ("iOS" before "Mac"), so that a recursive
// search path finds the header Xcode finds when two folders hold one of the same name; names that differ in case only
// keep a fixed order.
bool listedBefore(const std::string &left, const std::string &right) {
    // Compares case-folded names first, so "iOS" sorts before "Mac" ("ios" < "mac"); only when the
    // folded names are equal, as with "Lib" and "lib", does byte order decide, giving std::sort a
    // strict ordering.
    const std::string foldedLeft = xa_asciiLowercased(left);
    const std::string foldedRight = xa_asciiLowercased(right);
    return foldedLeft != foldedRight ? foldedLeft < foldedRight : left < right;
}

// The folder and every folder below it, in a stable order; links are not followed so that a loop cannot trap it.
std::vector<std::string> foldersBelow(const std::string &root) {
    // The root is always the first entry, even when it is missing or not a folder; in that case it
    // is the only entry.
    std::vector<std::string> folders{root};
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        return folders;
    }
    // Breadth-first walk: `folders` is both the result and the queue, and `next` moves along it
    // while children are appended behind. The walk stops once 5000 folders, root included, have
    // been collected.
    for (std::size_t next = 0; next < folders.size() && folders.size() < kMaximumRecursiveFolders; ++next) {
        std::vector<std::string> children;
        // The error-code overloads keep an unreadable folder from throwing; its listing simply
        // ends early.
        for (std::filesystem::directory_iterator entry(folders[next], error), end; !error && entry != end;
             entry.increment(error)) {
            // A separate error code, so a failed type query only drops that entry and does not end
            // the listing of the folder.
            std::error_code typeError;
            if (entry->is_directory(typeError) && !entry->is_symlink(typeError) &&
                !isExcludedFromRecursiveSearch(entry->path().filename().string())) {
                children.push_back(entry->path().string());
            }
        }
        error.clear();
        // Siblings are sorted per parent, so the result is the root, then its children in order,
        // then each child's children grouped under their parent's position.
        std::sort(children.begin(), children.end(), listedBefore);
        for (std::string &child : children) {
            // The cap is checked per child, so a large folder cannot push the total past the
            // limit.
            if (folders.size() < kMaximumRecursiveFolders) {
                folders.push_back(std::move(child));
            }
        }
    }
    return folders;
}

// A search path into the system's own folders (HEADER_SEARCH_PATHS = /usr/include/libxml2) names the SDK's folder:
// Xcode resolves it against the SDK, since a target builds against its SDK and never against the headers of the
// machine it builds on (which, here, are the Linux host's).
std::string pathInSDK(const std::string &path, const std::string &sdkRoot) {
    // Paths are left as they are when there is no SDK or when they already lie inside it, so a
    // path is never prefixed twice.
    if (sdkRoot.empty() || path.starts_with(sdkRoot + "/")) {
        return path;
    }
    for (std::string_view system : {"/usr/include", "/usr/lib", "/System/Library"}) {
        // Matches whole path components only: "/usr/include/libxml2" becomes SDKROOT +
        // "/usr/include/libxml2", but "/usr/includes" is left alone. The index is in range because
        // a path that starts with the prefix and differs from it is longer.
        if (path == system || (path.starts_with(system) && path[system.size()] == '/')) {
            return sdkRoot + path;
        }
    }
    return path;
}

// Both an empty value and "compiler-default" mean "add no flag".
bool isNonDefault(const std::string &value) { return !value.empty() && value != "compiler-default"; }

} // namespace

std::optional<XASourceLanguage> XASourceLanguageForFile(const std::optional<std::string> &fileType,
                                                        const std::string &fileName) {
    // An empty file type counts as no type, so the extension decides.
    if (fileType && !fileType->empty()) {
        for (const XALanguageOfType &entry : kLanguagesOfTypes) {
            if (entry.fileType == *fileType) {
                return entry.language;
            }
        }
        // A known non-C source type ends the lookup without the extension, so a file typed as a
        // header is not compiled even if its name ends in ".c"; other types, such as text types,
        // still fall through to the extension.
        if (fileType->starts_with("sourcecode.")) {
            return std::nullopt; // a header, Swift, assembly, a Metal shader...: not compiled by clang as C
        }
    }
    // Compared case-sensitively: "main.C" is C++, "main.c" is C, and an unknown extension gives no
    // language.
    const std::string extension = xa_pathExtension(fileName);
    for (const XALanguageOfExtension &entry : kLanguagesOfExtensions) {
        if (entry.extension == extension) {
            return entry.language;
        }
    }
    return std::nullopt;
}

// A small state machine: `quote` holds the open quote character or 0, and `inWord` records that a
// word has begun. Quotes therefore start a word even when nothing lands in it, so `a "" b` yields
// the three words "a", "", "b".
std::vector<std::string> XABuildSettingWords(std::string_view value) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (std::size_t index = 0; index < value.size(); ++index) {
        const char character = value[index];
        // Inside single quotes every character, backslash included, is taken literally until the
        // closing quote.
        if (quote == '\'') {
            if (character == '\'') {
                quote = 0;
            } else {
                word.push_back(character);
            }
        } else if (character == '\\' && index + 1 < value.size()) {
            word.push_back(value[++index]);
            inWord = true;
        } else if (quote == '"') {
            if (character == '"') {
                quote = 0;
            } else {
                word.push_back(character);
            }
        } else if (character == '"' || character == '\'') {
            quote = character;
            inWord = true;
        } else if (character == ' ' || character == '\t' || character == '\n' || character == '\r') {
            if (inWord) {
                words.push_back(std::move(word));
                word.clear();
                inWord = false;
            }
        } else {
            word.push_back(character);
            inWord = true;
        }
    }
    // An unclosed quote does not fail: the characters gathered so far become the last word.
    if (inWord) {
        words.push_back(std::move(word));
    }
    return words;
}

// The fallback covers values outside the four enumerators.
const char *XALanguageDialectName(XASourceLanguage language) {
    switch (language) {
    case XASourceLanguage::C:
        return "c";
    case XASourceLanguage::ObjectiveC:
        return "objective-c";
    case XASourceLanguage::CPlusPlus:
        return "c++";
    case XASourceLanguage::ObjectiveCPlusPlus:
        return "objective-c++";
    }
    return "c";
}

bool XAIsCPlusPlusLanguage(XASourceLanguage language) {
    return language == XASourceLanguage::CPlusPlus || language == XASourceLanguage::ObjectiveCPlusPlus;
}

std::vector<std::string> XAWarningFlagsForSetting(const std::string &setting, const std::string &value,
                                                  XASourceLanguage language) {
    const XAWarningSetting *entry = warningSetting(setting);
    if (!entry || !appliesTo(*entry, language)) {
        return {};
    }
    const std::string warning(entry->warning);
    // YES_AGGRESSIVE falls back to YES's flags when the entry lists no aggressive flags, so
    // GCC_WARN_UNUSED_VARIABLE = YES_AGGRESSIVE still gives "-Wunused-variable".
    if (value == "YES" || (value == "YES_AGGRESSIVE" && entry->aggressive.empty())) {
        // Entries such as GCC_WARN_PEDANTIC use a fixed flag ("-pedantic") in place of
        // -W<warning>.
        if (!entry->yes.empty()) {
            return {std::string(entry->yes)};
        }
        return warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{"-W" + warning};
    }
    if (value == "YES_AGGRESSIVE") {
        // The aggressive list is split into words: GCC_WARN_UNINITIALIZED_AUTOS = YES_AGGRESSIVE
        // gives "-Wuninitialized" and "-Wconditional-uninitialized".
        return XABuildSettingWords(entry->aggressive);
    }
    // Needs a warning name, so entries with an empty warning, such as
    // GCC_WARN_INHIBIT_ALL_WARNINGS, give nothing for YES_ERROR.
    if (value == "YES_ERROR" && !warning.empty()) {
        return {"-Werror=" + warning};
    }
    if (value == "NO") {
        // GCC_WARN_TYPECHECK_CALLS_TO_PRINTF = NO gives "-Wno-format", while its YES gives no flag
        // at all.
        if (!entry->no.empty()) {
            return {std::string(entry->no)};
        }
        return warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{"-Wno-" + warning};
    }
    // Any other value, including an empty string or lowercase "yes", adds no flag.
    return {};
}

// Only a reference to `settings` is kept, so the map must outlive this object. Changes made to it
// after a list has been cached do not reach that cached list.
XAClangArguments::XAClangArguments(const std::map<std::string, std::string> &settings,
                                   std::vector<std::string> packageHeaderFolders,
                                   std::vector<std::string> moduleMapFiles)
    : settings_(settings), packageHeaderFolders_(std::move(packageHeaderFolders)),
      moduleMapFiles_(std::move(moduleMapFiles)) {}

// A missing key and an empty value both read as the empty string.
std::string XAClangArguments::value(const std::string &key) const {
    auto found = settings_.find(key);
    return found == settings_.end() ? std::string() : found->second;
}

// Only the exact value "YES" counts; YES_ERROR or "yes" do not.
bool XAClangArguments::isYes(const std::string &key) const { return value(key) == "YES"; }

std::vector<std::string> XAClangArguments::words(const std::string &key) const {
    return XABuildSettingWords(value(key));
}

// With DT_TOOLCHAIN_DIR unset this gives "/usr/bin/clang".
std::string XAClangArguments::compilerPath() const { return value("DT_TOOLCHAIN_DIR") + "/usr/bin/clang"; }

std::string XAClangArguments::architecture() const { return value("CURRENT_ARCH"); }

// Results are cached per setting key and returned as copies, so repeated compile lines do not walk
// the disk again.
std::vector<std::string> XAClangArguments::searchPaths(const std::string &key) {
    if (auto cached = searchPathCache_.find(key); cached != searchPathCache_.end()) {
        return cached->second;
    }
    std::vector<std::string> paths;
    for (std::string path : words(key)) {
        path = pathInSDK(path, value("SDKROOT"));
        if (path == "**" || path.ends_with("/**")) {
            path.resize(path.size() >= 3 ? path.size() - 3 : 0);
            if (!xa_isAbsolutePath(path)) {
                path = xa_stringByStandardizingPath(xa_stringByAppendingPathComponent(value("PROJECT_DIR"), path));
            }
            std::vector<std::string> folders = foldersBelow(path);
            paths.insert(paths.end(), folders.begin(), folders.end());
        } else if (!path.empty()) {
            paths.push_back(std::move(path));
        }
    }
    return searchPathCache_[key] = paths;
}

const std::vector<std::string> &XAClangArguments::languageArguments(XASourceLanguage language,
                                                                    bool forPrecompiledHeader) {
    // Each language has two lists, one for sources and one for precompiled headers.
    const auto key = std::make_pair(language, forPrecompiledHeader);
    auto cached = cache_.find(key);
    if (cached == cache_.end()) {
        // Built once per key; std::map nodes do not move, so the returned reference stays valid as
        // long as this object.
        cached = cache_.emplace(key, makeLanguageArguments(language, forPrecompiledHeader)).first;
    }
    return cached->second;
}

// The operating system and version of the target triple. A deployment target left empty (some projects set "" to
// mean "the default") leaves the triple without a version, which the compiler would take for the oldest system, one
// without weak references; the compiler driver then builds for the SDK's own version, and so does this.
std::string XAClangArguments::tripleOSVersion() const {
    const std::string osVersion = value("LLVM_TARGET_TRIPLE_OS_VERSION");
    // A value ending in a digit already carries its version and is kept; one ending in a letter
    // gets SDK_VERSION appended. An empty value stays empty, and makeLanguageArguments then writes
    // no -target.
    if (osVersion.empty() || std::isdigit(static_cast<unsigned char>(osVersion.back()))) {
        return osVersion;
    }
    return osVersion + value("SDK_VERSION");
}

std::vector<std::string> XAClangArguments::makeLanguageArguments(XASourceLanguage language, bool forPrecompiledHeader) {
    std::vector<std::string> arguments;
    // Only reserves capacity; the list may grow beyond it.
    arguments.reserve(96);
    const std::string dialect = XALanguageDialectName(language);
    // For example, an Objective-C precompiled header gets "-x objective-c-header".
    arguments.insert(arguments.end(), {"-x", forPrecompiledHeader ? dialect + "-header" : dialect});
    const std::string arch = architecture();
    const std::string osVersion = tripleOSVersion();
    // -target needs both the architecture and the OS part. With arch "arm64", no vendor and suffix
    // "-simulator" it reads "arm64-apple-<os><version>-simulator".
    if (!arch.empty() && !osVersion.empty()) {
        const std::string vendor = value("LLVM_TARGET_TRIPLE_VENDOR");
        arguments.insert(arguments.end(), {"-target", arch + "-" + (vendor.empty() ? "apple" : vendor) + "-" +
                                                          osVersion + value("LLVM_TARGET_TRIPLE_SUFFIX")});
    }
    // -arch is written whenever CURRENT_ARCH is set, even when -target had to be left out.
    if (!arch.empty()) {
        arguments.insert(arguments.end(), {"-arch", arch});
    }
    arguments.insert(arguments.end(),
                     {"-fmessage-length=0", "-fdiagnostics-show-note-include-stack", "-fmacro-backtrace-limit=0"});
    appendLanguageFlags(arguments, language);
    const std::string conversionGroup = value("CLANG_WARN_SUSPICIOUS_IMPLICIT_CONVERSION");
    // Only YES and YES_ERROR count as the group being on; YES_AGGRESSIVE or NO do not write the
    // default "NO" flags below.
    const bool conversionGroupOn = conversionGroup == "YES" || conversionGroup == "YES_ERROR";
    // Walks the table rather than the settings map, so flags come out in table order whatever
    // order the settings have.
    for (const XAWarningSetting &entry : kWarningSettings) {
        auto found = settings_.find(std::string(entry.setting));
        if (found != settings_.end()) {
            for (std::string &flag : XAWarningFlagsForSetting(found->first, found->second, language)) {
                arguments.push_back(std::move(flag));
            }
        } else if (conversionGroupOn && isOffByDefaultInConversionGroup(entry.setting)) {
            // Xcode writes the flag of a setting's default as well: -Wconversion (or -Werror=conversion) turns these
            // warnings on only to have their default switch them off again further along its line.
            for (std::string &flag : XAWarningFlagsForSetting(std::string(entry.setting), "NO", language)) {
                arguments.push_back(std::move(flag));
            }
        }
    }
    // Written after every warning flag, so it covers them all.
    if (isYes("GCC_TREAT_WARNINGS_AS_ERRORS")) {
        arguments.push_back("-Werror");
    }
    // Xcode's switch for Foundation's assertion macros, off in release builds of its templates.
    if (value("ENABLE_NS_ASSERTIONS") == "NO") {
        arguments.push_back("-DNS_BLOCK_ASSERTIONS=1");
    }
    // Each word becomes one definition: "DEBUG=1 FOO" gives "-DDEBUG=1" and "-DFOO".
    for (const char *key : {"GCC_PREPROCESSOR_DEFINITIONS", "GCC_PREPROCESSOR_DEFINITIONS_NOT_USED_IN_PRECOMPS"}) {
        // Only the second key is skipped for precompiled headers.
        if (forPrecompiledHeader && std::string_view(key).ends_with("PRECOMPS")) {
            continue;
        }
        for (const std::string &definition : words(key)) {
            arguments.push_back("-D" + definition);
        }
    }
    // Strict checking of the runtime's dispatch functions: objc_msgSend must be cast to the method's type.
    if (isYes("ENABLE_STRICT_OBJC_MSGSEND")) {
        arguments.push_back("-DOBJC_OLD_DISPATCH_PROTOTYPES=0");
    }
    if (const std::string sdk = value("SDKROOT"); !sdk.empty()) {
        arguments.insert(arguments.end(), {"-isysroot", sdk});
    }
    // Search paths follow the definitions and -isysroot, ahead of the free-form flags.
    appendSearchPaths(arguments);
    for (std::string &flag : words("WARNING_CFLAGS")) {
        arguments.push_back(std::move(flag));
    }
    // OTHER_CPLUSPLUSFLAGS wins for both C++ dialects whenever the key exists, even with an empty
    // value, which then adds nothing and skips OTHER_CFLAGS; without the key C++ files fall back
    // to OTHER_CFLAGS.
    const bool cPlusPlusFlags = XAIsCPlusPlusLanguage(language) && settings_.count("OTHER_CPLUSPLUSFLAGS");
    for (std::string &flag : words(cPlusPlusFlags ? "OTHER_CPLUSPLUSFLAGS" : "OTHER_CFLAGS")) {
        arguments.push_back(std::move(flag));
    }
    return arguments;
}

void XAClangArguments::appendLanguageFlags(std::vector<std::string> &arguments, XASourceLanguage language) const {
    // Objective-C++ counts as C++ here, so it takes the C++ standard and library and never
    // GCC_C_LANGUAGE_STANDARD.
    if (XAIsCPlusPlusLanguage(language)) {
        if (const std::string standard = value("CLANG_CXX_LANGUAGE_STANDARD"); isNonDefault(standard)) {
            arguments.push_back("-std=" + standard);
        }
        if (const std::string library = value("CLANG_CXX_LIBRARY"); isNonDefault(library)) {
            arguments.push_back("-stdlib=" + library);
        }
    } else if (const std::string standard = value("GCC_C_LANGUAGE_STANDARD"); isNonDefault(standard)) {
        arguments.push_back("-std=" + standard);
    }
    // ARC is only written for the two Objective-C dialects; plain C and C++ never get it.
    if (isObjectiveC(language) && isYes("CLANG_ENABLE_OBJC_ARC")) {
        arguments.push_back("-fobjc-arc");
    }
    // Weak references also in the files a target compiles without ARC (-fno-objc-arc among their own flags).
    if (isObjectiveC(language) && isYes("CLANG_ENABLE_OBJC_WEAK")) {
        arguments.push_back("-fobjc-weak");
    }
    // Modules are only enabled for C and Objective-C; both C++ dialects are left without
    // -fmodules.
    if (!XAIsCPlusPlusLanguage(language) && isYes("CLANG_ENABLE_MODULES")) {
        arguments.push_back("-fmodules");
        if (const std::string cache = value("MODULE_CACHE_DIR"); !cache.empty()) {
            arguments.push_back("-fmodules-cache-path=" + cache);
        }
    }
    if (const std::string level = value("GCC_OPTIMIZATION_LEVEL"); !level.empty()) {
        // The level is appended as written: "s" gives "-Os", "0" gives "-O0".
        arguments.push_back("-O" + level);
    }
    // Debug info is on unless the setting is exactly "NO", so an unset setting still adds -g.
    if (value("GCC_GENERATE_DEBUGGING_SYMBOLS") != "NO") {
        arguments.push_back("-g");
    }
}

std::string XAHeaderMapPathPrefix(const std::map<std::string, std::string> &settings) {
    const auto value = [&settings](const char *key) {
        auto found = settings.find(key);
        return found == settings.end() ? std::string() : found->second;
    };
    // Header maps are used unless USE_HEADERMAP is exactly "NO"; an unset setting keeps them.
    if (value("USE_HEADERMAP") == "NO") {
        return {};
    }
    const std::string name = value("PRODUCT_NAME");
    // PRODUCT_NAME is preferred, with TARGET_NAME when it is empty. TARGET_TEMP_DIR "/t" with
    // TARGET_NAME "App" gives "/t/" followed by the component xa_pathComponentForName makes of
    // "App".
    return value("TARGET_TEMP_DIR") + "/" + xa_pathComponentForName(name.empty() ? value("TARGET_NAME") : name);
}

// Xcode's header maps, which let `#import "Name.h"` find a header of the project in any folder. A dry run writes none,
// but the line names them as a real build does.
void XAClangArguments::appendHeaderMaps(std::vector<std::string> &arguments) {
    const std::string prefix = XAHeaderMapPathPrefix(settings_);
    if (prefix.empty()) {
        return;
    }
    // Generated files and project headers become quote-only paths, while the target's own and
    // all-target maps are -I paths; the four are written in this fixed order.
    arguments.insert(arguments.end(), {"-iquote", prefix + "-generated-files.hmap"});
    arguments.push_back("-I" + prefix + "-own-target-headers.hmap");
    arguments.push_back("-I" + prefix + "-all-target-headers.hmap");
    arguments.insert(arguments.end(), {"-iquote", prefix + "-project-headers.hmap"});
}

void XAClangArguments::appendSearchPaths(std::vector<std::string> &arguments) {
    const std::string productsFolder = value("BUILT_PRODUCTS_DIR");
    const std::string derivedSources = value("DERIVED_FILE_DIR");
    appendHeaderMaps(arguments);
    arguments.push_back("-I" + productsFolder + "/include");
    // With ALWAYS_SEARCH_USER_PATHS = YES the user paths become -I, so angle-bracket includes also
    // search them; otherwise they only serve quoted includes.
    const bool userPathsAsSystemPaths = isYes("ALWAYS_SEARCH_USER_PATHS");
    for (const std::string &path : searchPaths("USER_HEADER_SEARCH_PATHS")) {
        if (userPathsAsSystemPaths) {
            arguments.push_back("-I" + path);
        } else {
            arguments.insert(arguments.end(), {"-iquote", path});
        }
    }
    for (const std::string &path : searchPaths("HEADER_SEARCH_PATHS")) {
        arguments.push_back("-I" + path);
    }
    for (const std::string &path : packageHeaderFolders_) {
        arguments.push_back("-I" + path);
    }
    // The architecture's own derived folder comes before the shared one; with CURRENT_ARCH unset
    // it is DERIVED_FILE_DIR followed by a bare "/".
    arguments.push_back("-I" + derivedSources + "/" + architecture());
    arguments.push_back("-I" + derivedSources);
    // The products folder is searched for frameworks before any FRAMEWORK_SEARCH_PATHS entry.
    arguments.push_back("-F" + productsFolder);
    for (const std::string &path : searchPaths("FRAMEWORK_SEARCH_PATHS")) {
        arguments.push_back("-F" + path);
    }
    for (const std::string &path : searchPaths("SYSTEM_HEADER_SEARCH_PATHS")) {
        arguments.insert(arguments.end(), {"-isystem", path});
    }
    // Module maps are named after every search path.
    for (const std::string &path : moduleMapFiles_) {
        arguments.push_back("-fmodule-map-file=" + path);
    }
}
