#include "platform/devtools/xcodebuild/XAXcodebuildArguments.h"

#include <algorithm>
#include <string_view>

namespace {

// Every word here is accepted as an action, but requestKind turns only "build" and
// "build-for-testing" into a Build request; the rest parse and end Unsupported.
constexpr std::string_view kActions[] = {
    "build",   "clean",      "analyze",           "archive",  "test",
    "install", "installsrc", "build-for-testing", "docbuild", "test-without-building"};

// Options that the stand-in recognises but does not carry out; a command line with one of them is unsupported.
constexpr std::string_view kUnsupportedValueOptions[] = {"-xcconfig", "-destination", "-derivedDataPath",
                                                         "-resultBundlePath"};
// These take no value; any of them marks the request Unsupported.
constexpr std::string_view kUnsupportedFlags[] = {"-quiet", "-json", "-showsdks", "-showdestinations",
                                                  "-checkFirstLaunchStatus"};

// The array reference keeps N known at compile time, so begin and end work on the fixed lists.
template <std::size_t N> bool contains(const std::string_view (&list)[N], std::string_view word) {
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// The "=" of NAME=VALUE, outside the brackets of conditions (NAME[arch=arm64]=VALUE).
std::size_t assignmentEquals(const std::string &argument) {
    // Counts open brackets; a stray ']' at depth 0 is ignored, so depth never goes negative. For
    // "OTHER[sdk=iphoneos*]=-x", the '=' at index 9 lies at depth 1 and is skipped, so 20 is
    // returned.
    int depth = 0;
    for (std::size_t index = 0; index < argument.size(); ++index) {
        if (argument[index] == '[') {
            ++depth;
        } else if (argument[index] == ']' && depth > 0) {
            --depth;
        } else if (argument[index] == '=' && depth == 0) {
            return index;
        }
    }
    // Reached when there is no '=' or every '=' lies inside brackets.
    return std::string::npos;
}

bool isSettingAssignment(const std::string &argument) {
    std::size_t equals = assignmentEquals(argument);
    // Rejects an empty name ("=VALUE", equals 0) and any dash-led word such as "-x=y", which then
    // falls through to the option checks.
    return equals != std::string::npos && equals > 0 && argument.front() != '-';
}

class ArgumentParser {
public:
    // Keeps only a reference, so the vector must outlive the parser; XAParseXcodebuildArguments
    // uses it as a temporary within one call.
    explicit ArgumentParser(const std::vector<std::string> &arguments) : arguments_(arguments) {}

    XAXcodebuildRequest parse() {
        XAXcodebuildRequest request;
        bool showBuildSettings = false;
        bool list = false;
        bool unsupported = false;
        bool actionGiven = false;
        // index_ is a member so that nextValue can step past an option's value; the loop's
        // increment then moves beyond it.
        for (index_ = 0; index_ < arguments_.size(); ++index_) {
            const std::string &argument = arguments_[index_];
            XABuildSettingsRequest &settings = request.buildSettings;
            std::optional<std::string> value;
            if (argument == "-showBuildSettings") {
                showBuildSettings = true;
            } else if (argument == "-list") {
                list = true;
            } else if (argument == "-dry-run" || argument == "-n") {
                settings.dryRun = true;
            } else if (argument == "-alltargets") {
                settings.allTargets = true;
            } else if (argument == "-project" || argument == "-configuration" || argument == "-arch" ||
                       argument == "-sdk" || argument == "-target" || argument == "-workspace" ||
                       argument == "-scheme") {
                // A value option given last is Invalid: for {"-project"}, nextValue sees 0 + 1 >=
                // 1 and returns nullopt.
                if (!(value = nextValue())) {
                    return invalid("option '" + argument + "' requires an argument");
                }
                // Repeating an option replaces the earlier value, except -target, which adds one
                // more name.
                store(settings, argument, *value);
            } else if (contains(kUnsupportedValueOptions, argument)) {
                // The value is consumed even though it is unused, so that it is not read as an
                // action.
                if (!nextValue()) {
                    return invalid("option '" + argument + "' requires an argument");
                }
                unsupported = true;
            } else if (contains(kUnsupportedFlags, argument) || argument == "-version" || argument == "-help" ||
                       argument == "-usage") {
                // A lone -version, -help or -usage still becomes its own kind through
                // simpleRequest; with any other argument it stays Unsupported.
                unsupported = true;
            } else if (isSettingAssignment(argument)) {
                std::size_t equals = assignmentEquals(argument);
                settings.commandLineSettings.emplace_back(argument.substr(0, equals), argument.substr(equals + 1));
            } else if (contains(kActions, argument)) {
                // Only the first action counts; later ones are accepted and ignored.
                if (!actionGiven) {
                    settings.action = argument;
                    actionGiven = true;
                }
            } else if (!argument.empty() && argument.front() == '-') {
                return invalid("invalid option '" + argument + "'");
            } else {
                return invalid("Unknown build action '" + argument + "'.");
            }
        }
        // {"-version"} gives Version; {"-version", "build"} gives no simple request, and the
        // unsupported flag makes it Unsupported.
        request.kind =
            simpleRequest().value_or(unsupported ? XAXcodebuildRequestKind::Unsupported
                                                 : requestKind(request.buildSettings, showBuildSettings, list));
        return request;
    }

private:
    std::optional<std::string> nextValue() {
        if (index_ + 1 >= arguments_.size()) {
            return std::nullopt;
        }
        return arguments_[++index_];
    }

    // Build settings are shown for projects only; a listing is its own request; otherwise the action decides.
    static XAXcodebuildRequestKind requestKind(const XABuildSettingsRequest &settings, bool showBuildSettings,
                                               bool list) {
        // A workspace or a scheme counts as going through a scheme.
        const bool throughScheme = settings.workspacePath || settings.schemeName;
        if (showBuildSettings) {
            // Build settings combined with -list, -workspace or -scheme are Unsupported.
            return list || throughScheme ? XAXcodebuildRequestKind::Unsupported
                                         : XAXcodebuildRequestKind::ShowBuildSettings;
        }
        if (list) {
            return XAXcodebuildRequestKind::List;
        }
        // action defaults to "build" in XABuildSettingsRequest, so a command line without an
        // action builds.
        return settings.action == "build" || settings.action == "build-for-testing"
                   ? XAXcodebuildRequestKind::Build
                   : XAXcodebuildRequestKind::Unsupported;
    }

    static void store(XABuildSettingsRequest &settings, const std::string &option, const std::string &value) {
        if (option == "-project") {
            settings.projectPath = value;
        } else if (option == "-workspace") {
            settings.workspacePath = value;
        } else if (option == "-scheme") {
            settings.schemeName = value;
        } else if (option == "-configuration") {
            settings.configuration = value;
        } else if (option == "-arch") {
            settings.arch = value;
        } else if (option == "-sdk") {
            settings.sdk = value;
        } else {
            // store is called only for the listed value options, so this branch handles -target.
            settings.targetNames.push_back(value);
        }
    }

    std::optional<XAXcodebuildRequestKind> simpleRequest() const {
        // Only a command line of exactly one argument can be a simple request.
        if (arguments_.size() != 1) {
            return std::nullopt;
        }
        if (arguments_.front() == "-version") {
            return XAXcodebuildRequestKind::Version;
        }
        if (arguments_.front() == "-help") {
            return XAXcodebuildRequestKind::Help;
        }
        if (arguments_.front() == "-usage") {
            return XAXcodebuildRequestKind::Usage;
        }
        return std::nullopt;
    }

    // Starts a fresh request, so the settings parsed before the error are dropped.
    static XAXcodebuildRequest invalid(std::string message) {
        XAXcodebuildRequest request;
        request.kind = XAXcodebuildRequestKind::Invalid;
        request.errorMessage = std::move(message);
        return request;
    }

    const std::vector<std::string> &arguments_;
    std::size_t index_ = 0;
};

} // namespace

XAXcodebuildRequest XAParseXcodebuildArguments(const std::vector<std::string> &arguments) {
    return ArgumentParser(arguments).parse();
}

const std::vector<XAXcodebuildOptionDescription> &XAXcodebuildOptionDescriptions() {
    // The function-local static is built once, on the first call, and the returned reference stays
    // valid for the rest of the program.
    static const std::vector<XAXcodebuildOptionDescription> options = {
        {"-usage", "print brief usage"},
        {"-help", "print complete usage"},
        {"-version", "display the version of this stand-in for xcodebuild"},
        {"-project NAME", "use the project NAME (the .xcodeproj in the current folder by default)"},
        {"-target NAME", "use the target NAME (may be given more than once)"},
        {"-alltargets", "use every target of the project"},
        {"-configuration NAME", "use the build configuration NAME (the project's default by default)"},
        {"-arch ARCH", "use the architecture ARCH (ARCHS and CURRENT_ARCH)"},
        {"-sdk SDK", "use the SDK SDK (SDKROOT): the name of a platform (macosx, iphoneos, watchsimulator...), "
                     "with or without version"},
        {"-workspace NAME", "build the workspace NAME (with -scheme)"},
        {"-scheme NAME", "build the scheme NAME of the workspace or project"},
        {"-showBuildSettings", "print the resolved build settings of the targets instead of building"},
        {"-list", "list the targets, configurations and schemes of the project, or the schemes of the workspace"},
        {"-dry-run", "print the build's steps without carrying them out (also -n)"},
    };
    return options;
}
