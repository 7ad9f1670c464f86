/*
 * Parses the tool's command line in one pass. Each entry after the program path is kept raw and
 * also sorted into positionals, option values keyed by long name, or errors. An option's value
 * comes from "=value" in the same entry or, through takeValue, from the next entry, which the loop
 * then skips. The accessors read only the positionals and named values, and XACLIEnvironment lets
 * the variables of an Xcode build phase take precedence over them. The command table is built
 * once, in a function-local static.
 */
#include "cli/XACLIArgs.h"

#include "config/XAConfiguration.h"
#include "core/XAAppVersion.h"
#include "core/XAString.h"

#include <cstdlib>

namespace {

bool beginsWithDash(const std::string &entry) { return !entry.empty() && entry[0] == '-'; }

// The option an entry names by "--long" or "-short", without a value given after "=".
const XAConfigurationOption *optionNamedBy(std::string_view entry, const std::vector<XAConfigurationOption> &options) {
    // A single-dash entry is looked up among short names only, a double-dash one among long names
    // only.
    const bool isLongForm = entry.starts_with("--");
    const std::string_view name = entry.substr(isLongForm ? 2 : 1);
    for (const XAConfigurationOption &option : options) {
        if (isLongForm ? option.longName() == name : option.shortName() == name) {
            return &option;
        }
    }
    return nullptr;
}

// Options whose values are arguments of another tool, which begin with a dash as often as not.
bool takesToolArguments(const XAConfigurationOption &option) {
    return option.longName() == XAConfiguration::kExtraCompilerArgs ||
           option.longName() == XAConfiguration::kExtraXcodebuildArgs;
}

// "-1" after a numeric option is its value, which the option then judges; no option is named by a number.
bool isNumberForOption(const XAConfigurationOption &option, const std::string &entry) {
    // After a numeric option, an entry such as "-1" is taken as its value, where any other entry
    // that begins with a dash would leave the option without one.
    return option.valueTypeClass() == XAOptionValueClass::Number && xa_isNonEmptyNumeric(entry);
}

// A value for the option from the next entry, when it may have one; consumes that entry.
std::optional<std::string> takeValue(const XAConfigurationOption &option, const std::vector<std::string> &arguments,
                                     size_t &index) {
    // When nothing follows there is no value, and the caller decides between a bare boolean and an
    // error.
    if (index + 1 >= arguments.size()) {
        return std::nullopt;
    }
    const std::string &next = arguments[index + 1];
    if (beginsWithDash(next) && !takesToolArguments(option) && !isNumberForOption(option, next)) {
        return std::nullopt;
    }
    // A boolean option takes the next entry only when it is a valid boolean; otherwise index is
    // left alone and the loop handles that entry itself.
    if (option.valueType() == XAOptionValueTypeBool && !option.valueIsValid(XAOptionValue(next), nullptr)) {
        return std::nullopt;
    }
    // Advancing the caller's index here makes the main loop skip the consumed entry.
    ++index;
    return next;
}

std::optional<std::string> nonEmptyEnvironmentVariable(const char *name) {
    const char *value = std::getenv(name);
    // An empty variable is treated the same as an unset one.
    if (!value || !*value) {
        return std::nullopt;
    }
    return std::string(value);
}

} // namespace

XACLIArgs XACLIArgs::argsWithArguments(const std::vector<std::string> &arguments,
                                       const std::vector<XAConfigurationOption> &options,
                                       const XAProgressHandler &progress) {
    XACLIArgs args;
    // Each error is both kept and reported at once, and parsing continues after it.
    auto fail = [&](const std::string &message) {
        args.errors_.push_back(message);
        if (progress) {
            progress(XAProgressMessage(XAProgressMessageKindError, message));
        }
    };
    bool restIsPositional = false;
    // Index 0 is the program path; it is never parsed or kept.
    for (size_t index = 1; index < arguments.size(); ++index) {
        const std::string &entry = arguments[index];
        // Every entry is kept here, including "--" and unknown options; a value taken from the
        // next entry is appended below, so rawArgs_ keeps the typed order.
        args.rawArgs_.push_back(entry);
        if (entry == "--") {
            restIsPositional = true;
            continue;
        }
        if (restIsPositional || !beginsWithDash(entry)) {
            args.positionalArgs_.push_back(entry);
            continue;
        }
        // "--name=value" gives the value in the same entry, whatever it begins with.
        const size_t equals = entry.find('=');
        // The first '=' splits the entry: "--foo=a=b" gives the name "--foo" and the value "a=b";
        // with no '=', equals is npos and the whole entry is the name.
        const std::string_view name = std::string_view(entry).substr(0, equals);
        const XAConfigurationOption *option = optionNamedBy(name, options);
        if (!option) {
            fail("Unknown argument: " + entry);
            continue;
        }
        if (equals != std::string::npos) {
            const std::string value = entry.substr(equals + 1);
            // A boolean option with an invalid inline value is reported and left unset.
            if (option->valueType() == XAOptionValueTypeBool && !option->valueIsValid(XAOptionValue(value), nullptr)) {
                fail("Argument " + std::string(name) + " needs a boolean value: " + value);
            } else {
                // The value is stored as a string under the long name, whichever form named the
                // option.
                args.namedArgs_.set(option->longName(), XAValue(value));
            }
            continue;
        }
        if (std::optional<std::string> value = takeValue(*option, arguments, index)) {
            args.rawArgs_.push_back(*value);
            args.namedArgs_.set(option->longName(), XAValue(*value));
        } else if (option->valueType() == XAOptionValueTypeBool) {
            args.namedArgs_.set(option->longName(), XAValue(true));
            // For a bare boolean followed by a word that is no boolean value, that word becomes
            // the next positional on the next iteration, so the current count of positionals is
            // its index here.
            if (index + 1 < arguments.size() && !beginsWithDash(arguments[index + 1])) {
                args.booleanOptionsBeforePositionals_[args.positionalArgs_.size()] = entry;
            }
        } else {
            fail("Argument " + entry + " needs a value");
        }
    }
    return args;
}

std::optional<std::string> XACLIArgs::command() const {
    if (positionalArgs_.empty()) {
        return std::nullopt;
    }
    return xa_lowercased(positionalArgs_.front());
}

std::vector<std::string> XACLIArgs::positionalArgsAfterCommand() const {
    if (positionalArgs_.empty()) {
        return {};
    }
    return std::vector<std::string>(positionalArgs_.begin() + 1, positionalArgs_.end());
}

std::optional<std::string> XACLIArgs::projectPath() const {
    if (positionalArgs_.size() < 2) {
        return std::nullopt;
    }
    // The last positional, not the second: for "check a b" the path is b.
    return positionalArgs_.back();
}

std::optional<std::string> XACLIArgs::configFilePath() const {
    const XAValue *value = namedArgs_.get(XAConfiguration::kConfigFile);
    // A value that is not a string counts as no config file path.
    if (!value || !value->string()) {
        return std::nullopt;
    }
    return *value->string();
}

bool XACLIArgs::boolValueOfNamedArg(const std::string &longName) const {
    const XAValue *value = namedArgs_.get(longName);
    if (!value) {
        return false;
    }
    // A bare boolean option stores a real boolean; a value given as text is judged by
    // XAOptionValue's truth rules.
    if (value->isBoolean()) {
        return *value->boolean();
    }
    return XAOptionValue::fromValue(*value).truthValue();
}

bool XACLIArgs::commandIsValid(const std::optional<std::string> &name) {
    if (!name) {
        return false;
    }
    // The "dev_" prefix is checked case-sensitively on the name as given, while table names are
    // compared in lower case.
    if (name->starts_with("dev_")) {
        return true;
    }
    const std::string lowercaseName = xa_lowercased(*name);
    for (const XACLICommand &command : appCommands()) {
        if (command.name == lowercaseName) {
            return true;
        }
    }
    return false;
}

bool XACLIArgs::commandNeedsProjectPath(const std::optional<std::string> &command) {
    // Only the lower-case spellings match; an absent command compares unequal and needs no path.
    return command == "check" || command == "clearcaches";
}

const std::vector<XACLICommand> &XACLIArgs::appCommands() {
    static const std::vector<XACLICommand> commands = {
        {"check", "Checks the specified Xcode project for errors.", {"path_to_xcodeproj"}},
        {"check-xcode", "Checks the current Xcode project for errors (when running inside an Xcode build phase).", {}},
        {"rules", "Show rule descriptions.", {"optional_rule_names"}},
        {"tags", "Show rule tag descriptions.", {"optional_tag_names"}},
        {"exampleconfig", "Outputs an example configuration file.", {}},
        {"validateconfig", "Validates the specified configuration file.", {"path_to_config_file"}},
        {"clearcaches",
         std::string("Clears all ") + XAApplicationName + " internal caches for the specified Xcode project.",
         {"path_to_xcodeproj"}},
        {"help", "Shows full usage info.", {}},
        {"docs", "Shows documentation.", {}},
        {"list-clang-versions", "Lists bundled Clang versions.", {}},
        {"version", "Displays the application version.", {}},
    };
    return commands;
}

std::optional<std::string> XACLIEnvironment::projectPath() const {
    if (std::optional<std::string> path = nonEmptyEnvironmentVariable("PROJECT_FILE_PATH")) {
        return path;
    }
    return args_.projectPath();
}

bool XACLIEnvironment::isRunningWithinAnXcodeBuildPhase() const {
    return nonEmptyEnvironmentVariable("BUILT_PRODUCTS_DIR").has_value();
}

void XACLIEnvironment::modifyConfigurationFromXcodeEnvironmentVariables(XAConfiguration &configuration) const {
    const auto setOption = [&](const char *longName, const XAOptionValue &value) {
        // An option that the application's table does not know is skipped without an error.
        if (const XAConfigurationOption *option = XAConfiguration::appOptionWithLongName(longName)) {
            configuration.setValue(value, *option);
        }
    };
    const char *targetName = std::getenv("TARGETNAME");
    setOption(XAConfiguration::kTarget, XAOptionValue(targetName));
    const char *buildConfigName = std::getenv("CONFIGURATION");
    setOption(XAConfiguration::kBuildConfig, XAOptionValue(buildConfigName));
    setOption(XAConfiguration::kOutputFormat, XAOptionValue("xcode"));
}

bool XACLIEnvironment::isValid() const {
    const std::optional<std::string> command = args_.command();
    // For these two commands a project path, from the environment or the arguments, is all that is
    // checked.
    if (XACLIArgs::commandNeedsProjectPath(command)) {
        return projectPath().has_value();
    }
    return XACLIArgs::commandIsValid(command);
}
