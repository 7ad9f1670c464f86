#include "project/XACompilerOptionAllowList.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

namespace {

enum class Value { None, Joined, Separate, JoinedOrSeparate };

struct Option {
    std::string_view name;
    Value value = Value::None;
    bool driverOnly = false; // not admitted behind -Xclang, where the front end would read it otherwise
};

// Options outside the -f, -W, -O and -m families. A joined value is the rest of the argument after the name.
// clang-format off
constexpr std::array kOptions = std::to_array<Option>({
    // Definitions.
    {"-D", Value::JoinedOrSeparate}, {"-U", Value::JoinedOrSeparate}, {"-undef"},
    // Search paths, sysroots and the files a parse reads first.
    {"-I", Value::JoinedOrSeparate}, {"-iquote", Value::JoinedOrSeparate}, {"-isystem", Value::JoinedOrSeparate},
    {"-isystem-after", Value::JoinedOrSeparate}, {"-idirafter", Value::JoinedOrSeparate},
    {"-F", Value::JoinedOrSeparate}, {"-iframework", Value::JoinedOrSeparate},
    {"-iframeworkwithsysroot", Value::JoinedOrSeparate}, {"-iprefix", Value::JoinedOrSeparate},
    {"-iwithprefix", Value::JoinedOrSeparate}, {"-iwithprefixbefore", Value::JoinedOrSeparate},
    {"-iwithsysroot", Value::JoinedOrSeparate}, {"-cxx-isystem", Value::JoinedOrSeparate},
    {"-stdlib++-isystem", Value::JoinedOrSeparate}, {"-isysroot", Value::JoinedOrSeparate},
    {"--sysroot", Value::Separate}, {"--sysroot=", Value::Joined},
    {"-include", Value::JoinedOrSeparate}, {"-imacros", Value::JoinedOrSeparate},
    {"-ivfsoverlay", Value::JoinedOrSeparate},
    {"-nostdinc"}, {"-nostdinc++"}, {"-nostdlibinc"}, {"-nobuiltininc"},
    // Language, standard and dialect.
    {"-x", Value::JoinedOrSeparate}, {"-std=", Value::Joined}, {"-stdlib=", Value::Joined}, {"-ansi"},
    {"-ObjC", Value::None, true}, {"-ObjC++", Value::None, true}, {"-trigraphs"},
    // Target, architecture and machine.
    {"-target", Value::Separate, true}, {"--target=", Value::Joined, true},
    {"-arch", Value::Separate, true}, {"-mtargetos=", Value::Joined}, {"-march=", Value::Joined},
    {"-mcpu=", Value::Joined}, {"-mtune=", Value::Joined}, {"-mfpu=", Value::Joined},
    {"-mfloat-abi=", Value::Joined}, {"-m32"}, {"-m64"}, {"-mthumb"}, {"-mno-thumb"}, {"-marm"}, {"-mkernel"},
    {"-msse"}, {"-msse2"}, {"-msse3"}, {"-mssse3"}, {"-msse4"}, {"-msse4.1"}, {"-msse4.2"}, {"-mavx"}, {"-mavx2"},
    // Warnings (-W<name> is judged by its form).
    {"-w"}, {"-pedantic"}, {"-pedantic-errors"},
    // Debug information: a parse makes none.
    {"-g"}, {"-g0"}, {"-g1"}, {"-g2"}, {"-g3"}, {"-ggdb"}, {"-gdwarf"},
    {"-gdwarf-2"}, {"-gdwarf-4"}, {"-gdwarf-5"}, {"-gline-tables-only"}, {"-gmodules"},
    // The compilation itself: a parse writes no object file.
    {"-c", Value::None, true}, {"-o", Value::JoinedOrSeparate, true},
    {"-pipe", Value::None, true}, {"-Qunused-arguments", Value::None, true}, {"-fsyntax-only", Value::None, true},
});
// clang-format on

// The -f options, without "-f" and with or without "no-": what code means (ARC, blocks, exceptions, modules, the
// runtime, characters and extensions), and limits and forms of diagnostics, which a parse counts but never prints.
constexpr auto kFlagOptions = std::to_array<std::string_view>({"objc-arc",
                                                               "objc-weak",
                                                               "objc-arc-exceptions",
                                                               "objc-exceptions",
                                                               "objc-legacy-dispatch",
                                                               "objc-call-cxx-cdtors",
                                                               "objc-nonfragile-abi",
                                                               "objc-infer-related-result-type",
                                                               "objc-gc",
                                                               "objc-gc-only",
                                                               "objc-constant-literals",
                                                               "objc-convert-messages-to-runtime-calls",
                                                               "objc-avoid-heapify-local-blocks",
                                                               "objc-disable-direct-methods-for-testing",
                                                               "application-extension",
                                                               "blocks",
                                                               "exceptions",
                                                               "cxx-exceptions",
                                                               "rtti",
                                                               "modules",
                                                               "cxx-modules",
                                                               "implicit-modules",
                                                               "implicit-module-maps",
                                                               "builtin-module-map",
                                                               "modules-decluse",
                                                               "modules-strict-decluse",
                                                               "modules-search-all",
                                                               "modules-autolink",
                                                               "modules-disable-diagnostic-validation",
                                                               "modules-validate-system-headers",
                                                               "modules-local-submodule-visibility",
                                                               "ms-extensions",
                                                               "ms-compatibility",
                                                               "declspec",
                                                               "signed-char",
                                                               "unsigned-char",
                                                               "pascal-strings",
                                                               "constant-cfstrings",
                                                               "asm-blocks",
                                                               "short-enums",
                                                               "short-wchar",
                                                               "wrapv",
                                                               "trapv",
                                                               "strict-aliasing",
                                                               "strict-enums",
                                                               "common",
                                                               "builtin",
                                                               "math-errno",
                                                               "fast-math",
                                                               "finite-math-only",
                                                               "freestanding",
                                                               "hosted",
                                                               "gnu-keywords",
                                                               "gnu89-inline",
                                                               "dollars-in-identifiers",
                                                               "operator-names",
                                                               "char8_t",
                                                               "delayed-template-parsing",
                                                               "threadsafe-statics",
                                                               "access-control",
                                                               "asm",
                                                               "digraphs",
                                                               "openmp",
                                                               "pic",
                                                               "PIC",
                                                               "pie",
                                                               "PIE",
                                                               "stack-protector",
                                                               "stack-protector-all",
                                                               "stack-protector-strong",
                                                               "omit-frame-pointer",
                                                               "visibility-inlines-hidden",
                                                               "inline",
                                                               "sized-deallocation",
                                                               "aligned-allocation",
                                                               "spell-checking",
                                                               "caret-diagnostics",
                                                               "color-diagnostics",
                                                               "diagnostics-color",
                                                               "diagnostics-show-note-include-stack",
                                                               "diagnostics-show-option",
                                                               "retain-comments-from-system-headers",
                                                               "parse-all-comments"});

// The -f options with a joined value after "=".
constexpr auto kJoinedFlagOptions = std::to_array<std::string_view>(
    {"visibility=", "objc-runtime=", "objc-abi-version=", "constant-string-class=", "module-name=", "module-map-file=",
     "message-length=", "macro-backtrace-limit=", "template-backtrace-limit=", "error-limit=", "constexpr-depth=",
     "bracket-depth=", "template-depth=", "sanitize=", "no-sanitize=", "comment-block-commands=",
     "ms-compatibility-version="});

// Front-end flags of no driver spelling, admitted only behind -Xclang.
constexpr std::array<std::string_view, 1> kFrontEndFlags = {"-fexperimental-optimized-noescape"};

constexpr std::array<std::string_view, 9> kOptimisationLevels = {"", "0", "1", "2", "3", "s", "z", "fast", "g"};

template <std::size_t N> bool contains(const std::array<std::string_view, N> &names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isFlagOption(std::string_view option) {
    if (!option.starts_with("-f")) {
        return false;
    }
    std::string_view name = option.substr(2);
    if (std::any_of(kJoinedFlagOptions.begin(), kJoinedFlagOptions.end(),
                    [name](std::string_view joined) { return name.starts_with(joined); })) {
        return true;
    }
    if (name.starts_with("no-")) {
        name.remove_prefix(3);
    }
    return contains(kFlagOptions, name);
}

// -W<name>, -Wno-<name>, -Werror=<name>: a name of letters, digits and the punctuation of warning groups. A comma
// passes options on to another tool (-Wl, -Wa, -Wp, are judged elsewhere).
bool isWarningOption(std::string_view option) {
    return option.starts_with("-W") && option.size() > 2 && std::all_of(option.begin() + 2, option.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '=' || c == '+' ||
                      c == '#' || c == '.';
           });
}

// -m<os>-version-min=<version>, for every Apple platform's spelling.
bool isDeploymentTargetOption(std::string_view option) {
    const std::size_t end = option.find("-version-min=");
    return option.starts_with("-m") && end != std::string_view::npos && end > 2;
}

bool isOptimisationLevel(std::string_view option) {
    return option.starts_with("-O") && contains(kOptimisationLevels, option.substr(2));
}

// Options of the compiler's that begin like a listed option with a joined value but are others, since its parser takes
// the longest name that matches: "-objcmt-migrate-literals" runs a migrator that rewrites the sources, it is no "-o"
// naming "bjcmt-migrate-literals".
constexpr std::array<std::string_view, 2> kOtherOptionsBeginningLikeListedOnes = {"-objcmt-", "-object"};

// The listed option that the argument spells, the longest name first, as the compiler's own option parser matches.
const Option *listedOption(std::string_view argument) {
    if (std::any_of(kOtherOptionsBeginningLikeListedOnes.begin(), kOtherOptionsBeginningLikeListedOnes.end(),
                    [argument](std::string_view other) { return argument.starts_with(other); })) {
        return nullptr;
    }
    const Option *found = nullptr;
    for (const Option &option : kOptions) {
        const bool exact = argument == option.name;
        const bool joined = option.value == Value::Joined || option.value == Value::JoinedOrSeparate;
        if ((exact || (joined && argument.starts_with(option.name))) &&
            (!found || option.name.size() > found->name.size())) {
            found = &option;
        }
    }
    return found;
}

// How many arguments from the index on make one admitted option (with its separate value); no value when the
// argument there is no admitted option.
std::optional<std::size_t> admittedSpan(const std::vector<std::string> &arguments, std::size_t index, bool frontEnd) {
    const std::string_view argument = arguments[index];
    if (isFlagOption(argument) || isWarningOption(argument) || isDeploymentTargetOption(argument) ||
        isOptimisationLevel(argument)) {
        return 1;
    }
    if (frontEnd && contains(kFrontEndFlags, argument)) {
        return 1;
    }
    const Option *option = listedOption(argument);
    if (!option || (option->driverOnly && frontEnd)) {
        return std::nullopt;
    }
    if (argument == option->name) {
        switch (option->value) {
        case Value::None:
            return 1;
        case Value::Joined:
            return std::nullopt; // without its value
        default:
            return index + 1 < arguments.size() ? std::optional<std::size_t>(2) : std::nullopt;
        }
    }
    // A joined value that begins with "-" would be an option of the compiler's that this list does not know
    // ("-include-pch" is no "-include" of "-pch").
    const std::string_view value = argument.substr(option->name.size());
    return option->value == Value::Joined || !value.starts_with("-") ? std::optional<std::size_t>(1) : std::nullopt;
}

bool admittedAlone(std::string_view option, bool frontEnd) {
    return option.starts_with("-") && admittedSpan({std::string(option)}, 0, frontEnd) == std::optional<std::size_t>(1);
}

// Arguments that pass the next one on to the front end (-Xclang, -Xpreprocessor), to one architecture's driver
// (-Xarch_<arch>), or to another tool (-Xlinker, -Xanalyzer, -mllvm, ...), which a parse never admits.
bool isWrapper(std::string_view argument) {
    return (argument.starts_with("-X") && argument.find('=') == std::string_view::npos) || argument == "-mllvm";
}

// Options that take no separate value, so that an input after them is no value of theirs: joined values, the
// families whose values are always joined, dependency flags but those naming their file or target, double-dash
// options but those two, and the printing flags. (Any other option is taken to have the non-option after it as its
// value, as -index-store-path does.)
bool takesNoSeparateValue(std::string_view option) {
    constexpr std::array<std::string_view, 6> kSeparate = {"-MF", "-MT",      "-MQ",
                                                           "-MJ", "--config", "--serialize-diagnostics"};
    constexpr std::array<std::string_view, 11> kFlags = {"-H",  "-v",  "-E",          "-S",   "-P", "-C",
                                                         "-CC", "-dM", "-save-temps", "-###", "-pg"};
    if (contains(kSeparate, option)) {
        return false;
    }
    return option.find('=') != std::string_view::npos || contains(kFlags, option) || option.starts_with("-M") ||
           option.starts_with("--") ||
           (option.size() > 2 && (option.starts_with("-f") || option.starts_with("-W") || option.starts_with("-O") ||
                                  option.starts_with("-m")));
}

// "-Wp,-DA,-UB": each option passed on is admitted alone.
bool isAdmittedPreprocessorList(std::string_view argument) {
    std::string_view rest = argument.substr(4);
    if (rest.empty()) {
        return false;
    }
    while (true) {
        const std::size_t comma = rest.find(',');
        if (!admittedAlone(rest.substr(0, comma), true)) {
            return false;
        }
        if (comma == std::string_view::npos) {
            return true;
        }
        rest.remove_prefix(comma + 1);
    }
}

std::string parentFolder(std::string_view path) {
    return std::filesystem::path(path).lexically_normal().parent_path().string();
}

class AllowListWalk {
public:
    AllowListWalk(const std::vector<std::string> &arguments, std::string_view buildModulesCache)
        : arguments_(arguments), buildModulesCache_(buildModulesCache) {
        for (std::size_t index = 0; index + 1 < arguments.size(); ++index) {
            if (arguments[index] == "-o") {
                outputFolder_ = parentFolder(arguments[index + 1]);
            }
        }
    }

    XAAdmittedCompilerArguments run() {
        XAAdmittedCompilerArguments result;
        for (index_ = 0; index_ < arguments_.size();) {
            if (const std::optional<std::size_t> admitted = admittedAt()) {
                result.arguments.insert(result.arguments.end(), arguments_.begin() + index_,
                                        arguments_.begin() + index_ + *admitted);
                index_ += *admitted;
            } else if (const std::optional<std::size_t> own = compilationOutputAt()) {
                index_ += *own;
            } else {
                const std::size_t count = leftOutSpan();
                std::string text;
                for (std::size_t at = index_; at < index_ + count; ++at) {
                    text += (text.empty() ? "" : " ") + arguments_[at];
                }
                result.leftOut.push_back(std::move(text));
                index_ += count;
            }
        }
        return result;
    }

private:
    bool hasNext() const { return index_ + 1 < arguments_.size(); }
    const std::string &next() const { return arguments_[index_ + 1]; }

    std::optional<std::size_t> admittedAt() const {
        const std::string &argument = arguments_[index_];
        if (argument == "-" || argument == "--" || argument.starts_with("@")) {
            return std::nullopt; // standard input, the end of options, a response file nobody expanded
        }
        if (!argument.starts_with("-")) {
            return 1; // an input: the source
        }
        if (argument.starts_with("-Xclang=")) {
            return admittedAlone(std::string_view(argument).substr(8), true) ? std::optional<std::size_t>(1)
                                                                             : std::nullopt;
        }
        if (argument == "-Xclang" || argument == "-Xpreprocessor" || argument.starts_with("-Xarch_")) {
            const bool frontEnd = !argument.starts_with("-Xarch_");
            return hasNext() && admittedAlone(next(), frontEnd) ? std::optional<std::size_t>(2) : std::nullopt;
        }
        if (isWrapper(argument)) {
            return std::nullopt;
        }
        if (argument.starts_with("-Wp,")) {
            return isAdmittedPreprocessorList(argument) ? std::optional<std::size_t>(1) : std::nullopt;
        }
        return admittedSpan(arguments_, index_, false);
    }

    // What every build line carries for the outputs of its compilation, left out without a word: the dependency
    // list and diagnostics beside the object file, and the build's own modules cache.
    std::optional<std::size_t> compilationOutputAt() const {
        const std::string &argument = arguments_[index_];
        const auto isTargetOfDependencies = [this](std::size_t at) {
            return at + 1 < arguments_.size() && arguments_[at] == "-MT" && arguments_[at + 1] == "dependencies";
        };
        if (argument == "-MMD" && isTargetOfDependencies(index_ + 1)) {
            return 1;
        }
        if (isTargetOfDependencies(index_)) {
            return 2;
        }
        if ((argument == "-MF" || argument == "--serialize-diagnostics") && hasNext() && outputFolder_ &&
            parentFolder(next()) == *outputFolder_) {
            return 2;
        }
        if (!buildModulesCache_.empty() && argument.starts_with("-fmodules-cache-path=") &&
            std::string_view(argument).substr(21) == buildModulesCache_) {
            return 1;
        }
        return std::nullopt;
    }

    // An option left out with the arguments that went with it: a wrapper with what it passes on, followed by more
    // values behind the same wrapper ("-Xclang -header-include-file -Xclang /x"), any other option that may take a
    // value with an argument after it that is no option and can only be its value.
    std::size_t leftOutSpan() const {
        const std::string &argument = arguments_[index_];
        if (!argument.starts_with("-") || argument == "-" || argument == "--") {
            return 1;
        }
        const bool takesValue =
            hasNext() && (isWrapper(argument) || (!takesNoSeparateValue(argument) && !next().starts_with("-")));
        std::size_t count = takesValue ? 2 : 1;
        while (isWrapper(argument) && index_ + count + 1 < arguments_.size() &&
               arguments_[index_ + count] == argument && !arguments_[index_ + count + 1].starts_with("-")) {
            count += 2;
        }
        return count;
    }

    const std::vector<std::string> &arguments_;
    std::string_view buildModulesCache_;
    std::optional<std::string> outputFolder_;
    std::size_t index_ = 0;
};

} // namespace

XAAdmittedCompilerArguments XAAdmittedCompilerArgumentsOf(const std::vector<std::string> &arguments,
                                                          std::string_view buildModulesCache) {
    return AllowListWalk(arguments, buildModulesCache).run();
}

bool XAIsAdmittedCompilerOption(std::string_view option, bool frontEnd) { return admittedAlone(option, frontEnd); }
